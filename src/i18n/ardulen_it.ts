<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AppController</name>
    <message>
        <source>Protokoll nicht verfügbar: </source>
        <translation>Protocollo non disponibile: </translation>
    </message>
</context>
<context>
    <name>CommTexts</name>
    <message>
        <source>LoadLibrary(%1) failed!</source>
        <translation>LoadLibrary(%1) non riuscito!</translation>
    </message>
    <message>
        <source>Function &quot;%1&quot; not found</source>
        <translation>Funzione &quot;%1&quot; non trovata</translation>
    </message>
    <message>
        <source>FreeLibrary(%1) failed!</source>
        <translation>FreeLibrary(%1) non riuscito!</translation>
    </message>
    <message>
        <source>funktion &quot;eBUS_DisConnect&quot; war erfolglos ???</source>
        <translation>La funzione &quot;eBUS_DisConnect&quot; non è riuscita ???</translation>
    </message>
    <message>
        <source>Connecting error!</source>
        <translation>Errore di connessione!</translation>
    </message>
    <message>
        <source>No address initialized!</source>
        <translation>Nessun indirizzo inizializzato!</translation>
    </message>
    <message>
        <source>Telegramm error</source>
        <translation>Errore di telegramma</translation>
    </message>
    <message>
        <source>Property &quot;XChgBytes[..]&quot;: index=%1 is out of range !</source>
        <translation>Proprietà &quot;XChgBytes[..]&quot;: indice=%1 fuori intervallo!</translation>
    </message>
</context>
<context>
    <name>EpxTexts</name>
    <message>
        <source>An den Busteilnehmer können keine Daten übertragen werden! </source>
        <translation>Impossibile trasferire dati al dispositivo del bus! </translation>
    </message>
    <message>
        <source>Der Busteilnehmer dieses Fensters ist nach einem neuen Bus-Scan nicht mehr vorhanden. Bitte das Fenster schließen und neu öffnen.</source>
        <translation>Il dispositivo del bus di questa finestra non è più presente dopo una nuova scansione del bus. Chiudere la finestra e riaprirla.</translation>
    </message>
    <message>
        <source>WW-Fühler/Turbine entfernen und Master-Reset durchführen,um neue Epx-Datei zu erzeugen</source>
        <translation>Rimuovere la sonda ACS/turbina ed eseguire un Master-Reset per creare un nuovo file Epx</translation>
    </message>
    <message>
        <source>EEProm-Daten einlesen</source>
        <translation>Leggi dati EEProm</translation>
    </message>
    <message>
        <source>Start;Ziel:</source>
        <translation>Inizio;Fine:</translation>
    </message>
    <message>
        <source>EEProm auslesen...</source>
        <translation>Lettura EEProm...</translation>
    </message>
    <message>
        <source>zu viele Zeilen für eine EEPROM-Liste</source>
        <translation>troppe righe per un elenco EEPROM</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Immissione</translation>
    </message>
    <message>
        <source>Start-Adresse Datenübertragung</source>
        <translation>Indirizzo iniziale del trasferimento dati</translation>
    </message>
    <message>
        <source>End-Adresse Datenübertragung</source>
        <translation>Indirizzo finale del trasferimento dati</translation>
    </message>
    <message>
        <source>CRC-Berechnung notwendig? 0= nein/1= ja</source>
        <translation>Calcolo CRC necessario? 0= no/1= sì</translation>
    </message>
    <message>
        <source>EEProm-Daten eintragen</source>
        <translation>Scrivi dati EEProm</translation>
    </message>
    <message>
        <source>CRC-error in device</source>
        <translation>Errore CRC nel dispositivo</translation>
    </message>
    <message>
        <source>Lesen der Adresse %1 fehlgeschlagen; es wurde nichts geschrieben.</source>
        <translation>Lettura dell&apos;indirizzo %1 non riuscita; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Das Protokoll hat den Auftrag abgelehnt (Warteschlange voll). Bitte später noch einmal versuchen.</source>
        <translation>Il protocollo ha rifiutato la richiesta (coda piena). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Nach dem Schreiben wurden diese Adressen anders gelesen:</source>
        <translation>Dopo la scrittura questi indirizzi sono stati riletti diversamente:</translation>
    </message>
    <message>
        <source>%1: geschrieben %2, gelesen %3</source>
        <translation>%1: scritto %2, letto %3</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>Error during data transfer!</source>
        <translation>Errore durante il trasferimento dati!</translation>
    </message>
    <message>
        <source>CRC-error in file</source>
        <translation>Errore CRC nel file</translation>
    </message>
    <message>
        <source>Start-Adresse fehlerhaft : </source>
        <translation>Indirizzo iniziale errato : </translation>
    </message>
    <message>
        <source>End-Adresse fehlerhaft : </source>
        <translation>Indirizzo finale errato : </translation>
    </message>
    <message>
        <source>CRC-Angabe fehlerhaft (0= nein/1= ja) : </source>
        <translation>Indicazione CRC errata (0= no/1= sì) : </translation>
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
        <translation>Il servizio non può essere eseguito in modalità offline!</translation>
    </message>
    <message>
        <source>A&amp;uslesen</source>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>Sc&amp;rivi</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>KPX-Datei</source>
        <translation>File KPX</translation>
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
        <translation>Dati di prova</translation>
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
        <translation>Apri file Epx</translation>
    </message>
    <message>
        <source>Epx-Parameter-Datei speichern</source>
        <translation>Salva file Epx</translation>
    </message>
    <message>
        <source>Parameter-Datei öffnen</source>
        <translation>Apri file parametri</translation>
    </message>
    <message>
        <source>Parameter-Datei speichern</source>
        <translation>Salva file parametri</translation>
    </message>
    <message>
        <source>Entwicklung: Brenner-Parameter</source>
        <translation>Sviluppo: parametri bruciatore</translation>
    </message>
    <message>
        <source>Entwicklung: Kessel-Parameter</source>
        <translation>Sviluppo: parametri caldaia</translation>
    </message>
    <message>
        <source>Entwicklung: MasterReset-Parameter</source>
        <translation>Sviluppo: parametri MasterReset</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX)|*.EPX</source>
        <translation>Parametri Epx (*.EPX)|*.EPX</translation>
    </message>
    <message>
        <source>Parameter (*.EPK)|*.EPK</source>
        <translation>Parametri (*.EPK)|*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPB)|*.EPB</source>
        <translation>Parametri (*.EPB)|*.EPB</translation>
    </message>
    <message>
        <source>Parameter (*.EPM)|*.EPM</source>
        <translation>Parametri (*.EPM)|*.EPM</translation>
    </message>
    <message>
        <source>Parameter (*.EPM;*.EPK)|*.EPM;*.EPK</source>
        <translation>Parametri (*.EPM;*.EPK)|*.EPM;*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPI)|*.EPI</source>
        <translation>Parametri (*.EPI)|*.EPI</translation>
    </message>
    <message>
        <source>Statistik-Datei öffnen</source>
        <translation>Apri file statistiche</translation>
    </message>
    <message>
        <source>Statistik-Datei speichern</source>
        <translation>Salva file statistiche</translation>
    </message>
    <message>
        <source>Statistik (*.STA)|*.STA</source>
        <translation>Statistiche (*.STA)|*.STA</translation>
    </message>
    <message>
        <source>Historie-Datei öffnen</source>
        <translation>Apri file cronologia</translation>
    </message>
    <message>
        <source>Historie (*.HST)|*.HST</source>
        <translation>Cronologia (*.HST)|*.HST</translation>
    </message>
    <message>
        <source>Protokoll-Datei öffnen</source>
        <translation>Apri file protocollo</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG;*.TXT)|*.LOG;*.TXT</source>
        <translation>File LOG (*.LOG;*.TXT)|*.LOG;*.TXT</translation>
    </message>
    <message>
        <source>Brenner-Parameter(*.EBP)|*.EBP</source>
        <translation>Parametri bruciatore(*.EBP)|*.EBP</translation>
    </message>
    <message>
        <source>Kessel-Parameter(*.EKP)|*.EKP</source>
        <translation>Parametri caldaia(*.EKP)|*.EKP</translation>
    </message>
    <message>
        <source>MasterReset-Parameter(*.EMR)|*.EMR</source>
        <translation>Parametri MasterReset(*.EMR)|*.EMR</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX</source>
        <translation>Parametri Epx (*.EPX;*.KPX)|*.EPX;*.KPX</translation>
    </message>
    <message>
        <source>Parameter Konfiguration(*.TXT)|*.TXT</source>
        <translation>Configurazione parametri(*.TXT)|*.TXT</translation>
    </message>
