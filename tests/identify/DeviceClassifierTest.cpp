/*
 * Checks the classification functions that turn an identity string into a display name, window
 * name, type name and symbol base. It also checks the choice of an open window that belongs to
 * another device. A table runs ClassifyIdentity over every family row and rule, including cases
 * where the order of the rules decides. Other tests cover the window and type helpers, the variant
 * number and identity-byte parsing, the symbol base forms, the other protocol's reply, and which
 * child window to close.
 */
#include "identify/DeviceClassifier.h"
#include "identify/ChangedDevice.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// One expected classification: the identity text and the four strings ClassifyIdentity must
// produce for it.
struct Row {
    const char* identity; // ten characters plus the variant digits
    const char* display;
    const char* window;
    const char* type;
    const char* symbol;
};

// Every family row and rule at least once, and cases where the order of the rules decides.
const Row Rows[] = {
    // row 3, and the shortcut identity of the first step
    {"QS01AA700A01", "RGT 700 -Fw01", "frmKLD_RGT700", "RGT 700", "QS01700"},
    {"0000AA999A01", "RGT 999 -Fw00", "frmKLD_RGT700", "RGT 999", "0000999"},
    {"QS02AA7784", "RGT 778 UVD -Fw02", "frmKLD", "RGT 778", "027784"},
    // row 2, rule F2
    {"QS03AA460A01", "KLD 460L -Fw03", "frmKLD", "KLD 460L", "03460"},
    {"QS02AA460A01", "KLD 460 -Fw02", "frmKLD", "KLD 460", "02460"},
    {"QS03AA461A02", "KLD 465T -Fw03", "frmKLD465_FW2", "KLD 465", "03461"},
    {"0001AA461A01", "KLD 465 -Fw01", "frmKLD465", "KLD 465", "0001461"},
    {"0012AA460A02", "KLD 460LT -Fw12", "frmKLD", "KLD 460L", "0012460"},
    {"QS01AA466A02", "KLD 465T Pb -Fw01", "frmKLD465_FW2", "KLD 465", "01466"},
    {"QS01AA485A01", "KLD 480 Pb -Fw01", "frmKLD", "KLD 480", "01485"},
    {"0001AA4652", "KLD 4602L Pb UVD -Fw01", "frmKLD", "KLD 460", "00014652"},
    {"QS01AA300A05", "KLD 300 Oil -Fw01", "frmKLD300", "KLD 300 Oil", "QS01300"},
    {"QS01AA370A01", "KLD 370 -Fw01", "frmKLD300QS", "KLD 300M", "QS01370"},
    {"QS13AA440A01", "KLD 440 -Fw13", "frmKLDFW12", "KLD 440", "13440"},
    {"0001AA440A01", "KLD 440 -Fw01", "frmKLD2460", "KLD 440", "0001440"},
    {"QS01AA4600", "KLD 460L Z0001 -Fw01", "frmKLD", "KLD 460LZ", "014600"},
    {"QS01AA4600"
     "02",
     "KLD 460T Z0001 -Fw01", "frmKLD", "KLD 460Z", "014600"},
    // row 1, rule F1
    {"QS05AA628A01", "ZV628 -Fw05", "frmZV628", "ZV628", "05628"},
    {"QS11AA628A01", "ZV628 -Fw11 T450", "frmZV628_FW11", "ZV628", "11628"},
    {"QS11AA628A08", "ZV628 -Fw11 Merona", "frmZVMerona", "ZVMerona", "11628"},
    {"QS03AA6214", "ZV621 -Fw03 Sendal", "frmZV621Sendal", "ZV621", "036214"},
    {"QS03AA6213", "ZV621 -Fw03 hovik", "frmZV621_hovik", "ZV621", "036213"},
    {"QS04AA221A01", "SX221 -Fw04", "frmSX221", "SX221", "QS04221"},
    {"QS04AA222A01", "SX222 -Fw04", "frmSX222", "SX222", "QS04222"},
    {"QS04AA710A01", "ZV710 -Fw04", "frmZV710", "ZV710", "QS04710"},
    // row 4, rule F3: the last matching test wins
    {"QS01AA210A01", "KLD400 DQLLS -Fw01Gale Runner", "frmDQLLS", "KLD40", "01210"},
    {"0100AA205A01", "KLD400 DQLL Pb -Fw00", "frmKLD", "KLD40", "0100205"},
    // row 5, rule F4
    {"QS01AA040A02", "VM40 4-20mA -Fw01", "frmVMX", "VM40", "01040"},
    {"QS01AA040A01", "VM40 -Fw01", "frmVMX", "VM40", "01040"},
    {"QS01AA041A01", "VM40 VAC -Fw01", "frmVMX", "VM40", "01041"},
    {"QS01AA020A01", "VM20 -Fw01", "frmVM20", "VM20", "QS01020"},
    // rows 6 to 10
    {"0001AA240A01", "KLD400 VELDOR -Fw01", "frmKLD", "KLD40", "0001240"},
    {"0002AA240A01", "KLD400 VELDOR -Fw02", "frmKLD", "KLD40", "0002240"},
    {"QS01AA110A01", "ODN 110IM -Fw01", "frmODN110", "ODN 110IM", "01110"},
    {"QS01AA140A01", "ODK 45x -Fw01", "frmODK45x", "ODK 45x", "01140"},
    {"XY12ABCDEF", "XY12ABCDEF", "frmXY1", "XY12A", "12"},
    {"0001ABXYZQ", "Tarno -Fw01", "frmTarno", "Tarno", "0001"},
    // order of rows: the ZV row comes before the "240" row
    {"QS62AA240A01", "ZV240 -Fw62", "frmZV2", "ZV240", "62240"},
    // variant digits never pick a family: "20" after "240A" is not the VM code "020"
    {"0001AA240A20", "KLD400 VELDOR -Fw01", "frmKLD", "KLD40", "0001240"},
};

} // namespace

