#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ardulen {

// Times of a recording are wall-clock milliseconds: the local date and time as the clock
// showed them, counted from 1970-01-01 00:00 without a time zone. Recording files hold such
// times, so a file read and written back keeps them even across a daylight-saving change.
// The sampler adds elapsed time to its start, so the times of one recording never run back.
using WallMs = std::int64_t;

WallMs wallMsOf(const QDate& date, const QTime& time);
// The date and time of `when` as they read, whatever its time zone.
WallMs wallMsOf(const QDateTime& when);
QDate wallDate(WallMs ms);
QTime wallTime(WallMs ms);
// A UTC date-time showing the wall-clock figures (chart keys, ISO texts).
QDateTime wallDateTime(WallMs ms);

// What a line of a recording is for. Lines are found by their role, never by position.
enum class LineRole : std::uint8_t {
    TimeBase,  // one point per completed pass (value 0): the rows of a file
    RightAxis, // carries the right value axis; no points
    Analogue,  // points are physical values
    Digital,   // points are plotted levels: `level` for bit 0, `level` + 1 for bit 1
    ZeroLine,  // the dotted line of a digital signal, drawn at `level`; no points
};

struct RecordingPoint {
    WallMs time = 0;
    double value = 0;
    friend bool operator==(const RecordingPoint&, const RecordingPoint&) = default;
};

struct RecordingLine {
    LineRole role = LineRole::Analogue;
    QString title;  // signals as shown (a digital title may begin with "."); zero line "ZL " + it
    QString key;    // catalogue key for retranslation; empty when read from a file
    int level = 0;  // Digital and ZeroLine: the baseline (-2, -4, ...)
    int colour = 0; // index into the 13-colour cycle
    bool dashed = false;
    std::vector<RecordingPoint> points; // in the order they were taken

    bool isSignal() const { return role == LineRole::Analogue || role == LineRole::Digital; }
    friend bool operator==(const RecordingLine&, const RecordingLine&) = default;
};

// The 0 or 1 a file shows for a digital line's plotted level: the level cut to an integer,
// modulo 2, sign removed.
int bitOf(double level);

struct Recording {
    QString title; // "Datenaufzeichnung" with the start date and time, or a file's line 1
    WallMs start = 0;
    std::vector<RecordingLine> lines;

    RecordingLine* timeBase();
    const RecordingLine* timeBase() const;
    bool hasRightAxis() const;
    // Indexes into `lines` of the analogue and digital lines, in order: the columns of a file.
    std::vector<std::size_t> signalLines() const;
    // The zero line that belongs to a digital line (same level), or none.
    const RecordingLine* zeroLineOf(const RecordingLine& digital) const;
    // First and last time-base point: the span the recording covers.
    std::optional<WallMs> firstTime() const;
    std::optional<WallMs> lastTime() const;

    friend bool operator==(const Recording&, const Recording&) = default;
};

// Makes a recording's time base, and the right-axis carrier when `rightAxis`.
Recording makeRecording(const QString& title, WallMs start, bool rightAxis);
// Appends a signal line and returns its index; a digital line (its level the baseline, -2,
// -4, ...) is followed by its zero line, titled "ZL " + title.
std::size_t addSignal(Recording& recording, LineRole role, const QString& title, int level = 0);

// The colours of signal lines, by running number modulo 13 (RGB).
inline constexpr std::uint32_t kLineColours[13] = {0x008000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x000000,
                                                   0x808080, 0x00FF00, 0x000080, 0x808000, 0x00FFFF,
                                                   0x800080, 0xFF00FF, 0x800000};

} // namespace ardulen