</context>
<context>
    <name>LoggerCatalogue</name>
    <message>
        <source>Flammenstrom</source>
        <comment>cFlammenstrom</comment>
        <translation>Corrente di fiamma</translation>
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
        <translation>.Sblocco remoto</translation>
    </message>
    <message>
        <source>.Ventilieren</source>
        <comment>cVentilieren</comment>
        <translation>.Ventilazione</translation>
    </message>
    <message>
        <source>.Flamme</source>
        <comment>cFlamme</comment>
        <translation>.Fiamma</translation>
    </message>
    <message>
        <source>.GDW</source>
        <comment>cGDW</comment>
        <translation>.Pressostato gas</translation>
    </message>
    <message>
        <source>.Windfahne</source>
        <comment>cWindfahne</comment>
        <translation>.Paletta aria</translation>
    </message>
    <message>
        <source>.Ventilieren 24V</source>
        <comment>cVentilieren24V</comment>
        <translation>.Ventilazione 24V</translation>
    </message>
    <message>
        <source>.Thermostat 24V</source>
        <comment>cThermostat24V</comment>
        <translation>.Termostato 24V</translation>
    </message>
    <message>
        <source>.Zündung</source>
        <comment>cZuendung</comment>
        <translation>.Accensione</translation>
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
        <translation>.Ventilatore di ricircolo</translation>
    </message>
    <message>
        <source>.Störung</source>
        <comment>cStoerung</comment>
        <translation>.Guasto</translation>
    </message>
    <message>
        <source>.Gebläse</source>
        <comment>cGeblaese</comment>
        <translation>.Ventilatore</translation>
    </message>
    <message>
        <source>.Sicherheitskette</source>
        <comment>cSicherheitskette</comment>
        <translation>.Catena di sicurezza</translation>
    </message>
    <message>
        <source>.Hochtemp. Betrieb/DI</source>
        <comment>cHochtemp_DI</comment>
        <translation>.Alta temp./DI</translation>
    </message>
    <message>
        <source>.Brenner Ein</source>
        <comment>cBrennerEin</comment>
        <translation>.Bruciatore acceso</translation>
    </message>
    <message>
        <source>.Luftströmung/POC</source>
        <comment>cLuftstroem_POC</comment>
        <translation>.Flusso d&apos;aria/POC</translation>
    </message>
    <message>
        <source>.Spülung</source>
        <comment>cSpuelung</comment>
        <translation>.Preventilazione</translation>
    </message>
    <message>
        <source>.Ext. LV-Ansteuerung</source>
        <comment>cExtLVAnsteuerung</comment>
        <translation>.Valvola aria est.</translation>
    </message>
    <message>
        <source>.Flammensignal</source>
        <comment>cFlammensignal</comment>
        <translation>.Segnale di fiamma</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <comment>cAbschaltschwelle</comment>
        <translation>Soglia di spegnimento</translation>
    </message>
    <message>
        <source>.Zündtrafo</source>
        <comment>cZuendtrafo</comment>
        <translation>.Trasformatore di accensione</translation>
    </message>
    <message>
        <source>.Gasventil V1</source>
        <comment>cGasventilV1</comment>
        <translation>.Valvola gas V1</translation>
    </message>
    <message>
        <source>.Gasventil V2</source>
        <comment>cGasventilV2</comment>
        <translation>.Valvola gas V2</translation>
    </message>
    <message>
        <source>.Luftventil</source>
        <comment>cLuftventil</comment>
        <translation>.Valvola aria</translation>
    </message>
    <message>
        <source>.Betriebsbereit</source>
        <comment>cBetriebsbereit</comment>
        <translation>.Pronto</translation>
    </message>
    <message>
        <source>.Betrieb</source>
        <comment>cBetrieb</comment>
        <translation>.Segnale di funzionamento</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <comment>cSollwert</comment>
        <translation>Valore nominale</translation>
    </message>
    <message>
        <source>Istwert</source>
        <comment>cIstwert</comment>
        <translation>Valore reale</translation>
    </message>
    <message>
        <source>Analogeingang</source>
        <comment>cAnalogeingang</comment>
        <translation>Ingresso analogico</translation>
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
        <translation>.U1</translation>
    </message>
    <message>
        <source>.A2</source>
        <comment>cA2</comment>
        <translation>.U2</translation>
    </message>
    <message>
        <source>.Stufe 1 Ein</source>
        <comment>cStufe1Ein</comment>
        <translation>.Avvio stadio 1</translation>
    </message>
    <message>
        <source>.Stufe 2 Ein</source>
        <comment>cStufe2Ein</comment>
        <translation>.Avvio stadio 2</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 1</source>
        <comment>cBetriebStufe1</comment>
        <translation>.Funzionamento stadio 1</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 2</source>
        <comment>cBetriebStufe2</comment>
        <translation>.Funzionamento stadio 2</translation>
    </message>
    <message>
        <source>.ZB Ein</source>
        <comment>cZBEin</comment>
        <translation>.Pilota acceso</translation>
    </message>
    <message>
        <source>.HB Ein</source>
        <comment>cHBEin</comment>
        <translation>.Bruciatore principale acceso</translation>
    </message>
    <message>
        <source>.Flammensignal ZB</source>
        <comment>cFlammensignalZB</comment>
        <translation>.Segnale di fiamma pilota</translation>
    </message>
    <message>
        <source>.Flammensignal HB</source>
        <comment>cFlammensignalHB</comment>
        <translation>.Segnale di fiamma principale</translation>
    </message>
    <message>
        <source>Flammenstrom ZB</source>
        <comment>cFlammenstromZB</comment>
        <translation>Corrente di fiamma pilota</translation>
    </message>
    <message>
        <source>Flammenstrom HB</source>
        <comment>cFlammenstromHB</comment>
        <translation>Corrente di fiamma principale</translation>
    </message>
    <message>
        <source>Abschaltschwelle ZB</source>
        <comment>cAbschaltschwelleZB</comment>
        <translation>Soglia di spegnimento pilota</translation>
    </message>
    <message>
        <source>Abschaltschwelle HB</source>
        <comment>cAbschaltschwelleHB</comment>
        <translation>Soglia di spegnimento principale</translation>
    </message>
    <message>
        <source>.Betrieb ZB</source>
        <comment>cBetriebZB</comment>
        <translation>.Funzionamento pilota</translation>
    </message>
    <message>
        <source>.Betrieb HB</source>
        <comment>cBetriebHB</comment>
        <translation>.Funzionamento principale</translation>
    </message>
    <message>
        <source>.Brenner 1 Ein</source>
        <comment>cBr1Ein</comment>
        <translation>.Bruciatore 1 acceso</translation>
    </message>
    <message>
        <source>.Brenner 2 Ein</source>
        <comment>cBr2Ein</comment>
        <translation>.Bruciatore 2 acceso</translation>
    </message>
    <message>
        <source>.Flammensignal Br 1</source>
        <comment>cFlammensignalBr1</comment>
        <translation>.Segnale di fiamma 1</translation>
    </message>
    <message>
        <source>.Flammensignal Br 2</source>
        <comment>cFlammensignalBr2</comment>
        <translation>.Segnale di fiamma 2</translation>
    </message>
    <message>
        <source>Flammenstrom Br 1</source>
        <comment>cFlammenstromBr1</comment>
        <translation>Corrente di fiamma 1</translation>
    </message>
    <message>
        <source>Flammenstrom Br 2</source>
        <comment>cFlammenstromBr2</comment>
        <translation>Corrente di fiamma 2</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 1</source>
        <comment>cBetriebBr1</comment>
        <translation>.Funzionamento bruciatore 1</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 2</source>
        <comment>cBetriebBr2</comment>
        <translation>.Funzionamento bruciatore 2</translation>
    </message>
    <message>
        <source>Kessel-Sollwert</source>
        <comment>cKesselSollwert</comment>
        <translation>Valore nominale caldaia</translation>
    </message>
    <message>
        <source>Kessel-Istwert</source>
        <comment>cKesselIstwert</comment>
        <translation>Valore reale caldaia</translation>
    </message>
    <message>
        <source>Gebläse-Sollwert</source>
        <comment>cGeblaeseSoll</comment>
        <translation>Valore nominale ventilatore</translation>
    </message>
    <message>
        <source>Gebläsedrehzahl</source>
        <comment>cGeblaesedrehz</comment>
        <translation>Velocità ventilatore</translation>
    </message>
    <message>
        <source>.Frostschutz</source>
        <comment>cFrostschutz</comment>
        <translation>.Protezione antigelo</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRTH</comment>
        <translation>.Termostato ambiente</translation>
    </message>
    <message>
        <source>.LDW</source>
        <comment>cLDW</comment>
        <translation>.Pressostato aria</translation>
    </message>
    <message>
        <source>.Ölvorwärmer</source>
        <comment>cOelvorwaermer</comment>
        <translation>.Preriscaldatore olio</translation>
    </message>
    <message>
        <source>.Ölvorwärmerkontakt</source>
        <comment>cOelvorwaermerKontakt</comment>
        <translation>.Contatto preriscaldatore</translation>
    </message>
    <message>
        <source>.Überwachungskontakt</source>
        <comment>cUeberwachungskontakt</comment>
        <translation>.Contatto di sorveglianza</translation>
    </message>
    <message>
        <source>.Ventil (out)</source>
        <comment>cVentilOut</comment>
        <translation>.Valvola (uscita)</translation>
    </message>
    <message>
        <source>.Ventil (in)</source>
        <comment>cVentilIn</comment>
        <translation>.Valvola (ingresso)</translation>
    </message>
    <message>
        <source>Kessel-Temp.</source>
        <comment>cKesselTemp</comment>
        <translation>Temp. caldaia</translation>
    </message>
    <message>
        <source>WW-Sollwert</source>
        <comment>cWWSollwert</comment>
        <translation>Valore nominale ACS</translation>
    </message>
    <message>
        <source>WW-Temp.</source>
        <comment>cWWTemp</comment>
        <translation>Temp. ACS</translation>
    </message>
    <message>
        <source>Aussentemp.</source>
        <comment>cAussentemp</comment>
        <translation>Temp. esterna</translation>
    </message>
    <message>
        <source>% Modulation Ventil</source>
        <comment>cPWMModulationsventil</comment>
        <translation>% Modulazione valvola</translation>
    </message>
    <message>
        <source>.Brenner/HZ</source>
        <comment>cBrenner_HZ</comment>
        <translation>.Bruciatore/riscaldamento</translation>
    </message>
    <message>
        <source>.Brenner/WW</source>
        <comment>cBrenner_WW</comment>
        <translation>.Bruciatore/ACS</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>cDruck</comment>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRaumthermostat</comment>
        <translation>.Termostato locale</translation>
    </message>
    <message>
        <source>WW-Durchfluss</source>
        <comment>cWWDurchfluss</comment>
        <translation>Portata ACS</translation>
    </message>
    <message>
        <source>.Kesselpumpe</source>
        <comment>cKesselpumpe</comment>
        <translation>.Pompa caldaia</translation>
    </message>
    <message>
        <source>.FS1 LDW</source>
        <comment>cFS1_LDW</comment>
        <translation>.FS1 pressostato aria</translation>
    </message>
    <message>
        <source>.FS3 STB</source>
        <comment>cFS3_STB</comment>
        <translation>.FS3 termostato di sicurezza</translation>
    </message>
    <message>
        <source>.Umlenkventil WW</source>
        <comment>cUmlenkventilWW</comment>
        <translation>.Valvola deviatrice ACS</translation>
    </message>
    <message>
        <source>.Umlenkventil HZ</source>
        <comment>cUmlenkventilHZ</comment>
        <translation>.Valvola deviatrice riscaldamento</translation>
    </message>
    <message>
        <source>Kesseltemp. RL</source>
        <comment>cKesseltempRL</comment>
        <translation>Temp. caldaia ritorno</translation>
    </message>
    <message>
        <source>Kesseltemp. VL</source>
        <comment>cKesseltempVL</comment>
        <translation>Temp. caldaia mandata</translation>
    </message>
    <message>
        <source>PWM Gebläse</source>
        <comment>cPWMGeblaese</comment>
        <translation>PWM ventilatore</translation>
    </message>
    <message>
        <source>.Pumpe</source>
        <comment>cPumpe</comment>
        <translation>.Pompa</translation>
    </message>
    <message>
        <source>.HZ-Betrieb</source>
        <comment>cHZBetrieb</comment>
        <translation>.Modo riscaldamento</translation>
    </message>
    <message>
        <source>.WW-Betrieb</source>
        <comment>cWWBetrieb</comment>
        <translation>.Modo ACS</translation>
    </message>
    <message>
        <source>.Zapfen</source>
        <comment>cZapfen</comment>
        <translation>.Prelievo ACS</translation>
    </message>
    <message>
        <source>Abgastemp.</source>
        <comment>cAbgasTemp</comment>
        <translation>Temp. fumi</translation>
    </message>
    <message>
        <source>WW-Temp. Speicher</source>
        <comment>cWWTempSpeicher</comment>
        <translation>Temp. ACS bollitore</translation>
    </message>
    <message>
        <source>Abregeltemp.</source>
        <comment>cAbregelTemp</comment>
        <translation>Temp. di limitazione</translation>
    </message>
    <message>
        <source>PWM Signal Pumpe</source>
        <comment>cPWMSignalPumpe</comment>
        <translation>Segnale PWM pompa</translation>
    </message>
    <message>
        <source>.WW-Pumpe</source>
        <comment>cWWPumpe</comment>
        <translation>.Pompa ACS</translation>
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
        <translation>.Conferma serranda</translation>
    </message>
    <message>
        <source>.V3</source>
        <comment>cV3</comment>
        <translation>.V3</translation>
    </message>
    <message>
        <source>.Klappe zu</source>
        <comment>cKlappeZU</comment>
        <translation>.Chiudere serranda aria</translation>
    </message>
    <message>
        <source>.Klappe Zünd</source>
        <comment>cKlappeZuend</comment>
        <translation>.Serranda aria pos. accensione</translation>
    </message>
    <message>
        <source>.Klappe auf</source>
        <comment>cKlappeAuf</comment>
        <translation>.Aprire serranda aria</translation>
    </message>
    <message>
        <source>.Regelfreigabe</source>
        <comment>cRegelfreigabe</comment>
        <translation>.Abilitazione regolazione</translation>
    </message>
    <message>
        <source>.Luftüberwachung</source>
        <comment>cDL</comment>
        <translation>.Sorveglianza aria</translation>
    </message>
    <message>
        <source>Modulationssollwert</source>
        <comment>cModulationssollwert</comment>
        <translation>Valore nominale modulazione</translation>
    </message>
    <message>
        <source>.STB Test</source>
        <comment>cSTBTEST</comment>
        <translation>.Test termostato di sicurezza</translation>
    </message>
    <message>
        <source>.Anlaufsignal</source>
        <comment>cAnlaufsignal</comment>
        <translation>.Segnale di avvio</translation>
    </message>
    <message>
        <source>.Limit Start</source>
        <comment>cLimitStart</comment>
        <translation>.Limite avvio</translation>
    </message>
    <message>
        <source>.Limit Betrieb</source>
        <comment>cLimitBetrieb</comment>
        <translation>.Limite funzionamento</translation>
    </message>
    <message>
        <source>.SK1 Relais</source>
        <comment>cSK1Relais</comment>
        <translation>.Relè SK1</translation>
    </message>
