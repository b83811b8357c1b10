<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="de">
<context>
    <name>AppController</name>
    <message>
        <source>Protokoll nicht verfügbar: </source>
        <translation>Protokol není k dispozici: </translation>
    </message>
</context>
<context>
    <name>CommTexts</name>
    <message>
        <source>LoadLibrary(%1) failed!</source>
        <translation>LoadLibrary(%1) selhalo!</translation>
    </message>
    <message>
        <source>Function &quot;%1&quot; not found</source>
        <translation>Funkce &quot;%1&quot; nenalezena</translation>
    </message>
    <message>
        <source>FreeLibrary(%1) failed!</source>
        <translation>FreeLibrary(%1) selhalo!</translation>
    </message>
    <message>
        <source>funktion &quot;eBUS_DisConnect&quot; war erfolglos ???</source>
        <translation>Funkce &quot;eBUS_DisConnect&quot; selhala ???</translation>
    </message>
    <message>
        <source>Connecting error!</source>
        <translation>Chyba připojení!</translation>
    </message>
    <message>
        <source>No address initialized!</source>
        <translation>Není inicializována žádná adresa!</translation>
    </message>
    <message>
        <source>Telegramm error</source>
        <translation>Chyba telegramu</translation>
    </message>
    <message>
        <source>Property &quot;XChgBytes[..]&quot;: index=%1 is out of range !</source>
        <translation>Vlastnost &quot;XChgBytes[..]&quot;: index=%1 je mimo rozsah!</translation>
    </message>
</context>
<context>
    <name>EpxTexts</name>
    <message>
        <source>An den Busteilnehmer können keine Daten übertragen werden! </source>
        <translation>Do zařízení na sběrnici nelze přenést žádná data! </translation>
    </message>
    <message>
        <source>Der Busteilnehmer dieses Fensters ist nach einem neuen Bus-Scan nicht mehr vorhanden. Bitte das Fenster schließen und neu öffnen.</source>
        <translation>Zařízení na sběrnici patřící tomuto oknu po novém skenování sběrnice již neexistuje. Zavřete prosím okno a otevřete je znovu.</translation>
    </message>
    <message>
        <source>WW-Fühler/Turbine entfernen und Master-Reset durchführen,um neue Epx-Datei zu erzeugen</source>
        <translation>Odpojte čidlo TV/turbínku a proveďte Master-Reset, aby se vytvořil nový soubor Epx</translation>
    </message>
    <message>
        <source>EEProm-Daten einlesen</source>
        <translation>Načíst data EEProm</translation>
    </message>
    <message>
        <source>Start;Ziel:</source>
        <translation>Začátek;Konec:</translation>
    </message>
    <message>
        <source>EEProm auslesen...</source>
        <translation>Vyčítání EEProm...</translation>
    </message>
    <message>
        <source>zu viele Zeilen für eine EEPROM-Liste</source>
        <translation>příliš mnoho řádků pro výpis EEPROM</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Zadání</translation>
    </message>
    <message>
        <source>Start-Adresse Datenübertragung</source>
        <translation>Počáteční adresa přenosu dat</translation>
    </message>
    <message>
        <source>End-Adresse Datenübertragung</source>
        <translation>Koncová adresa přenosu dat</translation>
    </message>
    <message>
        <source>CRC-Berechnung notwendig? 0= nein/1= ja</source>
        <translation>Je nutný výpočet CRC? 0= ne/1= ano</translation>
    </message>
    <message>
        <source>EEProm-Daten eintragen</source>
        <translation>Zapsat data EEProm</translation>
    </message>
    <message>
        <source>CRC-error in device</source>
        <translation>Chyba CRC v zařízení</translation>
    </message>
    <message>
        <source>Lesen der Adresse %1 fehlgeschlagen; es wurde nichts geschrieben.</source>
        <translation>Čtení adresy %1 selhalo; nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>Das Protokoll hat den Auftrag abgelehnt (Warteschlange voll). Bitte später noch einmal versuchen.</source>
        <translation>Protokol požadavek odmítl (fronta je plná). Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Nach dem Schreiben wurden diese Adressen anders gelesen:</source>
        <translation>Po zápisu byly tyto adresy přečteny jinak:</translation>
    </message>
    <message>
        <source>%1: geschrieben %2, gelesen %3</source>
        <translation>%1: zapsáno %2, přečteno %3</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... a dalších %1</translation>
    </message>
    <message>
        <source>Error during data transfer!</source>
        <translation>Chyba při přenosu dat!</translation>
    </message>
    <message>
        <source>CRC-error in file</source>
        <translation>Chyba CRC v souboru</translation>
    </message>
    <message>
        <source>Start-Adresse fehlerhaft : </source>
        <translation>Chybná počáteční adresa : </translation>
    </message>
    <message>
        <source>End-Adresse fehlerhaft : </source>
        <translation>Chybná koncová adresa : </translation>
    </message>
    <message>
        <source>CRC-Angabe fehlerhaft (0= nein/1= ja) : </source>
        <translation>Chybný údaj CRC (0= ne/1= ano) : </translation>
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
        <translation>Službu nelze provést v režimu offline!</translation>
    </message>
    <message>
        <source>A&amp;uslesen</source>
        <translation>&amp;Vyčíst</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Načíst</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>&amp;Zapsat</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Storno</translation>
    </message>
    <message>
        <source>KPX-Datei</source>
        <translation>Soubor KPX</translation>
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
        <translation>Zkušební data</translation>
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
        <translation>Otevřít soubor Epx</translation>
    </message>
    <message>
        <source>Epx-Parameter-Datei speichern</source>
        <translation>Uložit soubor Epx</translation>
    </message>
    <message>
        <source>Parameter-Datei öffnen</source>
        <translation>Otevřít soubor parametrů</translation>
    </message>
    <message>
        <source>Parameter-Datei speichern</source>
        <translation>Uložit soubor parametrů</translation>
    </message>
    <message>
        <source>Entwicklung: Brenner-Parameter</source>
        <translation>Vývoj: parametry hořáku</translation>
    </message>
    <message>
        <source>Entwicklung: Kessel-Parameter</source>
        <translation>Vývoj: parametry kotle</translation>
    </message>
    <message>
        <source>Entwicklung: MasterReset-Parameter</source>
        <translation>Vývoj: parametry MasterReset</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX)|*.EPX</source>
        <translation>Parametry Epx (*.EPX)|*.EPX</translation>
    </message>
    <message>
        <source>Parameter (*.EPK)|*.EPK</source>
        <translation>Parametry (*.EPK)|*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPB)|*.EPB</source>
        <translation>Parametry (*.EPB)|*.EPB</translation>
    </message>
    <message>
        <source>Parameter (*.EPM)|*.EPM</source>
        <translation>Parametry (*.EPM)|*.EPM</translation>
    </message>
    <message>
        <source>Parameter (*.EPM;*.EPK)|*.EPM;*.EPK</source>
        <translation>Parametry (*.EPM;*.EPK)|*.EPM;*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPI)|*.EPI</source>
        <translation>Parametry (*.EPI)|*.EPI</translation>
    </message>
    <message>
        <source>Statistik-Datei öffnen</source>
        <translation>Otevřít soubor statistiky</translation>
    </message>
    <message>
        <source>Statistik-Datei speichern</source>
        <translation>Uložit soubor statistiky</translation>
    </message>
    <message>
        <source>Statistik (*.STA)|*.STA</source>
        <translation>Statistika (*.STA)|*.STA</translation>
    </message>
    <message>
        <source>Historie-Datei öffnen</source>
        <translation>Otevřít soubor historie</translation>
    </message>
    <message>
        <source>Historie (*.HST)|*.HST</source>
        <translation>Historie (*.HST)|*.HST</translation>
    </message>
    <message>
        <source>Protokoll-Datei öffnen</source>
        <translation>Otevřít soubor protokolu</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG;*.TXT)|*.LOG;*.TXT</source>
        <translation>Soubor LOG (*.LOG;*.TXT)|*.LOG;*.TXT</translation>
    </message>
    <message>
        <source>Brenner-Parameter(*.EBP)|*.EBP</source>
        <translation>Parametry hořáku(*.EBP)|*.EBP</translation>
    </message>
    <message>
        <source>Kessel-Parameter(*.EKP)|*.EKP</source>
        <translation>Parametry kotle(*.EKP)|*.EKP</translation>
    </message>
    <message>
        <source>MasterReset-Parameter(*.EMR)|*.EMR</source>
        <translation>Parametry MasterReset(*.EMR)|*.EMR</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX</source>
        <translation>Parametry Epx (*.EPX;*.KPX)|*.EPX;*.KPX</translation>
    </message>
    <message>
        <source>Parameter Konfiguration(*.TXT)|*.TXT</source>
        <translation>Konfigurace parametrů(*.TXT)|*.TXT</translation>
    </message>
