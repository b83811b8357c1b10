/*
 * Checks TViewList and its items: how display items become exchange cells, how answered cells
 * reach the controls, and how parameter, graph and word-based list items store, print and show
 * values. The fixture fills the device's RAM and Bit tables with a few symbols and sets the C
 * locale, so the expected decimal points do not depend on the machine. answer() mimics the window:
 * it sets an exchange cell's value and hands it to Dispatch, which finds the items that read that
 * cell and refreshes their FakeControl. A separate test covers TViewListCCom, which builds byte
 * requests and decodes word replies.
 */
#include "symbols/ViewList.h"
#include "FakeControl.h"
#include "comm/XChgBytes.h"
#include "core/TextFileChannel.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDevice.h"
#include "symbols/ViewListCCom.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using test::FakeControl;

namespace {

struct ViewListTest : ::testing::Test {
    SimRuntime rt;
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    TXChgBytes x{services, nullptr};
    std::unique_ptr<TBusDevice> dev =
        TBusDevice::Create(QStringLiteral("t"), QString(), BusDeviceContext{&ui, {}, 0});
    TViewList list;

    void SetUp() override {
        // Controls format numbers with the default locale, so "3.5" needs the C locale.
        QLocale::setDefault(QLocale::c());
        SymbolTables& t = dev->Symbols;
        for (TSymbsColl* l : {&t.Ram, &t.Bit, &t.Sfr, &t.Const, &t.Xram})
            l->Clear();
        t.Ram.Add(QStringLiteral("F_Code"), 0x44);
        t.Ram.Add(QStringLiteral("Counter"), 0x48);
        t.Ram.Add(QStringLiteral("iraEPVAnf2"), 0x2B);
        t.Ram.Add(QStringLiteral("epLVVor"), 0x2C);
        t.Bit.Add(QStringLiteral("SK1"), 0);
    }
    // Answers item i with `value` and dispatches it, as the window does on 0x8003.
    void answer(int i, std::uint8_t value) {
        x.at(i)->Value = value;
        list.Dispatch(x, i);
    }
};

} // namespace

TEST_F(ViewListTest, SharedCellReadOnceAndShownInBoth) {
    FakeControl edit, label, check;
    list.Add<TViewItem>(QStringLiteral("F_Code"), dev.get(), 0, 4, dkEdit, &edit, 1, 0,
                        DataType::UChar);
    list.Add<TViewItem>(QStringLiteral("f_code"), dev.get(), 1, 6, dkLabel, &label, 0.5, 0,
                        DataType::UChar);
    list.Add<TViewItem>(QStringLiteral("SK1"), dev.get(), 0, 4, dkCheckBox, &check, 1, 0,
                        DataType::Bit);
    // Items that name the same cell share one exchange entry. "F_Code" and "f_code" match
    // regardless of case, so the list needs only 0x44 and SK1's byte 32.
    list.BuildExchange(&x);
    ASSERT_EQ(x.Count(), 2);
    EXPECT_EQ(x.at(0)->Cmd, 'D');
    EXPECT_EQ(x.at(0)->Addr, 0x44);
    // Each cell points at the device's bus address, and Dispatch later compares it against the
    // item's device.
    EXPECT_EQ(x.at(0)->Data, &dev->Address);
    EXPECT_EQ(x.at(1)->Addr, 32);
    EXPECT_EQ(x.First, 0);
    EXPECT_EQ(x.Last, 1);
    answer(0, 7);
    EXPECT_EQ(edit.text_, QStringLiteral("7"));
    EXPECT_EQ(label.text_, QStringLiteral("3.5"));
    // The check box is not touched until its own cell, index 1, is answered.
    EXPECT_EQ(check.shown, 0);
    answer(1, 0x01);
    EXPECT_TRUE(check.checked_);
    // ValueOf finds the last value by name regardless of case, and gives 0 for a name it does not
    // know.
    EXPECT_DOUBLE_EQ(list.ValueOf(QStringLiteral("F_CODE")), 7);
    EXPECT_DOUBLE_EQ(list.ValueOf(QStringLiteral("none")), 0);

    // A device with another eBus target is not answered by this item.
    x.at(0)->Value = 9;
    EBusAddress other{0, 3, 0x15};
    x.at(0)->Data = &other;
    list.Dispatch(x, 0);
    EXPECT_EQ(edit.text_, QStringLiteral("7"));
}

