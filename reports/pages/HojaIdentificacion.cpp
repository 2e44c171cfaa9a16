// Sheet 3: identification and complementary information, one line after the
// other without an empty row.
#include "core/data/ConceptosCasilla.h"
#include "core/data/DatosCompartidos.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"

#include <optional>

namespace reportes {

namespace {

// The answers as the form codes them: "1" the second option, "0" the first.
QString siNo(const QString &v)
{
    // Only exactly "1" prints "SI"; empty, "0", " 1" or any other text prints "NO".
    return v == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
}

// Only a truly empty string gives the single blank; a string of spaces is not empty, goes on to
// siNo and prints "NO".
QString siNoOBlanco(const QString &v)
{
    return v.isEmpty() ? QStringLiteral(" ") : siNo(v);
}

// As in siNo, only "1" is domiciled; an empty value prints "NO DOMICILIADO".
QString domicilio(const QString &v)
{
    return v == QLatin1String("1") ? QStringLiteral("DOMICILIADO") : QStringLiteral("NO DOMICILIADO");
}

QString zona(const QString &v)
{
    if (v.isEmpty())
        return QStringLiteral(" ");
    // Any non-empty value other than "0", for example "1" or "9", prints ZONA 2.
    return v == QLatin1String("0") ? QStringLiteral("ZONA 1") : QStringLiteral("ZONA 2");
}

// Nothing for a blank answer.
std::optional<QString> sistemaPerdidas(const QString &v)
{
    // Blankness is tested after trimming, unlike siNoOBlanco, but the comparison uses the
    // untrimmed value, so " 1" prints "A".
    if (core::Trim(v).isEmpty())
        return std::nullopt;
    return v == QLatin1String("1") ? QStringLiteral("B") : QStringLiteral("A");
}

// A stored date that is no date prints as stored rather than ending the printout.
QString fecha(const QString &v)
{
    try {
        return core::FormatoFecha(v);
    } catch (const vb::RuntimeError &e) {
        // Only runtime error 13, a type mismatch, is absorbed; any other error from FormatoFecha
        // is rethrown and still ends the sheet.
        if (e.number() != 13)
            throw;
        return v;
    }
}

// Department, province and district of the domicile's geographic code; a
// name missing from its list leaves its separators.
QString descripcionGeografica(const QString &codigo)
{
    // A blank code gives an empty text, so the cell prints padded blanks instead of " -  - ".
    if (core::Trim(codigo).isEmpty())
        return QString();
    // The province name is cut to 25 characters before it is trimmed; the three trimmed names are
    // joined by " - ".
    return core::Trim(core::NombreDepartamento(codigo)) + QStringLiteral(" - ")
           + core::Trim(vb::Left(core::NombreProvincia(codigo), 25)) + QStringLiteral(" - ")
           + core::Trim(core::NombreDistrito(codigo));
}

// Holds a reference to one sheet, so the HojaDeclaracion must outlive it; every row is drawn at
// that sheet's current line.
class Lineas {
public:
    explicit Lineas(HojaDeclaracion &h) : h(h) {}

    void titulo(const char *etiqueta) { h.Titulo(QString::fromUtf8(etiqueta)); }
    void subtitulo(const char *etiqueta, bool negrita = true)
    {
        h.Subtitulo(QString::fromUtf8(etiqueta), negrita);
    }
    // An answer without a box number; nothing in its cell but the frame when absent.
    void respuesta(const char *etiqueta, const std::optional<QString> &texto, int x = 9000)
    {
        // Label at 300 inside a frame across the row (150 to 11000), the answer at x inside its
        // own frame from 8900, then one 270-twip line down.
        h.Texto(300, QString::fromUtf8(etiqueta));
        h.Cuadro(150, 11000);
        if (texto)
            h.Texto(x, CeldaTexto(*texto));
        h.Cuadro(8900, 11000);
        h.avanza(270);
    }
    // Names start at 8950, 50 twips left of other answers, which leaves more room for long text.
    void nombre(const char *etiqueta, const QString &texto) { respuesta(etiqueta, texto, 8950); }
    // A box labelled by its concept, with this text or its stored one.
    void texto(int casilla, const QString &valor)
    {
        // The caption comes from the table of concepts by box number, and the value is formatted
        // by CeldaTexto.
        h.FilaAncha(core::EtiquetaCasilla(casilla), casilla, CeldaTexto(valor));
    }
    // The value is read from Estado().gaValCasilla at index n.
    void casilla(int n) { texto(n, Estado().gaValCasilla[n]); }

