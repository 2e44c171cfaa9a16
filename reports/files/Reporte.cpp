#include "reports/files/Reporte.h"

#include "core/data/Globales.h"
#include "core/data/Spool.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"

#include <QFile>
#include <QFileInfo>

#include <variant>

namespace reportes {

struct Reporte::Impl {
    QString codigo;
    std::variant<qint16, QString> tipoDoc;
    QString numeroDoc;
    std::unique_ptr<files::WholeFile> temporal;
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
    d->temporal = std::make_unique<files::WholeFile>(carpeta);
    if (!d->temporal->open())
        throw d->temporal->failure().runtimeError();   // 61 with no room even for a new file, else 75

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
    // After a failed write every later one fails the same way, to the end.
    if (!d->temporal->write(vb::toCp1252(linea) + QByteArrayLiteral("\r\n")))
        throw d->temporal->failure().runtimeError();
}

bool Reporte::fallido() const
{
    return d->temporal && d->temporal->failure().failed();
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
    files::WholeFile &temporal = *d->temporal;
    // Whole on the disk before it is registered.
    if (!temporal.finish())
        throw temporal.failure().runtimeError();

    db::Database &base = *core::gdbDatos;
    const bool unido = base.transactionDepth() > 0;
    db::Transaction transaccion(base, true);
    const QString nombre =
        std::visit([&](const auto &tipo) { return core::RegistraSpool(d->codigo, tipo, d->numeroDoc); }, d->tipoDoc);
    const QString destino = files::resolvePath(core::gsRutaRpt + QStringLiteral("/") + nombre);
    // Replaces a file of that name, as opening it for output would.
    if (!temporal.commit(destino)) {
        if (temporal.inPlace())   // renamed, then its folder could not be synced: no row, no file
            QFile::remove(destino);
        throw temporal.failure().runtimeError();
    }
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
