/*
 * Fills envio_t for form 0971 from the text file tmp/env971.txt under the installation folder.
 * Each line up to the first blank one becomes one row. The line is split on "|" into 13 fields.
 * Fields 5 to 7 are turned into bytes and 8 to 13 into numbers, and the row is then updated when
 * the origin table is already mapped, or inserted when not. Linea holds the file name and line
 * number so that any bad field throws an InstallError pointing at that line. Each row goes through
 * the runner as its own statement, so rows written before a bad line stay.
 */
#include "installer/SendTableLoader.h"

#include "installer/InstallError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <QLocale>
#include <cmath>

namespace installer {

namespace {

// Every field, the 13th included, must be followed by a "|", so a valid line has at least 13 of
// them.
const int kCampos = 13;

// Blanks only, as the original's Trim: a tab is not a blank.
QString quitaBlancos(const QString &texto)
{
    // Only spaces are removed. Example: "  ab\t " gives "ab\t", because the trailing space goes
    // and the tab stops the scan.
    qsizetype ini = 0, fin = texto.size();
    while (ini < fin && texto[ini] == QLatin1Char(' '))
        ++ini;
    while (fin > ini && texto[fin - 1] == QLatin1Char(' '))
        --fin;
    return texto.mid(ini, fin - ini);
}

// A number as the statement takes it: plain decimal text, no exponent for whole values.
QString textoNumero(double valor)
{
    // Whole values below 1e15 go through qint64, so 3.0 gives "3". Anything else is written with
    // 15 significant digits, so 0.25 gives "0.25".
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    return QString::number(valor, 'g', 15);
}

// Position of one line of the file, used only to build error messages. falla throws and never
// returns.
class Linea {
public:
    Linea(const QString &archivo, int numero) : m_archivo(archivo), m_numero(numero) {}

    [[noreturn]] void falla(const QString &motivo) const
    {
        // The message reads "file, línea N: reason", with N counted from 1.
        throw InstallError(QStringLiteral("%1, línea %2: %3").arg(m_archivo).arg(m_numero).arg(motivo));
    }

    double numero(const QString &campo, int posicion) const
    {
        bool ok = false;
        // The C locale makes "." the decimal point whatever the system locale is. trimmed()
        // removes tabs too, unlike quitaBlancos. Text that parses to infinity or NaN is refused as
        // well.
        const double valor = QLocale::c().toDouble(campo.trimmed(), &ok);
        if (!ok || !std::isfinite(valor))
            falla(QStringLiteral("el campo %1 (\"%2\") no es un número").arg(posicion).arg(campo));
        return valor;
    }

