/*
 * A dialog lists declarations, the sent ones when bHistorico is set and the stored ones otherwise.
 * From it the user writes the declaration report to a file, then previews it or prints a chosen
 * page range. Form_Load sets the columns and fills the grid from core::ArmaSQLImprimibles, keeping
 * the query in core::gsSQL for Form_Activate to reload. escribeReporte copies the selected row and
 * the options into core globals that ImprimeDeclaracion reads, so Accion and Boton both call it
 * before anything else. Enter on the grid acts as option 0.
 */
#include "reports/ui/FrmTipPrnR.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Declaraciones.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/ErrorImpresion.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"
#include "reports/ui/ImpRepDeclaracion.h"
#include "reports/ui/frmImpxPag.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reportes {

namespace {
// Grid column indexes; Control and Correl exist only among the sent list's eight columns.
enum Columna { Ruc = 0, Nombre = 1, Periodo = 2, Formulario = 3, Control = 6, Correl = 7 };
} // namespace

FrmTipPrnR::FrmTipPrnR(QWidget *parent)
    : core::ListaDeclaraciones(QStringLiteral("Declaraciones Enviadas"), parent, 3),
      ChkAnexo(new QCheckBox(QStringLiteral("Con Anexos")))
{
    setObjectName(QStringLiteral("FrmTipPrnR"));
    setWindowTitle(QStringLiteral("Imprimir Declaraciones Enviadas"));
    m_label->setText(QStringLiteral("Seleccione la Declaración que desea imprimir :"));
    m_botones[0]->setText(QStringLiteral("&Preliminar"));
    m_botones[1]->setText(QStringLiteral("&Imprimir"));
    for (int i = 0; i < 3; ++i)
        m_botones[size_t(i)]->setObjectName(QStringLiteral("CmdImprimir_%1").arg(i));
    ChkAnexo->setObjectName(QStringLiteral("ChkAnexo"));
    // The annex option goes first in the button row.
    m_filaBotones->insertWidget(0, ChkAnexo);
    // Lets eventFilter see the grid's key presses.
    m_grid->installEventFilter(this);
}

void FrmTipPrnR::Form_Load()
{
    if (bHistorico) {
        // Sizes are given in twips and converted; the sent list is wider to hold its eight
        // columns.
        resize(ui::twipsToPixels(8985), ui::twipsToPixels(4500));
        m_grid->setColumns({{QStringLiteral("RUC"), QStringLiteral("doc_id_d")},
                            {QStringLiteral("Razón Social"), QStringLiteral("Nombre")},
                            {QStringLiteral("Periodo"), QStringLiteral("Periodo")},
                            {QStringLiteral("Formulario"), QStringLiteral("Formulario")},
                            {QStringLiteral("N.Orden"), QStringLiteral("norden")},
                            {QStringLiteral("Fecha Env."), QStringLiteral("fec_env"), QStringLiteral("dd/mm/yyyy")},
                            {QStringLiteral("Control"), QStringLiteral("Control")},
                            {QStringLiteral("Corr"), QStringLiteral("Correl")}});
    } else {
        resize(ui::twipsToPixels(7000), ui::twipsToPixels(4500));
        setWindowTitle(QStringLiteral("Imprimir Declaraciones"));
        m_marco->setTitle(QStringLiteral("Declaraciones Registradas"));
        // Columns 4 to 7 are the sent copies': the stored list has none.
        m_grid->setColumns({{QStringLiteral("RUC"), QStringLiteral("doc_id_d")},
                            {QStringLiteral("Razón Social"), QStringLiteral("Nombre")},
                            {QStringLiteral("Periodo"), QStringLiteral("Periodo")},
                            {QStringLiteral("Formulario"), QStringLiteral("Formulario")}});
    }
    core::CentraFormulario(this);
    try {
        core::gsSQL = core::ArmaSQLImprimibles(bHistorico);
        m_grid->setRecordSource(*core::gdbDatos, core::gsSQL);
    } catch (const std::exception &e) {
        // When loading fails, the grid is emptied and the error shown; the dialog still opens,
        // with the grid then disabled below.
        m_grid->clear();
        MuestraError(e);
    }
    if (!bHistorico)
        m_grid->setColumnWidth(Nombre, ui::twipsToPixels(3300));
    // A disabled grid makes Form_Activate and escribeReporte do nothing.
    if (m_grid->rowCount() == 0)
        m_grid->setEnabled(false);
}

