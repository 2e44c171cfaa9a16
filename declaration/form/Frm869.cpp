/*
 * Implements the declaration dialog as a shell around three helpers it owns and hands itself to,
 * Almacen, Motor and Reglas, forwarding its named operations to them. Boxes are reached by number
 * through TxtValor, and each box accessor throws std::out_of_range on an unknown number. A box
 * change goes to Motor unless the box is in m_sinRecalculo. Every dialog opened from the form ends
 * with Form_Activate.
 */
#include "declaration/form/Frm869.h"

#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/store/Almacen.h"
#include "declaration/validation/Reglas.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Modal.h"
#include "registers/ListaNoDomiciliados.h"
#include "registers/ListasDetalle.h"
#include "trialbalance/PestanaBalance.h"

#include <QTabWidget>
#include <algorithm>
#include <stdexcept>

// m_almacen, m_motor and m_reglas exist before construye runs; the balance tab and the two lists
// are made only after it.
Frm869::Frm869(QWidget *parent)
    : QDialog(parent), m_almacen(std::make_unique<declaracion::Almacen>(*this)),
      m_motor(std::make_unique<declaracion::Motor>(*this)), m_reglas(std::make_unique<declaracion::Reglas>(*this))
{
    setObjectName(QStringLiteral("Frm869"));
    setWindowTitle(caption());
    // Its close box leaves as Salir does; no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    construye();
    m_balance = std::make_unique<balance::PestanaBalance>(*this);
    m_listas = std::make_unique<registros::ListasDetalle>(*this);
    m_noDomiciliados = std::make_unique<registros::ListaNoDomiciliados>(*this);
}

Frm869::~Frm869()
{
    // The controls go after this object's own part: none of their signals may reach it then.
    for (QObject *hijo : findChildren<QObject *>())
        disconnect(hijo, nullptr, this, nullptr);
}

ComboBloqueable *Frm869::cboTipoSocio(int k) const
{
    // k must be 0 to 4, e.g. 2 gives cboTipoSocio242; CmbTipDoc and cboPais below index the same
    // way.
    ComboBloqueable *const c[] = {cboTipoSocio240, cboTipoSocio241, cboTipoSocio242, cboTipoSocio243, cboTipoSocio244};
    return c[k];
}

ComboBloqueable *Frm869::CmbTipDoc(int k) const
{
    ComboBloqueable *const c[] = {CmbTipDoc245, CmbTipDoc246, CmbTipDoc247, CmbTipDoc248, CmbTipDoc249};
    return c[k];
}

ComboBloqueable *Frm869::cboPais(int k) const
{
    ComboBloqueable *const c[] = {cboPais260, cboPais261, cboPais262, cboPais263, cboPais264};
    return c[k];
}

// ---- Boxes ----------------------------------------------------------------------------------

CajaTexto *Frm869::box(int n) const
{
    // Every box accessor below goes through this lookup, so none of them returns for an unknown
    // number.
    const auto it = TxtValor.find(n);
    if (it == TxtValor.end())
        throw std::out_of_range("Frm869 has no box " + std::to_string(n));
    return it->second;
}

QString Frm869::boxText(int n) const
{
    return box(n)->text();
}

void Frm869::setBoxText(int n, const QString &text)
{
    // QLineEdit signals textChanged only when the text differs: the change handling runs then.
    box(n)->setText(text);
}

bool Frm869::boxEnabled(int n) const
{
    return box(n)->isEnabled();
}

void Frm869::setBoxEnabled(int n, bool enabled)
{
    // Disabling alone leaves the background colour as it was, unlike closeBox.
    box(n)->setEnabled(enabled);
}

bool Frm869::boxLocked(int n) const
{
    return box(n)->bloqueada();
}

void Frm869::setBoxLocked(int n, bool locked)
{
    // Locking is the box's own state, separate from enabled; openBox and closeBox leave it
    // unchanged.
    box(n)->setBloqueada(locked);
}

int Frm869::boxMaxLength(int n) const
{
    return box(n)->limite();
}

void Frm869::setBoxMaxLength(int n, int length)
{
    box(n)->setLimite(length);
}

QColor Frm869::boxBackColor(int n) const
{
    return ui::backColor(box(n));
}

