<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AppController</name>
    <message>
        <source>Protokoll nicht verfügbar: </source>
        <translation>Protocol not available: </translation>
    </message>
</context>
<context>
    <name>CommTexts</name>
    <message>
        <source>LoadLibrary(%1) failed!</source>
        <translation>LoadLibrary(%1) failed!</translation>
    </message>
    <message>
        <source>Function &quot;%1&quot; not found</source>
        <translation>Function &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>FreeLibrary(%1) failed!</source>
        <translation>FreeLibrary(%1) failed!</translation>
    </message>
    <message>
        <source>funktion &quot;eBUS_DisConnect&quot; war erfolglos ???</source>
        <translation>Function &quot;eBUS_DisConnect&quot; failed ???</translation>
    </message>
    <message>
        <source>Connecting error!</source>
        <translation>Connecting error!</translation>
    </message>
    <message>
        <source>No address initialized!</source>
        <translation>No address initialized!</translation>
    </message>
    <message>
        <source>Telegramm error</source>
        <translation>Telegram error</translation>
    </message>
    <message>
        <source>Property &quot;XChgBytes[..]&quot;: index=%1 is out of range !</source>
        <translation>Property &quot;XChgBytes[..]&quot;: index=%1 is out of range !</translation>
    </message>
</context>
<context>
    <name>EpxTexts</name>
    <message>
        <source>An den Busteilnehmer können keine Daten übertragen werden! </source>
        <translation>No data can be transferred to the bus device! </translation>
    </message>
    <message>
        <source>Der Busteilnehmer dieses Fensters ist nach einem neuen Bus-Scan nicht mehr vorhanden. Bitte das Fenster schließen und neu öffnen.</source>
        <translation>The bus device of this window is gone after a new bus scan. Please close the window and open it again.</translation>
    </message>
    <message>
        <source>WW-Fühler/Turbine entfernen und Master-Reset durchführen,um neue Epx-Datei zu erzeugen</source>
        <translation>Remove the DHW sensor/turbine and do a master reset to create a new Epx file</translation>
    </message>
    <message>
        <source>EEProm-Daten einlesen</source>
        <translation>Read EEProm-Data</translation>
    </message>
    <message>
        <source>Start;Ziel:</source>
        <translation>Start;End:</translation>
    </message>
    <message>
        <source>EEProm auslesen...</source>
        <translation>Read EEProm</translation>
    </message>
    <message>
        <source>zu viele Zeilen für eine EEPROM-Liste</source>
        <translation>too many lines for an EEPROM listing</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Start-Adresse Datenübertragung</source>
        <translation>Start address of data transfer</translation>
    </message>
    <message>
        <source>End-Adresse Datenübertragung</source>
        <translation>End address of data transfer</translation>
    </message>
    <message>
        <source>CRC-Berechnung notwendig? 0= nein/1= ja</source>
        <translation>CRC calculation needed? 0= no/1= yes</translation>
    </message>
    <message>
        <source>EEProm-Daten eintragen</source>
        <translation>Write EEProm-Data</translation>
    </message>
    <message>
        <source>CRC-error in device</source>
        <translation>CRC-error in device</translation>
    </message>
    <message>
        <source>Lesen der Adresse %1 fehlgeschlagen; es wurde nichts geschrieben.</source>
        <translation>Reading address %1 failed; nothing was written.</translation>
    </message>
    <message>
        <source>Das Protokoll hat den Auftrag abgelehnt (Warteschlange voll). Bitte später noch einmal versuchen.</source>
        <translation>The protocol refused the request (queue full). Please try again later.</translation>
    </message>
    <message>
        <source>Nach dem Schreiben wurden diese Adressen anders gelesen:</source>
        <translation>After writing, these addresses read back differently:</translation>
    </message>
    <message>
        <source>%1: geschrieben %2, gelesen %3</source>
        <translation>%1: written %2, read %3</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Error during data transfer!</source>
        <translation>Error during data transfer!</translation>
    </message>
    <message>
        <source>CRC-error in file</source>
        <translation>CRC-error in file</translation>
    </message>
    <message>
        <source>Start-Adresse fehlerhaft : </source>
        <translation>Wrong start address : </translation>
    </message>
    <message>
        <source>End-Adresse fehlerhaft : </source>
        <translation>Wrong end address : </translation>
    </message>
    <message>
        <source>CRC-Angabe fehlerhaft (0= nein/1= ja) : </source>
        <translation>Wrong CRC answer (0= no/1= yes) : </translation>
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
        <translation>Service cannot be completed in Offline mode!</translation>
    </message>
    <message>
        <source>A&amp;uslesen</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>KPX-Datei</source>
        <translation>KPX file</translation>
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
        <translation>Menu</translation>
    </message>
    <message>
        <source>Prüfdaten</source>
        <translation>Test data</translation>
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
        <translation>Open Epx-file</translation>
    </message>
    <message>
        <source>Epx-Parameter-Datei speichern</source>
        <translation>Save Epx-file</translation>
    </message>
    <message>
        <source>Parameter-Datei öffnen</source>
        <translation>Open parameter file</translation>
    </message>
    <message>
        <source>Parameter-Datei speichern</source>
        <translation>Save parameter file</translation>
    </message>
    <message>
        <source>Entwicklung: Brenner-Parameter</source>
        <translation>Development: burner parameters</translation>
    </message>
    <message>
        <source>Entwicklung: Kessel-Parameter</source>
        <translation>Development: boiler parameters</translation>
    </message>
    <message>
        <source>Entwicklung: MasterReset-Parameter</source>
        <translation>Development: master reset parameters</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX)|*.EPX</source>
        <translation>Epx-Parameters (*.EPX)|*.EPX</translation>
    </message>
    <message>
        <source>Parameter (*.EPK)|*.EPK</source>
        <translation>Parameters (*.EPK)|*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPB)|*.EPB</source>
        <translation>Parameters (*.EPB)|*.EPB</translation>
    </message>
    <message>
        <source>Parameter (*.EPM)|*.EPM</source>
        <translation>Parameters (*.EPM)|*.EPM</translation>
    </message>
    <message>
        <source>Parameter (*.EPM;*.EPK)|*.EPM;*.EPK</source>
        <translation>Parameters (*.EPM;*.EPK)|*.EPM;*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPI)|*.EPI</source>
        <translation>Parameters (*.EPI)|*.EPI</translation>
    </message>
    <message>
        <source>Statistik-Datei öffnen</source>
        <translation>Open statistic file</translation>
    </message>
    <message>
        <source>Statistik-Datei speichern</source>
        <translation>Save statistic file</translation>
    </message>
    <message>
        <source>Statistik (*.STA)|*.STA</source>
        <translation>Statistics (*.STA)|*.STA</translation>
    </message>
    <message>
        <source>Historie-Datei öffnen</source>
        <translation>Open history file</translation>
    </message>
    <message>
        <source>Historie (*.HST)|*.HST</source>
        <translation>History (*.HST)|*.HST</translation>
    </message>
    <message>
        <source>Protokoll-Datei öffnen</source>
        <translation>Open protocol file</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG;*.TXT)|*.LOG;*.TXT</source>
        <translation>LOG-file (*.LOG;*.TXT)|*.LOG;*.TXT</translation>
    </message>
    <message>
        <source>Brenner-Parameter(*.EBP)|*.EBP</source>
        <translation>Burner parameters(*.EBP)|*.EBP</translation>
    </message>
    <message>
        <source>Kessel-Parameter(*.EKP)|*.EKP</source>
        <translation>Boiler parameters(*.EKP)|*.EKP</translation>
    </message>
    <message>
        <source>MasterReset-Parameter(*.EMR)|*.EMR</source>
        <translation>MasterReset parameters(*.EMR)|*.EMR</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX</source>
        <translation>Epx-Parameters (*.EPX;*.KPX)|*.EPX;*.KPX</translation>
    </message>
    <message>
        <source>Parameter Konfiguration(*.TXT)|*.TXT</source>
        <translation>Parameter configuration(*.TXT)|*.TXT</translation>
    </message>
