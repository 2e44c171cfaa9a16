#include "summary/ImprimeArchivo.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Mensaje.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "summary/EstadoResumen.h"
#include "summary/SalidaTexto.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace resumen {

namespace {

constexpr int kCritico = 16;

// The tag's value: the text after it up to its closing tag, or to the end of
// the line when the closing tag is missing.
QString valorEtiqueta(const QString &resto, const QString &cierre)
{
    const qsizetype fin = resto.indexOf(cierre);
    return fin < 0 ? resto : resto.left(fin);
}

void aplicaEtiqueta(const QString &etiqueta, const QString &resto)
{
    EstadoResumen &e = Estado();
    if (etiqueta == QLatin1String("<!font!>"))
        e.gsNombreFuente = valorEtiqueta(resto, QStringLiteral("<!/font!>"));
    else if (etiqueta == QLatin1String("<!fontsize!>"))
        e.giTamanoFuente = vb::CInt(vb::Val(valorEtiqueta(resto, QStringLiteral("<!/fontsize!>"))));
    else if (etiqueta == QLatin1String("<!bold!>") || etiqueta == QLatin1String("<!/bold!>"))
        e.gbNegrita = etiqueta.at(2) != u'/';
    else if (etiqueta == QLatin1String("<!underline!>") || etiqueta == QLatin1String("<!/underline!>"))
        e.gbSubrayado = etiqueta.at(2) != u'/';
    else if (etiqueta == QLatin1String("<!italic!>") || etiqueta == QLatin1String("<!/italic!>"))
        e.gbCursiva = etiqueta.at(2) != u'/';
    else if (etiqueta == QLatin1String("<!np!>"))
        e.gbNuevaPagina = true;
}

// One line of the input: written, or a tag line whose first tag acts.
void procesaLinea(const QString &linea)
{
    const qsizetype inicio = linea.indexOf(QLatin1String("<!"));
    if (inicio < 0) {
        ImprimeLineaResumen(linea);
        return;
    }
    const qsizetype fin = linea.indexOf(QLatin1String("!>"), inicio + 2);
    if (fin < 0)
        return;
    aplicaEtiqueta(linea.mid(inicio, fin + 2 - inicio), linea.mid(fin + 2));
}

// The message of a failure of the conversion. Of the original's table only
// the printer's own row and its last one can arise here: there is no printer,
// and no file is opened twice or found missing half-way.
QString mensajeImpresion(const core::ErrorEjecucion &e)
{
    if (e.numero == 482)
        return QStringLiteral("No existe una impresora seleccionada.Verifique.");
    return QStringLiteral("Error Técnico : (") + vb::Str(e.numero) + QStringLiteral(") ") + e.descripcion;
}

// The run-time error of a failed look-up, with the original's numbers.
vb::RuntimeError errorDeBusqueda(int numeroSistema, const QString &ruta)
{
    const QString causa = QString::fromLocal8Bit(std::strerror(numeroSistema)) + QStringLiteral(": ") + ruta;
    switch (numeroSistema) {
    case EACCES:
        return vb::RuntimeError(70, QStringLiteral("Permission denied: ") + causa);
    case ENAMETOOLONG:
        return vb::RuntimeError(52, QStringLiteral("Bad file name or number: ") + causa);
    default:
        return vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + causa);
    }
}

// stat(2) of the path: 1 found (the mode in `modo`), 0 missing, -1 a look-up
// that failed otherwise (its message shown).
int busca(const QString &ruta, mode_t &modo)
{
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) == 0) {
        modo = st.st_mode;
        return 1;
    }
    const int numero = errno;
    if (numero == ENOENT || numero == ENOTDIR)
        return 0;
    const vb::RuntimeError error = errorDeBusqueda(numero, ruta);
    core::Mensaje(QStringLiteral("Error ") + QString::number(error.number()) + QChar(10) + QString::fromUtf8(error.what()),
                  kCritico, QStringLiteral("Error de Ejecución"));
    return -1;
}

} // namespace

void ImprimeLineaResumen(const QString &linea)
{
    EstadoResumen &e = Estado();
    if (e.gsSalida != QLatin1String("ARCHIVO"))
        throw vb::RuntimeError(482, QStringLiteral("Printer error"));
    if (!e.giArchivoTexto)
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number"));
    if (e.gbNuevaPagina) {
        e.giArchivoTexto->escribe(vb::Chr(15));
        e.gbNuevaPagina = false;
    }
    e.giArchivoTexto->escribe(core::Trim(linea).isEmpty() ? QStringLiteral(" ") : linea);
}

EscribeEn::EscribeEn(SalidaTexto &salida)
{
    Estado().gsSalida = QStringLiteral("ARCHIVO");
    Estado().giArchivoTexto = &salida;
}

EscribeEn::~EscribeEn()
{
    Estado().giArchivoTexto = nullptr;
}

void ImprimeLineas(const QStringList &lineas)
{
    EstadoResumen &e = Estado();
    e.gsNombreFuente = QStringLiteral("Courier New");
    e.giTamanoFuente = 8;
    e.gbNegrita = e.gbSubrayado = e.gbCursiva = false;
    for (const QString &linea : lineas)
        procesaLinea(linea);
}

QString NombreTexto(const QString &archivo)
{
    return archivo.section(u'.', 0, 0) + QStringLiteral(".txt");
}

bool HayArchivo(const QString &ruta)
{
    // A folder that is missing, or is a file, makes a missing path: no message.
    mode_t modo = 0;
    return busca(files::resolvePath(core::Trim(ruta)), modo) == 1 && S_ISREG(modo);
}

bool ImprimeArchivo(const QString &archivo, const QString &destino)
{
    EstadoResumen &e = Estado();
    try {
        std::unique_ptr<SalidaTexto> salida;
        std::optional<EscribeEn> enSalida;
        if (destino == QLatin1String("PRINTER")) {
            e.gsSalida = destino;
        } else {
            salida = std::make_unique<SalidaTexto>(e.gsRutaReportes, NombreTexto(archivo));
            e.gsArchivoTexto = salida->ruta();
            enSalida.emplace(*salida);
        }
        const QString entrada = e.gsRutaReportes + archivo;
        if (!HayArchivo(entrada)) {
            core::Mensaje(QStringLiteral("Archivo Físico del Reporte no Existe"), kCritico,
                          QStringLiteral("Error al Imprimir"));
            if (salida)
                salida->cierra(); // the empty text file, as the original left it
            return false;
        }
        QStringList lineas;
        if (!files::readLines(entrada, lineas))
            throw vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + files::resolvePath(entrada));
        ImprimeLineas(lineas);
        if (salida)
            salida->cierra();
        // Ending the printer's document: there is no printer here.
        return true;
    } catch (const std::exception &x) {
        core::Mensaje(mensajeImpresion(core::ErrorDe(x)), kCritico, QStringLiteral("Impresión"));
        return false;
    }
}

} // namespace resumen