TEST_F(ViewListTest, WordRefreshesOnItsSecondCellAndOverlapKeepsAllCells) {
    FakeControl byteCtl, wordCtl;
    list.Add<TViewItem>(QStringLiteral("Counter"), dev.get(), 0, 4, dkLabel, &byteCtl, 1, 0,
                        DataType::UChar);
    list.Add<TViewItem>(QStringLiteral("Counter"), dev.get(), 0, 6, dkLabel, &wordCtl, 1, 0,
                        DataType::UInt);
    list.BuildExchange(&x);
    // The UInt item needs 0x48 and 0x49, and 0x48 is already held for the byte item, so no
    // duplicate is added.
    ASSERT_EQ(x.Count(), 2); // 0x48 once, and the word's second cell 0x49
    answer(0, 0x01);
    // The word is not shown when its first cell is answered, only when its second cell completes
    // it: 0x01 * 256 + 0x02 = 258.
    EXPECT_EQ(wordCtl.shown, 0);
    EXPECT_EQ(byteCtl.text_, QStringLiteral("1"));
    answer(1, 0x02);
    EXPECT_EQ(wordCtl.text_, QStringLiteral("258"));
}

TEST_F(ViewListTest, EepromItemsFollowTheBase) {
    FakeControl ctl;
    // The base is 22, so epLVVor at 0x2C (44) maps to EEPROM address 44 - 22 = 22, which is the
    // 'R' cell answered below with 31, shown as 31*0.1-0.1 = 3.0.
    list.Base = 0x2B - 20 - 1; // iraEPVAnf2 mirrors EEPROM address 21
    list.Add<TViewItem>(QStringLiteral("epLVVor"), dev.get(), 1, 4, dkEdit, &ctl, 0.1, -0.1,
                        DataType::UChar)
        ->Resolve(dev.get(), false);
    x.Add('R', 22, 31);
    list.Dispatch(x, 0);
    EXPECT_EQ(ctl.text_, QStringLiteral("3.0"));
}

