/*
 * Collects a text file's lines in memory and writes them only on demand. prepara writes every line
 * into a whole temporary file beside the target. agregaA then hands that prepared file to a
 * Placement, which puts several files in place together. cierra instead prepares the file and puts
 * it in place on its own. agregaA needs prepara first, or it raises 52.
 */
#include "summary/SalidaTexto.h"

#include "platform/files/Files.h"
#include "platform/files/Placement.h"
#include "platform/vb/Runtime.h"

#include <QFileInfo>

namespace resumen {

SalidaTexto::SalidaTexto(const QString &carpeta, const QString &nombre)
{
    // A "/" or NUL in the name could point outside the folder, so such a name is refused before
    // any path is built.
    if (nombre.contains(u'/') || nombre.contains(QChar(0)))
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number: ") + nombre);
    const QString resuelta = files::resolvePath(carpeta);
    if (!QFileInfo(resuelta).isDir())
        throw vb::RuntimeError(76, QStringLiteral("Path not found: ") + carpeta);
    // A separator is added only when the resolved folder lacks one, and the joined path is
    // resolved again.
    m_ruta = files::resolvePath(resuelta + (resuelta.endsWith(u'/') ? QString() : QStringLiteral("/")) + nombre);
}

SalidaTexto::~SalidaTexto() = default;

void SalidaTexto::escribe(const QString &linea)
{
    m_lineas << linea;
}

void SalidaTexto::prepara()
{
    const QFileInfo destino(m_ruta);
    // Each call builds a new temporary file, so calling prepara again rewrites every line from the
    // start.
    m_archivo = std::make_unique<files::WholeFile>(destino.path(), destino.fileName());
    bool bien = m_archivo->open();
    // Writing stops at the first failed line, and the file's own failure is raised.
    for (qsizetype i = 0; bien && i < m_lineas.size(); ++i)
        bien = m_archivo->write(files::lineBytes(m_lineas[i]));
    if (!bien || !m_archivo->finish())
        throw m_archivo->failure().runtimeError();
}

void SalidaTexto::agregaA(files::Placement &juntos)
{
    if (!m_archivo)
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number: ") + m_ruta);
    juntos.add(*m_archivo, m_ruta);
}

void SalidaTexto::cierra()
{
    prepara();
    if (!m_archivo->commit(m_ruta))
        throw m_archivo->failure().runtimeError();
    // The file has been committed, so releasing it here leaves nothing for the destructor to
    // remove.
    m_archivo.reset();
}

} // namespace resumen
