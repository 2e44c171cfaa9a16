/*
 * Implements the text import run and its field helpers. ejecuta reads the whole file first, then
 * opens one transaction and runs antes, the rule passes, trasChequeos, the line hook for each line
 * and alFinal, and commits only if all of them complete. Any early return or exception inside the
 * try block destroys the transaction uncommitted, so the refusal message is shown only after that
 * rollback. A result holds how the run ended, the first bad line and any error caught.
 */
#include "core/data/ImportacionTexto.h"

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"

namespace core {

QStringList CortaCampos(const QString &linea, int maximo)
{
    QStringList campos;
    qsizetype desde = 0;
    for (;;) {
        // maximo 0 means no limit; otherwise cutting stops once that many fields are taken.
        if (maximo > 0 && campos.size() >= maximo)
            break;
        const qsizetype barra = linea.indexOf(u'|', desde);
        // Text after the last "|" is dropped: "a|b|c" gives "a" and "b".
        if (barra < 0)
            break;
        campos << linea.mid(desde, barra - desde);
        desde = barra + 1;
    }
    return campos;
}

int CuentaSeparadores(const QString &linea, int tope)
{
    int n = 0;
    for (const QChar c : linea) {
        // n grows only on "|" and the loop stops at tope + 1: with tope 2, "a|b|c|d|" answers 3.
        if (c == u'|' && ++n > tope)
            break;
    }
    return n;
}

ImportacionTexto::ImportacionTexto(db::Database &db, const QString &ruta)
    : m_db(db), m_ruta(ruta), m_tituloGrande(kTituloAplicacion)
{
}

void ImportacionTexto::agregaPasada(std::vector<ReglaArchivo> reglas)
{
    m_pasadas.push_back(std::move(reglas));
}

QString ImportacionTexto::TextoRechazo(const QString &texto, const QString &ruta, int linea)
{
    return texto + QStringLiteral("\n") + ruta + QStringLiteral(" - Línea ") + QString::number(linea);
}

QString ImportacionTexto::TextoArchivoGrande(const QString &ruta)
{
    return QStringLiteral("El archivo es demasiado grande para importarlo (más de %1 MB).\n")
               .arg(files::kMaxReadSize >> 20)
         + ruta;
}

ImportacionTexto::Resultado ImportacionTexto::ejecuta(const Etapas &etapas)
{
    Resultado r;
    // Read whole before the write lock is taken: no file, however odd, holds it.
    QStringList lineas;
    files::ReadError lectura = files::ReadError::None;
    if (!files::readLines(m_ruta, lineas, &lectura)) {
        if (lectura == files::ReadError::TooLarge) {
            r.fin = Fin::Rechazada;
            Mensaje(TextoArchivoGrande(m_ruta), 16, m_tituloGrande);
            return r;
        }
        // Any read failure other than size, including a non-regular file, is reported as missing,
        // error 53.
        r.fin = Fin::SinArchivo;
        r.error = {53, QStringLiteral("File not found"), QStringLiteral("File not found")};
        return r;
    }
    r.lineas = int(lineas.size());
    const ReglaArchivo *rota = nullptr;
    try {
        // Leaving this scope without commit() rolls every step back, before any message.
        db::Transaction transaccion(m_db);
        if (etapas.antes)
            etapas.antes();
        for (const auto &pasada : m_pasadas) {
            // Checking !rota stops the line loop too, since the break below only leaves the rule
            // loop.
            for (qsizetype i = 0; i < lineas.size() && !rota; ++i) {
                for (const ReglaArchivo &regla : pasada) {
                    if (!regla.cumple(lineas[i])) {
                        rota = &regla;
                        r.lineaRechazada = int(i) + 1;
                        break;
                    }
                }
            }
            if (rota)
                break;
        }
        if (rota) {
            r.fin = Fin::Rechazada;
        } else {
            if (etapas.trasChequeos)
                etapas.trasChequeos();
            for (qsizetype i = 0; i < lineas.size(); ++i) {
                if (etapas.linea && !etapas.linea(int(i) + 1, lineas[i])) {
                    r.fin = Fin::Detenida;
                    // Returning here destroys the uncommitted transaction, so every write of the
                    // run is undone.
                    return r;
                }
            }
            if (etapas.alFinal)
                etapas.alFinal();
            transaccion.commit();
        }
    } catch (const std::exception &e) {
        r.fin = Fin::Fallida;
        // ErrorDe keeps engine and runtime numbers; any other failure becomes number 0.
        r.error = ErrorDe(e);
        return r;
    }
    // Shown outside the try block, so the transaction is already rolled back when the message
    // appears.
    if (rota)
        Mensaje(TextoRechazo(rota->texto, m_ruta, r.lineaRechazada), rota->estilo, rota->titulo);
    return r;
}

} // namespace core
