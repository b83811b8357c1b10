// ardulen-fwgen: turns firmware descriptions into the files the program loads (symbol file,
// ".P", ".PV") and the simulator's memory image.
#include "core/AtomicWrite.h"
#include "sim/firmware/FirmwareFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace ardulen;

namespace {

// Exit code 2 marks wrong usage; failures to read or write return 1.
int usage() {
    std::fprintf(stderr, "usage: ardulen-fwgen (--builtin NAME|--all|DESCRIPTION.fw) OUTDIR\n");
    return 2;
}

// Stops at the first file that cannot be written; files written before it stay on disk.
bool writeAll(const sim::Firmware& fw, const QDir& out) {
    for (const sim::GeneratedFile& f : sim::generateFiles(fw)) {
        QString error;
        if (!writeFileAtomically(out.filePath(f.name), f.bytes, &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(out.filePath(f.name)),
                         qPrintable(error));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    // The last argument is always the output directory, and it is created, with its parents,
    // before any description is read.
    const QDir out(args.last());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    QStringList names;
    // "--builtin" needs exactly three arguments; otherwise names stays empty and the first
    // argument is read as a description file path.
    if (args[0] == QLatin1String("--all"))
        names = sim::builtinFirmwareNames();
    else if (args[0] == QLatin1String("--builtin") && args.size() == 3)
        names << args[1];
    QString error;
    if (names.isEmpty()) {
        const auto fw = sim::loadFirmwareFile(args[0], &error);
        if (!fw) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(args[0]), qPrintable(error));
            return 1;
        }
        return writeAll(*fw, out) ? 0 : 1;
    }
    // The first built-in that fails to load or write ends the run with 1; the output of earlier
    // ones remains.
    for (const QString& n : names) {
        const auto fw = sim::builtinFirmware(n, &error);
        if (!fw) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(n), qPrintable(error));
            return 1;
        }
        if (!writeAll(*fw, out))
            return 1;
    }
    return 0;
}
