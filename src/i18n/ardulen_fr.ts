<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>AppController</name>
    <message>
        <source>Protokoll nicht verfügbar: </source>
        <translation>Protocole non disponible : </translation>
    </message>
</context>
<context>
    <name>CommTexts</name>
    <message>
        <source>LoadLibrary(%1) failed!</source>
        <translation>Échec de LoadLibrary(%1) !</translation>
    </message>
    <message>
        <source>Function &quot;%1&quot; not found</source>
        <translation>Fonction &quot;%1&quot; introuvable</translation>
    </message>
    <message>
        <source>FreeLibrary(%1) failed!</source>
        <translation>Échec de FreeLibrary(%1) !</translation>
    </message>
    <message>
        <source>funktion &quot;eBUS_DisConnect&quot; war erfolglos ???</source>
        <translation>La fonction &quot;eBUS_DisConnect&quot; a échoué ???</translation>
    </message>
    <message>
        <source>Connecting error!</source>
        <translation>Erreur de connexion !</translation>
    </message>
    <message>
        <source>No address initialized!</source>
        <translation>Aucune adresse initialisée !</translation>
    </message>
    <message>
        <source>Telegramm error</source>
        <translation>Erreur de télégramme</translation>
    </message>
    <message>
        <source>Property &quot;XChgBytes[..]&quot;: index=%1 is out of range !</source>
        <translation>Propriété &quot;XChgBytes[..]&quot; : index=%1 hors limites !</translation>
    </message>
</context>
<context>
    <name>EpxTexts</name>
    <message>
        <source>An den Busteilnehmer können keine Daten übertragen werden! </source>
        <translation>Aucune donnée ne peut être transférée à l&apos;appareil du bus ! </translation>
    </message>
    <message>
        <source>Der Busteilnehmer dieses Fensters ist nach einem neuen Bus-Scan nicht mehr vorhanden. Bitte das Fenster schließen und neu öffnen.</source>
        <translation>L&apos;appareil du bus de cette fenêtre n&apos;existe plus après un nouveau scan du bus. Veuillez fermer la fenêtre et la rouvrir.</translation>
    </message>
    <message>
        <source>WW-Fühler/Turbine entfernen und Master-Reset durchführen,um neue Epx-Datei zu erzeugen</source>
        <translation>Retirer la sonde ECS/turbine et effectuer un Master-Reset pour créer un nouveau fichier Epx</translation>
    </message>
    <message>
        <source>EEProm-Daten einlesen</source>
        <translation>Lire les données EEProm</translation>
    </message>
    <message>
        <source>Start;Ziel:</source>
        <translation>Début;Fin :</translation>
    </message>
    <message>
        <source>EEProm auslesen...</source>
        <translation>Lecture de l&apos;EEProm...</translation>
    </message>
    <message>
        <source>zu viele Zeilen für eine EEPROM-Liste</source>
        <translation>trop de lignes pour une liste EEPROM</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Start-Adresse Datenübertragung</source>
        <translation>Adresse de début du transfert de données</translation>
    </message>
    <message>
        <source>End-Adresse Datenübertragung</source>
        <translation>Adresse de fin du transfert de données</translation>
    </message>
    <message>
        <source>CRC-Berechnung notwendig? 0= nein/1= ja</source>
        <translation>Calcul CRC nécessaire ? 0= non/1= oui</translation>
    </message>
    <message>
        <source>EEProm-Daten eintragen</source>
        <translation>Écrire les données EEProm</translation>
    </message>
    <message>
        <source>CRC-error in device</source>
        <translation>Erreur CRC dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Lesen der Adresse %1 fehlgeschlagen; es wurde nichts geschrieben.</source>
        <translation>Échec de la lecture de l&apos;adresse %1 ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Das Protokoll hat den Auftrag abgelehnt (Warteschlange voll). Bitte später noch einmal versuchen.</source>
        <translation>Le protocole a refusé la demande (file d&apos;attente pleine). Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Nach dem Schreiben wurden diese Adressen anders gelesen:</source>
        <translation>Après l&apos;écriture, ces adresses ont été relues différemment :</translation>
    </message>
    <message>
        <source>%1: geschrieben %2, gelesen %3</source>
        <translation>%1 : écrit %2, lu %3</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... et %1 autres</translation>
    </message>
    <message>
        <source>Error during data transfer!</source>
        <translation>Erreur lors du transfert de données !</translation>
    </message>
    <message>
        <source>CRC-error in file</source>
        <translation>Erreur CRC dans le fichier</translation>
    </message>
    <message>
        <source>Start-Adresse fehlerhaft : </source>
        <translation>Adresse de début incorrecte : </translation>
    </message>
    <message>
        <source>End-Adresse fehlerhaft : </source>
        <translation>Adresse de fin incorrecte : </translation>
    </message>
    <message>
        <source>CRC-Angabe fehlerhaft (0= nein/1= ja) : </source>
        <translation>Indication CRC incorrecte (0= non/1= oui) : </translation>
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
        <translation>Le service ne peut pas être exécuté en mode hors ligne !</translation>
    </message>
    <message>
        <source>A&amp;uslesen</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>Éc&amp;rire</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>KPX-Datei</source>
        <translation>Fichier KPX</translation>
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
        <translation>Données de test</translation>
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
        <translation>Ouvrir le fichier Epx</translation>
    </message>
    <message>
        <source>Epx-Parameter-Datei speichern</source>
        <translation>Enregistrer le fichier Epx</translation>
    </message>
    <message>
        <source>Parameter-Datei öffnen</source>
        <translation>Ouvrir le fichier de paramètres</translation>
    </message>
    <message>
        <source>Parameter-Datei speichern</source>
        <translation>Enregistrer le fichier de paramètres</translation>
    </message>
    <message>
        <source>Entwicklung: Brenner-Parameter</source>
        <translation>Développement : paramètres du brûleur</translation>
    </message>
    <message>
        <source>Entwicklung: Kessel-Parameter</source>
        <translation>Développement : paramètres de la chaudière</translation>
    </message>
    <message>
        <source>Entwicklung: MasterReset-Parameter</source>
        <translation>Développement : paramètres MasterReset</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX)|*.EPX</source>
        <translation>Paramètres Epx (*.EPX)|*.EPX</translation>
    </message>
    <message>
        <source>Parameter (*.EPK)|*.EPK</source>
        <translation>Paramètres (*.EPK)|*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPB)|*.EPB</source>
        <translation>Paramètres (*.EPB)|*.EPB</translation>
    </message>
    <message>
        <source>Parameter (*.EPM)|*.EPM</source>
        <translation>Paramètres (*.EPM)|*.EPM</translation>
    </message>
    <message>
        <source>Parameter (*.EPM;*.EPK)|*.EPM;*.EPK</source>
        <translation>Paramètres (*.EPM;*.EPK)|*.EPM;*.EPK</translation>
    </message>
    <message>
        <source>Parameter (*.EPI)|*.EPI</source>
        <translation>Paramètres (*.EPI)|*.EPI</translation>
    </message>
    <message>
        <source>Statistik-Datei öffnen</source>
        <translation>Ouvrir le fichier de statistiques</translation>
    </message>
    <message>
        <source>Statistik-Datei speichern</source>
        <translation>Enregistrer le fichier de statistiques</translation>
    </message>
    <message>
        <source>Statistik (*.STA)|*.STA</source>
        <translation>Statistiques (*.STA)|*.STA</translation>
    </message>
    <message>
        <source>Historie-Datei öffnen</source>
        <translation>Ouvrir le fichier d&apos;historique</translation>
    </message>
    <message>
        <source>Historie (*.HST)|*.HST</source>
        <translation>Historique (*.HST)|*.HST</translation>
    </message>
    <message>
        <source>Protokoll-Datei öffnen</source>
        <translation>Ouvrir le fichier de protocole</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG;*.TXT)|*.LOG;*.TXT</source>
        <translation>Fichier LOG (*.LOG;*.TXT)|*.LOG;*.TXT</translation>
    </message>
    <message>
        <source>Brenner-Parameter(*.EBP)|*.EBP</source>
        <translation>Paramètres du brûleur(*.EBP)|*.EBP</translation>
    </message>
    <message>
        <source>Kessel-Parameter(*.EKP)|*.EKP</source>
        <translation>Paramètres de la chaudière(*.EKP)|*.EKP</translation>
    </message>
    <message>
        <source>MasterReset-Parameter(*.EMR)|*.EMR</source>
        <translation>Paramètres MasterReset(*.EMR)|*.EMR</translation>
    </message>
    <message>
        <source>Epx-Parameter (*.EPX;*.KPX)|*.EPX;*.KPX</source>
        <translation>Paramètres Epx (*.EPX;*.KPX)|*.EPX;*.KPX</translation>
    </message>
    <message>
        <source>Parameter Konfiguration(*.TXT)|*.TXT</source>
        <translation>Configuration des paramètres(*.TXT)|*.TXT</translation>
    </message>
