<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>AppController</name>
    <message>
        <source>Protokoll nicht verfügbar: </source>
        <translation>Protocolo no disponible: </translation>
    </message>
</context>
<context>
    <name>CommTexts</name>
    <message>
        <source>LoadLibrary(%1) failed!</source>
        <translation>¡LoadLibrary(%1) ha fallado!</translation>
    </message>
    <message>
        <source>Function &quot;%1&quot; not found</source>
        <translation>Función &quot;%1&quot; no encontrada</translation>
    </message>
    <message>
        <source>FreeLibrary(%1) failed!</source>
        <translation>¡FreeLibrary(%1) ha fallado!</translation>
    </message>
    <message>
        <source>funktion &quot;eBUS_DisConnect&quot; war erfolglos ???</source>
        <translation>La función &quot;eBUS_DisConnect&quot; ha fallado ???</translation>
    </message>
    <message>
        <source>Connecting error!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>No address initialized!</source>
        <translation>¡Ninguna dirección inicializada!</translation>
    </message>
    <message>
        <source>Telegramm error</source>
        <translation>Error de telegrama</translation>
    </message>
    <message>
        <source>Property &quot;XChgBytes[..]&quot;: index=%1 is out of range !</source>
        <translation>Propiedad &quot;XChgBytes[..]&quot;: ¡índice=%1 fuera de rango!</translation>
    </message>
</context>
<context>
    <name>EpxTexts</name>
    <message>
        <source>An den Busteilnehmer können keine Daten übertragen werden! </source>
        <translation>¡No se pueden transferir datos al dispositivo del bus! </translation>
    </message>
    <message>
        <source>Der Busteilnehmer dieses Fensters ist nach einem neuen Bus-Scan nicht mehr vorhanden. Bitte das Fenster schließen und neu öffnen.</source>
        <translation>El dispositivo del bus de esta ventana ya no existe tras un nuevo escaneo del bus. Cierre la ventana y vuelva a abrirla.</translation>
    </message>
    <message>
        <source>WW-Fühler/Turbine entfernen und Master-Reset durchführen,um neue Epx-Datei zu erzeugen</source>
        <translation>Retire la sonda de ACS/turbina y realice un Master-Reset para crear un nuevo archivo Epx</translation>
    </message>
    <message>
        <source>EEProm-Daten einlesen</source>
        <translation>Leer datos EEProm</translation>
    </message>
    <message>
        <source>Start;Ziel:</source>
        <translation>Inicio;Fin:</translation>
    </message>
    <message>
        <source>EEProm auslesen...</source>
        <translation>Leer EEProm...</translation>
    </message>
    <message>
        <source>zu viele Zeilen für eine EEPROM-Liste</source>
        <translation>demasiadas líneas para una lista EEPROM</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Start-Adresse Datenübertragung</source>
        <translation>Dirección inicial de la transferencia de datos</translation>
    </message>
    <message>
        <source>End-Adresse Datenübertragung</source>
        <translation>Dirección final de la transferencia de datos</translation>
    </message>
    <message>
        <source>CRC-Berechnung notwendig? 0= nein/1= ja</source>
        <translation>¿Cálculo CRC necesario? 0= no/1= sí</translation>
    </message>
    <message>
        <source>EEProm-Daten eintragen</source>
        <translation>Escribir datos EEProm</translation>
    </message>
    <message>
        <source>CRC-error in device</source>
        <translation>Error CRC en el dispositivo</translation>
    </message>
    <message>
        <source>Lesen der Adresse %1 fehlgeschlagen; es wurde nichts geschrieben.</source>
        <translation>Error al leer la dirección %1; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Das Protokoll hat den Auftrag abgelehnt (Warteschlange voll). Bitte später noch einmal versuchen.</source>
        <translation>El protocolo ha rechazado la petición (cola llena). Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Nach dem Schreiben wurden diese Adressen anders gelesen:</source>
        <translation>Tras la escritura, estas direcciones se han leído de forma distinta:</translation>
    </message>
    <message>
        <source>%1: geschrieben %2, gelesen %3</source>
        <translation>%1: escrito %2, leído %3</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Error during data transfer!</source>
        <translation>¡Error durante la transferencia de datos!</translation>
    </message>
    <message>
        <source>CRC-error in file</source>
        <translation>Error CRC en el archivo</translation>
    </message>
    <message>
        <source>Start-Adresse fehlerhaft : </source>
        <translation>Dirección inicial incorrecta : </translation>
    </message>
    <message>
        <source>End-Adresse fehlerhaft : </source>
        <translation>Dirección final incorrecta : </translation>
    </message>
    <message>
        <source>CRC-Angabe fehlerhaft (0= nein/1= ja) : </source>
        <translation>Indicación CRC incorrecta (0= no/1= sí) : </translation>
    </message>
    <message>
        <source>:Not valid</source>
        <translation>:Not valid</translation>
    </message>
    <message>
        <source>BusAdr Master</source>
        <translation>BusAdr Master</translation>
    </message>
    <message>
        <source>CRCs</source>
        <translation>CRCs</translation>
    </message>
    <message>
        <source>Service kann wegen Offline-Mode nicht ausgeführt werden!</source>
        <translation>¡El servicio no se puede ejecutar en modo offline!</translation>
    </message>
    <message>
        <source>A&amp;uslesen</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>KPX-Datei</source>
        <translation>Archivo KPX</translation>
    </message>
    <message>
        <source>FS</source>
        <translation>FS</translation>
    </message>
    <message>
        <source>NFS</source>
        <translation>NFS</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Prüfdaten</source>
        <translation>Datos de prueba</translation>
    </message>
    <message>
        <source>Ion1</source>
        <translation>Ion1</translation>
    </message>
    <message>
        <source>Ion2</source>
        <translation>Ion2</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>Epx-Parameter-Datei öffnen</source>
        <translation>Abrir archivo Epx</translation>
    </message>
    <message>
        <source>Epx-Parameter-Datei speichern</source>
        <translation>Guardar archivo Epx</translation>
    </message>
    <message>
        <source>Parameter-Datei öffnen</source>
        <translation>Abrir archivo de parámetros</translation>
    </message>
    <message>
        <source>Parameter-Datei speichern</source>
        <translation>Guardar archivo de parámetros</translation>
    </message>
    <message>
        <source>Entwicklung: Brenner-Parameter</source>
        <translation>Desarrollo: parámetros del quemador</translation>
    </message>
    <message>
        <source>Entwicklung: Kessel-Parameter</source>
        <translation>Desarrollo: parámetros de la caldera</translation>
    </message>
    <message>
        <source>Entwicklung: MasterReset-Parameter</source>
        <translation>Desarrollo: parámetros MasterReset</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX)|*.EPX</source>
        <translation>Parámetros Epx (*.EPX)|*.EPX</translation>
    </message>
    <message>
        <source>Parameter (*.EPK)|*.EPK</source>
        <translation>Parámetros (*.EPK)|*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPB)|*.EPB</source>
        <translation>Parámetros (*.EPB)|*.EPB</translation>
    </message>
    <message>
        <source>Parameter (*.EPM)|*.EPM</source>
        <translation>Parámetros (*.EPM)|*.EPM</translation>
    </message>
    <message>
        <source>Parameter (*.EPM;*.EPK)|*.EPM;*.EPK</source>
        <translation>Parámetros (*.EPM;*.EPK)|*.EPM;*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPI)|*.EPI</source>
        <translation>Parámetros (*.EPI)|*.EPI</translation>
    </message>
    <message>
        <source>Statistik-Datei öffnen</source>
        <translation>Abrir archivo de estadísticas</translation>
    </message>
    <message>
        <source>Statistik-Datei speichern</source>
        <translation>Guardar archivo de estadísticas</translation>
    </message>
    <message>
        <source>Statistik (*.STA)|*.STA</source>
        <translation>Estadísticas (*.STA)|*.STA</translation>
    </message>
    <message>
        <source>Historie-Datei öffnen</source>
        <translation>Abrir archivo de historial</translation>
    </message>
    <message>
        <source>Historie (*.HST)|*.HST</source>
        <translation>Historial (*.HST)|*.HST</translation>
    </message>
    <message>
        <source>Protokoll-Datei öffnen</source>
        <translation>Abrir archivo de protocolo</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG;*.TXT)|*.LOG;*.TXT</source>
        <translation>Archivo LOG (*.LOG;*.TXT)|*.LOG;*.TXT</translation>
    </message>
    <message>
        <source>Brenner-Parameter(*.EBP)|*.EBP</source>
        <translation>Parámetros del quemador(*.EBP)|*.EBP</translation>
    </message>
    <message>
        <source>Kessel-Parameter(*.EKP)|*.EKP</source>
        <translation>Parámetros de la caldera(*.EKP)|*.EKP</translation>
    </message>
    <message>
        <source>MasterReset-Parameter(*.EMR)|*.EMR</source>
        <translation>Parámetros MasterReset(*.EMR)|*.EMR</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX</source>
        <translation>Parámetros Epx (*.EPX;*.KPX)|*.EPX;*.KPX</translation>
    </message>
    <message>
        <source>Parameter Konfiguration(*.TXT)|*.TXT</source>
        <translation>Configuración de parámetros(*.TXT)|*.TXT</translation>
    </message>
