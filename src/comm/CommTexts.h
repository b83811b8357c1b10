#pragma once

#include <QCoreApplication>

namespace ardulen {

// The context of the texts the communication layer shows to the user, so that lupdate files
// them and the translations find them.
class CommTexts {
    Q_DECLARE_TR_FUNCTIONS(CommTexts)
};

} // namespace ardulen
