/*
 * Runs one detail import over core::ImportacionTexto. ejecuta builds the file path from the chosen
 * folder and the rules' file name, registers one check pass made of two line rules, and then
 * drives the import pass through stage callbacks that share the local result and report. The
 * rules' run is started in the trasChequeos stage and closed with TerminaCorrida once the run
 * returns. Each line is cut by Campos, judged by the rules, counted, and stored when valid, and
 * trasLinea hears the counts after every line.
 */
#include "registers/ImportacionDetalle.h"

#include "core/data/DatosCompartidos.h"
#include "platform/vb/Runtime.h"
#include "registers/ReglasImportacion.h"
#include "registers/ReporteImportacion.h"

#include <optional>

namespace registros {

namespace {

// Separator positions were kept in a byte: one further on overflows.
constexpr int kPosicionMaxima = 255;

} // namespace

ImportacionDetalle::ImportacionDetalle(db::Database &db, ReglasImportacion &reglas, const QString &carpeta,
                                       const QString &titulo)
    : m_db(db), m_reglas(reglas), m_carpeta(carpeta), m_titulo(titulo)
{
}

QString ImportacionDetalle::rutaArchivo() const
{
    // A slash is added only when the folder lacks one: "/" stays "/", while "/datos" becomes
    // "/datos/", and the rules' file name follows.
    return m_carpeta + (m_carpeta.endsWith(u'/') ? QString() : QStringLiteral("/")) + m_reglas.archivo();
}

QStringList ImportacionDetalle::Campos(const QString &linea, int n)
{
    QStringList campos = core::CortaCampos(linea, n);
    for (QString &c : campos)
        c = core::Trim(c);
    // When fewer than n fields come back, empty strings fill the rest, so callers can index f[0]
    // and f[1] safely. For example, n = 5 and a three-field line give two trailing empty fields.
    while (campos.size() < n)
        campos << QString();
    return campos;
}

bool ImportacionDetalle::TerminaEnSeparador(const QString &linea)
{
    return core::Trim(linea).endsWith(u'|');
}

bool ImportacionDetalle::TieneSeparadores(const QString &linea, int n, bool exactos)
{
    int cuenta = 0;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        if (linea[i] != u'|')
            continue;
        // Positions count from 1: a "|" at index 254 is position 255 and passes, while one at
        // index 255 is position 256 and raises error 6.
        if (i + 1 > kPosicionMaxima)
            throw vb::RuntimeError(6, QStringLiteral("Overflow"));
        // With exactos false, the scan stops at the n-th separator, so anything after it is not
        // examined.
        if (++cuenta == n && !exactos)
            return true;
    }
    return cuenta == n;
}

ImportacionDetalle::Resultado ImportacionDetalle::ejecuta()
{
    Resultado r;
    const int n = m_reglas.campos();
    const bool exactos = m_reglas.separadoresExactos();
    core::ImportacionTexto importacion(m_db, rutaArchivo());
    importacion.tituloArchivoGrande(m_titulo);
    importacion.agregaPasada(
        {{TerminaEnSeparador, QStringLiteral("Cada línea del archivo debe terminar con el separardor |"), 16, m_titulo},
         {[n, exactos](const QString &linea) { return TieneSeparadores(linea, n, exactos); },
          QStringLiteral("El archivo de Importación no tiene el número de campos correctos"), 16, m_titulo}});

    std::optional<ReporteImportacion> reporte;
    core::ImportacionTexto::Etapas etapas;
    // reporte stays empty until this stage runs; the line and end stages dereference it.
    etapas.trasChequeos = [&] {
        m_reglas.IniciaCorrida();
        reporte.emplace(m_reglas.formato(), m_reglas.ruc());
    };
    etapas.linea = [&](int, const QString &linea) {
        const QStringList f = Campos(linea, n);
        ReglasImportacion::Veredicto v;
        // A throw from the rules turns into a rejection whose finding gives the error's number, a
        // dash and its description, and the run goes on.
        try {
            m_reglas.ValidaLinea(f, v);
        } catch (const std::exception &e) {
            const core::ErrorEjecucion error = core::ErrorDe(e);
            v.falla(vb::Str(error.numero) + QStringLiteral(" - ") + error.descripcion);
        }
        // Findings are reported against the line's first two fields, whether or not the record is
        // valid.
        for (const QString &mensaje : v.hallazgos)
            reporte->Hallazgo(f[0], f[1], mensaje);
        if (!v.valido) {
            ++r.rechazados;
        } else {
            ++(v.nueva ? r.adicionados : r.modificados);
            m_reglas.InsertaRegistro(f, v.nueva);
        }
        if (trasLinea)
            trasLinea(r.adicionados, r.modificados, r.rechazados);
        // Returning true lets the run go on to the next line.
        return true;
    };
    // Registered and in place before the commit: it goes or stays with the rows.
    etapas.alFinal = [&] { r.reporte = reporte->Termina(); };

    const core::ImportacionTexto::Resultado fin = importacion.ejecuta(etapas);
    // Called after every run, whatever its end.
    m_reglas.TerminaCorrida();
    r.fin = fin.fin;
    r.error = fin.error;
    // Only a completed run keeps the report's name, since any other end rolled the report back
    // with the rows.
    if (r.fin != core::ImportacionTexto::Fin::Completa)
        r.reporte.clear();
    return r;
}

} // namespace registros