</context>
<context>
    <name>LoggerCatalogue</name>
    <message>
        <source>Flammenstrom</source>
        <comment>cFlammenstrom</comment>
        <translation>Courant de flamme</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>cTemperatur</comment>
        <translation>Température</translation>
    </message>
    <message>
        <source>.Thermostat</source>
        <comment>cThermostat</comment>
        <translation>.Thermostat</translation>
    </message>
    <message>
        <source>.Fernentriegelung</source>
        <comment>cFernentriegelung</comment>
        <translation>.Réarmement à distance</translation>
    </message>
    <message>
        <source>.Ventilieren</source>
        <comment>cVentilieren</comment>
        <translation>.Ventilation</translation>
    </message>
    <message>
        <source>.Flamme</source>
        <comment>cFlamme</comment>
        <translation>.Flamme</translation>
    </message>
    <message>
        <source>.GDW</source>
        <comment>cGDW</comment>
        <translation>.Pressostat gaz</translation>
    </message>
    <message>
        <source>.Windfahne</source>
        <comment>cWindfahne</comment>
        <translation>.Palette d&apos;air</translation>
    </message>
    <message>
        <source>.Ventilieren 24V</source>
        <comment>cVentilieren24V</comment>
        <translation>.Ventilation 24V</translation>
    </message>
    <message>
        <source>.Thermostat 24V</source>
        <comment>cThermostat24V</comment>
        <translation>.Thermostat 24V</translation>
    </message>
    <message>
        <source>.Zündung</source>
        <comment>cZuendung</comment>
        <translation>.Allumage</translation>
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
        <translation>.Ventilateur de recirculation</translation>
    </message>
    <message>
        <source>.Störung</source>
        <comment>cStoerung</comment>
        <translation>.Défaut</translation>
    </message>
    <message>
        <source>.Gebläse</source>
        <comment>cGeblaese</comment>
        <translation>.Ventilateur</translation>
    </message>
    <message>
        <source>.Sicherheitskette</source>
        <comment>cSicherheitskette</comment>
        <translation>.Chaîne de sécurité</translation>
    </message>
    <message>
        <source>.Hochtemp. Betrieb/DI</source>
        <comment>cHochtemp_DI</comment>
        <translation>.Haute temp./DI</translation>
    </message>
    <message>
        <source>.Brenner Ein</source>
        <comment>cBrennerEin</comment>
        <translation>.Brûleur en marche</translation>
    </message>
    <message>
        <source>.Luftströmung/POC</source>
        <comment>cLuftstroem_POC</comment>
        <translation>.Débit d&apos;air/POC</translation>
    </message>
    <message>
        <source>.Spülung</source>
        <comment>cSpuelung</comment>
        <translation>.Préventilation</translation>
    </message>
    <message>
        <source>.Ext. LV-Ansteuerung</source>
        <comment>cExtLVAnsteuerung</comment>
        <translation>.Vanne d&apos;air ext.</translation>
    </message>
    <message>
        <source>.Flammensignal</source>
        <comment>cFlammensignal</comment>
        <translation>.Signal de flamme</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <comment>cAbschaltschwelle</comment>
        <translation>Seuil de coupure</translation>
    </message>
    <message>
        <source>.Zündtrafo</source>
        <comment>cZuendtrafo</comment>
        <translation>.Transformateur d&apos;allumage</translation>
    </message>
    <message>
        <source>.Gasventil V1</source>
        <comment>cGasventilV1</comment>
        <translation>.Vanne gaz V1</translation>
    </message>
    <message>
        <source>.Gasventil V2</source>
        <comment>cGasventilV2</comment>
        <translation>.Vanne gaz V2</translation>
    </message>
    <message>
        <source>.Luftventil</source>
        <comment>cLuftventil</comment>
        <translation>.Vanne d&apos;air</translation>
    </message>
    <message>
        <source>.Betriebsbereit</source>
        <comment>cBetriebsbereit</comment>
        <translation>.Prêt</translation>
    </message>
    <message>
        <source>.Betrieb</source>
        <comment>cBetrieb</comment>
        <translation>.Signal de fonctionnement</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <comment>cSollwert</comment>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Istwert</source>
        <comment>cIstwert</comment>
        <translation>Valeur réelle</translation>
    </message>
    <message>
        <source>Analogeingang</source>
        <comment>cAnalogeingang</comment>
        <translation>Entrée analogique</translation>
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
        <translation>.Démarrage allure 1</translation>
    </message>
    <message>
        <source>.Stufe 2 Ein</source>
        <comment>cStufe2Ein</comment>
        <translation>.Démarrage allure 2</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 1</source>
        <comment>cBetriebStufe1</comment>
        <translation>.Fonctionnement allure 1</translation>
    </message>
    <message>
        <source>.Betrieb Stufe 2</source>
        <comment>cBetriebStufe2</comment>
        <translation>.Fonctionnement allure 2</translation>
    </message>
    <message>
        <source>.ZB Ein</source>
        <comment>cZBEin</comment>
        <translation>.Brûleur pilote en marche</translation>
    </message>
    <message>
        <source>.HB Ein</source>
        <comment>cHBEin</comment>
        <translation>.Brûleur principal en marche</translation>
    </message>
    <message>
        <source>.Flammensignal ZB</source>
        <comment>cFlammensignalZB</comment>
        <translation>.Signal de flamme pilote</translation>
    </message>
    <message>
        <source>.Flammensignal HB</source>
        <comment>cFlammensignalHB</comment>
        <translation>.Signal de flamme principal</translation>
    </message>
    <message>
        <source>Flammenstrom ZB</source>
        <comment>cFlammenstromZB</comment>
        <translation>Courant de flamme pilote</translation>
    </message>
    <message>
        <source>Flammenstrom HB</source>
        <comment>cFlammenstromHB</comment>
        <translation>Courant de flamme principal</translation>
    </message>
    <message>
        <source>Abschaltschwelle ZB</source>
        <comment>cAbschaltschwelleZB</comment>
        <translation>Seuil de coupure pilote</translation>
    </message>
    <message>
        <source>Abschaltschwelle HB</source>
        <comment>cAbschaltschwelleHB</comment>
        <translation>Seuil de coupure principal</translation>
    </message>
    <message>
        <source>.Betrieb ZB</source>
        <comment>cBetriebZB</comment>
        <translation>.Fonctionnement pilote</translation>
    </message>
    <message>
        <source>.Betrieb HB</source>
        <comment>cBetriebHB</comment>
        <translation>.Fonctionnement principal</translation>
    </message>
    <message>
        <source>.Brenner 1 Ein</source>
        <comment>cBr1Ein</comment>
        <translation>.Brûleur 1 en marche</translation>
    </message>
    <message>
        <source>.Brenner 2 Ein</source>
        <comment>cBr2Ein</comment>
        <translation>.Brûleur 2 en marche</translation>
    </message>
    <message>
        <source>.Flammensignal Br 1</source>
        <comment>cFlammensignalBr1</comment>
        <translation>.Signal de flamme 1</translation>
    </message>
    <message>
        <source>.Flammensignal Br 2</source>
        <comment>cFlammensignalBr2</comment>
        <translation>.Signal de flamme 2</translation>
    </message>
    <message>
        <source>Flammenstrom Br 1</source>
        <comment>cFlammenstromBr1</comment>
        <translation>Courant de flamme 1</translation>
    </message>
    <message>
        <source>Flammenstrom Br 2</source>
        <comment>cFlammenstromBr2</comment>
        <translation>Courant de flamme 2</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 1</source>
        <comment>cBetriebBr1</comment>
        <translation>.Fonctionnement brûleur 1</translation>
    </message>
    <message>
        <source>.Betrieb Brenner 2</source>
        <comment>cBetriebBr2</comment>
        <translation>.Fonctionnement brûleur 2</translation>
    </message>
    <message>
        <source>Kessel-Sollwert</source>
        <comment>cKesselSollwert</comment>
        <translation>Consigne chaudière</translation>
    </message>
    <message>
        <source>Kessel-Istwert</source>
        <comment>cKesselIstwert</comment>
        <translation>Valeur réelle chaudière</translation>
    </message>
    <message>
        <source>Gebläse-Sollwert</source>
        <comment>cGeblaeseSoll</comment>
        <translation>Consigne ventilateur</translation>
    </message>
    <message>
        <source>Gebläsedrehzahl</source>
        <comment>cGeblaesedrehz</comment>
        <translation>Vitesse ventilateur</translation>
    </message>
    <message>
        <source>.Frostschutz</source>
        <comment>cFrostschutz</comment>
        <translation>.Protection antigel</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRTH</comment>
        <translation>.Thermostat d&apos;ambiance</translation>
    </message>
    <message>
        <source>.LDW</source>
        <comment>cLDW</comment>
        <translation>.Pressostat air</translation>
    </message>
    <message>
        <source>.Ölvorwärmer</source>
        <comment>cOelvorwaermer</comment>
        <translation>.Réchauffeur fioul</translation>
    </message>
    <message>
        <source>.Ölvorwärmerkontakt</source>
        <comment>cOelvorwaermerKontakt</comment>
        <translation>.Contact réchauffeur</translation>
    </message>
    <message>
        <source>.Überwachungskontakt</source>
        <comment>cUeberwachungskontakt</comment>
        <translation>.Contact de surveillance</translation>
    </message>
    <message>
        <source>.Ventil (out)</source>
        <comment>cVentilOut</comment>
        <translation>.Vanne (sortie)</translation>
    </message>
    <message>
        <source>.Ventil (in)</source>
        <comment>cVentilIn</comment>
        <translation>.Vanne (entrée)</translation>
    </message>
    <message>
        <source>Kessel-Temp.</source>
        <comment>cKesselTemp</comment>
        <translation>Temp. chaudière</translation>
    </message>
    <message>
        <source>WW-Sollwert</source>
        <comment>cWWSollwert</comment>
        <translation>Consigne ECS</translation>
    </message>
    <message>
        <source>WW-Temp.</source>
        <comment>cWWTemp</comment>
        <translation>Temp. ECS</translation>
    </message>
    <message>
        <source>Aussentemp.</source>
        <comment>cAussentemp</comment>
        <translation>Temp. extérieure</translation>
    </message>
    <message>
        <source>% Modulation Ventil</source>
        <comment>cPWMModulationsventil</comment>
        <translation>% Modulation vanne</translation>
    </message>
    <message>
        <source>.Brenner/HZ</source>
        <comment>cBrenner_HZ</comment>
        <translation>.Brûleur/chauffage</translation>
    </message>
    <message>
        <source>.Brenner/WW</source>
        <comment>cBrenner_WW</comment>
        <translation>.Brûleur/ECS</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>cDruck</comment>
        <translation>Pression</translation>
    </message>
    <message>
        <source>.Raumthermostat</source>
        <comment>cRaumthermostat</comment>
        <translation>.Thermostat ambiant</translation>
    </message>
    <message>
        <source>WW-Durchfluss</source>
        <comment>cWWDurchfluss</comment>
        <translation>Débit ECS</translation>
    </message>
    <message>
        <source>.Kesselpumpe</source>
        <comment>cKesselpumpe</comment>
        <translation>.Pompe chaudière</translation>
    </message>
    <message>
        <source>.FS1 LDW</source>
        <comment>cFS1_LDW</comment>
        <translation>.FS1 pressostat air</translation>
    </message>
    <message>
        <source>.FS3 STB</source>
        <comment>cFS3_STB</comment>
        <translation>.FS3 limiteur de sécurité</translation>
    </message>
    <message>
        <source>.Umlenkventil WW</source>
        <comment>cUmlenkventilWW</comment>
        <translation>.Vanne d&apos;inversion ECS</translation>
    </message>
    <message>
        <source>.Umlenkventil HZ</source>
        <comment>cUmlenkventilHZ</comment>
        <translation>.Vanne d&apos;inversion chauffage</translation>
    </message>
    <message>
        <source>Kesseltemp. RL</source>
        <comment>cKesseltempRL</comment>
        <translation>Temp. chaudière retour</translation>
    </message>
    <message>
        <source>Kesseltemp. VL</source>
        <comment>cKesseltempVL</comment>
        <translation>Temp. chaudière départ</translation>
    </message>
    <message>
        <source>PWM Gebläse</source>
        <comment>cPWMGeblaese</comment>
        <translation>PWM ventilateur</translation>
    </message>
    <message>
        <source>.Pumpe</source>
        <comment>cPumpe</comment>
        <translation>.Pompe</translation>
    </message>
    <message>
        <source>.HZ-Betrieb</source>
        <comment>cHZBetrieb</comment>
        <translation>.Mode chauffage</translation>
    </message>
    <message>
        <source>.WW-Betrieb</source>
        <comment>cWWBetrieb</comment>
        <translation>.Mode ECS</translation>
    </message>
    <message>
        <source>.Zapfen</source>
        <comment>cZapfen</comment>
        <translation>.Puisage ECS</translation>
    </message>
    <message>
        <source>Abgastemp.</source>
        <comment>cAbgasTemp</comment>
        <translation>Temp. fumées</translation>
    </message>
    <message>
        <source>WW-Temp. Speicher</source>
        <comment>cWWTempSpeicher</comment>
        <translation>Temp. ECS ballon</translation>
    </message>
    <message>
        <source>Abregeltemp.</source>
        <comment>cAbregelTemp</comment>
        <translation>Temp. de limitation</translation>
    </message>
    <message>
        <source>PWM Signal Pumpe</source>
        <comment>cPWMSignalPumpe</comment>
        <translation>Signal PWM pompe</translation>
    </message>
    <message>
        <source>.WW-Pumpe</source>
        <comment>cWWPumpe</comment>
        <translation>.Pompe ECS</translation>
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
        <translation>.Retour volet</translation>
    </message>
    <message>
        <source>.V3</source>
        <comment>cV3</comment>
        <translation>.V3</translation>
    </message>
    <message>
        <source>.Klappe zu</source>
        <comment>cKlappeZU</comment>
        <translation>.Fermer volet d&apos;air</translation>
    </message>
    <message>
        <source>.Klappe Zünd</source>
        <comment>cKlappeZuend</comment>
        <translation>.Volet d&apos;air pos. allumage</translation>
    </message>
    <message>
        <source>.Klappe auf</source>
        <comment>cKlappeAuf</comment>
        <translation>.Ouvrir volet d&apos;air</translation>
    </message>
    <message>
        <source>.Regelfreigabe</source>
        <comment>cRegelfreigabe</comment>
        <translation>.Validation régulation</translation>
    </message>
    <message>
        <source>.Luftüberwachung</source>
        <comment>cDL</comment>
        <translation>.Surveillance d&apos;air</translation>
    </message>
    <message>
        <source>Modulationssollwert</source>
        <comment>cModulationssollwert</comment>
        <translation>Consigne de modulation</translation>
    </message>
    <message>
        <source>.STB Test</source>
        <comment>cSTBTEST</comment>
        <translation>.Test limiteur de sécurité</translation>
    </message>
    <message>
        <source>.Anlaufsignal</source>
        <comment>cAnlaufsignal</comment>
        <translation>.Signal de démarrage</translation>
    </message>
    <message>
        <source>.Limit Start</source>
        <comment>cLimitStart</comment>
        <translation>.Limite démarrage</translation>
    </message>
    <message>
        <source>.Limit Betrieb</source>
        <comment>cLimitBetrieb</comment>
        <translation>.Limite fonctionnement</translation>
    </message>
    <message>
        <source>.SK1 Relais</source>
        <comment>cSK1Relais</comment>
        <translation>.Relais SK1</translation>
    </message>
