/*
 * Points the core fixture's report folder at the installation's RPT folder and fixes the period
 * and form the reports print. SetUp starts with a fresh report state and TearDown resets it again,
 * along with the clock and the last report's name, before the base fixture goes. The helpers read
 * back what a report left: the folder's files, a file's lines, and the SPOOL table's rows.
 */
#pragma once
// The report tests' fixture: the core fixture with the RPT folder of the test
// installation, and helpers to read what a report left behind.

#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"
#include "tests/core/CoreInstalacion.h"

#include <QDir>
#include <QFile>

class ReportesInstalacion : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        // A fatal failure in the base SetUp leaves no installation, so there is no folder to take
        // RPT from.
        if (HasFatalFailure())
            return;
        core::gsRutaRpt = folder() + QStringLiteral("RPT");
        core::gsPeriodo = QStringLiteral("2004");
        core::gsFormulario = QStringLiteral("0971");
        reportes::Estado() = reportes::EstadoReporte();
    }

    void TearDown() override
    {
        vb::setClock(QDateTime());
        core::gsArchivoRep.clear();
        reportes::Estado() = reportes::EstadoReporte();
        CoreInstalacion::TearDown();
    }

    QString rpt(const QString &nombre = QString()) const { return core::gsRutaRpt + u'/' + nombre; }

    // Every file of the RPT folder, temporaries included.
    QStringList archivosRpt() const
    {
        return QDir(core::gsRutaRpt).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QStringList lineas(const QString &nombre) const
    {
        QFile f(rpt(nombre));
        // A marker line rather than an empty list, so a missing file fails a comparison with any
        // expected lines, even an empty set.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        // Report files are code page 1252 with CR LF endings; the final CR LF leaves an empty last
        // piece, which is dropped so a file of n lines gives n entries.
        QStringList l = vb::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    // SPOOL rows as "CodRep|Secuencia|Archivo|Doc_id_d".
    QStringList spool() const
    {
        auto rs = database()->OpenRecordset(
            QStringLiteral("SELECT CodRep, Secuencia, Archivo, Doc_id_d FROM SPOOL ORDER BY Archivo"), db::dbOpenSnapshot);
        QStringList filas;
        for (; !rs->EOF_(); rs->MoveNext())
            filas << QStringList{rs->field(0).toString(), rs->field(1).toString(), rs->field(2).toString(),
                                 rs->field(3).toString()}
                         .join(u'|');
        return filas;
    }
};
