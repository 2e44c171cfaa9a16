/*
 * Runs the trial-balance import on core::ImportacionTexto. ejecuta registers two whole-file
 * checks, then hands over three stages that share the chart, the row cursor, the error lines and
 * the counts. The antes stage seeds TMPF971BALANCE and reads the chart, linea analyses each line
 * and writes accepted ones through FilasBalance, and alFinal writes or removes the error file
 * inside the run. The counts gathered by the lambdas are copied into the Resultado afterwards.
 */
#include "trialbalance/ImportacionBalance.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/JetError.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/LineaBalance.h"
#include "trialbalance/SiembraBalance.h"

#include <QFile>

namespace balance {

namespace {

// The working balance open for editing through the run: each account's row found by its code
// (as Seek_Bal finds it) without a query per line.
class FilasBalance {
public:
    // Every row is read once to map its upper-cased code to its position, so lookups ignore case;
    // for a repeated code, insert keeps the later position.
    explicit FilasBalance(db::Database &db)
    {
        core::gsSQL = QStringLiteral("SELECT * FROM TMPF971BALANCE");
        m_rs = db.OpenRecordset(core::gsSQL, db::dbOpenDynaset);
        const int codigo = m_rs->ordinalOf(QStringLiteral("codigo"));
        for (int i = 0; !m_rs->EOF_(); m_rs->MoveNext(), ++i)
            m_posiciones.insert(m_rs->field(codigo).toString().toUpper(), i);
        // After the loop the cursor sits past the last row, at the position equal to the row
        // count, and escribe steps from there.
        m_actual = int(m_posiciones.size());
        m_columnas = OrdinalesColumnas(*m_rs);
    }

