#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <QFile>

namespace files {

struct TextWriter::Impl {
    QFile file;
    bool failed = false;
};

TextWriter::TextWriter(const QString &path, Mode mode) : d(new Impl)
{
    d->file.setFileName(resolvePath(path));
    const QIODevice::OpenMode how = mode == Append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    d->failed = !d->file.open(how);
}

TextWriter::~TextWriter()
{
    close();
    delete d;
}

bool TextWriter::isOpen() const
{
    return d->file.isOpen();
}

void TextWriter::write(const QString &text)
{
    const QByteArray bytes = vb::toCp1252(text);
    if (!d->file.isOpen() || d->file.write(bytes) != bytes.size())
        d->failed = true;
}

void TextWriter::writeLine(const QString &line)
{
    write(line + QStringLiteral("\r\n"));
}

bool TextWriter::close()
{
    if (d->file.isOpen()) {
        if (!d->file.flush())
            d->failed = true;
        d->file.close();
        if (d->file.error() != QFileDevice::NoError)
            d->failed = true;
    }
    return !d->failed;
}

} // namespace files
