// The trial-balance import's reading of a file, without a database: the two whole-file
// checks, then each line's verdict and the columns it writes, against a small chart.
// Beyond the sanitizers, a verdict that breaks the import's own promises aborts.

#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/LineaBalance.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Prints the broken promise with the offending line in brackets, then aborts, so the fuzzer keeps
// the input as a crash.
void falla(const char *que, const QString &linea)
{
    std::fprintf(stderr, "%s: [%s]\n", que, qPrintable(linea));
    std::abort();
}

// An empty string passes, so empty amount fields count as digits.
bool soloDigitos(const QString &t)
{
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Checks the verdict of one line from a file that passed both whole-file checks.
void revisa(const QString &linea, const balance::PlanCuentas &plan)
{
    const balance::LineaBalance l = balance::AnalizaLinea(linea, plan);
    switch (l.veredicto) {
    case balance::LineaBalance::Incompleta:
        // Nine "|" always give nine fields.
        falla("incomplete line after the whole-file checks", linea);
        break;
    case balance::LineaBalance::Rechazada:
        if (balance::TextoError(l.error).isEmpty())
            falla("rejected without a known error", linea);
        break;
    case balance::LineaBalance::Aceptada: {
        if (l.campos.size() != 9 || !plan.contains(l.codigo))
            falla("accepted without nine fields or a chart account", linea);
        bool alguno = false;
        for (int i = 0; i < 9; ++i) {
            const QString &c = l.campos[i];
            if (c != c.trimmed() || c != c.toUpper())
                falla("field not trimmed or not upper case", linea);
            // Field 0 is the account code. Fields 1 to 8 are amounts of at most 12 digits.
            if (i > 0 && !(soloDigitos(c) && c.size() <= 12))
                falla("amount not of digits or too long", linea);
            alguno = alguno || (i > 0 && !c.isEmpty());
        }
        // Every value written to a column must be digits of at most 13 characters.
        for (const auto &[columna, valor] : balance::ColumnasDeLinea(l))
            if (!soloDigitos(valor) || valor.size() > 13)
                falla("written value not a whole number", linea);
        // Accepted fields joined again read the same (an all-empty line would read as 0981).
        if (alguno) {
            // The trailing "|" is added back because every line of the file ends in a separator.
            const balance::LineaBalance otra = balance::AnalizaLinea(l.campos.join(u'|') + u'|', plan);
            if (otra.veredicto != balance::LineaBalance::Aceptada || otra.campos != l.campos)
                falla("accepted fields read differently", linea);
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A small chart of account codes, each with its second value. "X9" has an empty one.
    static const balance::PlanCuentas plan = {
        {QStringLiteral("101"), QStringLiteral("2")},  {QStringLiteral("1011"), QStringLiteral("2")},
        {QStringLiteral("601"), QStringLiteral("3")},  {QStringLiteral("128"), QStringLiteral("1")},
        {QStringLiteral("891"), QStringLiteral("4")},  {QStringLiteral("999"), QStringLiteral("5")},
        {QStringLiteral("X9"), QString()},
    };
    const QStringList lineas =
        files::splitLines(vb::fromCp1252(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))));
    // Any line that fails either whole-file check skips the whole file. Only files where all lines
    // pass both checks reach revisa.
    for (const QString &l : lineas)
        if (!balance::NueveSeparadores(l))
            return 0;
    for (const QString &l : lineas)
        if (!balance::TerminaEnSeparador(l))
            return 0;
    for (const QString &l : lineas)
        revisa(l, plan);
    return 0;
}
