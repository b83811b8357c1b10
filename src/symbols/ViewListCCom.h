#pragma once

#include "symbols/ControlBinding.h"
#include "symbols/ViewItem.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ardulen {

// A VozuZor value: a 16-bit word address instead of a symbol.
class TViewItemCCom {
public:
    TViewItemCCom(std::uint16_t address, int dataType, double gain, double offset, int width,
                  int digits, int kind, ControlBinding* control);

    // Physical value of a raw word.
    double ValueOf(std::uint32_t w) const;
    void Show(std::uint32_t w);

    std::uint16_t Address = 0;
    int DataType = 0;
    double Offset = 0;
    double Gain = 1;
    int Width = 0;
    int Digits = 0;
    ControlBinding* Control = nullptr;
    int DisplayKind = 0;
    std::uint32_t Raw = 0;
    double Value = 0;
    double Threshold = 0;
    QString Placeholder = QStringLiteral("#");
};

struct TXChgListItem {
    std::uint16_t Address = 0;
    std::uint32_t Value = 0;
    bool Changed = true;
};

class TViewListCCom {
public:
    // Keeps the list in address order.
    TViewItemCCom* Add(std::unique_ptr<TViewItemCCom> item);
    int Count() const { return static_cast<int>(m_items.size()); }
    TViewItemCCom* at(int i) const { return m_items[static_cast<std::size_t>(i)].get(); }

    void BuildAddressList();
    const std::vector<TXChgListItem>& AddressList() const { return m_addresses; }
    // Read request for up to `maxAddresses` addresses from `start` on in address order.
    QByteArray BuildRequest(std::uint16_t start, int maxAddresses) const;
    // Hands each requested word of `reply` to the items of its address.
    void Dispatch(const QByteArray& request, const QByteArray& reply);

private:
    std::vector<std::unique_ptr<TViewItemCCom>> m_items;
    std::vector<TXChgListItem> m_addresses;
};

} // namespace ardulen