</context>
<context>
    <name>LoggerTexts</name>
    <message>
        <source>%1 [%2]: Min=%3 ist nicht kleiner als Max=%4, gelesen als %5 und %6</source>
        <translation>%1 [%2]: Min=%3 non è minore di Max=%4, letti come %5 e %6</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 [%2]: %3 weitere Werte sind unbrauchbar</source>
        <translation>%1 [%2]: altri %3 valori non sono utilizzabili</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist kein Datentyp, gelesen als SChar</source>
        <translation>%1 [%2]: %3=%4 non è un tipo di dati, letto come SChar</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist keine Zahl, gelesen als %5</source>
        <translation>%1 [%2]: %3=%4 non è un numero, letto come %5</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist negativ, keine Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 è negativo, nessun valore letto</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist mehr als %5, nur %5 Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 supera %5, letti solo %5 valori</translation>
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
        <translation>Collegarsi all&apos;adattatore eBUS?</translation>
    </message>
    <message>
        <source>Bitte konfigurieren Sie die Schnittstelle...</source>
        <translation>Configurare l&apos;interfaccia...</translation>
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
        <translation>Errore durante l&apos;apertura del file</translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>File </translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>ParamFileTexts</name>
    <message>
        <source>Adresse fehlerhaft : </source>
        <translation>Indirizzo errato : </translation>
    </message>
    <message>
        <source>Format von folgendem Parameter fehlerhaft : </source>
        <translation>Formato errato del seguente parametro : </translation>
    </message>
    <message>
        <source>Folgender Parameter außerhalb des gültigen Bereichs : </source>
        <translation>Il seguente parametro è fuori intervallo : </translation>
    </message>
    <message>
        <source>Bereich fehlerhaft : </source>
        <translation>Intervallo errato : </translation>
    </message>
    <message>
        <source>End-Adresse nicht größer als Start-Adresse : </source>
        <translation>Indirizzo finale non maggiore dell&apos;indirizzo iniziale : </translation>
    </message>
    <message>
        <source>Keine Zeile für Adresse : </source>
        <translation>Nessuna riga per l&apos;indirizzo : </translation>
    </message>
    <message>
        <source>Wrong format of file</source>
        <translation>Formato file errato</translation>
    </message>
    <message>
        <source>Different device! Scan,please</source>
        <translation>Dispositivo diverso! Eseguire la scansione</translation>
    </message>
    <message>
        <source>Disabled parameter out of limits!</source>
        <translation>Parametro disattivato fuori dai limiti!</translation>
    </message>
