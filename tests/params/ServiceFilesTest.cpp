/*
 * Checks the text files built from a service page: EPK and EPB parameter files written by
 * formatEpk and formatEpb and read back by parseServiceFile, the statistics file of formatSta and
 * parseSta, and the configuration report that chains all three. servicePage and statRows supply
 * the pages. Each file is parsed against the same page that wrote it, so its labels, order and
 * line count must match that page. Refusals report a one-based line and, for service files, a
 * reason text.
 */
#include "params/ServiceFiles.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Two groups and two rows in German, with their English texts.
ServicePage servicePage() {
    // The first group is enabled, has English texts and its second option selected; the second
    // group and the second row are disabled, so reading a file leaves them unset.
    ServicePage page;
    page.choices = {
        {" Flammensignalanzeige ständig (P42) ",
         {"Permanent display of flame signal (P42)"},
         {{"Aus (0)", "Off (0)"}, {"Ein (1)", "On (1)"}},
         1,
         true},
        {" Abgasklappenvorlauf (P40) ", {}, {{"Aus (0)"}, {"Ein (1)"}}, 0, false},
    };
    page.rows = {
        {"s     Luftvorlaufzeit (P28)", {}, "1,5", "", true, 5},
        {"Flammenverstärker-Offset", {"Flame amplifier-offset"}, "12", "", false, 5},
    };
    return page;
}

// Seventeen counters labelled "i: Zähler" holding i * 1000; indices 3 to 8 form the
// pressure-switch group, left out when pressureSwitch is false, which leaves 11 rows.
std::vector<StatRow> statRows(bool pressureSwitch) {
    std::vector<StatRow> rows;
    for (int i = 0; i < 17; ++i) {
        const bool pressure = i >= 3 && i < 9;
        if (pressure && !pressureSwitch)
            continue;
        rows.push_back({QStringLiteral("%1: Zähler").arg(i),
                        {QStringLiteral("%1: counter").arg(i)},
                        QString::number(i * 1000)});
    }
    return rows;
}

// A fixed time, so each statistics header is the same from run to run.
const QDateTime When(QDate(2026, 12, 9), QTime(8, 0, 0));

} // namespace

TEST(ServiceFiles, DeviceLabelAndTheTwoLabelWidthRules) {
    EXPECT_EQ(deviceLabelOf("KLD400 VELDOR (3)"), "KLD400 VELDOR (3)");
    // A label of just "Gerät" is replaced by a fixed device label, while a full label is kept as
    // given.
    EXPECT_EQ(deviceLabelOf("Gerät"), "KLD400 VELDOR");

    ServicePage page;
    page.choices = {{"1234567890", {}, {{"a"}}, 0, true}};
    page.rows = {{"abc", {}, "1", "s", true, 3}, {"abcdefghijkl", {}, "2", "s", true, 3}};
    // The longest label has 12 characters. In both files the "=" stands two columns past the
    // width: column 15 for EPB and 17 for EPK.
    EXPECT_EQ(epbLabelWidth(page), 13);
    EXPECT_EQ(epkLabelWidth(page), 15);
    // Rows pad the value to their last field, here 3, so "1" becomes "1  ", followed by a space
    // and the unit "s".
    EXPECT_EQ(formatEpb(page, "KLD400 VELDOR"),
              QStringList({"Failsafe Parameters KLD400 VELDOR", "", "1234567890     = a",
                           "abc            = 1   s", "abcdefghijkl   = 2   s"}));
    // An empty limit list and no refusal object give a file; index 4 is the second row, after
    // header, blank line, choice and first row.
    const auto epk = formatEpk(page, "KLD400 VELDOR", {}, nullptr);
    ASSERT_TRUE(epk);
    EXPECT_EQ(epk->at(4), "abcdefghijkl     = 2   s");
}

TEST(ServiceFiles, EpkRefusesADisabledFieldOutOfLimits) {
    EpkRefusal refusal;
    // One flag per row, false meaning out of limits: row 1 is disabled, so the refusal names it
    // and carries a message.
    EXPECT_FALSE(formatEpk(servicePage(), "V", {true, false}, &refusal));
    EXPECT_EQ(refusal.row, 1);
    EXPECT_EQ(refusal.message, "Disabled parameter out of limits!");
    // An enabled field takes the focus instead.
    EXPECT_FALSE(formatEpk(servicePage(), "V", {false, true}, &refusal));
    EXPECT_EQ(refusal.row, 0);
    EXPECT_TRUE(refusal.message.isEmpty());
}

