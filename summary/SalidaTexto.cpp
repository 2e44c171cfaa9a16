#include "summary/SalidaTexto.h"

#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <QFileInfo>

namespace resumen {

SalidaTexto::SalidaTexto(const QString &carpeta, const QString &nombre)
{
    if (nombre.contains(u'/') || nombre.contains(QChar(0)))
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number: ") + nombre);
    const QString resuelta = files::resolvePath(carpeta);
    if (!QFileInfo(resuelta).isDir())
        throw vb::RuntimeError(76, QStringLiteral("Path not found: ") + carpeta);
    m_ruta = files::resolvePath(resuelta + (resuelta.endsWith(u'/') ? QString() : QStringLiteral("/")) + nombre);
}

void SalidaTexto::escribe(const QString &linea)
{
    m_lineas << linea;
}

void SalidaTexto::cierra()
{
    files::WriteFailure fallo;
    if (!files::writeLines(m_ruta, m_lineas, &fallo))
        throw fallo.runtimeError();
}

} // namespace resumen
