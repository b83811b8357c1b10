/*
 * Turns one EEPROM parameter page into the page file model the window saves, and a page file's
 * lines back into byte edits. pageLayout takes the page's area and rows from the symbol file.
 * pageModel reads flag bytes and row values out of a device image through the area's translation
 * for a chosen copy. pageFileEdits parses a file against the empty model of the same layout and
 * turns each given value into one or two bytes at primary-copy addresses.
 */
#include "cli/PageImage.h"

#include "cli/ParamSupport.h"
#include "params/EEPromCore.h"
#include "symbols/BusDevice.h"

namespace ardulen::cli {

namespace {

// The label of the page's first flag byte. Without flags, FS and NFS pages still have a fixed
// label, and other pages have an empty one.
QString byteLabelOf(const PageLayout& layout) {
    if (!layout.rows.flags.empty())
        return layout.rows.flags.front().byteLabel;
    switch (layout.page) {
    case ParamPage::FS:
        return QStringLiteral("FS-Byte");
    case ParamPage::NFS:
        return QStringLiteral("NFS-Byte");
    default:
        return {};
    }
}

// Addresses outside the image read as 0 instead of failing, so a two-byte row at the image's last
// byte still yields a value.
int byteAt(const ParamImage& image, int address) {
    return address >= 0 && address < ParamImageSize ? image[static_cast<std::size_t>(address)] : 0;
}

// UInt is big-endian and U2Byte little-endian: bytes 0x01, 0x02 give 258 and 513. Any other type
// shows the first byte alone.
QString valueText(const ParamImage& image, const ParamRowSpec& row, int at) {
    const int b0 = byteAt(image, at);
    const int b1 = byteAt(image, at + 1);
    switch (row.type) {
    case DataType::UInt:
        return QString::number(b0 * 256 + b1);
    case DataType::U2Byte:
        return QString::number(b0 + b1 * 256);
    default:
        return QString::number(b0);
    }
}

// The file line that gives `label` its value: the first after the byte lines, as loading
// matches them.
int lineOf(const QStringList& lines, qsizetype from, const QString& label) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && lines[i].left(eq).trimmed() == label.trimmed())
            return static_cast<int>(i + 1);
    }
    return 0;
}

// The model with labels only: a secondByte set to 0 marks that the page has two flag bytes, and
// each row gets an empty value with the field length.
PageFileModel emptyModel(const PageLayout& layout) {
    PageFileModel model;
    model.byteLabel = byteLabelOf(layout);
    if (layout.rows.flags.size() > 1)
        model.secondByte = 0;
    for (const ParamRowSpec& row : layout.rows.rows)
        model.rows.push_back({row.label, QString(), EEPromCore::FieldLength});
    return model;
}

} // namespace

PageLayout pageLayout(const SymbolFile& symbols, ParamPage page) {
    PageLayout layout;
    layout.page = page;
    layout.area = symbols.area(page);
    // The master reset page has rows under the symbol-file rules only.
    if (layout.area.usable() && !(symbols.mapFile && page == ParamPage::MR))
        layout.rows = buildRows(symbols.device->Symbols, layout.area, symbols.mapFile);
    return layout;
}

PageFileModel pageModel(const PageLayout& layout, const ParamImage& image, const AreaRange& r) {
    PageFileModel model = emptyModel(layout);
    const auto& flags = layout.rows.flags;
    if (!flags.empty())
        model.byteValue = byteAt(image, layout.area.translate(flags[0].address, r));
    if (flags.size() > 1)
        model.secondByte = byteAt(image, layout.area.translate(flags[1].address, r));
    for (std::size_t i = 0; i < layout.rows.rows.size(); ++i) {
        const ParamRowSpec& row = layout.rows.rows[i];
        model.rows[i].value = valueText(image, row, layout.area.translate(row.address, r));
    }
    return model;
}

std::optional<std::vector<PageEdit>> pageFileEdits(const PageLayout& layout,
                                                   const QStringList& lines, FileError& error) {
    const auto values = parsePageFile(lines, emptyModel(layout), error);
    if (!values)
        return std::nullopt;
    std::vector<PageEdit> edits;
    const auto& flags = layout.rows.flags;
    if (values->byteValue && !flags.empty())
        edits.push_back({flags[0].address, static_cast<std::uint8_t>(*values->byteValue)});
    if (values->secondByte && flags.size() > 1)
        edits.push_back({flags[1].address, static_cast<std::uint8_t>(*values->secondByte)});

    // The index from which lineOf searches for a refused row: 2 when the page has no byte label,
    // otherwise 3, or 4 when the file gave a second flag byte.
    const qsizetype firstRowLine = byteLabelOf(layout).isEmpty() ? 2 : (values->secondByte ? 4 : 3);
    for (std::size_t i = 0; i < layout.rows.rows.size() && i < values->rows.size(); ++i) {
        const auto& text = values->rows[i];
        if (!text)
            continue;
        const ParamRowSpec& row = layout.rows.rows[i];
        // The window's field takes no blank, placeholder or fraction into a byte either.
        const auto v = parseListingNumber(*text, row.maximum);
        if (!v) {
            error = {lineOf(lines, firstRowLine, row.label),
                     row.label.trimmed() + QLatin1Char('=') + *text + QLatin1Char(':') +
                         row.rangeText() + QStringLiteral("Value out of limits!")};
            return std::nullopt;
        }
        // For 0x1234 (4660), hi is 0x12 and lo 0x34. UInt writes 12 then 34 from row.address,
        // U2Byte writes 34 then 12, and other types write only 34.
        const auto hi = static_cast<std::uint8_t>(*v >> 8);
        const auto lo = static_cast<std::uint8_t>(*v & 0xFF);
        switch (row.type) {
        case DataType::UInt:
            edits.push_back({row.address, hi});
            edits.push_back({row.address + 1, lo});
            break;
        case DataType::U2Byte:
            edits.push_back({row.address, lo});
            edits.push_back({row.address + 1, hi});
            break;
        default:
            edits.push_back({row.address, lo});
            break;
        }
    }
    return edits;
}

} // namespace ardulen::cli
