// The regime questions: domicile, exoneration, stability agreement, agrarian law, trial
// balance, loss carry-forward, association, and the Amazon regime with its zone and
// geographic code; the accountant's zone list and the agrarian filing date.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/frmUbigeo.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Teclas.h"
#include "declaration/store/MuestraFallo.h"
#include "declaration/validation/Fechas.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Shown when the agrarian filing date is complete but fails its checks.
const QString kFechaNoValida = QStringLiteral("La Fecha no es Válida.");

// "No" selected and "Si" not.
bool soloNo(const OpcionPar *par)
{
    // Option 0 of each pair is the "No" answer; the tab checks below show page 2 of SSTab2 only
    // while all three questions read No.
    return par->seleccionado(0);
}

// Gives every listed control the same enabled state, so one call covers frames and their labels
// together.
void habilita(std::initializer_list<QWidget *> controles, bool habilitados)
{
    for (QWidget *w : controles)
        w->setEnabled(habilitados);
}

// Both options of the pair follow the same flag.
void habilitaPar(OpcionPar *par, bool habilitado)
{
    par->setHabilitado(0, habilitado);
    par->setHabilitado(1, habilitado);
}

// Emptied and closed.
void cierraCampo(QLineEdit *campo)
{
    // The text goes first, so a closed field keeps no value typed while it was open.
    campo->setText(QString());
    Frm869::closeField(campo);
}

} // namespace

// Wires the regime controls. Each option pair reports the chosen index to its handler below
// through alElegir. It also connects the zone picker button, the accountant's zone list and the
// agrarian filing date box.
void Frm869::conectaRegimen()
{
    OptDomiciliado->alElegir = [this](int i) { OptDomiciliado_Click(i); };
    OptTipoCont->alElegir = [this](int i) { OptTipoCont_Click(i); };
    OptConvEstab->alElegir = [this](int i) { OptConvEstab_Click(i); };
    OptAgraria->alElegir = [this](int i) { OptAgraria_Click(i); };
    OptActEco->alElegir = [this](int i) { OptActEco_Click(i); };
    OptArrastre2004->alElegir = [this](int i) { OptArrastre2004_Click(i); };
    OptIngAnual->alElegir = [this](int i) { OptIngAnual_Click(i); };
    OptLeyAmazonia->alElegir = [this](int i) { OptLeyAmazonia_Click(i); };
    OptUbicAmazonia->alElegir = [this](int i) { OptUbicAmazonia_Click(i); };
    OptDomFiscal->alElegir = [this](int i) { OptDomFiscal_Click(i); };
    OptZona->alElegir = [this](int i) { OptZona_Click(i); };
    connect(CmdZona1, &QPushButton::clicked, this, [this] { CmdZona1_Click(); });
    connect(CmbZona, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes when the list is emptied or refilled; it is skipped so box 209 is not
        // overwritten with an empty code.
        if (index >= 0)
            CmbZona_Click();
    });
    instalaTeclas(CmbZona, [](int &KeyAscii) { ui::AvanzaConEnter(KeyAscii); });
    connect(MkePeriodo, &QLineEdit::textChanged, this, [this] { MkePeriodo_Change(); });
    // Keys typed in the date mark the declaration changed even before the text forms a complete
    // date.
    instalaTeclas(MkePeriodo, [this](int &KeyAscii) {
        ui::AvanzaConEnter(KeyAscii);
        AlgunCambio = true;
    });
}

// ---- Domicile, exoneration, agreement, agrarian law ------------------------------------------------

