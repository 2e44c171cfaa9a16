/*
 * Runs one summary from the command line. The process takes a single-instance lock named "quenor",
 * resets the shared summary state, and turns the arguments into one text. It then reads the
 * settings and opens the database, and cuts the text at fixed positions into the summary's fields.
 * Its exit status is 0 when the run counted no failures, else 1.
 */
#include "summary/Main000.h"

#include "core/data/Configuracion.h"
#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "platform/instance/SingleInstance.h"
#include "platform/vb/Runtime.h"
#include "summary/EstadoResumen.h"
#include "summary/GeneraResumen.h"

namespace resumen {

LineaComandoResumen LineaComandoResumen::corta(const QString &texto)
{
    // vb::Mid counts from 1, and a text shorter than a field's start gives an empty field. A
    // 20-character text, for example, gives Formulario characters 18-20 and empty Periodo,
    // Indicador and NumControl.
    return {vb::Mid(texto, 1, 2),  vb::Mid(texto, 3, 15), vb::Mid(texto, 18, 4),
            vb::Mid(texto, 22, 6), vb::Mid(texto, 28, 1), vb::Mid(texto, 29, 8)};
}

QString TextoArgumentos(const QStringList &argumentos)
{
    // The round trip through code page 1252 keeps only characters that code page can hold.
    QString texto = vb::fromCp1252(vb::toCp1252(argumentos.join(u' ')));
    qsizetype inicio = 0;
    // Only leading blanks are dropped, because each field is found by its position after them;
    // trailing blanks stay inside the last fields.
    while (inicio < texto.size() && texto.at(inicio) == u' ')
        ++inicio;
    return texto.mid(inicio);
}

bool LeeConfiguracionResumen()
{
    if (!core::LeeConfiguracion() || !core::ConectaBaseDatos())
        return false;
    Estado().gsRutaReportes = core::gsRutaRpt + u'/';
    return true;
}

int CorreResumen(const QString &texto)
{
    const LineaComandoResumen l = LineaComandoResumen::corta(texto);
    // NumControl goes before Indicador here, unlike the order in which the text is cut.
    GeneraResumenConTexto(l.TipDoc, l.DocId, l.Formulario, l.Periodo, l.NumControl, l.Indicador);
    // The status comes from the failure count that the run leaves in the shared state.
    return Estado().fallos == 0 ? 0 : 1;
}

int Main(const QStringList &argumentos)
{
    ui::SingleInstance instancia(QStringLiteral("quenor"));
    if (!instancia.tryAcquire()) {
        if (instancia.running())
            core::Mensaje(QStringLiteral("La aplicación ya se encuentra en Ejecución"), 64, QStringLiteral("quenor"));
        else
            core::Mensaje(QStringLiteral("Bloqueo: ") + instancia.failure(), 16, QStringLiteral("quenor"));
        return 1;
    }
    // The state is reset only once this copy holds the lock, so a refused second copy touches
    // nothing.
    Estado() = EstadoResumen();
    const QString texto = TextoArgumentos(argumentos);
    if (!LeeConfiguracionResumen())
        return 1;
    const int estado = CorreResumen(texto);
    core::gdbDatos.reset();
    return estado;
}

} // namespace resumen
