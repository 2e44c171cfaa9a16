#include "platform/instance/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace ui {

namespace {
QString lockPath(const QString &name, const QString &folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}
} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder)
    : m_path(lockPath(name, folder)), m_lock(m_path)
{
    // The copy runs for hours: a lock is stale only when its process is gone, never by age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_held)
        m_lock.unlock();
}

bool SingleInstance::tryAcquire()
{
    if (!m_held)
        m_held = m_lock.tryLock(0);
    return m_held;
}

} // namespace ui