void Frm869::OptDomiciliado_Click(int Index)
{
    // No: the questions that follow domicile are answered No, disabled and then cleared, and the
    // dependent tab page is hidden.
    if (Index == 0) {
        sResp807 = QStringLiteral("0");
        setTabVisible(SSTab2, 2, false);
        habilita({Frame12, Frame14, Frame15}, false);
        OptTipoCont->selecciona(0);
        OptConvEstab->selecciona(0);
        OptAgraria->selecciona(0);
        for (OpcionPar *par : {OptTipoCont, OptConvEstab, OptAgraria})
            habilitaPar(par, false);
        habilita({lblTipoCont, lblConvEstab, lblAgraria}, false);
        for (auto &[i, l] : lblConvenio)
            l->setEnabled(false);
        OptTipoCont->limpia();
        OptConvEstab->limpia();
        OptAgraria->limpia();
        // Box 113 is kept while loading so a stored value survives; Calcular113 then works from
        // the new answers.
        if (!bCargando)
            setBoxText(113, QString());
        Calcular113();
    } else if (Index == 1) {
        sResp807 = QStringLiteral("1");
        core::gsTasaRenta = QStringLiteral("100");
        habilita({Frame12, Frame14, Frame15, lblTipoCont, lblConvEstab, lblAgraria}, true);
        for (auto &[i, l] : lblConvenio)
            l->setEnabled(true);
        for (OpcionPar *par : {OptTipoCont, OptConvEstab, OptAgraria})
            habilitaPar(par, true);
        // Page 2 of SSTab2 comes back only when none of exoneration, agreement or agrarian law is
        // answered yes.
        if (soloNo(OptTipoCont) && soloNo(OptConvEstab) && soloNo(OptAgraria))
            setTabVisible(SSTab2, 2, true);
        Calcular113();
    } else {
        // Any other index changes nothing, not even the change flag.
        return;
    }
    // The domicile the user changes is a change of the declaration.
    if (!bCargando)
        AlgunCambio = true;
}

void Frm869::OptTipoCont_Click(int Index)
{
    // Yes opens the legal basis and the order number field; no empties and closes them.
    if (Index == 1) {
        sResp803 = QStringLiteral("1");
        lblBaseLegal->setEnabled(true);
        openField(TxtBaseLegal);
        Label1[15]->setEnabled(true);
        openField(TxtNumOrdenF3847);
        setTabVisible(SSTab2, 2, false);
    } else if (Index == 0) {
        sResp803 = QStringLiteral("0");
        lblBaseLegal->setEnabled(false);
        cierraCampo(TxtBaseLegal);
        Label1[15]->setEnabled(false);
        cierraCampo(TxtNumOrdenF3847);
        // The agreement counts as yes through either its stored answer or its selected option.
        const bool convenio = sResp804 == QLatin1String("1") || OptConvEstab->seleccionado(1);
        if (convenio && !bCargando)
            setBoxText(113, QString());
        if (OptDomiciliado->seleccionado(1) && soloNo(OptConvEstab) && soloNo(OptAgraria))
            setTabVisible(SSTab2, 2, true);
    }
    // These two run for any index and, unlike the domicile handler, mark a change while loading
    // too.
    Calcular113();
    AlgunCambio = true;
}

void Frm869::OptConvEstab_Click(int Index)
{
    if (Index == 1) {
        // Yes opens the agreement's order number and hides the tab page. Box 113 is emptied unless
        // exoneration already holds or a load is running.
        core::gsTasaRenta = QStringLiteral("100");
        sResp804 = QStringLiteral("1");
        openField(TxtNumOrdenF3859);
        lblNumOrdenF3859->setEnabled(true);
        setTabVisible(SSTab2, 2, false);
        Calcular505_138y139();
        const bool exonerado = sResp803 == QLatin1String("1") || OptTipoCont->seleccionado(1);
        if (!exonerado && !bCargando)
            setBoxText(113, QString());
        AlgunCambio = true;
    } else if (Index == 0) {
        sResp804 = QStringLiteral("0");
        cierraCampo(TxtNumOrdenF3859);
        lblNumOrdenF3859->setEnabled(false);
        if (OptDomiciliado->seleccionado(1) && soloNo(OptTipoCont) && soloNo(OptAgraria))
            setTabVisible(SSTab2, 2, true);
        Calcular505_138y139();
        AlgunCambio = true;
    }
    // Box 113 is recalculated for any index, after the agreement's own calculation has run.
    Calcular113();
}

void Frm869::OptAgraria_Click(int Index)
{
    // Yes opens the filing date; no closes it and resets it to its blank mask rather than to an
    // empty string.
    if (Index == 1) {
        sResp802 = QStringLiteral("1");
        Label1[9]->setEnabled(true);
        openField(MkePeriodo);
        AlgunCambio = true;
        setTabVisible(SSTab2, 2, false);
    } else if (Index == 0) {
        sResp802 = QStringLiteral("0");
        Label1[9]->setEnabled(false);
        closeField(MkePeriodo);
        setDateText(MkePeriodo, ui::MaskedDateBox::emptyText());
        AlgunCambio = true;
        if (OptDomiciliado->seleccionado(1) && soloNo(OptConvEstab) && soloNo(OptTipoCont))
            setTabVisible(SSTab2, 2, true);
    }
    Calcular113();
}

// ---- Trial balance, carry-forward, association ---------------------------------------------------

