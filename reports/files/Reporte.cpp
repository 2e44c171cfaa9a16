#include "reports/files/Reporte.h"

#include "core/data/Globales.h"
#include "core/data/Spool.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <cstdio>
#include <variant>

namespace reportes {

namespace {

[[noreturn]] void falloEscritura(const QFileDevice &f)
{
    if (f.error() == QFileDevice::ResourceError)
        throw vb::RuntimeError(61, QStringLiteral("Disk full: ") + f.fileName());
    throw vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + f.fileName());
}

} // namespace

struct Reporte::Impl {
    QString codigo;
    std::variant<qint16, QString> tipoDoc;
    QString numeroDoc;
    std::unique_ptr<QTemporaryFile> temporal;
};

Reporte::Reporte(const QString &codigo, qint16 tipoDoc, const QString &numeroDoc)
    : Reporte(codigo, std::variant<qint16, QString>(tipoDoc), numeroDoc)
{
}

Reporte::Reporte(const QString &codigo, const QString &tipoDoc, const QString &numeroDoc)
    : Reporte(codigo, std::variant<qint16, QString>(tipoDoc), numeroDoc)
{
}

Reporte::Reporte(const QString &codigo, const std::variant<qint16, QString> &tipoDoc, const QString &numeroDoc)
    : d(new Impl)
{
    EstadoReporte &e = Estado();
    if (e.archivo)
        throw vb::RuntimeError(55, QStringLiteral("File already open"));
    const QString carpeta = files::resolvePath(core::gsRutaRpt);
    if (!QFileInfo(carpeta).isDir())
        throw vb::RuntimeError(53, QStringLiteral("File not found: ") + carpeta);
    d->codigo = codigo;
    d->tipoDoc = tipoDoc;
    d->numeroDoc = numeroDoc;
    d->temporal = std::make_unique<QTemporaryFile>(QDir(carpeta).filePath(QStringLiteral("~reporte-XXXXXX.tmp")));
    if (!d->temporal->open())
        throw vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + carpeta);

    // Each report counts its own lines and pages, whatever the last one left.
    e.giPaginaRep = 1;
    e.giLineasHoja = 0;
    e.giPosYRep = 0;
    e.giHojaActual = 0;
    e.archivo = this;
    core::gsDestino = QStringLiteral("ARCHIVO");
}

Reporte::~Reporte()
{
    Abandona();
}

bool Reporte::abierto() const
{
    return d->temporal != nullptr;
}

void Reporte::escribe(const QString &linea)
{
    if (!d->temporal)
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number"));
    const QByteArray bytes = vb::toCp1252(linea) + QByteArrayLiteral("\r\n");
    if (d->temporal->write(bytes) != bytes.size())
        falloEscritura(*d->temporal);
}

void Reporte::Abandona()
{
    if (!d->temporal)
        return;
    d->temporal.reset(); // removes it
    if (Estado().archivo == this)
        Estado().archivo = nullptr;
}

QString Reporte::Termina()
{
    if (!d->temporal)
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number"));
    QTemporaryFile &temporal = *d->temporal;
    if (!temporal.flush())
        falloEscritura(temporal);
    temporal.close();
    if (temporal.error() != QFileDevice::NoError)
        falloEscritura(temporal);

    db::Database &base = *core::gdbDatos;
    const bool unido = base.transactionDepth() > 0;
    db::Transaction transaccion(base, true);
    const QString nombre =
        std::visit([&](const auto &tipo) { return core::RegistraSpool(d->codigo, tipo, d->numeroDoc); }, d->tipoDoc);
    const QString destino = files::resolvePath(core::gsRutaRpt + QStringLiteral("/") + nombre);
    // The host and the folder's other users read the report: it gets the rights of any new file,
    // not the owner-only ones of a temporary.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::chmod(QFile::encodeName(temporal.fileName()).constData(), 0666 & ~mascara);
    // rename(2) replaces a file of that name, as opening it for output would.
    if (std::rename(QFile::encodeName(temporal.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        throw vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + destino);
    temporal.setAutoRemove(false);
    try {
        if (unido)
            base.onRollback([destino] { QFile::remove(destino); });
        transaccion.commit();
    } catch (...) {
        QFile::remove(destino);
        throw;
    }
    d->temporal.reset();
    Estado().archivo = nullptr;
    core::gsArchivoRep = nombre;
    return nombre;
}

} // namespace reportes