void Frm869::setBoxBackColor(int n, const QColor &color)
{
    ui::setBackColor(box(n), color);
}

bool Frm869::boxVisible(int n) const
{
    // Tests the box's own hidden flag only, so a box inside a hidden tab or frame still counts as
    // visible.
    return !box(n)->isHidden();
}

void Frm869::openBox(int n)
{
    // Opened means enabled on white, and closed means disabled on the button face colour; isOpened
    // tells them apart by both.
    openField(box(n));
}

void Frm869::closeBox(int n)
{
    closeField(box(n));
}

void Frm869::focusBox(int n)
{
    box(n)->setFocus(Qt::OtherFocusReason);
}

// ---- Fields ---------------------------------------------------------------------------------

void Frm869::openField(QWidget *field)
{
    field->setEnabled(true);
    ui::setBackColor(field, Qt::white);
}

void Frm869::closeField(QWidget *field)
{
    field->setEnabled(false);
    ui::setBackColor(field, ui::buttonFaceColor());
}

bool Frm869::isOpened(const QWidget *field)
{
    // An enabled field on any colour other than white, e.g. one set through setFieldBackColor,
    // counts as not opened.
    return field->isEnabled() && ui::backColor(field) == QColor(Qt::white);
}

QColor Frm869::fieldBackColor(const QWidget *field)
{
    return ui::backColor(field);
}

void Frm869::setFieldBackColor(QWidget *field, const QColor &color)
{
    ui::setBackColor(field, color);
}

// ---- Tabs -----------------------------------------------------------------------------------

int Frm869::tabCurrent(const QTabWidget *tabs)
{
    return tabs->currentIndex();
}

void Frm869::setTabCurrent(QTabWidget *tabs, int index)
{
    tabs->setCurrentIndex(index);
}

bool Frm869::tabVisible(const QTabWidget *tabs, int index)
{
    return tabs->isTabVisible(index);
}

void Frm869::setTabVisible(QTabWidget *tabs, int index, bool visible)
{
    tabs->setTabVisible(index, visible);
}

bool Frm869::tabEnabled(const QTabWidget *tabs, int index)
{
    return tabs->isTabEnabled(index);
}

void Frm869::setTabEnabled(QTabWidget *tabs, int index, bool enabled)
{
    tabs->setTabEnabled(index, enabled);
}

// ---- Help context ---------------------------------------------------------------------------

namespace {
const char *const kHelpContext = "HelpContextID";
}

int Frm869::helpContext(const QWidget *control)
{
    // A control never given a context reads 0, since an invalid QVariant converts to 0.
    return control->property(kHelpContext).toInt();
}

void Frm869::setHelpContext(QWidget *control, int context)
{
    control->setProperty(kHelpContext, context);
}

// ---- Dates ----------------------------------------------------------------------------------

QString Frm869::dateText(const ui::MaskedDateBox *date)
{
    return date->Text();
}

void Frm869::setDateText(ui::MaskedDateBox *date, const QString &text)
{
    date->setText(text);
}

// ---- Payment control ------------------------------------------------------------------------

QString Frm869::tipoPago() const { return FormaDePagoKRV1->TipoPago(); }
void Frm869::setTipoPago(const QString &value) { FormaDePagoKRV1->setTipoPago(value); }
QString Frm869::banco() const { return FormaDePagoKRV1->Banco(); }
void Frm869::setBanco(const QString &value) { FormaDePagoKRV1->setBanco(value); }
QString Frm869::nroCheque() const { return FormaDePagoKRV1->NroCheque(); }
void Frm869::setNroCheque(const QString &value) { FormaDePagoKRV1->setNroCheque(value); }
QString Frm869::importe() const { return FormaDePagoKRV1->Importe(); }
void Frm869::setImporte(const QString &value) { FormaDePagoKRV1->setImporte(value); }

// ---- Read by the rules --------------------------------------------------------------------------