</context>
<context>
    <name>LoggerCatalogue</name>
    <message>
        <source>Flammenstrom</source>
        <comment>cFlammenstrom</comment>
        <translation>Proud plamene</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>cTemperatur</comment>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>.Thermostat</source>
        <comment>cThermostat</comment>
        <translation>.Termostat</translation>
    </message>
    <message>
        <source>.Fernentriegelung</source>
        <comment>cFernentriegelung</comment>
        <translation>.Dálkové odblokování</translation>
    </message>
    <message>
        <source>.Ventilieren</source>
        <comment>cVentilieren</comment>
        <translation>.Větrání</translation>
    </message>
    <message>
        <source>.Flamme</source>
        <comment>cFlamme</comment>
        <translation>.Plamen</translation>
    </message>
    <message>
        <source>.GDW</source>
        <comment>cGDW</comment>
        <translation>.Presostat plynu</translation>
    </message>
    <message>
        <source>.Windfahne</source>
        <comment>cWindfahne</comment>
        <translation>.Praporek proudění</translation>
    </message>
    <message>
        <source>.Ventilieren 24V</source>
        <comment>cVentilieren24V</comment>
        <translation>.Větrání 24V</translation>
    </message>
    <message>
        <source>.Thermostat 24V</source>
        <comment>cThermostat24V</comment>
        <translation>.Termostat 24V</translation>
    </message>
    <message>
        <source>.Zündung</source>
        <comment>cZuendung</comment>
        <translation>.Zapalování</translation>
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
        <translation>.Oběhový ventilátor</translation>
    </message>
    <message>
        <source>.Störung</source>
        <comment>cStoerung</comment>
        <translation>.Porucha</translation>
    </message>
    <message>
        <source>.Gebläse</source>
        <comment>cGeblaese</comment>
        <translation>.Ventilátor</translation>
    </message>
    <message>
        <source>.Sicherheitskette</source>
        <comment>cSicherheitskette</comment>
        <translation>.Bezpečnostní řetězec</translation>
    </message>
    <message>
        <source>.Hochtemp. Betrieb/DI</source>
        <comment>cHochtemp_DI</comment>
        <translation>.Vysoká tepl./DI</translation>
    </message>
    <message>
        <source>.Brenner Ein</source>
        <comment>cBrennerEin</comment>
        <translation>.Hořák zapnut</translation>
    </message>
    <message>
        <source>.Luftströmung/POC</source>
        <comment>cLuftstroem_POC</comment>
        <translation>.Proudění vzduchu/POC</translation>
    </message>
    <message>
        <source>.Spülung</source>
        <comment>cSpuelung</comment>
        <translation>.Předvětrání</translation>
    </message>
    <message>
        <source>.Ext. LV-Ansteuerung</source>
        <comment>cExtLVAnsteuerung</comment>
        <translation>.Ext. vzduchový ventil</translation>
    </message>
    <message>
        <source>.Flammensignal</source>
        <comment>cFlammensignal</comment>
        <translation>.Signál plamene</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <comment>cAbschaltschwelle</comment>
        <translation>Vypínací práh</translation>
    </message>
    <message>
        <source>.Zündtrafo</source>
        <comment>cZuendtrafo</comment>
        <translation>.Zapalovací transformátor</translation>
    </message>
    <message>
        <source>.Gasventil V1</source>
        <comment>cGasventilV1</comment>
        <translation>.Plynový ventil V1</translation>
    </message>
    <message>
        <source>.Gasventil V2</source>
        <comment>cGasventilV2</comment>
        <translation>.Plynový ventil V2</translation>
    </message>
    <message>
        <source>.Luftventil</source>
        <comment>cLuftventil</comment>
        <translation>.Vzduchový ventil</translation>
    </message>
    <message>
        <source>.Betriebsbereit</source>
        <comment>cBetriebsbereit</comment>
        <translation>.Připraven</translation>
    </message>
    <message>
        <source>.Betrieb</source>
        <comment>cBetrieb</comment>
        <translation>.Signál provozu</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <comment>cSollwert</comment>
        <translation>Požadovaná hodnota</translation>
    </message>
    <message>
        <source>Istwert</source>
        <comment>cIstwert</comment>
        <translation>Skutečná hodnota</translation>
    </message>
    <message>
        <source>Analogeingang</source>
        <comment>cAnalogeingang</comment>
        <translation>Analogový vstup</translation>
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
        <translation>.Start stupeň 1</translation>
    </message>
    <message>
        <source>.Stufe 2 Ein</source>
        <comment>cStufe2Ein</comment>
        <translation>.Start stupeň 2</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 1</source>
        <comment>cBetriebStufe1</comment>
        <translation>.Provoz stupeň 1</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 2</source>
        <comment>cBetriebStufe2</comment>
        <translation>.Provoz stupeň 2</translation>
    </message>
    <message>
        <source>.ZB Ein</source>
        <comment>cZBEin</comment>
        <translation>.Zapalovací hořák zap.</translation>
    </message>
    <message>
        <source>.HB Ein</source>
        <comment>cHBEin</comment>
        <translation>.Hlavní hořák zap.</translation>
    </message>
    <message>
        <source>.Flammensignal ZB</source>
        <comment>cFlammensignalZB</comment>
        <translation>.Signál plamene zapal. hořáku</translation>
    </message>
    <message>
        <source>.Flammensignal HB</source>
        <comment>cFlammensignalHB</comment>
        <translation>.Signál plamene hl. hořáku</translation>
    </message>
    <message>
        <source>Flammenstrom ZB</source>
        <comment>cFlammenstromZB</comment>
        <translation>Proud plamene zapal. hořáku</translation>
    </message>
    <message>
        <source>Flammenstrom HB</source>
        <comment>cFlammenstromHB</comment>
        <translation>Proud plamene hl. hořáku</translation>
    </message>
    <message>
        <source>Abschaltschwelle ZB</source>
        <comment>cAbschaltschwelleZB</comment>
        <translation>Vypínací práh zapal. hořáku</translation>
    </message>
    <message>
        <source>Abschaltschwelle HB</source>
        <comment>cAbschaltschwelleHB</comment>
        <translation>Vypínací práh hl. hořáku</translation>
    </message>
    <message>
        <source>.Betrieb ZB</source>
        <comment>cBetriebZB</comment>
        <translation>.Provoz zapal. hořáku</translation>
    </message>
    <message>
        <source>.Betrieb HB</source>
        <comment>cBetriebHB</comment>
        <translation>.Provoz hl. hořáku</translation>
    </message>
    <message>
        <source>.Brenner 1 Ein</source>
        <comment>cBr1Ein</comment>
        <translation>.Hořák 1 zapnut</translation>
    </message>
    <message>
        <source>.Brenner 2 Ein</source>
        <comment>cBr2Ein</comment>
        <translation>.Hořák 2 zapnut</translation>
    </message>
    <message>
        <source>.Flammensignal Br 1</source>
        <comment>cFlammensignalBr1</comment>
        <translation>.Signál plamene 1</translation>
    </message>
    <message>
        <source>.Flammensignal Br 2</source>
        <comment>cFlammensignalBr2</comment>
        <translation>.Signál plamene 2</translation>
    </message>
    <message>
        <source>Flammenstrom Br 1</source>
        <comment>cFlammenstromBr1</comment>
        <translation>Proud plamene 1</translation>
    </message>
    <message>
        <source>Flammenstrom Br 2</source>
        <comment>cFlammenstromBr2</comment>
        <translation>Proud plamene 2</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 1</source>
        <comment>cBetriebBr1</comment>
        <translation>.Provoz hořáku 1</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 2</source>
        <comment>cBetriebBr2</comment>
        <translation>.Provoz hořáku 2</translation>
    </message>
    <message>
        <source>Kessel-Sollwert</source>
        <comment>cKesselSollwert</comment>
        <translation>Požadovaná tepl. kotle</translation>
    </message>
    <message>
        <source>Kessel-Istwert</source>
        <comment>cKesselIstwert</comment>
        <translation>Skutečná tepl. kotle</translation>
    </message>
    <message>
        <source>Gebläse-Sollwert</source>
        <comment>cGeblaeseSoll</comment>
        <translation>Požadované otáčky ventilátoru</translation>
    </message>
    <message>
        <source>Gebläsedrehzahl</source>
        <comment>cGeblaesedrehz</comment>
        <translation>Otáčky ventilátoru</translation>
    </message>
    <message>
        <source>.Frostschutz</source>
        <comment>cFrostschutz</comment>
        <translation>.Ochrana proti mrazu</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRTH</comment>
        <translation>.Prostorový termostat</translation>
    </message>
    <message>
        <source>.LDW</source>
        <comment>cLDW</comment>
        <translation>.Presostat vzduchu</translation>
    </message>
    <message>
        <source>.Ölvorwärmer</source>
        <comment>cOelvorwaermer</comment>
        <translation>.Předehřívák oleje</translation>
    </message>
    <message>
        <source>.Ölvorwärmerkontakt</source>
        <comment>cOelvorwaermerKontakt</comment>
        <translation>.Kontakt předehříváku</translation>
    </message>
    <message>
        <source>.Überwachungskontakt</source>
        <comment>cUeberwachungskontakt</comment>
        <translation>.Kontrolní kontakt</translation>
    </message>
    <message>
        <source>.Ventil (out)</source>
        <comment>cVentilOut</comment>
        <translation>.Ventil (výstup)</translation>
    </message>
    <message>
        <source>.Ventil (in)</source>
        <comment>cVentilIn</comment>
        <translation>.Ventil (vstup)</translation>
    </message>
    <message>
        <source>Kessel-Temp.</source>
        <comment>cKesselTemp</comment>
        <translation>Tepl. kotle</translation>
    </message>
    <message>
        <source>WW-Sollwert</source>
        <comment>cWWSollwert</comment>
        <translation>Požadovaná tepl. TV</translation>
    </message>
    <message>
        <source>WW-Temp.</source>
        <comment>cWWTemp</comment>
        <translation>Tepl. TV</translation>
    </message>
    <message>
        <source>Aussentemp.</source>
        <comment>cAussentemp</comment>
        <translation>Venkovní tepl.</translation>
    </message>
    <message>
        <source>% Modulation Ventil</source>
        <comment>cPWMModulationsventil</comment>
        <translation>% Modulace ventilu</translation>
    </message>
    <message>
        <source>.Brenner/HZ</source>
        <comment>cBrenner_HZ</comment>
        <translation>.Hořák/topení</translation>
    </message>
    <message>
        <source>.Brenner/WW</source>
        <comment>cBrenner_WW</comment>
        <translation>.Hořák/TV</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>cDruck</comment>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRaumthermostat</comment>
        <translation>.Pokojový termostat</translation>
    </message>
    <message>
        <source>WW-Durchfluss</source>
        <comment>cWWDurchfluss</comment>
        <translation>Průtok TV</translation>
    </message>
    <message>
        <source>.Kesselpumpe</source>
        <comment>cKesselpumpe</comment>
        <translation>.Čerpadlo kotle</translation>
    </message>
    <message>
        <source>.FS1 LDW</source>
        <comment>cFS1_LDW</comment>
        <translation>.FS1 presostat vzduchu</translation>
    </message>
    <message>
        <source>.FS3 STB</source>
        <comment>cFS3_STB</comment>
        <translation>.FS3 havarijní termostat</translation>
    </message>
    <message>
        <source>.Umlenkventil WW</source>
        <comment>cUmlenkventilWW</comment>
        <translation>.Přepínací ventil TV</translation>
    </message>
    <message>
        <source>.Umlenkventil HZ</source>
        <comment>cUmlenkventilHZ</comment>
        <translation>.Přepínací ventil topení</translation>
    </message>
    <message>
        <source>Kesseltemp. RL</source>
        <comment>cKesseltempRL</comment>
        <translation>Tepl. kotle zpátečka</translation>
    </message>
    <message>
        <source>Kesseltemp. VL</source>
        <comment>cKesseltempVL</comment>
        <translation>Tepl. kotle výstup</translation>
    </message>
    <message>
        <source>PWM Gebläse</source>
        <comment>cPWMGeblaese</comment>
        <translation>PWM ventilátor</translation>
    </message>
    <message>
        <source>.Pumpe</source>
        <comment>cPumpe</comment>
        <translation>.Čerpadlo</translation>
    </message>
    <message>
        <source>.HZ-Betrieb</source>
        <comment>cHZBetrieb</comment>
        <translation>.Provoz topení</translation>
    </message>
    <message>
        <source>.WW-Betrieb</source>
        <comment>cWWBetrieb</comment>
        <translation>.Provoz TV</translation>
    </message>
    <message>
        <source>.Zapfen</source>
        <comment>cZapfen</comment>
        <translation>.Odběr TV</translation>
    </message>
    <message>
        <source>Abgastemp.</source>
        <comment>cAbgasTemp</comment>
        <translation>Tepl. spalin</translation>
    </message>
    <message>
        <source>WW-Temp. Speicher</source>
        <comment>cWWTempSpeicher</comment>
        <translation>Tepl. TV zásobník</translation>
    </message>
    <message>
        <source>Abregeltemp.</source>
        <comment>cAbregelTemp</comment>
        <translation>Omezovací tepl.</translation>
    </message>
    <message>
        <source>PWM Signal Pumpe</source>
        <comment>cPWMSignalPumpe</comment>
        <translation>Signál PWM čerpadla</translation>
    </message>
    <message>
        <source>.WW-Pumpe</source>
        <comment>cWWPumpe</comment>
        <translation>.Čerpadlo TV</translation>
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
        <translation>.Zpětné hlášení klapky</translation>
    </message>
    <message>
        <source>.V3</source>
        <comment>cV3</comment>
        <translation>.V3</translation>
    </message>
    <message>
        <source>.Klappe zu</source>
        <comment>cKlappeZU</comment>
        <translation>.Zavřít klapku</translation>
    </message>
    <message>
        <source>.Klappe Zünd</source>
        <comment>cKlappeZuend</comment>
        <translation>.Klapka zapalovací poloha</translation>
    </message>
    <message>
        <source>.Klappe auf</source>
        <comment>cKlappeAuf</comment>
        <translation>.Otevřít klapku</translation>
    </message>
    <message>
        <source>.Regelfreigabe</source>
        <comment>cRegelfreigabe</comment>
        <translation>.Uvolnění regulace</translation>
    </message>
    <message>
        <source>.Luftüberwachung</source>
        <comment>cDL</comment>
        <translation>.Kontrola vzduchu</translation>
    </message>
    <message>
        <source>Modulationssollwert</source>
        <comment>cModulationssollwert</comment>
        <translation>Požadovaná hodnota modulace</translation>
    </message>
    <message>
        <source>.STB Test</source>
        <comment>cSTBTEST</comment>
        <translation>.Test havarijního termostatu</translation>
    </message>
    <message>
        <source>.Anlaufsignal</source>
        <comment>cAnlaufsignal</comment>
        <translation>.Signál startu</translation>
    </message>
    <message>
        <source>.Limit Start</source>
        <comment>cLimitStart</comment>
        <translation>.Limit start</translation>
    </message>
    <message>
        <source>.Limit Betrieb</source>
        <comment>cLimitBetrieb</comment>
        <translation>.Limit provoz</translation>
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
        <translation>%1 [%2]: Min=%3 není menší než Max=%4, načteno jako %5 a %6</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 nelze přečíst</translation>
    </message>
    <message>
        <source>%1 [%2]: %3 weitere Werte sind unbrauchbar</source>
        <translation>%1 [%2]: dalších %3 hodnot je nepoužitelných</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist kein Datentyp, gelesen als SChar</source>
        <translation>%1 [%2]: %3=%4 není datový typ, načteno jako SChar</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist keine Zahl, gelesen als %5</source>
        <translation>%1 [%2]: %3=%4 není číslo, načteno jako %5</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist negativ, keine Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 je záporné, nenačteny žádné hodnoty</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist mehr als %5, nur %5 Messgrößen gelesen</source>
        <translation>%1 [%2]: %3=%4 je více než %5, načteno jen %5 hodnot</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <source>Ini-file not found. Quit program now.</source>
        <translation>Soubor ini nebyl nalezen. Program bude ukončen.</translation>
    </message>
    <message>
        <source>No device found!
