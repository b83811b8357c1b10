#include "FuzzParams.h"
#include "logger/CsvExport.h"
#include "logger/LogFile.h"
#include "logger/TmpFile.h"

using namespace ardulen;
using fuzz::check;

// Protocol files and DL.tmp: no crash, remarks name a line of the file, and what reads,
// written again, reads back without remarks and writes the same bytes once more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LogFormat ours;
    LogWarning error;
    const auto read = readLogFile(bytes, ours, &error);
    if (!read) {
        check(!error.why.isEmpty());
        return 0;
    }
    const qsizetype lines = fuzz::linesOf(data, size).size();
    for (const LogWarning& w : read->warnings)
        check(w.line >= 0 && w.line <= lines && !w.why.isEmpty());
    const Recording& rec = read->recording;
    check(rec.timeBase() != nullptr);
    for (std::size_t i : rec.signalLines())
        check(rec.lines[i].points.size() <= rec.timeBase()->points.size());

    const auto written = writeLogFile(rec, LogWriteOptions{ours, false, true});
    check(written.has_value());
    const auto again = readLogFile(*written, ours);
    check(again && again->warnings.empty());
    check(again->recording.title == rec.title);
    check(again->recording.timeBase()->points == rec.timeBase()->points);
    const auto s1 = rec.signalLines();
    const auto s2 = again->recording.signalLines();
    check(s1.size() == s2.size());
    for (std::size_t i = 0; i < s1.size(); ++i) {
        check(rec.lines[s1[i]].title == again->recording.lines[s2[i]].title);
        check(rec.lines[s1[i]].role == again->recording.lines[s2[i]].role);
    }
    check(writeLogFile(again->recording, LogWriteOptions{ours, false, true}) == written);

    // Relative times may leave the calendar; when they do not, they read back row for row.
    if (const auto relative = writeLogFile(rec, LogWriteOptions{ours, true, false})) {
        const auto r = readLogFile(*relative, ours);
        check(r && r->warnings.empty() &&
              r->recording.timeBase()->points.size() == rec.timeBase()->points.size());
    }
    (void)writeCsv(rec);
    (void)tmpFileRow(rec, ours);
    return 0;
}
