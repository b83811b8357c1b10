<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="de">
  <context>
    <name>AppController</name>
    <message>
      <source>Protokoll nicht verfügbar: </source>
      <translation>Protocolo no disponible: </translation>
    </message>
  </context>
  <context>
    <name>MessageTable</name>
    <message>
      <source>Ini-file not found. Quit program now.</source>
      <translation>Archivo ini no encontrado. El programa se cerrará.</translation>
    </message>
    <message>
      <source>No device found!
Please check connection!</source>
      <translation>¡No se encontró ningún aparato!
¡Compruebe la conexión!</translation>
    </message>
    <message>
      <source>ZV-Address not found</source>
      <translation>Dirección ZV no encontrada</translation>
    </message>
    <message>
      <source>New device found!</source>
      <translation>¡Nuevo aparato encontrado!</translation>
    </message>
    <message>
      <source>Geräte...</source>
      <translation>Aparatos...</translation>
    </message>
    <message>
      <source>Mit eBUS-Adapter verbinden?</source>
      <translation>¿Conectar con el adaptador eBUS?</translation>
    </message>
    <message>
      <source>Bitte konfigurieren Sie die Schnittstelle...</source>
      <translation>Configure la interfaz...</translation>
    </message>
    <message>
      <source>Scan wir ausgeführt...</source>
      <translation>Buscando...</translation>
    </message>
    <message>
      <source>DataLogger schließen?</source>
      <translation>¿Cerrar el DataLogger?</translation>
    </message>
    <message>
      <source>Statistik-Datei öffnen</source>
      <translation>Abrir archivo de estadística</translation>
    </message>
    <message>
      <source>Protokoll-Datei öffnen</source>
      <translation>Abrir archivo de protocolo</translation>
    </message>
    <message>
      <source>Parameter-Datei öffnen</source>
      <translation>Abrir archivo de parámetros</translation>
    </message>
    <message>
      <source>Grafik-Datei öffnen</source>
      <translation>Abrir archivo gráfico</translation>
    </message>
    <message>
      <source>Datei speichern</source>
      <translation>Guardar archivo</translation>
    </message>
    <message>
      <source>Grafik-Dateien (*.BMP *.WMF)</source>
      <translation>Archivos gráficos (*.BMP *.WMF)</translation>
    </message>
    <message>
      <source> existiert bereits!</source>
      <translation> ya existe!</translation>
    </message>
    <message>
      <source>Überschreiben?</source>
      <translation>¿Sobrescribir?</translation>
    </message>
    <message>
      <source>Fehler beim Erstellen der Datei</source>
      <translation>Error al crear el archivo</translation>
    </message>
    <message>
      <source>existiert nicht!</source>
      <translation>¡no existe!</translation>
    </message>
    <message>
      <source>Fehler beim Öffnen der Datei</source>
      <translation>Error al abrir el archivo</translation>
    </message>
    <message>
      <source>Datei </source>
      <translation>Archivo </translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translation>Español</translation>
    </message>
    <message>
      <source>Parameter-Dateien</source>
      <translation>Archivos de parámetros</translation>
    </message>
    <message>
      <source>Fest eingestellte Parameter</source>
      <translation>Parámetros fijos</translation>
    </message>
    <message>
      <source>Infonummer-Dateien</source>
      <translation>Archivos de número de información</translation>
    </message>
    <message>
      <source>Einstellbare Parameter</source>
      <translation>Parámetros ajustables</translation>
    </message>
    <message>
      <source>Kundenparameter</source>
      <translation>Parámetros de cliente</translation>
    </message>
    <message>
      <source>Parameterlisten</source>
      <translation>Listas de parámetros</translation>
    </message>
    <message>
      <source>Historie-Dateien</source>
      <translation>Archivos de historial</translation>
    </message>
    <message>
      <source>Statistik-Dateien</source>
      <translation>Archivos de estadística</translation>
    </message>
    <message>
      <source>Protokoll-Dateien</source>
      <translation>Archivos de protocolo</translation>
    </message>
    <message>
      <source>Text-Dateien</source>
      <translation>Archivos de texto</translation>
    </message>
    <message>
      <source>Bitmap-Dateien</source>
      <translation>Archivos de mapa de bits</translation>
    </message>
    <message>
      <source>Vektorgrafik-Dateien</source>
      <translation>Archivos de gráficos vectoriales</translation>
    </message>
  </context>
  <context>
    <name>TextFileChannel</name>
    <message>
      <source>Fehler beim Erstellen der Datei</source>
      <translation>Error al crear el archivo</translation>
    </message>
    <message>
      <source>Datei </source>
      <translation>Archivo </translation>
    </message>
    <message>
      <source>existiert nicht!</source>
      <translation>¡no existe!</translation>
    </message>
    <message>
      <source>Datei öffnen...</source>
      <translation>Abrir archivo...</translation>
    </message>
    <message>
      <source>Fehler beim Öffnen der Datei</source>
      <translation>Error al abrir el archivo</translation>
    </message>
    <message>
      <source> existiert bereits!</source>
      <translation> ya existe!</translation>
    </message>
    <message>
      <source>Überschreiben?</source>
      <translation>¿Sobrescribir?</translation>
    </message>
    <message>
      <source>Datei speichern...</source>
      <translation>Guardar archivo...</translation>
    </message>
    <message>
      <source>Fehler beim Schreiben der Datei </source>
      <translation>Error al escribir el archivo </translation>
    </message>
  </context>
  <context>
    <name>ardulen::TAboutBox</name>
    <message>
      <source>Über</source>
      <translation>Acerca de</translation>
    </message>
    <message>
      <source>Service- und Diagnoseprogramm für Feuerungsautomaten und Regler</source>
      <translation>Programa de servicio y diagnóstico para controles de quemador y reguladores</translation>
    </message>
  </context>
  <context>
    <name>ardulen::TMainForm</name>
    <message>
      <source>&amp;Datei</source>
      <translation>&amp;Archivo</translation>
    </message>
    <message>
      <source>Öffnen</source>
      <translation>Abrir</translation>
    </message>
    <message>
      <source>&amp;Statistik</source>
      <translation>&amp;Estadística</translation>
    </message>
    <message>
      <source>&amp;Protokoll</source>
      <translation>&amp;Protocolo</translation>
    </message>
    <message>
      <source>&amp;Einstellbare Parameter</source>
      <translation>Parámetros &amp;ajustables</translation>
    </message>
    <message>
      <source>&amp;Fest eingestellte Parameter</source>
      <translation>Parámetros &amp;fijos</translation>
    </message>
    <message>
      <source>F&amp;achmannparameter</source>
      <translation>Parámetros de &amp;especialista</translation>
    </message>
    <message>
      <source>S&amp;icherheitsparameter</source>
      <translation>Parámetros de se&amp;guridad</translation>
    </message>
    <message>
      <source>&amp;Beenden</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>&amp;Fenster</source>
      <translation>&amp;Ventana</translation>
    </message>
    <message>
      <source>Ü&amp;berlappend</source>
      <translation>&amp;Cascada</translation>
    </message>
    <message>
      <source>&amp;Symbole anordnen</source>
      <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
      <source>E&amp;xtras</source>
      <translation>&amp;Herramientas</translation>
    </message>
    <message>
      <source>&amp;Terminal</source>
      <translation>&amp;Terminal</translation>
    </message>
    <message>
      <source>&amp;Optionen</source>
      <translation>&amp;Opciones</translation>
    </message>
    <message>
      <source>Sch&amp;nittstelle</source>
      <translation>&amp;Interfaz</translation>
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
      <translation>&amp;Idioma</translation>
    </message>
    <message>
      <source>&amp;Deutsch</source>
      <translation>&amp;Alemán</translation>
    </message>
    <message>
      <source>&amp;Englisch</source>
      <translation>&amp;Inglés</translation>
    </message>
    <message>
      <source>&amp;USA</source>
      <translation>&amp;EE. UU.</translation>
    </message>
    <message>
      <source>&amp;Französisch</source>
      <translation>&amp;Francés</translation>
    </message>
    <message>
      <source>&amp;Spanisch</source>
      <translation>&amp;Español</translation>
    </message>
    <message>
      <source>&amp;Italienisch</source>
      <translation>&amp;Italiano</translation>
    </message>
    <message>
      <source>&amp;Tschechisch</source>
      <translation>&amp;Checo</translation>
    </message>
    <message>
      <source>Japanese</source>
      <translation>Japonés</translation>
    </message>
    <message>
      <source>&amp;Info</source>
      <translation>&amp;Info</translation>
    </message>
    <message>
      <source>Ü&amp;ber</source>
      <translation>&amp;Acerca de</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Siguiente</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Anterior</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cerrar</translation>
    </message>
    <message>
      <source>Clipboard</source>
      <translation>Portapapeles</translation>
    </message>
    <message>
      <source>SaveBitmap</source>
      <translation>Guardar imagen</translation>
    </message>
    <message>
      <source>&amp;Entwicklung</source>
      <translation>&amp;Desarrollo</translation>
    </message>
    <message>
      <source>eBus-Trigger</source>
      <translation>Disparador eBus</translation>
    </message>
    <message>
      <source>Werkzeuge</source>
      <translation>Herramientas</translation>
    </message>
    <message>
      <source>Loading file...</source>
      <translation>Cargando archivo...</translation>
    </message>
    <message>
      <source>Verbinden mit </source>
      <translation>Conectando con </translation>
    </message>
    <message>
      <source>Connection failed!</source>
      <translation>¡Error de conexión!</translation>
    </message>
    <message>
      <source>Mail senden an: </source>
      <translation>Enviar correo a: </translation>
    </message>
    <message>
      <source>&amp;Grafik</source>
      <translation>&amp;Gráfico</translation>
    </message>
    <message>
      <source>Grafik kann nicht geladen werden: </source>
      <translation>No se puede cargar la imagen: </translation>
    </message>
    <message>
      <source>D&amp;rucken</source>
      <translation>&amp;Imprimir</translation>
    </message>
    <message>
      <source>Drucker &amp;einrichten</source>
      <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
      <source>Drucken nicht möglich</source>
      <translation>No es posible imprimir</translation>
    </message>
  </context>
  <context>
    <name>ardulen::TSComTerminal</name>
    <message>
      <source>SCom-Monitor - stopped</source>
      <translation>Monitor SCom - detenido</translation>
    </message>
    <message>
      <source>Terminal</source>
      <translation>Terminal</translation>
    </message>
    <message>
      <source>SCom-Monitor activated</source>
      <translation>Monitor SCom activado</translation>
    </message>
    <message>
      <source>Speichern</source>
      <translation>&amp;Guardar</translation>
    </message>
    <message>
      <source>Terminal file (*.TXT)</source>
      <translation>Archivo de terminal (*.TXT)</translation>
    </message>
    <message>
      <source>Logdatei kann nicht angelegt werden: </source>
      <translation>No se puede crear el archivo de registro: </translation>
    </message>
    <message>
      <source>maximale Anzahl Zeilen</source>
      <translation>número máximo de líneas</translation>
    </message>
    <message>
      <source>Anzahl Zeilen = [4..1024]</source>
      <translation>Número de líneas = [4..1024]</translation>
    </message>
    <message>
      <source>Suchen der unbkannten SCom-Adresse</source>
      <translation>Búsqueda de la dirección SCom desconocida</translation>
    </message>
    <message>
      <source>SCom-Adresse [1..127]</source>
      <translation>Dirección SCom [1..127]</translation>
    </message>
    <message>
      <source>Absetzen eines SCom-Telegramms</source>
      <translation>Envío de un telegrama SCom</translation>
    </message>
    <message>
      <source>SCom-Kommando [D R X .. ] =</source>
      <translation>Comando SCom [D R X .. ] =</translation>
    </message>
    <message>
      <source>Unbekanntes Kommando: </source>
      <translation>Comando desconocido: </translation>
    </message>
    <message>
      <source>SCom-Adresse: </source>
      <translation>Dirección SCom: </translation>
    </message>
    <message>
      <source> von Adr=</source>
      <translation> de dir.=</translation>
    </message>
    <message>
      <source>&amp;Hexadezimal</source>
      <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
      <source>&amp;Mixed</source>
      <translation>&amp;Mixto</translation>
    </message>
    <message>
      <source>&amp;Dezimal</source>
      <translation>&amp;Decimal</translation>
    </message>
    <message>
      <source>&amp;Zeit [ms]</source>
      <translation>&amp;Tiempo [ms]</translation>
    </message>
    <message>
      <source>&amp;SCom-State</source>
      <translation>Estado &amp;SCom</translation>
    </message>
    <message>
      <source>Daten-&amp;Richtung</source>
      <translation>&amp;Dirección de datos</translation>
    </message>
    <message>
      <source>SCom-Adresse</source>
      <translation>Dirección SCom</translation>
    </message>
    <message>
      <source>S&amp;tart</source>
      <translation>&amp;Iniciar</translation>
    </message>
    <message>
      <source>S&amp;top</source>
      <translation>&amp;Detener</translation>
    </message>
    <message>
      <source>&amp;Löschen</source>
      <translation>&amp;Borrar</translation>
    </message>
    <message>
      <source>Stop L&amp;ogfile</source>
      <translation>Detener archivo de &amp;registro</translation>
    </message>
    <message>
      <source>Start L&amp;ogfile</source>
      <translation>Iniciar archivo de &amp;registro</translation>
    </message>
    <message>
      <source>A&amp;nzahl Zeilen</source>
      <translation>&amp;Número de líneas</translation>
    </message>
    <message>
      <source>XChgByte</source>
      <translation>XChgByte</translation>
    </message>
    <message>
      <source>Error logging</source>
      <translation>Registro de errores</translation>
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
      <translation>Puerto &amp;COM</translation>
    </message>
    <message>
      <source>&amp;Baudrate: </source>
      <translation>&amp;Velocidad: </translation>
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
      <translation>Eco de &amp;hardware</translation>
    </message>
    <message>
      <source>&amp;Verbinden</source>
      <translation>&amp;Conectar</translation>
    </message>
    <message>
      <source>&amp;Trennen</source>
      <translation>&amp;Desconectar</translation>
    </message>
    <message>
      <source>&amp;Opto-Adapter-Test</source>
      <translation>Prueba del adaptador ó&amp;ptico</translation>
    </message>
    <message>
      <source>&amp;COM-Port finden</source>
      <translation>&amp;Buscar puerto COM</translation>
    </message>
    <message>
      <source>&amp;Schließen</source>
      <translation>&amp;Cerrar</translation>
    </message>
    <message>
      <source>verbunden</source>
      <translation>conectado</translation>
    </message>
    <message>
      <source>getrennt</source>
      <translation>desconectado</translation>
    </message>
    <message>
      <source>Unterstütze Geräte: </source>
      <translation>Aparatos compatibles: </translation>
    </message>
    <message>
      <source>ungültige Baudrate !</source>
      <translation>¡velocidad no válida!</translation>
    </message>
  </context>
</TS>