Please check connection!</source>
        <translation>Nebylo nalezeno žádné zařízení!
Zkontrolujte připojení!</translation>
    </message>
    <message>
        <source>ZV-Address not found</source>
        <translation>Adresa ZV nenalezena</translation>
    </message>
    <message>
        <source>New device found!</source>
        <translation>Nalezeno nové zařízení!</translation>
    </message>
    <message>
        <source>Geräte...</source>
        <translation>Zařízení...</translation>
    </message>
    <message>
        <source>Mit eBUS-Adapter verbinden?</source>
        <translation>Připojit k adaptéru eBUS?</translation>
    </message>
    <message>
        <source>Bitte konfigurieren Sie die Schnittstelle...</source>
        <translation>Nakonfigurujte prosím rozhraní...</translation>
    </message>
    <message>
        <source>Scan wir ausgeführt...</source>
        <translation>Probíhá vyhledávání...</translation>
    </message>
    <message>
        <source>DataLogger schließen?</source>
        <translation>Zavřít DataLogger?</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Otevřít grafický soubor</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>Grafik-Dateien (*.BMP *.WMF)</source>
        <translation>Grafické soubory (*.BMP *.WMF)</translation>
    </message>
    <message>
        <source> existiert bereits!</source>
        <translation> již existuje!</translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen der Datei</source>
        <translation>Chyba při vytváření souboru</translation>
    </message>
    <message>
        <source>existiert nicht!</source>
        <translation>neexistuje!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Chyba při otevírání souboru</translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Soubor </translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Čeština</translation>
    </message>
