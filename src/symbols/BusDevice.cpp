/*
 * Loads a bus device's symbols from the file it was given and derives from them its identity, its
 * companion file names and fixed settings. Create makes the device and runs load. load finds the
 * file, reads it by the kind its extension names, expands arrays and sorts the tables. It then
 * settles Identity and SymbolFile and reads the parameter and process companions, whose names are
 * built from SymbolFile. The order matters: CompanionName needs SymbolFile, and FirmwareIdentity
 * and the page constants need the symbols already read.
 */
#include "BusDevice.h"

#include "core/UserInterface.h"
#include "symbols/ArrayExpansion.h"
#include "symbols/BusDeviceList.h"
#include "symbols/MapFiles.h"
#include "symbols/SycFile.h"
#include "symbols/SymIniFile.h"
#include "symbols/SymbolsTexts.h"
#include "symbols/VarDefFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ardulen {

namespace {

const char* const IdentityConstants[] = {"FW_1FIRMW_H", "FW_2FIRMW_L", "FW_3RELEASE", "FW_4APPL_H",
                                         "FW_5APPL_L"};

// Each converts one byte of a 16-bit value to the character with that code; for example, 0x3132
// gives '1' and '2'.
QChar hiChar(std::uint16_t v) {
    return QChar(static_cast<char16_t>(v >> 8));
}
QChar loChar(std::uint16_t v) {
    return QChar(static_cast<char16_t>(v & 0xFF));
}

// Reads a companion file; a missing one is skipped, an unreadable one reported.
std::optional<QByteArray> readCompanion(const QString& path, UserInterface* ui) {
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ui)
            ui->showMessage(SymbolsTexts::tr("nach \"Reset(txt)\": IoResult=%1")
                                .arg(static_cast<int>(f.error())));
        return std::nullopt;
    }
    return f.readAll();
}

} // namespace

TBusDevice::~TBusDevice() {
    // A device still in a registry unregisters itself, so the list holds no pointer to it after
    // deletion.
    if (m_registry)
        m_registry->forget(this);
}

std::unique_ptr<TBusDevice> TBusDevice::Create(const QString& name, const QString& fileName,
                                               const BusDeviceContext& ctx, QString* error) {
    std::unique_ptr<TBusDevice> d(new TBusDevice());
    d->Name = name;
    d->GivenName = fileName;
    d->Number = QString::number(ctx.number);
    d->Ui = ctx.ui;
    d->m_programDir = ctx.programDir;
    QString err;
    // A failed load discards the half-built device and passes its error back.
    if (!d->load(ctx, &err)) {
        if (error)
            *error = err;
        return nullptr;
    }
    return d;
}

QString TBusDevice::locate(const QString& file, const QString& programDir) const {
    if (file.isEmpty())
        return {};
    // The name as given is tried first; otherwise its bare file name is looked for in the program
    // directory.
    if (QFileInfo(file).isFile())
        return file;
    if (!programDir.isEmpty()) {
        const QString there = QDir(programDir).filePath(QFileInfo(file).fileName());
        if (QFileInfo(there).isFile())
            return there;
    }
    return {};
}