</context>
<context>
    <name>ReportMissingSymbolFile</name>
    <message>
        <source>No communication to device!</source>
        <translation>Nessuna comunicazione con l&apos;apparecchio!</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Il file </translation>
    </message>
    <message>
        <source> is not valid!</source>
        <translation> non è valido!</translation>
    </message>
    <message>
        <source>No Syc-files found!</source>
        <translation>Nessun file Syc trovato!</translation>
    </message>
    <message>
        <source> is missing!</source>
        <translation> manca!</translation>
    </message>
    <message>
        <source> Syc-files found!</source>
        <translation> file Syc trovati!</translation>
    </message>
    <message>
        <source>Special version!</source>
        <translation>Versione speciale!</translation>
    </message>
    <message>
        <source>Latest Firmware found: Fw</source>
        <translation>Ultimo firmware trovato: Fw</translation>
    </message>
    <message>
        <source>Firmware: Fw</source>
        <translation>Firmware: Fw</translation>
    </message>
    <message>
        <source> needed!</source>
        <translation> necessario!</translation>
    </message>
</context>
<context>
    <name>SymbolsTexts</name>
    <message>
        <source>nach &quot;Reset(txt)&quot;: IoResult=%1</source>
        <translation>dopo &quot;Reset(txt)&quot;: IoResult=%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exsist</source>
        <translation>Il file &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; nicht vorhanden</source>
        <translation>File &quot;%1&quot; non trovato</translation>
    </message>
    <message>
        <source>Can not open file &quot;%1&quot; </source>
        <translation>Impossibile aprire il file &quot;%1&quot; </translation>
    </message>
    <message>
        <source>%1DataType%2 changes to  &quot;dtBit&quot; !</source>
        <translation>%1DataType%2 diventa &quot;dtBit&quot;!</translation>
    </message>
    <message>
        <source>Variable %1 unknown</source>
        <translation>Variabile %1 sconosciuta</translation>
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
        <translation> Valore fuori dai limiti!</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Spento</translation>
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
        <translation>Errore durante l&apos;apertura del file</translation>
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
    <name>TfrmBusstruct</name>
    <message>
        <source>Busstruktur</source>
        <translation>Struttura del bus</translation>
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
        <translation>Troppi valori selezionati!</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Selezione dati</translation>
    </message>
    <message>
        <source>Busteilnehmer</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Messgrößen</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Alle anwählen</source>
        <translation>Seleziona &amp;tutti</translation>
    </message>
    <message>
        <source>Alle &amp;Resetten</source>
        <translation>&amp;Deseleziona tutti</translation>
    </message>
    <message>
        <source>&amp;Dicke Linien</source>
        <translation>&amp;Linee spesse</translation>
    </message>
    <message>
        <source>temporäre Sicherungsdatei</source>
        <translation>file di backup temporaneo</translation>
    </message>
    <message>
        <source>&amp;Uebernehmen</source>
        <translation>&amp;Accetta</translation>
    </message>