TEST(ServiceFiles, LoadTakesAnyLanguageAndLeavesDisabledControlsAlone) {
    const QStringList english{"Service Parameters KLD400 VELDOR",
                              "",
                              "Permanent display of flame signal (P42)  = Off (0)",
                              "Pre-start-up waste gas flap opening (P40) = Ein (1)",
                              "s     Pre-start-up air time (P28)  = 2.5   s",
                              "Flame amplifier-offset  = 40    "};
    FileError error;
    const auto values =
        parseServiceFile(ServiceFileKind::Epk, english, servicePage(), error, QLocale::German);
    ASSERT_TRUE(values) << error.line;
    // The second group is disabled, so its line is read but not taken, whatever language it is in.
    EXPECT_EQ(values->choices, (std::vector<std::optional<int>>{0, std::nullopt}));
    ASSERT_TRUE(values->rows[0]);
    // "2.5" from the English file comes back as "2,5" in the German locale, and the label is the
    // file's English one.
    EXPECT_EQ(values->rows[0]->value, "2,5");
    EXPECT_EQ(values->rows[0]->label, "s     Pre-start-up air time (P28)");
    // The disabled row stays unset even though the file gives 40.
    EXPECT_FALSE(values->rows[1]);
}

TEST(ServiceFiles, RoundTripOfBothKinds) {
    ServicePage page = servicePage();
    for (ServiceFileKind kind : {ServiceFileKind::Epk, ServiceFileKind::Epb}) {
        // formatEpk returns an optional; with no limit flags it is expected to yield a file here.
        const QStringList lines = kind == ServiceFileKind::Epk
                                      ? *formatEpk(page, "KLD400 VELDOR", {}, nullptr)
                                      : formatEpb(page, "KLD400 VELDOR");
        FileError error;
        const auto values = parseServiceFile(kind, lines, page, error, QLocale::German);
        ASSERT_TRUE(values);
        EXPECT_EQ(values->choices[0], 1);
        EXPECT_EQ(values->rows[0]->value, "1,5");
        // The written label may be padded, so only the trimmed text must equal the page's.
        EXPECT_EQ(values->rows[0]->label.trimmed(), page.rows[0].label);
        // The other kind's header is refused.
        const auto other =
            kind == ServiceFileKind::Epk ? ServiceFileKind::Epb : ServiceFileKind::Epk;
        EXPECT_FALSE(parseServiceFile(other, lines, page, error));
        EXPECT_EQ(error.line, 1);
    }
}

TEST(ServiceFiles, RefusalsNameTheLineAndChangeNothing) {
    const QStringList good = *formatEpk(servicePage(), "KLD400 VELDOR", {}, nullptr);
    // line is the zero-based index replaced in the good EPK file, errorLine the one-based line the
    // refusal must name, and why its reason.
    const struct {
        int line; // -1: drop the last line
        QString text;
        int errorLine;
        const char* why;
    } cases[] = {
        {0, "Service Parameters KLD300", 1, "Different device! Scan,please"},
        {0, "Failsafe Parameters KLD400 VELDOR", 1, "Wrong format of file"},
        {-1, "", 6, "Wrong format of file"},
        {2, "Permanent display (P43)  = Aus (0)", 3, "Wrong format of file"},
        {2, "Flammensignalanzeige ständig (P42) = Halb", 3, "Wrong format of file"},
        {3, "Abgasklappenvorlauf (P40) : Aus (0)", 4, "Wrong format of file"},
        {3, "Abgasklappenvorlauf (P40) = Aus", 4, "Wrong format of file"},
        {4, "Luftvorlaufzeit (P28) = 1,2,3 s", 5, "Wrong format of file"},
        {5, "Flammenverstärker-Offset = 123456 ", 6, "Wrong format of file"},
        {5, "Flammenverstärker-Test = 1 ", 6, "Wrong format of file"},
    };
    // Only a header naming another device gets its own reason; every other break, from an EPB
    // header to an unknown label, a wrong option text, a missing "=" or a malformed number, is a
    // wrong format.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList lines = good;
        if (c.line < 0)
            lines.removeLast();
        else
            lines[c.line] = c.text;
        FileError error;
        EXPECT_FALSE(parseServiceFile(ServiceFileKind::Epk, lines, servicePage(), error));
        EXPECT_EQ(error.line, c.errorLine);
        EXPECT_EQ(error.why, c.why);
    }
    // A line too many.
    FileError error;
    EXPECT_FALSE(
        parseServiceFile(ServiceFileKind::Epk, good + QStringList{"x = 1"}, servicePage(), error));
    // Seven lines where six are expected: the extra one is the line named.
    EXPECT_EQ(error.line, 7);
}

