#pragma once
// A full disk without root: a process whose file-size limit (RLIMIT_FSIZE) is
// set, with SIGXFSZ ignored, gets EFBIG from any write past that size, as a
// full disk gives ENOSPC. The limit is set in a child, never in the test.
//
//   QByteArray r = inChildWithFileSizeLimit(100, [] { return QByteArray(writeLines(...) ? "ok" : "failed"); });
//   QProcess p; limitFileSize(p, 100); p.start(...);

#include <QByteArray>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace filesizelimit_detail {

inline void apply(qint64 limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit r {};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(limit);
    if (setrlimit(RLIMIT_FSIZE, &r) != 0)
        _exit(125);
}

} // namespace filesizelimit_detail

// Runs `code` in a forked child under the limit and answers what it returned;
// "<child failed>" when the child did not end normally.
inline QByteArray inChildWithFileSizeLimit(qint64 limit, const std::function<QByteArray()> &code)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "<child failed>";
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        filesizelimit_detail::apply(limit);
        const QByteArray answer = code();
        const char *p = answer.constData();
        for (qsizetype left = answer.size(); left > 0;) {
            const ssize_t n = write(channel[1], p, size_t(left));
            if (n <= 0)
                _exit(126);
            p += n;
            left -= n;
        }
        _exit(0); // no destructors or exit handlers of the test process
    }
    close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            answer.append(buffer, n);
        else if (errno != EINTR)
            break;
    }
    close(channel[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "<child failed>";
    return answer;
}

// The program started by `process` runs under the limit.
inline void limitFileSize(QProcess &process, qint64 limit)
{
    process.setChildProcessModifier([limit] { filesizelimit_detail::apply(limit); });
}
