/*
 * Items keyed by 16-bit word address rather than by symbol. The list keeps them sorted by address
 * and derives from them a list of unique addresses. From that list it builds read requests, and it
 * splits each reply into words that go to every item of the matching address. Show converts a word
 * by data type and writes it to the control. Raw is kept so that a following type-8 item can
 * combine two words into one 32-bit value.
 */
#include "ViewListCCom.h"

#include <algorithm>
#include <cmath>

namespace ardulen {

namespace {

QString twoDigits(int v) {
    // Pads values below 10 with a leading zero: 7 gives "07".
    return v < 10 ? QLatin1Char('0') + QString::number(v) : QString::number(v);
}

int roundInt(double v) {
    // NaN and infinities give 0; other values are clamped to ±2e9, which fits in int.
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::nearbyint(v), -2e9, 2e9)) : 0;
}

} // namespace

TViewItemCCom::TViewItemCCom(std::uint16_t address, int dataType, double gain, double offset,
                             int width, int digits, int kind, ControlBinding* control)
    : Address(address), DataType(dataType), Offset(offset), Gain(gain), Width(width),
      Digits(digits), Control(control), DisplayKind(kind) {}

double TViewItemCCom::ValueOf(std::uint32_t w) const {
    // 0x8000 is returned as 32768 before any type handling, with no gain or offset applied.
    if (w == 0x8000)
        return 32768;
    double raw;
    switch (DataType) {
    case 0:
    case 13:
        raw = w & 0xFF;
        break;
    case 1:
        raw = static_cast<std::int8_t>(w & 0xFF);
        break;
    case 2:
    case 7:
    case 8:
        raw = w;
        break;
    case 3:
        // Example: 0xFFFE gives −2 before gain and offset.
        raw = static_cast<std::int16_t>(w & 0xFFFF);
        break;
    case 6:
        // Bit 0 only, with no scaling.
        return w & 1;
    case 14:
        raw = (w >> 8) & 0xFF;
        break;
    default:
        return 0;
    }
    return raw * Gain + Offset;
}

void TViewItemCCom::Show(std::uint32_t w) {
    Raw = w;
    Value = ValueOf(w);
    if (!Control)
        return;
    const int hi = (w >> 8) & 0xFF;
    const int lo = w & 0xFF;
    // Types 9..12 on kind 0 show the two bytes as text. Example: w=0x0C1F with type 9 gives lo 31
    // and hi 12, shown as "31.12".
    if (DataType >= 9 && DataType <= 12 && DisplayKind == 0) {
        switch (DataType) {
        case 9:
            Control->setText(twoDigits(lo) + QLatin1Char('.') + twoDigits(hi));
            break;
        case 10:
            Control->setText(twoDigits(lo) + QLatin1Char('/') + twoDigits(hi));
            break;
        case 11:
            Control->setText(twoDigits(hi) + QLatin1Char(':') + twoDigits(lo));
            break;
        default:
            Control->setText(twoDigits(hi));
            break;
        }
        return;
    }
    const int r = roundInt(Value);
    auto select = [this](int idx) {
        Control->setIndex(idx >= 0 && idx < Control->itemCount() ? idx : -1);
    };
    switch (DisplayKind) {
    case 0:
        // Shows the number unless a placeholder is set and Value is at or below Threshold.
        if (Placeholder == QLatin1String("#") || Value > Threshold)
            Control->setText(fixedText(Value, std::max(Width, 4), Digits));
        else
            Control->setText(Placeholder);
        break;
    case 1:
        Control->setText(fixedText(Value, Width, Digits));
        break;
    case 2:
    case 3:
        Control->setChecked(r == 1);
        break;
    case 4:
        // This index is passed on without the item-count check the other list kinds use.
        Control->setIndex(r);
        break;
    case 5: {
        int idx = r;
        // When Value equals Threshold, a numeric placeholder gives the index to select.
        if (Placeholder != QLatin1String("#") && Value == Threshold) {
            bool ok = false;
            const int p = Placeholder.toInt(&ok);
            if (ok)
                idx = p;
        }
        select(idx);
        break;
    }
    case 6:
        select(r);
        break;
    case 7:
    case 8:
        // Shifts by one below 97: a value of 3 selects index 4, and 97 or more selects 0.
        select(Value < 97 ? r + 1 : 0);
        break;
    default:
        break;
    }
}

TViewItemCCom* TViewListCCom::Add(std::unique_ptr<TViewItemCCom> item) {
    // upper_bound places the new item after any with an equal address, so items of one address
    // stay in the order they were added.
    const auto at = std::upper_bound(
        m_items.begin(), m_items.end(), item->Address,
        [](std::uint16_t a, const std::unique_ptr<TViewItemCCom>& b) { return a < b->Address; });
    return m_items.insert(at, std::move(item))->get();
}

// Because m_items is sorted, comparing with the last entry is enough to drop duplicate addresses.
void TViewListCCom::BuildAddressList() {
    m_addresses.clear();
    for (const auto& item : m_items)
        if (m_addresses.empty() || m_addresses.back().Address != item->Address)
            m_addresses.push_back(TXChgListItem{item->Address, 0, true});
}

// Example: addresses 0x0010 and 0x0012 from start 0x10 give bytes 6, 0x52, 00 10, 00 12: a length
// byte of pair bytes + 2, then 0x50 plus the count, then big-endian addresses.
QByteArray TViewListCCom::BuildRequest(std::uint16_t start, int maxAddresses) const {
    QByteArray pairs;
    int n = 0;
    const auto first = std::find_if(m_addresses.begin(), m_addresses.end(),
                                    [start](const TXChgListItem& a) { return a.Address >= start; });
    for (auto it = first; it != m_addresses.end() && n < maxAddresses; ++it, ++n) {
        pairs.append(static_cast<char>(it->Address >> 8));
        pairs.append(static_cast<char>(it->Address & 0xFF));
    }
    QByteArray req;
    req.append(static_cast<char>(pairs.size() + 2));
    req.append(static_cast<char>(0x50 + n));
    req.append(pairs);
    return req;
}

void TViewListCCom::Dispatch(const QByteArray& request, const QByteArray& reply) {
    auto byte = [](const QByteArray& b, qsizetype i) { return static_cast<std::uint8_t>(b[i]); };
    // Addresses: request characters 3 .. length-1 in pairs; values: reply from character 2.
    qsizetype r = 1;
    // The request is walked in pairs from index 2 and the reply in pairs from index 1. The walk
    // stops when either side runs out, and the request's last two bytes are never read as an
    // address.
    for (qsizetype q = 2; q + 1 <= request.size() - 2 && r + 1 < reply.size(); q += 2, r += 2) {
        const auto address =
            static_cast<std::uint16_t>(byte(request, q) << 8 | byte(request, q + 1));
        const std::uint32_t word = byte(reply, r) << 8 | byte(reply, r + 1);
        const TViewItemCCom* prev = nullptr;
        for (const auto& item : m_items) {
            if (item->Address == address) {
                std::uint32_t w = word;
                // A type-8 item takes the item before it in address order as its low word: prev
                // Raw 0x0001 and word 0x0002 give 0x00020001.
                if (item->DataType == 8 && prev)
                    w = prev->Raw + word * 65536u;
                item->Show(w);
            }
            prev = item.get();
        }
        // Records the last word read for the address and clears its Changed flag.
        for (TXChgListItem& a : m_addresses)
            if (a.Address == address) {
                a.Value = word;
                a.Changed = false;
            }
    }
}

} // namespace ardulen