    HojaDeclaracion &h;
};

// Draws a two-line header frame (540 tall) with RUC and MONTO columns, then box 230 whose label
// frame stops at 6000, and then boxes 231 and 232, each paired with its amount in 234 or 235.
void inversionAmazonia(HojaDeclaracion &h)
{
    const EstadoReporte &e = Estado();
    h.Texto(300, QStringLiteral("Inversión en la Amazonía"), true);
    h.Cuadro(150, 11000, 540);
    h.avanza(270);
    h.Texto(7000, QStringLiteral("RUC"));
    h.Cuadro(6000, 8500);
    h.Texto(9500, QStringLiteral("MONTO"));
    h.Cuadro(8500, 11000);
    h.avanza(270);
    // The RUC column of the two lines below stays open on this one.
    h.Texto(300, core::EtiquetaCasilla(230));
    h.Cuadro(150, 6000);
    h.Texto(8550, NumeroCasilla(230));
    h.Cuadro(8500, 8900);
    h.Texto(9000, CeldaMonto(230));
    h.Cuadro(8900, 11000);
    h.avanza(270);
    h.FilaDoble(core::EtiquetaCasilla(231), 231, CeldaTexto(e.gaValCasilla[231]), 234, CeldaMonto(234));
    h.FilaDoble(core::EtiquetaCasilla(232), 232, CeldaTexto(e.gaValCasilla[232]), 235, CeldaMonto(235));
}

} // namespace

void pHoja4()
{
    const EstadoReporte &e = Estado();
    const auto &v = e.gaValCasilla;
    // Sheet 3 is fixed; NuevaHoja must run before any row so that the rows land on the new sheet.
    HojaDeclaracion h(3);
    h.NuevaHoja();
    Lineas l(h);
    l.titulo("6.-  IDENTIFICACION");
    l.subtitulo("DATOS GENERALES");
    l.respuesta("Está acogido a la Ley promoción del sector agrario 27360", siNo(e.gsCasilla802));
    // Box 200 goes through fecha, so a stored value that is not a date prints as stored.
    l.texto(200, fecha(v[200]));
    l.respuesta("Está exonerado totalmente del Impuesto a la Renta por alguna norma legal", siNo(e.gsCasilla803));
    l.casilla(210);
    l.casilla(220);
    l.respuesta("Convenio de Estabilidad", siNo(e.gsCasilla804));
    l.casilla(224);
    l.respuesta("Condición de domicilio", domicilio(e.gsCasilla807));
    l.respuesta("La presente declaración rectifica o sustituye a otra", siNo(e.gsNOrdenR));
    l.respuesta("ITF por regularizar", siNo(e.gsCasilla878));
    l.respuesta("Balance de Comprobación", siNo(e.gsCasilla821));
    // When box 879 or 880 is blank, its answer cell shows only its frame.
    l.respuesta("Sistema de arrastre de pérdidas del ejercicio 2003", sistemaPerdidas(v[879]));
    l.respuesta("Sistema de arrastre de pérdidas del ejercicio 2004", sistemaPerdidas(v[880]));
    l.subtitulo("REGIMEN DE LA AMAZONIA");
    l.respuesta("Acogimiento a la Ley de la Amazonía", siNoOBlanco(e.gsCasilla810));
    l.respuesta("Contribuyente Ubicado en la Amazonía", siNoOBlanco(e.gsCasilla809));
    l.subtitulo("Domicilio Fiscal");
    l.respuesta("Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad",
                siNoOBlanco(e.gsCasilla860));
    l.respuesta("Zona a la que corresponde la ubicación de su domicilio", zona(e.gsCasilla811));
    l.casilla(812);
    // Drawn inline rather than through Lineas, because the text is cut to 40 characters and placed
    // at 6700.
    h.Texto(300, QStringLiteral("Descripción de Ubicación Geográfica de su Domicilio Fiscal"));
    h.Cuadro(150, 11000);
    h.Texto(6700, CeldaTexto(vb::Left(descripcionGeografica(v[812]), 40), 40));
    h.avanza(270);
    l.subtitulo("Registros Públicos");
    l.casilla(280);
    l.casilla(281);
    l.casilla(282);
    l.casilla(283);
    l.subtitulo("Activos Fijos");
    l.casilla(223);
    l.titulo("7.-  INFORMACION COMPLEMENTARIA");
    l.subtitulo("INFORMACION GENERAL");
    l.subtitulo("Datos del Contador", false);
    l.nombre("Apellidos", e.gsCasilla815);
    l.nombre("Nombres", e.gsCasilla814);
    // The "0#" format gives a one-digit value a leading zero: "5" prints "05".
    l.texto(209, vb::Format(v[209], QStringLiteral("0#")));
    l.casilla(208);
    l.casilla(211);
    l.casilla(212);
    l.subtitulo("Datos del Representante Legal");
    l.casilla(225);
    l.casilla(226);
    // The representative's names come from box values 817 and 818, while the accountant's come
    // from the gsCasilla fields.
    l.nombre("Apellidos", v[817]);
    l.nombre("Nombres", v[818]);
    inversionAmazonia(h);
    l.subtitulo("Ingresos Anuales Atribuidos");
    l.casilla(215);
}

} // namespace reportes
