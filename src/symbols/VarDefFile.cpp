/*
 * Reads variable definition files, decoded as CP1252, line by line into parameter sets, form
 * entries and process variables. parseVarDefLine turns one line into key values laid over
 * defaults. The two file parsers then act on which keys were present, with a PARASET line opening
 * the set that later variables join.
 */
#include "VarDefFile.h"

#include "core/Cp1252.h"

#include <cmath>

namespace ardulen {

namespace {

// Leaves *out untouched on text that is not a finite number, so the default stays; a comma counts
// as the decimal point, so " 0,5" gives 0.5.
void number(const QString& text, double* out) {
    bool ok = false;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = t.toDouble(&ok);
    if (ok && std::isfinite(v))
        *out = v;
}

QString trimRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

// Splits on LF and drops one trailing CR, so LF and CRLF files give the same lines.
QStringList linesOf(const QByteArray& bytes) {
    QStringList lines = fromCp1252(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

} // namespace

VarDefLine parseVarDefLine(const QString& line) {
    VarDefLine d;
    QString text = line;
    // A bracket ends what is read of the line.
    const auto br = [&] {
        const auto a = text.indexOf(QLatin1Char('['));
        const auto b = text.indexOf(QLatin1Char(']'));
        if (a < 0)
            return b;
        return b < 0 ? a : std::min(a, b);
    }();
    // Cuts at the first '[' or ']', whichever comes first; e.g. "V=SPD;B=Speed [rpm]" keeps
    // "V=SPD;B=Speed ".
    if (br >= 0)
        text.truncate(br);
    for (QString pair : text.split(QLatin1Char(';'))) {
        qsizetype s = 0;
        // Only leading spaces are dropped before the key. Keys match case-sensitively, pairs
        // without '=' and unknown keys are ignored, and a repeated key overwrites the earlier one.
        while (s < pair.size() && pair[s] == QLatin1Char(' '))
            ++s;
        pair.remove(0, s);
        const auto eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        // B and V lose trailing blanks and DT is trimmed; an unknown DT name yields SChar, while a
        // missing DT keeps UChar.
        if (key == QLatin1String("B"))
            d.B = trimRight(value);
        else if (key == QLatin1String("E"))
            d.E = value;
        else if (key == QLatin1String("V"))
            d.V = trimRight(value);
        else if (key == QLatin1String("DT"))
            d.DT = dataTypeFromName(value.trimmed());
        else if (key == QLatin1String("O"))
            number(value, &d.O);
        else if (key == QLatin1String("G"))
            number(value, &d.G);
        else if (key == QLatin1String("MIN"))
            number(value, &d.MIN);
        else if (key == QLatin1String("MAX"))
            number(value, &d.MAX);
        else if (key == QLatin1String("DEF"))
            number(value, &d.DEF);
        else if (key == QLatin1String("PARASET")) {
            // The presence flags let an empty PARASET, EEAANF or FORMULAR value still take effect.
            d.PARASET = value;
            d.hasParaset = true;
        } else if (key == QLatin1String("EEAANF")) {
            d.EEAANF = value.trimmed();
            d.hasEeaanf = true;
        } else if (key == QLatin1String("FORMULAR")) {
            d.FORMULAR = value;
            d.hasFormular = true;
        }
    }
    return d;
}

void parseParamDefinitions(const QByteArray& bytes, bool allowForms, TBusDevice* device,
                           ParamDefinitions& out) {
    TParamSet* current = nullptr;
    bool formMode = false;
    for (const QString& line : linesOf(bytes)) {
        VarDefLine d = parseVarDefLine(line);
        // A PARASET line opens a new set and ends form mode; if the same line holds FORMULAR, form
        // mode starts again at once.
        if (d.hasParaset) {
            out.sets.push_back(std::make_unique<TParamSet>(d.PARASET, device));
            current = out.sets.back().get();
            formMode = false;
        }
        if (d.hasFormular && allowForms) {
            formMode = true;
            // In form mode the FORMULAR text becomes the description paired with V.
            d.B = d.FORMULAR;
        }
        if (d.hasEeaanf && !formMode && current)
            current->StartSymbol = d.EEAANF;
        // Lines without V only change the parser state.
        if (d.V.isEmpty())
            continue;
        if (formMode) {
            out.formList << d.B << d.V;
        } else if (current) {
            // Variables that come before the first PARASET line have no set and are dropped.
            auto v = std::make_unique<TParamVar>(d.V, d.DT, d.G, d.O);
            v->Description = d.B;
            v->Unit = d.E;
            v->Minimum = d.MIN;
            v->Maximum = d.MAX;
            v->Default = d.DEF;
            current->Add(std::move(v));
        }
    }
}

void parseProcessDefinitions(const QByteArray& bytes, TProcessVars& out) {
    for (const QString& line : linesOf(bytes)) {
        const VarDefLine d = parseVarDefLine(line);
        // Each line with a V becomes a process variable; there is no set or form handling, and it
        // has no device until ResolveAll.
        if (d.V.isEmpty())
            continue;
        auto v = std::make_unique<TProcessVar>(d.V, d.DT, d.G, d.O);
        v->Description = d.B;
        v->Minimum = d.MIN;
        v->Maximum = d.MAX;
        out.Add(std::move(v));
    }
}

} // namespace ardulen