</context>
<context>
    <name>LoggerTexts</name>
    <message>
        <source>%1 [%2]: Min=%3 ist nicht kleiner als Max=%4, gelesen als %5 und %6</source>
        <translation>%1 [%2] : Min=%3 n&apos;est pas inférieur à Max=%4, lus comme %5 et %6</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 [%2]: %3 weitere Werte sind unbrauchbar</source>
        <translation>%1 [%2] : %3 autres valeurs sont inutilisables</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist kein Datentyp, gelesen als SChar</source>
        <translation>%1 [%2] : %3=%4 n&apos;est pas un type de données, lu comme SChar</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist keine Zahl, gelesen als %5</source>
        <translation>%1 [%2] : %3=%4 n&apos;est pas un nombre, lu comme %5</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist negativ, keine Messgrößen gelesen</source>
        <translation>%1 [%2] : %3=%4 est négatif, aucune valeur lue</translation>
    </message>
    <message>
        <source>%1 [%2]: %3=%4 ist mehr als %5, nur %5 Messgrößen gelesen</source>
        <translation>%1 [%2] : %3=%4 dépasse %5, seules %5 valeurs lues</translation>
    </message>
</context>
<context>
    <name>MessageTable</name>
    <message>
        <source>Ini-file not found. Quit program now.</source>
        <translation>Fichier ini introuvable. Le programme va se terminer.</translation>
    </message>
    <message>
        <source>No device found!