void Frm869::OptActEco_Click(int Index)
{
    // The page is hidden first and shown only when the engine's query answers true; if the query
    // throws, the page stays hidden.
    if (Index == 1) {
        setTabVisible(SSTab3, 3, false);
        sResp821 = QStringLiteral("1");
        try {
            if (motor().Supera500UIT())
                setTabVisible(SSTab3, 3, true);
        } catch (...) {
            // A failing query must not cross the option's signal: shown as the engine shows one.
            declaracion::MuestraFallo(std::current_exception());
        }
    } else if (Index == 0) {
        setTabVisible(SSTab3, 3, false);
        sResp821 = QStringLiteral("0");
    }
    if (!bCargando)
        AlgunCambio = true;
}

void Frm869::OptArrastre2004_Click(int Index)
{
    // Only the stored answer changes; no control depends on it here.
    if (Index == 0)
        sResp880 = QStringLiteral("0");
    else if (Index == 1)
        sResp880 = QStringLiteral("1");
    if (!bCargando)
        AlgunCambio = true;
}

void Frm869::OptIngAnual_Click(int Index)
{
    // Box 215 is open only while the answer is yes; on no it is emptied before it is closed.
    if (Index == 1) {
        sResp808 = QStringLiteral("1");
        openBox(215);
    } else if (Index == 0) {
        sResp808 = QStringLiteral("0");
        setBoxText(215, QString());
        closeBox(215);
    }
    if (!bCargando)
        AlgunCambio = true;
}

// ---- The Amazon regime -------------------------------------------------------------------------

namespace {

// The zone unanswered, its options enabled or not; the picker waits for a zone.
void limpiaZona(Frm869 &f, bool opciones)
{
    // CmdZona1 stays disabled until OptZona_Click enables it when a zone is chosen.
    f.OptZona->limpia();
    f.CmdZona1->setEnabled(false);
    habilitaPar(f.OptZona, opciones);
}

// The zone's label and the registry and fixed-asset fields with their labels: opened, or
// emptied and closed.
void camposRegimen(Frm869 &f, bool abiertos)
{
    // The registry fields and the fixed-asset field share one state with the zone's label; closing
    // empties each one through cierraCampo.
    f.lblZona->setEnabled(abiertos);
    for (auto &[i, l] : f.lblRegistro)
        l->setEnabled(abiertos);
    for (auto &[i, l] : f.lblActivos)
        l->setEnabled(abiertos);
    for (CajaTexto *c : {f.TxtOfReg, f.TxtFicha, f.TxtFolio, f.TxtAsiento, f.TxtActFijAmazonia}) {
        if (abiertos)
            Frm869::openField(c);
        else
            cierraCampo(c);
    }
}

void sinUbigeo(Frm869 &f)
{
    // Both the shared code and its box are cleared, because OptZona_Click copies gsUbigeo back
    // into TxtUbigeo.
    core::gsUbigeo.clear();
    f.TxtUbigeo->setText(QString());
}

} // namespace

void Frm869::abreRegimenAmazonia()
{
    // Shared by a yes to the law and a yes to the location. The domicile question opens
    // unanswered, the zone waits for it, and the registry fields open.
    habilita({Frame20, Frame28, Frame22, fraActivosFijos, lblDomFiscal}, true);
    OptDomFiscal->limpia();
    habilitaPar(OptDomFiscal, true);
    limpiaZona(*this, false);
    // The shown code is kept while loading; gsUbigeo itself is not cleared here.
    if (!bCargando)
        TxtUbigeo->setText(QString());
    camposRegimen(*this, true);
}

void Frm869::OptLeyAmazonia_Click(int Index)
{
    // The law and the location questions exclude each other: a yes to one clears and disables the
    // other.
    if (Index == 1) {
        sResp810 = QStringLiteral("1");
        habilita({Frame21, lblUbicAmazonia}, false);
        OptUbicAmazonia->limpia();
        habilitaPar(OptUbicAmazonia, false);
        abreRegimenAmazonia();
    } else if (Index == 0) {
        // No reopens the location question and clears and disables everything the regime had
        // opened, the code included.
        sResp810 = QStringLiteral("0");
        habilita({Frame21, lblUbicAmazonia}, true);
        habilitaPar(OptUbicAmazonia, true);
        sinUbigeo(*this);
        habilita({Frame20, Frame28, Frame22, fraActivosFijos, lblDomFiscal}, false);
        OptDomFiscal->limpia();
        habilitaPar(OptDomFiscal, false);
        limpiaZona(*this, false);
        camposRegimen(*this, false);
    }
    AlgunCambio = true;
    Calcular113();
}