</context>
<context>
    <name>ParamFileTexts</name>
    <message>
        <source>Adresse fehlerhaft : </source>
        <translation>Chybná adresa : </translation>
    </message>
    <message>
        <source>Format von folgendem Parameter fehlerhaft : </source>
        <translation>Chybný formát následujícího parametru : </translation>
    </message>
    <message>
        <source>Folgender Parameter außerhalb des gültigen Bereichs : </source>
        <translation>Následující parametr je mimo rozsah : </translation>
    </message>
    <message>
        <source>Bereich fehlerhaft : </source>
        <translation>Chybný rozsah : </translation>
    </message>
    <message>
        <source>End-Adresse nicht größer als Start-Adresse : </source>
        <translation>Koncová adresa není větší než počáteční : </translation>
    </message>
    <message>
        <source>Keine Zeile für Adresse : </source>
        <translation>Žádný řádek pro adresu : </translation>
    </message>
    <message>
        <source>Wrong format of file</source>
        <translation>Nesprávný formát souboru</translation>
    </message>
    <message>
        <source>Different device! Scan,please</source>
        <translation>Jiné zařízení! Proveďte prosím skenování</translation>
    </message>
    <message>
        <source>Disabled parameter out of limits!</source>
        <translation>Zakázaný parametr mimo meze!</translation>
    </message>
</context>
<context>
    <name>ReportMissingSymbolFile</name>
    <message>
        <source>No communication to device!</source>
        <translation>Žádná komunikace se zařízením!</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Soubor </translation>
    </message>
    <message>
        <source> is not valid!</source>
        <translation> není platný!</translation>
    </message>
    <message>
        <source>No Syc-files found!</source>
        <translation>Nebyly nalezeny žádné soubory Syc!</translation>
    </message>
    <message>
        <source> is missing!</source>
        <translation> chybí!</translation>
    </message>
    <message>
        <source> Syc-files found!</source>
        <translation> souborů Syc nalezeno!</translation>
    </message>
    <message>
        <source>Special version!</source>
        <translation>Speciální verze!</translation>
    </message>
    <message>
        <source>Latest Firmware found: Fw</source>
        <translation>Nejnovější nalezený firmware: Fw</translation>
    </message>
    <message>
        <source>Firmware: Fw</source>
        <translation>Firmware: Fw</translation>
    </message>
    <message>
        <source> needed!</source>
        <translation> je potřeba!</translation>
    </message>
