#pragma once
// Paths and the external text files of the system.

#include "platform/vb/Runtime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace files {

// Resolves a path component by component, ignoring case where the exact name
// does not exist ("tmp/env971.txt" finds "TMP/ENV971.TXT"). Components that do
// not exist are kept as given.
QString resolvePath(const QString &path);
bool fileExists(const QString &path);   // a file (not a folder), through resolvePath

// Every file the system reads whole goes through readFile. Only a regular file (or a link
// to one) is read: a folder, FIFO, device or socket under the name counts as no file, and
// nothing is opened that could block or never end. A file larger than kMaxReadSize is
// refused before any of it is read. Real inputs are far smaller: a trial balance of a few
// thousand lines, a detail import of ten thousand lines, a payment archive, a report file
// are each a few MiB at most.
constexpr qint64 kMaxReadSize = qint64(64) << 20;
enum class ReadError {
    None,
    NotFound,    // no such file, or not a regular file
    TooLarge,    // larger than kMaxReadSize
    Unreadable,  // there, but it could not be opened or read
};
// The whole file, through resolvePath; on failure `bytes` is left as it was. The limit
// holds on what is read too, should the file grow after its size was taken.
ReadError readFile(const QString &path, QByteArray &bytes, qint64 maxSize = kMaxReadSize);

// Why a write failed: the system's error number and the file concerned.
struct WriteFailure {
    int code = 0;   // errno of the call that failed; 0 when nothing failed
    QString path;

    bool failed() const { return code != 0; }
    // No room for the bytes: a full disk, a full quota or the process's file-size limit.
    bool diskFull() const;
    // The runtime's error for it: 61 "Disk full" or 75 "Path/File access error", naming the file.
    vb::RuntimeError runtimeError() const;
    // The file and the system's words: "/x/out.txt: No space left on device".
    QString description() const;
};

// Text files in code page 1252 with CR LF line ends; readers accept LF alone.
// readLines gives the lines without their ends (CR LF, LF or CR alone), read through
// readFile; false when the file cannot be read, and `error` (when given) says why.
bool readLines(const QString &path, QStringList &lines, ReadError *error = nullptr);
// The same cutting of a text already read: a final line end adds no line.
QStringList splitLines(const QString &text);
// One line as the writers put it into a file: code page 1252, then CR LF.
QByteArray lineBytes(const QString &line);
// Writes the whole file through a temporary (WholeFile): whole or absent, an
// older file left as it was on failure; every line ends with CR LF.
bool writeLines(const QString &path, const QStringList &lines, WriteFailure *failure = nullptr);
// Adds the lines to the end of the file (created when missing) in one write, so
// that other programs appending to it at the same time lose nothing and get
// no line cut into theirs. On failure nothing of them is left in the file.
bool appendLines(const QString &path, const QStringList &lines, WriteFailure *failure = nullptr);

// What the writers put their bytes into: only a regular file. A link under the name
// is not followed (not even one to a regular file: the write would land outside the
// folder it names), and a folder, FIFO, device or socket is never written to; each is
// that write's failure, and nothing under the name changes. Nothing is waited for: a
// FIFO cannot hold the open.
//
// Opens the file under `path` (`flags`: O_WRONLY or O_RDWR, and O_APPEND when wanted;
// O_RDONLY for a lock, which needs no content), creating it with `mode` (less the umask)
// when no file holds the name, which `created` says. -1 with errno set when it cannot:
// ELOOP for a link, EISDIR for a folder, EINVAL for another kind of file.
int openRegularForWriting(const QString &path, int flags, unsigned mode, bool &created);

// Takes the exclusive lock (flock) of the open file `fd` without waiting for it:
// 0, or the errno of the failure (EWOULDBLOCK when another holds it).
int lockNow(int fd);

// One file written whole: its bytes go to a temporary in the file's folder,
// and commit() writes out what is buffered, syncs it to disk and renames it
// over the file at once. Until then, and after any failure, a file of that
// name stays as it was and the temporary is removed. Any failure of a write,
// the sync, the close or the rename is kept (failure()) and answers false.
// Only a regular file is replaced: anything else under the name fails the
// commit and stays. A link too: renaming over it would be safe (the link goes,
// its target stays), but whoever put it there meant the file to be elsewhere,
// and dropping that silently is no better than following it; the append
// cannot do anything but refuse it, and both writers keep one rule.
//
// The temporary, "~<name>-XXXXXX.tmp", is locked (flock) from its creation to the
// commit or discard. A run killed while writing leaves its temporary behind,
// unlocked: the next writer of the same name in that folder removes it as it
// opens, and leaves alone those that a live writer still holds.
class WholeFile {
public:
    // The temporary goes into `folder`; `name`, when known, is the file it
    // becomes, which a failure names (else it names the folder).
    explicit WholeFile(const QString &folder, const QString &name = QString());
    ~WholeFile();   // an uncommitted temporary is removed
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    bool open();
    // The open temporary's path, for a writer that fills it through its name
    // and keeps its own write errors to itself (Qt's PDF engine); then
    // checkFilled() says whether it is whole.
    QString temporary() const { return m_temporary; }
    // Whole only when the temporary ends with `ending` (trailing line ends
    // aside). One cut short is a failure, with the cause the disk gives for
    // one more byte.
    bool checkFilled(const QByteArray &ending);
    bool isOpen() const { return m_fd >= 0; }
    bool write(const QByteArray &bytes);
    // Everything written is on the disk and the temporary closed; not yet in place.
    bool finish();
    // finish(), then the temporary takes the place of `path` (in the same
    // folder) with the rights of the file it replaces, or those of any new file.
    bool commit(const QString &path);
    // finish(), then the temporary takes `path` only when no file holds that
    // name. False with no failure() when one does: the temporary stays, for
    // another name.
    bool commitNew(const QString &path);
    void discard();
    const WriteFailure &failure() const { return m_failure; }
    // The rename of commit() was done (its folder's sync may still have failed).
    bool inPlace() const { return m_inPlace; }

private:
    bool fail(int code);
    bool drain();
    bool placed(const QString &path);

    QString m_folder, m_name, m_temporary;
    int m_fd = -1;
    int m_hold = -1;   // the temporary's lock, kept past finish()
    bool m_inPlace = false;
    QByteArray m_buffer;
    WriteFailure m_failure;
};

// Writes a text file as the original's "Open ... For Output" (Truncate) or
// "For Append". Truncate writes the file whole at close (WholeFile); Append
// adds everything written in one write at close (appendLines). close() is
// false when anything could not be written; failure() says why.
class TextWriter {
public:
    enum Mode { Truncate, Append };
    TextWriter(const QString &path, Mode mode = Truncate);
    ~TextWriter();
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;
    bool isOpen() const;
    void writeLine(const QString &line);   // adds CR LF
    void write(const QString &text);       // no line end
    bool close();
    const WriteFailure &failure() const;
private:
    void writeBytes(const QByteArray &bytes);
    struct Impl;
    Impl *d;
};

} // namespace files
