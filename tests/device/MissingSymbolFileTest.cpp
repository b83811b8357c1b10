/*
 * Tests the report given when a symbol file can't be used, with an empty file of each listed name
 * in a fresh directory. The cases go from a file that exists but is not valid, to a missing file
 * with no other symbol files, with a special version, with a later firmware of the same device, or
 * with nothing further to say.
 */
#include "device/MissingSymbolFile.h"
#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct Case {
    const char* what;
    const char* base;
    QStringList files;
    QStringList messages;
};

const QString Missing = "The file 0002240.syc is missing!\nNo communication to device!";

} // namespace

TEST(ReportMissingSymbolFile, ExplainsWhatTheDirectoryHolds) {
    // Files whose last three digits differ from those of 0002240; on their own, they give only the
    // missing message.
    const QStringList six = {"0001221.syc", "0001222.syc", "0001155.syc",
                             "0001368.syc", "0001928.syc", "0001700.syc"};
    // The base may already carry the .syc extension. An upper-case .SYC file is counted among the
    // three in the special version case. A version part that is not a number is skipped when the
    // latest firmware is chosen.
    const Case cases[] = {
        {"present but unusable",
         "0002240",
         {"0002240.syc"},
         {"The file 0002240.syc is not valid!\nNo communication to device!"}},
        {"extension already given",
         "0002240.syc",
         {"0002240.syc"},
         {"The file 0002240.syc is not valid!\nNo communication to device!"}},
        {"no symbol files", "0002240", {"0002240.sym", "readme.txt"}, {"No Syc-files found!"}},
        {"a special version",
         "0002240",
         {"0001240.syc", "0003240.SYC", "0001700.syc"},
         {Missing, "3 Syc-files found!\nSpecial version!"}},
        {"latest firmware of the same device",
         "0002240",
         six + QStringList{"0005240.syc", "0001240.syc", "0004240.syc"},
         {Missing, "Latest Firmware found: Fw5\nFirmware: Fw02 needed!"}},
        {"none of the same device", "0002240", six, {Missing}},
        {"a version that is not a number is passed over",
         "0002240",
         six + QStringList{"0003240.syc", "00xx240.syc"},
         {Missing, "Latest Firmware found: Fw3\nFirmware: Fw02 needed!"}},
        {"a tail with pattern characters matches only itself",
         "0002*",
         six + QStringList{"x.syc"},
         {"The file 0002*.syc is missing!\nNo communication to device!"}},
    };
    // Every case creates its files in its own temporary directory, so no case sees another's
    // files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString& f : c.files) {
            QFile file(dir.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        test::RecordingUserInterface ui;
        // The files are created empty, so in the first two cases the file exists but gives the
        // not-valid message.
        ReportMissingSymbolFile(c.base, dir.path(), ui);
        EXPECT_EQ(ui.messages, c.messages);
    }
}