</context>
<context>
    <name>LoggerCatalogue</name>
    <message>
        <source>Flammenstrom</source>
        <comment>cFlammenstrom</comment>
        <translation>Corriente de llama</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>cTemperatur</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>.Thermostat</source>
        <comment>cThermostat</comment>
        <translation>.Termostato</translation>
    </message>
    <message>
        <source>.Fernentriegelung</source>
        <comment>cFernentriegelung</comment>
        <translation>.Rearme remoto</translation>
    </message>
    <message>
        <source>.Ventilieren</source>
        <comment>cVentilieren</comment>
        <translation>.Ventilación</translation>
    </message>
    <message>
        <source>.Flamme</source>
        <comment>cFlamme</comment>
        <translation>.Llama</translation>
    </message>
    <message>
        <source>.GDW</source>
        <comment>cGDW</comment>
        <translation>.Presostato de gas</translation>
    </message>
    <message>
        <source>.Windfahne</source>
        <comment>cWindfahne</comment>
        <translation>.Paleta de aire</translation>
    </message>
    <message>
        <source>.Ventilieren 24V</source>
        <comment>cVentilieren24V</comment>
        <translation>.Ventilación 24V</translation>
    </message>
    <message>
        <source>.Thermostat 24V</source>
        <comment>cThermostat24V</comment>
        <translation>.Termostato 24V</translation>
    </message>
    <message>
        <source>.Zündung</source>
        <comment>cZuendung</comment>
        <translation>.Encendido</translation>
    </message>
    <message>
        <source>.V1</source>
        <comment>cV1</comment>
        <translation>.V1</translation>
    </message>
    <message>
        <source>.V2</source>
        <comment>cV2</comment>
        <translation>.V2</translation>
    </message>
    <message>
        <source>.Umluft-Gebläse</source>
        <comment>cUmluftGeblaese</comment>
        <translation>.Ventilador de recirculación</translation>
    </message>
    <message>
        <source>.Störung</source>
        <comment>cStoerung</comment>
        <translation>.Avería</translation>
    </message>
    <message>
        <source>.Gebläse</source>
        <comment>cGeblaese</comment>
        <translation>.Ventilador</translation>
    </message>
    <message>
        <source>.Sicherheitskette</source>
        <comment>cSicherheitskette</comment>
        <translation>.Cadena de seguridad</translation>
    </message>
    <message>
        <source>.Hochtemp. Betrieb/DI</source>
        <comment>cHochtemp_DI</comment>
        <translation>.Alta temp./DI</translation>
    </message>
    <message>
        <source>.Brenner Ein</source>
        <comment>cBrennerEin</comment>
        <translation>.Quemador encendido</translation>
    </message>
    <message>
        <source>.Luftströmung/POC</source>
        <comment>cLuftstroem_POC</comment>
        <translation>.Flujo de aire/POC</translation>
    </message>
    <message>
        <source>.Spülung</source>
        <comment>cSpuelung</comment>
        <translation>.Prebarrido</translation>
    </message>
    <message>
        <source>.Ext. LV-Ansteuerung</source>
        <comment>cExtLVAnsteuerung</comment>
        <translation>.Válvula de aire ext.</translation>
    </message>
    <message>
        <source>.Flammensignal</source>
        <comment>cFlammensignal</comment>
        <translation>.Señal de llama</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <comment>cAbschaltschwelle</comment>
        <translation>Umbral de desconexión</translation>
    </message>
    <message>
        <source>.Zündtrafo</source>
        <comment>cZuendtrafo</comment>
        <translation>.Transformador de encendido</translation>
    </message>
    <message>
        <source>.Gasventil V1</source>
        <comment>cGasventilV1</comment>
        <translation>.Válvula de gas V1</translation>
    </message>
    <message>
        <source>.Gasventil V2</source>
        <comment>cGasventilV2</comment>
        <translation>.Válvula de gas V2</translation>
    </message>
    <message>
        <source>.Luftventil</source>
        <comment>cLuftventil</comment>
        <translation>.Válvula de aire</translation>
    </message>
    <message>
        <source>.Betriebsbereit</source>
        <comment>cBetriebsbereit</comment>
        <translation>.Listo para funcionar</translation>
    </message>
    <message>
        <source>.Betrieb</source>
        <comment>cBetrieb</comment>
        <translation>.Señal de funcionamiento</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <comment>cSollwert</comment>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Istwert</source>
        <comment>cIstwert</comment>
        <translation>Valor real</translation>
    </message>
    <message>
        <source>Analogeingang</source>
        <comment>cAnalogeingang</comment>
        <translation>Entrada analógica</translation>
    </message>
    <message>
        <source>.E1</source>
        <comment>cE1</comment>
        <translation>.E1</translation>
    </message>
    <message>
        <source>.E2</source>
        <comment>cE2</comment>
        <translation>.E2</translation>
    </message>
    <message>
        <source>.A1</source>
        <comment>cA1</comment>
        <translation>.S1</translation>
    </message>
    <message>
        <source>.A2</source>
        <comment>cA2</comment>
        <translation>.S2</translation>
    </message>
    <message>
        <source>.Stufe 1 Ein</source>
        <comment>cStufe1Ein</comment>
        <translation>.Arranque etapa 1</translation>
    </message>
    <message>
        <source>.Stufe 2 Ein</source>
        <comment>cStufe2Ein</comment>
        <translation>.Arranque etapa 2</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 1</source>
        <comment>cBetriebStufe1</comment>
        <translation>.Funcionamiento etapa 1</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 2</source>
        <comment>cBetriebStufe2</comment>
        <translation>.Funcionamiento etapa 2</translation>
    </message>
    <message>
        <source>.ZB Ein</source>
        <comment>cZBEin</comment>
        <translation>.Piloto encendido</translation>
    </message>
    <message>
        <source>.HB Ein</source>
        <comment>cHBEin</comment>
        <translation>.Quemador principal encendido</translation>
    </message>
    <message>
        <source>.Flammensignal ZB</source>
        <comment>cFlammensignalZB</comment>
        <translation>.Señal de llama piloto</translation>
    </message>
    <message>
        <source>.Flammensignal HB</source>
        <comment>cFlammensignalHB</comment>
        <translation>.Señal de llama principal</translation>
    </message>
    <message>
        <source>Flammenstrom ZB</source>
        <comment>cFlammenstromZB</comment>
        <translation>Corriente de llama piloto</translation>
    </message>
    <message>
        <source>Flammenstrom HB</source>
        <comment>cFlammenstromHB</comment>
        <translation>Corriente de llama principal</translation>
    </message>
    <message>
        <source>Abschaltschwelle ZB</source>
        <comment>cAbschaltschwelleZB</comment>
        <translation>Umbral de desconexión piloto</translation>
    </message>
    <message>
        <source>Abschaltschwelle HB</source>
        <comment>cAbschaltschwelleHB</comment>
        <translation>Umbral de desconexión principal</translation>
    </message>
    <message>
        <source>.Betrieb ZB</source>
        <comment>cBetriebZB</comment>
        <translation>.Funcionamiento piloto</translation>
    </message>
    <message>
        <source>.Betrieb HB</source>
        <comment>cBetriebHB</comment>
        <translation>.Funcionamiento principal</translation>
    </message>
    <message>
        <source>.Brenner 1 Ein</source>
        <comment>cBr1Ein</comment>
        <translation>.Quemador 1 encendido</translation>
    </message>
    <message>
        <source>.Brenner 2 Ein</source>
        <comment>cBr2Ein</comment>
        <translation>.Quemador 2 encendido</translation>
    </message>
    <message>
        <source>.Flammensignal Br 1</source>
        <comment>cFlammensignalBr1</comment>
        <translation>.Señal de llama 1</translation>
    </message>
    <message>
        <source>.Flammensignal Br 2</source>
        <comment>cFlammensignalBr2</comment>
        <translation>.Señal de llama 2</translation>
    </message>
    <message>
        <source>Flammenstrom Br 1</source>
        <comment>cFlammenstromBr1</comment>
        <translation>Corriente de llama 1</translation>
    </message>
    <message>
        <source>Flammenstrom Br 2</source>
        <comment>cFlammenstromBr2</comment>
        <translation>Corriente de llama 2</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 1</source>
        <comment>cBetriebBr1</comment>
        <translation>.Funcionamiento quemador 1</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 2</source>
        <comment>cBetriebBr2</comment>
        <translation>.Funcionamiento quemador 2</translation>
    </message>
    <message>
        <source>Kessel-Sollwert</source>
        <comment>cKesselSollwert</comment>
        <translation>Consigna caldera</translation>
    </message>
    <message>
        <source>Kessel-Istwert</source>
        <comment>cKesselIstwert</comment>
        <translation>Valor real caldera</translation>
    </message>
    <message>
        <source>Gebläse-Sollwert</source>
        <comment>cGeblaeseSoll</comment>
        <translation>Consigna ventilador</translation>
    </message>
    <message>
        <source>Gebläsedrehzahl</source>
        <comment>cGeblaesedrehz</comment>
        <translation>Velocidad ventilador</translation>
    </message>
    <message>
        <source>.Frostschutz</source>
        <comment>cFrostschutz</comment>
        <translation>.Protección antiheladas</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRTH</comment>
        <translation>.Termostato ambiente</translation>
    </message>
    <message>
        <source>.LDW</source>
        <comment>cLDW</comment>
        <translation>.Presostato de aire</translation>
    </message>
    <message>
        <source>.Ölvorwärmer</source>
        <comment>cOelvorwaermer</comment>
        <translation>.Precalentador de gasóleo</translation>
    </message>
    <message>
        <source>.Ölvorwärmerkontakt</source>
        <comment>cOelvorwaermerKontakt</comment>
        <translation>.Contacto precalentador</translation>
    </message>
    <message>
        <source>.Überwachungskontakt</source>
        <comment>cUeberwachungskontakt</comment>
        <translation>.Contacto de supervisión</translation>
    </message>
    <message>
        <source>.Ventil (out)</source>
        <comment>cVentilOut</comment>
        <translation>.Válvula (salida)</translation>
    </message>
    <message>
        <source>.Ventil (in)</source>
        <comment>cVentilIn</comment>
        <translation>.Válvula (entrada)</translation>
    </message>
    <message>
        <source>Kessel-Temp.</source>
        <comment>cKesselTemp</comment>
        <translation>Temp. caldera</translation>
    </message>
    <message>
        <source>WW-Sollwert</source>
        <comment>cWWSollwert</comment>
        <translation>Consigna ACS</translation>
    </message>
    <message>
        <source>WW-Temp.</source>
        <comment>cWWTemp</comment>
        <translation>Temp. ACS</translation>
    </message>
    <message>
        <source>Aussentemp.</source>
        <comment>cAussentemp</comment>
        <translation>Temp. exterior</translation>
    </message>
    <message>
        <source>% Modulation Ventil</source>
        <comment>cPWMModulationsventil</comment>
        <translation>% Modulación válvula</translation>
    </message>
    <message>
        <source>.Brenner/HZ</source>
        <comment>cBrenner_HZ</comment>
        <translation>.Quemador/calefacción</translation>
    </message>
    <message>
        <source>.Brenner/WW</source>
        <comment>cBrenner_WW</comment>
        <translation>.Quemador/ACS</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>cDruck</comment>
        <translation>Presión</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRaumthermostat</comment>
        <translation>.Termostato de ambiente</translation>
    </message>
    <message>
        <source>WW-Durchfluss</source>
        <comment>cWWDurchfluss</comment>
        <translation>Caudal ACS</translation>
    </message>
    <message>
        <source>.Kesselpumpe</source>
        <comment>cKesselpumpe</comment>
        <translation>.Bomba caldera</translation>
    </message>
    <message>
        <source>.FS1 LDW</source>
        <comment>cFS1_LDW</comment>
        <translation>.FS1 presostato aire</translation>
    </message>
    <message>
        <source>.FS3 STB</source>
        <comment>cFS3_STB</comment>
        <translation>.FS3 limitador de seguridad</translation>
    </message>
    <message>
        <source>.Umlenkventil WW</source>
        <comment>cUmlenkventilWW</comment>
        <translation>.Válvula de tres vías ACS</translation>
    </message>
    <message>
        <source>.Umlenkventil HZ</source>
        <comment>cUmlenkventilHZ</comment>
        <translation>.Válvula de tres vías calefacción</translation>
    </message>
    <message>
        <source>Kesseltemp. RL</source>
        <comment>cKesseltempRL</comment>
        <translation>Temp. caldera retorno</translation>
    </message>
    <message>
        <source>Kesseltemp. VL</source>
        <comment>cKesseltempVL</comment>
        <translation>Temp. caldera impulsión</translation>
    </message>
    <message>
        <source>PWM Gebläse</source>
        <comment>cPWMGeblaese</comment>
        <translation>PWM ventilador</translation>
    </message>
    <message>
        <source>.Pumpe</source>
        <comment>cPumpe</comment>
        <translation>.Bomba</translation>
    </message>
    <message>
        <source>.HZ-Betrieb</source>
        <comment>cHZBetrieb</comment>
        <translation>.Modo calefacción</translation>
    </message>
    <message>
        <source>.WW-Betrieb</source>
        <comment>cWWBetrieb</comment>
        <translation>.Modo ACS</translation>
    </message>
    <message>
        <source>.Zapfen</source>
        <comment>cZapfen</comment>
        <translation>.Extracción ACS</translation>
    </message>
    <message>
        <source>Abgastemp.</source>
        <comment>cAbgasTemp</comment>
        <translation>Temp. humos</translation>
    </message>
    <message>
        <source>WW-Temp. Speicher</source>
        <comment>cWWTempSpeicher</comment>
        <translation>Temp. ACS acumulador</translation>
    </message>
    <message>
        <source>Abregeltemp.</source>
        <comment>cAbregelTemp</comment>
        <translation>Temp. de limitación</translation>
    </message>
    <message>
        <source>PWM Signal Pumpe</source>
        <comment>cPWMSignalPumpe</comment>
        <translation>Señal PWM bomba</translation>
    </message>
    <message>
        <source>.WW-Pumpe</source>
        <comment>cWWPumpe</comment>
        <translation>.Bomba ACS</translation>
    </message>
    <message>
        <source>.DG min</source>
        <comment>cDGmin</comment>
        <translation>.DG min</translation>
    </message>
    <message>
        <source>.DG max/TC</source>
        <comment>cDGmax</comment>
        <translation>.DG max/TC</translation>
    </message>
    <message>
        <source>.Rückmeldung Klappe</source>
        <comment>cRueckmeldungKlappe</comment>
        <translation>.Confirmación clapeta</translation>
    </message>
    <message>
        <source>.V3</source>
        <comment>cV3</comment>
        <translation>.V3</translation>
    </message>
    <message>
        <source>.Klappe zu</source>
        <comment>cKlappeZU</comment>
        <translation>.Cerrar clapeta de aire</translation>
    </message>
    <message>
        <source>.Klappe Zünd</source>
        <comment>cKlappeZuend</comment>
        <translation>.Clapeta de aire pos. encendido</translation>
    </message>
    <message>
        <source>.Klappe auf</source>
        <comment>cKlappeAuf</comment>
        <translation>.Abrir clapeta de aire</translation>
    </message>
    <message>
        <source>.Regelfreigabe</source>
        <comment>cRegelfreigabe</comment>
        <translation>.Habilitación regulación</translation>
    </message>
    <message>
        <source>.Luftüberwachung</source>
        <comment>cDL</comment>
        <translation>.Supervisión de aire</translation>
    </message>
    <message>
        <source>Modulationssollwert</source>
        <comment>cModulationssollwert</comment>
        <translation>Consigna de modulación</translation>
    </message>
    <message>
        <source>.STB Test</source>
        <comment>cSTBTEST</comment>
        <translation>.Test limitador de seguridad</translation>
    </message>
    <message>
        <source>.Anlaufsignal</source>
        <comment>cAnlaufsignal</comment>
        <translation>.Señal de arranque</translation>
    </message>
    <message>
        <source>.Limit Start</source>
        <comment>cLimitStart</comment>
        <translation>.Límite arranque</translation>
    </message>
    <message>
        <source>.Limit Betrieb</source>
        <comment>cLimitBetrieb</comment>
        <translation>.Límite funcionamiento</translation>
    </message>
    <message>
        <source>.SK1 Relais</source>
        <comment>cSK1Relais</comment>
        <translation>.Relé SK1</translation>
    </message>
