/*
 * Runs the declaration form's Load. Form_Load wraps carga: any exception is caught, shown through
 * MuestraFallo and turned into false, and the motor's failure retention is on for the whole call
 * and switched off on both paths. carga fills the combos, tabs and shared globals, and ties CmbRuc
 * to m_elegidos. It then loads the identification, applies the index gate and the historic lock,
 * loads the working copy and binds the grids. After each stage it calls relanzaFallo, so a failure
 * retained by the motor surfaces there as an exception.
 */
#include "declaration/store/Almacen.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Combos.h"
#include "core/ui/FilaEnviada.h"
#include "core/ui/Ventanas.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/CopiaTrabajo.h"
#include "declaration/store/ListaCasillas.h"
#include "declaration/store/MuestraFallo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"
#include "registers/ValoresTipoDoc.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

namespace declaracion {

namespace {

// True when n equals one of the listed values; an empty list gives false.
bool en(int n, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// Called after each tab or help-context change in carga, so queued non-input events are handled
// between load steps.
void eventosPendientes()
{
    // No typed key runs while the form loads.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// relanzaFallo calls inside carga raise the failures retained during the load, and they land in
// this catch.
bool Almacen::Form_Load()
{
    Frm869 &f = m_frm;
    Motor &motor = f.motor();
    motor.retenFallos(true);
    try {
        carga();
        motor.retenFallos(false);
        return true;
    } catch (...) {
        motor.retenFallos(false);
        // carga sets bCargando true early and clears it only near its end, so a throw in between
        // would leave it set.
        f.bCargando = false;
        MuestraFallo(std::current_exception());
        return false;
    }
}

namespace {

// The Load's cascades read the declaration's box rows once, until something is written.
class LecturaUnica {
public:
    // The constructor switches single-read on and the destructor switches it off, so the mode ends
    // even when carga throws.
    explicit LecturaUnica(Formulas &formulas) : m_formulas(formulas) { m_formulas.setLecturaUnica(true); }
    ~LecturaUnica() { m_formulas.setLecturaUnica(false); }
    // Not copyable: a copy's destructor would switch the mode off while the original is still
    // alive.
    LecturaUnica(const LecturaUnica &) = delete;
    LecturaUnica &operator=(const LecturaUnica &) = delete;

private:
    Formulas &m_formulas;
};

} // namespace

void Almacen::carga()
{
    Frm869 &f = m_frm;
    Motor &motor = f.motor();
    // Declared outside the hourglass block, so single-read also covers Calcular113 at the end of
    // carga.
    const LecturaUnica lectura(motor.formulas());
    {
        // One guard for the whole load: the pointer comes back however it ends.
        const ui::Hourglass ocupado;
        core::PosicionaFormulario(&f, 0, 0, 6825, 9615);
        core::CentraFormulario(&f);

        // Clears shared state from any earlier declaration; giEstadoDecl stays 0 until
        // grabaCabecera sets it.
        core::gsTasaRenta.clear();
        core::gsAceptaConsist.clear();
        core::giEstadoDecl = 0;

        Frm869::setTabCurrent(f.SSTab1, 0);
        eventosPendientes();
        Frm869::setHelpContext(f.SSTab1, 1037);
        eventosPendientes();
        f.iTabActual = 0;
        // Stays true while the combos and the identification load, and is cleared once the scroll
        // bars are set.
        f.bCargando = true;
        // Becomes true only after CargaCopiaTrabajo has loaded the copy.
        motor.formulas().setCopiaTrabajoPropia(false);

        // The box list that BloqueaHistorico and grabaListaCasillas walk.
        f.ListaCasillas = TablaListaCasillas();

        for (int k = 0; k < 5; ++k)
            core::AnchoCombo(&f, f.cboTipoSocio(k), 40);
        for (int k = 0; k < 5; ++k)
            core::AnchoCombo(&f, f.CmbTipDoc(k), 40);
        core::AnchoCombo(&f, f.cboTipDocRepLegal, 15);
        for (int k = 0; k < 5; ++k)
            core::AnchoCombo(&f, f.cboPais(k), 45);

        f.CargaComboZona();
        for (int k = 0; k < 5; ++k)
            core::CargaComboParam(f.cboTipoSocio(k), QStringLiteral("978"), QStringLiteral("*"), 30, 1, true, 2);
        for (int k = 0; k < 5; ++k)
            core::CargaComboTipoDoc(f.CmbTipDoc(k), 52, true);
        core::CargaComboTipoDocCorto(f.cboTipDocRepLegal, 82, true);

        f.setTipoPago(QStringLiteral("X"));
        Frm869::setTabVisible(f.SSTab4, 2, false);
        Frm869::setTabVisible(f.SSTab3, 3, false);
        if (!f.bHistorico)
            f.fraNOrden->hide();

        // The declarants chosen, for Salir's placeholder removal.
        QObject::connect(f.CmbRuc, &QComboBox::currentIndexChanged, &f, [this] {
            // The same key claveCarga uses for a new declaration; empty and already listed values
            // are skipped, so each RUC appears once.
            const QString ruc = core::Trim(vb::Left(m_frm.CmbRuc->currentText(), 11));
            if (!ruc.isEmpty() && !m_elegidos.contains(ruc))
                m_elegidos << ruc;
        });
        f.pCargaIdent(f.iAccion);
        // Raises any failure retained while pCargaIdent ran, before the gate and the locks read
        // the form.
        motor.relanzaFallo();

        if (f.bHistorico) {
            const QString orden = core::Trim(core::NOrdenFilaEnviada());
            // A stored order of "0" is shown as an empty box.
            f.TxtNumOrdenE[0]->setText(orden == QLatin1String("0") ? QString() : orden);
        }
        for (QScrollBar *barra : {f.VScroll1, f.VScroll2}) {
            // With QScrollBar's default minimum of 0 and a step of 15, each bar has only two
            // positions, 0 and 15.
            barra->setMaximum(15);
            barra->setPageStep(15);
            barra->setSingleStep(15);
        }
        f.bCargando = false;

        compuertaIndices();
        if (f.bHistorico)
            BloqueaHistorico();
        ajustesIniciales();
        motor.relanzaFallo();

        CargaCopiaTrabajo(*core::gdbDatos, claveCarga(), f.bHistorico, f.sCorrel);
        motor.formulas().setCopiaTrabajoPropia(true);

        // The vehicle grid shows only the rows for document type 6, this RUC, period and form;
        // each value is escaped before it is spliced in.
        f.EnlazaGrilla(f.dtaVehiculos, QStringLiteral("SELECT * FROM TMPF971VEHIC ")
                                           + QStringLiteral("WHERE TIP_DOC_D=6 and DOC_ID_D = '")
                                           + db::sqlEscape(claveCarga()) + QStringLiteral("' AND ")
                                           + QStringLiteral("PERIODO = '") + db::sqlEscape(core::gsPeriodo)
                                           + QStringLiteral("' AND FORMULARIO = '")
                                           + db::sqlEscape(core::gsFormulario) + QStringLiteral("'"));
        f.EnlazaGrilla(f.dtaBalanceAPP, QStringLiteral("SELECT * FROM TMPF971BALANCE "));

        registros::CargaValoresTipoDoc(*f.grdDistribucion);
        motor.formulas().Calcular128_131(128);
        motor.relanzaFallo();

        // The load's own writes do not count as a user change.
        f.AlgunCambio = false;
    }
    eventosPendientes();
    Frm869::setHelpContext(&f, 1037);
    eventosPendientes();
    Frm869::setHelpContext(&f, 1037);
    eventosPendientes();
    // After the flag is cleared: a tax that differs from the stored one marks the form changed.
    f.Calcular113();
    motor.relanzaFallo();
}

// Reads the index parameter into gsIndiceDiciembre. When the row is missing and giOpcionMenu is
// not 0, only the global stays empty and nothing is disabled.
void Almacen::compuertaIndices()
{
    Frm869 &f = m_frm;
    // Cleared first, so a missing row cannot leave a value from an earlier load.
    core::gsIndiceDiciembre.clear();
    core::gsSQL = QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero='975'")
                  + QStringLiteral(" AND ARGUMENTO='200412'");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (!rs->EOF_()) {
        core::gsIndiceDiciembre = core::Trim(rs->field(QStringLiteral("funcion")).toString());
    } else if (core::giOpcionMenu == 0) {
        // Without the December index a new declaration cannot be adjusted: only Salir works.
        f.SSTab1->setEnabled(false);
        f.SSTab2->setEnabled(false);
        f.CmdValidar->setEnabled(false);
        f.CmdGrabar->setEnabled(false);
        f.CmdCancelar->setDefault(true);
    }
    rs->Close();
}

void Almacen::ajustesIniciales()
{
    Frm869 &f = m_frm;
    // Boxes 840 to 853, fourteen in all, always open empty and closed.
    for (int n = 840; n <= 853; ++n) {
        f.setBoxText(n, QString());
        f.closeBox(n);
    }
    f.TxtTotalPatGen->setText(QString());

    // OptITF index 0 empties and closes the ITF boxes. 161, 565 and 165 are emptied but stay open,
    // and 181 is closed. Index 1 reopens 155, 156, 163, 164 and 181. With neither index selected
    // the boxes keep their state.
    if (f.OptITF->seleccionado(0)) {
        for (int n : {155, 156, 157, 158, 159, 160, 163, 164}) {
            f.setBoxText(n, QString());
            f.closeBox(n);
        }
        for (int n : {161, 565, 165, 181})
            f.setBoxText(n, QString());
        f.closeBox(181);
    } else if (f.OptITF->seleccionado(1)) {
        for (int n : {155, 156, 163, 164, 181})
            f.openBox(n);
    }
}

// For iAccion 0, an entry made of 11 digits followed by a name gives just the digits, and a
// shorter entry is taken whole and trimmed. TxtNumRuc is returned untrimmed.
QString Almacen::claveCarga() const
{
    if (m_frm.iAccion == 0)
        return core::Trim(vb::Left(m_frm.CmbRuc->currentText(), 11));
    return m_frm.TxtNumRuc->text();
}

// Locks and greys every listed box except the nine skipped below, then disables the listed frames
// and controls, both rectification options and Validar.
void Almacen::BloqueaHistorico()
{
    Frm869 &f = m_frm;
    for (qint16 n : f.ListaCasillas) {
        if (en(n, {103, 105, 108, 128, 301, 303, 304, 335, 337}))
            continue;
        f.setBoxLocked(n, true);
        f.setBoxBackColor(n, ui::buttonFaceColor());
    }
    f.TxtTelefono->setEnabled(false);
    f.Frame17->setEnabled(false);
    f.OptRectifica->setHabilitado(0, false);
    f.OptRectifica->setHabilitado(1, false);
    for (QWidget *w : std::initializer_list<QWidget *>{f.frame1[4], f.Frame6, f.Frame7, f.Frame8, f.Frame12, f.Frame14,
                                                      f.Frame15, f.Frame19, f.Frame21, f.Frame22, f.Frame25, f.Frame28,
                                                      f.Frame5, f.TxtNombreA, f.TxtNombreN, f.CmbZona,
                                                      f.cboTipDocRepLegal, f.txtApellidoRL, f.txtNombreRL})
        w->setEnabled(false);
    // Each of the four holds index–button pairs, and every button in them is disabled.
    for (auto *botones : {&f.cmdPerdida, &f.cmdNoDomic, &f.cmdVehiculos, &f.cmdDistribucion})
        for (auto &[i, b] : *botones)
            b->setEnabled(false);
    f.CmdValidar->setEnabled(false);
}

} // namespace declaracion
