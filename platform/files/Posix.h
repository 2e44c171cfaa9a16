#pragma once
// What the readers and writers of platform/files share: a folder and a name
// joined, and the system calls under the writers, each answering 0 or the
// errno of its failure. Only for platform/files.

#include <QString>

namespace files {

// "folder/name", with one slash between them.
inline QString join(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// "~<name>-", the start of the temporaries of `name` in its folder; six characters
// and ".tmp" follow. Only such names are taken for a killed writer's leftovers.
QString temporaryStem(const QString &name);
inline constexpr qsizetype kTemporaryTail = 10;   // "XXXXXX.tmp"

} // namespace files

namespace files::posix {

// Retries short writes and EINTR; `written` gets what got in, failure or not.
int writeAll(int fd, const char *data, qsizetype size, qsizetype *written = nullptr);
int syncData(int fd);                                     // fdatasync
int closeFile(int fd);
int syncFolder(const QString &folder);                    // a rename in it made durable
// The errno that stands for a file of the wrong kind under a name written to:
// ELOOP for a link, EISDIR for a folder, EINVAL for anything else.
int wrongKind(unsigned mode);

// Adds the bytes to the end of the file in one write and syncs them. On
// failure it takes back what of them got in, and removes the file it created
// when nothing else was put into it meanwhile.
int appendAll(int fd, const QByteArray &bytes, bool created, const QString &path);

} // namespace files::posix