    // The accepted line's columns written into its account's row; an account missing from
    // the working balance gets nothing.
    void escribe(const LineaBalance &linea)
    {
        const auto p = m_posiciones.constFind(linea.codigo.toUpper());
        if (p == m_posiciones.constEnd())
            return;
        // The cursor moves one row at a time from where the previous line left it, so the cost
        // grows with the distance between consecutive accounts.
        for (; m_actual < *p; ++m_actual)
            m_rs->MoveNext();
        for (; m_actual > *p; --m_actual)
            m_rs->MovePrevious();
        // Only the columns that ColumnasDeLinea yields for this line are set; the row's other
        // columns keep what they held.
        m_rs->Edit();
        for (const auto &[columna, valor] : ColumnasDeLinea(linea))
            m_rs->setField(m_columnas[columna], valor);
        m_rs->Update();
    }

private:
    std::unique_ptr<db::Recordset> m_rs;
    QHash<QString, int> m_posiciones;
    int m_actual = 0;
    std::array<int, kColumnas> m_columnas{};
};

} // namespace

ImportacionBalance::ImportacionBalance(db::Database &db, const QString &carpeta, const QString &ruc,
                                       const QString &razonSocial)
    : m_db(db), m_carpeta(carpeta), m_ruc(ruc), m_razon(razonSocial)
{
}

QString ImportacionBalance::raiz() const
{
    return core::gsFormulario + m_ruc + core::gsPeriodo;
}

QString ImportacionBalance::rutaArchivo() const
{
    // Example: the folder "/data" gives "/data/" + raiz + ".TXT", while "/" gives "/" + raiz +
    // ".TXT" without a doubled slash.
    return m_carpeta + (m_carpeta.endsWith(u'/') ? QString() : QStringLiteral("/")) + raiz() + QStringLiteral(".TXT");
}

QString ImportacionBalance::rutaErrores() const
{
    return core::gsRutaRpt + QStringLiteral("/") + raiz() + QStringLiteral(".Err");
}

ImportacionBalance::Resultado ImportacionBalance::ejecuta()
{
    Resultado r;
    // This is checked before ImportacionTexto is built, so an empty folder never reaches the file.
    if (m_carpeta.isEmpty()) {
        r.fin = core::ImportacionTexto::Fin::Fallida;
        r.error = {5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("Invalid procedure call or argument")};
        return r;
    }
    core::ImportacionTexto importacion(m_db, rutaArchivo());
    importacion.tituloArchivoGrande(tituloDialogo);
    importacion.agregaPasada({{NueveSeparadores,
                               QStringLiteral("El archivo de importación no tiene el número de campos correctos"),
                               16, tituloDialogo}});
    importacion.agregaPasada({{TerminaEnSeparador, QStringLiteral("Cada línea del archivo debe terminar con el separador |"),
                               16, QStringLiteral("Error en archivo a cargar")}});

    PlanCuentas plan;
    std::unique_ptr<FilasBalance> filas;
    QStringList errores;
    int transferidos = 0, rechazados = 0;
    core::ImportacionTexto::Etapas etapas;
    // Seeding comes before the chart read and the row map, so FilasBalance indexes the freshly
    // seeded rows.
    etapas.antes = [&] {
        SiembraBalance(m_db);
        plan = LeePlanCuentas(m_db);
        filas = std::make_unique<FilasBalance>(m_db);
    };
    // A rejected line: counted, and its error line after the header that the first one writes.
    const auto rechaza = [&](const QString &codigo, const QString &error) {
        ++rechazados;
        // The header is added only with the first rejection, so a run with no rejections leaves
        // errores empty and alFinal removes the file.
        if (errores.isEmpty()) {
            const QDateTime ahora = vb::Now();
            errores << QStringLiteral("KRV Renta 2004") << QStringLiteral("ERRORES DE IMPORTACION - BALANCE DE COMPROBACION")
                    << QStringLiteral("Fecha : ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy"))
                    << QStringLiteral("Hora  : ") + ahora.time().toString(QStringLiteral("hh:mm:ss"))
                    << QStringLiteral("CONTRIBUYENTE:  ") + m_ruc + QStringLiteral(" - ") + m_razon << QString()
                    << QStringLiteral("Cuenta   Descripcion del Error") << QString();
        }
        errores << codigo + QStringLiteral("      ") + TextoError(error);
    };
    etapas.linea = [&](int, const QString &texto) {
        // Returning false here ends the run before this line is analysed or counted.
        if (antesDeLinea && !antesDeLinea())
            return false;
        const LineaBalance linea = AnalizaLinea(texto, plan);
        if (linea.veredicto == LineaBalance::Aceptada) {
            ++transferidos;
            try {
                filas->escribe(linea);
            } catch (const db::JetError &e) {
                // Only a duplicate key turns into a rejection; any other database error propagates
                // and ends the run.
                if (e.number() != db::err::DuplicateKey)
                    throw;
                // A refused key rejects the line; its error line keeps the final message from
                // pointing at an error file that would otherwise not exist.
                --transferidos;
                rechaza(linea.codigo, kClaveRechazada);
            }
        } else if (linea.veredicto == LineaBalance::Rechazada) {
            rechaza(linea.codigo, linea.error);
        }
        // This is called for every line that is analysed, accepted or not, with the counts as they
        // stand after it.
        if (trasLinea)
            trasLinea(transferidos, rechazados);
        return true;
    };
    // The error file goes with the rows: written whole before the commit, so a file that
    // cannot be written undoes the run.
    etapas.alFinal = [&] {
        // Removing the file when nothing was rejected keeps an older error file from outliving a
        // run with no rejections.
        const QString ruta = files::resolvePath(rutaErrores());
        if (errores.isEmpty()) {
            QFile::remove(ruta);
        } else {
            files::WriteFailure fallo;
            // Throwing from inside the run lets ImportacionTexto undo the written rows and report
            // the write failure as Fallida.
            if (!files::writeLines(ruta, errores, &fallo))
                throw fallo.runtimeError();
        }
    };
    const auto resultado = importacion.ejecuta(etapas);
    r.fin = resultado.fin;
    r.error = resultado.error;
    r.transferidos = transferidos;
    r.rechazados = rechazados;
    return r;
}

} // namespace balance