TEST_F(ViewListTest, ShowByDisplayKind) {
    struct Row {
        int kind;
        double value;
        int items;
        int index;
        bool checked;
    };
    // A value that has no list entry, such as 5 with three items, leaves the index at -1.
    // Fractions are truncated: 1.4 selects 1 and 2.9 selects 2. A check box is checked by 1.2, and
    // a radio button is not checked by 0.4.
    const Row rows[] = {{dkComboBox, 5, 3, -1, false},  {dkComboBox, 2, 3, 2, false},
                        {dkListBox, 1.4, 3, 1, false},  {dkRadioGroup, 2.9, 3, 2, false},
                        {dkCheckBox, 1.2, 0, -1, true}, {dkRadioButton, 0.4, 0, -1, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        FakeControl c;
        for (int i = 0; i < r.items; ++i)
            c.items << QString::number(i);
        TViewItem item(QStringLiteral("F_Code"), dev.get(), 0, 4, r.kind, &c, 1, 0,
                       DataType::UChar);
        item.ShowValue(r.value);
        EXPECT_EQ(c.index_, r.index);
        EXPECT_EQ(c.checked_, r.checked);
    }
    FakeControl led, vis, edit;
    TViewItem(QStringLiteral("a"), dev.get(), 0, 4, dkLed, &led, 1, 0, DataType::UChar)
        .ShowValue(1);
    TViewItem(QStringLiteral("a"), dev.get(), 0, 4, dkVisible, &vis, 1, 0, DataType::UChar)
        .ShowValue(0);
    EXPECT_TRUE(led.led);
    EXPECT_FALSE(vis.visible);
    TViewItem below(QStringLiteral("a"), dev.get(), 0, 4, dkEdit, &edit, 1, 0, DataType::UChar);
    below.Minimum = 10;
    below.Placeholder = QStringLiteral("--");
    below.ShowValue(9);
    // A value below Minimum shows the placeholder text instead of the number.
    EXPECT_EQ(edit.text_, QStringLiteral("--"));
}

TEST_F(ViewListTest, AutomaticFormatting) {
    struct Row {
        double gain, offset;
        int width;
        int digits, widthAfter;
    };
    // Decimals follow gain + offset, limited by the digits of 1 / gain and by the width.
    const Row rows[] = {{1, 0, 4, 0, 4},    {0.1, -0.1, 6, 0, 6}, {0.02, 0, 6, 1, 6},
                        {0.25, 0, 8, 0, 8}, {0.1, 0, 4, 0, 4},    {0.1, 0, 6, 1, 6},
                        {0.001, 0, 2, 2, 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.gain);
        // A null control is allowed here, because only the formatting fields computed by the
        // constructor are checked.
        TViewItem item(QStringLiteral("a"), dev.get(), -1, r.width, dkLabel, nullptr, r.gain,
                       r.offset, DataType::UChar);
        EXPECT_EQ(item.Digits, r.digits);
        EXPECT_EQ(item.Width, r.widthAfter);
    }
}

TEST_F(ViewListTest, ParaItemStore) {
    FakeControl edit;
    std::array<std::uint8_t, 128> image{};
    TParaItem p(QStringLiteral("epLVVor"), dev.get(), 1, 4, dkEdit, &edit, 0.1, -0.1,
                DataType::UChar, 0.5, 3.0);
    // The range text is also set as the edit's hint, so the limits are visible while editing.
    EXPECT_EQ(p.RangeText, QStringLiteral(" 0.5...3.0 "));
    EXPECT_EQ(edit.hint, p.RangeText);
    // "#" stores the raw value one below the minimum: (0.5 + 0.1) / 0.1 - 1 = 5.
    edit.text_ = QStringLiteral("#");
    EXPECT_TRUE(p.Store(image, 0));
    EXPECT_EQ(image[0x2C], 5);
    edit.text_ = QStringLiteral("2.0");
    EXPECT_TRUE(p.Store(image, 0));
    // The value 2.0 is stored as (2.0 + 0.1) / 0.1 = 21 at the symbol's address 0x2C, since the
    // base is 0.
    EXPECT_EQ(image[0x2C], 21);
    edit.text_ = QStringLiteral("9.0");
    // A value outside the limits is refused with a message that starts with the range text.
    EXPECT_FALSE(p.Store(image, 0));
    EXPECT_EQ(ui.messages.last(), QStringLiteral(" 0.5...3.0  Value out of limits!"));
    edit.text_ = QStringLiteral("abc");
    EXPECT_FALSE(p.Store(image, 0));
    EXPECT_EQ(edit.text_, QStringLiteral("??"));
    EXPECT_EQ(image[0x2C], 21);

    FakeControl combo;
    combo.items << "a"
                << "b"
                << "c";
    combo.index_ = 7;
    TParaItem c(QStringLiteral("F_Code"), dev.get(), 0, 4, dkComboBox, &combo, 1, 0,
                DataType::UChar, 0, 2);
    EXPECT_TRUE(c.Store(image, 0));
    // For a combo box the stored value is its index, so 7 is clamped to the maximum of 2.
    EXPECT_EQ(image[0x44], 2); // clamped into the limits
    combo.index_ = 1;
    EXPECT_EQ(c.ValueText(), QStringLiteral("b"));
}

TEST_F(ViewListTest, GraphItemTakesTheProcessVariable) {
    auto pv = std::make_unique<TProcessVar>(QStringLiteral("F_Code"), DataType::UChar, 2, 1);
    pv->Minimum = 0;
    pv->Maximum = 100;
    dev->ProcessVars.Add(std::move(pv));
    FakeControl series;
    // The item takes gain 2 and offset 1 from the device's process variable, so 200 gives 200*2+1
    // = 401, which is clamped to Maximum 100.
    TGraphItem g(QStringLiteral("F_Code"), dev.get(), 1, 0, &series, nullptr, 0, 10.0);
    // A fixed clock makes the point's time predictable: 12.5 from Now comes out as 2.5 with the
    // 10.0 passed to the constructor.
    g.Now = [] { return 12.5; };
    x.Add('D', 0x44, 200);
    g.Show(x, 0);
    ASSERT_EQ(series.points.size(), 1u);
    EXPECT_DOUBLE_EQ(series.points[0].first, 100); // 401 clamped
    EXPECT_DOUBLE_EQ(series.points[0].second, 2.5);
}

TEST(ViewListCCom, WordValuesRequestAndDispatch) {
    QLocale::setDefault(QLocale::c());
    TViewListCCom list;
    FakeControl a, b, t, hi;
    list.Add(std::make_unique<TViewItemCCom>(0x0220, 2, 1, 0, 6, 0, 1, &a));
    list.Add(std::make_unique<TViewItemCCom>(0x0210, 3, 0.5, 0, 6, 1, 1, &b));
    list.Add(std::make_unique<TViewItemCCom>(0x0230, 11, 1, 0, 6, 0, 0, &t));
    list.Add(std::make_unique<TViewItemCCom>(0x0231, 8, 1, 0, 10, 0, 1, &hi));
    list.BuildAddressList();
    ASSERT_EQ(list.AddressList().size(), 4u);
    const QByteArray req = list.BuildRequest(0x0211, 2);
    // The request for the range from 0x0211 lists the words at 0x0220 and 0x0230, each with its
    // high byte first, after two leading bytes.
    EXPECT_EQ(req, QByteArray("\x06\x52\x02\x20\x02\x30", 6));
    // The request as sent carries a check byte; the reply starts with one status byte.
    list.Dispatch(req + '\xAA', QByteArray("\x00\x80\x00\x09\x05", 5));
    EXPECT_EQ(a.text_, QStringLiteral("32768"));
    // A type 11 item shows its word as two two-digit fields, so 0x0905 shows as "09:05". The word
    // 0x8000 shows as 32768.
    EXPECT_EQ(t.text_, QStringLiteral("09:05"));
    EXPECT_FALSE(list.AddressList()[1].Changed);
    EXPECT_TRUE(list.AddressList()[0].Changed);
    // Type 8 joins the previous item's word as the low half.
    list.Dispatch(QByteArray("\x04\x51\x02\x31\xAA", 5), QByteArray("\x00\x00\x02", 3));
    EXPECT_EQ(hi.text_, QString::number(0x0905 + 2 * 65536));
    // A short reply stops the walk without reading past it.
    list.Dispatch(req + '\xAA', QByteArray("\x00\x01", 2));
    // The two-byte reply holds no complete word for the first item, so its text keeps 32768.
    EXPECT_EQ(a.text_, QStringLiteral("32768"));
}

TEST_F(ViewListTest, ParaItemPrintsValueLabelAndName) {
    QTemporaryDir dir;
    FakeControl box, label;
    label.text_ = QStringLiteral("Sicherheitskette");
    TParaItem p(QStringLiteral("SK1"), dev.get(), 0, 4, dkCheckBox, &box, 1, 0, DataType::Bit, 0,
                1);
    p.LabelControl = &label;
    box.checked_ = true;
    TextFileChannel file(ui);
    ASSERT_TRUE(file.CreateTextForWrite(dir.filePath(QStringLiteral("p.txt"))));
    p.Print(file);
    box.checked_ = false;
    p.Print(file);
    ASSERT_TRUE(file.CloseTextFile());
    QFile f(dir.filePath(QStringLiteral("p.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("Ein: Sicherheitskette ; SK1\r\nAus: Sicherheitskette ; SK1\r\n"));
}