// Each identity is read as Latin-1 and all four fields are compared, with the identity printed on
// failure.
TEST(DeviceClassifier, EveryRowAndRule) {
    for (const Row& r : Rows) {
        const DeviceClass c = ClassifyIdentity(QString::fromLatin1(r.identity));
        EXPECT_EQ(c.displayName, r.display) << r.identity;
        EXPECT_EQ(c.windowName, r.window) << r.identity;
        EXPECT_EQ(c.typeName, r.type) << r.identity;
        EXPECT_EQ(c.symbolBase, r.symbol) << r.identity;
    }
}

// WindowNameFor also rewrites the name it is given, appending the suffixes taken from the symbol.
// TypeNameFor derives the type from the symbol.
TEST(DeviceClassifier, Zv721GetsSuffixesAndItsOwnWindows) {
    QString name = "ZV721 -Fw02";
    EXPECT_EQ(WindowNameFor(name, "QS02721HLE3", "QS02AA721A"), "frmZV721_ULM_E3");
    EXPECT_EQ(name, "ZV721 -Fw02 LC ULM E3");
    EXPECT_EQ(TypeNameFor(name, "QS02721HL"), "ZV721_LC");
}

// Each letter pair after the model number selects its own window and type. A symbol with no pair
// gives the generic window and the bare type.
TEST(DeviceClassifier, Da715WindowsBySymbol) {
    struct Case {
        const char* symbol;
        const char* window;
        const char* type;
    } cases[] = {
        {"QS01715EC", "frmDA715_ULM", "DA715_EC"},    {"QS01715E3", "frmDA715_ULM_E3", "DA715_EC"},
        {"QS01715MA", "frmDA715_MT", "DA715_MA"},     {"QS01715TA", "frmDA715_TA", "DA715_TA"},
        {"QS01715HB", "frmDA715Dorwick", "DA715_HB"}, {"QS01715", "frmZV", "DA715"}};
    for (const auto& c : cases) {
        QString name = "DA715 -Fw01";
        EXPECT_EQ(WindowNameFor(name, c.symbol, "QS01AA715A"), c.window) << c.symbol;
        EXPECT_EQ(TypeNameFor(name, c.symbol), c.type) << c.symbol;
    }
}

// Digits after the tenth character give the variant, and a three-digit suffix such as 128 is read
// whole. No digits, or a bare 0, give 1. AppendIdentityByte keeps a letter or digit character as
// itself and writes small values in decimal: 'Q', 2, 12 and 48 give "Q2120".
TEST(DeviceClassifier, VariantNumberAndIdentityBytes) {
    EXPECT_EQ(VariantNumber("QS03AA460A01"), 1);
    EXPECT_EQ(VariantNumber("QS03AA460A02"), 2);
    EXPECT_EQ(VariantNumber("QS03AA460A128"), 128);
    EXPECT_EQ(VariantNumber("QS03AA460A"), 1);
    EXPECT_EQ(VariantNumber("QS03AA460A0"), 1);
    QString id;
    for (std::uint8_t b : {std::uint8_t{'Q'}, std::uint8_t{2}, std::uint8_t{12}, std::uint8_t{48}})
        AppendIdentityByte(id, b);
    EXPECT_EQ(id, "Q2120");
}

// The pointer receives the symbol form, which drops the letter pair after the firmware digits and
// the variant suffix: "QS01AA040A02" leaves "QS01040".
TEST(DeviceClassifier, VmIdentityLosesVariantAndHardwareLetters) {
    QString last;
    EXPECT_EQ(ClassifyDisplayName("QS01AA040A02", &last), "VM40 4-20mA -Fw01");
    EXPECT_EQ(last, "QS01040");
}

