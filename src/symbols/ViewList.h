#pragma once

#include "symbols/ViewItem.h"

#include <memory>
#include <vector>

namespace ardulen {

// View items of one page: builds the exchange that reads them all and hands every answered
// byte to the items that end at it.
class TViewList {
public:
    virtual ~TViewList() = default;

    template <class Item, class... Args>
    Item* Add(Args&&... args) {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        Item* raw = item.get();
        m_items.push_back(std::move(item));
        return raw;
    }
    void Add(std::unique_ptr<TViewItem> item) { m_items.push_back(std::move(item)); }
    int Count() const { return static_cast<int>(m_items.size()); }
    TViewItem* at(int i) const { return m_items[static_cast<std::size_t>(i)].get(); }
    void Clear() { m_items.clear(); }

    // Read items for every cell of every item; a cell already read is not read twice.
    virtual void BuildExchange(TXChgBytes* x);
    void Dispatch(const TXChgBytes& x, int i);
    double ValueOf(const QString& name) const;

    // Added to an EEPROM item's address to find the variable's own address.
    int Base = 0;

private:
    std::vector<std::unique_ptr<TViewItem>> m_items;
};

} // namespace ardulen
