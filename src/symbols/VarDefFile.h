#pragma once

#include "symbols/Variable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ardulen {

class TBusDevice;

// One line of a variable definition file, "KEY=VALUE;KEY=VALUE;...", with its defaults.
struct VarDefLine {
    QString B, E, V;
    DataType DT = DataType::UChar;
    double O = 0, G = 1, MIN = 0, MAX = 100, DEF = 50;
    QString PARASET, EEAANF, FORMULAR;
    bool hasParaset = false, hasEeaanf = false, hasFormular = false;
};
VarDefLine parseVarDefLine(const QString& line);

// What a ".P"/".PTX" file defines.
struct ParamDefinitions {
    std::vector<std::unique_ptr<TParamSet>> sets;
    QStringList formList;
};
// `allowForms`: ".P" files know FORMULAR, ".PTX" files do not.
void parseParamDefinitions(const QByteArray& bytes, bool allowForms, TBusDevice* device,
                           ParamDefinitions& out);
// Process variables of a ".PV" file (unresolved).
void parseProcessDefinitions(const QByteArray& bytes, TProcessVars& out);

} // namespace ardulen
