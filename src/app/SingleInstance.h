#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace ardulen {

class UserInterface;

// The program-wide "one instance" lock. A lock left by a crashed process is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    // True when no other instance holds the lock (this one holds it now).
    bool acquired() const { return m_acquired; }

    // Asks "Run 2. Ardulen ?" when another instance runs; the exit code to end with, or -1 to
    // go on.
    int check(UserInterface& ui) const;

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};

} // namespace ardulen