Please check connection!</source>
        <translation>Aucun appareil trouvé !
Veuillez vérifier la connexion !</translation>
    </message>
    <message>
        <source>ZV-Address not found</source>
        <translation>Adresse ZV introuvable</translation>
    </message>
    <message>
        <source>New device found!</source>
        <translation>Nouvel appareil trouvé !</translation>
    </message>
    <message>
        <source>Geräte...</source>
        <translation>Appareils...</translation>
    </message>
    <message>
        <source>Mit eBUS-Adapter verbinden?</source>
        <translation>Se connecter à l&apos;adaptateur eBUS ?</translation>
    </message>
    <message>
        <source>Bitte konfigurieren Sie die Schnittstelle...</source>
        <translation>Veuillez configurer l&apos;interface...</translation>
    </message>
    <message>
        <source>Scan wir ausgeführt...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>DataLogger schließen?</source>
        <translation>Fermer le DataLogger ?</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Ouvrir un fichier graphique</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Grafik-Dateien (*.BMP *.WMF)</source>
        <translation>Fichiers graphiques (*.BMP *.WMF)</translation>
    </message>
    <message>
        <source> existiert bereits!</source>
        <translation> existe déjà !</translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen der Datei</source>
        <translation>Erreur lors de la création du fichier</translation>
    </message>
    <message>
        <source>existiert nicht!</source>
        <translation>n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Erreur lors de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Fichier </translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>ParamFileTexts</name>
    <message>
        <source>Adresse fehlerhaft : </source>
        <translation>Adresse incorrecte : </translation>
    </message>
    <message>
        <source>Format von folgendem Parameter fehlerhaft : </source>
        <translation>Format incorrect du paramètre suivant : </translation>
    </message>
    <message>
        <source>Folgender Parameter außerhalb des gültigen Bereichs : </source>
        <translation>Le paramètre suivant est hors plage : </translation>
    </message>
    <message>
        <source>Bereich fehlerhaft : </source>
        <translation>Plage incorrecte : </translation>
    </message>
    <message>
        <source>End-Adresse nicht größer als Start-Adresse : </source>
        <translation>Adresse de fin non supérieure à l&apos;adresse de début : </translation>
    </message>
    <message>
        <source>Keine Zeile für Adresse : </source>
        <translation>Aucune ligne pour l&apos;adresse : </translation>
    </message>
    <message>
        <source>Wrong format of file</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <source>Different device! Scan,please</source>
        <translation>Appareil différent ! Veuillez lancer un scan</translation>
    </message>
    <message>
        <source>Disabled parameter out of limits!</source>
        <translation>Paramètre désactivé hors limites !</translation>
    </message>
