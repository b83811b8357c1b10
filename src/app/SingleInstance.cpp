/*
 * Holds a lock file for the object's lifetime; when another owner holds it, asks the user whether
 * to run anyway.
 */
#include "SingleInstance.h"

#include "core/UserInterface.h"

#include <QDir>
#include <QStandardPaths>

namespace ardulen {

SingleInstance::SingleInstance(const QString& lockPath)
    : m_lock(std::make_unique<QLockFile>(lockPath)) {
    // Never stale by age: only a dead owner makes a lock stale.
    m_lock->setStaleLockTime(0);
    // A zero timeout means an existing lock is not waited for.
    m_acquired = m_lock->tryLock(0);
}

int SingleInstance::check(UserInterface& ui) const {
    if (m_acquired)
        return -1;
    // Returns -1 when this instance may run, or 255 when the user cancels.
    return ui.askOkCancel(QStringLiteral("Run 2. Ardulen ?")) == Answer::Ok ? -1 : 255;
}

QString SingleInstance::defaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime directory, the lock goes in the temp directory.
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("Ardulen.lock"));
}

} // namespace ardulen