</context>
<context>
    <name>LoggerTexts</name>
    <message>
        <source>%1 [%2]: Min=%3 ist nicht kleiner als Max=%4, gelesen als %5 und %6</source>
        <translation>%1 [%2]: Min=%3 no es menor que Max=%4, leídos como %5 y %6</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 [%2]: %3 weitere Werte sind unbrauchbar</source>
        <translation>%1 [%2]: otros %3 valores no son utilizables</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist kein Datentyp, gelesen als SChar</source>
        <translation>%1 [%2]: %3=%4 no es un tipo de datos, leído como SChar</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist keine Zahl, gelesen als %5</source>
        <translation>%1 [%2]: %3=%4 no es un número, leído como %5</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist negativ, keine Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 es negativo, no se leyó ningún valor</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist mehr als %5, nur %5 Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 es mayor que %5, solo se leyeron %5 valores</translation>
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
</context>
<context>
    <name>ParamFileTexts</name>
    <message>
        <source>Adresse fehlerhaft : </source>
        <translation>Dirección incorrecta : </translation>
    </message>
    <message>
        <source>Format von folgendem Parameter fehlerhaft : </source>
        <translation>Formato incorrecto del siguiente parámetro : </translation>
    </message>
    <message>
        <source>Folgender Parameter außerhalb des gültigen Bereichs : </source>
        <translation>El siguiente parámetro está fuera de rango : </translation>
    </message>
    <message>
        <source>Bereich fehlerhaft : </source>
        <translation>Rango incorrecto : </translation>
    </message>
    <message>
        <source>End-Adresse nicht größer als Start-Adresse : </source>
        <translation>Dirección final no mayor que la dirección inicial : </translation>
    </message>
    <message>
        <source>Keine Zeile für Adresse : </source>
        <translation>Ninguna línea para la dirección : </translation>
    </message>
    <message>
        <source>Wrong format of file</source>
        <translation>Formato de archivo incorrecto</translation>
    </message>
    <message>
        <source>Different device! Scan,please</source>
        <translation>¡Dispositivo diferente! Realice un escaneo</translation>
    </message>
    <message>
        <source>Disabled parameter out of limits!</source>
        <translation>¡Parámetro desactivado fuera de límites!</translation>
    </message>
