/*
 * Packs consecutive items of an exchange into request bodies for the memory service, and puts the
 * check byte in front. Read and write packing share one loop. It takes items while they address
 * the same device, have a known command letter and fit the size limit. A run of consecutive
 * addresses is merged under one code byte whose high nibble counts the extra items.
 */
#include "EBusPayload.h"

#include "comm/ebus/EBusCrc.h"

#include <QChar>

namespace ardulen {

namespace {

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

QString hex2(int v) {
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

bool sameDevice(const EBusAddress& a, const EBusAddress& b) {
    return a.source == b.source && a.target == b.target;
}

EBusAddress addressOf(const TXChgByte& item) {
    return item.Data ? *item.Data : EBusAddress{};
}

// Packing shared by both directions; the differences are passed in.
struct Rules {
    bool read;
    std::uint8_t pageMark; // 0x06 read, 0x05 write
    std::uint8_t closedAt; // a group's code byte at this value takes no further byte
};

// Stops at the first missing item, a change of device, an unknown letter or the size limit. Status
// is BadCommand only when the very first item is unknown; otherwise the items packed so far stand
// as Ok.
EBusPayload build(const TXChgBytes& x, int from, int last, const Rules& rules) {
    EBusPayload p;
    int page = 0;
    int groupAt = -1; // index of the open group's code byte
    char groupCmd = 0;
    int groupNext = -1;
    for (int i = from; i <= last; ++i) {
        const TXChgByte* item = x.at(i);
        if (!item)
            break;
        const EBusAddress device = addressOf(*item);
        if (p.items == 0)
            p.target = device;
        else if (!sameDevice(device, p.target))
            break; // another device: its own payload
        const char cmd = upper(item->Cmd);
        const int code = rules.read ? eBusReadCode(cmd) : eBusWriteCode(cmd);
        if (code == 0) {
            if (p.items == 0)
                p.status = EBusPayload::Status::BadCommand;
            break;
        }
        const int len = static_cast<int>(p.body.size());
        const int itemPage = item->Addr >> 8;
        // An item joins the open group only with the same letter, the next address and the same
        // page, and while the code byte is below closedAt. Example for a write, code 2: the byte
        // grows 0x02, 0x12 and onward until it is 0xE2, which is no longer below 0xE0.
        const bool extend = groupAt >= 0 && cmd == groupCmd && item->Addr == groupNext &&
                            itemPage == page && p.body[groupAt] < rules.closedAt;
        if (rules.read) {
            // Example: a 10-byte body with 4 items gives 10+4+2 = 16, so a fifth item starts the
            // next payload.
            if (len + p.items + 2 >= 16)
                break; // the answer would not fit
        } else if (extend ? len >= 7 : (len >= 4 || (itemPage != page && len >= 2))) {
            break;
        }
        if (extend) {
            p.body[groupAt] = static_cast<std::uint8_t>(p.body[groupAt] + 0x10);
        } else {
            if (itemPage != page) {
                p.body.push_back(rules.pageMark);
                p.body.push_back(static_cast<std::uint8_t>(itemPage));
                page = itemPage;
                p.logText += QStringLiteral(" Page=$") + hex2(page);
            }
            groupAt = static_cast<int>(p.body.size());
            p.body.push_back(static_cast<std::uint8_t>(code));
            p.body.push_back(static_cast<std::uint8_t>(item->Addr & 0xFF));
        }
        // Writes carry one value byte per item, so a merged group reads "code, address, value,
        // value, ...".
        if (!rules.read)
            p.body.push_back(item->Value);
        groupCmd = cmd;
        // The next expected address wraps at 0xFFFF, and its page byte comes from the high byte,
        // so a wrap also changes the page.
        groupNext = (item->Addr + 1) & 0xFFFF;
        p.logText += QLatin1Char('+');
        p.lastTaken = i;
        ++p.items;
    }
    if (p.items > 0) {
        p.status = EBusPayload::Status::Ok;
        p.logText = (rules.read ? QStringLiteral("Rx from S") + hex2(p.target.target)
                                : QStringLiteral("Tx to M") + hex2(p.target.source)) +
                    QLatin1Char(':') + p.logText;
    }
    return p;
}

} // namespace

int eBusReadCode(char cmd) {
    switch (upper(cmd)) {
    case 'D':
        return 1;
    case 'R':
        return 2;
    case 'X':
        return 3;
    case 'G':
        return 4;
    case 'C':
        return 5;
    default:
        return 0;
    }
}

int eBusWriteCode(char cmd) {
    switch (upper(cmd)) {
    case 'S':
        return 1;
    case 'W':
        return 2;
    case 'Y':
        return 3;
    case 'P':
        return 4;
    case 'Z':
        return 6;
    default:
        return 0;
    }
}

EBusPayload buildEBusReadPayload(const TXChgBytes& x, int from, int last) {
    return build(x, from, last, Rules{true, 0x06, 0xF0});
}

EBusPayload buildEBusWritePayload(const TXChgBytes& x, int from, int last) {
    return build(x, from, last, Rules{false, 0x05, 0xE0});
}

// The check is computed over the body alone and goes in front of it, making the result one byte
// longer.
std::vector<std::uint8_t> withPayloadCheck(const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> out;
    out.reserve(body.size() + 1);
    out.push_back(eBusPayloadCheck(body));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace ardulen