</context>
<context>
    <name>SymbolsTexts</name>
    <message>
        <source>nach &quot;Reset(txt)&quot;: IoResult=%1</source>
        <translation>po &quot;Reset(txt)&quot;: IoResult=%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exsist</source>
        <translation>Soubor &quot;%1&quot; neexistuje</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; nicht vorhanden</source>
        <translation>Soubor &quot;%1&quot; nenalezen</translation>
    </message>
    <message>
        <source>Can not open file &quot;%1&quot; </source>
        <translation>Nelze otevřít soubor &quot;%1&quot; </translation>
    </message>
    <message>
        <source>%1DataType%2 changes to  &quot;dtBit&quot; !</source>
        <translation>%1DataType%2 se mění na &quot;dtBit&quot;!</translation>
    </message>
    <message>
        <source>Variable %1 unknown</source>
        <translation>Proměnná %1 neznámá</translation>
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
        <translation> Hodnota mimo meze!</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Zap</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp</translation>
    </message>
</context>
<context>
    <name>TextFileChannel</name>
    <message>
        <source>Fehler beim Erstellen der Datei</source>
        <translation>Chyba při vytváření souboru</translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Soubor </translation>
    </message>
    <message>
        <source>existiert nicht!</source>
        <translation>neexistuje!</translation>
    </message>
    <message>
        <source>Datei öffnen...</source>
        <translation>Otevřít soubor...</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Chyba při otevírání souboru</translation>
    </message>
    <message>
        <source> existiert bereits!</source>
        <translation> již existuje!</translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>Datei speichern...</source>
        <translation>Uložit soubor...</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei </source>
        <translation>Chyba při zápisu souboru </translation>
    </message>
</context>
<context>
    <name>TfrmBusstruct</name>
    <message>
        <source>Busstruktur</source>
        <translation>Struktura sběrnice</translation>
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
        <translation>Vybráno příliš mnoho hodnot!</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Výběr dat</translation>
    </message>
    <message>
        <source>Busteilnehmer</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Messgrößen</source>
        <translation>Hodnoty</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Alle anwählen</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Alle &amp;Resetten</source>
        <translation>Zrušit vý&amp;běr</translation>
    </message>
    <message>
        <source>&amp;Dicke Linien</source>
        <translation>&amp;Silné čáry</translation>
    </message>
    <message>
        <source>temporäre Sicherungsdatei</source>
        <translation>dočasný záložní soubor</translation>
    </message>
    <message>
        <source>&amp;Uebernehmen</source>
        <translation>&amp;Převzít</translation>
    </message>
</context>
<context>
    <name>TfrmDataLogger</name>
    <message>
        <source>Das Gerät lehnt die Datalogger-Anfrage ab (0x82)</source>
        <translation>Zařízení odmítá požadavek dataloggeru (0x82)</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Vzorkovací frekvence</translation>
    </message>
    <message>
        <source>Start...Stop</source>
        <translation>Start...Stop</translation>
    </message>
    <message>
        <source>Datenaufzeichnung</source>
        <translation>Záznam dat</translation>
    </message>
    <message>
        <source>Ein anderes Datalogger-Fenster zeichnet bereits auf!</source>
        <translation>Jiné okno dataloggeru již zaznamenává!</translation>
    </message>
    <message>
        <source>Über dieses Protokoll nicht erreichbar, nicht aufgezeichnet: %1</source>
        <translation>Tímto protokolem nedostupné, nezaznamenáno: %1</translation>
    </message>
    <message>
        <source>Keine Messgrößen ausgewählt!!</source>
        <translation>Nejsou vybrány žádné veličiny!!</translation>
    </message>
    <message>
        <source>Es werden höchstens %1 Messgrößen aufgezeichnet; nicht aufgezeichnet: %2</source>
        <translation>Zaznamenává se nejvýše %1 veličin; nezaznamenáno: %2</translation>
    </message>
    <message>
        <source>Zu wenig freier Speicher (%1 % belegt): die Aufzeichnung wird nicht gestartet.</source>
        <translation>Příliš málo volné paměti (%1 % obsazeno): záznam se nespustí.</translation>
    </message>
    <message>
        <source>Anzeigebereich</source>
        <translation>Rozsah zobrazení</translation>
    </message>
    <message>
        <source>Close: &lt;Back&gt;
Visible/unvisible: &lt;Space&gt;
Color: &lt;Enter&gt;
Linewidth:&lt;+/-&gt;
Linestyle:&lt;Strg&gt;</source>
        <translation>Zavřít: &lt;Backspace&gt;
Viditelná/neviditelná: &lt;Mezerník&gt;
Barva: &lt;Enter&gt;
Tloušťka: &lt;+/-&gt;
Styl: &lt;Ctrl&gt;</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Protokolldatei einlesen</source>
        <translation>Načíst soubor protokolu</translation>
    </message>
    <message>
        <source>Protokolldatei speichern</source>
        <translation>Uložit soubor protokolu</translation>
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
        <translation>Pauza</translation>
    </message>
    <message>
        <source>10 Seiten zurück scrollen</source>
        <translation>Posunout o 10 stran zpět</translation>
    </message>
    <message>
        <source>1 Seite zurück scrollen</source>
        <translation>Posunout o 1 stranu zpět</translation>
    </message>
    <message>
        <source>1 Seite vor scrollen</source>
        <translation>Posunout o 1 stranu vpřed</translation>
    </message>
    <message>
        <source>10 Seiten vor scrollen</source>
        <translation>Posunout o 10 stran vpřed</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Výběr dat</translation>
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
        <translation>Čáry</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Temperatur [°C]</source>
        <translation>Teplota [°C]</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Flammenstrom</source>
        <translation>Ionizační proud</translation>
    </message>
    <message>
        <source>Digital signals</source>
        <translation>Digitální signály</translation>
    </message>
    <message>
        <source>Grafik exportieren (SVG, PNG, PDF)...</source>
        <translation>Exportovat graf (SVG, PNG, PDF)...</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren...</source>
        <translation>Exportovat záznam jako CSV...</translation>
    </message>
    <message>
        <source>Drehzahl [U/min]</source>
        <translation>Otáčky [ot/min]</translation>
    </message>
    <message>
        <source>Grenzen der Y-Achse</source>
        <translation>Meze osy Y</translation>
    </message>
    <message>
        <source>Incorrect input!</source>
        <translation>Nesprávný vstup!</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... a %1 dalších</translation>
    </message>
    <message>
        <source>Soll die Protokolldatei des Datenloggers gespeichert werden?</source>
        <translation>Uložit soubor protokolu dataloggeru?</translation>
    </message>
    <message>
        <source>Graphik-Datei speichern</source>
        <translation>Uložit grafický soubor</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG)|*.LOG</source>
        <translation>Soubor LOG (*.LOG)|*.LOG</translation>
    </message>
    <message>
        <source>Relative Zeit in Datei?</source>
        <translation>Relativní čas v souboru?</translation>
    </message>
    <message>
        <source>Error while writing file!</source>
        <translation>Chyba při zápisu souboru!</translation>
    </message>
    <message>
        <source>Grafik exportieren</source>
        <translation>Exportovat graf</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)|*.svg|PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf</source>
        <translation>Grafika SVG (*.svg)|*.svg|Obrázek PNG (*.png)|*.png|Dokument PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat</source>
        <translation>Neznámý formát obrázku</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren</source>
        <translation>Exportovat záznam jako CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv</source>
        <translation>Soubor CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Otevřít grafický soubor</translation>
    </message>
    <message>
        <source>%1: die Datei ist zu groß (%2 MB).</source>
        <translation>%1: soubor je příliš velký (%2 MB).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung &quot;%1&quot; wurde nicht gespeichert.
