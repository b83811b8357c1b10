#pragma once

#include <functional>

namespace ardulen {

// Counts the dialogs the EEPROM window has open, so that it is not closed under one of them;
// tells `closed` when the last one has gone.
class EEPromDialogScope {
public:
    EEPromDialogScope(int& depth, std::function<void()>& closed)
        : m_depth(depth), m_closed(closed) {
        ++m_depth;
    }
    ~EEPromDialogScope() {
        if (--m_depth == 0 && m_closed)
            m_closed();
    }
    EEPromDialogScope(const EEPromDialogScope&) = delete;
    EEPromDialogScope& operator=(const EEPromDialogScope&) = delete;

private:
    int& m_depth;
    std::function<void()>& m_closed;
};

} // namespace ardulen
