/*
 * Checks the pure functions that turn raw controller bytes into display text or list indices. Each
 * test runs a table of rows through one function, and SCOPED_TRACE labels each failure with the
 * row's key. Wherever text is produced, the row is checked under both a point locale and a comma
 * locale. Index results are also looked up in the osslar text tables, so the expected German
 * wording is pinned down. The last test fixes the lengths of those tables and checks englishOf,
 * including its optional list context.
 */
#include "device/ProcessMapping.h"
#include "device/OsslarKLDTexts.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// The C locale prints a decimal point and the German locale prints a decimal comma, so one row
// checks both separators.
const QLocale Point = QLocale::c();
const QLocale Comma(QLocale::German, QLocale::Germany);

// A negative index returns an empty string instead of reading the table, so statusText can take a
// "no selection" result directly.
QString statusText(int index) {
    return index < 0 ? QString() : QString::fromUtf8(osslar::ProgramStatusTexts()[index].de);
}
// No bound check is made here. Callers must pass an index inside FaultTexts, which has 19 entries
// according to the last test.
QString faultText(int index) {
    return QString::fromUtf8(osslar::FaultTexts()[index].de);
}

} // namespace

TEST(ProcessMapping, FlameCurrent) {
    struct Row {
        int raw;
        const char* point;
        const char* comma;
    };
    // Up to 250 each raw step is a tenth (1 → 0.1, 250 → 25.0). Above 250 each step adds a whole
    // unit, so 251 → 26.0 and 255 → 30.0.
    const Row rows[] = {{0, "0.0", "0,0"},     {1, "0.1", "0,1"},     {250, "25.0", "25,0"},
                        {251, "26.0", "26,0"}, {252, "27.0", "27,0"}, {255, "30.0", "30,0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raw);
        EXPECT_EQ(FlameCurrentText(static_cast<std::uint8_t>(r.raw), Point), r.point);
        EXPECT_EQ(FlameCurrentText(static_cast<std::uint8_t>(r.raw), Comma), r.comma);
    }
}

TEST(ProcessMapping, CountersShowZeroForTheirIdleOffset) {
    // Values as the view items convert them: raw x gain + offset.
    auto burning = [](int raw) { return MinBurningTimeText(raw * 1.0 - 1.0, Point); };
    EXPECT_EQ(burning(0), "0");
    EXPECT_EQ(burning(1), "0");
    EXPECT_EQ(burning(11), "10");
    EXPECT_EQ(burning(255), "254");

    struct Row {
        int raw;
        const char* point;
        const char* comma;
    };
    const Row rows[] = {{0, "0.0", "0,0"},
                        {1, "0.0", "0,0"},
                        {2, "0.1", "0,1"},
                        {101, "10.0", "10,0"},
                        {255, "25.4", "25,4"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raw);
        // Raw 101 gives 10.0 ("10,0" in German). Raw 0 gives -0.1, which shows as 0.0 like raw 1.
        const double v = r.raw * 0.1 - 0.1;
        EXPECT_EQ(MinOffPeriodText(v, Point), r.point);
        EXPECT_EQ(MinOffPeriodText(v, Comma), r.comma);
    }
}

TEST(ProcessMapping, ProgramStatus) {
    struct Row {
        int step;
        bool prePurge;
        int index;
    };
    // Steps 0–5 keep their own index. Step 64 depends on prePurge: true gives 6 and false gives 8.
    // Steps 66–69 map to 2–5, which is 64 less. Steps 6–63 and 70–127 select nothing, and every
    // step from 128 up gives 7.
    const Row rows[] = {{0, false, 0},
                        {5, false, 5},
                        {6, false, NoSelection},
                        {63, true, NoSelection},
                        {64, true, 6},
                        {64, false, 8},
                        {65, true, 8},
                        {66, false, 2},
                        {69, false, 5},
                        {70, false, NoSelection},
                        {127, false, NoSelection},
                        {128, false, 7},
                        {200, false, 7},
                        {255, true, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        EXPECT_EQ(ProgramStatusIndex(r.step, r.prePurge), r.index);
    }
    // These confirm which German entries the indices above land on, including the prePurge split
    // at step 64.
    EXPECT_EQ(statusText(ProgramStatusIndex(64, true)), "P0: Vorspülen");
    EXPECT_EQ(statusText(ProgramStatusIndex(64, false)), "Luftvorlauf/Luftnachlauf");
    EXPECT_EQ(statusText(ProgramStatusIndex(200, false)), "Störung");
}

TEST(ProcessMapping, CurrentFault) {
    struct Row {
        int code;
        std::optional<int> index;
    };
    // Codes 0–10 map to themselves, 30–31 to 11–12 and 51–56 to 13–18. Codes 64–74, 128–138 and
    // 192–202 fold back onto 0–10 by subtracting 64, 128 or 192; for example 130 → 2. Every other
    // code gives nullopt.
    const Row rows[] = {{0, 0},    {10, 10}, {11, {}},  {29, {}},  {30, 11}, {31, 12},  {32, {}},
                        {50, {}},  {51, 13}, {53, 15},  {56, 18},  {57, {}}, {63, {}},  {64, 0},
                        {74, 10},  {75, {}}, {127, {}}, {128, 0},  {130, 2}, {138, 10}, {139, {}},
                        {191, {}}, {192, 0}, {202, 10}, {203, {}}, {255, {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(FaultIndex(r.code), r.index);
    }
    // The dereference is valid only because 130 and 53 fall inside mapped ranges (indices 2 and
    // 15).
    EXPECT_EQ(faultText(*FaultIndex(130)), "A2: Anlauf ohne Flammenmeldung");
    EXPECT_EQ(faultText(*FaultIndex(53)), "53: Taktzyklus zu kurz");
}

TEST(ProcessMapping, LastFaultDependsOnFirmwareGeneration) {
    // Value 194 yields index 2 in both generations, but the index points into different lists.
    // Generation 1 uses the last-step list and generation 2 uses the fault list, so the same
    // number reads differently.
    const P03Selection first = P03Mapping(194, 1);
    EXPECT_FALSE(first.lastErrorList);
    EXPECT_EQ(first.index, 2);
    EXPECT_EQ(QString::fromUtf8(osslar::LastStepTexts()[2].de), "A2: Sicherheitszeit im Anlauf");

    const P03Selection second = P03Mapping(194, 2);
    EXPECT_TRUE(second.lastErrorList);
    EXPECT_EQ(second.index, 2);
    EXPECT_EQ(faultText(2), "A2: Anlauf ohne Flammenmeldung");

    struct Row {
        int value;
        int generation;
        std::optional<int> index;
    };
    // 192 and 193 both give 8, while 197 and 133 give 5 and 134 gives nothing. Generation 3 with
    // value 20 has no index, and 53 under generation 2 gives 15, matching FaultIndex.
    const Row rows[] = {{0, 1, 0},
                        {5, 0, 5},
                        {6, 1, NoSelection},
                        {64, 1, 8},
                        {65, 1, 8},
                        {192, 1, 8},
                        {193, 1, 8},
                        {197, 1, 5},
                        {133, 1, 5},
                        {134, 1, NoSelection},
                        {20, 3, std::nullopt},
                        {53, 2, 15}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " gen " << r.generation);
        const P03Selection s = P03Mapping(r.value, r.generation);
        // The list choice depends only on the generation: the fault list for anything above 1,
        // otherwise the last-step list.
        EXPECT_EQ(s.lastErrorList, r.generation > 1);
        EXPECT_EQ(s.index, r.index);
    }
}

TEST(ProcessMapping, DerivedOutputs) {
    using C = CoolingValve;
    struct Row {
        const char* what;
        DerivedInputs in;
        bool air;
        CoolingValve cooling;
    };
    // safetyChain, coolingAir, faultRelay, airValveBit, variant
    const Row rows[] = {
        {"variant 1 locked out ignores maLV", {true, true, true, true, 1}, false, C::Cleared},
        {"variant 1 locked out, maLV clear", {true, true, true, false, 1}, false, C::Cleared},
        {"variant 1 running", {true, true, false, true, 1}, true, C::Ticked},
        {"variant 2 with fault relay", {true, true, true, true, 2}, true, C::Ticked},
        {"variant 0 greys cooling", {true, true, false, false, 0}, false, C::Greyed},
        {"variant 3 greys cooling", {true, true, true, true, 3}, true, C::Greyed},
        {"no safety chain", {false, true, false, true, 2}, true, C::Cleared},
        {"no cooling air", {true, false, false, false, 2}, false, C::Cleared},
        {"variant 1, fault but no chain", {false, false, true, true, 1}, true, C::Cleared},
    };
    // The rows show the air valves following airValveBit, except variant 1 with both fault relay
    // and safety chain, which forces them off. Cooling is greyed for variants 0 and 3. Otherwise
    // it is cleared when the chain or the cooling air is missing or variant 1 has a fault, and
    // ticked in all other cases.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const DerivedOutputs out = DeriveOutputs(r.in);
        EXPECT_EQ(out.airValves, r.air);
        EXPECT_EQ(out.coolingValve, r.cooling);
    }
}

TEST(ProcessMapping, FirmwareGeneration) {
    // The results fit a reading of the first four characters as a decimal number ("0012" → 12).
    // Letters, a leading sign, or a string shorter than that give nullopt.
    EXPECT_EQ(FirmwareGenerationOf("0001240"), 1);
    EXPECT_EQ(FirmwareGenerationOf("0002240"), 2);
    EXPECT_EQ(FirmwareGenerationOf("0012240"), 12);
    EXPECT_EQ(FirmwareGenerationOf("QS01700"), std::nullopt);
    EXPECT_EQ(FirmwareGenerationOf("000"), std::nullopt);
    EXPECT_EQ(FirmwareGenerationOf("-001240"), std::nullopt);
}

TEST(OsslarKLDTexts, ListsHaveTheirFixedLengthsAndEnglish) {
    // These lengths are the item counts the process page's lists and check groups are built with,
    // so changing a table changes the page.
    EXPECT_EQ(osslar::PageCaptions().size(), 5u);
    EXPECT_EQ(osslar::InletTexts().size(), 9u);
    EXPECT_EQ(osslar::OutletTexts().size(), 9u);
    EXPECT_EQ(osslar::ProgramStatusTexts().size(), 9u);
    EXPECT_EQ(osslar::LastStepTexts().size(), 9u);
    EXPECT_EQ(osslar::FaultTexts().size(), 19u);
    // The same German entry translates differently in the two status lists.
    EXPECT_EQ(osslar::englishOf("01/A1: Wartezeit"), "01/A1: Delay");
    // Passing the "P03" context selects the wording used in the last-step list, which differs from
    // the default for the same German key.
    EXPECT_EQ(osslar::englishOf("01/A1: Wartezeit", "P03"), "01/A1: Deley");
    EXPECT_EQ(osslar::englishOf("Kühlluft-Ventil"), "Cooling air sol. valve");
    // The trailing space belongs to the lookup key. A German text with no entry returns an empty
    // string.
    EXPECT_EQ(osslar::englishOf("Einstellbare Parameter "), "Adjustable parameters");
    EXPECT_EQ(osslar::englishOf("unbekannt"), QString());
}