    // Rounded half to even to a whole number from 0 to 255.
    QString byte(const QString &campo, int posicion) const
    {
        // The text must first be a number, then fit a byte. For example, "-1" passes numero but
        // CByte throws, and it is reported as out of range.
        const double valor = numero(campo, posicion);
        try {
            return QString::number(vb::CByte(valor));
        } catch (const vb::RuntimeError &) {
            // falla is noreturn, so no value is needed after the catch.
            falla(QStringLiteral("el campo %1 (\"%2\") no es un número de 0 a 255").arg(posicion).arg(campo));
        }
    }

private:
    QString m_archivo;
    int m_numero;
};

} // namespace

bool SendTableLoader::ExisteEnvio(const QString &tablaOrigen)
{
    // True when at least one row of form 0971 has this origin table. The name is escaped before it
    // goes into the literal.
    return !m_db
                .OpenRecordset("Select * from envio_t Where formulario='" + QStringLiteral("0971")
                                   + "' AND tabla_o='" + db::sqlEscape(tablaOrigen) + "'",
                               db::dbOpenSnapshot)
                ->EOF_();
}

void SendTableLoader::Carga(const QString &rutaSistema)
{
    // The folder is joined directly to "tmp/", so it must end with a separator, as Main ensures
    // for a doubled one.
    const QString archivo = files::resolvePath(rutaSistema + QStringLiteral("tmp/") + QStringLiteral("env971.txt"));
    QStringList lineas;
    files::ReadError error = files::ReadError::None;
    // Only a file that is too large gets its own message. Every other read failure is reported as
    // not found. The limit is shown in MB by shifting out 20 bits, e.g. 8388608 bytes gives 8.
    if (!files::readLines(archivo, lineas, &error)) {
        if (error == files::ReadError::TooLarge)
            throw InstallError(
                QStringLiteral("el archivo %1 es demasiado grande (más de %2 MB)").arg(archivo).arg(files::kMaxReadSize >> 20));
        throw InstallError(QStringLiteral("no se encuentra el archivo %1").arg(archivo));
    }

    for (int i = 0; i < lineas.size(); ++i) {
        const QString &texto = lineas[i];
        // A line of spaces alone ends the map, and later lines are never read. A line holding only
        // a tab is not blank and fails on its separators.
        if (quitaBlancos(texto).isEmpty())
            break;   // the first blank line ends the map
        const Linea linea(archivo, i + 1);

        // Fields 1 to 13, each closed by "|"; what follows the 13th is ignored.
        QStringList f;
        qsizetype pos = 0;
        // Each pass takes the text up to the next bar. Example: a line with 12 bars fails on the
        // 13th pass, and the message gives the count found, 12.
        for (int n = 0; n < kCampos; ++n) {
            const qsizetype barra = texto.indexOf(QLatin1Char('|'), pos);
            if (barra < 0)
                linea.falla(QStringLiteral("tiene %1 separadores \"|\" y se necesitan %2")
                                .arg(texto.count(QLatin1Char('|')))
                                .arg(kCampos));
            // Fields are kept untrimmed here; each one is trimmed later in its own way.
            f << texto.mid(pos, barra - pos);
            pos = barra + 1;
        }

        // Field 1 (the form) is not used: every row is for form 0971.
        const QString origen = quitaBlancos(f[1]);
        // An empty destination becomes a single space. A non-empty one keeps its surrounding
        // spaces.
        const QString destino = f[2].isEmpty() ? QStringLiteral(" ") : f[2];
        const QString externa = quitaBlancos(f[3]);
        // n[0..2] are the bytes of fields 5 to 7 and n[3..8] the numbers of fields 8 to 13. The
        // update assigns them in that order to indice through c_semana.
        QStringList n;   // fields 5 to 13 as the statement takes them
        for (int c = 4; c < 7; ++c)
            n << linea.byte(f[c], c + 1);
        for (int c = 7; c < kCampos; ++c)
            n << textoNumero(linea.numero(f[c], c + 1));

        // Quotes are escaped so that the values can sit inside SQL literals.
        const QString o = db::sqlEscape(origen), d = db::sqlEscape(destino), e = db::sqlEscape(externa);
        // A later line with the same trimmed origin updates the row the earlier line wrote. The
        // insert gives values by position, so envio_t's column order must be form, origin,
        // destination, external, then the nine numbers.
        if (ExisteEnvio(origen))
            m_runner.EjecutaSentencia(
                "Update envio_t set " + QStringLiteral(" tabla_d = ") + "'" + d + "'" + "," + " tabla_ext = " + "'"
                + e + "'" + "," + " indice=" + n[0] + "," + " obliga=" + n[1] + "," + " c_tip_doc_d=" + n[2] + ","
                + " c_doc_id_d =" + n[3] + "," + " c_Formulario=" + n[4] + "," + " c_periodo=" + n[5] + ","
                + " c_estado=" + n[6] + "," + " c_envio=" + n[7] + "," + " c_semana=" + n[8]
                + " Where formulario='" + "0971" + "' AND tabla_o='" + o + "'");
        else
            m_runner.EjecutaSentencia("insert into envio_t " + QStringLiteral("values ( ") + "'" + "0971" + "',"
                                      + "'" + o + "'" + "," + "'" + d + "'" + "," + "'" + e + "'" + ","
                                      + n.join(QLatin1Char(',')) + ")");
    }
}

} // namespace installer