</context>
<context>
    <name>ReportMissingSymbolFile</name>
    <message>
        <source>No communication to device!</source>
        <translation>¡Sin comunicación con el aparato!</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> is not valid!</source>
        <translation> no es válido!</translation>
    </message>
    <message>
        <source>No Syc-files found!</source>
        <translation>¡No se encontraron archivos Syc!</translation>
    </message>
    <message>
        <source> is missing!</source>
        <translation> falta!</translation>
    </message>
    <message>
        <source> Syc-files found!</source>
        <translation> archivos Syc encontrados!</translation>
    </message>
    <message>
        <source>Special version!</source>
        <translation>¡Versión especial!</translation>
    </message>
    <message>
        <source>Latest Firmware found: Fw</source>
        <translation>Último firmware encontrado: Fw</translation>
    </message>
    <message>
        <source>Firmware: Fw</source>
        <translation>Firmware: Fw</translation>
    </message>
    <message>
        <source> needed!</source>
        <translation> necesario!</translation>
    </message>
</context>
<context>
    <name>SymbolsTexts</name>
    <message>
        <source>nach &quot;Reset(txt)&quot;: IoResult=%1</source>
        <translation>tras &quot;Reset(txt)&quot;: IoResult=%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exsist</source>
        <translation>El archivo &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; nicht vorhanden</source>
        <translation>Archivo &quot;%1&quot; no encontrado</translation>
    </message>
    <message>
        <source>Can not open file &quot;%1&quot; </source>
        <translation>No se puede abrir el archivo &quot;%1&quot; </translation>
    </message>
    <message>
        <source>%1DataType%2 changes to  &quot;dtBit&quot; !</source>
        <translation>¡%1DataType%2 cambia a &quot;dtBit&quot;!</translation>
    </message>
    <message>
        <source>Variable %1 unknown</source>
        <translation>Variable %1 desconocida</translation>
    </message>
    <message>
        <source>% toValue: DataTyp=dtUMask has DataSelMask=$0 !?</source>
        <translation>% toValue: DataTyp=dtUMask has DataSelMask=$0 !?</translation>
    </message>
    <message>
        <source>% toValue: DataTyp=dtSMask has DataSelMask=$0 !?</source>
        <translation>% toValue: DataTyp=dtSMask has DataSelMask=$0 !?</translation>
    </message>
