/*
 * Overrides both text patterns, so that on a focus change the field shows only the amount's
 * magnitude; deduccion turns that magnitude into a negative value.
 */
#include "assistants/CampoRetiro.h"

#include "core/data/DatosCompartidos.h"
#include "platform/vb/Runtime.h"

#include <cstdlib>

namespace {

// The amount without its sign in `formato`; a blank stays as it is.
QString sinSigno(const QString &texto, const QString &formato)
{
    // "(1,234)" and "1234" both read as magnitude 1234, shown as "(1,234)" without the focus.
    return core::Trim(texto).isEmpty() ? texto : vb::Format(double(std::llabs(CampoMonto::Valor(texto))), formato);
}

} // namespace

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
    return sinSigno(texto, formato().edicion);
}

QString CampoRetiro::textoMuestra(const QString &texto) const
{
    return sinSigno(texto, formato().muestra);
}
