#pragma once
// The detail imports' fuzz targets: one import of arbitrary bytes on a demo installation made
// once, and what every run promises whatever it reads: no crash; a completed run counts every
// line once, stores its added records with trimmed fields and registers one whole report; any
// other end leaves the rows, SPOOL and the RPT folder as they were, and a failure is one the
// rules name (a separator past character 255, a value longer than its column). A broken
// promise aborts with what broke.

#include "bench/InstalacionBench.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "registers/ImportacionDetalle.h"
#include "registers/ReglasCasilla.h"
#include "registers/ReglasRetencion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace revisa {

inline long contar(db::Database &db, const QString &sql)
{
    return long(db.OpenRecordset(sql, db::dbOpenSnapshot)->field(0).toDouble());
}

// `casilla` empty: the retention import; otherwise that box's.
inline QString RevisaImportacion(db::Database &db, const QString &carpeta, const QString &ruc, const QString &casilla,
                                 const QByteArray &bytes)
{
    std::unique_ptr<registros::ReglasImportacion> reglas;
    if (casilla.isEmpty())
        reglas = std::make_unique<registros::ReglasRetencion>(ruc);
    else
        reglas = std::make_unique<registros::ReglasCasilla>(ruc, casilla);
    const QString tabla = casilla.isEmpty() ? QStringLiteral("TMPF971REDUIT") : QStringLiteral("TMPF971CASEF");
    const QString ruta = carpeta + u'/' + reglas->archivo();
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QStringLiteral("cannot write the input");
    }
    const long filas = contar(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
    const long spool = contar(db, QStringLiteral("SELECT COUNT(*) FROM SPOOL"));
    const QStringList rpt = QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden);

    reglas->Prepara();
    registros::ImportacionDetalle imp(db, *reglas, carpeta, QStringLiteral("Revisa"));
    const auto r = imp.ejecuta();
    QStringList lineas;
    files::readLines(ruta, lineas);
    using Fin = core::ImportacionTexto::Fin;

    if (db.transactionDepth() != 0)
        return QStringLiteral("a transaction left open");
    if (r.fin != Fin::Completa) {
        if (r.fin == Fin::Fallida && r.error.numero != 6 && r.error.numero != 3163)
            return QStringLiteral("failed with %1 %2").arg(r.error.numero).arg(r.error.descripcion);
        if (contar(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabla) != filas
            || contar(db, QStringLiteral("SELECT COUNT(*) FROM SPOOL")) != spool
            || QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden) != rpt)
            return QStringLiteral("an unfinished run left something behind");
        return QString();
    }
    if (r.adicionados + r.modificados + r.rechazados != lineas.size())
        return QStringLiteral("%1 lines counted %2").arg(lineas.size()).arg(r.adicionados + r.modificados + r.rechazados);
    if (contar(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabla) != filas + r.adicionados)
        return QStringLiteral("rows stored do not match the added count");
    if (contar(db, QStringLiteral("SELECT COUNT(*) FROM SPOOL")) != spool + 1)
        return QStringLiteral("the report is not registered once");
    QStringList reporte;
    if (!files::readLines(core::gsRutaRpt + u'/' + r.reporte, reporte) || reporte.size() < 11)
        return QStringLiteral("the report is missing or has no header");
    for (const QString &l : reporte) {
        if (!(l == QLatin1String("pNuevaHoja") || l.startsWith(QLatin1String("<!"))
              || (l.startsWith(QLatin1String("pPos|")) && l.endsWith(u'|') && l.count(u'|') == 7)))
            return QStringLiteral("a report line the viewer cannot read: ") + l;
    }
    auto rs = db.OpenRecordset(QStringLiteral("SELECT nro_doc, des_apellido_p, des_nombres, des_razon FROM ") + tabla,
                               db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        for (int i = 0; i < 4; ++i) {
            const QString v = rs->field(i).toString();
            if (v != core::Trim(v))
                return QStringLiteral("a field stored with blanks around: [") + v + u']';
        }
    }
    return QString();
}

// Runs the bytes through the import (`casilla` empty: the retentions) on an installation made
// at the first call, and aborts on a broken promise.
inline void Fuzz(const QString &casilla, const uint8_t *data, size_t size)
{
    static QTemporaryDir carpeta;
    static QString importar;
    if (importar.isEmpty()) {
        const auto inst = instalaParaBench(carpeta);
        core::gsRutaRpt = inst.folder + QStringLiteral("RPT");
        // The check pass's refusals say nothing here.
        core::setFuncionMensaje([](const QString &, int, const QString &) { return 1; });
        importar = carpeta.filePath(QStringLiteral("importar"));
        QDir().mkpath(importar);
    }
    const QString ruc = QStringLiteral("20100066603");
    const QString roto = RevisaImportacion(*core::gdbDatos, importar, ruc, casilla,
                                           QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!roto.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(roto));
        std::abort();
    }
}

} // namespace revisa
