#pragma once
// One running copy per user: a lock file in the user's runtime folder, held for the run.

#include <QLockFile>
#include <QString>

namespace ui {

class SingleInstance {
public:
    // `name` names the program ("tarvin"); an empty folder means the user's runtime folder.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy holds the lock; this object then holds it until destroyed.
    // A lock left behind by a copy that crashed does not count.
    bool tryAcquire();
    bool held() const { return m_held; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
    bool m_held = false;
};

} // namespace ui
