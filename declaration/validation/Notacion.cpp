/*
 * Answers the rules' questions by reading the referenced form at the moment of each call, so one
 * Notacion follows later edits without being rebuilt. Boxes are addressed by number through the
 * form's boxText, option pairs through OpcionPar, and list codes are cut from the combo's visible
 * text. socioIncompleto combines eight controls of one partner column into a single verdict.
 */
#include "declaration/validation/Notacion.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/TextoCasilla.h"
#include "declaration/validation/Fechas.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>

namespace declaracion {

QString Notacion::texto(int n) const
{
    return m_frm.boxText(n);
}

bool Notacion::enBlanco(const QString &texto)
{
    return core::Trim(texto).isEmpty();
}

bool Notacion::todasVacias(std::initializer_list<int> cajas) const
{
    // Stops at the first filled box; an empty set of boxes yields true.
    for (int n : cajas)
        if (!vacia(n))
            return false;
    return true;
}

bool Notacion::todasEnBlanco(std::initializer_list<int> cajas) const
{
    for (int n : cajas)
        if (!enBlanco(n))
            return false;
    return true;
}

double Notacion::importe(int n) const
{
    return ImporteCasilla(texto(n));
}

double Notacion::numero(int n) const
{
    return numero(texto(n));
}

double Notacion::numero(const QString &texto)
{
    return NumeroInicial(core::Trim(texto));
}

bool Notacion::sinRespuesta(const OpcionPar *par)
{
    return !par->respondida();
}

bool Notacion::elegida(const OpcionPar *par, int indice)
{
    return par->seleccionado(indice);
}

bool Notacion::habilitado(const QWidget *control)
{
    return Frm869::enabledFlag(control);
}

QString Notacion::codigo(const QComboBox *lista, int longitud)
{
    return vb::Left(lista->currentText(), longitud);
}

bool Notacion::G1() const
{
    // With OptRectifica unanswered both tests are false, so G1 is false; choosing option 1 with
    // ChkRenta unchecked is also false.
    return elegida(m_frm.OptRectifica, 0) || (elegida(m_frm.OptRectifica, 1) && m_frm.ChkRenta->isChecked());
}

bool Notacion::G2() const
{
    // Any one of the four options suffices; no checkbox is consulted here.
    return elegida(m_frm.OptTipoCont, 1) || elegida(m_frm.OptConvEstab, 1) || elegida(m_frm.OptAgraria, 1)
           || elegida(m_frm.OptDomiciliado, 0);
}

bool Notacion::itfDeclarado() const
{
    // Same shape as G1, with ChkITF in place of ChkRenta.
    return elegida(m_frm.OptRectifica, 0) || (elegida(m_frm.OptRectifica, 1) && m_frm.ChkITF->isChecked());
}

QString Notacion::rucDeclarante() const
{
    return m_frm.rucDeclarante();
}

bool Notacion::fechaAgrariaIncorrecta() const
{
    // The untouched mask's text is tested first, so an agrarian option with no date typed counts
    // as incorrect.
    const QString fecha = Frm869::dateText(m_frm.MkePeriodo);
    // Only option 1 of OptAgraria can make the date incorrect; option 0 or no answer gives false
    // whatever the date holds.
    return elegida(m_frm.OptAgraria, 1)
           && (fecha == ui::MaskedDateBox::emptyText() || !FechaValida(fecha)
               || !FechaEnRango(fecha, QStringLiteral("20040101"), QStringLiteral("20041231")));
}

bool Notacion::socioIncompleto(int k) const
{
    const auto hay = [](const QString &t) { return !core::Trim(t).isEmpty(); };
    const auto fecha = [](const ui::MaskedDateBox *d) { return Frm869::dateText(d) != ui::MaskedDateBox::emptyText(); };
    // Column k maps to fixed controls: name TxtAccion 10+k, number box 250+k, share box 265+k,
    // birth date MaskEdBox 1+k, joining date 6+k; for k = 2 these are boxes 252 and 267 and date
    // boxes 3 and 8.
    const bool tipo = hay(codigo(m_frm.cboTipoSocio(k), 2));
    const bool nombre = hay(m_frm.TxtAccion.at(10 + k)->text());
    const bool tipoDoc = hay(codigo(m_frm.CmbTipDoc(k), 2));
    const bool numero = hay(texto(250 + k));
    const bool pais = hay(codigo(m_frm.cboPais(k), 4));
    const bool accion = hay(texto(265 + k));
    const bool nacimiento = fecha(m_frm.MaskEdBox.at(1 + k));
    const bool ingreso = fecha(m_frm.MaskEdBox.at(6 + k));
    // One filled field is enough to mark the column as begun.
    const bool iniciado = tipo || nombre || tipoDoc || numero || pais || accion || nacimiento || ingreso;
    // A disabled control exempts its field, so a column whose document controls are disabled is
    // complete with only type, name, share and joining date.
    const bool completo = tipo && nombre && (tipoDoc || !habilitado(m_frm.CmbTipDoc(k)))
                          && (numero || !habilitado(m_frm.box(250 + k))) && (pais || !habilitado(m_frm.cboPais(k)))
                          && accion && (nacimiento || !habilitado(m_frm.MaskEdBox.at(1 + k))) && ingreso;
    // An untouched column passes, as does a fully completed one.
    return iniciado && !completo;
}

} // namespace declaracion