</context>
<context>
    <name>ReportMissingSymbolFile</name>
    <message>
        <source>No communication to device!</source>
        <translation>Pas de communication avec l&apos;appareil !</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Le fichier </translation>
    </message>
    <message>
        <source> is not valid!</source>
        <translation> n&apos;est pas valable !</translation>
    </message>
    <message>
        <source>No Syc-files found!</source>
        <translation>Aucun fichier Syc trouvé !</translation>
    </message>
    <message>
        <source> is missing!</source>
        <translation> est manquant !</translation>
    </message>
    <message>
        <source> Syc-files found!</source>
        <translation> fichiers Syc trouvés !</translation>
    </message>
    <message>
        <source>Special version!</source>
        <translation>Version spéciale !</translation>
    </message>
    <message>
        <source>Latest Firmware found: Fw</source>
        <translation>Dernier firmware trouvé : Fw</translation>
    </message>
    <message>
        <source>Firmware: Fw</source>
        <translation>Firmware : Fw</translation>
    </message>
    <message>
        <source> needed!</source>
        <translation> nécessaire !</translation>
    </message>
</context>
<context>
    <name>SymbolsTexts</name>
    <message>
        <source>nach &quot;Reset(txt)&quot;: IoResult=%1</source>
        <translation>après &quot;Reset(txt)&quot; : IoResult=%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exsist</source>
        <translation>Le fichier &quot;%1&quot; n&apos;existe pas</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; nicht vorhanden</source>
        <translation>Fichier &quot;%1&quot; introuvable</translation>
    </message>
    <message>
        <source>Can not open file &quot;%1&quot; </source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; </translation>
    </message>
    <message>
        <source>%1DataType%2 changes to  &quot;dtBit&quot; !</source>
        <translation>%1DataType%2 devient &quot;dtBit&quot; !</translation>
    </message>
    <message>
        <source>Variable %1 unknown</source>
        <translation>Variable %1 inconnue</translation>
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
        <translation> Valeur hors limites !</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>TextFileChannel</name>
    <message>
        <source>Fehler beim Erstellen der Datei</source>
        <translation>Erreur lors de la création du fichier</translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Fichier </translation>
    </message>
    <message>
        <source>existiert nicht!</source>
        <translation>n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Datei öffnen...</source>
        <translation>Ouvrir le fichier...</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Erreur lors de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source> existiert bereits!</source>
        <translation> existe déjà !</translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>Datei speichern...</source>
        <translation>Enregistrer le fichier...</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei </source>
        <translation>Erreur lors de l&apos;écriture du fichier </translation>
    </message>
</context>
<context>
    <name>TfrmBusstruct</name>
    <message>
        <source>Busstruktur</source>
        <translation>Structure du bus</translation>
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
        <translation>Trop de valeurs sélectionnées !</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Sélection des données</translation>
    </message>
    <message>
        <source>Busteilnehmer</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Messgrößen</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Alle anwählen</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Alle &amp;Resetten</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <source>&amp;Dicke Linien</source>
        <translation>&amp;Lignes épaisses</translation>
    </message>
    <message>
        <source>temporäre Sicherungsdatei</source>
        <translation>fichier de sauvegarde temporaire</translation>
    </message>
    <message>
        <source>&amp;Uebernehmen</source>
        <translation>&amp;Accepter</translation>
    </message>
</context>
<context>
    <name>TfrmDataLogger</name>
    <message>
        <source>Das Gerät lehnt die Datalogger-Anfrage ab (0x82)</source>
        <translation>L'appareil refuse la requête de l'enregistreur (0x82)</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d'échantillonnage</translation>
    </message>
    <message>
        <source>Start...Stop</source>
        <translation>Début...Fin</translation>
    </message>
    <message>
        <source>Datenaufzeichnung</source>
        <translation>Enregistrement des données</translation>
    </message>
    <message>
        <source>Ein anderes Datalogger-Fenster zeichnet bereits auf!</source>
        <translation>Une autre fenêtre de l'enregistreur enregistre déjà !</translation>
    </message>
    <message>
        <source>Über dieses Protokoll nicht erreichbar, nicht aufgezeichnet: %1</source>
        <translation>Inaccessible par ce protocole, non enregistré : %1</translation>
    </message>
    <message>
        <source>Keine Messgrößen ausgewählt!!</source>
        <translation>Aucune valeur sélectionnée !!</translation>
    </message>
    <message>
        <source>Es werden höchstens %1 Messgrößen aufgezeichnet; nicht aufgezeichnet: %2</source>
        <translation>Au plus %1 valeurs sont enregistrées ; non enregistrées : %2</translation>
    </message>
    <message>
        <source>Zu wenig freier Speicher (%1 % belegt): die Aufzeichnung wird nicht gestartet.</source>
        <translation>Trop peu de mémoire libre (%1 % utilisée) : l'enregistrement n'est pas démarré.</translation>
    </message>
    <message>
        <source>Anzeigebereich</source>
        <translation>Plage d'affichage</translation>
    </message>
    <message>
        <source>Close: &lt;Back&gt;
Visible/unvisible: &lt;Space&gt;
Color: &lt;Enter&gt;
Linewidth:&lt;+/-&gt;
Linestyle:&lt;Strg&gt;</source>
        <translation>Fermer : &lt;Retour&gt;
Visible/invisible : &lt;Espace&gt;
Couleur : &lt;Entrée&gt;
Épaisseur : &lt;+/-&gt;
Style : &lt;Ctrl&gt;</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Protokolldatei einlesen</source>
        <translation>Lire le fichier de protocole</translation>
    </message>
    <message>
        <source>Protokolldatei speichern</source>
        <translation>Enregistrer le fichier de protocole</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>10 Seiten zurück scrollen</source>
        <translation>Reculer de 10 pages</translation>
    </message>
    <message>
        <source>1 Seite zurück scrollen</source>
        <translation>Reculer d'une page</translation>
    </message>
    <message>
        <source>1 Seite vor scrollen</source>
        <translation>Avancer d'une page</translation>
    </message>
    <message>
        <source>10 Seiten vor scrollen</source>
        <translation>Avancer de 10 pages</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Sélection des données</translation>
    </message>
    <message>
        <source>Start ... Stop</source>
        <translation>Début ... Fin</translation>
    </message>
    <message>
        <source>Min ... Max</source>
        <translation>Min ... Max</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Temperatur [°C]</source>
        <translation>Température [°C]</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Flammenstrom</source>
        <translation>Courant de flamme</translation>
    </message>
    <message>
        <source>Digital signals</source>
        <translation>Signaux numériques</translation>
    </message>
    <message>
        <source>Grafik exportieren (SVG, PNG, PDF)...</source>
        <translation>Exporter le graphique (SVG, PNG, PDF)...</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren...</source>
        <translation>Exporter l'enregistrement en CSV...</translation>
    </message>
    <message>
        <source>Drehzahl [U/min]</source>
        <translation>Vitesse [tr/min]</translation>
    </message>
    <message>
        <source>Grenzen der Y-Achse</source>
        <translation>Limites de l'axe Y</translation>
    </message>
    <message>
        <source>Incorrect input!</source>
        <translation>Saisie incorrecte !</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Soll die Protokolldatei des Datenloggers gespeichert werden?</source>
        <translation>Enregistrer le fichier de protocole de l'enregistreur ?</translation>
    </message>
    <message>
        <source>Graphik-Datei speichern</source>
        <translation>Enregistrer le fichier graphique</translation>
    </message>
    <message>
        <source>LOG-Datei (*.LOG)|*.LOG</source>
        <translation>Fichier LOG (*.LOG)|*.LOG</translation>
    </message>
    <message>
        <source>Relative Zeit in Datei?</source>
        <translation>Temps relatif dans le fichier ?</translation>
    </message>
    <message>
        <source>Error while writing file!</source>
        <translation>Erreur lors de l'écriture du fichier !</translation>
    </message>
    <message>
        <source>Grafik exportieren</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)|*.svg|PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf</source>
        <translation>Image SVG (*.svg)|*.svg|Image PNG (*.png)|*.png|Document PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat</source>
        <translation>Format d'image inconnu</translation>
    </message>
    <message>
        <source>Aufzeichnung als CSV exportieren</source>
        <translation>Exporter l'enregistrement en CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv</source>
        <translation>Fichier CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Grafik-Datei öffnen</source>
        <translation>Ouvrir le fichier graphique</translation>
    </message>
    <message>
        <source>%1: die Datei ist zu groß (%2 MB).</source>
        <translation>%1 : le fichier est trop grand (%2 Mo).</translation>
    </message>
    <message>
        <source>Die Aufzeichnung &quot;%1&quot; wurde nicht gespeichert.
