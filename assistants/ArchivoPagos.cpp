#include "assistants/ArchivoPagos.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/data/ImportacionTexto.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <algorithm>
#include <cstdlib>

namespace asistentes {

namespace {

constexpr int kSeparadores = 5;

// CuentaPye's rule for one line: trimmed, it ends in "|", and it holds exactly five.
bool separadoresCorrectos(const QString &linea)
{
    return core::Trim(linea).endsWith(u'|') && core::CuentaSeparadores(linea, kSeparadores) == kSeparadores;
}

// An amount (fields 2 to 5, trimmed) is empty or a whole number in plain digits: anything else
// would reach box 128 as a number nobody wrote. The month is not looked at.
bool importeCorrecto(const QString &campo)
{
    for (const QChar c : campo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString KeyNombreArchivo(const QString &xRuc)
{
    if (xRuc.size() != 11)
        return QString();
    QString complemento;
    for (const QChar c : xRuc) {
        const int v = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
        complemento += QChar(u'0' + std::abs(9 - v));
    }
    const QString base = QStringLiteral("971") + complemento;
    return core::goUtil->AgregaDigitoControl(base).right(1) + base;
}

QString MiembroArchivoPagos(const QString &archivo)
{
    return archivo.left(archivo.size() - 4) + QStringLiteral(".001");
}

ArchivoPagos LeeArchivoPagos(const QByteArray &contenido)
{
    ArchivoPagos r;
    const QStringList lineas = files::splitLines(vb::fromCp1252(contenido));
    int leidas = 0;
    for (const QString &linea : lineas) {
        if (core::Trim(linea).isEmpty())
            break;
        ++leidas;
        QStringList campos;
        if (separadoresCorrectos(linea)) {
            campos = core::CortaCampos(core::Trim(linea));
            for (QString &campo : campos)
                campo = core::Trim(vb::UCase(campo));
        }
        if (campos.isEmpty() || !std::all_of(campos.begin() + 1, campos.end(), importeCorrecto)) {
            r.correcto = false;
            r.lineaDanada = leidas;
            r.pagos.clear();
            return r;
        }
        r.pagos.push_back({leidas, campos[0], campos[1], campos[2], campos[3], campos[4]});
    }
    return r;
}

} // namespace asistentes