</context>
<context>
    <name>TParaItem</name>
    <message>
        <source> Value out of limits!</source>
        <translation> ¡Valor fuera de límites!</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Apagado</translation>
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
    <name>TfrmBusstruct</name>
    <message>
        <source>Busstruktur</source>
        <translation>Estructura del bus</translation>
    </message>
</context>
<context>
    <name>TfrmDataSelect</name>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Zu viele Messgrößen ausgewählt!</source>
        <translation>¡Demasiados valores seleccionados!</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Selección de datos</translation>
    </message>
    <message>
        <source>Busteilnehmer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Messgrößen</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Alle anwählen</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Alle &amp;Resetten</source>
        <translation>&amp;Deseleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Dicke Linien</source>
        <translation>&amp;Líneas gruesas</translation>
    </message>
    <message>
        <source>temporäre Sicherungsdatei</source>
        <translation>archivo de seguridad temporal</translation>
    </message>
    <message>
        <source>&amp;Uebernehmen</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmDataLogger</name>
    <message>
        <source>Das Gerät lehnt die Datalogger-Anfrage ab (0x82)</source>
        <translation>El equipo rechaza la petición del registrador (0x82)</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Start...Stop</source>
        <translation>Inicio...Fin</translation>
    </message>
    <message>
        <source>Datenaufzeichnung</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>Ein anderes Datalogger-Fenster zeichnet bereits auf!</source>
        <translation>¡Otra ventana del registrador ya está grabando!</translation>
    </message>
    <message>
        <source>Über dieses Protokoll nicht erreichbar, nicht aufgezeichnet: %1</source>
        <translation>No accesible con este protocolo, no registrado: %1</translation>
    </message>
    <message>
        <source>Keine Messgrößen ausgewählt!!</source>
        <translation>¡¡Ningún valor seleccionado!!</translation>
    </message>
    <message>
        <source>Es werden höchstens %1 Messgrößen aufgezeichnet; nicht aufgezeichnet: %2</source>
        <translation>Se registran como máximo %1 valores; no registrados: %2</translation>
    </message>
    <message>
        <source>Zu wenig freier Speicher (%1 % belegt): die Aufzeichnung wird nicht gestartet.</source>
        <translation>Muy poca memoria libre (%1 % en uso): el registro no se inicia.</translation>
    </message>
    <message>
        <source>Anzeigebereich</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Close: &lt;Back&gt;