bool Frm869::enabledFlag(const QWidget *control)
{
    // Reads the explicit disable flag, so a control disabled only through a disabled parent still
    // gives true.
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

long Frm869::filasVehiculos() const
{
    // The record source the vehicle list is bound to.
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971VEHIC ") + QStringLiteral("WHERE TIP_DOC_D=6 and DOC_ID_D = '")
                  + db::sqlEscape(rucDeclarante()) + QStringLiteral("' AND ") + QStringLiteral("PERIODO = '")
                  + db::sqlEscape(core::gsPeriodo) + QStringLiteral("' AND FORMULARIO = '")
                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    // The query text is left in the shared core::gsSQL, replacing whatever was there.
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    long filas = 0;
    // Rows are counted by walking the snapshot; no matching row gives 0.
    for (; !rs->EOF_(); rs->MoveNext())
        ++filas;
    rs->Close();
    return filas;
}

// aTotBalance is replaced by a fresh total on each call.
void Frm869::TotalesBalance() { aTotBalance = balance::TotalesBalance(); }
bool Frm869::HayDatosBalance() { return balance::HayDatosBalance(); }

// ---- Dialogs --------------------------------------------------------------------------------

QVariant Frm869::abreFormulario(const QString &nombre, const QString &sCasilla481, const QString &sCasilla483,
                                const QVariantList &parametros)
{
    // Uses the form's current iAccion as the action.
    return abreFormulario(iAccion, nombre, sCasilla481, sCasilla483, parametros);
}

QVariant Frm869::abreFormulario(qint16 accion, const QString &nombre, const QString &sCasilla481,
                                const QString &sCasilla483, const QVariantList &parametros)
{
    const QVariant resultado =
        core::AbreFormulario(sRuc, accion, nombre, sCasilla481, sCasilla483, bHistorico, sCorrel, parametros);
    // Form_Activate runs after core::AbreFormulario returns, whatever its result; an exception
    // from it skips Form_Activate.
    Form_Activate();
    return resultado;
}

int Frm869::muestraDialogo(QDialog *dialogo)
{
    // The same holds for a dialog shown through ui::showModal: its result is returned only after
    // Form_Activate.
    const int resultado = ui::showModal(dialogo);
    Form_Activate();
    return resultado;
}

// ---- Forwarded to the neighbours --------------------------------------------------------------

bool Frm869::ValidaContForm1() { return m_reglas->ValidaContForm1(); }
// These members only forward to the helper objects, with no logic of their own.
bool Frm869::ValidaPeriodo() { return m_reglas->ValidaPeriodo(); }
bool Frm869::ValidaPer(ui::MaskedDateBox *MkePer) { return m_reglas->ValidaPer(MkePer); }
bool Frm869::ValidaDeclaracion() { return m_reglas->ValidaDeclaracion(); }
bool Frm869::DeclaracionCompleta() { return m_reglas->DeclaracionCompleta(); }
bool Frm869::ValidaCasillasPar(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje)
{
    return m_reglas->ValidaCasillasPar(iCasillaA, iCasillaB, bMensaje);
}
bool Frm869::ValidaCasillasAlternas(qint16 iCasillaA, qint16 iCasillaB, qint16 bMensaje, qint16 iCasillaC)
{
    return m_reglas->ValidaCasillasAlternas(iCasillaA, iCasillaB, bMensaje, iCasillaC);
}
void Frm869::Calcular113() { m_motor->Calcular113(); }
void Frm869::Calcular505_138y139() { m_motor->Calcular505_138y139(); }
bool Frm869::CargaDeclaracion() { return m_almacen->CargaDeclaracion(); }
void Frm869::MuestraCasilla(const QString &casilla, const QString &valor) { m_almacen->MuestraCasilla(casilla, valor); }
void Frm869::CmdGrabar_Click() { m_almacen->CmdGrabar_Click(); }
void Frm869::CmdValidar_Click() { m_almacen->CmdValidar_Click(); }
void Frm869::CmdCancelar_Click() { m_almacen->CmdCancelar_Click(); }
void Frm869::TxtValor_Change(int Index)
{
    // Boxes emptied together run no row: their formulas would write one another back.
    if (std::find(m_sinRecalculo.begin(), m_sinRecalculo.end(), Index) != m_sinRecalculo.end()) {
        // A box in m_sinRecalculo still marks the form modified outside loading, as Motor would.
        if (!bCargando)
            AlgunCambio = true;
        return;
    }
    // Otherwise the engine runs the box's row and marks the change itself.
    m_motor->TxtValor_Change(Index);
}
