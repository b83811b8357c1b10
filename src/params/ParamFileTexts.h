#pragma once

#include <QCoreApplication>

namespace ardulen {

// The context of the texts the parameter file codecs report, so that lupdate files them and
// the translations find them.
class ParamFileTexts {
    Q_DECLARE_TR_FUNCTIONS(ParamFileTexts)
public:
    static QString wrongFormat() { return tr("Wrong format of file"); }
    static QString differentDevice() { return tr("Different device! Scan,please"); }
};

} // namespace ardulen
