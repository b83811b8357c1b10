/*
 * Runs a window with parameter pages for one bus device. Creation asks for a symbol file and loads
 * a device from it. The device joins the bus list and takes a row in the shared device table. Four
 * pages (FS, NFS, MR, BCC) are then built: each page's rows and flag bits become TParaItem objects
 * bound to EEPromView's controls, and the display methods fill those controls from Image through
 * the page's range and area. Message boxes run inside EEPromDialogScope, which counts
 * m_dialogDepth. FormClose, run also by the destructor, cancels exchanges, drops items and frees
 * the table entry if it is still ours.
 */
#include "params/EEPromCore.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"
#include "identify/DeviceTable.h"
#include "params/EEPromDialogScope.h"
#include "params/EEPromSymbolFile.h"
#include "params/EEPromTexts.h"
#include "params/EEPromView.h"
#include "symbols/BusDeviceList.h"
#include "symbols/ViewItem.h"

#include <QFileInfo>

namespace ardulen {

namespace {

// The order of every page loop. pageOf turns a slot's position in m_pages back into a ParamPage,
// so the enum values serve as indices.
constexpr std::array<ParamPage, EEPromCore::PageCount> AllPages = {ParamPage::FS, ParamPage::NFS,
                                                                   ParamPage::MR, ParamPage::BCC};

// Returns empty when the row would start before Image or run past its end. Bytes 1 and 44 give 300
// as UInt (first byte high) and 11,265 as U2Byte (first byte low). Any other type shows the first
// byte alone.
QString valueText(const ParamImage& image, const ParamRowSpec& row, int at) {
    if (at < 0 || at + row.cells() > ParamImageSize)
        return {};
    const auto b = [&](int k) { return static_cast<int>(image[static_cast<std::size_t>(at + k)]); };
    switch (row.type) {
    case DataType::UInt:
        return QString::number(b(0) * 256 + b(1));
    case DataType::U2Byte:
        return QString::number(b(0) + b(1) * 256);
    default:
        return QString::number(b(0));
    }
}

// MR gives 0, HW 1 and Analog 2; any other kind gives -1. The result goes straight to
// showParaType.
int paraTypeIndex(AreaKind kind) {
    switch (kind) {
    case AreaKind::MR:
        return 0;
    case AreaKind::HW:
        return 1;
    case AreaKind::Analog:
        return 2;
    default:
        return -1;
    }
}

} // namespace

EEPromCore::EEPromCore(const EEPromContext& context, EEPromView& view)
    : m_host(context.host), m_busDevices(context.busDevices), m_table(context.table),
      m_startDirectory(context.startDirectory), m_lendEntryDevice(context.lendEntryDevice),
      m_selectDeviceOfActiveWindow(context.selectDeviceOfActiveWindow), m_view(view) {
    // Set before FormCreate, so every slot knows its page even when no symbol file is loaded.
    for (ParamPage page : AllPages)
        at(page).area.page = page;
    FormCreate();
}

EEPromCore::~EEPromCore() {
    // FormClose returns at once when it already ran, so closing and then destroying cleans up only
    // once.
    FormClose();
}

ParamPage EEPromCore::pageOf(const Page& p) const {
    return static_cast<ParamPage>(&p - m_pages.data());
}

TBusProtocol* EEPromCore::protocol() const {
    return m_host.CurrentProtocol();
}

bool EEPromCore::online() const {
    const TBusProtocol* p = protocol();
    // Online needs an open current protocol and a loaded device; the protocol may change between
    // calls.
    return p && p->IsOpen() && m_device && m_device->Loaded;
}

void EEPromCore::say(const QString& text) {
    // The scope counts the open dialog in m_dialogDepth for as long as the box is shown.
    EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
    m_host.services().ui.showMessage(text);
}

void EEPromCore::warn(const QString& text) {
    EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
    m_host.services().ui.showWarning(text);
}

void EEPromCore::setStatus(ParamPage page, const QString& text) {
    // The text appears both on the page and in status-bar field 3.
    m_view.setPageStatus(page, text);
    m_host.services().ui.setStatusText(3, text);
}

void EEPromCore::setButtons(ParamPage page, bool read, bool write) {
    m_view.setReadEnabled(page, read);
    m_view.setWriteEnabled(page, write);
}

// ---- opening ----

void EEPromCore::FormCreate() {
    UserInterface& ui = m_host.services().ui;
    // CurrentDevice 0 means no table entry; then no symbol base is suggested and the default
    // addresses below apply.
    const bool hasEntry = m_table.CurrentDevice > 0;
    const DeviceEntry& entry = m_table.current();
    std::optional<QString> file;
    {
        EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
        file =
            ChooseEEPromSymbolFile(ui, m_startDirectory, hasEntry ? entry.SymbolBase : QString());
    }
    // A cancelled choice disables everything silently. Only a chosen but unusable file is
    // reported. Every page's buttons are switched off, and the FS page gets the no-symbol-file
    // status.
    if (!file || !loadDevice(*file)) {
        if (file)
            say(eeprom::notValid(*file));
        for (ParamPage page : AllPages) {
            setButtons(page, false, false);
            m_view.setFileEnabled(page, false);
            m_view.setRedundEnabled(page, false);
        }
        m_view.setPagesEnabled(false);
        m_view.setPageStatus(ParamPage::FS, eeprom::noSymbolFile());
        return;
    }
    m_device->Address.source = hasEntry ? entry.SourceAddress : std::uint8_t{3};
    m_device->Address.target = hasEntry ? entry.TargetAddress : std::uint8_t{8};
    m_busDevices.Append(m_device.get());
    m_busDevices.SetCurrent(m_device.get());

    m_symbolFile = *file;
    m_caption = QFileInfo(*file).fileName();
    // Tested anywhere in the upper-cased name, so "a.map" and "a.map.txt" both count as map files.
    m_mapFile = m_caption.toUpper().contains(QLatin1String(".MAP"));
    m_view.setCaption(m_caption);
    registerEntry();
    RememberEEPromSymbolFile(m_startDirectory, *file);
    m_view.setPagesEnabled(true);
    buildPages();
}

bool EEPromCore::loadDevice(const QString& file) {
    // Any error text is shown, even when a device was still created. A device not marked Loaded is
    // discarded, and the result is whether one remains.
    UserInterface& ui = m_host.services().ui;
    QString error;
    {
        EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
        m_device = m_busDevices.Create(QLatin1String(BusDeviceName), file, &ui, &error);
    }
    if (!error.isEmpty())
        say(error);
    if (m_device && !m_device->Loaded)
        m_device.reset();
    return m_device != nullptr;
}

void EEPromCore::registerEntry() {
    const auto ours = [](const DeviceEntry& e) {
        return e.WindowName.compare(QLatin1String(FormName), Qt::CaseInsensitive) == 0;
    };
    // An entry an earlier window of ours left is taken again; else the first one past the
    // identified devices, so that no device of the bus loses its entry.
    int index = -1;
    // Slot 0 is never searched. A slot an earlier window of ours left behind is reused first.
    for (int i = 1; i < DeviceTable::Size && index < 0; ++i)
        if (ours(m_table[i]))
            index = i;
    // With DeviceCount 4 the slot after the identified devices is 5. It is taken only if it lies
    // inside the table.
    if (index < 0 && m_table.DeviceCount + 1 < DeviceTable::Size)
        index = m_table.DeviceCount + 1;
    if (index < 0) {
        m_host.services().ui.setStatusText(3, eeprom::noTableEntry());
        return;
    }
    DeviceEntry& e = m_table[index];
    // Cleared first, so no field of a former occupant survives.
    e = DeviceEntry{};
    e.DisplayName = m_caption;
    e.WindowName = QLatin1String(FormName);
    e.SymbolBase = QFileInfo(m_symbolFile).completeBaseName();
    e.SourceAddress = m_device->Address.source;
    e.TargetAddress = m_device->Address.target;
    // Kept for FormClose, which frees this slot only if it still holds our name and caption.
    m_entry = index;
    if (m_lendEntryDevice)
        m_lendEntryDevice(index, m_device.get());
}

void EEPromCore::buildPages() {
    QStringList warnings;
    for (ParamPage page : AllPages) {
        Page& p = at(page);
        // Found fresh for every page. In map mode the MR page gets its area but no rows.
        p.area = findArea(m_device->Symbols, page, m_mapFile);
        // The master reset page has rows under the symbol-file rules only.
        if (p.area.usable() && !(m_mapFile && page == ParamPage::MR))
            p.rows = buildRows(m_device->Symbols, p.area, m_mapFile);
        warnings += p.rows.warnings;
        // The range starts as the primary area. showAddress subtracts range.first and adds
        // primary.first, so with equal ranges that offset is zero.
        p.range = p.area.primary;
        p.usable = p.area.usable();
        m_view.buildPage(page, p.rows);
        makeItems(page);
        setButtons(page, p.usable, p.usable);
        // The BCC page never gets file buttons; the redundancy button needs a copy area.
        m_view.setFileEnabled(page, p.usable && page != ParamPage::BCC);
        m_view.setRedundEnabled(page, p.usable && p.area.copy.has_value());
        if (!p.usable)
            m_view.setPageStatus(page, eeprom::missingSymbol(p.area.problem));
    }
    // The parameter type shown follows the MR page's area kind alone.
    m_view.showParaType(paraTypeIndex(at(ParamPage::MR).area.kind));
    if (!warnings.isEmpty())
        say(warnings.join(QLatin1Char('\n')));
}

void EEPromCore::makeItems(ParamPage page) {
    Page& p = at(page);
    UserInterface* ui = &m_host.services().ui;
    p.flags.clear();
    p.fields.clear();
    // Each flag group yields eight checkbox items with masks 1, 2, 4 up to 128, all at the group's
    // address. Item g*8+bit is the one showAddress and FlagClick look up.
    for (int g = 0; g < static_cast<int>(p.rows.flags.size()); ++g) {
        const FlagGroupSpec& group = p.rows.flags[static_cast<std::size_t>(g)];
        for (int bit = 0; bit < 8; ++bit) {
            auto item = std::make_unique<TParaItem>(
                group.captions[static_cast<std::size_t>(bit)], nullptr, 0, 1, dkCheckBox,
                m_view.flagBox(page, g, bit), 1.0, 0.0, DataType::Bit, 0.0, 1.0);
            item->Mask = static_cast<std::uint16_t>(1u << bit);
            item->Address = static_cast<std::uint16_t>(group.address);
            item->Ui = ui;
            p.flags.push_back(std::move(item));
        }
    }
    // One edit item per row, in row order, so field i belongs to row i.
    for (int i = 0; i < static_cast<int>(p.rows.rows.size()); ++i) {
        const ParamRowSpec& row = p.rows.rows[static_cast<std::size_t>(i)];
        auto item =
            std::make_unique<TParaItem>(row.label, nullptr, 0, 5, dkEdit, m_view.rowField(page, i),
                                        1.0, 0.0, row.type, 0.0, row.maximum, row.rangeText());
        item->Address = static_cast<std::uint16_t>(row.address);
        item->Ui = ui;
        p.fields.push_back(std::move(item));
    }
}

void EEPromCore::FormActivate() {
    // Does nothing after FormClose or without a callback.
    if (m_selectDeviceOfActiveWindow && !m_closed)
        m_selectDeviceOfActiveWindow();
}

void EEPromCore::FormClose() {
    if (m_closed)
        return;
    m_closed = true;
    for (Page& p : m_pages) {
        // A pending exchange is cancelled on the current protocol before its object is freed.
        if (p.xchg)
            if (TBusProtocol* proto = protocol())
                proto->Cancel(p.xchg.get());
        p.xchg.reset(); // a freed exchange also leaves the queue by itself
        p.step = Step::Idle;
        p.flags.clear();
        p.fields.clear();
    }
    if (m_entry >= 0) {
        DeviceEntry& e = m_table[m_entry];
        // Only our own entry: a scan may have given the place to a device since.
        if (e.WindowName.compare(QLatin1String(FormName), Qt::CaseInsensitive) == 0 &&
            e.DisplayName == m_caption) {
            e = DeviceEntry{};
            if (m_lendEntryDevice)
                m_lendEntryDevice(m_entry, nullptr);
            // The current-device index is reset to 0 if it still points at the freed slot.
            if (m_table.CurrentDevice == m_entry)
                m_table.CurrentDevice = 0;
        }
        m_entry = -1;
    }
    // Cleared on close, so a busy state set by this window does not outlast it.
    m_host.services().ui.setBusy(false);
}

// ---- display ----

void EEPromCore::blankPage(ParamPage page) {
    // Controls may be unbound, so each one is checked before it is used.
    for (const auto& item : at(page).fields)
        if (item->Control)
            item->Control->setText(QString());
    for (const auto& item : at(page).flags)
        if (item->Control)
            item->Control->setChecked(false);
}

void EEPromCore::showAddress(ParamPage page, int address) {
    const Page& p = at(page);
    // Image address 205 on a page whose range starts at 200 and whose primary area starts at 100
    // gives 105. Rows covering 105 and a flag group at 105 are refreshed.
    const int primary = address - p.range.first + p.area.primary.first;
    for (std::size_t i = 0; i < p.rows.rows.size() && i < p.fields.size(); ++i) {
        const ParamRowSpec& row = p.rows.rows[i];
        if (primary < row.address || primary >= row.address + row.cells())
            continue;
        if (ControlBinding* c = p.fields[i]->Control)
            c->setText(valueText(Image, row, p.area.translate(row.address, p.range)));
    }
    for (std::size_t g = 0; g < p.rows.flags.size(); ++g) {
        if (p.rows.flags[g].address != primary)
            continue;
        // The flag bits come from the Image byte itself. A byte of 5 checks bits 0 and 2 and
        // clears the rest.
        const int byte = Image[static_cast<std::size_t>(address)];
        for (int bit = 0; bit < 8; ++bit)
            if (ControlBinding* c = p.flags[g * 8 + static_cast<std::size_t>(bit)]->Control)
                c->setChecked((byte >> bit) & 1);
    }
}

void EEPromCore::showAll(ParamPage page) {
    // Every address from first to crc, both included, is shown. Then the flag-byte labels are
    // refreshed from the boxes.
    const AreaRange r = at(page).range;
    for (int a = r.first; a <= r.crc; ++a)
        showAddress(page, a);
    showFlagBytes(page);
}

void EEPromCore::FlagClick(ParamPage page, int group) {
    const Page& p = at(page);
    if (group < 0 || static_cast<std::size_t>(group) >= p.rows.flags.size())
        return;
    // Rebuilt from the boxes, not from Image. Boxes 0 and 3 checked show "9". A group outside the
    // page's list is ignored.
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const auto i = static_cast<std::size_t>(group * 8 + bit);
        if (i < p.flags.size() && p.flags[i]->Control && p.flags[i]->Control->checked())
            mask |= 1 << bit;
    }
    m_view.showFlagByte(page, group, QString::number(mask));
}

