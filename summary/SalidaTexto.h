#pragma once
// One of quenor's text files while it is written: its lines are kept, and the
// file is prepared whole beside its place and put there only afterwards, so a
// run that fails half-way leaves no half file behind and an older file as it was.

#include <QString>
#include <QStringList>
#include <memory>

namespace files { class Placement; class WholeFile; }

namespace resumen {

class SalidaTexto {
public:
    // The file `nombre` in `carpeta`. Raises vb::RuntimeError 76 when the
    // folder does not exist, 52 when the name holds a "/" (it would name a
    // file elsewhere).
    SalidaTexto(const QString &carpeta, const QString &nombre);
    ~SalidaTexto();   // a prepared file that was not put in place is removed
    SalidaTexto(const SalidaTexto &) = delete;
    SalidaTexto &operator=(const SalidaTexto &) = delete;

    void escribe(const QString &linea);
    const QStringList &lineas() const { return m_lineas; }

    // The lines written into a temporary beside the file, whole on the disk; not
    // yet in its place. Raises 61 (no room) or 75, naming the file.
    void prepara();
    // The prepared file joins others that are put in place together (Placement).
    void agregaA(files::Placement &juntos);
    // Prepared and put in its place at once: the file whole, or a file of that name as it was;
    // raises 61 or 75.
    void cierra();

    const QString &ruta() const { return m_ruta; }

private:
    QString m_ruta;
    QStringList m_lineas;
    std::unique_ptr<files::WholeFile> m_archivo;
};

} // namespace resumen