Visible/unvisible: &lt;Space&gt;
Color: &lt;Enter&gt;
Linewidth:&lt;+/-&gt;
Linestyle:&lt;Strg&gt;</source>
        <translation>Cerrar: &lt;Retroceso&gt;
Visible/invisible: &lt;Espacio&gt;
Color: &lt;Intro&gt;
Grosor: &lt;+/-&gt;
Estilo: &lt;Ctrl&gt;</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Protokolldatei einlesen</source>
        <translation>Leer archivo de protocolo</translation>
    </message>
    <message>
        <source>Protokolldatei speichern</source>
        <translation>Guardar archivo de protocolo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>10 Seiten zurück scrollen</source>
        <translation>Retroceder 10 páginas</translation>
    </message>
    <message>
        <source>1 Seite zurück scrollen</source>
        <translation>Retroceder 1 página</translation>
    </message>
    <message>
        <source>1 Seite vor scrollen</source>
        <translation>Avanzar 1 página</translation>
    </message>
    <message>
        <source>10 Seiten vor scrollen</source>
        <translation>Avanzar 10 páginas</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Selección de datos</translation>
    </message>
    <message>
        <source>Start ... Stop</source>
        <translation>Inicio ... Fin</translation>
    </message>
    <message>
        <source>Min ... Max</source>
        <translation>Mín ... Máx</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Temperatur [°C]</source>
        <translation>Temperatura [°C]</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Flammenstrom</source>
        <translation>Corriente de llama</translation>
    </message>
    <message>
        <source>Digital signals</source>
        <translation>Señales digitales</translation>
    </message>
    <message>
        <source>Grafik exportieren (SVG, PNG, PDF)...</source>
        <translation>Exportar gráfico (SVG, PNG, PDF)...</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren...</source>
        <translation>Exportar registro como CSV...</translation>
    </message>
    <message>
        <source>Drehzahl [U/min]</source>
        <translation>Velocidad [rpm]</translation>
    </message>
    <message>
        <source>Grenzen der Y-Achse</source>
        <translation>Límites del eje Y</translation>
    </message>
    <message>
        <source>Incorrect input!</source>
        <translation>¡Entrada incorrecta!</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Soll die Protokolldatei des Datenloggers gespeichert werden?</source>
        <translation>¿Guardar el archivo de protocolo del registrador?</translation>
    </message>
    <message>
        <source>Graphik-Datei speichern</source>
        <translation>Guardar archivo gráfico</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG)|*.LOG</source>
        <translation>Archivo LOG (*.LOG)|*.LOG</translation>
    </message>
    <message>
        <source>Relative Zeit in Datei?</source>
        <translation>¿Tiempo relativo en el archivo?</translation>
    </message>
    <message>
        <source>Error while writing file!</source>
        <translation>¡Error al escribir el archivo!</translation>
    </message>
    <message>
        <source>Grafik exportieren</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)|*.svg|PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf</source>
        <translation>Gráfico SVG (*.svg)|*.svg|Imagen PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat</source>
        <translation>Formato de imagen desconocido</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren</source>
        <translation>Exportar registro como CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv</source>
        <translation>Archivo CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Abrir archivo gráfico</translation>
    </message>
    <message>
        <source>%1: die Datei ist zu groß (%2 MB).</source>
        <translation>%1: el archivo es demasiado grande (%2 MB).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung &quot;%1&quot; wurde nicht gespeichert.
Soll sie aus %2 angezeigt werden?</source>
        <translation>El registro &quot;%1&quot; no se ha guardado.
¿Mostrarlo desde %2?</translation>
    </message>
