/*
 * Creates a raw pseudo-terminal pair and publishes its slave side under a fixed symlink path, so
 * that clients can open a stable name. close() removes that link only when it still points at this
 * terminal, then closes both descriptors. open() calls close() first, so one object can be
 * reopened.
 */
#include "sim/devsim/PtyLink.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace ardulen::sim {

PtyLink::~PtyLink() {
    close();
}

bool PtyLink::open(const std::string& linkPath, std::string& error) {
    close();
    struct stat st {};
    // A missing path or an existing symlink is fine. A regular file or directory there fails the
    // call before any terminal is created.
    if (::lstat(linkPath.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        error = linkPath + " exists and is not a symlink";
        return false;
    }
    char name[PATH_MAX] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    m_slaveName = name;
    termios t{};
    // If tcgetattr fails, the slave keeps its default line settings and open still succeeds.
    if (::tcgetattr(m_slave, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    ::unlink(linkPath.c_str()); // a stale link of an earlier run
    if (::symlink(m_slaveName.c_str(), linkPath.c_str()) != 0) {
        error = "symlink " + linkPath + ": " + std::strerror(errno);
        // Closes the terminal pair as well; m_link is still empty, so no link is removed here.
        close();
        return false;
    }
    m_link = linkPath;
    return true;
}

void PtyLink::close() {
    if (!m_link.empty()) {
        char target[PATH_MAX] = {};
        const ssize_t n = ::readlink(m_link.c_str(), target, sizeof target - 1);
        // If another process has repointed the link in the meantime, it is left in place, because
        // its target no longer matches our slave name.
        if (n > 0 && m_slaveName == std::string(target, static_cast<std::size_t>(n)))
            ::unlink(m_link.c_str());
        m_link.clear();
    }
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

} // namespace ardulen::sim