Soll sie aus %2 angezeigt werden?</source>
        <translation>L'enregistrement &quot;%1&quot; n'a pas été enregistré.
L'afficher depuis %2 ?</translation>
    </message>
</context>
<context>
    <name>TfrmEEpromDyn</name>
    <message>
        <source>Service kann wegen Offline-Mode nicht ausgeführt werden!</source>
        <translation>Le service ne peut pas être exécuté en mode hors ligne !</translation>
    </message>
    <message>
        <source>Parameter out of limits!</source>
        <translation>Paramètre hors limites !</translation>
    </message>
    <message>
        <source>Neustart ausführen!</source>
        <translation>Redémarrez l&apos;appareil !</translation>
    </message>
    <message>
        <source>Lade %1.syc aus Arbeitsverzeichnis?</source>
        <translation>Charger %1.syc depuis le répertoire de travail ?</translation>
    </message>
    <message>
        <source>Lade %1</source>
        <translation>Charger %1</translation>
    </message>
    <message>
        <source>M51 laden</source>
        <translation>Charger M51</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not exists!</source>
        <translation>Le fichier &quot;%1&quot; n&apos;existe pas !</translation>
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
        <translation>Symbole %1 manquant : zone inutilisable</translation>
    </message>
    <message>
        <source>Keine Symboldatei geladen</source>
        <translation>Aucun fichier de symboles chargé</translation>
    </message>
    <message>
        <source>Auslesen läuft...</source>
        <translation>Lecture en cours...</translation>
    </message>
    <message>
        <source>Eintragen läuft...</source>
        <translation>Écriture en cours...</translation>
    </message>
    <message>
        <source>Rücklesen läuft...</source>
        <translation>Relecture en cours...</translation>
    </message>
    <message>
        <source>Ausgelesen</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Eingetragen und zurückgelesen</source>
        <translation>Écrit et relu</translation>
    </message>
    <message>
        <source>Übertragung fehlgeschlagen</source>
        <translation>Échec du transfert</translation>
    </message>
    <message>
        <source>Eintragen fehlgeschlagen!</source>
        <translation>Échec de l&apos;écriture !</translation>
    </message>
    <message>
        <source>Der Bereich muss erneut eingetragen werden!</source>
        <translation>La zone doit être réécrite !</translation>
    </message>
    <message>
        <source>%1 (%2 statt %3)</source>
        <translation>%1 (%2 au lieu de %3)</translation>
    </message>
    <message>
        <source>Rücklesen nicht möglich</source>
        <translation>Relecture impossible</translation>
    </message>
    <message>
        <source>Zweite Kopie angefordert (em_ee_redund = %1)</source>
        <translation>Deuxième copie demandée (em_ee_redund = %1)</translation>
    </message>
    <message>
        <source>em_ee_redund fehlt: zweite Kopie nicht angefordert</source>
        <translation>em_ee_redund manquant : deuxième copie non demandée</translation>
    </message>
    <message>
        <source>Zweite Kopie nicht angefordert</source>
        <translation>Deuxième copie non demandée</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC zurückgesetzt</source>
        <translation>EEA_STATUS_BCC réinitialisé</translation>
    </message>
    <message>
        <source>EEA_STATUS_BCC fehlt: Status nicht zurückgesetzt</source>
        <translation>EEA_STATUS_BCC manquant : état non réinitialisé</translation>
    </message>
    <message>
        <source>Anforderung fehlgeschlagen</source>
        <translation>Échec de la demande</translation>
    </message>
    <message>
        <source>Warteschlange voll: nichts gesendet</source>
        <translation>File d&apos;attente pleine : rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Gerätetabelle voll: Fenster nicht eingetragen</source>
        <translation>Table des appareils pleine : fenêtre non enregistrée</translation>
    </message>
    <message>
        <source>%1 geladen</source>
        <translation>%1 chargé</translation>
    </message>
    <message>
        <source>%1 gespeichert</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation>Éc&amp;rire</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Parametertyp</source>
        <translation>Type de paramètre</translation>
    </message>
    <message numerus="yes">
        <source>Rücklesen: %n Adresse(n) abweichend: %1</source>
        <translation>
            <numerusform>Relecture : %n adresse différente : %1</numerusform>
            <numerusform>Relecture : %n adresses différentes : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmOsslarKLD</name>
    <message>
        <source>Prozesswerte</source>
        <translation>Valeurs de process</translation>
    </message>
    <message>
        <source>Einstellbare Parameter </source>
        <translation>Paramètres réglables </translation>
    </message>
    <message>
        <source>Fest eingestellte Parameter</source>
        <translation>Paramètres fixes</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Linienschreiber</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Sicherheitskette</source>
        <translation>Chaîne de sécurité</translation>
    </message>
    <message>
        <source>Fernentriegelung</source>
        <translation>Déverrouillage à distance</translation>
    </message>
    <message>
        <source>Entriegelungs- /Info-Taster</source>
        <translation>Bouton de déverrouillage /info</translation>
    </message>
    <message>
        <source>Feuerstoß EIN</source>
        <translation>Impulsion de flamme MARCHE</translation>
    </message>
    <message>
        <source>Druckwächter</source>
        <translation>Pressostat</translation>
    </message>
    <message>
        <source>Flammenmeldung</source>
        <translation>Détection de flamme</translation>
    </message>
    <message>
        <source>Kühlluft</source>
        <translation>Air de refroidissement</translation>
    </message>
    <message>
        <source>Vorspülung</source>
        <translation>Préventilation</translation>
    </message>
    <message>
        <source>Kühlen mit Verbrennungsluft</source>
        <translation>Refroidissement par l&apos;air de combustion</translation>
    </message>
    <message>
        <source>Zündtrafo</source>
        <translation>Transformateur d&apos;allumage</translation>
    </message>
    <message>
        <source>Gas-Ventil</source>
        <translation>Électrovanne gaz</translation>
    </message>
    <message>
        <source>Abgasklappe</source>
        <translation>Clapet des fumées</translation>
    </message>
    <message>
        <source>Brenner EIN</source>
        <translation>Brûleur MARCHE</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Verbrennungsluft-Ventil</source>
        <translation>Vanne d&apos;air de combustion</translation>
    </message>
    <message>
        <source>Ejektorluft-Ventil</source>
        <translation>Électrovanne d&apos;air d&apos;éjecteur</translation>
    </message>
    <message>
        <source>Vorspülung läuft</source>
        <translation>Préventilation en cours</translation>
    </message>
    <message>
        <source>Kühlluft-Ventil</source>
        <translation>Électrovanne d&apos;air de refroidissement</translation>
    </message>
    <message>
        <source>00: Startstellung</source>
        <translation>00: Position de départ</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <translation>01/A1: Temps d&apos;attente</translation>
    </message>
    <message>
        <source>A2: Sicherheitszeit im Anlauf</source>
        <translation>A2: Temps de sécurité au démarrage</translation>
    </message>
    <message>
        <source>03:</source>
        <translation>03:</translation>
    </message>
    <message>
        <source>A4: Flammenbetrieb</source>
        <translation>A4: Fonctionnement avec flamme</translation>
    </message>
    <message>
        <source>CL: Kühlung</source>
        <translation>CL: Refroidissement</translation>
    </message>
    <message>
        <source>P0: Vorspülen</source>
        <translation>P0: Préventilation</translation>
    </message>
    <message>
        <source>Luftvorlauf/Luftnachlauf</source>
        <translation>Air avant démarrage/Air après arrêt</translation>
    </message>
    <message>
        <source>01/A1: Wartezeit</source>
        <comment>P03</comment>
        <translation>01/A1: Temps d&apos;attente</translation>
    </message>
    <message>
        <source>P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf</source>
        <translation>P0/A0: Préventilation ou air avant démarrage/air après arrêt</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>01/A1: Flammensignal bei Brenner AUS vorhanden</source>
        <translation>01/A1: Signal de flamme présent avec brûleur ARRÊT</translation>
    </message>
    <message>
        <source>A2: Anlauf ohne Flammenmeldung</source>
        <translation>A2: Démarrage sans détection de flamme</translation>
    </message>
    <message>
        <source>A4: Flammenausfall im Betrieb</source>
        <translation>A4: Perte de flamme en fonctionnement</translation>
    </message>
    <message>
        <source>d0: Druckwächterkontrolle negativ</source>
        <translation>d0: Contrôle du pressostat négatif</translation>
    </message>
    <message>
        <source>d2: Anlauf ohne Druckwächtermeldung</source>
        <translation>d2: Démarrage sans signal du pressostat</translation>
    </message>
    <message>
        <source>CL: Ausfall Kühlung</source>
        <translation>CL: Défaut de refroidissement</translation>
    </message>
    <message>
        <source>d4: Druckwächterausfall im Betrieb</source>
        <translation>d4: Défaut du pressostat en fonctionnement</translation>
    </message>
    <message>
        <source>CP: Kühlluft bei Vorspülung</source>
        <translation>CP: Air de refroidissement pendant la préventilation</translation>
    </message>
    <message>
        <source>dP: Druckwächtermeldung fehlt bei Vorspülung</source>
        <translation>dP: Signal du pressostat absent pendant la préventilation</translation>
    </message>
    <message>
        <source>30: CRC-Fehler einstellbare Parameter </source>
        <translation>30: Erreur CRC paramètres réglables </translation>
    </message>
    <message>
        <source>31: CRC-Fehler festeingestellte Parameter </source>
        <translation>31: Erreur CRC paramètres fixes </translation>
    </message>
    <message>
        <source>51: Sicherung F1 defekt oder Sicherheitskette unterbrochen</source>
        <translation>51: Fusible F1 défectueux ou chaîne de sécurité interrompue</translation>
    </message>
    <message>
        <source>52: Permanente Fernentriegelung</source>
        <translation>52: Déverrouillage à distance permanent</translation>
    </message>
    <message>
        <source>53: Taktzyklus zu kurz</source>
        <translation>53: Cycle de commutation trop court</translation>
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
        <translation>56: Temps de pause trop court</translation>
    </message>
    <message>
        <source>Eingangssignale</source>
        <translation>Signaux d&apos;entrée</translation>
    </message>
    <message>
        <source>Ausgangssignale</source>
        <translation>Signaux de sortie</translation>
    </message>
    <message>
        <source>Flammensignal</source>
        <translation>Signal de flamme</translation>
    </message>
    <message>
        <source>Sperrzähler</source>
        <translation>Compteur de verrouillage</translation>
    </message>
    <message>
        <source>s Mindestbrenndauer</source>
        <translation>s Durée minimale de combustion</translation>
    </message>
    <message>
        <source>s Minimale Pausenzeit</source>
        <translation>s Temps de pause minimal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Programmstatus</source>
        <translation>État du programme</translation>
    </message>
    <message>
        <source>Aktuelle Störmeldung</source>
        <translation>Message de défaut actuel</translation>
    </message>
    <message>
        <source>Letzte Störmeldung (P03)</source>
        <translation>Dernier message de défaut (P03)</translation>
    </message>
    <message>
        <source>Programmstatus bei letzter Störmeldung (P03)</source>
        <translation>État du programme lors du dernier message de défaut (P03)</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <translation>Seuil de coupure</translation>
    </message>
