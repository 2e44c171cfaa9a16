#pragma once
// One running copy per user: an advisory lock (flock) on a file in the user's
// runtime folder, held for the run. The system drops the lock with the last
// descriptor of the process that took it, so a copy that was killed, at any
// moment, never blocks the next; the file itself is left in place.

#include <QString>

namespace ui {

class SingleInstance {
public:
    // `name` names the program ("tarvin"); an empty folder means lockFolder().
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy holds the lock; this object then holds it until destroyed.
    bool tryAcquire();
    bool held() const { return m_fd >= 0; }
    const QString &path() const { return m_path; }

    // $XDG_RUNTIME_DIR when it is set; else a folder of this user's own in the
    // temporary folder ("runtime-" and the user's name), made private, as the
    // runtime folder's fallback would be, without asking Qt (which says so on
    // standard error).
    static QString lockFolder();

private:
    QString m_path;
    int m_fd = -1;
};

// For a program's start, before Qt's application object: when $XDG_RUNTIME_DIR
// is not set, sets it to SingleInstance::lockFolder(). Qt's windowing asks for
// the runtime folder and, finding none, would say so on standard error; the
// programs started from this one then find the same folder.
void useOwnRuntimeFolder();

} // namespace ui
