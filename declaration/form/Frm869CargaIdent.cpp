// The identification step of the Load: the declarant, and for a stored or sent declaration the
// list entries and answers that match its loaded boxes, selected so that their handlers leave
// the form as the user's own answers would have.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Selects the first item whose code (its first or last `largo` characters) equals the trimmed
// box; without a match the list stays as it is.
void seleccionaCodigo(QComboBox *lista, const QString &caja, int largo, bool alFinal = false)
{
    const QString buscado = core::Trim(caja);
    for (int i = 0; i < lista->count(); ++i) {
        const QString item = lista->itemText(i);
        if ((alFinal ? vb::Right(item, largo) : vb::Left(item, largo)) == buscado) {
            lista->setCurrentIndex(i);
            return;
        }
    }
}

// "0" selects index 0, "1" index 1; anything else nothing.
void seleccionaRespuesta(OpcionPar *par, const QString &respuesta)
{
    if (respuesta == QLatin1String("0"))
        par->selecciona(0);
    else if (respuesta == QLatin1String("1"))
        par->selecciona(1);
}

} // namespace

void Frm869::pCargaIdent(qint16 accion)
{
    if (accion == 0) {
        CargaComboRuc();
        core::AnchoCombo(this, CmbRuc, 65);
        core::ActualizaBarraEstado(QString(), QString(), core::gsPeriodo, core::gsFormulario);
        TxtNumRuc->setEnabled(false);
        TxtNumRuc->hide();
        CmbRuc->setEnabled(true);
        CmbRuc->show();
        TxtRazon->setEnabled(false);
        TxtTelefono->setEnabled(true);
        Label1[15]->setEnabled(false);
        TxtNumOrdenF3847->setEnabled(false);
        Label1[9]->setEnabled(false);
        MkePeriodo->setEnabled(false);
        setFieldBackColor(MkePeriodo, ui::buttonFaceColor());
        OptLeyAmazonia->selecciona(0);
        OptUbicAmazonia->selecciona(0);
        OptLeyAmazonia_Click(0);
        OptUbicAmazonia_Click(0);
        return;
    }
    if (accion != 1)
        return;

    core::ActualizaBarraEstado(sRuc, sRazon, core::gsPeriodo, core::gsFormulario);
    CmbRuc->setEnabled(false);
    CmbRuc->hide();
    TxtNumRuc->setEnabled(false);
    TxtRazon->setEnabled(false);
    TxtTelefono->setEnabled(true);
    // The geographic code of a declaration opened before must not pass to this one.
    core::gsUbigeo.clear();
    TxtNumRuc->setText(sRuc);
    // A stored or sent declaration is loaded even when the name shown would not change.
    if (TxtRazon->text() == sRazon)
        TxtRazon_Change();
    else
        TxtRazon->setText(sRazon);

    // Types before countries: a partner's type fills its country list.
    seleccionaCodigo(CmbZona, boxText(209), 2, true);
    seleccionaCodigo(cboTipDocRepLegal, boxText(225), 2);
    for (int k = 0; k < 5; ++k)
        seleccionaCodigo(cboTipoSocio(k), boxText(240 + k), 2);
    for (int k = 0; k < 5; ++k)
        seleccionaCodigo(CmbTipDoc(k), boxText(245 + k), 2);
    for (int k = 0; k < 5; ++k)
        seleccionaCodigo(cboPais(k), boxText(260 + k), 4);

    // Each stored answer is read when its turn comes: an earlier handler may have changed it.
    const std::pair<OpcionPar *, const QString *> respuestas[] = {
        {OptTipoCont, &sResp803},  {OptIngAnual, &sResp808},     {OptConvEstab, &sResp804},
        {OptAgraria, &sResp802},   {OptDomiciliado, &sResp807},  {OptActEco, &sResp821},
        {OptLeyAmazonia, &sResp810}, {OptUbicAmazonia, &sResp809}, {OptDomFiscal, &sResp860},
        {OptZona, &sResp811},      {OptITF, &sResp878},          {OptArrastre2004, &sResp880},
        {OptRectifica, &sResp805},
    };
    for (const auto &[par, respuesta] : respuestas) {
        const QString valor = *respuesta;
        seleccionaRespuesta(par, valor);
        if (par == OptZona && (valor == QLatin1String("0") || valor == QLatin1String("1")))
            CmdZona1->setEnabled(true);
        if (par == OptRectifica && valor == QLatin1String("0") && !OptAgraria->respondida()) {
            Label1[9]->setEnabled(false);
            MkePeriodo->setEnabled(false);
            setFieldBackColor(MkePeriodo, ui::buttonFaceColor());
        }
    }

    Calcular113();
    setBoxText(113, sCasilla113);
    setBoxText(113, vb::Format(sCasilla113, QStringLiteral("###,###,###,###")));
}
