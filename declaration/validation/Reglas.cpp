#include "declaration/validation/Reglas.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/OpcionPar.h"
#include "platform/ui/Message.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/vb/Runtime.h"

#include <QTabWidget>

namespace declaracion {

namespace {

// yyyymmdd of a date box's text: characters 7-10, 4-5 and 1-2.
QString claveFecha(const QString &texto)
{
    return vb::Mid(texto, 7, 4) + vb::Mid(texto, 4, 2) + vb::Mid(texto, 1, 2);
}

bool fechaEnRango(const QString &texto, const QString &desde, const QString &hasta)
{
    if (texto.contains(QLatin1Char('_')))
        return false;
    const QString clave = claveFecha(texto);
    if (!(vb::Val(clave) > 0))
        return false;
    if (clave < desde || clave > hasta)
        return false;
    const double mes = vb::Val(core::Trim(vb::Mid(texto, 4, 2)));
    return mes >= 1 && mes <= 12;
}

} // namespace

bool Reglas::falla(const QString &mensaje, int tabSSTab2, QWidget *foco)
{
    m_frm.SSTab1->setCurrentIndex(0);
    if (tabSSTab2 >= 0)
        m_frm.SSTab2->setCurrentIndex(tabSSTab2);
    ui::MsgBox(mensaje, ui::vbCritical, Frm869::caption());
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Reglas::ValidaContForm1()
{
    Frm869 &f = m_frm;
    if (f.iAccion == 0 && core::Trim(vb::Left(f.CmbRuc->currentText(), 11)).isEmpty())
        return falla(QStringLiteral("Debe seleccionar un Contribuyente."), -1, f.CmbRuc);
    if (!f.OptITF->respondida())
        return falla(QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin "
                                    "utilizar dinero en efectivo o Medios de Pago."),
                     -1, nullptr);
    if (f.sDeclNueva == QLatin1String("N") && f.iAccion == 0)
        return falla(QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar "
                                    "declaración o elija otro contribuyente."),
                     -1, f.CmbRuc);
    return true;
}

bool Reglas::ValidaPeriodo()
{
    return fechaEnRango(m_frm.MkePeriodo->Text(), QStringLiteral("20040101"), QStringLiteral("20041231"));
}

bool Reglas::ValidaPer(const ui::MaskedDateBox *MkePer)
{
    return fechaEnRango(MkePer->Text(), QStringLiteral("18500101"), vb::Format(vb::Today(), QStringLiteral("yyyymmdd")));
}

} // namespace declaracion
