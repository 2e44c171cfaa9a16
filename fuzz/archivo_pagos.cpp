// The payment import's reading of its member, without a database: the verdict, and the rows
// of an accepted file, whose amounts are all empty or plain digits. Beyond the sanitizers, a reading that breaks the import's own promises
// aborts.

#include "assistants/ArchivoPagos.h"
#include "core/data/DatosCompartidos.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void falla(const char *que)
{
    std::fprintf(stderr, "%s\n", que);
    std::abort();
}

QStringList campos(const asistentes::PagoMensual &p)
{
    return {p.per_pag, p.saluti, p.compen, p.otrcre, p.pago_r};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const asistentes::ArchivoPagos r = asistentes::LeeArchivoPagos(bytes);

    // The lines read: those before the first blank one.
    const QStringList lineas = files::splitLines(vb::fromCp1252(bytes));
    qsizetype leidas = 0;
    while (leidas < lineas.size() && !core::Trim(lineas[leidas]).isEmpty())
        ++leidas;

    if (!r.correcto) {
        if (!r.pagos.empty() || r.lineaDanada < 1 || r.lineaDanada > leidas)
            falla("refused without its bad line, or with rows");
        return 0;
    }
    if (qsizetype(r.pagos.size()) != leidas)
        falla("accepted rows are not the lines before the first blank one");
    QByteArray otra;
    for (size_t i = 0; i < r.pagos.size(); ++i) {
        if (r.pagos[i].linea != int(i) + 1)
            falla("a row without its line");
        for (const QString &c : campos(r.pagos[i]))
            if (c != core::Trim(c) || c != vb::UCase(c) || c.contains(u'|'))
                falla("a field not trimmed, not upper case, or holding a bar");
        for (const QString &c : campos(r.pagos[i]).mid(1))
            for (const QChar d : c)
                if (d < u'0' || d > u'9')
                    falla("an amount accepted that is not plain digits");
        otra += vb::toCp1252(campos(r.pagos[i]).join(u'|')) + "|\r\n";
    }
    // Accepted rows joined again with "|" read the same.
    const asistentes::ArchivoPagos de_nuevo = asistentes::LeeArchivoPagos(otra);
    if (!de_nuevo.correcto || de_nuevo.pagos.size() != r.pagos.size())
        falla("accepted rows joined again are refused");
    for (size_t i = 0; i < r.pagos.size(); ++i)
        if (campos(de_nuevo.pagos[i]) != campos(r.pagos[i]))
            falla("accepted rows joined again read differently");
    return 0;
}
