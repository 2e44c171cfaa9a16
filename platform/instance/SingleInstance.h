#pragma once
// One running copy per user: an advisory lock (flock) on a file in the user's
// runtime folder, held for the run. Or one per file, whoever runs it: the lock
// file beside that file (OfFile). The system drops the lock with the last
// descriptor of the process that took it, so a copy that was killed, at any
// moment, never blocks the next; the file itself is left in place. Programs
// started from this one do not inherit the lock (close-on-exec).
//
// The lock file is only ever a regular file (of this user's, for the user's
// lock), opened read-only: a link under its name is not followed, nothing is
// truncated or written into it. Anything else under the name, or a folder that
// cannot hold it, is a failure of its own, never taken for another running copy.

#include <QString>

namespace ui {

class SingleInstance {
public:
    // `name` names the program ("tarvin"); an empty folder means lockFolder().
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    // The lock of one file, for every user who may read it: the file's name with
    // ".lock" added, beside it (a link to the file is followed to the file itself),
    // whoever made it. One made here is readable by those who may read the file,
    // whatever the umask.
    struct OfFile {
        QString path;
    };
    explicit SingleInstance(const OfFile &file);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this object holds the lock, until destroyed. False when another
    // running copy holds it (running()), or when it cannot be taken at all
    // (failure() says why).
    bool tryAcquire();
    bool held() const { return m_fd >= 0; }
    bool running() const { return m_running; }
    // What could not be used, and why: "<folder or file>: <reason>"; empty
    // unless the last tryAcquire() failed for a reason other than another copy.
    const QString &failure() const { return m_failure; }
    const QString &path() const { return m_path; }

    // $XDG_RUNTIME_DIR when it names a folder of this user's closed to others;
    // else a folder of this user's own, "runtime-" and the user's name, in the
    // temporary folder ($TMPDIR when it names a folder, else /tmp), made
    // private, as the runtime folder's fallback would be, without asking Qt
    // (which says so on standard error).
    static QString lockFolder();

private:
    QString m_path;
    QString m_folderProblem;   // the chosen folder cannot hold the lock: why
    QString m_guarded;         // OfFile: the file whose lock it is
    QString m_failure;
    bool m_running = false;
    int m_fd = -1;
};

// For a program's start, before Qt's application object: unless
// $XDG_RUNTIME_DIR already names SingleInstance::lockFolder(), sets it to that
// folder. Qt's windowing asks for the runtime folder and, finding none or one
// it may not use, would say so on standard error; the programs started from
// this one then find the same folder.
void useOwnRuntimeFolder();

} // namespace ui
