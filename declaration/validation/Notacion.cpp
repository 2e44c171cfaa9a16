#include "declaration/validation/Notacion.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/CajaTexto.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/OpcionPar.h"
#include "declaration/store/TextoCasilla.h"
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
    return elegida(m_frm.OptRectifica, 0) || (elegida(m_frm.OptRectifica, 1) && m_frm.ChkRenta->isChecked());
}

bool Notacion::G2() const
{
    return elegida(m_frm.OptTipoCont, 1) || elegida(m_frm.OptConvEstab, 1) || elegida(m_frm.OptAgraria, 1)
           || elegida(m_frm.OptDomiciliado, 0);
}

bool Notacion::itfDeclarado() const
{
    return elegida(m_frm.OptRectifica, 0) || (elegida(m_frm.OptRectifica, 1) && m_frm.ChkITF->isChecked());
}

QString Notacion::rucDeclarante() const
{
    return m_frm.rucDeclarante();
}

} // namespace declaracion