void Frm869::OptUbicAmazonia_Click(int Index)
{
    if (Index == 1) {
        sResp809 = QStringLiteral("1");
        OptLeyAmazonia->limpia();
        habilitaPar(OptLeyAmazonia, false);
        habilita({lblLeyAmazonia, Frame19}, false);
        abreRegimenAmazonia();
    } else if (Index == 0) {
        // No only reopens the law question; the fields a yes had opened are left as they are.
        sResp809 = QStringLiteral("0");
        habilitaPar(OptLeyAmazonia, true);
        habilita({lblLeyAmazonia, Frame19}, true);
    }
    AlgunCambio = true;
    Calcular113();
}

void Frm869::OptDomFiscal_Click(int Index)
{
    // Yes opens the zone options unanswered and the registry fields; no clears the code and closes
    // both.
    if (Index == 1) {
        sResp860 = QStringLiteral("1");
        habilita({Frame22, fraActivosFijos, lblDomFiscal}, true);
        limpiaZona(*this, true);
        camposRegimen(*this, true);
    } else if (Index == 0) {
        sResp860 = QStringLiteral("0");
        sinUbigeo(*this);
        habilita({Frame22, fraActivosFijos, lblDomFiscal}, false);
        limpiaZona(*this, false);
        camposRegimen(*this, false);
    }
    AlgunCambio = true;
    Calcular113();
}

void Frm869::OptZona_Click(int Index)
{
    // Trace: sResp811 is "1" and zone 0 is chosen, so antes is "1" and the code is dropped.
    // Choosing zone 0 again keeps it, since sResp811 is then "0".
    if (Index != 0 && Index != 1)
        return;
    // A code chosen for one zone is dropped when the other zone is chosen.
    const QString antes = Index == 1 ? QStringLiteral("0") : QStringLiteral("1");
    if (sResp811 == antes)
        core::gsUbigeo.clear();
    sResp811 = QString::number(Index);
    // TxtUbigeo shows what is left of the code, which is empty after a switch of zone.
    TxtUbigeo->setText(core::gsUbigeo);
    // The picker can open only once a zone is chosen.
    CmdZona1->setEnabled(true);
    Calcular113();
    if (!bCargando)
        AlgunCambio = true;
}

void Frm869::CmdZona1_Click()
{
    // Option 0 is passed to the picker as zone "1" and option 1 as "2"; with neither chosen the
    // value is empty and so is the title's suffix.
    core::gsZonaUbigeo = OptZona->seleccionado(0)   ? QStringLiteral("1")
                         : OptZona->seleccionado(1) ? QStringLiteral("2")
                                                    : QString();
    core::frmUbigeo picker(this);
    picker.setWindowTitle(QStringLiteral("Ubigeo Zona ") + core::gsZonaUbigeo);
    // The activation on return shows the chosen code in TxtUbigeo.
    muestraDialogo(&picker);
}

// ---- Accountant's zone and the agrarian filing date -------------------------------------------

void Frm869::CmbZona_Click()
{
    // Box 209 takes the last two characters of the chosen item, so an item ending in "07" stores
    // "07".
    setBoxText(209, vb::Right(CmbZona->currentText(), 2));
    AlgunCambio = true;
}

void Frm869::MkePeriodo_Change()
{
    const QString texto = dateText(MkePeriodo);
    // A "_" left in the mask means the date is still being typed, so only the change is marked.
    if (texto.contains(QLatin1Char('_'))) {
        AlgunCambio = true;
        return;
    }
    // A complete date must be a valid date and, while the agrarian answer is yes, must also pass
    // ValidaPeriodo.
    const bool valida = declaracion::FechaValida(texto) && (!OptAgraria->seleccionado(1) || ValidaPeriodo());
    if (valida) {
        AlgunCambio = true;
        return;
    }
    // A stored date is not questioned while loading: the validation reports it.
    if (bCargando)
        return;
    // A rejected date marks no change; the first page of SSTab1 is brought forward before the
    // message, and the focus returns to the date.
    setTabCurrent(SSTab1, 0);
    ui::MsgBox(kFechaNoValida, ui::vbOKOnly + ui::vbCritical, caption());
    MkePeriodo->setFocus(Qt::OtherFocusReason);
}