void EEPromCore::showFlagBytes(ParamPage page) {
    for (int g = 0; g < static_cast<int>(at(page).rows.flags.size()); ++g)
        FlagClick(page, g);
}

void EEPromCore::NumClick(bool checked) {
    // Only on checking. Each NFS field then shows its own index, 0, 1, 2 and so on.
    if (!checked)
        return;
    const Page& p = at(ParamPage::NFS);
    for (std::size_t i = 0; i < p.fields.size(); ++i)
        if (ControlBinding* c = p.fields[i]->Control)
            c->setText(QString::number(i));
}

bool EEPromCore::checkCrc(ParamPage page, bool report) {
    const AreaRange r = at(page).range;
    const auto crc = static_cast<std::size_t>(r.crc);
    // The byte stored at r.crc is compared with the CRC computed by CalcCrc8 from r.first and
    // r.crc.
    const std::uint8_t computed = CalcCrc8(Image, r.first, r.crc, false, nullptr);
    const bool right = Image[crc] == computed;
    // The image keeps the computed checksum, so that a following write is consistent.
    Image[crc] = computed;
    // The status and message appear only on a mismatch when report is set. The result is true when
    // the stored byte already matched.
    if (!right && report) {
        setStatus(page, eeprom::crcError());
        say(eeprom::crcError());
    }
    return right;
}

} // namespace ardulen
