#pragma once
// Zip archives written by the tests, through libzip (the test links it). Entries are stored
// uncompressed, so that a test can find their data in the archive and damage it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

#include <zip.h>

namespace prueba {

struct EntradaZip {
    QString nombre;
    QByteArray datos;
    bool cifrada = false;
};

// Writes the archive; false when libzip refuses it.
inline bool EscribeZip(const QString &ruta, const std::vector<EntradaZip> &entradas)
{
    int codigo = 0;
    zip_t *za = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!za)
        return false;
    for (const EntradaZip &e : entradas) {
        zip_source_t *src = zip_source_buffer(za, e.datos.constData(), zip_uint64_t(e.datos.size()), 0);
        const zip_int64_t i = src ? zip_file_add(za, e.nombre.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0 || zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_STORE, 0) != 0) {
            zip_discard(za);
            return false;
        }
        if (e.cifrada) {
            const zip_uint16_t metodo =
                zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
            if (zip_file_set_encryption(za, zip_uint64_t(i), metodo, "clave") != 0) {
                zip_discard(za);
                return false;
            }
        }
    }
    return zip_close(za) == 0;
}

} // namespace prueba
