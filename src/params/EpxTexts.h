#pragma once

#include <QCoreApplication>

namespace ardulen {

// The context of the special-access window's texts, shared by its logic and the window (the
// window class cannot carry it: lupdate would not see it from the logic).
class EpxTexts {
    Q_DECLARE_TR_FUNCTIONS(EpxTexts)
public:
    static QString offline() {
        return tr("Service kann wegen Offline-Mode nicht ausgeführt werden!");
    }
};

} // namespace ardulen