</context>
<context>
    <name>LoggerCatalogue</name>
    <message>
        <source>Flammenstrom</source>
        <comment>cFlammenstrom</comment>
        <translation>Flame current</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>cTemperatur</comment>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>.Thermostat</source>
        <comment>cThermostat</comment>
        <translation>.Thermostat</translation>
    </message>
    <message>
        <source>.Fernentriegelung</source>
        <comment>cFernentriegelung</comment>
        <translation>.Remote reset</translation>
    </message>
    <message>
        <source>.Ventilieren</source>
        <comment>cVentilieren</comment>
        <translation>.Controlled air flow</translation>
    </message>
    <message>
        <source>.Flamme</source>
        <comment>cFlamme</comment>
        <translation>.Flame</translation>
    </message>
    <message>
        <source>.GDW</source>
        <comment>cGDW</comment>
        <translation>.GPS</translation>
    </message>
    <message>
        <source>.Windfahne</source>
        <comment>cWindfahne</comment>
        <translation>.Wind flag</translation>
    </message>
    <message>
        <source>.Ventilieren 24V</source>
        <comment>cVentilieren24V</comment>
        <translation>.Controlled air flow 24V</translation>
    </message>
    <message>
        <source>.Thermostat 24V</source>
        <comment>cThermostat24V</comment>
        <translation>.Thermostat 24V</translation>
    </message>
    <message>
        <source>.Zündung</source>
        <comment>cZuendung</comment>
        <translation>.Ignition</translation>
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
        <translation>.Circulation Fan</translation>
    </message>
    <message>
        <source>.Störung</source>
        <comment>cStoerung</comment>
        <translation>.Fault</translation>
    </message>
    <message>
        <source>.Gebläse</source>
        <comment>cGeblaese</comment>
        <translation>.Fan</translation>
    </message>
    <message>
        <source>.Sicherheitskette</source>
        <comment>cSicherheitskette</comment>
        <translation>.Safety interlocks</translation>
    </message>
    <message>
        <source>.Hochtemp. Betrieb/DI</source>
        <comment>cHochtemp_DI</comment>
        <translation>.High temp./DI</translation>
    </message>
    <message>
        <source>.Brenner Ein</source>
        <comment>cBrennerEin</comment>
        <translation>.Burner ON</translation>
    </message>
    <message>
        <source>.Luftströmung/POC</source>
        <comment>cLuftstroem_POC</comment>
        <translation>.Air flow/POC</translation>
    </message>
    <message>
        <source>.Spülung</source>
        <comment>cSpuelung</comment>
        <translation>.Purge</translation>
    </message>
    <message>
        <source>.Ext. LV-Ansteuerung</source>
        <comment>cExtLVAnsteuerung</comment>
        <translation>.Ext. Air valve</translation>
    </message>
    <message>
        <source>.Flammensignal</source>
        <comment>cFlammensignal</comment>
        <translation>.Flame signal </translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <comment>cAbschaltschwelle</comment>
        <translation>Switch off threshold</translation>
    </message>
    <message>
        <source>.Zündtrafo</source>
        <comment>cZuendtrafo</comment>
        <translation>.Ignition transformer</translation>
    </message>
    <message>
        <source>.Gasventil V1</source>
        <comment>cGasventilV1</comment>
        <translation>.Gas valve V1</translation>
    </message>
    <message>
        <source>.Gasventil V2</source>
        <comment>cGasventilV2</comment>
        <translation>.Gas valve V2</translation>
    </message>
    <message>
        <source>.Luftventil</source>
        <comment>cLuftventil</comment>
        <translation>.Air valve</translation>
    </message>
    <message>
        <source>.Betriebsbereit</source>
        <comment>cBetriebsbereit</comment>
        <translation>.Standby</translation>
    </message>
    <message>
        <source>.Betrieb</source>
        <comment>cBetrieb</comment>
        <translation>.Operation signal</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <comment>cSollwert</comment>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Istwert</source>
        <comment>cIstwert</comment>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Analogeingang</source>
        <comment>cAnalogeingang</comment>
        <translation>Analog input </translation>
    </message>
    <message>
        <source>.E1</source>
        <comment>cE1</comment>
        <translation>.I1</translation>
    </message>
    <message>
        <source>.E2</source>
        <comment>cE2</comment>
        <translation>.I2</translation>
    </message>
    <message>
        <source>.A1</source>
        <comment>cA1</comment>
        <translation>.O1</translation>
    </message>
    <message>
        <source>.A2</source>
        <comment>cA2</comment>
        <translation>.O2</translation>
    </message>
    <message>
        <source>.Stufe 1 Ein</source>
        <comment>cStufe1Ein</comment>
        <translation>.Start-up signal step 1</translation>
    </message>
    <message>
        <source>.Stufe 2 Ein</source>
        <comment>cStufe2Ein</comment>
        <translation>.Start-up signal step 2</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 1</source>
        <comment>cBetriebStufe1</comment>
        <translation>.Operation signal step 1</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 2</source>
        <comment>cBetriebStufe2</comment>
        <translation>.Operation signal step 2</translation>
    </message>
    <message>
        <source>.ZB Ein</source>
        <comment>cZBEin</comment>
        <translation>.PB On</translation>
    </message>
    <message>
        <source>.HB Ein</source>
        <comment>cHBEin</comment>
        <translation>.MB On</translation>
    </message>
    <message>
        <source>.Flammensignal ZB</source>
        <comment>cFlammensignalZB</comment>
        <translation>.Flame signal PB</translation>
    </message>
    <message>
        <source>.Flammensignal HB</source>
        <comment>cFlammensignalHB</comment>
        <translation>.Flame signal MB</translation>
    </message>
    <message>
        <source>Flammenstrom ZB</source>
        <comment>cFlammenstromZB</comment>
        <translation>Flame current PB</translation>
    </message>
    <message>
        <source>Flammenstrom HB</source>
        <comment>cFlammenstromHB</comment>
        <translation>Flame current MB</translation>
    </message>
    <message>
        <source>Abschaltschwelle ZB</source>
        <comment>cAbschaltschwelleZB</comment>
        <translation>Switch off threshold PB</translation>
    </message>
    <message>
        <source>Abschaltschwelle HB</source>
        <comment>cAbschaltschwelleHB</comment>
        <translation>Switch off threshold MB</translation>
    </message>
    <message>
        <source>.Betrieb ZB</source>
        <comment>cBetriebZB</comment>
        <translation>.Operation signal PB</translation>
    </message>
    <message>
        <source>.Betrieb HB</source>
        <comment>cBetriebHB</comment>
        <translation>.Operation signal MB</translation>
    </message>
    <message>
        <source>.Brenner 1 Ein</source>
        <comment>cBr1Ein</comment>
        <translation>.Burner 1 ON</translation>
    </message>
    <message>
        <source>.Brenner 2 Ein</source>
        <comment>cBr2Ein</comment>
        <translation>.Burner 2 ON</translation>
    </message>
    <message>
        <source>.Flammensignal Br 1</source>
        <comment>cFlammensignalBr1</comment>
        <translation>.Flame signal 1</translation>
    </message>
    <message>
        <source>.Flammensignal Br 2</source>
        <comment>cFlammensignalBr2</comment>
        <translation>.Flame signal 2</translation>
    </message>
    <message>
        <source>Flammenstrom Br 1</source>
        <comment>cFlammenstromBr1</comment>
        <translation>Flame current 1</translation>
    </message>
    <message>
        <source>Flammenstrom Br 2</source>
        <comment>cFlammenstromBr2</comment>
        <translation>Flame current 2</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 1</source>
        <comment>cBetriebBr1</comment>
        <translation>.Operation signal 1</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 2</source>
        <comment>cBetriebBr2</comment>
        <translation>.Operation signal 2</translation>
    </message>
    <message>
        <source>Kessel-Sollwert</source>
        <comment>cKesselSollwert</comment>
        <translation>Boiler setpoint</translation>
    </message>
    <message>
        <source>Kessel-Istwert</source>
        <comment>cKesselIstwert</comment>
        <translation>Boiler current value</translation>
    </message>
    <message>
        <source>Gebläse-Sollwert</source>
        <comment>cGeblaeseSoll</comment>
        <translation>Fan setpoint</translation>
    </message>
    <message>
        <source>Gebläsedrehzahl</source>
        <comment>cGeblaesedrehz</comment>
        <translation>Fan current value</translation>
    </message>
    <message>
        <source>.Frostschutz</source>
        <comment>cFrostschutz</comment>
        <translation>.Frost protection</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRTH</comment>
        <translation>.Room thermostat</translation>
    </message>
    <message>
        <source>.LDW</source>
        <comment>cLDW</comment>
        <translation>.APS</translation>
    </message>
    <message>
        <source>.Ölvorwärmer</source>
        <comment>cOelvorwaermer</comment>
        <translation>.Oil preheater</translation>
    </message>
    <message>
        <source>.Ölvorwärmerkontakt</source>
        <comment>cOelvorwaermerKontakt</comment>
        <translation>. Preheater contact</translation>
    </message>
    <message>
        <source>.Überwachungskontakt</source>
        <comment>cUeberwachungskontakt</comment>
        <translation>.Supervision contact</translation>
    </message>
    <message>
        <source>.Ventil (out)</source>
        <comment>cVentilOut</comment>
        <translation>.Valve (out)</translation>
    </message>
    <message>
        <source>.Ventil (in)</source>
        <comment>cVentilIn</comment>
        <translation>.Valve (in)</translation>
    </message>
    <message>
        <source>Kessel-Temp.</source>
        <comment>cKesselTemp</comment>
        <translation>Boiler temp.</translation>
    </message>
    <message>
        <source>WW-Sollwert</source>
        <comment>cWWSollwert</comment>
        <translation>DHW setpoint</translation>
    </message>
    <message>
        <source>WW-Temp.</source>
        <comment>cWWTemp</comment>
        <translation>DHW temp.</translation>
    </message>
    <message>
        <source>Aussentemp.</source>
        <comment>cAussentemp</comment>
        <translation>Outside temp.</translation>
    </message>
    <message>
        <source>% Modulation Ventil</source>
        <comment>cPWMModulationsventil</comment>
        <translation>% Modulation valve</translation>
    </message>
    <message>
        <source>.Brenner/HZ</source>
        <comment>cBrenner_HZ</comment>
        <translation>.Burner/CH</translation>
    </message>
    <message>
        <source>.Brenner/WW</source>
        <comment>cBrenner_WW</comment>
        <translation>.Burner/DHW</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>cDruck</comment>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRaumthermostat</comment>
        <translation>.Roomthermostat</translation>
    </message>
    <message>
        <source>WW-Durchfluss</source>
        <comment>cWWDurchfluss</comment>
        <translation>DHW flow</translation>
    </message>
    <message>
        <source>.Kesselpumpe</source>
        <comment>cKesselpumpe</comment>
        <translation>.Boiler pump</translation>
    </message>
    <message>
        <source>.FS1 LDW</source>
        <comment>cFS1_LDW</comment>
        <translation>.FS1 APS</translation>
    </message>
    <message>
        <source>.FS3 STB</source>
        <comment>cFS3_STB</comment>
        <translation>.FS3 STL</translation>
    </message>
    <message>
        <source>.Umlenkventil WW</source>
        <comment>cUmlenkventilWW</comment>
        <translation>.Diverter valve DHW</translation>
    </message>
    <message>
        <source>.Umlenkventil HZ</source>
        <comment>cUmlenkventilHZ</comment>
        <translation>.Diverter valve CH</translation>
    </message>
    <message>
        <source>Kesseltemp. RL</source>
        <comment>cKesseltempRL</comment>
        <translation>Boiler temp. return</translation>
    </message>
    <message>
        <source>Kesseltemp. VL</source>
        <comment>cKesseltempVL</comment>
        <translation>Boiler temp. flow</translation>
    </message>
    <message>
        <source>PWM Gebläse</source>
        <comment>cPWMGeblaese</comment>
        <translation>PWM fan</translation>
    </message>
    <message>
        <source>.Pumpe</source>
        <comment>cPumpe</comment>
        <translation>.pump</translation>
    </message>
    <message>
        <source>.HZ-Betrieb</source>
        <comment>cHZBetrieb</comment>
        <translation>.CH operation</translation>
    </message>
    <message>
        <source>.WW-Betrieb</source>
        <comment>cWWBetrieb</comment>
        <translation>.DHW-operation</translation>
    </message>
    <message>
        <source>.Zapfen</source>
        <comment>cZapfen</comment>
        <translation>.DHW flow</translation>
    </message>
    <message>
        <source>Abgastemp.</source>
        <comment>cAbgasTemp</comment>
        <translation>Exhaust fume temp.</translation>
    </message>
    <message>
        <source>WW-Temp. Speicher</source>
        <comment>cWWTempSpeicher</comment>
        <translation>DHW current val (storage tank)</translation>
    </message>
    <message>
        <source>Abregeltemp.</source>
        <comment>cAbregelTemp</comment>
        <translation>Decreasing temp.</translation>
    </message>
    <message>
        <source>PWM Signal Pumpe</source>
        <comment>cPWMSignalPumpe</comment>
        <translation>PWM signal pump</translation>
    </message>
    <message>
        <source>.WW-Pumpe</source>
        <comment>cWWPumpe</comment>
        <translation>.DHW pump</translation>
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
        <translation>.Butterfly valve feedback</translation>
    </message>
    <message>
        <source>.V3</source>
        <comment>cV3</comment>
        <translation>.V3</translation>
    </message>
    <message>
        <source>.Klappe zu</source>
        <comment>cKlappeZU</comment>
        <translation>.Close air control valve</translation>
    </message>
    <message>
        <source>.Klappe Zünd</source>
        <comment>cKlappeZuend</comment>
        <translation>.Air control valve ig. pos.</translation>
    </message>
    <message>
        <source>.Klappe auf</source>
        <comment>cKlappeAuf</comment>
        <translation>.Open air control valve</translation>
    </message>
    <message>
        <source>.Regelfreigabe</source>
        <comment>cRegelfreigabe</comment>
        <translation>.Control enable</translation>
    </message>
    <message>
        <source>.Luftüberwachung</source>
        <comment>cDL</comment>
        <translation>.Air monitoring</translation>
    </message>
    <message>
        <source>Modulationssollwert</source>
        <comment>cModulationssollwert</comment>
        <translation>Modulation setpoint</translation>
    </message>
    <message>
        <source>.STB Test</source>
        <comment>cSTBTEST</comment>
        <translation>.STL test</translation>
    </message>
    <message>
        <source>.Anlaufsignal</source>
        <comment>cAnlaufsignal</comment>
        <translation>.Start-up signal</translation>
    </message>
    <message>
        <source>.Limit Start</source>
        <comment>cLimitStart</comment>
        <translation>.Limit start</translation>
    </message>
    <message>
        <source>.Limit Betrieb</source>
        <comment>cLimitBetrieb</comment>
        <translation>.Limit operation</translation>
    </message>
    <message>
        <source>.SK1 Relais</source>
        <comment>cSK1Relais</comment>
        <translation>.SK1 relay</translation>
    </message>
