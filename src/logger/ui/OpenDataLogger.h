#pragma once

class QMdiArea;

namespace ardulen {

class TfrmDataLogger;
struct DataLoggerWindowContext;

// Opens another data logger window as a child of `area` (every call a new one) and keeps its
// commands current whenever it becomes the active child. The first logger window offers a
// recording DL.tmp holds unsaved.
TfrmDataLogger* OpenDataLogger(QMdiArea& area, const DataLoggerWindowContext& context);

} // namespace ardulen