</context>
<context>
    <name>TfrmDataLogger</name>
    <message>
        <source>Das Gerät lehnt die Datalogger-Anfrage ab (0x82)</source>
        <translation>Il dispositivo rifiuta la richiesta del datalogger (0x82)</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Start...Stop</source>
        <translation>Inizio...Fine</translation>
    </message>
    <message>
        <source>Datenaufzeichnung</source>
        <translation>Registrazione dati</translation>
    </message>
    <message>
        <source>Ein anderes Datalogger-Fenster zeichnet bereits auf!</source>
        <translation>Un'altra finestra del datalogger sta già registrando!</translation>
    </message>
    <message>
        <source>Über dieses Protokoll nicht erreichbar, nicht aufgezeichnet: %1</source>
        <translation>Non raggiungibile con questo protocollo, non registrato: %1</translation>
    </message>
    <message>
        <source>Keine Messgrößen ausgewählt!!</source>
        <translation>Nessun valore selezionato!!</translation>
    </message>
    <message>
        <source>Es werden höchstens %1 Messgrößen aufgezeichnet; nicht aufgezeichnet: %2</source>
        <translation>Si registrano al massimo %1 valori; non registrati: %2</translation>
    </message>
    <message>
        <source>Zu wenig freier Speicher (%1 % belegt): die Aufzeichnung wird nicht gestartet.</source>
        <translation>Memoria libera insufficiente (%1 % in uso): la registrazione non viene avviata.</translation>
    </message>
    <message>
        <source>Anzeigebereich</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Close: &lt;Back&gt;