</context>
<context>
    <name>LoggerTexts</name>
    <message>
        <source>%1 [%2]: Min=%3 ist nicht kleiner als Max=%4, gelesen als %5 und %6</source>
        <translation>%1 [%2]: Min=%3 is not below Max=%4, read as %5 and %6</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>%1 [%2]: %3 weitere Werte sind unbrauchbar</source>
        <translation>%1 [%2]: %3 more values are unusable</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist kein Datentyp, gelesen als SChar</source>
        <translation>%1 [%2]: %3=%4 is no data type, read as SChar</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist keine Zahl, gelesen als %5</source>
        <translation>%1 [%2]: %3=%4 is not a number, read as %5</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist negativ, keine Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 is negative, no values read</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist mehr als %5, nur %5 Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 is more than %5, only %5 values read</translation>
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
</context>
<context>
    <name>ParamFileTexts</name>
    <message>
        <source>Adresse fehlerhaft : </source>
        <translation>Wrong address : </translation>
    </message>
    <message>
        <source>Format von folgendem Parameter fehlerhaft : </source>
        <translation>Wrong format of the following parameter : </translation>
    </message>
    <message>
        <source>Folgender Parameter außerhalb des gültigen Bereichs : </source>
        <translation>The following parameter is out of range : </translation>
    </message>
    <message>
        <source>Bereich fehlerhaft : </source>
        <translation>Wrong range : </translation>
    </message>
    <message>
        <source>End-Adresse nicht größer als Start-Adresse : </source>
        <translation>End address not above start address : </translation>
    </message>
    <message>
        <source>Keine Zeile für Adresse : </source>
        <translation>No line for address : </translation>
    </message>
    <message>
        <source>Wrong format of file</source>
        <translation>Wrong format of file</translation>
    </message>
    <message>
        <source>Different device! Scan,please</source>
        <translation>Different device! Scan,please</translation>
    </message>
    <message>
        <source>Disabled parameter out of limits!</source>
        <translation>Disabled parameter out of limits!</translation>
    </message>