Soll sie aus %2 angezeigt werden?</source>
        <translation>Záznam &quot;%1&quot; nebyl uložen.
Zobrazit jej z %2?</translation>
    </message>
</context>
<context>
    <name>TfrmEEpromDyn</name>
    <message>
        <source>Service kann wegen Offline-Mode nicht ausgeführt werden!</source>
        <translation>Službu nelze provést v režimu offline!</translation>
    </message>
    <message>
        <source>Parameter out of limits!</source>
        <translation>Parametr mimo meze!</translation>
    </message>
    <message>
        <source>Neustart ausführen!</source>
        <translation>Restartujte zařízení!</translation>
    </message>
    <message>
        <source>Lade %1.syc aus Arbeitsverzeichnis?</source>
        <translation>Načíst %1.syc z pracovního adresáře?</translation>
    </message>
    <message>
        <source>Lade %1</source>
        <translation>Načíst %1</translation>
    </message>
    <message>
        <source>M51 laden</source>
        <translation>Načíst M51</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not exists!</source>
        <translation>Soubor &quot;%1&quot; neexistuje!</translation>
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
        <translation>Chybí symbol %1: oblast nelze použít</translation>
    </message>
    <message>
        <source>Keine Symboldatei geladen</source>
        <translation>Není načten žádný soubor symbolů</translation>
    </message>
    <message>
        <source>Auslesen läuft...</source>
        <translation>Probíhá vyčítání...</translation>
    </message>
    <message>
        <source>Eintragen läuft...</source>
        <translation>Probíhá zápis...</translation>
    </message>
    <message>
        <source>Rücklesen läuft...</source>
        <translation>Probíhá zpětné čtení...</translation>
    </message>
    <message>
        <source>Ausgelesen</source>
        <translation>Vyčteno</translation>
    </message>
    <message>
        <source>Eingetragen und zurückgelesen</source>
        <translation>Zapsáno a zpětně přečteno</translation>
    </message>
    <message>
        <source>Übertragung fehlgeschlagen</source>
        <translation>Přenos selhal</translation>
    </message>
    <message>
        <source>Eintragen fehlgeschlagen!</source>
        <translation>Zápis selhal!</translation>
    </message>
    <message>
        <source>Der Bereich muss erneut eingetragen werden!</source>
        <translation>Oblast je nutné zapsat znovu!</translation>
    </message>
    <message>
        <source>%1 (%2 statt %3)</source>
        <translation>%1 (%2 místo %3)</translation>
    </message>
    <message>
        <source>Rücklesen nicht möglich</source>
        <translation>Zpětné čtení není možné</translation>
    </message>
    <message>
        <source>Zweite Kopie angefordert (em_ee_redund = %1)</source>
        <translation>Druhá kopie vyžádána (em_ee_redund = %1)</translation>
    </message>
    <message>
        <source>em_ee_redund fehlt: zweite Kopie nicht angefordert</source>
        <translation>em_ee_redund chybí: druhá kopie nevyžádána</translation>
    </message>
    <message>
        <source>Zweite Kopie nicht angefordert</source>
        <translation>Druhá kopie nevyžádána</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC zurückgesetzt</source>
        <translation>EEA_STATUS_BCC vynulován</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt</source>
        <translation>EEA_STATUS_BCC chybí: stav nevynulován</translation>
    </message>
    <message>
        <source>Anforderung fehlgeschlagen</source>
        <translation>Požadavek selhal</translation>
    </message>
    <message>
        <source>Warteschlange voll: nichts gesendet</source>
        <translation>Fronta je plná: nic nebylo odesláno</translation>
    </message>
    <message>
        <source>Gerätetabelle voll: Fenster nicht eingetragen</source>
        <translation>Tabulka zařízení je plná: okno nebylo zaregistrováno</translation>
    </message>
    <message>
        <source>%1 geladen</source>
        <translation>Načteno: %1</translation>
    </message>
    <message>
        <source>%1 gespeichert</source>
        <translation>Uloženo: %1</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Vyčíst</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>&amp;Zapsat</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Načíst</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Parametertyp</source>
        <translation>Typ parametru</translation>
    </message>
    <message numerus="yes">
        <source>Rücklesen: %n Adresse(n) abweichend: %1</source>
        <translation>
            <numerusform>Zpětné čtení: %n adresa se liší: %1</numerusform>
            <numerusform>Zpětné čtení: %n adresy se liší: %1</numerusform>
            <numerusform>Zpětné čtení: %n adres se liší: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOsslarKLD</name>
    <message>
        <source>Prozesswerte</source>
        <translation>Procesní hodnoty</translation>
    </message>
    <message>
        <source>Einstellbare Parameter </source>
        <translation>Nastavitelné parametry </translation>
    </message>
    <message>
        <source>Fest eingestellte Parameter</source>
        <translation>Pevně nastavené parametry</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Linienschreiber</source>
        <translation>Zapisovač</translation>
    </message>
    <message>
        <source>Sicherheitskette</source>
        <translation>Bezpečnostní řetězec</translation>
    </message>
    <message>
        <source>Fernentriegelung</source>
        <translation>Dálkové odblokování</translation>
    </message>
    <message>
        <source>Entriegelungs- /Info-Taster</source>
        <translation>Tlačítko odblokování /info</translation>
    </message>
    <message>
        <source>Feuerstoß EIN</source>
        <translation>Plamenný impuls ZAP</translation>
    </message>
    <message>
        <source>Druckwächter</source>
        <translation>Tlakový spínač</translation>
    </message>
    <message>
        <source>Flammenmeldung</source>
        <translation>Hlášení plamene</translation>
    </message>
    <message>
        <source>Kühlluft</source>
        <translation>Chladicí vzduch</translation>
    </message>
    <message>
        <source>Vorspülung</source>
        <translation>Předvětrání</translation>
    </message>
    <message>
        <source>Kühlen mit Verbrennungsluft</source>
        <translation>Chlazení spalovacím vzduchem</translation>
    </message>
    <message>
        <source>Zündtrafo</source>
        <translation>Zapalovací transformátor</translation>
    </message>
    <message>
        <source>Gas-Ventil</source>
        <translation>Plynový ventil</translation>
    </message>
    <message>
        <source>Abgasklappe</source>
        <translation>Klapka spalin</translation>
    </message>
    <message>
        <source>Brenner EIN</source>
        <translation>Hořák ZAP</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Verbrennungsluft-Ventil</source>
        <translation>Ventil spalovacího vzduchu</translation>
    </message>
    <message>
        <source>Ejektorluft-Ventil</source>
        <translation>Ventil vzduchu ejektoru</translation>
    </message>
    <message>
        <source>Vorspülung läuft</source>
        <translation>Probíhá předvětrání</translation>
    </message>
    <message>
        <source>Kühlluft-Ventil</source>
        <translation>Ventil chladicího vzduchu</translation>
    </message>
    <message>
        <source>00: Startstellung</source>
        <translation>00: Výchozí poloha</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <translation>01/A1: Čekací doba</translation>
    </message>
    <message>
        <source>A2: Sicherheitszeit im Anlauf</source>
        <translation>A2: Bezpečnostní doba při náběhu</translation>
    </message>
    <message>
        <source>03:</source>
        <translation>03:</translation>
    </message>
    <message>
        <source>A4: Flammenbetrieb</source>
        <translation>A4: Provoz s plamenem</translation>
    </message>
    <message>
        <source>CL: Kühlung</source>
        <translation>CL: Chlazení</translation>
    </message>
    <message>
        <source>P0: Vorspülen</source>
        <translation>P0: Předvětrání</translation>
    </message>
    <message>
        <source>Luftvorlauf/Luftnachlauf</source>
        <translation>Předběh vzduchu/Doběh vzduchu</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <comment>P03</comment>
        <translation>01/A1: Čekací doba</translation>
    </message>
    <message>
        <source>P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf</source>
        <translation>P0/A0: Předvětrání nebo předběh vzduchu/doběh vzduchu</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>01/A1: Flammensignal bei Brenner AUS vorhanden</source>
        <translation>01/A1: Signál plamene přítomen při hořáku VYP</translation>
    </message>
    <message>
        <source>A2: Anlauf ohne Flammenmeldung</source>
        <translation>A2: Náběh bez hlášení plamene</translation>
    </message>
    <message>
        <source>A4: Flammenausfall im Betrieb</source>
        <translation>A4: Výpadek plamene za provozu</translation>
    </message>
    <message>
        <source>d0: Druckwächterkontrolle negativ</source>
        <translation>d0: Kontrola tlakového spínače negativní</translation>
    </message>
    <message>
        <source>d2: Anlauf ohne Druckwächtermeldung</source>
        <translation>d2: Náběh bez hlášení tlakového spínače</translation>
    </message>
    <message>
        <source>CL: Ausfall Kühlung</source>
        <translation>CL: Výpadek chlazení</translation>
    </message>
    <message>
        <source>d4: Druckwächterausfall im Betrieb</source>
        <translation>d4: Výpadek tlakového spínače za provozu</translation>
    </message>
    <message>
        <source>CP: Kühlluft bei Vorspülung</source>
        <translation>CP: Chladicí vzduch při předvětrání</translation>
    </message>
    <message>
        <source>dP: Druckwächtermeldung fehlt bei Vorspülung</source>
        <translation>dP: Chybí hlášení tlakového spínače při předvětrání</translation>
    </message>
    <message>
        <source>30: CRC-Fehler einstellbare Parameter </source>
        <translation>30: Chyba CRC nastavitelných parametrů </translation>
    </message>
    <message>
        <source>31: CRC-Fehler festeingestellte Parameter </source>
        <translation>31: Chyba CRC pevně nastavených parametrů </translation>
    </message>
    <message>
        <source>51: Sicherung F1 defekt oder Sicherheitskette unterbrochen</source>
        <translation>51: Pojistka F1 vadná nebo přerušený bezpečnostní řetězec</translation>
    </message>
    <message>
        <source>52: Permanente Fernentriegelung</source>
        <translation>52: Trvalé dálkové odblokování</translation>
    </message>
    <message>
        <source>53: Taktzyklus zu kurz</source>
        <translation>53: Příliš krátký spínací cyklus</translation>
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
        <translation>56: Příliš krátká doba přestávky</translation>
    </message>
    <message>
        <source>Eingangssignale</source>
        <translation>Vstupní signály</translation>
    </message>
    <message>
        <source>Ausgangssignale</source>
        <translation>Výstupní signály</translation>
    </message>
    <message>
        <source>Flammensignal</source>
        <translation>Signál plamene</translation>
    </message>
    <message>
        <source>Sperrzähler</source>
        <translation>Čítač blokování</translation>
    </message>
    <message>
        <source>s Mindestbrenndauer</source>
        <translation>s Minimální doba hoření</translation>
    </message>
    <message>
        <source>s Minimale Pausenzeit</source>
        <translation>s Minimální doba přestávky</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Programmstatus</source>
        <translation>Stav programu</translation>
    </message>
    <message>
        <source>Aktuelle Störmeldung</source>
        <translation>Aktuální hlášení poruchy</translation>
    </message>
    <message>
        <source>Letzte Störmeldung (P03)</source>
        <translation>Poslední hlášení poruchy (P03)</translation>
    </message>
    <message>
        <source>Programmstatus bei letzter Störmeldung (P03)</source>
        <translation>Stav programu při posledním hlášení poruchy (P03)</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;pustit</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <translation>Práh vypnutí</translation>
    </message>
