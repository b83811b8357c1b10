#pragma once

namespace ardulen {

// Which logger window records. The sampling of one window must not run beside another's:
// both would poll the same devices and write the same DL.tmp. Whoever owns the logger windows
// owns one registry and gives it to each; a window claims it at start and gives it back when
// it stops or closes.
class DataLoggerRegistry {
public:
    // True when nobody records or `owner` already does.
    bool claim(const void* owner) {
        if (m_owner && m_owner != owner)
            return false;
        m_owner = owner;
        return true;
    }
    void release(const void* owner) {
        if (m_owner == owner)
            m_owner = nullptr;
    }
    bool recording() const { return m_owner != nullptr; }
    bool isOwner(const void* owner) const { return owner && m_owner == owner; }

private:
    const void* m_owner = nullptr;
};

} // namespace ardulen
