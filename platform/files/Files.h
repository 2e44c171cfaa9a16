#pragma once
// Paths and the external text files of the system.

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

// Text files in code page 1252 with CR LF line ends; readers accept LF alone.
// readLines gives the lines without their ends (CR LF, LF or CR alone), read through
// readFile; false when the file cannot be read, and `error` (when given) says why.
bool readLines(const QString &path, QStringList &lines, ReadError *error = nullptr);
// The same cutting of a text already read: a final line end adds no line.
QStringList splitLines(const QString &text);
// Writes the whole file through a temporary (whole or absent); every line
// ends with CR LF.
bool writeLines(const QString &path, const QStringList &lines);

// Writes a text file as the original's "Open ... For Output" (Truncate) or
// "For Append". close() is false when anything could not be written.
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
private:
    struct Impl;
    Impl *d;
};

} // namespace files