</context>
<context>
    <name>ReportMissingSymbolFile</name>
    <message>
        <source>No communication to device!</source>
        <translation>No communication to device!</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> is not valid!</source>
        <translation> is not valid!</translation>
    </message>
    <message>
        <source>No Syc-files found!</source>
        <translation>No Syc-files found!</translation>
    </message>
    <message>
        <source> is missing!</source>
        <translation> is missing!</translation>
    </message>
    <message>
        <source> Syc-files found!</source>
        <translation> Syc-files found!</translation>
    </message>
    <message>
        <source>Special version!</source>
        <translation>Special version!</translation>
    </message>
    <message>
        <source>Latest Firmware found: Fw</source>
        <translation>Latest Firmware found: Fw</translation>
    </message>
    <message>
        <source>Firmware: Fw</source>
        <translation>Firmware: Fw</translation>
    </message>
    <message>
        <source> needed!</source>
        <translation> needed!</translation>
    </message>
</context>
<context>
    <name>SymbolsTexts</name>
    <message>
        <source>nach &quot;Reset(txt)&quot;: IoResult=%1</source>
        <translation>after &quot;Reset(txt)&quot;: IoResult=%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exsist</source>
        <translation>File &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; nicht vorhanden</source>
        <translation>File &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>Can not open file &quot;%1&quot; </source>
        <translation>Can not open file &quot;%1&quot; </translation>
    </message>
    <message>
        <source>%1DataType%2 changes to  &quot;dtBit&quot; !</source>
        <translation>%1DataType%2 changes to  &quot;dtBit&quot; !</translation>
    </message>
    <message>
        <source>Variable %1 unknown</source>
        <translation>Variable %1 unknown</translation>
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
        <translation> Value out of limits!</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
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
    <name>TfrmBusstruct</name>
    <message>
        <source>Busstruktur</source>
        <translation>Busstructure</translation>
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
        <translation>Too many values selected!</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Select data</translation>
    </message>
    <message>
        <source>Busteilnehmer</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Messgrößen</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Alle anwählen</source>
        <translation>Set all &amp;values</translation>
    </message>
    <message>
        <source>Alle &amp;Resetten</source>
        <translation>&amp;Reset values</translation>
    </message>
    <message>
        <source>&amp;Dicke Linien</source>
        <translation>&amp;Thick lines</translation>
    </message>
    <message>
        <source>temporäre Sicherungsdatei</source>
        <translation>temporary data file (backup)</translation>
    </message>
    <message>
        <source>&amp;Uebernehmen</source>
        <translation>&amp;Accept</translation>
    </message>