Visible/unvisible: &lt;Space&gt;
Color: &lt;Enter&gt;
Linewidth:&lt;+/-&gt;
Linestyle:&lt;Strg&gt;</source>
        <translation>Chiudi: &lt;Backspace&gt;
Visibile/invisibile: &lt;Spazio&gt;
Colore: &lt;Invio&gt;
Spessore: &lt;+/-&gt;
Stile: &lt;Ctrl&gt;</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Protokolldatei einlesen</source>
        <translation>Leggi file di protocollo</translation>
    </message>
    <message>
        <source>Protokolldatei speichern</source>
        <translation>Salva file di protocollo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>10 Seiten zurück scrollen</source>
        <translation>Indietro di 10 pagine</translation>
    </message>
    <message>
        <source>1 Seite zurück scrollen</source>
        <translation>Indietro di 1 pagina</translation>
    </message>
    <message>
        <source>1 Seite vor scrollen</source>
        <translation>Avanti di 1 pagina</translation>
    </message>
    <message>
        <source>10 Seiten vor scrollen</source>
        <translation>Avanti di 10 pagine</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Selezione dati</translation>
    </message>
    <message>
        <source>Start ... Stop</source>
        <translation>Inizio ... Fine</translation>
    </message>
    <message>
        <source>Min ... Max</source>
        <translation>Min ... Max</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Temperatur [°C]</source>
        <translation>Temperatura [°C]</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Flammenstrom</source>
        <translation>Corrente di fiamma</translation>
    </message>
    <message>
        <source>Digital signals</source>
        <translation>Segnali digitali</translation>
    </message>
    <message>
        <source>Grafik exportieren (SVG, PNG, PDF)...</source>
        <translation>Esporta grafico (SVG, PNG, PDF)...</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren...</source>
        <translation>Esporta registrazione come CSV...</translation>
    </message>
    <message>
        <source>Drehzahl [U/min]</source>
        <translation>Velocità [giri/min]</translation>
    </message>
    <message>
        <source>Grenzen der Y-Achse</source>
        <translation>Limiti dell'asse Y</translation>
    </message>
    <message>
        <source>Incorrect input!</source>
        <translation>Immissione errata!</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>Soll die Protokolldatei des Datenloggers gespeichert werden?</source>
        <translation>Salvare il file di protocollo del datalogger?</translation>
    </message>
    <message>
        <source>Graphik-Datei speichern</source>
        <translation>Salva file grafico</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG)|*.LOG</source>
        <translation>File LOG (*.LOG)|*.LOG</translation>
    </message>
    <message>
        <source>Relative Zeit in Datei?</source>
        <translation>Tempo relativo nel file?</translation>
    </message>
    <message>
        <source>Error while writing file!</source>
        <translation>Errore durante la scrittura del file!</translation>
    </message>
    <message>
        <source>Grafik exportieren</source>
        <translation>Esporta grafico</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)|*.svg|PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf</source>
        <translation>Grafica SVG (*.svg)|*.svg|Immagine PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat</source>
        <translation>Formato immagine sconosciuto</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren</source>
        <translation>Esporta registrazione come CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv</source>
        <translation>File CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Apri file grafico</translation>
    </message>
    <message>
        <source>%1: die Datei ist zu groß (%2 MB).</source>
        <translation>%1: il file è troppo grande (%2 MB).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung &quot;%1&quot; wurde nicht gespeichert.
Soll sie aus %2 angezeigt werden?</source>
        <translation>La registrazione &quot;%1&quot; non è stata salvata.
Mostrarla da %2?</translation>
    </message>
