#pragma once
// The benchmarks' and fuzz targets' common start: a demo installation in a temporary folder and
// the run-time values tarvin sets at start-up, pointing at it.

#include "core/data/Globales.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/util/Utilitarios.h"

#include <QTemporaryDir>
#include <memory>

inline host::DemoInstallation instalaParaBench(const QTemporaryDir &carpeta)
{
    qputenv("WINDIR", carpeta.filePath(QStringLiteral("inst/windows")).toLocal8Bit());
    const auto inst = host::DemoInstallation::build(carpeta.filePath(QStringLiteral("inst")));
    core::gdbDatos = db::Database::open(inst.databasePath);
    core::goUtil = std::make_unique<Utilitarios>();
    core::gsUsuario = host::kDemoUser;
    core::gsPeriodo = QStringLiteral("2004");
    core::gsFormulario = QStringLiteral("0971");
    core::gsRutaBD = inst.databasePath;
    core::gsRutaSistema = inst.folder;
    return inst;
}

// The number a COUNT(*) query answers on the installation's database.
inline long cuentaBench(const QString &sql)
{
    return long(core::gdbDatos->OpenRecordset(sql, db::dbOpenSnapshot)->field(0).toDouble());
}
