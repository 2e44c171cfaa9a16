#pragma once
// What may stand under an input's name without being a file to read: a FIFO that nobody
// writes (an open blocks), a link to /dev/zero (a read never ends), a file larger than any
// real input (sparse, so it costs no disk and no time to make). And a deadline for a call
// that must come back promptly whatever it finds, so that a read that blocks or never ends
// fails the test instead of hanging it.
//
//   for (especial::Tipo t : especial::kTodos) {
//       ASSERT_TRUE(especial::crea(t, ruta));
//       especial::Plazo plazo(especial::nombre(t));
//       ... the import ...
//   }

#include "platform/files/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace especial {

enum class Tipo {
    Fifo,         // a FIFO without a writer
    EnlaceACero,  // a link to /dev/zero
    Grande,       // a regular file one byte over files::kMaxReadSize
};
inline constexpr Tipo kTodos[] = {Tipo::Fifo, Tipo::EnlaceACero, Tipo::Grande};
// The two that are no regular file: read as a missing file.
inline constexpr Tipo kNoRegulares[] = {Tipo::Fifo, Tipo::EnlaceACero};

inline const char *nombre(Tipo t)
{
    switch (t) {
    case Tipo::Fifo:
        return "FIFO";
    case Tipo::EnlaceACero:
        return "link to /dev/zero";
    case Tipo::Grande:
        return "file over the size limit";
    }
    return "?";
}

// Puts `t` under `ruta`, replacing whatever stood there.
inline bool crea(Tipo t, const QString &ruta)
{
    QFile::remove(ruta);
    switch (t) {
    case Tipo::Fifo:
        return ::mkfifo(QFile::encodeName(ruta).constData(), 0644) == 0;
    case Tipo::EnlaceACero:
        return QFile::link(QStringLiteral("/dev/zero"), ruta);
    case Tipo::Grande: {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.resize(files::kMaxReadSize + 1);
    }
    }
    return false;
}

// What stands under a name, told apart by kind, owner and, for a link, where it points: to
// check that a call left it as it was.
inline QString queHay(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    struct stat st {};
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file of %1").arg(st.st_uid);
}

// Ends the test program with a message when the scope lasts longer than `segundos`: a few
// for a bare read, more where a dialog or an installation runs around it on a loaded machine.
class Plazo {
public:
    explicit Plazo(const char *que, int segundos = 30)
        : m_vigilante([this, que, segundos] {
              std::unique_lock<std::mutex> l(m_mutex);
              if (!m_fin.wait_for(l, std::chrono::seconds(segundos), [this] { return m_listo; })) {
                  std::fprintf(stderr, "\n*** %s: still running after %d s\n", que, segundos);
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Plazo()
    {
        {
            const std::lock_guard<std::mutex> l(m_mutex);
            m_listo = true;
        }
        m_fin.notify_one();
        m_vigilante.join();
    }
    Plazo(const Plazo &) = delete;
    Plazo &operator=(const Plazo &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_fin;
    bool m_listo = false;
    std::thread m_vigilante;   // last: started once the rest is ready
};

} // namespace especial
