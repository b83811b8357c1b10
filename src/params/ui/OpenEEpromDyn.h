#pragma once

class QMdiArea;

namespace ardulen {

class TfrmEEpromDyn;
struct EEPromContext;

// Opens the EEPROM window as a child of `area`, in its top left corner, and lets it select its
// device whenever it becomes the active child. Always a new window: the caller looks for an
// open one first.
TfrmEEpromDyn* OpenEEpromDyn(QMdiArea& area, const EEPromContext& context);

} // namespace ardulen