// In these cases the first step keeps characters 0 to 3 plus 6 to 8 when the tenth character is
// 'A', and 6 to 9 otherwise. For 001 the two steps differ: the first drops the leading pair and
// the second keeps it.
TEST(DeviceClassifier, FirstStepSymbolBase) {
    EXPECT_EQ(SymbolBaseFirstStep("QS01AA700A"), "QS01700");
    EXPECT_EQ(SymbolBaseFirstStep("0001AA240A"), "0001240");
    EXPECT_EQ(SymbolBaseFirstStep("QS01AA3707"), "QS013707");
    // The second step also takes position form for "001" with "QS".
    EXPECT_EQ(SymbolBaseSecondStep("QS01AA001A", "x"), "QS01001");
    EXPECT_EQ(SymbolBaseFirstStep("QS01AA001A"), "01001");
}

// From 13 bytes the text is bytes 1 to 10 plus byte 12, skipping the leading byte and byte 11. The
// last character picks the model: '=', 'Q' and the value 5 give three names. A 12-byte reply
// yields bytes 1 to 10, the 5-byte case loses its first and last byte, and an empty reply yields
// "".
TEST(DeviceClassifier, VozuZorIdentity) {
    QByteArray reply("\x0E"
                     "QS01AA700A"
                     "\x01"
                     "=",
                     13);
    EXPECT_EQ(VozuZorIdentityText(reply), "QS01AA700A=");
    const DeviceClass c = ClassifyVozuZorIdentity(VozuZorIdentityText(reply));
    EXPECT_EQ(c.displayName, "RGT 760 Fw 01");
    EXPECT_EQ(c.windowName, "frmKLD_RGT700");
    EXPECT_EQ(c.typeName, "RGT7xx");
    EXPECT_EQ(c.symbolBase, "QS01AA700A=");

    EXPECT_EQ(ClassifyVozuZorIdentity("QS01AA700AQ").displayName, "RGT 780 Fw 01");
    EXPECT_EQ(ClassifyVozuZorIdentity(QString("QS01AA700A") + QChar(5)).displayName,
              "RGT 705 Fw 01");
    EXPECT_EQ(ClassifyVozuZorIdentity("QS01AA460A").displayName, "Unknown device!");
    // Twelve bytes: no thirteenth to read; short replies drop their last byte.
    EXPECT_EQ(VozuZorIdentityText(QByteArray("\x0EQS01AA700AX", 12)), "QS01AA700A");
    EXPECT_EQ(VozuZorIdentityText(QByteArray("\x05"
                                             "ABCD",
                                             5)),
              "ABC");
    EXPECT_EQ(VozuZorIdentityText(QByteArray()), "");
}

// The children are a non-device window, a window not in the family names, and two family windows.
// Window names compare regardless of case. When the caption differs, the hit is that window and
// the message starts with old<>new; when both match, the next family window is hit with the plain
// text. -1 means nothing to close.
TEST(ChangedDevice, FirstChildOfAnotherDeviceIsClosed) {
    const std::vector<ChildWindow> children = {
        {"frmBusstruct", "Geräte..."},
        {"frmOsslarKLD", "KLD400 VELDOR"}, // not of the family names: stays
        {"frmKLD", "KLD 460 -Fw02"},
        {"frmZV628", "ZV628 -Fw05"},
    };
    // Same window name, other caption: the caption pair is named.
    ChangedDeviceHit hit = CheckChangedDevice(children, "FRMKLD", "KLD 460L -Fw03", "New!");
    EXPECT_EQ(hit.child, 2);
    EXPECT_EQ(hit.message, "KLD 460 -Fw02<>KLD 460L -Fw03\nNew!");
    // Same window and caption: the next family window is the hit.
    hit = CheckChangedDevice(children, "frmKLD", "KLD 460 -Fw02", "New!");
    EXPECT_EQ(hit.child, 3);
    EXPECT_EQ(hit.message, "New!");
    // Nothing of another device open.
    EXPECT_EQ(CheckChangedDevice({children[0], children[1]}, "frmKLD", "x", "New!").child, -1);

    // Here only captions decide, compared regardless of case. The same caption in lower case means
    // no change, while another caption hits child 0.
    const std::vector<ChildWindow> rgt = {{"frmKLD_RGT700", "RGT 760 Fw 01"}};
    EXPECT_EQ(CheckChangedVozuZorDevice(rgt, "rgt 760 fw 01", "New!").child, -1);
    EXPECT_EQ(CheckChangedVozuZorDevice(rgt, "RGT 780 Fw 01", "New!").child, 0);
}