</context>
<context>
    <name>ardulen::TAboutBox</name>
    <message>
        <source>Über</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Service- und Diagnoseprogramm für Feuerungsautomaten und Regler</source>
        <translation>Programme de service et de diagnostic pour boîtiers de commande de brûleur et régulateurs</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Statistik</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Protokoll</source>
        <translation>&amp;Protocole</translation>
    </message>
    <message>
        <source>&amp;Einstellbare Parameter</source>
        <translation>Paramètres &amp;réglables</translation>
    </message>
    <message>
        <source>&amp;Fest eingestellte Parameter</source>
        <translation>Paramètres &amp;fixes</translation>
    </message>
    <message>
        <source>F&amp;achmannparameter</source>
        <translation>Paramètres &amp;spécialiste</translation>
    </message>
    <message>
        <source>S&amp;icherheitsparameter</source>
        <translation>Paramètres de séc&amp;urité</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>F&amp;enêtre</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Symbole anordnen</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Outils</translation>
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
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Allemand</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;Anglais</translation>
    </message>
    <message>
        <source>&amp;USA</source>
        <translation>&amp;USA</translation>
    </message>
    <message>
        <source>&amp;Französisch</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;Spanisch</source>
        <translation>&amp;Espagnol</translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation>&amp;Italien</translation>
    </message>
    <message>
        <source>&amp;Tschechisch</source>
        <translation>&amp;Tchèque</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Ü&amp;ber</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>SaveBitmap</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Entwicklung</source>
        <translation>&amp;Développement</translation>
    </message>
    <message>
        <source>&amp;Sonderzugriff</source>
        <translation>Accès &amp;spécial</translation>
    </message>
    <message>
        <source>&amp;EEPROM</source>
        <translation>&amp;EEPROM</translation>
    </message>
    <message>
        <source>eBus-Trigger</source>
        <translation>Déclencheur eBus</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Loading file...</source>
        <translation>Chargement du fichier...</translation>
    </message>
    <message>
        <source>Verbinden mit </source>
        <translation>Connexion à </translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Mail senden an: </source>
        <translation>Envoyer un e-mail à : </translation>
    </message>
    <message>
        <source>&amp;Grafik</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>Grafik kann nicht geladen werden: </source>
        <translation>Impossible de charger l&apos;image : </translation>
    </message>
    <message>
        <source>D&amp;rucken</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Drucker &amp;einrichten</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Impression impossible</translation>
    </message>
    <message>
        <source>&amp;Find Adr</source>
        <translation>&amp;Rechercher adr.</translation>
    </message>
    <message>
        <source>&amp;Busscan</source>
        <translation>&amp;Scan du bus</translation>
    </message>
    <message>
        <source>KL&amp;D/RGT/VM</source>
        <translation>KL&amp;D/RGT/VM</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Arrêter le scan</translation>
    </message>
