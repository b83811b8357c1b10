#!/usr/bin/env python3
"""Fills the translations of the .ts files from the table below.

Run after lupdate has added new source texts:
  lupdate ... -ts src/i18n/ardulen_*.ts && python3 src/i18n/fill_translations.py
German is the source language. Each row: German, English, French, Spanish, Italian, Czech.
"""
import os
import xml.etree.ElementTree as ET

LANGS = ["en", "fr", "es", "it", "cs"]

T = [
    # AppController
    ("Protokoll nicht verfügbar: ", "Protocol not available: ", "Protocole non disponible : ",
     "Protocolo no disponible: ", "Protocollo non disponibile: ", "Protokol není k dispozici: "),
    # MessageTable
    ("Ini-file not found. Quit program now.",) + ("Ini-file not found. Quit program now.",) * 1 +
    ("Fichier ini introuvable. Le programme va se terminer.",
     "Archivo ini no encontrado. El programa se cerrará.",
     "File ini non trovato. Il programma verrà chiuso.",
     "Soubor ini nebyl nalezen. Program bude ukončen."),
    ("No device found!\nPlease check connection!", "No device found!\nPlease check connection!",
     "Aucun appareil trouvé !\nVeuillez vérifier la connexion !",
     "¡No se encontró ningún aparato!\n¡Compruebe la conexión!",
     "Nessun apparecchio trovato!\nControllare il collegamento!",
     "Nebylo nalezeno žádné zařízení!\nZkontrolujte připojení!"),
    ("ZV-Address not found", "ZV-Address not found", "Adresse ZV introuvable",
     "Dirección ZV no encontrada", "Indirizzo ZV non trovato", "Adresa ZV nenalezena"),
    ("New device found!", "New device found!", "Nouvel appareil trouvé !",
     "¡Nuevo aparato encontrado!", "Nuovo apparecchio trovato!", "Nalezeno nové zařízení!"),
    ("Geräte...", "Devices...", "Appareils...", "Aparatos...", "Apparecchi...", "Zařízení..."),
    ("Mit eBUS-Adapter verbinden?", "Connect with eBUS adapter?",
     "Se connecter à l'adaptateur eBUS ?", "¿Conectar con el adaptador eBUS?",
     "Collegarsi all'adattatore eBUS?", "Připojit k adaptéru eBUS?"),
    ("Bitte konfigurieren Sie die Schnittstelle...", "Please configure the interface...",
     "Veuillez configurer l'interface...", "Configure la interfaz...",
     "Configurare l'interfaccia...", "Nakonfigurujte prosím rozhraní..."),
    ("Scan wir ausgeführt...", "Scanning...", "Recherche en cours...", "Buscando...",
     "Ricerca in corso...", "Probíhá vyhledávání..."),
    ("DataLogger schließen?", "Close DataLogger?", "Fermer le DataLogger ?",
     "¿Cerrar el DataLogger?", "Chiudere il DataLogger?", "Zavřít DataLogger?"),
    ("Statistik-Datei öffnen", "Open statistics file", "Ouvrir un fichier de statistiques",
     "Abrir archivo de estadística", "Apri file di statistica", "Otevřít soubor statistiky"),
    ("Protokoll-Datei öffnen", "Open log file", "Ouvrir un fichier de protocole",
     "Abrir archivo de protocolo", "Apri file di protocollo", "Otevřít soubor protokolu"),
    ("Parameter-Datei öffnen", "Open parameter file", "Ouvrir un fichier de paramètres",
     "Abrir archivo de parámetros", "Apri file di parametri", "Otevřít soubor parametrů"),
    ("Grafik-Datei öffnen", "Open graphics file", "Ouvrir un fichier graphique",
     "Abrir archivo gráfico", "Apri file grafico", "Otevřít grafický soubor"),
    ("Datei speichern", "Save file", "Enregistrer le fichier", "Guardar archivo",
     "Salva file", "Uložit soubor"),
    ("Grafik-Dateien (*.BMP *.WMF)", "Graphics files (*.BMP *.WMF)",
     "Fichiers graphiques (*.BMP *.WMF)", "Archivos gráficos (*.BMP *.WMF)",
     "File grafici (*.BMP *.WMF)", "Grafické soubory (*.BMP *.WMF)"),
    (" existiert bereits!", " already exists!", " existe déjà !", " ya existe!",
     " esiste già!", " již existuje!"),
    ("Überschreiben?", "Overwrite?", "Écraser ?", "¿Sobrescribir?", "Sovrascrivere?",
     "Přepsat?"),
    ("Fehler beim Erstellen der Datei", "Error while creating file",
     "Erreur lors de la création du fichier", "Error al crear el archivo",
     "Errore durante la creazione del file", "Chyba při vytváření souboru"),
    ("existiert nicht!", "does not exist!", "n'existe pas !", "¡no existe!", "non esiste!",
     "neexistuje!"),
    ("Fehler beim Öffnen der Datei", "Error while opening file",
     "Erreur lors de l'ouverture du fichier", "Error al abrir el archivo",
     "Errore durante l'apertura del file", "Chyba při otevírání souboru"),
    ("Datei ", "File ", "Fichier ", "Archivo ", "File ", "Soubor "),
    ("Deutsch", "English", "Français", "Español", "Italiano", "Čeština"),
    ("Parameter-Dateien", "Parameter files", "Fichiers de paramètres", "Archivos de parámetros",
     "File di parametri", "Soubory parametrů"),
    ("Fest eingestellte Parameter", "Fixed parameters", "Paramètres fixes", "Parámetros fijos",
     "Parametri fissi", "Pevně nastavené parametry"),
    ("Infonummer-Dateien", "Info number files", "Fichiers de numéro d'info",
     "Archivos de número de información", "File numero info", "Soubory informačních čísel"),
    ("Einstellbare Parameter", "Adjustable parameters", "Paramètres réglables",
     "Parámetros ajustables", "Parametri regolabili", "Nastavitelné parametry"),
    ("Kundenparameter", "Customer parameters", "Paramètres client", "Parámetros de cliente",
     "Parametri cliente", "Zákaznické parametry"),
    ("Parameterlisten", "Parameter lists", "Listes de paramètres", "Listas de parámetros",
     "Elenchi parametri", "Seznamy parametrů"),
    ("Historie-Dateien", "History files", "Fichiers d'historique", "Archivos de historial",
     "File di cronologia", "Soubory historie"),
    ("Statistik-Dateien", "Statistics files", "Fichiers de statistiques",
     "Archivos de estadística", "File di statistica", "Soubory statistiky"),
    ("Protokoll-Dateien", "Log files", "Fichiers de protocole", "Archivos de protocolo",
     "File di protocollo", "Soubory protokolu"),
    ("Text-Dateien", "Text files", "Fichiers texte", "Archivos de texto", "File di testo",
     "Textové soubory"),
    ("Bitmap-Dateien", "Bitmap files", "Fichiers bitmap", "Archivos de mapa de bits",
     "File bitmap", "Soubory bitmap"),
    ("Vektorgrafik-Dateien", "Vector graphics files", "Fichiers de graphiques vectoriels",
     "Archivos de gráficos vectoriales", "File di grafica vettoriale",
     "Soubory vektorové grafiky"),
    # TextFileChannel
    ("Datei öffnen...", "Open file...", "Ouvrir le fichier...", "Abrir archivo...",
     "Apri file...", "Otevřít soubor..."),
    ("Datei speichern...", "save file...", "Enregistrer le fichier...", "Guardar archivo...",
     "Salva file...", "Uložit soubor..."),
    ("Fehler beim Schreiben der Datei ", "Error while writing file ",
     "Erreur lors de l'écriture du fichier ", "Error al escribir el archivo ",
     "Errore durante la scrittura del file ", "Chyba při zápisu souboru "),
    # About box
    ("Über", "About", "À propos", "Acerca de", "Informazioni", "O programu"),
    ("Service- und Diagnoseprogramm für Feuerungsautomaten und Regler",
     "Service and diagnostic program for burner control units and controllers",
     "Programme de service et de diagnostic pour boîtiers de commande de brûleur et régulateurs",
     "Programa de servicio y diagnóstico para controles de quemador y reguladores",
     "Programma di servizio e diagnostica per apparecchiature di controllo bruciatore e regolatori",
     "Servisní a diagnostický program pro řídicí automaty hořáků a regulátory"),
    # Main window
    ("&Datei", "&File", "&Fichier", "&Archivo", "&File", "&Soubor"),
    ("Öffnen", "Open", "Ouvrir", "Abrir", "Apri", "Otevřít"),
    ("&Statistik", "&Statistics", "&Statistiques", "&Estadística", "&Statistica", "&Statistika"),
    ("&Protokoll", "&Log", "&Protocole", "&Protocolo", "&Protocollo", "&Protokol"),
    ("&Einstellbare Parameter", "&Adjustable parameters", "Paramètres &réglables",
     "Parámetros &ajustables", "Parametri &regolabili", "&Nastavitelné parametry"),
    ("&Fest eingestellte Parameter", "&Fixed parameters", "Paramètres &fixes",
     "Parámetros &fijos", "Parametri &fissi", "&Pevně nastavené parametry"),
    ("F&achmannparameter", "Speci&alist parameters", "Paramètres &spécialiste",
     "Parámetros de &especialista", "Parametri &specialista", "Parametry &odborníka"),
    ("S&icherheitsparameter", "Safet&y parameters", "Paramètres de séc&urité",
     "Parámetros de se&guridad", "Parametri di sic&urezza", "Bezpečnostní parametr&y"),
    ("&Beenden", "E&xit", "&Quitter", "&Salir", "&Esci", "&Konec"),
    ("&Fenster", "&Window", "F&enêtre", "&Ventana", "F&inestra", "&Okno"),
    ("Ü&berlappend", "&Cascade", "&Cascade", "&Cascada", "&Sovrapponi", "&Kaskádově"),
    ("&Symbole anordnen", "&Arrange icons", "&Réorganiser les icônes", "&Organizar iconos",
     "&Disponi icone", "&Uspořádat ikony"),
    ("E&xtras", "E&xtras", "&Outils", "&Herramientas", "S&trumenti", "&Nástroje"),
    ("&Terminal", "&Terminal", "&Terminal", "&Terminal", "&Terminale", "&Terminál"),
    ("&Optionen", "&Options", "&Options", "&Opciones", "&Opzioni", "&Možnosti"),
    ("Sch&nittstelle", "&Interface", "&Interface", "&Interfaz", "&Interfaccia", "&Rozhraní"),
    ("&eBUS", "&eBUS", "&eBUS", "&eBUS", "&eBUS", "&eBUS"),
    ("&VIRA2", "&VIRA2", "&VIRA2", "&VIRA2", "&VIRA2", "&VIRA2"),
    ("&VozuZor", "V&ozuZor", "V&ozuZor", "V&ozuZor", "V&ozuZor", "V&ozuZor"),
    ("&Sprache", "&Language", "&Langue", "&Idioma", "&Lingua", "&Jazyk"),
    ("&Deutsch", "&German", "&Allemand", "&Alemán", "&Tedesco", "&Němčina"),
    ("&Englisch", "&English", "&Anglais", "&Inglés", "&Inglese", "&Angličtina"),
    ("&USA", "&USA", "&USA", "&EE. UU.", "&USA", "&USA"),
    ("&Französisch", "&French", "&Français", "&Francés", "&Francese", "&Francouzština"),
    ("&Spanisch", "&Spanish", "&Espagnol", "&Español", "&Spagnolo", "Š&panělština"),
    ("&Italienisch", "&Italian", "&Italien", "&Italiano", "&Italiano", "&Italština"),
    ("&Tschechisch", "&Czech", "&Tchèque", "&Checo", "&Ceco", "Če&ština"),
    ("Japanese", "Japanese", "Japonais", "Japonés", "Giapponese", "Japonština"),
    ("&Info", "&Info", "&Info", "&Info", "&Info", "&Info"),
    ("Ü&ber", "&About", "À &propos", "&Acerca de", "&Informazioni", "&O programu"),
    ("Next", "Next", "Suivant", "Siguiente", "Successivo", "Další"),
    ("Previous", "Previous", "Précédent", "Anterior", "Precedente", "Předchozí"),
    ("Close", "Close", "Fermer", "Cerrar", "Chiudi", "Zavřít"),
    ("Clipboard", "Clipboard", "Presse-papiers", "Portapapeles", "Appunti", "Schránka"),
    ("SaveBitmap", "SaveBitmap", "Enregistrer l'image", "Guardar imagen", "Salva immagine",
     "Uložit obrázek"),
    ("&Entwicklung", "&Development", "&Développement", "&Desarrollo", "&Sviluppo", "&Vývoj"),
    ("eBus-Trigger", "eBus trigger", "Déclencheur eBus", "Disparador eBus", "Trigger eBus",
     "Spouštěč eBus"),
    ("Werkzeuge", "Tools", "Outils", "Herramientas", "Strumenti", "Nástroje"),
    ("Loading file...", "Loading file...", "Chargement du fichier...", "Cargando archivo...",
     "Caricamento file...", "Načítání souboru..."),
    ("Verbinden mit ", "Connecting to ", "Connexion à ", "Conectando con ", "Connessione a ",
     "Připojování k "),
    ("Connection failed!", "Connection failed!", "Échec de la connexion !",
     "¡Error de conexión!", "Connessione non riuscita!", "Připojení se nezdařilo!"),
    ("Mail senden an: ", "Send mail to: ", "Envoyer un e-mail à : ", "Enviar correo a: ",
     "Invia e-mail a: ", "Odeslat e-mail na: "),
    # Terminal
    ("SCom-Monitor - stopped", "SCom monitor - stopped", "Moniteur SCom - arrêté",
     "Monitor SCom - detenido", "Monitor SCom - fermato", "Monitor SCom - zastaven"),
    ("Terminal", "Terminal", "Terminal", "Terminal", "Terminale", "Terminál"),
    ("SCom-Monitor activated", "SCom monitor activated", "Moniteur SCom activé",
     "Monitor SCom activado", "Monitor SCom attivato", "Monitor SCom aktivován"),
    ("Speichern", "&Save", "&Enregistrer", "&Guardar", "&Salva", "&Uložit"),
    ("Terminal file (*.TXT)", "Terminal file (*.TXT)", "Fichier terminal (*.TXT)",
     "Archivo de terminal (*.TXT)", "File terminale (*.TXT)", "Soubor terminálu (*.TXT)"),
    ("Logdatei kann nicht angelegt werden: ", "Cannot create log file: ",
     "Impossible de créer le fichier journal : ", "No se puede crear el archivo de registro: ",
     "Impossibile creare il file di log: ", "Nelze vytvořit soubor záznamu: "),
    ("maximale Anzahl Zeilen", "maximum number of lines", "nombre maximal de lignes",
     "número máximo de líneas", "numero massimo di righe", "maximální počet řádků"),
    ("Anzahl Zeilen = [4..1024]", "Number of lines = [4..1024]", "Nombre de lignes = [4..1024]",
     "Número de líneas = [4..1024]", "Numero di righe = [4..1024]", "Počet řádků = [4..1024]"),
    ("Suchen der unbkannten SCom-Adresse", "Search for the unknown SCom address",
     "Recherche de l'adresse SCom inconnue", "Búsqueda de la dirección SCom desconocida",
     "Ricerca dell'indirizzo SCom sconosciuto", "Hledání neznámé adresy SCom"),
    ("SCom-Adresse [1..127]", "SCom address [1..127]", "Adresse SCom [1..127]",
     "Dirección SCom [1..127]", "Indirizzo SCom [1..127]", "Adresa SCom [1..127]"),
    ("Absetzen eines SCom-Telegramms", "Sending an SCom telegram", "Envoi d'un télégramme SCom",
     "Envío de un telegrama SCom", "Invio di un telegramma SCom", "Odeslání telegramu SCom"),
    ("SCom-Kommando [D R X .. ] =", "SCom command [D R X .. ] =", "Commande SCom [D R X .. ] =",
     "Comando SCom [D R X .. ] =", "Comando SCom [D R X .. ] =", "Příkaz SCom [D R X .. ] ="),
    ("Unbekanntes Kommando: ", "Unknown command: ", "Commande inconnue : ",
     "Comando desconocido: ", "Comando sconosciuto: ", "Neznámý příkaz: "),
    ("SCom-Adresse: ", "SCom address: ", "Adresse SCom : ", "Dirección SCom: ",
     "Indirizzo SCom: ", "Adresa SCom: "),
    (" von Adr=", " from addr=", " de l'adr.=", " de dir.=", " da ind.=", " od adr.="),
    ("&Hexadezimal", "&Hexadecimal", "&Hexadécimal", "&Hexadecimal", "&Esadecimale",
     "&Šestnáctkově"),
    ("&Mixed", "&Mixed", "&Mixte", "&Mixto", "&Misto", "&Smíšeně"),
    ("&Dezimal", "&Decimal", "&Décimal", "&Decimal", "&Decimale", "&Desítkově"),
    ("&Zeit [ms]", "&Time [ms]", "&Temps [ms]", "&Tiempo [ms]", "&Tempo [ms]", "Č&as [ms]"),
    ("&SCom-State", "&SCom state", "État &SCom", "Estado &SCom", "Stato &SCom", "Stav &SCom"),
    ("Daten-&Richtung", "Data &direction", "&Direction des données", "&Dirección de datos",
     "&Direzione dati", "Směr &dat"),
    ("SCom-Adresse", "SCom address", "Adresse SCom", "Dirección SCom", "Indirizzo SCom",
     "Adresa SCom"),
    ("S&tart", "S&tart", "&Démarrer", "&Iniciar", "&Avvia", "S&pustit"),
    ("S&top", "S&top", "&Arrêter", "&Detener", "&Ferma", "Zas&tavit"),
    ("&Löschen", "&Clear", "&Effacer", "&Borrar", "&Cancella", "&Vymazat"),
    ("Stop L&ogfile", "Stop l&og file", "Arrêter le fichier &journal",
     "Detener archivo de &registro", "Ferma file di l&og", "Zastavit soubor zá&znamu"),
    ("Start L&ogfile", "Start l&og file", "Démarrer le fichier &journal",
     "Iniciar archivo de &registro", "Avvia file di l&og", "Spustit soubor zá&znamu"),
    ("A&nzahl Zeilen", "&Number of lines", "&Nombre de lignes", "&Número de líneas",
     "&Numero di righe", "&Počet řádků"),
    ("XChgByte", "XChgByte", "XChgByte", "XChgByte", "XChgByte", "XChgByte"),
    ("Error logging", "Error logging", "Journal des erreurs", "Registro de errores",
     "Registro errori", "Záznam chyb"),
    ("Tarno", "Tarno", "Tarno", "Tarno", "Tarno", "Tarno"),
    ("&Grafik", "&Graphics", "&Graphique", "&Gráfico", "&Grafica", "&Grafika"),
    ("Grafik kann nicht geladen werden: ", "Cannot load the picture: ",
     "Impossible de charger l'image : ", "No se puede cargar la imagen: ",
     "Impossibile caricare l'immagine: ", "Obrázek nelze načíst: "),
    ("D&rucken", "&Print", "&Imprimer", "&Imprimir", "S&tampa", "&Tisk"),
    ("Drucker &einrichten", "Printer &settings", "&Configuration de l'imprimante",
     "&Configurar impresora", "&Imposta stampante", "&Nastavení tiskárny"),
    ("Drucken nicht möglich", "Printing not possible", "Impression impossible",
     "No es posible imprimir", "Stampa non possibile", "Tisk není možný"),
    # Serial interface dialogs
    ("&COM-Port", "&COM port", "Port &COM", "Puerto &COM", "Porta &COM", "Port &COM"),
    ("&Baudrate: ", "&Baud rate:", "&Débit : ", "&Velocidad: ", "&Velocità: ", "&Rychlost: "),
    ("&DTR", "&DTR", "&DTR", "&DTR", "&DTR", "&DTR"),
    ("&RTS", "&RTS", "&RTS", "&RTS", "&RTS", "&RTS"),
    ("&Hardware-Echo", "&Hardware echo", "Écho &matériel", "Eco de &hardware", "Eco &hardware",
     "&Hardwarové echo"),
    ("&Verbinden", "Connect", "&Connecter", "&Conectar", "&Connetti", "&Připojit"),
    ("&Trennen", "Disconnect", "&Déconnecter", "&Desconectar", "&Disconnetti", "&Odpojit"),
    ("&Opto-Adapter-Test", "&Opto adapter test", "Test de l'adaptateur &optique",
     "Prueba del adaptador ó&ptico", "Test adattatore &ottico", "Test &optického adaptéru"),
    ("&COM-Port finden", "Find COM-Port", "&Rechercher le port COM", "&Buscar puerto COM",
     "&Cerca porta COM", "&Najít port COM"),
    ("&Schließen", "Close", "&Fermer", "&Cerrar", "&Chiudi", "&Zavřít"),
    ("verbunden", "connected", "connecté", "conectado", "connesso", "připojeno"),
    ("getrennt", "disconnected", "déconnecté", "desconectado", "disconnesso", "odpojeno"),
    ("Unterstütze Geräte: ", "Supported devices: ", "Appareils pris en charge : ",
     "Aparatos compatibles: ", "Apparecchi supportati: ", "Podporovaná zařízení: "),
    ("ungültige Baudrate !", "invalid baud rate !", "débit non valable !",
     "¡velocidad no válida!", "velocità non valida!", "neplatná rychlost!"),
]