void FrmTipPrnR::Form_Activate()
{
    if (!m_grid->isEnabled())
        return;
    try {
        // Re-queries on every activation from whatever core::gsSQL holds, then returns to the
        // remembered row.
        m_grid->setRecordSource(*core::gdbDatos, core::gsSQL);
        m_grid->setFocus();
        if (m_grid->rowCount() > 0)
            restauraFila();
    } catch (const std::exception &e) {
        MuestraError(e);
    }
}

bool FrmTipPrnR::escribeReporte()
{
    // Nothing is written while the grid is disabled or vacia() is true.
    if (!m_grid->isEnabled() || vacia())
        return false;
    recuerdaFila();
    core::gsRuc = celda(Ruc);
    core::gsRazonSocial = celda(Nombre);
    core::gsPeriodo = celda(Periodo);
    core::gsFormulario = celda(Formulario);
    core::gsNumControl = celda(Control);
    core::gsCorrel = celda(Correl);
    core::gsDestino = QStringLiteral("ARCHIVO");
    core::gbAnexo = ChkAnexo->isChecked();
    // The annex choice picks the report code: RPJ016 with annexes, RPJ014 without.
    core::gsCodReporte = core::gbAnexo ? QStringLiteral("RPJ016") : QStringLiteral("RPJ014");
    // The report registers itself once it is whole (SPOOL row and file together).
    return ImprimeDeclaracion();
}

void FrmTipPrnR::Accion()
{
    if (!escribeReporte())
        return;
    // The range is asked for, and the preview shows it, only while this dialog is open.
    struct Rango {
        Rango() { core::gbRangoPag = true; }
        ~Rango() { core::gbRangoPag = false; }
    } rango;
    frmImpxPag paginas(this);
    // giTotPaginas and gsArchivoRep are read after escribeReporte has written the report; the file
    // path travels to the range dialog in Tag.
    paginas.setWindowTitle(QStringLiteral("Impresión de ") + QString::number(core::giTotPaginas)
                           + QStringLiteral(" páginas"));
    paginas.txtTotPaginas->setText(QString::number(core::giTotPaginas));
    paginas.Tag = core::gsArchivoRep;
    ui::showModal(&paginas);
    restauraFila();
}

void FrmTipPrnR::Boton(int Index)
{
    // Only index 1 acts here, opening the preview of the file just written.
    if (Index != 1 || !escribeReporte())
        return;
    try {
        core::AbrePreview(core::gsArchivoRep, QStringLiteral("xx"));
    } catch (const std::exception &e) {
        // The report and its row stay; the document begun is abandoned.
        print::printer().KillDoc();
        const core::ErrorEjecucion error = core::ErrorDe(e);
        core::MuestraErrorImpresion(error.numero, error.descripcion, true);
    }
}

void FrmTipPrnR::Salir()
{
    // The grid is emptied before closing; the status bar loses its RUC and name but keeps the
    // period and form.
    m_grid->clear();
    done(0);
    core::ActualizaBarraEstado(QString(), QString(), core::gsPeriodo, core::gsFormulario);
}

void FrmTipPrnR::MuestraError(const std::exception &e)
{
    const core::ErrorEjecucion error = core::ErrorDe(e);
    core::MuestraErrorImpresion(error.numero, error.descripcion, true);
}

void FrmTipPrnR::grdContrib_RowColChange()
{
    // The status bar follows the current row only while the dialog is enabled.
    if (isEnabled())
        core::ActualizaBarraEstado(core::Trim(celda(Ruc)), core::Trim(celda(Nombre)), core::gsPeriodo,
                                   core::gsFormulario);
}

bool FrmTipPrnR::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter on the grid are consumed and run option 0; every other event goes to
        // the base class.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            CmdOpciones_Click(0);
            return true;
        }
    }
    return core::ListaDeclaraciones::eventFilter(watched, event);
}

} // namespace reportes
