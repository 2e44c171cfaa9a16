// The rectification question, its two scope boxes and the ITF question: which pages, debt
// lines and ITF lines of the declaration are open. Also the wiring of every identification handler.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/CtrlVComoTecla.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>

namespace {

const QString kRecuerde = QStringLiteral("Recuerde que debe consignar información en todas las casillas inclusive "
                                         "aquellas que no está rectificando.");
const QString kSaldoITF = QStringLiteral("Tiene saldo por regularizar del ITF. Si selecciona no, la información será "
                                         "eliminada. ¿Confirma que va a eliminar los datos ?");

// The income-tax debt lines, in the order they are emptied.
const int kDeuda[] = {137, 138, 139, 505, 141, 144, 145, 146, 180};

} // namespace

void Frm869::conectaIdentificacion()
{
    OptRectifica->alElegir = [this](int i) { OptRectifica_Click(i); };
    OptITF->alElegir = [this](int i) { OptITF_Click(i); };
    connect(ChkRenta, &QCheckBox::stateChanged, this, [this] { ChkRenta_Click(); });
    connect(ChkITF, &QCheckBox::stateChanged, this, [this] { ChkITF_Click(); });
    conectaRegimen();
    conectaSocios();
    conectaCampos();
}

void Frm869::instalaTeclas(QWidget *control, std::function<void(int &)> manejador)
{
    const ui::KeyHandler h = [manejador = std::move(manejador)](int KeyAscii) {
        manejador(KeyAscii);
        return KeyAscii;
    };
    ui::KeyFilter::install(control, h);
    CtrlVComoTecla::install(control, h);
}

// ---- Rectification -----------------------------------------------------------------------------

void Frm869::paginasRenta(bool habilitadas)
{
    for (int p : {1, 2, 3, 5})
        setTabEnabled(SSTab1, p, habilitadas);
    for (int p : {1, 2})
        setTabEnabled(SSTab2, p, habilitadas);
}

void Frm869::OptRectifica_Click(int Index)
{
    sResp805.clear();
    if (Index == 1) {
        sResp805 = QStringLiteral("1");
        if (!bCargando)
            ui::MsgBox(kRecuerde, ui::vbOKOnly + ui::vbExclamation, caption());
        ChkRenta->setEnabled(true);
        ChkITF->setEnabled(true);
        // While rectifying, the ITF answer follows the ITF scope box.
        Frame27->setEnabled(false);
        AlgunCambio = true;
    } else if (Index == 0) {
        sResp805 = QStringLiteral("0");
        ChkRenta->setEnabled(false);
        ChkITF->setEnabled(false);
        ChkRenta->setChecked(false);
        ChkITF->setChecked(false);
        Frame27->setEnabled(true);
        paginasRenta(true);
        HabilitaDeuda(true);
        AlgunCambio = true;
    }
}

void Frm869::ChkITF_Click()
{
    // A scope the user changes is a change of the declaration.
    if (!bCargando)
        AlgunCambio = true;
    if (!OptRectifica->seleccionado(1))
        return;
    int respuesta;
    switch (ChkITF->checkState()) {
    case Qt::Unchecked: respuesta = 0; break;
    case Qt::Checked: respuesta = 1; break;
    default: return;
    }
    // While loading, the stored ITF answer stands.
    if (!bCargando)
        OptITF->selecciona(respuesta);
    bool renta;
    switch (ChkRenta->checkState()) {
    case Qt::Checked: renta = true; break;
    case Qt::Unchecked: renta = false; break;
    default: return;
    }
    paginasRenta(renta);
    HabilitaDeuda(renta);
}

void Frm869::ChkRenta_Click()
{
    if (!bCargando)
        AlgunCambio = true;
    if (!OptRectifica->seleccionado(1))
        return;
    switch (ChkRenta->checkState()) {
    case Qt::Checked:
        paginasRenta(true);
        HabilitaDeuda(true);
        break;
    case Qt::Unchecked:
        paginasRenta(false);
        HabilitaDeuda(false);
        break;
    default:
        return;
    }
    if (bCargando)
        return;
    if (ChkITF->checkState() == Qt::Checked)
        OptITF->selecciona(1);
    else if (ChkITF->checkState() == Qt::Unchecked)
        OptITF->selecciona(0);
}

void Frm869::HabilitaDeuda(bool flag)
{
    if (flag) {
        openBox(144);
        openBox(180);
        return;
    }
    // The lines end empty: the debt formulas would fill 138, 139, 505 and 146 again from
    // the credits while their neighbours are being emptied.
    m_sinRecalculo.assign(std::begin(kDeuda), std::end(kDeuda) - 1); // 180's row only sets the payment
    struct Libera {
        std::vector<int> &v;
        ~Libera() { v.clear(); }
    } libera{m_sinRecalculo};
    for (int n : kDeuda)
        setBoxText(n, QString());
    closeBox(144);
    closeBox(180);
}

// ---- ITF -------------------------------------------------------------------------------------------

void Frm869::limpiaITF()
{
    for (int n : {155, 156, 157, 158, 159, 160, 163, 164}) {
        setBoxText(n, QString());
        closeBox(n);
    }
    for (int n : {161, 565, 165, 181})
        setBoxText(n, QString());
    closeBox(181);
}

void Frm869::OptITF_Click(int Index)
{
    if (Index != 0 && Index != 1)
        return;
    if (!bCargando)
        AlgunCambio = true;
    if (Index == 1) {
        setTabEnabled(SSTab1, 7, true);
        for (int n : {155, 156, 163, 164, 181})
            openBox(n);
        return;
    }
    const bool hayDatos = !core::Trim(boxText(155)).isEmpty() || !core::Trim(boxText(156)).isEmpty();
    if (!hayDatos || !OptRectifica->seleccionado(0)) {
        limpiaITF();
        setTabEnabled(SSTab1, 7, false);
        return;
    }
    if (bCargando) {
        // No question while loading: the stored lines stay, the Load settles them.
        setTabEnabled(SSTab1, 7, false);
        return;
    }
    const int r = ui::MsgBox(kSaldoITF, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, caption());
    if (r == ui::vbYes) {
        limpiaITF();
        setTabEnabled(SSTab1, 7, false);
        return;
    }
    // Refused: "Si" again (its handler runs once, nested), nothing emptied.
    OptITF->selecciona(1);
    for (int n : {155, 156, 163, 164, 181})
        openBox(n);
}
