/*
 * Turns a VIra2 identity (ten characters plus optional variant digits) or a VozuZor reply into a
 * display name, symbol base, window name and type name. ClassifyDisplayName picks a family by the
 * first substring group that matches, in a fixed order. The family functions then build the name
 * from positions 3-4 (firmware), 7-9, position 10 and the variant number. The symbol base, window
 * name and type name are derived from that name and the identity. ClassifyIdentity calls them in
 * BusScan's order, which matters because WindowNameFor can extend the display name. All tests are
 * substring matches, so earlier groups and later overriding rules decide ties.
 */
#include "DeviceClassifier.h"

#include <initializer_list>

namespace ardulen {

namespace {

bool has(const QString& text, const char* part) {
    return text.contains(QLatin1String(part));
}

bool hasAny(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (has(text, p))
            return true;
    return false;
}

// 1-based positions, as the identity layout is described.
QString pos(const QString& s, int first, int count) {
    // A start past the end gives an empty string, and mid clips counts that run past the end.
    return first - 1 < s.size() ? s.mid(first - 1, count) : QString();
}

// Past the end this gives a null QChar, which matches no digit or letter test.
QChar charAt(const QString& s, int position) {
    return position - 1 < s.size() ? s[position - 1] : QChar();
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c) {
    return c.isLetter();
}

struct Parsed {
    QString id; // the ten identity characters
    QString fw; // positions 3-4
    QString m;  // positions 7-9
    QChar c10;  // position 10
    // Stays 1 when the identity carries no variant digits.
    int v = 1;
};

Parsed parse(const QString& identity) {
    Parsed p;
    p.v = VariantNumber(identity);
    p.id = identity.left(10);
    p.fw = pos(p.id, 3, 2);
    p.m = pos(p.id, 7, 3);
    p.c10 = charAt(p.id, 10);
    return p;
}

// A digit at position 10 picks the suffix: "AB11CD6282" gives "ZV628 -Fw11 Brisa". Without a
// digit, variant 8 means Merona, "221", "222" or "155" switch the prefix to SX, and exactly "ZV628
// -Fw11" gains " T450".
QString familyZv(const Parsed& p) {
    const QString fw = QStringLiteral(" -Fw") + p.fw;
    if (isDigit(p.c10)) {
        QString name = QStringLiteral("ZV") + p.m + fw;
        switch (p.c10.toLatin1()) {
        case '2':
            return name + QStringLiteral(" Brisa");
        case '8':
            return name + QStringLiteral(" Merona");
        case '1':
            return name + QStringLiteral(" Qualt");
        case '3':
            return name + QStringLiteral(" hovik");
        case '4':
            return name + QStringLiteral(" Sendal");
        default:
            return name;
        }
    }
    if (p.v == 8)
        return QStringLiteral("ZV") + p.m + fw + QStringLiteral(" Merona");
    const bool sx = hasAny(p.id, {"221", "222", "155"});
    QString name = (sx ? QStringLiteral("SX") : QStringLiteral("ZV")) + p.m + fw;
    if (name == QLatin1String("ZV628 -Fw11"))
        name += QStringLiteral(" T450");
    return name;
}

// Order matters. Tracing "0102AA460A" with v=1: "KLD 460" gains L, no other rule applies, and "KLD
// 460L -Fw02" is then replaced by "KLD 460 -Fw02". The replace only meets that exact run when
// position 10 is neither '2' nor '0', since those add text before " -Fw".
QString familyKld(const Parsed& p) {
    const QString& id = p.id;
    QString name = QStringLiteral("KLD ") + p.m;
    if (p.v == 1 && has(id, "460"))
        name += QLatin1Char('L');
    if (p.v == 5 && has(id, "300"))
        name += QStringLiteral(" Oil");
    if (hasAny(id, {"461", "466"})) {
        name = QStringLiteral("KLD 465");
        if (p.v == 2)
            name += QLatin1Char('T');
        if (has(id, "466"))
            name += QStringLiteral(" Pb");
    } else if (p.v == 2) {
        if (has(id, "460") && hasAny(id, {"0011", "0012"}))
            name += QLatin1Char('L');
        name += QLatin1Char('T');
    }
    if (hasAny(id, {"485", "465"})) {
        // The first two characters of positions 7-9 plus '0': m "485" gives "KLD 480". A position
        // 10 other than a letter, '0' or '2' keeps the name built above.
        const QString base = QStringLiteral("KLD ") + p.m.left(2) + QLatin1Char('0');
        if (isLetter(p.c10) || p.c10 == QLatin1Char('0'))
            name = base;
        else if (p.c10 == QLatin1Char('2'))
            name = base + QLatin1Char('2');
        if (p.v == 1 && has(id, "465"))
            name += QLatin1Char('L');
        if (p.v == 2) {
            if (has(id, "465") && has(id, "0001"))
                name += QLatin1Char('L');
            name += QLatin1Char('T');
        }
        name += QStringLiteral(" Pb");
    }
    if (p.c10 == QLatin1Char('2'))
        name += QStringLiteral(" UVD");
    else if (p.c10 == QLatin1Char('0'))
        name += QStringLiteral(" Z0001");
    name += QStringLiteral(" -Fw") + p.fw;
    if (name.contains(QLatin1String("KLD 460L -Fw02")))
        name.replace(QLatin1String("KLD 460L -Fw02"), QLatin1String("KLD 460 -Fw02"));
    return name;
}

// Each match overwrites the last, so the last matching substring in this order wins; with no match
// the name is empty.
QString familyF3(const Parsed& p) {
    const QString fw = QStringLiteral(" -Fw") + p.fw;
    QString name;
    if (has(p.id, "100"))
        name = QStringLiteral("KLD400 DQL") + fw;
    if (has(p.id, "200"))
        name = QStringLiteral("KLD400 DQLL") + fw;
    if (has(p.id, "220"))
        name = QStringLiteral("RGT700 DDLL") + fw;
    if (has(p.id, "210"))
        name = QStringLiteral("KLD400 DQLLS") + fw + QStringLiteral("Gale Runner");
    if (has(p.id, "105"))
        name = QStringLiteral("KLD400 DQL Pb") + fw;
    if (has(p.id, "205"))
        name = QStringLiteral("KLD400 DQLL Pb") + fw;
    if (has(p.id, "215"))
        name = QStringLiteral("KLD400 DQLLS Pb") + fw;
    return name;
}

// Variant bit 2 (v 2, 3, 6, 7 and so on) adds " 4-20mA". lastIdentity loses three characters at
// index 9, then two at index 4: "ABCDEFGHIJ01" becomes "ABCDGHI".
QString familyVm(const Parsed& p, QString* lastIdentity) {
    const QString fw = QStringLiteral(" -Fw") + p.fw;
    QString name = QStringLiteral("VM") + pos(p.id, 8, 2) +
                   ((p.v & 2) ? QStringLiteral(" 4-20mA") : QString()) + fw;
    if (has(p.id, "041"))
        name = QStringLiteral("VM40 VAC") + fw;
    if (lastIdentity) {
        lastIdentity->remove(9, 3);
        lastIdentity->remove(4, 2);
    }
    return name;
}

// Positions 1-4 and 7-9, plus position 10 when it is a digit: "0102AA4600" gives "01024600".
QString positionForm(const QString& id) {
    QString s = pos(id, 1, 4) + pos(id, 7, 3);
    if (isDigit(charAt(id, 10)))
        s += charAt(id, 10);
    return s;
}

// Only the digits, in order: "QS01AA700A" gives "01700".
QString digitForm(const QString& id) {
    QString s;
    for (QChar c : id)
        if (isDigit(c))
            s += c;
    return s;
}

} // namespace

// Bytes of 48 and above are added as one character, lower ones as decimal text: 65 gives "A", 5
// gives "5", 12 gives "12".
void AppendIdentityByte(QString& identity, std::uint8_t byte) {
    if (byte >= 48)
        identity += QChar(byte);
    else
        identity += QString::number(byte);
}

// Needs digits at positions 11 and 12 and reads up to three: "…01" gives 1 and "…123" gives 123. A
// single digit or none gives 1.
int VariantNumber(const QString& identity) {
    if (!isDigit(charAt(identity, 11)) || !isDigit(charAt(identity, 12)))
        return 1;
    QString digits;
    for (int i = 11; i <= 13 && i <= identity.size() && isDigit(charAt(identity, i)); ++i)
        digits += charAt(identity, i);
    return digits.toInt();
}

QString SymbolBaseFirstStep(const QString& identity) {
    const QString id = identity.left(10);
    return hasAny(id, {"715", "721", "300", "370", "155", "710", "705", "700", "351", "368", "221",
                       "222", "928"})
               ? positionForm(id)
               : digitForm(id);
}

// Compared with the first step, this adds "020", "QS" together with "001", and a display name
// containing "715", while "715" in the identity alone no longer counts.
QString SymbolBaseSecondStep(const QString& identity, const QString& displayName) {
    const QString id = identity.left(10);
    const bool position = has(displayName, "715") ||
                          hasAny(id, {"721", "300", "710", "705", "700", "351", "368", "221", "222",
                                      "928", "370", "155", "020"}) ||
                          (has(id, "001") && has(id, "QS"));
    return position ? positionForm(id) : digitForm(id);
}

QString ClassifyDisplayName(const QString& identity, QString* lastIdentity) {
    if (lastIdentity)
        *lastIdentity = identity;
    const Parsed p = parse(identity);
    const QString& id = p.id;
    const QString fw = QStringLiteral(" -Fw") + p.fw;
    // Groups are tried in this order, so an identity containing both "300" and "700" becomes KLD,
    // not RGT.
    if (hasAny(id,
               {"350", "351", "62", "721", "715", "710", "705", "221", "222", "155", "368", "928"}))
        return familyZv(p);
    if (hasAny(id, {"440", "480", "485", "460", "465", "461", "466", "300", "370"}))
        return familyKld(p);
    if (hasAny(id, {"778", "798", "999", "700"}))
        return QStringLiteral("RGT ") + p.m +
               (isDigit(p.c10) ? QStringLiteral(" UVD") : QString()) + fw;
    if (hasAny(id, {"100", "200", "220", "210", "205", "105", "215"}))
        return familyF3(p);
    if (hasAny(id, {"040", "020", "041"}))
        return familyVm(p, lastIdentity);
    if (has(id, "240"))
        return QStringLiteral("KLD400 VELDOR") + fw;
    if (has(id, "110"))
        return QStringLiteral("ODN 110IM") + fw;
    if (has(id, "140"))
        return QStringLiteral("ODK 45x") + fw;
    // An identity that matches no group and lacks "001" is shown as its raw ten characters.
    if (!has(id, "001"))
        return id;
    return QStringLiteral("Tarno") + fw;
}

// displayName is changed in place. For ZV721, every matching mark appends its suffix, and the
// later tests read the extended name through the reference. Each later rule overrides an earlier
// one, so the last match decides; "KLD 465 -Fw02" with symbol "0001461" gives frmKLD465.
QString WindowNameFor(QString& displayName, const QString& symbol, const QString& identity) {
    const QString& name = displayName;
    QString w = QStringLiteral("frm") + name.left(3);
    if (has(name, "DA715")) {
        w = QStringLiteral("frmZV");
        if (hasAny(symbol, {"EC", "EA"}))
            w = QStringLiteral("frmDA715_ULM");
        if (has(symbol, "E3"))
            w = QStringLiteral("frmDA715_ULM_E3");
        if (has(symbol, "MA"))
            w = QStringLiteral("frmDA715_MT");
        if (has(symbol, "TA"))
            w = QStringLiteral("frmDA715_TA");
        if (has(symbol, "HB"))
            w = QStringLiteral("frmDA715Dorwick");
    }
    if (has(name, "ZV721")) {
        static const std::pair<const char*, const char*> Suffixes[] = {
            {"HC", " HC"},  {"HO", " HO"},     {"HL", " LC"},
            {"EC", " ULM"}, {"E2", " ULM E2"}, {"E3", " ULM E3"}};
        for (const auto& [mark, suffix] : Suffixes)
            if (has(symbol, mark))
                displayName += QLatin1String(suffix);
    }
    if (has(name, "ZV710"))
        w = QStringLiteral("frmZV710");
    if (has(name, "KLD 465"))
        w = symbol == QLatin1String("0001461") ? QStringLiteral("frmKLD465")
                                               : QStringLiteral("frmKLD465_FW2");
    if (has(name, "KLD 300"))
        w = QStringLiteral("frmKLD300");
    if (has(name, "KLD 370"))
        w = QStringLiteral("frmKLD300QS");
    if (has(name, "SX221"))
        w = QStringLiteral("frmSX221");
    if (has(identity, "222"))
        w = QStringLiteral("frmSX222");
    if (has(identity, "155"))
        w = QStringLiteral("frmSX155");
    if (hasAny(name, {"ZV6", "ZV3"}))
        w = QStringLiteral("frm") + name.left(5);
    if (has(name, "ZV721")) {
        w = QStringLiteral("frm") + name.left(5);
        if (has(symbol, "HL"))
            w = QStringLiteral("frmZV721LC");
        if (has(symbol, "EC"))
            w = QStringLiteral("frmZV721_ULM");
        if (has(symbol, "E2"))
            w = QStringLiteral("frmZV721_ULM_E2");
        if (has(symbol, "E3"))
            w = QStringLiteral("frmZV721_ULM_E3");
    }
    if (has(name, "Merona"))
        w = QStringLiteral("frmZVMerona");
    if (has(name, "Sendal"))
        w = QStringLiteral("frmZV621Sendal");
    if (has(name, "hovik"))
        w = QStringLiteral("frmZV621_hovik");
    if (has(name, "T450"))
        w = QStringLiteral("frmZV628_FW11");
    if (has(name, "DQLLS"))
        w = QStringLiteral("frmDQLLS");
    if (hasAny(name, {"RGT 999", "RGT 700"}))
        w = QStringLiteral("frmKLD_RGT700");
    // A plain RGT name without a more specific rule opens the KLD window.
    if (w == QLatin1String("frmRGT"))
        w = QStringLiteral("frmKLD");
    if (has(name, "KLD") && hasAny(name, {"Fw13", "Fw14"}))
        w = QStringLiteral("frmKLDFW12");
    if (has(name, "KLD") &&
        (symbol == QLatin1String("0002460") || symbol == QLatin1String("0001440")))
        w = QStringLiteral("frmKLD2460");
    if (has(name, "ODN"))
        w = QStringLiteral("frmODN110");
    if (has(name, "ODK"))
        w = QStringLiteral("frmODK45x");
    if (has(name, "VM40"))
        w = QStringLiteral("frmVMX");
    if (has(name, "VM20"))
        w = QStringLiteral("frmVM20");
    if (has(name, "Tarno"))
        w = QStringLiteral("frmTarno");
    return w;
}

// Starts with the first five characters, lets later rules override, and caps the result at 12:
// "KLD 300 Oil -Fw01" gives "KLD 300 Oil" and "VM40 VAC -Fw01" gives "VM40".
QString TypeNameFor(const QString& name, const QString& symbol) {
    QString t = name.left(5);
    if (has(symbol, "MA"))
        t = QStringLiteral("DA715_MA");
    if (has(symbol, "NA"))
        t = QStringLiteral("DA715_NA");
    if (hasAny(symbol, {"EC", "E2", "E3"})) {
        if (has(symbol, "721"))
            t = QStringLiteral("ZV721_EC");
        if (has(symbol, "715"))
            t = QStringLiteral("DA715_EC");
    }
    if (has(symbol, "EA") && has(symbol, "715"))
        t = QStringLiteral("DA715_EC");
    if (has(symbol, "TA") && has(symbol, "715"))
        t = QStringLiteral("DA715_TA");
    if (has(symbol, "HL"))
        t = QStringLiteral("ZV721_LC");
    if (has(symbol, "HB"))
        t = QStringLiteral("DA715_HB");
    if (has(name, "Merona"))
        t = QStringLiteral("ZVMerona");
    if (has(name, "KLD 300"))
        t = name.left(has(name, "KLD 300 Oil") ? 11 : 7);
    if (has(name, "VM") && !has(name, "ZEMA"))
        t = name.left(4);
    if (hasAny(name, {"KLD 4", "RGT"}))
        t = name.left(7);
    if (has(name, "KLD 460L"))
        t = has(name, "Z") ? QStringLiteral("KLD 460LZ") : QStringLiteral("KLD 460L");
    if (has(name, "KLD 460") && !has(name, "KLD 460L") && has(name, "Z"))
        t = QStringLiteral("KLD 460Z");
    if (has(name, "KLD 370"))
        t = QStringLiteral("KLD 300M");
    if (has(name, "ODN 110IM"))
        t = name.left(9);
    if (has(name, "ODK 45x"))
        t = name.left(7);
    return t.left(12);
}

DeviceClass ClassifyIdentity(const QString& identityWithVariant) {
    DeviceClass c;
    c.displayName = ClassifyDisplayName(identityWithVariant, &c.lastIdentity);
    const QString id = identityWithVariant.left(10);
    c.symbolBase = SymbolBaseSecondStep(id, c.displayName);
    c.windowName = WindowNameFor(c.displayName, c.symbolBase, id);
    c.typeName = TypeNameFor(c.displayName, c.symbolBase);
    return c;
}

// Bytes 2 to 11 become identity text and byte 13 is appended as a raw code; byte 12 is skipped.
// Because bytes 10 to 47 add two characters each, the code sits at position 11 only when each of
// those bytes added one. Shorter replies give bytes 2 up to the second-to-last.
QString VozuZorIdentityText(const QByteArray& reply) {
    QString id;
    const auto byteAt = [&](int n) { return static_cast<std::uint8_t>(reply[n - 1]); };
    if (reply.size() >= 12) {
        for (int n = 2; n <= 11; ++n)
            AppendIdentityByte(id, byteAt(n));
        // A twelve-byte reply has no thirteenth byte to read.
        if (reply.size() >= 13)
            id += QChar(byteAt(13));
    } else {
        for (int n = 2; n <= reply.size() - 1; ++n)
            AppendIdentityByte(id, byteAt(n));
    }
    return id;
}

// The code at position 11 gives the model: '=' gives 60, 'Q' gives 80, and any other code gives
// its numeric value padded to two digits, so 5 gives "RGT 705" and a missing code gives "RGT 700".
// The firmware comes from positions 3-4.
DeviceClass ClassifyVozuZorIdentity(const QString& identity) {
    DeviceClass c;
    c.lastIdentity = identity;
    if (!has(identity, "700")) {
        c.displayName = QStringLiteral("Unknown device!");
        return c;
    }
    const QChar code = charAt(identity, 11);
    QString model;
    if (code == QLatin1Char('='))
        model = QStringLiteral("60");
    else if (code == QLatin1Char('Q'))
        model = QStringLiteral("80");
    else {
        const int n = code.unicode();
        model = (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
    }
    c.displayName = QStringLiteral("RGT 7") + model + QStringLiteral(" Fw ") + pos(identity, 3, 2);
    c.windowName = QStringLiteral("frmKLD_RGT700");
    c.symbolBase = identity;
    c.typeName = QStringLiteral("RGT7xx");
    return c;
}

} // namespace ardulen
