#pragma once
// One of quenor's text files while it is written: its lines are kept and the
// file put in place whole when it is closed (files::writeLines), so a run
// that fails half-way leaves no half file behind.

#include <QString>
#include <QStringList>

namespace resumen {

class SalidaTexto {
public:
    // The file `nombre` in `carpeta`. Raises vb::RuntimeError 76 when the
    // folder does not exist, 52 when the name holds a "/" (it would name a
    // file elsewhere).
    SalidaTexto(const QString &carpeta, const QString &nombre);

    void escribe(const QString &linea);
    // Writes the file whole, replacing one of that name; when it cannot be
    // written raises 61 (no room) or 75, naming it, and a file of that name
    // stays as it was.
    void cierra();

    const QString &ruta() const { return m_ruta; }

private:
    QString m_ruta;
    QStringList m_lineas;
};

} // namespace resumen
