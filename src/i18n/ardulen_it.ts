<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it" sourcelanguage="de">
  <context>
    <name>AppController</name>
    <message>
      <source>Protokoll nicht verfügbar: </source>
      <translation>Protocollo non disponibile: </translation>
    </message>
  </context>
  <context>
    <name>MessageTable</name>
    <message>
      <source>Ini-file not found. Quit program now.</source>
      <translation>File ini non trovato. Il programma verrà chiuso.</translation>
    </message>
    <message>
      <source>No device found!
Please check connection!</source>
      <translation>Nessun apparecchio trovato!
Controllare il collegamento!</translation>
    </message>
    <message>
      <source>ZV-Address not found</source>
      <translation>Indirizzo ZV non trovato</translation>
    </message>
    <message>
      <source>New device found!</source>
      <translation>Nuovo apparecchio trovato!</translation>
    </message>
    <message>
      <source>Geräte...</source>
      <translation>Apparecchi...</translation>
    </message>
    <message>
      <source>Mit eBUS-Adapter verbinden?</source>
      <translation>Collegarsi all'adattatore eBUS?</translation>
    </message>
    <message>
      <source>Bitte konfigurieren Sie die Schnittstelle...</source>
      <translation>Configurare l'interfaccia...</translation>
    </message>
    <message>
      <source>Scan wir ausgeführt...</source>
      <translation>Ricerca in corso...</translation>
    </message>
    <message>
      <source>DataLogger schließen?</source>
      <translation>Chiudere il DataLogger?</translation>
    </message>
    <message>
      <source>Statistik-Datei öffnen</source>
      <translation>Apri file di statistica</translation>
    </message>
    <message>
      <source>Protokoll-Datei öffnen</source>
      <translation>Apri file di protocollo</translation>
    </message>
    <message>
      <source>Parameter-Datei öffnen</source>
      <translation>Apri file di parametri</translation>
    </message>
    <message>
      <source>Grafik-Datei öffnen</source>
      <translation>Apri file grafico</translation>
    </message>
    <message>
      <source>Datei speichern</source>
      <translation>Salva file</translation>
    </message>
    <message>
      <source>Grafik-Dateien (*.BMP *.WMF)</source>
      <translation>File grafici (*.BMP *.WMF)</translation>
    </message>
    <message>
      <source> existiert bereits!</source>
      <translation> esiste già!</translation>
    </message>
    <message>
      <source>Überschreiben?</source>
      <translation>Sovrascrivere?</translation>
    </message>
    <message>
      <source>Fehler beim Erstellen der Datei</source>
      <translation>Errore durante la creazione del file</translation>
    </message>
    <message>
      <source>existiert nicht!</source>
      <translation>non esiste!</translation>
    </message>
    <message>
      <source>Fehler beim Öffnen der Datei</source>
      <translation>Errore durante l'apertura del file</translation>
    </message>
    <message>
      <source>Datei </source>
      <translation>File </translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Parameter-Dateien</source>
      <translation>File di parametri</translation>
    </message>
    <message>
      <source>Fest eingestellte Parameter</source>
      <translation>Parametri fissi</translation>
    </message>
    <message>
      <source>Infonummer-Dateien</source>
      <translation>File numero info</translation>
    </message>
    <message>
      <source>Einstellbare Parameter</source>
      <translation>Parametri regolabili</translation>
    </message>
    <message>
      <source>Kundenparameter</source>
      <translation>Parametri cliente</translation>
    </message>
    <message>
      <source>Parameterlisten</source>
      <translation>Elenchi parametri</translation>
    </message>
    <message>
      <source>Historie-Dateien</source>
      <translation>File di cronologia</translation>
    </message>
    <message>
      <source>Statistik-Dateien</source>
      <translation>File di statistica</translation>
    </message>
    <message>
      <source>Protokoll-Dateien</source>
      <translation>File di protocollo</translation>
    </message>
    <message>
      <source>Text-Dateien</source>
      <translation>File di testo</translation>
    </message>
    <message>
      <source>Bitmap-Dateien</source>
      <translation>File bitmap</translation>
    </message>
    <message>
      <source>Vektorgrafik-Dateien</source>
      <translation>File di grafica vettoriale</translation>
    </message>
  </context>
  <context>
    <name>TextFileChannel</name>
    <message>
      <source>Fehler beim Erstellen der Datei</source>
      <translation>Errore durante la creazione del file</translation>
    </message>
    <message>
      <source>Datei </source>
      <translation>File </translation>
    </message>
    <message>
      <source>existiert nicht!</source>
      <translation>non esiste!</translation>
    </message>
    <message>
      <source>Datei öffnen...</source>
      <translation>Apri file...</translation>
    </message>
    <message>
      <source>Fehler beim Öffnen der Datei</source>
      <translation>Errore durante l'apertura del file</translation>
    </message>
    <message>
      <source> existiert bereits!</source>
      <translation> esiste già!</translation>
    </message>
    <message>
      <source>Überschreiben?</source>
      <translation>Sovrascrivere?</translation>
    </message>
    <message>
      <source>Datei speichern...</source>
      <translation>Salva file...</translation>
    </message>
    <message>
      <source>Fehler beim Schreiben der Datei </source>
      <translation>Errore durante la scrittura del file </translation>
    </message>
  </context>
  <context>
    <name>ardulen::TAboutBox</name>
    <message>
      <source>Über</source>
      <translation>Informazioni</translation>
    </message>
    <message>
      <source>Service- und Diagnoseprogramm für Feuerungsautomaten und Regler</source>
      <translation>Programma di servizio e diagnostica per apparecchiature di controllo bruciatore e regolatori</translation>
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
      <translation>Apri</translation>
    </message>
    <message>
      <source>&amp;Statistik</source>
      <translation>&amp;Statistica</translation>
    </message>
    <message>
      <source>&amp;Protokoll</source>
      <translation>&amp;Protocollo</translation>
    </message>
    <message>
      <source>&amp;Einstellbare Parameter</source>
      <translation>Parametri &amp;regolabili</translation>
    </message>
    <message>
      <source>&amp;Fest eingestellte Parameter</source>
      <translation>Parametri &amp;fissi</translation>
    </message>
    <message>
      <source>F&amp;achmannparameter</source>
      <translation>Parametri &amp;specialista</translation>
    </message>
    <message>
      <source>S&amp;icherheitsparameter</source>
      <translation>Parametri di sic&amp;urezza</translation>
    </message>
    <message>
      <source>&amp;Beenden</source>
      <translation>&amp;Esci</translation>
    </message>
    <message>
      <source>&amp;Fenster</source>
      <translation>F&amp;inestra</translation>
    </message>
    <message>
      <source>Ü&amp;berlappend</source>
      <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
      <source>&amp;Symbole anordnen</source>
      <translation>&amp;Disponi icone</translation>
    </message>
    <message>
      <source>E&amp;xtras</source>
      <translation>S&amp;trumenti</translation>
    </message>
    <message>
      <source>&amp;Terminal</source>
      <translation>&amp;Terminale</translation>
    </message>
    <message>
      <source>&amp;Optionen</source>
      <translation>&amp;Opzioni</translation>
    </message>
    <message>
      <source>Sch&amp;nittstelle</source>
      <translation>&amp;Interfaccia</translation>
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
      <translation>&amp;Lingua</translation>
    </message>
    <message>
      <source>&amp;Deutsch</source>
      <translation>&amp;Tedesco</translation>
    </message>
    <message>
      <source>&amp;Englisch</source>
      <translation>&amp;Inglese</translation>
    </message>
    <message>
      <source>&amp;USA</source>
      <translation>&amp;USA</translation>
    </message>
    <message>
      <source>&amp;Französisch</source>
      <translation>&amp;Francese</translation>
    </message>
    <message>
      <source>&amp;Spanisch</source>
      <translation>&amp;Spagnolo</translation>
    </message>
    <message>
      <source>&amp;Italienisch</source>
      <translation>&amp;Italiano</translation>
    </message>
    <message>
      <source>&amp;Tschechisch</source>
      <translation>&amp;Ceco</translation>
    </message>
    <message>
      <source>Japanese</source>
      <translation>Giapponese</translation>
    </message>
    <message>
      <source>&amp;Info</source>
      <translation>&amp;Info</translation>
    </message>
    <message>
      <source>Ü&amp;ber</source>
      <translation>&amp;Informazioni</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Successivo</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Precedente</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Chiudi</translation>
    </message>
    <message>
      <source>Clipboard</source>
      <translation>Appunti</translation>
    </message>
    <message>
      <source>SaveBitmap</source>
      <translation>Salva immagine</translation>
    </message>
    <message>
      <source>&amp;Entwicklung</source>
      <translation>&amp;Sviluppo</translation>
    </message>
    <message>
      <source>eBus-Trigger</source>
      <translation>Trigger eBus</translation>
    </message>
    <message>
      <source>Werkzeuge</source>
      <translation>Strumenti</translation>
    </message>
    <message>
      <source>Loading file...</source>
      <translation>Caricamento file...</translation>
    </message>
    <message>
      <source>Verbinden mit </source>
      <translation>Connessione a </translation>
    </message>
    <message>
      <source>Connection failed!</source>
      <translation>Connessione non riuscita!</translation>
    </message>
    <message>
      <source>Mail senden an: </source>
      <translation>Invia e-mail a: </translation>
    </message>
    <message>
      <source>&amp;Grafik</source>
      <translation>&amp;Grafica</translation>
    </message>
    <message>
      <source>Grafik kann nicht geladen werden: </source>
      <translation>Impossibile caricare l'immagine: </translation>
    </message>
    <message>
      <source>D&amp;rucken</source>
      <translation>S&amp;tampa</translation>
    </message>
    <message>
      <source>Drucker &amp;einrichten</source>
      <translation>&amp;Imposta stampante</translation>
    </message>
    <message>
      <source>Drucken nicht möglich</source>
      <translation>Stampa non possibile</translation>
    </message>
  </context>
  <context>
    <name>ardulen::TSComTerminal</name>
    <message>
      <source>SCom-Monitor - stopped</source>
      <translation>Monitor SCom - fermato</translation>
    </message>
    <message>
      <source>Terminal</source>
      <translation>Terminale</translation>
    </message>
    <message>
      <source>SCom-Monitor activated</source>
      <translation>Monitor SCom attivato</translation>
    </message>
    <message>
      <source>Speichern</source>
      <translation>&amp;Salva</translation>
    </message>
    <message>
      <source>Terminal file (*.TXT)</source>
      <translation>File terminale (*.TXT)</translation>
    </message>
    <message>
      <source>Logdatei kann nicht angelegt werden: </source>
      <translation>Impossibile creare il file di log: </translation>
    </message>
    <message>
      <source>maximale Anzahl Zeilen</source>
      <translation>numero massimo di righe</translation>
    </message>
    <message>
      <source>Anzahl Zeilen = [4..1024]</source>
      <translation>Numero di righe = [4..1024]</translation>
    </message>
    <message>
      <source>Suchen der unbkannten SCom-Adresse</source>
      <translation>Ricerca dell'indirizzo SCom sconosciuto</translation>
    </message>
    <message>
      <source>SCom-Adresse [1..127]</source>
      <translation>Indirizzo SCom [1..127]</translation>
    </message>
    <message>
      <source>Absetzen eines SCom-Telegramms</source>
      <translation>Invio di un telegramma SCom</translation>
    </message>
    <message>
      <source>SCom-Kommando [D R X .. ] =</source>
      <translation>Comando SCom [D R X .. ] =</translation>
    </message>
    <message>
      <source>Unbekanntes Kommando: </source>
      <translation>Comando sconosciuto: </translation>
    </message>
    <message>
      <source>SCom-Adresse: </source>
      <translation>Indirizzo SCom: </translation>
    </message>
    <message>
      <source> von Adr=</source>
      <translation> da ind.=</translation>
    </message>
    <message>
      <source>&amp;Hexadezimal</source>
      <translation>&amp;Esadecimale</translation>
    </message>
    <message>
      <source>&amp;Mixed</source>
      <translation>&amp;Misto</translation>
    </message>
    <message>
      <source>&amp;Dezimal</source>
      <translation>&amp;Decimale</translation>
    </message>
    <message>
      <source>&amp;Zeit [ms]</source>
      <translation>&amp;Tempo [ms]</translation>
    </message>
    <message>
      <source>&amp;SCom-State</source>
      <translation>Stato &amp;SCom</translation>
    </message>
    <message>
      <source>Daten-&amp;Richtung</source>
      <translation>&amp;Direzione dati</translation>
    </message>
    <message>
      <source>SCom-Adresse</source>
      <translation>Indirizzo SCom</translation>
    </message>
    <message>
      <source>S&amp;tart</source>
      <translation>&amp;Avvia</translation>
    </message>
    <message>
      <source>S&amp;top</source>
      <translation>&amp;Ferma</translation>
    </message>
    <message>
      <source>&amp;Löschen</source>
      <translation>&amp;Cancella</translation>
    </message>
    <message>
      <source>Stop L&amp;ogfile</source>
      <translation>Ferma file di l&amp;og</translation>
    </message>
    <message>
      <source>Start L&amp;ogfile</source>
      <translation>Avvia file di l&amp;og</translation>
    </message>
    <message>
      <source>A&amp;nzahl Zeilen</source>
      <translation>&amp;Numero di righe</translation>
    </message>
    <message>
      <source>XChgByte</source>
      <translation>XChgByte</translation>
    </message>
    <message>
      <source>Error logging</source>
      <translation>Registro errori</translation>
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
      <translation>Porta &amp;COM</translation>
    </message>
    <message>
      <source>&amp;Baudrate: </source>
      <translation>&amp;Velocità: </translation>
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
      <translation>Eco &amp;hardware</translation>
    </message>
    <message>
      <source>&amp;Verbinden</source>
      <translation>&amp;Connetti</translation>
    </message>
    <message>
      <source>&amp;Trennen</source>
      <translation>&amp;Disconnetti</translation>
    </message>
    <message>
      <source>&amp;Opto-Adapter-Test</source>
      <translation>Test adattatore &amp;ottico</translation>
    </message>
    <message>
      <source>&amp;COM-Port finden</source>
      <translation>&amp;Cerca porta COM</translation>
    </message>
    <message>
      <source>&amp;Schließen</source>
      <translation>&amp;Chiudi</translation>
    </message>
    <message>
      <source>verbunden</source>
      <translation>connesso</translation>
    </message>
    <message>
      <source>getrennt</source>
      <translation>disconnesso</translation>
    </message>
    <message>
      <source>Unterstütze Geräte: </source>
      <translation>Apparecchi supportati: </translation>
    </message>
    <message>
      <source>ungültige Baudrate !</source>
      <translation>velocità non valida!</translation>
    </message>
  </context>
</TS>