bool TBusDevice::load(const BusDeviceContext& ctx, QString* error) {
    UserInterface* ui = ctx.ui;
    const QString path = locate(GivenName, ctx.programDir);
    const QString baseName = QFileInfo(GivenName).fileName();
    Loaded = !path.isEmpty();
    if (!Loaded) {
        // Without a file, a base name of nine or more characters that starts with a digit is taken
        // as the identity; any other name gets the default lists.
        if (baseName.size() < 9 || !baseName.front().isDigit())
            loadDefaultLists(Symbols);
        else
            Identity = baseName;
    } else {
        const QString upper = QFileInfo(path).fileName().toUpper();
        if (upper.contains(QLatin1String(".SYC"))) {
            SymbolFile = path;
            // A readable .SYC file counts as loaded only when its name contains the name built
            // from the firmware constants, compared in upper case.
            Loaded = readSycFile(path, Symbols, false, ui) &&
                     upper.contains(ExpectedSycName().toUpper());
        } else if (upper.contains(QLatin1String(".SYM")) || upper.contains(QLatin1String(".SLW"))) {
            SymbolFile = path;
            const QString fn = QFileInfo(path).fileName();
            // The file name without its last four characters; for example, ABC.SYM gives ABC.
            Identity = fn.left(std::max<qsizetype>(0, fn.size() - 4));
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                // An unreadable file only clears Loaded, but a file that reads and fails to parse
                // ends the load with its error.
                Loaded = false;
            } else if (!readSymIniBytes(f.readAll(), Symbols, error)) {
                return false;
            }
        } else if (upper.contains(QLatin1String(".M51"))) {
            Loaded = readM51File(path, Symbols, ui);
        } else if (upper.contains(QLatin1String(".MAP"))) {
            Loaded = readMapFile(path, Symbols, ui);
        } else {
            Loaded = false;
        }
    }
    if (!expandArrays(Symbols, ui, error))
        return false;
    for (TSymbsColl* l : {&Symbols.Ram, &Symbols.Bit, &Symbols.Xram, &Symbols.Const})
        l->Sort(QLatin1Char('N'));

    // A loaded file with no identity from its name takes the one built from the firmware
    // constants; an identity that is still empty takes the fixed default.
    if (Identity.isEmpty() && Loaded)
        Identity = FirmwareIdentity();
    if (Identity.isEmpty())
        Identity = QStringLiteral("0001AA521A");
    // With no symbol file, the companions are looked for under the identity's digits plus .SYC;
    // for example, 12AB34 gives 1234.SYC.
    if (SymbolFile.isEmpty()) {
        QString digits;
        for (const QChar c : Identity)
            if (c.isDigit())
                digits += c;
        SymbolFile = digits + QStringLiteral(".SYC");
    }
    bool ok = false;
    const int prefix = Identity.left(4).toInt(&ok);
    // The first four characters as a number, or 1 when they are not a number.
    Prefix = ok ? prefix : 1;
    Model = Identity.mid(6, 3);
    Address.target = 8;
    Address.source = 3;
    Host = QStringLiteral("127.0.0.1");
    EepromPage = Symbols.Const.Lookup(QStringLiteral("EEA_PAGE_DEFAULT"));
    XramPage = Symbols.Const.Lookup(QStringLiteral("XRAM_PAGE_DEFAULT"));
    // A zero XRAM page becomes 255.
    if (XramPage == 0)
        XramPage = 255;

    ParamDefinitions defs;
    if (auto p = readCompanion(CompanionName(QStringLiteral("P")), ui))
        parseParamDefinitions(*p, true, this, defs);
    // The PTX companion is read only when the P companion gave no parameter sets.
    if (defs.sets.empty())
        if (auto p = readCompanion(CompanionName(QStringLiteral("PTX")), ui))
            parseParamDefinitions(*p, false, this, defs);
    ParamSets = std::move(defs.sets);
    FormList = std::move(defs.formList);
    if (auto pv = readCompanion(CompanionName(QStringLiteral("PV")), ui)) {
        parseProcessDefinitions(*pv, ProcessVars);
        ProcessVars.ResolveAll(this);
    }
    return true;
}

QString TBusDevice::CompanionName(const QString& suffix) const {
    if (SymbolFile.size() < 3)
        return {};
    // Swaps the last three characters for the suffix, so 1234.SYC with P gives 1234.P. The name is
    // tried as is, then by file name in the program directory, then in the directory of the given
    // name; the result is empty when none of these exists.
    const QString name = SymbolFile.left(SymbolFile.size() - 3) + suffix;
    if (QFileInfo(name).isFile())
        return name;
    const QString file = QFileInfo(name).fileName();
    if (!m_programDir.isEmpty()) {
        const QString there = QDir(m_programDir).filePath(file);
        if (QFileInfo(there).isFile())
            return there;
    }
    const QString given = QFileInfo(GivenName).dir().filePath(file);
    if (QFileInfo(given).isFile())
        return given;
    return {};
}

QString TBusDevice::FirmwareIdentity() const {
    QString id;
    for (const char* c : IdentityConstants) {
        const int v = Symbols.Const.IndexOf(QLatin1String(c));
        // Any constant that IndexOf does not find ends with an empty identity; otherwise each
        // constant gives two characters, ten in all.
        if (v < 0)
            return {};
        id += hiChar(static_cast<std::uint16_t>(v));
        id += loChar(static_cast<std::uint16_t>(v));
    }
    return id;
}

QString TBusDevice::ExpectedSycName() const {
    const TSymbsColl& c = Symbols.Const;
    const std::uint16_t f1 = c.Lookup(QStringLiteral("FW_1FIRMW_H"));
    const std::uint16_t f2 = c.Lookup(QStringLiteral("FW_2FIRMW_L"));
    const std::uint16_t f4 = c.Lookup(QStringLiteral("FW_4APPL_H"));
    const std::uint16_t f5 = c.Lookup(QStringLiteral("FW_5APPL_L"));
    QString s;
    // The third constant is not used here, and the last low byte is added only when it is a digit,
    // so the name has seven or eight characters before .SYC.
    s += hiChar(f1);
    s += loChar(f1);
    s += hiChar(f2);
    s += loChar(f2);
    s += hiChar(f4);
    s += loChar(f4);
    s += hiChar(f5);
    if (loChar(f5).isDigit())
        s += loChar(f5);
    return s + QStringLiteral(".SYC");
}

} // namespace ardulen
