#include "assistants/CampoRetiro.h"

#include "core/data/DatosCompartidos.h"
#include "platform/vb/Runtime.h"

#include <cstdlib>

namespace {

CampoMonto::Formato formatoRetiro()
{
    CampoMonto::Formato f;
    f.edicion = QStringLiteral("##########");
    f.limiteEdicion = 10;
    f.muestra = QStringLiteral("(#,###,###,##0)");
    f.limiteMuestra = 15;
    return f;
}

} // namespace

CampoRetiro::CampoRetiro(QWidget *parent) : CampoMonto(formatoRetiro(), parent) {}

qint64 CampoRetiro::deduccion() const
{
    return -std::llabs(valor());
}

QString CampoRetiro::textoEdicion(const QString &texto) const
{
    if (core::Trim(texto).isEmpty())
        return texto;
    return vb::Format(double(std::llabs(Valor(texto))), formato().edicion);
}

QString CampoRetiro::textoMuestra(const QString &texto) const
{
    if (core::Trim(texto).isEmpty())
        return texto;
    return vb::Format(double(std::llabs(Valor(texto))), formato().muestra);
}
