#pragma once
// Extraction of one named file from a zip archive, without the archive's folders: an entry is
// the member when the last part of its name (after the last "/" or "\") equals the member's
// name, ignoring case. Nothing but the one target file is ever written, and no folder is made.
// The data go to a temporary file beside the target, their CRC checked, and replace the
// target only once whole: any failure leaves the folder exactly as it was, a file already
// there under the target's name included. The archive is read whole through files::readFile:
// anything but a regular file is a missing archive, and one larger than files::kMaxReadSize
// is refused unread.

#include <QString>

namespace zipfile {

enum class Failure {
    None,
    Unreadable,     // missing, not a regular file, not a zip, truncated or otherwise damaged
    ArchiveTooLarge, // the archive is larger than files::kMaxReadSize
    NoMember,       // no entry of that name
    SeveralMembers, // more than one entry of that name
    Encrypted,      // the entry is encrypted
    TooLarge,       // the entry is larger than the cap
    DamagedData,    // its data do not decompress or fail their CRC
    CannotWrite,    // the target could not be written
};

struct Result {
    Failure failure = Failure::None;
    QString detail; // what went wrong, naming the archive and the entry
    bool ok() const { return failure == Failure::None; }
};

// Extracts the member `member` (a plain file name) of `archive` as `folder`/`member`,
// refusing an entry of more than `maxSize` bytes.
Result extractMember(const QString &archive, const QString &member, const QString &folder, qint64 maxSize);

} // namespace zipfile