TEST(StatisticsFile, PressureSwitchGroupHiddenAndShown) {
    const std::vector<StatRow> hidden = statRows(false);
    // 17 rows minus the six of indices 3 to 8.
    ASSERT_EQ(hidden.size(), 11u);
    const QStringList lines = formatSta(hidden, "KLD400 VELDOR", When, QLocale::c());
    // Header, blank line and the 11 rows.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[0].startsWith("Statistic Data KLD400 VELDOR "));
    // The value field is eight wide and followed by a space: "16000" plus four spaces, then "x "
    // and the label.
    EXPECT_EQ(lines[12], "16000    x 16: Zähler");

    FileError error;
    auto values = parseSta(lines, hidden, error);
    ASSERT_TRUE(values);
    // Position 3 holds row 9, because rows 3 to 8 are left out.
    EXPECT_EQ(values->at(3), (StatValue{"9: Zähler", "9000"}));

    // A file written with the group shown does not fit the page without it, nor the reverse.
    const QStringList full = formatSta(statRows(true), "KLD400 VELDOR", When);
    EXPECT_FALSE(parseSta(full, hidden, error));
    EXPECT_FALSE(parseSta(lines, statRows(true), error));
    EXPECT_EQ(error.line, 14);
    EXPECT_TRUE(parseSta(full, statRows(true), error));
}

TEST(StatisticsFile, ValuesAreCutToTheFieldAndBadRowsRefused) {
    std::vector<StatRow> rows{{"h Betrieb Brenner", {"h operation burner"}, "123456"},
                              {"Anzahl Anläufe", {}, "1234567890"}};
    const QStringList lines = formatSta(rows, "KLD400 VELDOR", When);
    // Values longer than eight characters are cut: "1234567890" is written as "12345678".
    EXPECT_EQ(lines[2], "123456   x h Betrieb Brenner");
    EXPECT_EQ(lines[3], "12345678 x Anzahl Anläufe");

    QStringList english = lines;
    english[2] = "7        x h operation burner";
    FileError error;
    const auto values = parseSta(english, rows, error);
    ASSERT_TRUE(values);
    // An English label is accepted and returned as the file writes it.
    EXPECT_EQ(values->front(), (StatValue{"h operation burner", "7"}));

    for (const QString& bad : {QString("7 h Betrieb Brenner"), QString("7        x Anläufe"),
                               QString("123456789 x h Betrieb Brenner")}) {
        QStringList broken = lines;
        broken[2] = bad;
        EXPECT_FALSE(parseSta(broken, rows, error)) << bad.toStdString();
        EXPECT_EQ(error.line, 3);
    }
}

TEST(ConfigurationReport, ThreeSectionsSeparatedByEmptyLines) {
    const ServicePage page = servicePage();
    const QStringList report =
        formatConfigurationReport(page, page, statRows(false), "KLD400 VELDOR", When);
    const QStringList epk = *formatEpk(page, "KLD400 VELDOR", {}, nullptr);
    // EPK of 6 lines, a blank, EPB of 6 lines, a blank, statistics of 13 lines: 27 in all, with
    // the EPB starting at index 7 and the statistics at 14.
    ASSERT_EQ(report.size(), 6 + 1 + 6 + 1 + 13);
    EXPECT_EQ(report.mid(0, 6), epk);
    EXPECT_EQ(report[6], "");
    EXPECT_TRUE(report[7].startsWith("Failsafe Parameters "));
    EXPECT_TRUE(report[14].startsWith("Statistic Data "));
}
