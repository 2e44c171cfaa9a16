/*
 * Base of every trial-balance test. SetUp runs the form fixture's own SetUp, moves the process's
 * working directory and the core path globals to the test's folder, fixes the clock and seeds
 * TMPF971BALANCE. TearDown clears the clock and restores the directory before the base teardown.
 * The helpers read and set that table's columns by account code, and write the RUC's file under
 * IMPORT before running the import on it.
 */
#pragma once
// The trial-balance tests: the declaration form's fixture with the installation as the
// current folder (the environment check writes there), its TMP and RPT folders, a fixed
// clock, and the working trial balance seeded from the chart of accounts.

#include "tests/declaration/FormFixture.h"

#include "platform/db/Recordset.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/QueryGrid.h"
#include "declaration/form/OrigenDatos.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/ImportacionBalance.h"
#include "trialbalance/SiembraBalance.h"

#include <QDir>
#include <QFile>

class BalanceFixture : public FormFixture {
protected:
    static inline const QString kRuc = QStringLiteral("20512345671");
    static inline const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");

    void SetUp() override
    {
        FormFixture::SetUp();
        // Without the base fixture's database and folder nothing below can run, so SetUp stops
        // here.
        if (HasFatalFailure())
            return;
        // Saved before the change, because the working directory is process-wide and TearDown must
        // hand it back for the next test.
        m_previa = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder()));
        core::gsRutaSistema = folder();
        core::gsRutaTmp = folder() + QStringLiteral("TMP/");
        core::gsRutaRpt = folder() + QStringLiteral("RPT");
        // A fixed clock keeps every date the code under test writes the same on each run.
        vb::setClock(QDateTime(QDate(2005, 3, 14), QTime(9, 5, 7)));
        balance::SiembraBalance(*database());
    }

    void TearDown() override
    {
        // The null QDateTime is set before the base teardown, so no later test sees this test's
        // fixed clock.
        vb::setClock(QDateTime());
        QDir::setCurrent(m_previa);
        FormFixture::TearDown();
    }

    // A column of the working row of an account: its text, or "<null>".
    QString valor(const QString &codigo, const char *columna) const
    {
        // The column name goes into the SQL unquoted and must name a real column; only the code is
        // quoted. "<no row>" keeps a missing account apart from a NULL and from an empty text.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT ") + QLatin1String(columna)
                                                + QStringLiteral(" FROM TMPF971BALANCE WHERE codigo=")
                                                + db::sqlQuote(codigo),
                                            db::dbOpenSnapshot);
        if (rs->EOF_())
            return QStringLiteral("<no row>");
        const db::Variant v = rs->field(0);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    void fija(const QString &codigo, const char *columna, const QString &texto)
    {
        // Updates every row with that code; a code without a row changes nothing.
        database()->Execute(QStringLiteral("UPDATE TMPF971BALANCE SET ") + QLatin1String(columna) + QStringLiteral("=")
                                + db::sqlQuote(texto) + QStringLiteral(" WHERE codigo=") + db::sqlQuote(codigo),
                            db::dbFailOnError);
    }
    // Rows that hold any amount.
    long conImportes() const
    {
        QString condicion;
        // Joins one IS NOT NULL test per column with OR, so an empty text still counts as an
        // amount; only NULL does not.
        for (int k = 0; k < balance::kColumnas; ++k)
            condicion += (k ? QStringLiteral(" OR ") : QString()) + QLatin1String(balance::NombreColumna(k))
                         + QStringLiteral(" IS NOT NULL");
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM TMPF971BALANCE WHERE ") + condicion,
                                            db::dbOpenSnapshot);
        return long(rs->field(0).toDouble());
    }

    // The import file of a RUC in the folder IMPORT of the installation.
    QString carpetaImportacion() const { return folder() + QStringLiteral("IMPORT"); }
    QString archivoImportacion(const QString &ruc = kRuc) const
    {
        // For kRuc this is IMPORT/0971205123456712004.TXT.
        return carpetaImportacion() + QStringLiteral("/0971") + ruc + QStringLiteral("2004.TXT");
    }
    void escribeImportacion(const QByteArray &contenido, const QString &ruc = kRuc) const
    {
        QDir().mkpath(carpetaImportacion());
        QFile f(archivoImportacion(ruc));
        // An ASSERT in a void helper returns only from the helper, so a failed open still lets the
        // caller go on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    balance::ImportacionBalance::Resultado importa(const QByteArray &contenido, const QString &ruc = kRuc)
    {
        escribeImportacion(contenido, ruc);
        balance::ImportacionBalance imp(*database(), carpetaImportacion(), ruc, kRazon);
        // The import runs on the fixture's database for the same RUC, with kRazon.
        return imp.ejecuta();
    }
    QString rutaErrores(const QString &ruc = kRuc) const
    {
        // Same name as the import file, but with .Err and under RPT.
        return folder() + QStringLiteral("RPT/0971") + ruc + QStringLiteral("2004.Err");
    }
    static QByteArray lee(const QString &ruta)
    {
        QFile f(ruta);
        // "<absent>" lets a test tell a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

private:
    QString m_previa;
};
