#pragma once

#include <string>

namespace ardulen::sim {

// A pseudo-terminal in raw mode with a stable symlink to its slave side. The slave stays open
// here too, so the master reads no hang-up between two programs using the port.
class PtyLink {
public:
    PtyLink() = default;
    ~PtyLink();
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    // False with `error` set; an existing non-link file at `linkPath` is never replaced.
    bool open(const std::string& linkPath, std::string& error);
    // Removes the symlink when it still points at our terminal, closes both sides.
    void close();

    int master() const { return m_master; }
    const std::string& slaveName() const { return m_slaveName; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slaveName;
    std::string m_link;
};

} // namespace ardulen::sim
