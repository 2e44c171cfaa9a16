#include "assistants/CampoRetiro.h"

#include "core/data/DatosCompartidos.h"
#include "platform/vb/Runtime.h"

#include <cstdlib>

CampoRetiro::CampoRetiro(QWidget *parent)
    : CampoMonto({QStringLiteral("##########"), 10, QStringLiteral("(#,###,###,##0)"), 15}, parent)
{
}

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