</context>
<context>
    <name>ardulen::TSComTerminal</name>
    <message>
        <source>SCom-Monitor - stopped</source>
        <translation>Moniteur SCom - arrêté</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>SCom-Monitor activated</source>
        <translation>Moniteur SCom activé</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Terminal file (*.TXT)</source>
        <translation>Fichier terminal (*.TXT)</translation>
    </message>
    <message>
        <source>Logdatei kann nicht angelegt werden: </source>
        <translation>Impossible de créer le fichier journal : </translation>
    </message>
    <message>
        <source>maximale Anzahl Zeilen</source>
        <translation>nombre maximal de lignes</translation>
    </message>
    <message>
        <source>Anzahl Zeilen = [4..1024]</source>
        <translation>Nombre de lignes = [4..1024]</translation>
    </message>
    <message>
        <source>Suchen der unbkannten SCom-Adresse</source>
        <translation>Recherche de l&apos;adresse SCom inconnue</translation>
    </message>
    <message>
        <source>SCom-Adresse [1..127]</source>
        <translation>Adresse SCom [1..127]</translation>
    </message>
    <message>
        <source>Absetzen eines SCom-Telegramms</source>
        <translation>Envoi d&apos;un télégramme SCom</translation>
    </message>
    <message>
        <source>SCom-Kommando [D R X .. ] =</source>
        <translation>Commande SCom [D R X .. ] =</translation>
    </message>
    <message>
        <source>Unbekanntes Kommando: </source>
        <translation>Commande inconnue : </translation>
    </message>
    <message>
        <source>SCom-Adresse: </source>
        <translation>Adresse SCom : </translation>
    </message>
    <message>
        <source> von Adr=</source>
        <translation> de l&apos;adr.=</translation>
    </message>
    <message>
        <source>&amp;Hexadezimal</source>
        <translation>&amp;Hexadécimal</translation>
    </message>
    <message>
        <source>&amp;Mixed</source>
        <translation>&amp;Mixte</translation>
    </message>
    <message>
        <source>&amp;Dezimal</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>&amp;Zeit [ms]</source>
        <translation>&amp;Temps [ms]</translation>
    </message>
    <message>
        <source>&amp;SCom-State</source>
        <translation>État &amp;SCom</translation>
    </message>
    <message>
        <source>Daten-&amp;Richtung</source>
        <translation>&amp;Direction des données</translation>
    </message>
    <message>
        <source>SCom-Adresse</source>
        <translation>Adresse SCom</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Stop L&amp;ogfile</source>
        <translation>Arrêter le fichier &amp;journal</translation>
    </message>
    <message>
        <source>Start L&amp;ogfile</source>
        <translation>Démarrer le fichier &amp;journal</translation>
    </message>
    <message>
        <source>A&amp;nzahl Zeilen</source>
        <translation>&amp;Nombre de lignes</translation>
    </message>
    <message>
        <source>XChgByte</source>
        <translation>XChgByte</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Journal des erreurs</translation>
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
        <translation>&amp;Débit : </translation>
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
        <translation>Écho &amp;matériel</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>&amp;Opto-Adapter-Test</source>
        <translation>Test de l&apos;adaptateur &amp;optique</translation>
    </message>
    <message>
        <source>&amp;COM-Port finden</source>
        <translation>&amp;Rechercher le port COM</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>déconnecté</translation>
    </message>
    <message>
        <source>Unterstütze Geräte: </source>
        <translation>Appareils pris en charge : </translation>
    </message>
    <message>
        <source>ungültige Baudrate !</source>
        <translation>débit non valable !</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusAdr</name>
    <message>
        <source>Zuordnung MasterAdressen</source>
        <translation>Attribution des adresses maître</translation>
    </message>
    <message>
        <source>MasterAdresse</source>
        <translation>Adresse maître</translation>
    </message>
    <message>
        <source>SlaveAdresse</source>
        <translation>Adresse esclave</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Fonction</translation>
    </message>
</context>
<context>
    <name>ardulen::TeBusStpDlg</name>
    <message>
        <source>eBus einstellen</source>
        <translation>Réglages eBus</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Adaptertyp</source>
        <translation>Type d&apos;adaptateur</translation>
    </message>
    <message>
        <source>passiv (VxD-Verbindung)</source>
        <translation>passif (connexion VxD)</translation>
    </message>
    <message>
        <source>aktiv (direkte Verbindung)</source>
        <translation>actif (connexion directe)</translation>
    </message>
    <message>
        <source>aktiv (Modem-Verbindung)</source>
        <translation>actif (connexion modem)</translation>
    </message>
    <message>
        <source>Dialog (USB)</source>
        <translation>Dialog (USB)</translation>
    </message>
    <message>
        <source>eBus-Adresse des PCs</source>
        <translation>Adresse eBus du PC</translation>
    </message>
    <message>
        <source>sonst</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>déconnecté</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Vers&amp;ion</source>
        <translation>Vers&amp;ion</translation>
    </message>
    <message>
        <source>&amp;DebugWindow</source>
        <translation>Fenêtre de &amp;débogage</translation>
    </message>
    <message>
        <source>Sperr&amp;Zähler</source>
        <translation>&amp;Compteur de verrouillage</translation>
    </message>
    <message>
        <source>Auto&amp;Wiederholen</source>
        <translation>&amp;Répétition auto</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Einstellung der PC Ebus-Adresse</source>
        <translation>Réglage de l&apos;adresse eBus du PC</translation>
    </message>
    <message>
        <source>eBus-Master-Adresse</source>
        <translation>Adresse maître eBus</translation>
    </message>
    <message>
        <source>Einstellung des Sperrzählers für diesen PC</source>
        <translation>Réglage du compteur de verrouillage pour ce PC</translation>
    </message>
    <message>
        <source>Sperrzähler [1..25] =</source>
        <translation>Compteur de verrouillage [1..25] =</translation>
    </message>
    <message>
        <source>Automatische Wiederholung von Telegrammen</source>
        <translation>Répétition automatique des télégrammes</translation>
    </message>
    <message>
        <source>Anzahl Wiederholversuche [1..25] =</source>
        <translation>Nombre de tentatives [1..25] =</translation>
    </message>
    <message>
        <source>PC als AutoSyn-Geneartor</source>
        <translation>PC comme générateur AutoSyn</translation>
    </message>
    <message>
        <source>AutoSyn-Zeit [30..500] mSec =</source>
        <translation>Temps AutoSyn [30..500] mSec =</translation>
    </message>
    <message>
        <source>Soll der VxD-AutoSyn-Generator abgeschaltet werden ?</source>
        <translation>Faut-il désactiver le générateur AutoSyn VxD ?</translation>
    </message>
</context>
</TS>