</context>
<context>
    <name>TfrmEEpromDyn</name>
    <message>
        <source>Service kann wegen Offline-Mode nicht ausgeführt werden!</source>
        <translation>¡El servicio no se puede ejecutar en modo offline!</translation>
    </message>
    <message>
        <source>Parameter out of limits!</source>
        <translation>¡Parámetro fuera de límites!</translation>
    </message>
    <message>
        <source>Neustart ausführen!</source>
        <translation>¡Reinicie el dispositivo!</translation>
    </message>
    <message>
        <source>Lade %1.syc aus Arbeitsverzeichnis?</source>
        <translation>¿Cargar %1.syc desde el directorio de trabajo?</translation>
    </message>
    <message>
        <source>Lade %1</source>
        <translation>Cargar %1</translation>
    </message>
    <message>
        <source>M51 laden</source>
        <translation>Cargar M51</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not exists!</source>
        <translation>¡El archivo &quot;%1&quot; no existe!</translation>
    </message>
    <message>
        <source>%1:Not valid</source>
        <translation>%1:Not valid</translation>
    </message>
    <message>
        <source>FS-Paras</source>
        <translation>FS-Paras</translation>
    </message>
    <message>
        <source>NFS-Paras</source>
        <translation>NFS-Paras</translation>
    </message>
    <message>
        <source>MasterReset/HW/etc</source>
        <translation>MasterReset/HW/etc</translation>
    </message>
    <message>
        <source>BCC-ID</source>
        <translation>BCC-ID</translation>
    </message>
    <message>
        <source>Symbol %1 fehlt: Bereich nicht nutzbar</source>
        <translation>Falta el símbolo %1: área no utilizable</translation>
    </message>
    <message>
        <source>Keine Symboldatei geladen</source>
        <translation>Ningún archivo de símbolos cargado</translation>
    </message>
    <message>
        <source>Auslesen läuft...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Eintragen läuft...</source>
        <translation>Escribiendo...</translation>
    </message>
    <message>
        <source>Rücklesen läuft...</source>
        <translation>Releyendo...</translation>
    </message>
    <message>
        <source>Ausgelesen</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Eingetragen und zurückgelesen</source>
        <translation>Escrito y releído</translation>
    </message>
    <message>
        <source>Übertragung fehlgeschlagen</source>
        <translation>Error en la transferencia</translation>
    </message>
    <message>
        <source>Eintragen fehlgeschlagen!</source>
        <translation>¡Error al escribir!</translation>
    </message>
    <message>
        <source>Der Bereich muss erneut eingetragen werden!</source>
        <translation>¡Hay que volver a escribir el área!</translation>
    </message>
    <message>
        <source>%1 (%2 statt %3)</source>
        <translation>%1 (%2 en lugar de %3)</translation>
    </message>
    <message>
        <source>Rücklesen nicht möglich</source>
        <translation>Relectura imposible</translation>
    </message>
    <message>
        <source>Zweite Kopie angefordert (em_ee_redund = %1)</source>
        <translation>Segunda copia solicitada (em_ee_redund = %1)</translation>
    </message>
    <message>
        <source>em_ee_redund fehlt: zweite Kopie nicht angefordert</source>
        <translation>em_ee_redund no encontrado: segunda copia no solicitada</translation>
    </message>
    <message>
        <source>Zweite Kopie nicht angefordert</source>
        <translation>Segunda copia no solicitada</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC zurückgesetzt</source>
        <translation>EEA_STATUS_BCC restablecido</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt</source>
        <translation>EEA_STATUS_BCC no encontrado: estado no restablecido</translation>
    </message>
    <message>
        <source>Anforderung fehlgeschlagen</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>Warteschlange voll: nichts gesendet</source>
        <translation>Cola llena: no se ha enviado nada</translation>
    </message>
    <message>
        <source>Gerätetabelle voll: Fenster nicht eingetragen</source>
        <translation>Tabla de dispositivos llena: ventana no registrada</translation>
    </message>
    <message>
        <source>%1 geladen</source>
        <translation>%1 cargado</translation>
    </message>
    <message>
        <source>%1 gespeichert</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Parametertyp</source>
        <translation>Tipo de parámetro</translation>
    </message>
    <message numerus="yes">
        <source>Rücklesen: %n Adresse(n) abweichend: %1</source>
        <translation>
            <numerusform>Relectura: %n dirección distinta: %1</numerusform>
            <numerusform>Relectura: %n direcciones distintas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOsslarKLD</name>
    <message>
        <source>Prozesswerte</source>
        <translation>Valores de proceso</translation>
    </message>
    <message>
        <source>Einstellbare Parameter </source>
        <translation>Parámetros ajustables </translation>
    </message>
    <message>
        <source>Fest eingestellte Parameter</source>
        <translation>Parámetros fijos</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Linienschreiber</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Sicherheitskette</source>
        <translation>Cadena de seguridad</translation>
    </message>
    <message>
        <source>Fernentriegelung</source>
        <translation>Desbloqueo a distancia</translation>
    </message>
    <message>
        <source>Entriegelungs- /Info-Taster</source>
        <translation>Pulsador de desbloqueo /info</translation>
    </message>
    <message>
        <source>Feuerstoß EIN</source>
        <translation>Impulso de llama ON</translation>
    </message>
    <message>
        <source>Druckwächter</source>
        <translation>Presostato</translation>
    </message>
    <message>
        <source>Flammenmeldung</source>
        <translation>Aviso de llama</translation>
    </message>
    <message>
        <source>Kühlluft</source>
        <translation>Aire de refrigeración</translation>
    </message>
    <message>
        <source>Vorspülung</source>
        <translation>Prebarrido</translation>
    </message>
    <message>
        <source>Kühlen mit Verbrennungsluft</source>
        <translation>Refrigeración con aire de combustión</translation>
    </message>
    <message>
        <source>Zündtrafo</source>
        <translation>Transformador de encendido</translation>
    </message>
    <message>
        <source>Gas-Ventil</source>
        <translation>Electroválvula de gas</translation>
    </message>
    <message>
        <source>Abgasklappe</source>
        <translation>Compuerta de humos</translation>
    </message>
    <message>
        <source>Brenner EIN</source>
        <translation>Quemador ON</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Avería</translation>
    </message>
    <message>
        <source>Verbrennungsluft-Ventil</source>
        <translation>Válvula de aire de combustión</translation>
    </message>
    <message>
        <source>Ejektorluft-Ventil</source>
        <translation>Electroválvula de aire del eyector</translation>
    </message>
    <message>
        <source>Vorspülung läuft</source>
        <translation>Prebarrido en curso</translation>
    </message>
    <message>
        <source>Kühlluft-Ventil</source>
        <translation>Electroválvula de aire de refrigeración</translation>
    </message>
    <message>
        <source>00: Startstellung</source>
        <translation>00: Posición inicial</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <translation>01/A1: Tiempo de espera</translation>
    </message>
    <message>
        <source>A2: Sicherheitszeit im Anlauf</source>
        <translation>A2: Tiempo de seguridad en el arranque</translation>
    </message>
    <message>
        <source>03:</source>
        <translation>03:</translation>
    </message>
    <message>
        <source>A4: Flammenbetrieb</source>
        <translation>A4: Funcionamiento con llama</translation>
    </message>
    <message>
        <source>CL: Kühlung</source>
        <translation>CL: Refrigeración</translation>
    </message>
    <message>
        <source>P0: Vorspülen</source>
        <translation>P0: Prebarrido</translation>
    </message>
    <message>
        <source>Luftvorlauf/Luftnachlauf</source>
        <translation>Aire antes del arranque/Aire tras la parada</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <comment>P03</comment>
        <translation>01/A1: Tiempo de espera</translation>
    </message>
    <message>
        <source>P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf</source>
        <translation>P0/A0: Prebarrido o aire antes del arranque/aire tras la parada</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>01/A1: Flammensignal bei Brenner AUS vorhanden</source>
        <translation>01/A1: Señal de llama presente con quemador OFF</translation>
    </message>
    <message>
        <source>A2: Anlauf ohne Flammenmeldung</source>
        <translation>A2: Arranque sin aviso de llama</translation>
    </message>
    <message>
        <source>A4: Flammenausfall im Betrieb</source>
        <translation>A4: Fallo de llama en funcionamiento</translation>
    </message>
    <message>
        <source>d0: Druckwächterkontrolle negativ</source>
        <translation>d0: Control del presostato negativo</translation>
    </message>
    <message>
        <source>d2: Anlauf ohne Druckwächtermeldung</source>
        <translation>d2: Arranque sin señal del presostato</translation>
    </message>
    <message>
        <source>CL: Ausfall Kühlung</source>
        <translation>CL: Fallo de refrigeración</translation>
    </message>
    <message>
        <source>d4: Druckwächterausfall im Betrieb</source>
        <translation>d4: Fallo del presostato en funcionamiento</translation>
    </message>
    <message>
        <source>CP: Kühlluft bei Vorspülung</source>
        <translation>CP: Aire de refrigeración durante el prebarrido</translation>
    </message>
    <message>
        <source>dP: Druckwächtermeldung fehlt bei Vorspülung</source>
        <translation>dP: Falta señal del presostato durante el prebarrido</translation>
    </message>
    <message>
        <source>30: CRC-Fehler einstellbare Parameter </source>
        <translation>30: Error CRC parámetros ajustables </translation>
    </message>
    <message>
        <source>31: CRC-Fehler festeingestellte Parameter </source>
        <translation>31: Error CRC parámetros fijos </translation>
    </message>
    <message>
        <source>51: Sicherung F1 defekt oder Sicherheitskette unterbrochen</source>
        <translation>51: Fusible F1 defectuoso o cadena de seguridad interrumpida</translation>
    </message>
    <message>
        <source>52: Permanente Fernentriegelung</source>
        <translation>52: Desbloqueo a distancia permanente</translation>
    </message>
    <message>
        <source>53: Taktzyklus zu kurz</source>
        <translation>53: Ciclo de conmutación demasiado corto</translation>
    </message>
    <message>
        <source>54:</source>
        <translation>54:</translation>
    </message>
    <message>
        <source>55:</source>
        <translation>55:</translation>
    </message>
    <message>
        <source>56: Pausenzeit zu kurz</source>
        <translation>56: Tiempo de pausa demasiado corto</translation>
    </message>
    <message>
        <source>Eingangssignale</source>
        <translation>Señales de entrada</translation>
    </message>
    <message>
        <source>Ausgangssignale</source>
        <translation>Señales de salida</translation>
    </message>
    <message>
        <source>Flammensignal</source>
        <translation>Señal de llama</translation>
    </message>
    <message>
        <source>Sperrzähler</source>
        <translation>Contador de bloqueo</translation>
    </message>
    <message>
        <source>s Mindestbrenndauer</source>
        <translation>s Tiempo mínimo de combustión</translation>
    </message>
    <message>
        <source>s Minimale Pausenzeit</source>
        <translation>s Tiempo mínimo de pausa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Programmstatus</source>
        <translation>Estado del programa</translation>
    </message>
    <message>
        <source>Aktuelle Störmeldung</source>
        <translation>Mensaje de avería actual</translation>
    </message>
    <message>
        <source>Letzte Störmeldung (P03)</source>
        <translation>Último mensaje de avería (P03)</translation>
    </message>
    <message>
        <source>Programmstatus bei letzter Störmeldung (P03)</source>
        <translation>Estado del programa en el último mensaje de avería (P03)</translation>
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
        <source>Abschaltschwelle</source>
        <translation>Umbral de desconexión</translation>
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
        <source>&amp;Datalogger</source>
        <translation>&amp;Datalogger</translation>
    </message>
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
        <source>&amp;Sonderzugriff</source>
        <translation>Acceso e&amp;special</translation>
    </message>
    <message>
        <source>&amp;EEPROM</source>
        <translation>&amp;EEPROM</translation>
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
    <message>
        <source>&amp;Find Adr</source>
        <translation>&amp;Buscar dir.</translation>
    </message>
    <message>
        <source>&amp;Busscan</source>
        <translation>&amp;Escaneo del bus</translation>
    </message>
    <message>
        <source>KL&amp;D/RGT/VM</source>
        <translation>KL&amp;D/RGT/VM</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Detener escaneo</translation>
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
<context>
    <name>ardulen::TeBusAdr</name>
    <message>
        <source>Zuordnung MasterAdressen</source>
        <translation>Asignación de direcciones maestro</translation>
    </message>
    <message>
        <source>MasterAdresse</source>
        <translation>Dirección maestro</translation>
    </message>
    <message>
        <source>SlaveAdresse</source>
        <translation>Dirección esclavo</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Función</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusStpDlg</name>
    <message>
        <source>eBus einstellen</source>
        <translation>Configuración eBus</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Adaptertyp</source>
        <translation>Tipo de adaptador</translation>
    </message>
    <message>
        <source>passiv (VxD-Verbindung)</source>
        <translation>pasivo (conexión VxD)</translation>
    </message>
    <message>
        <source>aktiv (direkte Verbindung)</source>
        <translation>activo (conexión directa)</translation>
    </message>
    <message>
        <source>aktiv (Modem-Verbindung)</source>
        <translation>activo (conexión por módem)</translation>
    </message>
    <message>
        <source>Dialog (USB)</source>
        <translation>Dialog (USB)</translation>
    </message>
    <message>
        <source>eBus-Adresse des PCs</source>
        <translation>Dirección eBus del PC</translation>
    </message>
    <message>
        <source>sonst</source>
        <translation>otra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <source>&amp;Verbinden</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Vers&amp;ion</source>
        <translation>Vers&amp;ión</translation>
    </message>
    <message>
        <source>&amp;DebugWindow</source>
        <translation>Ventana de &amp;depuración</translation>
    </message>
    <message>
        <source>Sperr&amp;Zähler</source>
        <translation>&amp;Contador de bloqueo</translation>
    </message>
    <message>
        <source>Auto&amp;Wiederholen</source>
        <translation>&amp;Repetición automática</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Einstellung der PC Ebus-Adresse</source>
        <translation>Ajuste de la dirección eBus del PC</translation>
    </message>
    <message>
        <source>eBus-Master-Adresse</source>
        <translation>Dirección maestro eBus</translation>
    </message>
    <message>
        <source>Einstellung des Sperrzählers für diesen PC</source>
        <translation>Ajuste del contador de bloqueo para este PC</translation>
    </message>
    <message>
        <source>Sperrzähler [1..25] =</source>
        <translation>Contador de bloqueo [1..25] =</translation>
    </message>
    <message>
        <source>Automatische Wiederholung von Telegrammen</source>
        <translation>Repetición automática de telegramas</translation>
    </message>
    <message>
        <source>Anzahl Wiederholversuche [1..25] =</source>
        <translation>Número de reintentos [1..25] =</translation>
    </message>
    <message>
        <source>PC als AutoSyn-Geneartor</source>
        <translation>PC como generador AutoSyn</translation>
    </message>
    <message>
        <source>AutoSyn-Zeit [30..500] mSec =</source>
        <translation>Tiempo AutoSyn [30..500] mSec =</translation>
    </message>
    <message>
        <source>Soll der VxD-AutoSyn-Generator abgeschaltet werden ?</source>
        <translation>¿Desconectar el generador AutoSyn VxD ?</translation>
    </message>
</context>
</TS>