# Texts of the text file channel, which lupdate cannot see (they go through a helper).
TEXT_FILE_CHANNEL = ["Datei ", "existiert nicht!", "Datei öffnen...",
                     "Fehler beim Öffnen der Datei", " existiert bereits!", "Überschreiben?",
                     "Datei speichern...", "Fehler beim Erstellen der Datei",
                     "Fehler beim Schreiben der Datei "]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    table = {}
    for row in T:
        assert len(row) == 6, row
        table[row[0]] = dict(zip(LANGS, row[1:]))
    missing = set()
    for lang in LANGS:
        path = os.path.join(here, f"ardulen_{lang}.ts")
        tree = ET.parse(path)
        root = tree.getroot()
        contexts = {c.findtext("name"): c for c in root.findall("context")}
        tfc = contexts.get("TextFileChannel")
        if tfc is None:
            tfc = ET.SubElement(root, "context")
            ET.SubElement(tfc, "name").text = "TextFileChannel"
        have = {m.findtext("source") for m in tfc.findall("message")}
        for src in TEXT_FILE_CHANNEL:
            if src not in have:
                m = ET.SubElement(tfc, "message")
                ET.SubElement(m, "source").text = src
                ET.SubElement(m, "translation")
        for msg in root.iter("message"):
            src = msg.findtext("source")
            tr = msg.find("translation")
            if src in table:
                tr.text = table[src][lang]
                tr.attrib.pop("type", None)
            else:
                missing.add(src)
        ET.indent(tree)
        tree.write(path, encoding="utf-8", xml_declaration=True)
    for m in sorted(missing):
        print("untranslated:", repr(m))


if __name__ == "__main__":
    main()