</context>
<context>
    <name>ardulen::TAboutBox</name>
    <message>
        <source>Über</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Service- und Diagnoseprogramm für Feuerungsautomaten und Regler</source>
        <translation>Servisní a diagnostický program pro řídicí automaty hořáků a regulátory</translation>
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
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Statistik</source>
        <translation>&amp;Statistika</translation>
    </message>
    <message>
        <source>&amp;Protokoll</source>
        <translation>&amp;Protokol</translation>
    </message>
    <message>
        <source>&amp;Einstellbare Parameter</source>
        <translation>&amp;Nastavitelné parametry</translation>
    </message>
    <message>
        <source>&amp;Fest eingestellte Parameter</source>
        <translation>&amp;Pevně nastavené parametry</translation>
    </message>
    <message>
        <source>F&amp;achmannparameter</source>
        <translation>Parametry &amp;odborníka</translation>
    </message>
    <message>
        <source>S&amp;icherheitsparameter</source>
        <translation>Bezpečnostní parametr&amp;y</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Kaskádově</translation>
    </message>
    <message>
        <source>&amp;Symbole anordnen</source>
        <translation>&amp;Uspořádat ikony</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Terminál</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Sch&amp;nittstelle</source>
        <translation>&amp;Rozhraní</translation>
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
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Němčina</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;Angličtina</translation>
    </message>
    <message>
        <source>&amp;USA</source>
        <translation>&amp;USA</translation>
    </message>
    <message>
        <source>&amp;Französisch</source>
        <translation>&amp;Francouzština</translation>
    </message>
    <message>
        <source>&amp;Spanisch</source>
        <translation>Š&amp;panělština</translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation>&amp;Italština</translation>
    </message>
    <message>
        <source>&amp;Tschechisch</source>
        <translation>Če&amp;ština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Ü&amp;ber</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schránka</translation>
    </message>
    <message>
        <source>SaveBitmap</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>&amp;Entwicklung</source>
        <translation>&amp;Vývoj</translation>
    </message>
    <message>
        <source>&amp;Sonderzugriff</source>
        <translation>Zvláštní &amp;přístup</translation>
    </message>
    <message>
        <source>&amp;EEPROM</source>
        <translation>&amp;EEPROM</translation>
    </message>
    <message>
        <source>eBus-Trigger</source>
        <translation>Spouštěč eBus</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Loading file...</source>
        <translation>Načítání souboru...</translation>
    </message>
    <message>
        <source>Verbinden mit </source>
        <translation>Připojování k </translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Připojení se nezdařilo!</translation>
    </message>
    <message>
        <source>Mail senden an: </source>
        <translation>Odeslat e-mail na: </translation>
    </message>
    <message>
        <source>&amp;Grafik</source>
        <translation>&amp;Grafika</translation>
    </message>
    <message>
        <source>Grafik kann nicht geladen werden: </source>
        <translation>Obrázek nelze načíst: </translation>
    </message>
    <message>
        <source>D&amp;rucken</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>Drucker &amp;einrichten</source>
        <translation>&amp;Nastavení tiskárny</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Tisk není možný</translation>
    </message>
    <message>
        <source>&amp;Find Adr</source>
        <translation>&amp;Najít adr.</translation>
    </message>
    <message>
        <source>&amp;Busscan</source>
        <translation>&amp;Skenování sběrnice</translation>
    </message>
    <message>
        <source>KL&amp;D/RGT/VM</source>
        <translation>KL&amp;D/RGT/VM</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Zastavit skenování</translation>
    </message>
