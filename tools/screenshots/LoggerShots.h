#pragma once

class QDir;

// The data logger recording the simulated burner control's flame current and switching
// signals, in German and English (logger-recording-de.png, logger-recording-en.png), and the
// selection dialog of those signals (logger-select-de.png).
bool loggerWindows(const QDir& out);