</context>
<context>
    <name>TfrmDataLogger</name>
    <message>
        <source>Das Gerät lehnt die Datalogger-Anfrage ab (0x82)</source>
        <translation>The device refuses the data logger request (0x82)</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Start...Stop</source>
        <translation>Start...Stop</translation>
    </message>
    <message>
        <source>Datenaufzeichnung</source>
        <translation>Data recording</translation>
    </message>
    <message>
        <source>Ein anderes Datalogger-Fenster zeichnet bereits auf!</source>
        <translation>Another data logger window is already recording!</translation>
    </message>
    <message>
        <source>Über dieses Protokoll nicht erreichbar, nicht aufgezeichnet: %1</source>
        <translation>Not reachable over this protocol, not recorded: %1</translation>
    </message>
    <message>
        <source>Keine Messgrößen ausgewählt!!</source>
        <translation>No values selected!!</translation>
    </message>
    <message>
        <source>Es werden höchstens %1 Messgrößen aufgezeichnet; nicht aufgezeichnet: %2</source>
        <translation>At most %1 values are recorded; not recorded: %2</translation>
    </message>
    <message>
        <source>Zu wenig freier Speicher (%1 % belegt): die Aufzeichnung wird nicht gestartet.</source>
        <translation>Too little free memory (%1 % in use): the recording is not started.</translation>
    </message>
    <message>
        <source>Anzeigebereich</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Close: &lt;Back&gt;
