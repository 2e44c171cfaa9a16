/*
 * Extracts one named entry from a zip archive into a folder, using libzip. The whole archive is
 * read into memory, opened as a buffer source with consistency checks, and searched for exactly
 * one entry whose last name part matches the member case-insensitively. After checks on encryption
 * and declared size, the entry streams in 64 KiB chunks through a WholeFile under a running size
 * cap. The written total is compared with the declared size before the file is committed as
 * folder/member. Each failure returns a Result with a Failure kind and a text naming the archive
 * and member; success returns a default Result.
 */
#include "platform/zip/ExtractMember.h"

#include "platform/files/Files.h"

#include <zip.h>

#include <memory>

namespace zipfile {

namespace {

struct ArchiveCloser {
    // zip_discard closes the archive without writing anything back, which fits a read-only
    // opening.
    void operator()(zip_t *za) const { zip_discard(za); }
};
struct EntryCloser {
    void operator()(zip_file_t *zf) const { zip_fclose(zf); }
};

Result failed(Failure f, const QString &detail)
{
    return {f, detail};
}

QString archiveText(zip_t *za)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(za)));
}

// The last part of an entry's name: its folders, "..", a leading "/" or "\" do not count.
QString lastPart(const QString &name)
{
    const qsizetype slash = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    return name.mid(slash + 1);
}

} // namespace

Result extractMember(const QString &archive, const QString &member, const QString &folder, qint64 maxSize)
{
    const QString where = archive + QStringLiteral(" (") + member + QStringLiteral(")");
    // Only a bare name is accepted, so the path folder/member used by the commit names a file
    // directly inside folder.
    if (member.isEmpty() || member.contains(u'/') || member.contains(u'\\') || member == QLatin1String(".")
        || member == QLatin1String(".."))
        return failed(Failure::NoMember, QStringLiteral("not a plain file name: ") + where);

    // The archive in memory, read as every whole file is: it outlives the zip handle.
    QByteArray bytes;
    switch (files::readFile(archive, bytes)) {
    case files::ReadError::None:
        break;
    case files::ReadError::TooLarge:
        return failed(Failure::ArchiveTooLarge, archive + QStringLiteral(": larger than %1 bytes").arg(files::kMaxReadSize));
    case files::ReadError::NotFound:
        return failed(Failure::Unreadable, archive + QStringLiteral(": no such regular file"));
    case files::ReadError::Unreadable:
        return failed(Failure::Unreadable, archive + QStringLiteral(": cannot be read"));
    }
    zip_error_t error;
    zip_error_init(&error);
    // A last-but-one argument of 0 tells libzip not to free bytes, which stays owned here.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    std::unique_ptr<zip_t, ArchiveCloser> za(
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!za) {
        // On a failed open the source still belongs to the caller and is freed here. After a
        // successful open it belongs to za.
        if (source)
            zip_source_free(source);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return failed(Failure::Unreadable, archive + QStringLiteral(": ") + text);
    }
    zip_error_fini(&error);

    const zip_int64_t entries = zip_get_num_entries(za.get(), 0);
    zip_int64_t found = -1;
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char *raw = zip_get_name(za.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            return failed(Failure::Unreadable, archive + QStringLiteral(": ") + archiveText(za.get()));
        // Only the part after the last "/" or "\" is compared, so "docs/Report.TXT" matches
        // "report.txt".
        if (lastPart(QString::fromUtf8(raw)).compare(member, Qt::CaseInsensitive) != 0)
            continue;
        // A second match refuses the archive instead of picking one of the entries.
        if (found >= 0)
            return failed(Failure::SeveralMembers, QStringLiteral("more than one entry named ") + where);
        found = i;
    }
    if (found < 0)
        return failed(Failure::NoMember, QStringLiteral("no entry named ") + where);

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za.get(), zip_uint64_t(found), 0, &st) != 0)
        return failed(Failure::Unreadable, where + QStringLiteral(": ") + archiveText(za.get()));
    // Only the fields that libzip marks valid in st are trusted.
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return failed(Failure::Encrypted, QStringLiteral("encrypted entry in ") + where);
    if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(maxSize))
        return failed(Failure::TooLarge, QStringLiteral("entry larger than %1 bytes in ").arg(maxSize) + where);

    // Reading to the end checks the entry's CRC.
    std::unique_ptr<zip_file_t, EntryCloser> zf(zip_fopen_index(za.get(), zip_uint64_t(found), 0));
    if (!zf) {
        const int e = zip_error_code_zip(zip_get_error(za.get()));
        // Password and unsupported-encryption errors from opening the entry are reported as
        // encryption. Any other error is reported as damaged data.
        if (e == ZIP_ER_NOPASSWD || e == ZIP_ER_WRONGPASSWD || e == ZIP_ER_ENCRNOTSUPP)
            return failed(Failure::Encrypted, QStringLiteral("encrypted entry in ") + where);
        return failed(Failure::DamagedData, where + QStringLiteral(": ") + archiveText(za.get()));
    }

    files::WholeFile out(folder, member);
    const auto cannotWrite = [&out] { return failed(Failure::CannotWrite, out.failure().description()); };
    if (!out.open())
        return cannotWrite();
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(zf.get(), buffer, sizeof buffer);
        // A read error, including a failed CRC check at the end, is reported as damaged data.
        if (n < 0)
            return failed(Failure::DamagedData,
                          where + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(zip_file_get_error(zf.get()))));
        if (n == 0)
            break;
        total += n;
        // The header's size may lie: the cap holds on what really comes out.
        if (total > maxSize)
            return failed(Failure::TooLarge, QStringLiteral("entry larger than %1 bytes in ").arg(maxSize) + where);
        if (!out.write(QByteArray::fromRawData(buffer, qsizetype(n))))
            return cannotWrite();
    }
    // A total shorter or longer than the declared size counts as damage even when the CRC passed.
    if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(total) != st.size)
        return failed(Failure::DamagedData, where + QStringLiteral(": size differs from the archive's"));
    // An early return above skips the commit, so the member is written under folder/member only
    // after every check.
    if (!out.commit(folder + u'/' + member))
        return cannotWrite();
    return {};
}

} // namespace zipfile
