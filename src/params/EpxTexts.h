#pragma once

#include <QCoreApplication>

namespace ardulen {

// The context of the special-access window's texts ("TfrmEPXFile"), shared by its logic and
// the window, so that lupdate files them where the lookup finds them.
class EpxTexts {
    Q_DECLARE_TR_FUNCTIONS(TfrmEPXFile)
public:
    static QString offline() {
        return tr("Service kann wegen Offline-Mode nicht ausgeführt werden!");
    }
};

} // namespace ardulen