</context>
<context>
    <name>ardulen::TSComTerminal</name>
    <message>
        <source>SCom-Monitor - stopped</source>
        <translation>Monitor SCom - zastaven</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>SCom-Monitor activated</source>
        <translation>Monitor SCom aktivován</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Terminal file (*.TXT)</source>
        <translation>Soubor terminálu (*.TXT)</translation>
    </message>
    <message>
        <source>Logdatei kann nicht angelegt werden: </source>
        <translation>Nelze vytvořit soubor záznamu: </translation>
    </message>
    <message>
        <source>maximale Anzahl Zeilen</source>
        <translation>maximální počet řádků</translation>
    </message>
    <message>
        <source>Anzahl Zeilen = [4..1024]</source>
        <translation>Počet řádků = [4..1024]</translation>
    </message>
    <message>
        <source>Suchen der unbkannten SCom-Adresse</source>
        <translation>Hledání neznámé adresy SCom</translation>
    </message>
    <message>
        <source>SCom-Adresse [1..127]</source>
        <translation>Adresa SCom [1..127]</translation>
    </message>
    <message>
        <source>Absetzen eines SCom-Telegramms</source>
        <translation>Odeslání telegramu SCom</translation>
    </message>
    <message>
        <source>SCom-Kommando [D R X .. ] =</source>
        <translation>Příkaz SCom [D R X .. ] =</translation>
    </message>
    <message>
        <source>Unbekanntes Kommando: </source>
        <translation>Neznámý příkaz: </translation>
    </message>
    <message>
        <source>SCom-Adresse: </source>
        <translation>Adresa SCom: </translation>
    </message>
    <message>
        <source> von Adr=</source>
        <translation> od adr.=</translation>
    </message>
    <message>
        <source>&amp;Hexadezimal</source>
        <translation>&amp;Šestnáctkově</translation>
    </message>
    <message>
        <source>&amp;Mixed</source>
        <translation>&amp;Smíšeně</translation>
    </message>
    <message>
        <source>&amp;Dezimal</source>
        <translation>&amp;Desítkově</translation>
    </message>
    <message>
        <source>&amp;Zeit [ms]</source>
        <translation>Č&amp;as [ms]</translation>
    </message>
    <message>
        <source>&amp;SCom-State</source>
        <translation>Stav &amp;SCom</translation>
    </message>
    <message>
        <source>Daten-&amp;Richtung</source>
        <translation>Směr &amp;dat</translation>
    </message>
    <message>
        <source>SCom-Adresse</source>
        <translation>Adresa SCom</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;pustit</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Stop L&amp;ogfile</source>
        <translation>Zastavit soubor zá&amp;znamu</translation>
    </message>
    <message>
        <source>Start L&amp;ogfile</source>
        <translation>Spustit soubor zá&amp;znamu</translation>
    </message>
    <message>
        <source>A&amp;nzahl Zeilen</source>
        <translation>&amp;Počet řádků</translation>
    </message>
    <message>
        <source>XChgByte</source>
        <translation>XChgByte</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Záznam chyb</translation>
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
        <translation>Port &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Baudrate: </source>
        <translation>&amp;Rychlost: </translation>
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
        <translation>&amp;Hardwarové echo</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Připojit</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Odpojit</translation>
    </message>
    <message>
        <source>&amp;Opto-Adapter-Test</source>
        <translation>Test &amp;optického adaptéru</translation>
    </message>
    <message>
        <source>&amp;COM-Port finden</source>
        <translation>&amp;Najít port COM</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>odpojeno</translation>
    </message>
    <message>
        <source>Unterstütze Geräte: </source>
        <translation>Podporovaná zařízení: </translation>
    </message>
    <message>
        <source>ungültige Baudrate !</source>
        <translation>neplatná rychlost!</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusAdr</name>
    <message>
        <source>Zuordnung MasterAdressen</source>
        <translation>Přiřazení adres master</translation>
    </message>
    <message>
        <source>MasterAdresse</source>
        <translation>Adresa master</translation>
    </message>
    <message>
        <source>SlaveAdresse</source>
        <translation>Adresa slave</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Funkce</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusStpDlg</name>
    <message>
        <source>eBus einstellen</source>
        <translation>Nastavení eBus</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Adaptertyp</source>
        <translation>Typ adaptéru</translation>
    </message>
    <message>
        <source>passiv (VxD-Verbindung)</source>
        <translation>pasivní (připojení VxD)</translation>
    </message>
    <message>
        <source>aktiv (direkte Verbindung)</source>
        <translation>aktivní (přímé připojení)</translation>
    </message>
    <message>
        <source>aktiv (Modem-Verbindung)</source>
        <translation>aktivní (připojení modemem)</translation>
    </message>
    <message>
        <source>Dialog (USB)</source>
        <translation>Dialog (USB)</translation>
    </message>
    <message>
        <source>eBus-Adresse des PCs</source>
        <translation>Adresa eBus počítače</translation>
    </message>
    <message>
        <source>sonst</source>
        <translation>jiná</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>odpojeno</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Připojit</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Odpojit</translation>
    </message>
    <message>
        <source>Vers&amp;ion</source>
        <translation>Ver&amp;ze</translation>
    </message>
    <message>
        <source>&amp;DebugWindow</source>
        <translation>Okno la&amp;dění</translation>
    </message>
    <message>
        <source>Sperr&amp;Zähler</source>
        <translation>Čítač &amp;blokování</translation>
    </message>
    <message>
        <source>Auto&amp;Wiederholen</source>
        <translation>Automatické &amp;opakování</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Einstellung der PC Ebus-Adresse</source>
        <translation>Nastavení adresy eBus počítače</translation>
    </message>
    <message>
        <source>eBus-Master-Adresse</source>
        <translation>Adresa master eBus</translation>
    </message>
    <message>
        <source>Einstellung des Sperrzählers für diesen PC</source>
        <translation>Nastavení čítače blokování pro tento počítač</translation>
    </message>
    <message>
        <source>Sperrzähler [1..25] =</source>
        <translation>Čítač blokování [1..25] =</translation>
    </message>
    <message>
        <source>Automatische Wiederholung von Telegrammen</source>
        <translation>Automatické opakování telegramů</translation>
    </message>
    <message>
        <source>Anzahl Wiederholversuche [1..25] =</source>
        <translation>Počet opakování [1..25] =</translation>
    </message>
    <message>
        <source>PC als AutoSyn-Geneartor</source>
        <translation>Počítač jako generátor AutoSyn</translation>
    </message>
    <message>
        <source>AutoSyn-Zeit [30..500] mSec =</source>
        <translation>Doba AutoSyn [30..500] mSec =</translation>
    </message>
    <message>
        <source>Soll der VxD-AutoSyn-Generator abgeschaltet werden ?</source>
        <translation>Má být generátor VxD AutoSyn vypnut ?</translation>
    </message>
</context>
</TS>
