/*
 * Sends the view-list dispatcher a request and a reply cut from the input: the first byte gives
 * the cut point, capped at the remaining length, and a fixed list of 16 items with its address
 * list is built before any input is used.
 */
#include "FuzzCommon.h"
#include "symbols/ViewListCCom.h"

using namespace ardulen;

// A telegram request and reply, split at the first byte's position.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QByteArray all = fuzz::bytesOf(data + 1, size - 1);
    const qsizetype cut = std::min<qsizetype>(data[0], all.size());
    TViewListCCom list;
    ControlBinding control;
    for (int i = 0; i < 16; ++i)
        list.Add(std::make_unique<TViewItemCCom>(static_cast<std::uint16_t>(0x200 + i * 3 % 7), i,
                                                 0.5, 1, 6, 1, i % 9, &control));
    list.BuildAddressList();
    (void)list.BuildRequest(0x201, 8);
    list.Dispatch(all.left(cut), all.mid(cut));
    return 0;
}
