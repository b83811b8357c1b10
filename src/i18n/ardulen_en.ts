<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="de">
  <context>
    <name>AppController</name>
    <message>
      <source>Protokoll nicht verfügbar: </source>
      <translation>Protocol not available: </translation>
    </message>
  </context>
  <context>
    <name>MessageTable</name>
    <message>
      <source>Ini-file not found. Quit program now.</source>
      <translation>Ini-file not found. Quit program now.</translation>
    </message>
    <message>
      <source>No device found!
Please check connection!</source>
      <translation>No device found!
Please check connection!</translation>
    </message>
    <message>
      <source>ZV-Address not found</source>
      <translation>ZV-Address not found</translation>
    </message>
    <message>
      <source>New device found!</source>
      <translation>New device found!</translation>
    </message>
    <message>
      <source>Geräte...</source>
      <translation>Devices...</translation>
    </message>
    <message>
      <source>Mit eBUS-Adapter verbinden?</source>
      <translation>Connect with eBUS adapter?</translation>
    </message>
    <message>
      <source>Bitte konfigurieren Sie die Schnittstelle...</source>
      <translation>Please configure the interface...</translation>
    </message>
    <message>
      <source>Scan wir ausgeführt...</source>
      <translation>Scanning...</translation>
    </message>
    <message>
      <source>DataLogger schließen?</source>
      <translation>Close DataLogger?</translation>
    </message>
    <message>
      <source>Statistik-Datei öffnen</source>
      <translation>Open statistics file</translation>
    </message>
    <message>
      <source>Protokoll-Datei öffnen</source>
      <translation>Open log file</translation>
    </message>
    <message>
      <source>Parameter-Datei öffnen</source>
      <translation>Open parameter file</translation>
    </message>
    <message>
      <source>Grafik-Datei öffnen</source>
      <translation>Open graphics file</translation>
    </message>
    <message>
      <source>Datei speichern</source>
      <translation>Save file</translation>
    </message>
    <message>
      <source>Grafik-Dateien (*.BMP *.WMF)</source>
      <translation>Graphics files (*.BMP *.WMF)</translation>
    </message>
    <message>
      <source> existiert bereits!</source>
      <translation> already exists!</translation>
    </message>
    <message>
      <source>Überschreiben?</source>
      <translation>Overwrite?</translation>
    </message>
    <message>
      <source>Fehler beim Erstellen der Datei</source>
      <translation>Error while creating file</translation>
    </message>
    <message>
      <source>existiert nicht!</source>
      <translation>does not exist!</translation>
    </message>
    <message>
      <source>Fehler beim Öffnen der Datei</source>
      <translation>Error while opening file</translation>
    </message>
    <message>
      <source>Datei </source>
      <translation>File </translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translation>English</translation>
    </message>
    <message>
      <source>Parameter-Dateien</source>
      <translation>Parameter files</translation>
    </message>
    <message>
      <source>Fest eingestellte Parameter</source>
      <translation>Fixed parameters</translation>
    </message>
    <message>
      <source>Infonummer-Dateien</source>
      <translation>Info number files</translation>
    </message>
    <message>
      <source>Einstellbare Parameter</source>
      <translation>Adjustable parameters</translation>
    </message>
    <message>
      <source>Kundenparameter</source>
      <translation>Customer parameters</translation>
    </message>
    <message>
      <source>Parameterlisten</source>
      <translation>Parameter lists</translation>
    </message>
    <message>
      <source>Historie-Dateien</source>
      <translation>History files</translation>
    </message>
    <message>
      <source>Statistik-Dateien</source>
      <translation>Statistics files</translation>
    </message>
    <message>
      <source>Protokoll-Dateien</source>
      <translation>Log files</translation>
    </message>
    <message>
      <source>Text-Dateien</source>
      <translation>Text files</translation>
    </message>
    <message>
      <source>Bitmap-Dateien</source>
      <translation>Bitmap files</translation>
    </message>
    <message>
      <source>Vektorgrafik-Dateien</source>
      <translation>Vector graphics files</translation>
    </message>
  </context>
  <context>
    <name>TextFileChannel</name>
    <message>
      <source>Fehler beim Erstellen der Datei</source>
      <translation>Error while creating file</translation>
    </message>
    <message>
      <source>Datei </source>
      <translation>File </translation>
    </message>
    <message>
      <source>existiert nicht!</source>
      <translation>does not exist!</translation>
    </message>
    <message>
      <source>Datei öffnen...</source>
      <translation>Open file...</translation>
    </message>
    <message>
      <source>Fehler beim Öffnen der Datei</source>
      <translation>Error while opening file</translation>
    </message>
    <message>
      <source> existiert bereits!</source>
      <translation> already exists!</translation>
    </message>
    <message>
      <source>Überschreiben?</source>
      <translation>Overwrite?</translation>
    </message>
    <message>
      <source>Datei speichern...</source>
      <translation>save file...</translation>
    </message>
    <message>
      <source>Fehler beim Schreiben der Datei </source>
      <translation>Error while writing file </translation>
    </message>
  </context>
  <context>
    <name>ardulen::TAboutBox</name>
    <message>
      <source>Über</source>
      <translation>About</translation>
    </message>
    <message>
      <source>Service- und Diagnoseprogramm für Feuerungsautomaten und Regler</source>
      <translation>Service and diagnostic program for burner control units and controllers</translation>
    </message>
  </context>
  <context>
    <name>ardulen::TMainForm</name>
    <message>
      <source>&amp;Datei</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>Öffnen</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>&amp;Statistik</source>
      <translation>&amp;Statistics</translation>
    </message>
    <message>
      <source>&amp;Protokoll</source>
      <translation>&amp;Log</translation>
    </message>
    <message>
      <source>&amp;Einstellbare Parameter</source>
      <translation>&amp;Adjustable parameters</translation>
    </message>
    <message>
      <source>&amp;Fest eingestellte Parameter</source>
      <translation>&amp;Fixed parameters</translation>
    </message>
    <message>
      <source>F&amp;achmannparameter</source>
      <translation>Speci&amp;alist parameters</translation>
    </message>
    <message>
      <source>S&amp;icherheitsparameter</source>
      <translation>Safet&amp;y parameters</translation>
    </message>
    <message>
      <source>&amp;Beenden</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>&amp;Fenster</source>
      <translation>&amp;Window</translation>
    </message>
    <message>
      <source>Ü&amp;berlappend</source>
      <translation>&amp;Cascade</translation>
    </message>
    <message>
      <source>&amp;Symbole anordnen</source>
      <translation>&amp;Arrange icons</translation>
    </message>
    <message>
      <source>E&amp;xtras</source>
      <translation>E&amp;xtras</translation>
    </message>
    <message>
      <source>&amp;Terminal</source>
      <translation>&amp;Terminal</translation>
    </message>
    <message>
      <source>&amp;Optionen</source>
      <translation>&amp;Options</translation>
    </message>
    <message>
      <source>Sch&amp;nittstelle</source>
      <translation>&amp;Interface</translation>
    </message>
    <message>
      <source>&amp;eBUS</source>
      <translation>&amp;eBUS</translation>
    </message>
    <message>
      <source>&amp;VIRA2</source>
      <translation>&amp;VIRA2</translation>
    </message>
    <message>
      <source>&amp;VozuZor</source>
      <translation>V&amp;ozuZor</translation>
    </message>
    <message>
      <source>&amp;Sprache</source>
      <translation>&amp;Language</translation>
    </message>
    <message>
      <source>&amp;Deutsch</source>
      <translation>&amp;German</translation>
    </message>
    <message>
      <source>&amp;Englisch</source>
      <translation>&amp;English</translation>
    </message>
    <message>
      <source>&amp;USA</source>
      <translation>&amp;USA</translation>
    </message>
    <message>
      <source>&amp;Französisch</source>
      <translation>&amp;French</translation>
    </message>
    <message>
      <source>&amp;Spanisch</source>
      <translation>&amp;Spanish</translation>
    </message>
    <message>
      <source>&amp;Italienisch</source>
      <translation>&amp;Italian</translation>
    </message>
    <message>
      <source>&amp;Tschechisch</source>
      <translation>&amp;Czech</translation>
    </message>
    <message>
      <source>Japanese</source>
      <translation>Japanese</translation>
    </message>
    <message>
      <source>&amp;Info</source>
      <translation>&amp;Info</translation>
    </message>
    <message>
      <source>Ü&amp;ber</source>
      <translation>&amp;About</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Next</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Previous</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Clipboard</source>
      <translation>Clipboard</translation>
    </message>
    <message>
      <source>SaveBitmap</source>
      <translation>SaveBitmap</translation>
    </message>
    <message>
      <source>&amp;Entwicklung</source>
      <translation>&amp;Development</translation>
    </message>
    <message>
      <source>eBus-Trigger</source>
      <translation>eBus trigger</translation>
    </message>
    <message>
      <source>Werkzeuge</source>
      <translation>Tools</translation>
    </message>
    <message>
      <source>Loading file...</source>
      <translation>Loading file...</translation>
    </message>
    <message>
      <source>Verbinden mit </source>
      <translation>Connecting to </translation>
    </message>
    <message>
      <source>Connection failed!</source>
      <translation>Connection failed!</translation>
    </message>
    <message>
      <source>Mail senden an: </source>
      <translation>Send mail to: </translation>
    </message>
    <message>
      <source>&amp;Grafik</source>
      <translation>&amp;Graphics</translation>
    </message>
    <message>
      <source>Grafik kann nicht geladen werden: </source>
      <translation>Cannot load the picture: </translation>
    </message>
    <message>
      <source>D&amp;rucken</source>
      <translation>&amp;Print</translation>
    </message>
    <message>
      <source>Drucker &amp;einrichten</source>
      <translation>Printer &amp;settings</translation>
    </message>
    <message>
      <source>Drucken nicht möglich</source>
      <translation>Printing not possible</translation>
    </message>
  </context>
  <context>
    <name>ardulen::TSComTerminal</name>
    <message>
      <source>SCom-Monitor - stopped</source>
      <translation>SCom monitor - stopped</translation>
    </message>
    <message>
      <source>Terminal</source>
      <translation>Terminal</translation>
    </message>
    <message>
      <source>SCom-Monitor activated</source>
      <translation>SCom monitor activated</translation>
    </message>
    <message>
      <source>Speichern</source>
      <translation>&amp;Save</translation>
    </message>
    <message>
      <source>Terminal file (*.TXT)</source>
      <translation>Terminal file (*.TXT)</translation>
    </message>
    <message>
      <source>Logdatei kann nicht angelegt werden: </source>
      <translation>Cannot create log file: </translation>
    </message>
    <message>
      <source>maximale Anzahl Zeilen</source>
      <translation>maximum number of lines</translation>
    </message>
    <message>
      <source>Anzahl Zeilen = [4..1024]</source>
      <translation>Number of lines = [4..1024]</translation>
    </message>
    <message>
      <source>Suchen der unbkannten SCom-Adresse</source>
      <translation>Search for the unknown SCom address</translation>
    </message>
    <message>
      <source>SCom-Adresse [1..127]</source>
      <translation>SCom address [1..127]</translation>
    </message>
    <message>
      <source>Absetzen eines SCom-Telegramms</source>
      <translation>Sending an SCom telegram</translation>
    </message>
    <message>
      <source>SCom-Kommando [D R X .. ] =</source>
      <translation>SCom command [D R X .. ] =</translation>
    </message>
    <message>
      <source>Unbekanntes Kommando: </source>
      <translation>Unknown command: </translation>
    </message>
    <message>
      <source>SCom-Adresse: </source>
      <translation>SCom address: </translation>
    </message>
    <message>
      <source> von Adr=</source>
      <translation> from addr=</translation>
    </message>
    <message>
      <source>&amp;Hexadezimal</source>
      <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
      <source>&amp;Mixed</source>
      <translation>&amp;Mixed</translation>
    </message>
    <message>
      <source>&amp;Dezimal</source>
      <translation>&amp;Decimal</translation>
    </message>
    <message>
      <source>&amp;Zeit [ms]</source>
      <translation>&amp;Time [ms]</translation>
    </message>
    <message>
      <source>&amp;SCom-State</source>
      <translation>&amp;SCom state</translation>
    </message>
    <message>
      <source>Daten-&amp;Richtung</source>
      <translation>Data &amp;direction</translation>
    </message>
    <message>
      <source>SCom-Adresse</source>
      <translation>SCom address</translation>
    </message>
    <message>
      <source>S&amp;tart</source>
      <translation>S&amp;tart</translation>
    </message>
    <message>
      <source>S&amp;top</source>
      <translation>S&amp;top</translation>
    </message>
    <message>
      <source>&amp;Löschen</source>
      <translation>&amp;Clear</translation>
    </message>
    <message>
      <source>Stop L&amp;ogfile</source>
      <translation>Stop l&amp;og file</translation>
    </message>
    <message>
      <source>Start L&amp;ogfile</source>
      <translation>Start l&amp;og file</translation>
    </message>
    <message>
      <source>A&amp;nzahl Zeilen</source>
      <translation>&amp;Number of lines</translation>
    </message>
    <message>
      <source>XChgByte</source>
      <translation>XChgByte</translation>
    </message>
    <message>
      <source>Error logging</source>
      <translation>Error logging</translation>
    </message>
    <message>
      <source>Tarno</source>
      <translation>Tarno</translation>
    </message>
  </context>
  <context>
    <name>ardulen::TSerialStpDlg</name>
    <message>
      <source>&amp;COM-Port</source>
      <translation>&amp;COM port</translation>
    </message>
    <message>
      <source>&amp;Baudrate: </source>
      <translation>&amp;Baud rate:</translation>
    </message>
    <message>
      <source>&amp;DTR</source>
      <translation>&amp;DTR</translation>
    </message>
    <message>
      <source>&amp;RTS</source>
      <translation>&amp;RTS</translation>
    </message>
    <message>
      <source>&amp;Hardware-Echo</source>
      <translation>&amp;Hardware echo</translation>
    </message>
    <message>
      <source>&amp;Verbinden</source>
      <translation>Connect</translation>
    </message>
    <message>
      <source>&amp;Trennen</source>
      <translation>Disconnect</translation>
    </message>
    <message>
      <source>&amp;Opto-Adapter-Test</source>
      <translation>&amp;Opto adapter test</translation>
    </message>
    <message>
      <source>&amp;COM-Port finden</source>
      <translation>Find COM-Port</translation>
    </message>
    <message>
      <source>&amp;Schließen</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>verbunden</source>
      <translation>connected</translation>
    </message>
    <message>
      <source>getrennt</source>
      <translation>disconnected</translation>
    </message>
    <message>
      <source>Unterstütze Geräte: </source>
      <translation>Supported devices: </translation>
    </message>
    <message>
      <source>ungültige Baudrate !</source>
      <translation>invalid baud rate !</translation>
    </message>
  </context>
</TS>