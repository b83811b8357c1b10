#include "LogFile.h"

#include "core/Cp1252.h"

namespace ardulen {

namespace {

// Enough remarks to find the trouble; a file of garbage must not flood the caller.
constexpr std::size_t MaxWarnings = 100;

// The file's lines: LF ends a line, one CR before it belongs to the line end.
QStringList linesOf(const QByteArray& bytes) {
    // Example: "a\r\nb\r\n" gives "a" and "b"; the empty piece after the last LF is dropped.
    QStringList lines = fromCp1252(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

// A field as a warning shows it: short, without control characters.
QString shown(const QString& field) {
    // Cuts a field to 24 characters, marks the cut with "...", and blanks control characters so
    // that a warning stays on one line.
    QString s = field.left(24);
    for (QChar& c : s)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return QLatin1Char('"') + s +
           (field.size() > 24 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

QStringList titlesOf(QString line) {
    // A line with neither two leading tabs nor " ; " is split as it stands.
    if (line.startsWith(QStringLiteral("\t\t")))
        line.remove(0, 2);
    else if (line.contains(QStringLiteral(" ; ")))
        line.remove(0, 4);
    // split always returns at least one element, so back() is valid. An empty line leaves no
    // titles.
    QStringList titles = line.split(QLatin1Char('\t'));
    // Every title ends with a tab; a last one without it counts when it has text.
    if (titles.back().isEmpty())
        titles.removeLast();
    return titles;
}

QStringList fieldsOf(const QString& text) {
    QStringList fields;
    QString current;
    for (QChar c : text) {
        // Both a tab and an underscore end a field. Example: "10:00:00\t1,5\t\t" gives "10:00:00",
        // "1,5" and "".
        if (c == QLatin1Char('\t') || c == QLatin1Char('_')) {
            fields.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // Every field ends with a tab; text after the last one is a field too.
    if (!current.isEmpty())
        fields.push_back(current);
    return fields;
}

class Reader {
public:
    Reader(const QStringList& lines, const LogFormat& ours) : m_lines(lines), m_ours(ours) {}

    LogReadResult read() {
        m_result.recording = makeRecording(m_lines[0], 0, true);
        readPattern(m_lines[1]);
        // Each digital signal sits two lower than the one before, while analogue signals stay at
        // 0. Example: the digital titles ".A" and ".B" get levels -2 and -4.
        int level = 0;
        for (const QString& title : titlesOf(m_lines[2])) {
            const bool digital = title.startsWith(QLatin1Char('.'));
            if (digital)
                level -= 2;
            addSignal(m_result.recording, digital ? LineRole::Digital : LineRole::Analogue, title,
                      digital ? level : 0);
        }
        // Field 0 of a row is the time, so field f belongs to signal f-1 in this order.
        m_signals = m_result.recording.signalLines();
        for (qsizetype i = 3; i < m_lines.size(); ++i)
            readRow(int(i + 1), m_lines[i]);
        if (m_dropped > 0)
            m_result.warnings.push_back(
                {0, QStringLiteral("%1 further remarks left out").arg(m_dropped)});
        return std::move(m_result);
    }

private:
    void warn(int line, const QString& why) {
        if (m_result.warnings.size() < MaxWarnings)
            m_result.warnings.push_back({line, why});
        else
            ++m_dropped;
    }

    void readPattern(const QString& line) {
        const QString pattern = line.trimmed();
        if (isDatePattern(pattern)) {
            m_result.datePattern = pattern;
            return;
        }
        m_result.datePattern = m_ours.datePattern;
        if (!pattern.isEmpty())
            warn(2, QStringLiteral("%1 is no date pattern; dates read as %2")
                        .arg(shown(line), m_ours.datePattern));
    }

    void readRow(int number, const QString& text) {
        if (text.trimmed().isEmpty())
            return;
        // The date is whatever precedes the first two blanks and a tab; fields start after those
        // three characters.
        const qsizetype stamp = text.indexOf(QStringLiteral("  \t"));
        if (stamp < 0) {
            warn(number, QStringLiteral("no time stamp; row skipped"));
            return;
        }
        const QStringList fields = fieldsOf(text.mid(stamp + 3));
        const QString dateText = text.left(stamp);
        const QString timeText = fields.isEmpty() ? QString() : fields[0];
        bool millis = false;
        const auto date = parseLogDate(dateText, m_result.datePattern);
        const auto time = parseLogTime(timeText, &millis);
        if (!date || !time) {
            warn(number, QStringLiteral("unreadable time stamp %1 %2; row skipped")
                             .arg(shown(dateText), shown(timeText)));
            return;
        }
        // A single row with milliseconds is enough to mark the whole file.
        m_result.milliseconds = m_result.milliseconds || millis;
        Recording& r = m_result.recording;
        const WallMs t = wallMsOf(*date, *time);
        RecordingLine* base = r.timeBase();
        // The first readable row sets the recording's start.
        if (base->points.empty())
            r.start = t;
        // Each readable row adds a time-base point, even when all its values are empty.
        base->points.push_back({t, 0});
        for (qsizetype f = 1; f < fields.size(); ++f) {
            const std::size_t s = std::size_t(f - 1);
            if (s >= m_signals.size()) {
                // Example: five values under three titles give "2 values beyond the 3 titles
                // ignored".
                warn(number, QStringLiteral("%1 values beyond the %2 titles ignored")
                                 .arg(fields.size() - 1 - qsizetype(m_signals.size()))
                                 .arg(m_signals.size()));
                break;
            }
            if (fields[f].trimmed().isEmpty())
                continue; // no point of this signal yet
            const auto value = parseLogValue(fields[f]);
            if (!value) {
                warn(number, QStringLiteral("value %1 is no number; rest of the row ignored")
                                 .arg(shown(fields[f])));
                break;
            }
            RecordingLine& line = r.lines[m_signals[s]];
            // A digital value is stored at its level, or one above it when nonzero. Example: level
            // -4 and value 1 give -3.
            const double v =
                line.role == LineRole::Digital ? line.level + (*value != 0 ? 1 : 0) : *value;
            line.points.push_back({t, v});
        }
    }

    const QStringList& m_lines;
    const LogFormat& m_ours;
    LogReadResult m_result;
    std::vector<std::size_t> m_signals;
    std::size_t m_dropped = 0;
};

} // namespace

std::optional<LogReadResult> readLogFile(const QByteArray& bytes, const LogFormat& ours,
                                         LogWarning* error) {
    const QStringList lines = linesOf(bytes);
    // Three lines with no rows still succeed, giving signals and an empty time base.
    if (lines.size() < 3) {
        if (error)
            *error = {0, QStringLiteral("no recording: the title lines are missing")};
        return std::nullopt;
    }
    return Reader(lines, ours).read();
}

} // namespace ardulen
