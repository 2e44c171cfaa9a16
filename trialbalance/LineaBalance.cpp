/*
 * Checks one line of a trial-balance import and turns an accepted line into the columns it writes.
 * A table of five kinds by eight amounts gives, for each amount, either the column it fills or the
 * error code that refuses a non-empty value there. AnalizaLinea splits the line at each "|", looks
 * the first field up in the chart to learn the account's kind, then passes each amount with that
 * kind to ValidaImporte, stopping at the first refusal. ColumnasDeLinea reads the same table row
 * for an accepted line, and TextoError turns any code produced here into its message.
 */
#include "trialbalance/LineaBalance.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/ImportacionTexto.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/Derivacion.h"

#include <cmath>

namespace balance {

namespace {

// What each amount of the file (1 to 8) is for each kind: the column it fills, or the error
// that refuses a value there.
struct Destino {
    int columna;       // a Columna, or -1
    const char *error; // when refused
};

// A slot that fills a column carries no error; a refusing slot carries column -1. ColumnasDeLinea
// and ValidaImporte each test only one of the two.
constexpr Destino col(Columna c) { return {c, nullptr}; }
constexpr Destino no(const char *e) { return {-1, e}; }

// Indexed as [IndiceTipo(kind)][amount - 1]. For example, kind "1" with amount 7 fills rei_d, and
// kind "1" with amount 1 refuses with "0881". Kinds "2" and "3" leave the saldos and cuebal/resnat
// pairs to the derivation in ColumnasDeLinea.
const Destino kTabla[5][8] = {
    /* "1" */ {no("0881"), no("0881"), no("0883"), no("0883"), no("0880"), no("0880"), col(rei_d), col(rei_h)},
    /* "2" */ {col(summay_d), col(summay_h), col(trancan_d), col(trancan_h), no("0880"), no("0880"), no("0879"), no("0879")},
    /* "3" */ {col(summay_d), col(summay_h), col(trancan_d), col(trancan_h), col(adiciones), col(deducciones), no("0879"), no("0879")},
    /* "4" */ {col(cuebal_a), col(cuebal_p), col(resnat_p), col(resnat_g), col(adiciones), col(deducciones), no("0879"), no("0879")},
    /* "5" */ {no("0881"), no("0881"), no("0883"), no("0883"), col(adiciones), col(deducciones), no("0879"), no("0879")},
};

// The kind's row, or nullptr for a kind outside "1" to "5".
const Destino *filaDe(const QString &tipo)
{
    // Any text other than a single "1" to "5" has no row. Callers then apply only the numeric
    // rules and write no columns.
    const int i = IndiceTipo(tipo);
    return i < 0 ? nullptr : kTabla[i];
}

// The value read as a number is negative; a number too long to read is judged by its sign.
bool negativo(const QString &valor)
{
    try {
        // A value is negative exactly when it differs from its absolute value. This makes -0 not
        // negative.
        const double v = vb::Val(valor);
        return v != std::fabs(v);
    } catch (const vb::RuntimeError &) {
        // When the runtime throws on the text, only a leading "-" after trimming decides the sign.
        return core::Trim(valor).startsWith(u'-');
    }
}

// These are the eight closing separators left after the code of a line whose eight amounts are all
// empty, as in "code|||||||||". With nine separators, only the rest that follows the code field
// can equal it.
const QString kSinImportes = QStringLiteral("||||||||");

} // namespace

int IndiceTipo(const QString &tipo)
{
    // Only a single character from "1" to "5" counts: "1" gives 0 and "5" gives 4, while "12", "
    // 1" and "" all give -1.
    return tipo.size() == 1 && tipo[0] >= u'1' && tipo[0] <= u'5' ? tipo[0].unicode() - u'1' : -1;
}

bool NueveSeparadores(const QString &linea)
{
    return core::CuentaSeparadores(linea, 9) == 9;
}

bool TerminaEnSeparador(const QString &linea)
{
    const QString t = core::Trim(linea);
    // A line that is blank once trimmed passes, which matches NueveSeparadores' treatment of blank
    // lines.
    return t.isEmpty() || t.endsWith(u'|');
}

QString ValidaImporte(const QString &valor, const QString &tipo, int importe)
{
    // The kind's table comes first, so a refused slot rejects even a well-formed number, and an
    // empty value always passes. For example, kind "1" with amount 1 "100" gives "0881", but ""
    // gives "".
    if (const Destino *fila = filaDe(tipo); fila && fila[importe - 1].error)
        return valor.isEmpty() ? QString() : QLatin1String(fila[importe - 1].error);
    if (valor.isEmpty())
        return QString();
    // Each check that fails replaces the code of an earlier one.
    QString codigo;
    // Later checks overwrite earlier ones, which gives this precedence: a decimal point, then
    // length, then sign, then a non-digit. For example, "-1.5" is first marked 0885 for "-", then
    // 0983, and ends as 0980. "-5" ends as 0983, and "1234567890123" (13 characters) ends as 0984.
    int puntos = 0;
    for (const QChar c : valor) {
        if (c == u'.')
            ++puntos;
        else if (c < u'0' || c > u'9')
            codigo = QStringLiteral("0885");
    }
    if (negativo(valor))
        codigo = QStringLiteral("0983");
    if (puntos > 0)
        codigo = QStringLiteral("0980");
    else if (valor.size() > 12)
        codigo = QStringLiteral("0984");
    return codigo;
}

LineaBalance AnalizaLinea(const QString &linea, const PlanCuentas &plan)
{
    LineaBalance r;
    bool hayImportes = true;
    QString codigoError;
    QString resto = linea;
    // Each turn takes one field. A refused field returns at once, so r.campos only ever holds
    // fields that passed.
    while (!resto.isEmpty()) {
        const qsizetype barra = resto.indexOf(u'|');
        QString campo;
        if (barra < 0) {
            // Text after the last "|": the whole-file checks never let it get here.
            campo = resto.toUpper();
            resto.clear();
        } else {
            campo = resto.left(barra).toUpper();
            resto = resto.mid(barra + 1);
        }
        // After the code field, the rest equals kSinImportes only when every amount is empty. This
        // case wins over the code check below, so an unknown code on such a line is reported as
        // 0981, not 0876.
        if (resto == kSinImportes)
            hayImportes = false;
        campo = core::Trim(campo);
        // Because a refused field returns at once, the count of fields already kept is the
        // position of this one.
        const int posicion = int(r.campos.size()); // 0 the code, 1 to 8 the amounts
        bool pasa;
        if (posicion == 0) {
            r.codigo = campo;
            codigoError = QStringLiteral("0876");
            const auto cuenta = plan.constFind(campo.toUpper());
            pasa = cuenta != plan.constEnd();
            // The kind is set only for a known code. For an unknown code, pasa is false and the
            // line returns below. A kind of "" from the chart leaves every amount to the numeric
            // rules alone.
            if (pasa)
                r.tipo = *cuenta;
        } else {
            const QString e = ValidaImporte(campo, r.tipo, posicion);
            pasa = e.isEmpty();
            if (!pasa)
                codigoError = e;
        }
        if (!pasa || !hayImportes) {
            r.veredicto = LineaBalance::Rechazada;
            // 0981 takes the place of any field error on a line without amounts.
            r.error = hayImportes ? codigoError : QStringLiteral("0981");
            return r;
        }
        r.campos << campo;
        // The ninth field completes the line, and nothing after it is read.
        if (r.campos.size() == 9) {
            r.veredicto = LineaBalance::Aceptada;
            return r;
        }
    }
    // The text ran out before nine fields, so the verdict stays Incompleta.
    return r;
}

std::vector<std::pair<Columna, QString>> ColumnasDeLinea(const LineaBalance &linea)
{
    std::vector<std::pair<Columna, QString>> columnas;
    const Destino *fila = filaDe(linea.tipo);
    // Only an accepted line of a known kind writes anything.
    if (linea.veredicto != LineaBalance::Aceptada || !fila)
        return columnas;
    for (int i = 0; i < 8; ++i) {
        if (fila[i].columna >= 0)
            columnas.emplace_back(Columna(fila[i].columna), linea.campos[i + 1]);
    }
    // The derived columns never overlap the table's columns for these two kinds, so no column is
    // set twice. Kind "2" fills cuebal and kind "3" fills resnat, the same split
    // frmDetalleBalance::deriva uses.
    if (linea.tipo == u"2" || linea.tipo == u"3") {
        // The derivation takes the ledger sums and the transfers (amounts 1 to 4) and returns the
        // saldos pair first, then the second pair.
        const auto d = DerivaPares(linea.campos[1], linea.campos[2], linea.campos[3], linea.campos[4]);
        const bool activo = linea.tipo == u"2";
        columnas.emplace_back(saldos_d, d[0]);
        columnas.emplace_back(saldos_a, d[1]);
        columnas.emplace_back(activo ? cuebal_a : resnat_p, d[2]);
        columnas.emplace_back(activo ? cuebal_p : resnat_g, d[3]);
    }
    return columnas;
}

QString TextoError(const QString &codigo)
{
    // The table is built once, on the first call. It also holds kClaveRechazada, which is produced
    // outside the line checks.
    static const QHash<QString, QString> textos = {
        {QStringLiteral("0876"), QStringLiteral("El codigo de cuenta no es válido")},
        {QStringLiteral("0881"), QStringLiteral("No se ingresa sumas del mayor para esta cuenta")},
        {QStringLiteral("0883"), QStringLiteral("No se ingresan transferencias y cancelaciones para esta cuenta")},
        {QStringLiteral("0880"), QStringLiteral("No se ingresan adiciones y deducciones para esta cuenta")},
        {QStringLiteral("0879"), QStringLiteral("No se ingresa REI para esta cuenta")},
        {QStringLiteral("0885"), QStringLiteral("Los valores ingresados deben ser numéricos")},
        {QStringLiteral("0983"), QStringLiteral("Los valores ingresados deben ser positivos")},
        {QStringLiteral("0980"), QStringLiteral("Se debe ingresar números enteros sin decimales")},
        {QStringLiteral("0984"),
         QStringLiteral("El ingreso de los valores deben tener como máximo doce(12) números enteros")},
        {QStringLiteral("0981"), QStringLiteral("Solo considere las cuentas con información")},
        {kClaveRechazada, QStringLiteral("La cuenta no se pudo registrar: su clave ya existe")},
    };
    // An unknown code maps to an empty QString.
    return textos.value(codigo);
}

} // namespace balance
