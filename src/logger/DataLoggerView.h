#pragma once

#include "logger/Recording.h"
#include "logger/SamplingTables.h"

#include <QString>

namespace ardulen {

// The logger window's commands the sampling switches on and off.
struct LoggerCommands {
    bool dataSelect = false;  // tbDatenAuswahl
    bool start = false;       // tbStart
    bool stop = false;        // tbStop
    bool pause = false;       // tbPause
    bool pauseToggle = false; // tbPause acts as a toggle (while recording)
    bool pauseDown = false;   // the toggle is pressed (paused)
    bool openFile = false;    // TBOpenGraphic
    bool saveFile = false;    // tbSaveLogFile
    bool wholeRange = false;  // tbStartStop
    bool preview = false;     // tbPreview
    friend bool operator==(const LoggerCommands&, const LoggerCommands&) = default;
};

// Status bar panels of the logger window.
enum class LoggerPanel : int { Rate = 0, Range = 1, Counter = 2, Cursor = 3 };

// What the data logger's sampling needs from its window: the chart, the status bar and the
// commands. The window implements it; tests record it.
class DataLoggerView {
public:
    virtual ~DataLoggerView() = default;

    // The recording was made anew or lost lines: show all of it.
    virtual void recordingChanged(const Recording& recording) = 0;
    // Points were added to the recording's lines since the last call.
    virtual void pointsAdded(const Recording& recording) = 0;
    virtual void setPanel(LoggerPanel panel, const QString& text) = 0;
    // The visible time span of the bottom axis.
    virtual void setTimeAxis(WallMs from, WallMs to) = 0;
    virtual void setAxes(const AxisSettings& axes) = 0;
    virtual void setCommands(const LoggerCommands& commands) = 0;
};

} // namespace ardulen
