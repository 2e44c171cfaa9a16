#pragma once
// Another process holding a lock on a database file: the sqlite3 command-line
// tool, so that the lock is a real one of another program.
//
//   LockHolder held(path, "BEGIN IMMEDIATE");        // a write lock, until release()
//   LockHolder brief(path, "BEGIN IMMEDIATE", 1000); // the same, given up by itself after a second

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

class LockHolder {
public:
    // begin: "BEGIN IMMEDIATE" (a write lock) or "BEGIN EXCLUSIVE". The lock is held
    // when the constructor returns (see ok()); holdMs > 0 releases it after that long.
    LockHolder(const QString &path, const QString &begin, int holdMs = 0) : m_flag(path + QStringLiteral(".held"))
    {
        QFile::remove(m_flag);
        m_process.start(QStringLiteral("sqlite3"), {path});
        m_ok = m_process.waitForStarted(5000);
        QString script = begin + QStringLiteral(";\n.shell touch '") + m_flag + QStringLiteral("'\n");
        if (holdMs > 0)
            script += QStringLiteral(".shell sleep %1\nROLLBACK;\n.quit\n").arg(holdMs / 1000.0);
        m_process.write(script.toUtf8());
        m_process.waitForBytesWritten(5000); // no event loop runs here to send it
        QElapsedTimer t;
        t.start();
        while (m_ok && !QFile::exists(m_flag) && t.elapsed() < 10000)
            QThread::msleep(5);
        m_ok = m_ok && QFile::exists(m_flag);
    }
    ~LockHolder()
    {
        release();
        QFile::remove(m_flag);
    }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool ok() const { return m_ok; }
    void release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("ROLLBACK;\n.quit\n");
        m_process.waitForBytesWritten(5000);
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }

private:
    QString m_flag;
    QProcess m_process;
    bool m_ok = false;
};