Visible/unvisible: &lt;Space&gt;
Color: &lt;Enter&gt;
Linewidth:&lt;+/-&gt;
Linestyle:&lt;Strg&gt;</source>
        <translation>Close: &lt;Back&gt;
Visible/unvisible: &lt;Space&gt;
Color: &lt;Enter&gt;
Linewidth:&lt;+/-&gt;
Linestyle:&lt;Ctrl&gt;</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Protokolldatei einlesen</source>
        <translation>Read protocol file</translation>
    </message>
    <message>
        <source>Protokolldatei speichern</source>
        <translation>Save protocol file</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>10 Seiten zurück scrollen</source>
        <translation>Scroll 10 pages back</translation>
    </message>
    <message>
        <source>1 Seite zurück scrollen</source>
        <translation>Scroll 1 page back</translation>
    </message>
    <message>
        <source>1 Seite vor scrollen</source>
        <translation>Scroll 1 page forward</translation>
    </message>
    <message>
        <source>10 Seiten vor scrollen</source>
        <translation>Scroll 10 pages forward</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Select data</translation>
    </message>
    <message>
        <source>Start ... Stop</source>
        <translation>Start ... Stop</translation>
    </message>
    <message>
        <source>Min ... Max</source>
        <translation>Min ... Max</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Temperatur [°C]</source>
        <translation>Temperature [°C]</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Flammenstrom</source>
        <translation>Flame current</translation>
    </message>
    <message>
        <source>Digital signals</source>
        <translation>Digital signals</translation>
    </message>
    <message>
        <source>Grafik exportieren (SVG, PNG, PDF)...</source>
        <translation>Export chart (SVG, PNG, PDF)...</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren...</source>
        <translation>Export recording as CSV...</translation>
    </message>
    <message>
        <source>Drehzahl [U/min]</source>
        <translation>Speed [rpm]</translation>
    </message>
    <message>
        <source>Grenzen der Y-Achse</source>
        <translation>Limit Y-Axxis</translation>
    </message>
    <message>
        <source>Incorrect input!</source>
        <translation>Incorrect input!</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Soll die Protokolldatei des Datenloggers gespeichert werden?</source>
        <translation>Save DataLogger protocol file ?</translation>
    </message>
    <message>
        <source>Graphik-Datei speichern</source>
        <translation>Save graphic file</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG)|*.LOG</source>
        <translation>LOG-file (*.LOG)|*.LOG</translation>
    </message>
    <message>
        <source>Relative Zeit in Datei?</source>
        <translation>Relative time in file?</translation>
    </message>
    <message>
        <source>Error while writing file!</source>
        <translation>Error while writing file!</translation>
    </message>
    <message>
        <source>Grafik exportieren</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)|*.svg|PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf</source>
        <translation>SVG picture (*.svg)|*.svg|PNG image (*.png)|*.png|PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat</source>
        <translation>Unknown picture format</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren</source>
        <translation>Export recording as CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv</source>
        <translation>CSV file (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Open graphic file</translation>
    </message>
    <message>
        <source>%1: die Datei ist zu groß (%2 MB).</source>
        <translation>%1: the file is too large (%2 MB).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung &quot;%1&quot; wurde nicht gespeichert.
Soll sie aus %2 angezeigt werden?</source>
        <translation>The recording &quot;%1&quot; was not saved.
Show it from %2?</translation>
    </message>
</context>
<context>
    <name>TfrmEEpromDyn</name>
    <message>
        <source>Service kann wegen Offline-Mode nicht ausgeführt werden!</source>
        <translation>Service cannot be completed in Offline mode!</translation>
    </message>
    <message>
        <source>Parameter out of limits!</source>
        <translation>Parameter out of limits!</translation>
    </message>
    <message>
        <source>Neustart ausführen!</source>
        <translation>Restart the device!</translation>
    </message>
    <message>
        <source>Lade %1.syc aus Arbeitsverzeichnis?</source>
        <translation>Load %1.syc from the working directory?</translation>
    </message>
    <message>
        <source>Lade %1</source>
        <translation>Load %1</translation>
    </message>
    <message>
        <source>M51 laden</source>
        <translation>Load M51</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not exists!</source>
        <translation>File &quot;%1&quot; not exists!</translation>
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
        <translation>Symbol %1 missing: area not usable</translation>
    </message>
    <message>
        <source>Keine Symboldatei geladen</source>
        <translation>No symbol file loaded</translation>
    </message>
    <message>
        <source>Auslesen läuft...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Eintragen läuft...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>Rücklesen läuft...</source>
        <translation>Reading back...</translation>
    </message>
    <message>
        <source>Ausgelesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Eingetragen und zurückgelesen</source>
        <translation>Written and read back</translation>
    </message>
    <message>
        <source>Übertragung fehlgeschlagen</source>
        <translation>Transfer failed</translation>
    </message>
    <message>
        <source>Eintragen fehlgeschlagen!</source>
        <translation>Writing failed!</translation>
    </message>
    <message>
        <source>Der Bereich muss erneut eingetragen werden!</source>
        <translation>The area must be written again!</translation>
    </message>
    <message>
        <source>%1 (%2 statt %3)</source>
        <translation>%1 (%2 instead of %3)</translation>
    </message>
    <message>
        <source>Rücklesen nicht möglich</source>
        <translation>Read-back not possible</translation>
    </message>
    <message>
        <source>Zweite Kopie angefordert (em_ee_redund = %1)</source>
        <translation>Second copy requested (em_ee_redund = %1)</translation>
    </message>
    <message>
        <source>em_ee_redund fehlt: zweite Kopie nicht angefordert</source>
        <translation>em_ee_redund missing: second copy not requested</translation>
    </message>
    <message>
        <source>Zweite Kopie nicht angefordert</source>
        <translation>Second copy not requested</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC zurückgesetzt</source>
        <translation>EEA_STATUS_BCC reset</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt</source>
        <translation>EEA_STATUS_BCC missing: status not reset</translation>
    </message>
    <message>
        <source>Anforderung fehlgeschlagen</source>
        <translation>Request failed</translation>
    </message>
    <message>
        <source>Warteschlange voll: nichts gesendet</source>
        <translation>Queue full: nothing sent</translation>
    </message>
    <message>
        <source>Gerätetabelle voll: Fenster nicht eingetragen</source>
        <translation>Device table full: window not registered</translation>
    </message>
    <message>
        <source>%1 geladen</source>
        <translation>%1 loaded</translation>
    </message>
    <message>
        <source>%1 gespeichert</source>
        <translation>%1 saved</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Parametertyp</source>
        <translation>Parameter type</translation>
    </message>
    <message numerus="yes">
        <source>Rücklesen: %n Adresse(n) abweichend: %1</source>
        <translation>
            <numerusform>Read-back: %n address differs: %1</numerusform>
            <numerusform>Read-back: %n addresses differ: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOsslarKLD</name>
    <message>
        <source>Prozesswerte</source>
        <translation>Process values</translation>
    </message>
    <message>
        <source>Einstellbare Parameter </source>
        <translation>Adjustable parameters</translation>
    </message>
    <message>
        <source>Fest eingestellte Parameter</source>
        <translation>Fixed parameters</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Linienschreiber</source>
        <translation>Plotter</translation>
    </message>
    <message>
        <source>Sicherheitskette</source>
        <translation>Safety chain</translation>
    </message>
    <message>
        <source>Fernentriegelung</source>
        <translation>Remote unlocking</translation>
    </message>
    <message>
        <source>Entriegelungs- /Info-Taster</source>
        <translation>Unlocking /info button</translation>
    </message>
    <message>
        <source>Feuerstoß EIN</source>
        <translation>Fire burst ON</translation>
    </message>
    <message>
        <source>Druckwächter</source>
        <translation>Pressure switch</translation>
    </message>
    <message>
        <source>Flammenmeldung</source>
        <translation>Flame message</translation>
    </message>
    <message>
        <source>Kühlluft</source>
        <translation>Cooling air</translation>
    </message>
    <message>
        <source>Vorspülung</source>
        <translation>Pre-flushing</translation>
    </message>
    <message>
        <source>Kühlen mit Verbrennungsluft</source>
        <translation>Cooling with combustion air</translation>
    </message>
    <message>
        <source>Zündtrafo</source>
        <translation>Ignition transformer</translation>
    </message>
    <message>
        <source>Gas-Ventil</source>
        <translation>Gas solenoid valve</translation>
    </message>
    <message>
        <source>Abgasklappe</source>
        <translation>Waste gas flap</translation>
    </message>
    <message>
        <source>Brenner EIN</source>
        <translation>Burner ON</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Verbrennungsluft-Ventil</source>
        <translation>Combustion air valve</translation>
    </message>
    <message>
        <source>Ejektorluft-Ventil</source>
        <translation>Ejector air sol. valve</translation>
    </message>
    <message>
        <source>Vorspülung läuft</source>
        <translation>Pre-flushing running</translation>
    </message>
    <message>
        <source>Kühlluft-Ventil</source>
        <translation>Cooling air sol. valve</translation>
    </message>
    <message>
        <source>00: Startstellung</source>
        <translation>00: Start position</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <translation>01/A1: Delay</translation>
    </message>
    <message>
        <source>A2: Sicherheitszeit im Anlauf</source>
        <translation>A2: Safety time for start-up</translation>
    </message>
    <message>
        <source>03:</source>
        <translation>03:</translation>
    </message>
    <message>
        <source>A4: Flammenbetrieb</source>
        <translation>A4: Flame operation</translation>
    </message>
    <message>
        <source>CL: Kühlung</source>
        <translation>CL: Cooling</translation>
    </message>
    <message>
        <source>P0: Vorspülen</source>
        <translation>P0: Pre-flushing</translation>
    </message>
    <message>
        <source>Luftvorlauf/Luftnachlauf</source>
        <translation>Pre-start-up air supply/Post-shutdown air supply</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <comment>P03</comment>
        <translation>01/A1: Deley</translation>
    </message>
    <message>
        <source>P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf</source>
        <translation>P0/A0:Pre-flushing or Pre-start-up air supply / Post-shutdown air supply</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>01/A1: Flammensignal bei Brenner AUS vorhanden</source>
        <translation>01/A1: Flame signal present at burner OFF</translation>
    </message>
    <message>
        <source>A2: Anlauf ohne Flammenmeldung</source>
        <translation>A2: Start-up without flame message</translation>
    </message>
    <message>
        <source>A4: Flammenausfall im Betrieb</source>
        <translation>A4: Flame failure during operation</translation>
    </message>
    <message>
        <source>d0: Druckwächterkontrolle negativ</source>
        <translation>d0: Pressure switch check negative</translation>
    </message>
    <message>
        <source>d2: Anlauf ohne Druckwächtermeldung</source>
        <translation>d2: Start-up without pressure switch message</translation>
    </message>
    <message>
        <source>CL: Ausfall Kühlung</source>
        <translation>CL: Cooling failure</translation>
    </message>
    <message>
        <source>d4: Druckwächterausfall im Betrieb</source>
        <translation>d4: Pressure switch failure during operation</translation>
    </message>
    <message>
        <source>CP: Kühlluft bei Vorspülung</source>
        <translation>CP: Cooling air in pre-flushing</translation>
    </message>
    <message>
        <source>dP: Druckwächtermeldung fehlt bei Vorspülung</source>
        <translation>dP: No pressure switch message in pre-flushing</translation>
    </message>
    <message>
        <source>30: CRC-Fehler einstellbare Parameter </source>
        <translation>30: CRC error adjustable parameters </translation>
    </message>
    <message>
        <source>31: CRC-Fehler festeingestellte Parameter </source>
        <translation>31: CRC permanently set parameters </translation>
    </message>
    <message>
        <source>51: Sicherung F1 defekt oder Sicherheitskette unterbrochen</source>
        <translation>51: Fuse F1 defective or safety chain interrupted</translation>
    </message>
    <message>
        <source>52: Permanente Fernentriegelung</source>
        <translation>52: Permanent remote unlocking</translation>
    </message>
    <message>
        <source>53: Taktzyklus zu kurz</source>
        <translation>53: Clock cycle too short</translation>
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
        <translation>56: Off period too short</translation>
    </message>
    <message>
        <source>Eingangssignale</source>
        <translation>Input signals</translation>
    </message>
    <message>
        <source>Ausgangssignale</source>
        <translation>Output signals</translation>
    </message>
    <message>
        <source>Flammensignal</source>
        <translation>Flame signal</translation>
    </message>
    <message>
        <source>Sperrzähler</source>
        <translation>Blocking time</translation>
    </message>
    <message>
        <source>s Mindestbrenndauer</source>
        <translation>s Minimum burning time</translation>
    </message>
    <message>
        <source>s Minimale Pausenzeit</source>
        <translation>s Minimum off period</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Programmstatus</source>
        <translation>Program step</translation>
    </message>
    <message>
        <source>Aktuelle Störmeldung</source>
        <translation>Current fault message</translation>
    </message>
    <message>
        <source>Letzte Störmeldung (P03)</source>
        <translation>Last fault message (P03)</translation>
    </message>
    <message>
        <source>Programmstatus bei letzter Störmeldung (P03)</source>
        <translation>Program status during last fault message (P03) </translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <translation>Switch off threshold</translation>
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
        <source>&amp;Datalogger</source>
        <translation>&amp;Datalogger</translation>
    </message>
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
        <source>&amp;Sonderzugriff</source>
        <translation>E&amp;xtra access</translation>
    </message>
    <message>
        <source>&amp;EEPROM</source>
        <translation>&amp;EEPROM</translation>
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
    <message>
        <source>&amp;Find Adr</source>
        <translation>&amp;Find Adr</translation>
    </message>
    <message>
        <source>&amp;Busscan</source>
        <translation>&amp;Busscan</translation>
    </message>
    <message>
        <source>KL&amp;D/RGT/VM</source>
        <translation>KL&amp;D/RGT/VM</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Stop Scan</translation>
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
<context>
    <name>ardulen::TeBusAdr</name>
    <message>
        <source>Zuordnung MasterAdressen</source>
        <translation>Master address assignment</translation>
    </message>
    <message>
        <source>MasterAdresse</source>
        <translation>Master address</translation>
    </message>
    <message>
        <source>SlaveAdresse</source>
        <translation>Slave address</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusStpDlg</name>
    <message>
        <source>eBus einstellen</source>
        <translation>eBus settings</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Adaptertyp</source>
        <translation>Adapter type</translation>
    </message>
    <message>
        <source>passiv (VxD-Verbindung)</source>
        <translation>passive (VxD connection)</translation>
    </message>
    <message>
        <source>aktiv (direkte Verbindung)</source>
        <translation>active (direct connection)</translation>
    </message>
    <message>
        <source>aktiv (Modem-Verbindung)</source>
        <translation>active (modem connection)</translation>
    </message>
    <message>
        <source>Dialog (USB)</source>
        <translation>Dialog (USB)</translation>
    </message>
    <message>
        <source>eBus-Adresse des PCs</source>
        <translation>eBus address of the PC</translation>
    </message>
    <message>
        <source>sonst</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <source>&amp;Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Vers&amp;ion</source>
        <translation>Vers&amp;ion</translation>
    </message>
    <message>
        <source>&amp;DebugWindow</source>
        <translation>&amp;Debug window</translation>
    </message>
    <message>
        <source>Sperr&amp;Zähler</source>
        <translation>Lock &amp;counter</translation>
    </message>
    <message>
        <source>Auto&amp;Wiederholen</source>
        <translation>Auto &amp;repeat</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Einstellung der PC Ebus-Adresse</source>
        <translation>Setting the PC eBus address</translation>
    </message>
    <message>
        <source>eBus-Master-Adresse</source>
        <translation>eBus master address</translation>
    </message>
    <message>
        <source>Einstellung des Sperrzählers für diesen PC</source>
        <translation>Setting the lock counter for this PC</translation>
    </message>
    <message>
        <source>Sperrzähler [1..25] =</source>
        <translation>Lock counter [1..25] =</translation>
    </message>
    <message>
        <source>Automatische Wiederholung von Telegrammen</source>
        <translation>Automatic repetition of telegrams</translation>
    </message>
    <message>
        <source>Anzahl Wiederholversuche [1..25] =</source>
        <translation>Number of retries [1..25] =</translation>
    </message>
    <message>
        <source>PC als AutoSyn-Geneartor</source>
        <translation>PC as AutoSyn generator</translation>
    </message>
    <message>
        <source>AutoSyn-Zeit [30..500] mSec =</source>
        <translation>AutoSyn time [30..500] mSec =</translation>
    </message>
    <message>
        <source>Soll der VxD-AutoSyn-Generator abgeschaltet werden ?</source>
        <translation>Switch off the VxD AutoSyn generator ?</translation>
    </message>
</context>
</TS>