</context>
<context>
    <name>TfrmEEpromDyn</name>
    <message>
        <source>Service kann wegen Offline-Mode nicht ausgeführt werden!</source>
        <translation>Il servizio non può essere eseguito in modalità offline!</translation>
    </message>
    <message>
        <source>Parameter out of limits!</source>
        <translation>Parametro fuori dai limiti!</translation>
    </message>
    <message>
        <source>Neustart ausführen!</source>
        <translation>Riavviare il dispositivo!</translation>
    </message>
    <message>
        <source>Lade %1.syc aus Arbeitsverzeichnis?</source>
        <translation>Caricare %1.syc dalla directory di lavoro?</translation>
    </message>
    <message>
        <source>Lade %1</source>
        <translation>Carica %1</translation>
    </message>
    <message>
        <source>M51 laden</source>
        <translation>Carica M51</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not exists!</source>
        <translation>Il file &quot;%1&quot; non esiste!</translation>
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
        <translation>Simbolo %1 mancante: area non utilizzabile</translation>
    </message>
    <message>
        <source>Keine Symboldatei geladen</source>
        <translation>Nessun file dei simboli caricato</translation>
    </message>
    <message>
        <source>Auslesen läuft...</source>
        <translation>Lettura in corso...</translation>
    </message>
    <message>
        <source>Eintragen läuft...</source>
        <translation>Scrittura in corso...</translation>
    </message>
    <message>
        <source>Rücklesen läuft...</source>
        <translation>Rilettura in corso...</translation>
    </message>
    <message>
        <source>Ausgelesen</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>Eingetragen und zurückgelesen</source>
        <translation>Scritto e riletto</translation>
    </message>
    <message>
        <source>Übertragung fehlgeschlagen</source>
        <translation>Trasferimento non riuscito</translation>
    </message>
    <message>
        <source>Eintragen fehlgeschlagen!</source>
        <translation>Scrittura non riuscita!</translation>
    </message>
    <message>
        <source>Der Bereich muss erneut eingetragen werden!</source>
        <translation>L&apos;area deve essere riscritta!</translation>
    </message>
    <message>
        <source>%1 (%2 statt %3)</source>
        <translation>%1 (%2 invece di %3)</translation>
    </message>
    <message>
        <source>Rücklesen nicht möglich</source>
        <translation>Rilettura impossibile</translation>
    </message>
    <message>
        <source>Zweite Kopie angefordert (em_ee_redund = %1)</source>
        <translation>Seconda copia richiesta (em_ee_redund = %1)</translation>
    </message>
    <message>
        <source>em_ee_redund fehlt: zweite Kopie nicht angefordert</source>
        <translation>em_ee_redund mancante: seconda copia non richiesta</translation>
    </message>
    <message>
        <source>Zweite Kopie nicht angefordert</source>
        <translation>Seconda copia non richiesta</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC zurückgesetzt</source>
        <translation>EEA_STATUS_BCC azzerato</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt</source>
        <translation>EEA_STATUS_BCC mancante: stato non azzerato</translation>
    </message>
    <message>
        <source>Anforderung fehlgeschlagen</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>Warteschlange voll: nichts gesendet</source>
        <translation>Coda piena: non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Gerätetabelle voll: Fenster nicht eingetragen</source>
        <translation>Tabella dispositivi piena: finestra non registrata</translation>
    </message>
    <message>
        <source>%1 geladen</source>
        <translation>%1 caricato</translation>
    </message>
    <message>
        <source>%1 gespeichert</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>Sc&amp;rivi</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Parametertyp</source>
        <translation>Tipo di parametro</translation>
    </message>
    <message numerus="yes">
        <source>Rücklesen: %n Adresse(n) abweichend: %1</source>
        <translation>
            <numerusform>Rilettura: %n indirizzo diverso: %1</numerusform>
            <numerusform>Rilettura: %n indirizzi diversi: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOsslarKLD</name>
    <message>
        <source>Prozesswerte</source>
        <translation>Valori di processo</translation>
    </message>
    <message>
        <source>Einstellbare Parameter </source>
        <translation>Parametri regolabili </translation>
    </message>
    <message>
        <source>Fest eingestellte Parameter</source>
        <translation>Parametri fissi</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Linienschreiber</source>
        <translation>Registratore</translation>
    </message>
    <message>
        <source>Sicherheitskette</source>
        <translation>Catena di sicurezza</translation>
    </message>
    <message>
        <source>Fernentriegelung</source>
        <translation>Sblocco a distanza</translation>
    </message>
    <message>
        <source>Entriegelungs- /Info-Taster</source>
        <translation>Pulsante di sblocco /info</translation>
    </message>
    <message>
        <source>Feuerstoß EIN</source>
        <translation>Impulso di fiamma ON</translation>
    </message>
    <message>
        <source>Druckwächter</source>
        <translation>Pressostato</translation>
    </message>
    <message>
        <source>Flammenmeldung</source>
        <translation>Segnalazione di fiamma</translation>
    </message>
    <message>
        <source>Kühlluft</source>
        <translation>Aria di raffreddamento</translation>
    </message>
    <message>
        <source>Vorspülung</source>
        <translation>Preventilazione</translation>
    </message>
    <message>
        <source>Kühlen mit Verbrennungsluft</source>
        <translation>Raffreddamento con aria comburente</translation>
    </message>
    <message>
        <source>Zündtrafo</source>
        <translation>Trasformatore di accensione</translation>
    </message>
    <message>
        <source>Gas-Ventil</source>
        <translation>Elettrovalvola gas</translation>
    </message>
    <message>
        <source>Abgasklappe</source>
        <translation>Serranda fumi</translation>
    </message>
    <message>
        <source>Brenner EIN</source>
        <translation>Bruciatore ON</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Verbrennungsluft-Ventil</source>
        <translation>Valvola aria comburente</translation>
    </message>
    <message>
        <source>Ejektorluft-Ventil</source>
        <translation>Elettrovalvola aria eiettore</translation>
    </message>
    <message>
        <source>Vorspülung läuft</source>
        <translation>Preventilazione in corso</translation>
    </message>
    <message>
        <source>Kühlluft-Ventil</source>
        <translation>Elettrovalvola aria di raffreddamento</translation>
    </message>
    <message>
        <source>00: Startstellung</source>
        <translation>00: Posizione iniziale</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <translation>01/A1: Tempo di attesa</translation>
    </message>
    <message>
        <source>A2: Sicherheitszeit im Anlauf</source>
        <translation>A2: Tempo di sicurezza all&apos;avviamento</translation>
    </message>
    <message>
        <source>03:</source>
        <translation>03:</translation>
    </message>
    <message>
        <source>A4: Flammenbetrieb</source>
        <translation>A4: Funzionamento con fiamma</translation>
    </message>
    <message>
        <source>CL: Kühlung</source>
        <translation>CL: Raffreddamento</translation>
    </message>
    <message>
        <source>P0: Vorspülen</source>
        <translation>P0: Preventilazione</translation>
    </message>
    <message>
        <source>Luftvorlauf/Luftnachlauf</source>
        <translation>Aria prima dell&apos;avvio/Aria dopo l&apos;arresto</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <comment>P03</comment>
        <translation>01/A1: Tempo di attesa</translation>
    </message>
    <message>
        <source>P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf</source>
        <translation>P0/A0: Preventilazione o aria prima dell&apos;avvio/aria dopo l&apos;arresto</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>01/A1: Flammensignal bei Brenner AUS vorhanden</source>
        <translation>01/A1: Segnale di fiamma presente con bruciatore OFF</translation>
    </message>
    <message>
        <source>A2: Anlauf ohne Flammenmeldung</source>
        <translation>A2: Avviamento senza segnalazione di fiamma</translation>
    </message>
    <message>
        <source>A4: Flammenausfall im Betrieb</source>
        <translation>A4: Mancanza di fiamma durante il funzionamento</translation>
    </message>
    <message>
        <source>d0: Druckwächterkontrolle negativ</source>
        <translation>d0: Controllo pressostato negativo</translation>
    </message>
    <message>
        <source>d2: Anlauf ohne Druckwächtermeldung</source>
        <translation>d2: Avviamento senza segnale del pressostato</translation>
    </message>
    <message>
        <source>CL: Ausfall Kühlung</source>
        <translation>CL: Guasto raffreddamento</translation>
    </message>
    <message>
        <source>d4: Druckwächterausfall im Betrieb</source>
        <translation>d4: Guasto pressostato durante il funzionamento</translation>
    </message>
    <message>
        <source>CP: Kühlluft bei Vorspülung</source>
        <translation>CP: Aria di raffreddamento durante la preventilazione</translation>
    </message>
    <message>
        <source>dP: Druckwächtermeldung fehlt bei Vorspülung</source>
        <translation>dP: Segnale del pressostato assente durante la preventilazione</translation>
    </message>
    <message>
        <source>30: CRC-Fehler einstellbare Parameter </source>
        <translation>30: Errore CRC parametri regolabili </translation>
    </message>
    <message>
        <source>31: CRC-Fehler festeingestellte Parameter </source>
        <translation>31: Errore CRC parametri fissi </translation>
    </message>
    <message>
        <source>51: Sicherung F1 defekt oder Sicherheitskette unterbrochen</source>
        <translation>51: Fusibile F1 difettoso o catena di sicurezza interrotta</translation>
    </message>
    <message>
        <source>52: Permanente Fernentriegelung</source>
        <translation>52: Sblocco a distanza permanente</translation>
    </message>
    <message>
        <source>53: Taktzyklus zu kurz</source>
        <translation>53: Ciclo di commutazione troppo breve</translation>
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
        <translation>56: Tempo di pausa troppo breve</translation>
    </message>
    <message>
        <source>Eingangssignale</source>
        <translation>Segnali di ingresso</translation>
    </message>
    <message>
        <source>Ausgangssignale</source>
        <translation>Segnali di uscita</translation>
    </message>
    <message>
        <source>Flammensignal</source>
        <translation>Segnale di fiamma</translation>
    </message>
    <message>
        <source>Sperrzähler</source>
        <translation>Contatore di blocco</translation>
    </message>
    <message>
        <source>s Mindestbrenndauer</source>
        <translation>s Durata minima di combustione</translation>
    </message>
    <message>
        <source>s Minimale Pausenzeit</source>
        <translation>s Tempo minimo di pausa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Programmstatus</source>
        <translation>Stato del programma</translation>
    </message>
    <message>
        <source>Aktuelle Störmeldung</source>
        <translation>Messaggio di guasto attuale</translation>
    </message>
    <message>
        <source>Letzte Störmeldung (P03)</source>
        <translation>Ultimo messaggio di guasto (P03)</translation>
    </message>
    <message>
        <source>Programmstatus bei letzter Störmeldung (P03)</source>
        <translation>Stato del programma all&apos;ultimo messaggio di guasto (P03)</translation>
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
        <source>Abschaltschwelle</source>
        <translation>Soglia di spegnimento</translation>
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
        <source>&amp;Datalogger</source>
        <translation>&amp;Datalogger</translation>
    </message>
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
        <source>&amp;Sonderzugriff</source>
        <translation>Accesso &amp;speciale</translation>
    </message>
    <message>
        <source>&amp;EEPROM</source>
        <translation>&amp;EEPROM</translation>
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
        <translation>Impossibile caricare l&apos;immagine: </translation>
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
    <message>
        <source>&amp;Find Adr</source>
        <translation>&amp;Cerca ind.</translation>
    </message>
    <message>
        <source>&amp;Busscan</source>
        <translation>&amp;Scansione bus</translation>
    </message>
    <message>
        <source>KL&amp;D/RGT/VM</source>
        <translation>KL&amp;D/RGT/VM</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Ferma scansione</translation>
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
        <translation>Ricerca dell&apos;indirizzo SCom sconosciuto</translation>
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
<context>
    <name>ardulen::TeBusAdr</name>
    <message>
        <source>Zuordnung MasterAdressen</source>
        <translation>Assegnazione indirizzi master</translation>
    </message>
    <message>
        <source>MasterAdresse</source>
        <translation>Indirizzo master</translation>
    </message>
    <message>
        <source>SlaveAdresse</source>
        <translation>Indirizzo slave</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Funzione</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusStpDlg</name>
    <message>
        <source>eBus einstellen</source>
        <translation>Impostazioni eBus</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Adaptertyp</source>
        <translation>Tipo di adattatore</translation>
    </message>
    <message>
        <source>passiv (VxD-Verbindung)</source>
        <translation>passivo (collegamento VxD)</translation>
    </message>
    <message>
        <source>aktiv (direkte Verbindung)</source>
        <translation>attivo (collegamento diretto)</translation>
    </message>
    <message>
        <source>aktiv (Modem-Verbindung)</source>
        <translation>attivo (collegamento modem)</translation>
    </message>
    <message>
        <source>Dialog (USB)</source>
        <translation>Dialog (USB)</translation>
    </message>
    <message>
        <source>eBus-Adresse des PCs</source>
        <translation>Indirizzo eBus del PC</translation>
    </message>
    <message>
        <source>sonst</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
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
        <source>&amp;Verbinden</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>Vers&amp;ion</source>
        <translation>Vers&amp;ione</translation>
    </message>
    <message>
        <source>&amp;DebugWindow</source>
        <translation>Finestra di &amp;debug</translation>
    </message>
    <message>
        <source>Sperr&amp;Zähler</source>
        <translation>&amp;Contatore di blocco</translation>
    </message>
    <message>
        <source>Auto&amp;Wiederholen</source>
        <translation>&amp;Ripetizione automatica</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Einstellung der PC Ebus-Adresse</source>
        <translation>Impostazione dell&apos;indirizzo eBus del PC</translation>
    </message>
    <message>
        <source>eBus-Master-Adresse</source>
        <translation>Indirizzo master eBus</translation>
    </message>
    <message>
        <source>Einstellung des Sperrzählers für diesen PC</source>
        <translation>Impostazione del contatore di blocco per questo PC</translation>
    </message>
    <message>
        <source>Sperrzähler [1..25] =</source>
        <translation>Contatore di blocco [1..25] =</translation>
    </message>
    <message>
        <source>Automatische Wiederholung von Telegrammen</source>
        <translation>Ripetizione automatica dei telegrammi</translation>
    </message>
    <message>
        <source>Anzahl Wiederholversuche [1..25] =</source>
        <translation>Numero di tentativi [1..25] =</translation>
    </message>
    <message>
        <source>PC als AutoSyn-Geneartor</source>
        <translation>PC come generatore AutoSyn</translation>
    </message>
    <message>
        <source>AutoSyn-Zeit [30..500] mSec =</source>
        <translation>Tempo AutoSyn [30..500] mSec =</translation>
    </message>
    <message>
        <source>Soll der VxD-AutoSyn-Generator abgeschaltet werden ?</source>
        <translation>Disattivare il generatore AutoSyn VxD ?</translation>
    </message>
</context>
</TS>
