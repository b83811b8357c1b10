// The special-access window's checks of typed answers and listing text, before anything is
// sent.
#include "params/EpxInput.h"

#include "core/Crc8.h"
#include "params/ListingFile.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

QString line(int address, int value, const char* name = "") {
    return formatListingLine({address, value, QString::fromLatin1(name)});
}

} // namespace

TEST(EpxInput, RangeAnswers) {
    struct Case {
        const char* text;
        std::optional<AddressRange> expected;
    };
    const Case cases[] = {
        {"0;511", AddressRange{0, 511}}, {" 1000 ; 1015 ", AddressRange{1000, 1015}},
        {"7;7", AddressRange{7, 7}},     {"0;2047", AddressRange{0, 2047}},
        {"0;2048", std::nullopt}, // past the 2048-byte image
        {"12;3", std::nullopt},   // start after end
        {"-1;3", std::nullopt},          {"3", std::nullopt},
        {"1;2;3", std::nullopt},         {"a;5", std::nullopt},
        {"99999999999;1", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        EXPECT_EQ(parseEpxRange(QString::fromLatin1(c.text), &error), c.expected);
        EXPECT_EQ(error.isEmpty(), c.expected.has_value()) << error.toStdString();
    }
}

TEST(EpxInput, SavingDropsOnlyTheCompletionLineOrTheKpxNote) {
    const QStringList data = {"x.syc", line(0, 1), line(1, 2)};
    EXPECT_EQ(linesToSave(data), data); // the last line is data: it stays
    EXPECT_EQ(linesToSave(data + QStringList{completionLinePrefix() + "00:00:17"}), data);
    EXPECT_EQ(linesToSave(data + QStringList{kpxNoteLine()}), data);
    EXPECT_EQ(linesToSave(data + QStringList{completionLinePrefix() + "00:00:01", "", " "}), data);
    EXPECT_EQ(linesToSave({}), QStringList{});
}

TEST(EpxInput, EpxWriteTakesTheFirstLineOfEveryAddressOrRefusesTheWholeRange) {
    const QStringList listing = {"x.syc",      line(10, 1),  line(11, 2, "EEA_B"),
                                 line(11, 99), "  12     3", completionLinePrefix() + "00:00:03"};
    QString error;
    const auto plan = planEpxWrite(listing, {10, 12}, "x.EPX", &error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_EQ(*plan, (std::vector<WriteRequest>{{10, 1}, {11, 2}, {12, 3}}));

    // Nothing is planned when any line is wrong, whether or not the range reaches it: the
    // message names the file line and what is wrong with it.
    struct Case {
        QStringList listing;
        AddressRange range;
        const char* message;
    };
    const Case refused[] = {
        {{"x.syc", line(10, 1), line(12, 3)}, {10, 12}, "11"},
        {{"x.syc", line(10, 1), "  11   25x  A"}, {10, 10}, "x.EPX:3: Format"},
        {{"x.syc", "  10    -1"}, {10, 10}, "x.EPX:2: Format"},
        {{"x.syc", line(10, 1), "  11   256"}, {10, 11}, "x.EPX:3: Folgender Parameter"},
        // Four digits are not cut to the first three.
        {{"x.syc", "  10   2555"}, {10, 10}, "x.EPX:2: Folgender Parameter"},
        {{"x.syc", "2048   1"}, {10, 10}, "x.EPX:2:"},
        // Line 1 is the symbol file name, never data.
        {{"  10     1"}, {10, 10}, "10"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        error.clear();
        EXPECT_FALSE(planEpxWrite(c.listing, c.range, "x.EPX", &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
    }
}

TEST(EpxInput, KpxCreationAnswersAreChecked) {
    QString error;
    const auto ok = parseKpxAnswers("1000", "1007", "1", &error);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->start, 1000);
    EXPECT_EQ(ok->end, 1007);
    EXPECT_EQ(ok->crcFlag, 1);
    for (auto [s, e, c] :
         {std::tuple{"0", "0", "0"}, std::tuple{"9", "3", "1"}, std::tuple{"0", "2048", "1"},
          std::tuple{"x", "5", "1"}, std::tuple{"0", "5", "-1"}, std::tuple{"0", "5", "ja"}}) {
        SCOPED_TRACE(std::string(s) + ";" + e + ";" + c);
        error.clear();
        EXPECT_FALSE(parseKpxAnswers(s, e, c, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(EpxInput, KpxListingRoundTripAndPatchPlan) {
    const QStringList epx = {"0004240.syc", line(1001, 20, "EEA_ION_NULL"), line(1004, 9),
                             completionLinePrefix() + "00:00:02"};
    QString error;
    const auto listing = makeKpxListing(epx, {1000, 1007, 1}, "x", &error);
    ASSERT_TRUE(listing) << error.toStdString();
    EXPECT_EQ(listing->back(), kpxNoteLine());
    EXPECT_TRUE(listing->at(1).startsWith("StartAdr="));

    // Saved without the note and written: the file checksum holds.
    const auto kpx = checkKpxListing(linesToSave(*listing), "p.KPX", &error);
    ASSERT_TRUE(kpx) << error.toStdString();
    ParamImage image{};
    for (int a = 1000; a <= 1007; ++a)
        image[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a & 0x3F);
    const auto plan = planKpxWrite(*kpx, image);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0], (WriteRequest{1001, 20}));
    EXPECT_EQ(plan[1], (WriteRequest{1004, 9}));
    // The range checksum recomputed over the patched bytes, written last.
    EXPECT_EQ(plan[2].address, 1007);
    EXPECT_EQ(plan[2].value, CalcCrc8(image, 1000, 1007, false, nullptr));
    EXPECT_EQ(image[1001], 20);

    // A data line edited after creation fails the file check.
    QStringList edited = linesToSave(*listing);
    edited[4] = line(1001, 21, "EEA_ION_NULL");
    EXPECT_FALSE(checkKpxListing(edited, "p.KPX", &error));
    EXPECT_EQ(error, "CRC-error in file");
}

TEST(EpxInput, CrcFieldsOfALoadedListing) {
    QStringList lines = {"x.syc",
                         line(9, 17, "EEA_CONST_CRC"),
                         line(56, 4, "EEAEPKCRC"),
                         line(502, 200, "EEA_PRUEF_CRC"),
                         line(1007, 33, "EEAEPICRC"),
                         line(1015, 34, "EEAEPIFCRC")};
    EpxCrcValues v = crcFieldsOfListing(lines);
    EXPECT_EQ(v[0], QString("17"));
    EXPECT_EQ(v[1], QString("4"));
    EXPECT_FALSE(v[2]);
    EXPECT_EQ(v[3], QString("200"));
    EXPECT_EQ(v[4], QString("33"));
    EXPECT_EQ(v[5], QString("34"));
    // The failsafe checksum counts only within the first 24 data lines.
    for (int i = 0; i < 30; ++i)
        lines.insert(1, line(100 + i, 0));
    EXPECT_FALSE(crcFieldsOfListing(lines)[0]);
}
