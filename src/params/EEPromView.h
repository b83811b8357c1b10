#pragma once

#include "params/ParamAreas.h"

#include <QString>

namespace ardulen {

class ControlBinding;
struct PageRows;

// What the EEPROM window's logic needs from the window: the pages it fills and the controls it
// binds. The window implements it; tests record it.
class EEPromView {
public:
    virtual ~EEPromView() = default;

    virtual void setCaption(const QString& caption) = 0;
    // Without a usable symbol file the notebook is off.
    virtual void setPagesEnabled(bool enabled) = 0;
    // Creates the page's flag groups and rows; the bindings below exist afterwards.
    virtual void buildPage(ParamPage page, const PageRows& rows) = 0;
    virtual ControlBinding* rowField(ParamPage page, int row) = 0;
    virtual ControlBinding* flagBox(ParamPage page, int group, int bit) = 0;
    // The read-only byte field beside a flag group ("FS-Byte", "NFS-Byte").
    virtual void showFlagByte(ParamPage page, int group, const QString& text) = 0;

    virtual void setReadEnabled(ParamPage page, bool enabled) = 0;
    virtual void setWriteEnabled(ParamPage page, bool enabled) = 0;
    // "&Laden" and "&Speichern".
    virtual void setFileEnabled(ParamPage page, bool enabled) = 0;
    virtual void setRedundEnabled(ParamPage page, bool enabled) = 0;
    virtual bool redund(ParamPage page) const = 0;
    // The last outcome of the page, shown on the page itself.
    virtual void setPageStatus(ParamPage page, const QString& text) = 0;
    // The served area of the "MasterReset/HW/etc" page: 0 MR, 1 HW, 2 Analog, -1 none.
    virtual void showParaType(int index) = 0;
};

} // namespace ardulen
