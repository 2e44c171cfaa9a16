/*
 * TextWriter chooses its back end from the mode when it is built: Truncate streams the bytes into
 * a WholeFile temporary, while Append opens the resolved file at once and gathers everything in
 * memory. close() then commits the temporary or appends the gathered bytes in one call, keeping
 * the first failure met. The destructor calls close().
 */
#include "platform/files/Files.h"
#include "platform/files/Posix.h"
#include "platform/vb/Runtime.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <memory>

namespace files {

struct TextWriter::Impl {
    std::unique_ptr<WholeFile> whole;   // Truncate
    int fd = -1;                        // Append: the file, written at close
    bool created = false;
    QByteArray appended;
    QString path;
    WriteFailure failure;
    bool closed = false;
};

TextWriter::TextWriter(const QString &path, Mode mode) : d(new Impl)
{
    d->path = resolvePath(path);
    d->failure.path = d->path;
    if (mode == Truncate) {
        const QFileInfo info(d->path);
        d->whole = std::make_unique<WholeFile>(info.path(), info.fileName());
        if (!d->whole->open())
            d->failure = d->whole->failure();
    } else {
        // Opening now makes a wrong kind of file fail before anything is written; `created` lets
        // appendAll remove a file it made if the append fails.
        d->fd = openRegularForWriting(d->path, O_WRONLY | O_APPEND, 0666, d->created);
        if (d->fd < 0)
            d->failure.code = errno;
    }
}

TextWriter::~TextWriter()
{
    close();
    delete d;
}

bool TextWriter::isOpen() const
{
    return !d->closed && (d->whole ? d->whole->isOpen() : d->fd >= 0);
}

void TextWriter::writeBytes(const QByteArray &bytes)
{
    // After close, or when the open failed, writes are refused, and EBADF is recorded only when no
    // failure is held yet.
    if (!isOpen()) {
        if (!d->failure.failed())
            d->failure.code = EBADF;
        return;
    }
    if (d->whole) {
        if (!d->whole->write(bytes))
            d->failure = d->whole->failure();
    } else {
        d->appended += bytes;
    }
}

QByteArray lineBytes(const QString &line)
{
    return vb::toCp1252(line + QStringLiteral("\r\n"));
}

void TextWriter::write(const QString &text)
{
    writeBytes(vb::toCp1252(text));
}

void TextWriter::writeLine(const QString &line)
{
    writeBytes(lineBytes(line));
}

bool TextWriter::close()
{
    if (!d->closed) {
        d->closed = true;
        if (d->whole) {
            // An earlier write failure skips the commit; the reset then removes the temporary and
            // the older file stays.
            if (!d->failure.failed() && !d->whole->commit(d->path))
                d->failure = d->whole->failure();
            d->whole.reset();   // removes what was not put in place
        } else if (d->fd >= 0) {
            if (!d->failure.failed())
                d->failure.code = posix::appendAll(d->fd, d->appended, d->created, d->path);
            // The close's error is kept only when nothing failed before it.
            if (const int code = posix::closeFile(d->fd); !d->failure.failed())
                d->failure.code = code;
            d->fd = -1;
        }
    }
    // A second close changes nothing and gives the same answer.
    return !d->failure.failed();
}

const WriteFailure &TextWriter::failure() const
{
    return d->failure;
}

} // namespace files
