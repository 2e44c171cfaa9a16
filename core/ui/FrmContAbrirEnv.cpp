/*
 * Lists the sent declarations and acts on a row by giOpcionMenu: Registrar opens the declaration
 * form on that sending, and Eliminar deletes it by RUC and Correl. For the dialog's lifetime it
 * gives FilaEnviada a callback that reads the N. Orden cell of the current row, and the destructor
 * clears it. The first query runs in Form_Load; later reloads go through CargaLista from
 * Form_Activate and the actions. Row moves write the RUC and name into the main window's status
 * bar.
 */
#include "core/ui/FrmContAbrirEnv.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Declaraciones.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/FilaEnviada.h"
#include "core/ui/MDIFrm.h"
#include "core/ui/Ventanas.h"
#include "platform/components/KRVStatBar.h"
#include "platform/db/Database.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"

#include <QLabel>
#include <QPushButton>

namespace core {

namespace {
// Columns the code reads by position.
enum Columna { Ruc = 0, Nombre = 1, NOrden = 4, Control = 6, Correl = 7 };
} // namespace

FrmContAbrirEnv::FrmContAbrirEnv(QWidget *parent) : ListaDeclaraciones(QStringLiteral("Declaraciones Enviadas"), parent)
{
    setObjectName(QStringLiteral("FrmContAbrirEnv"));
    setWindowTitle(QStringLiteral("Registrar número de orden"));
    m_botones[0]->setText(QStringLiteral("&Modificar"));
    m_label->setText(QStringLiteral("Seleccione la Declaración que desea actualizar :"));
    // The Columna enum reads cells by position in this list (Ruc 0, Nombre 1, NOrden 4, Control 6,
    // Correl 7), so reordering these columns means updating the enum too.
    m_grid->setColumns({{QStringLiteral("RUC"), QStringLiteral("doc_id_d")},
                        {QStringLiteral("Razón Social"), QStringLiteral("Nombre")},
                        {QStringLiteral("Periodo"), QStringLiteral("Periodo")},
                        {QStringLiteral("Formulario"), QStringLiteral("Formulario")},
                        {QStringLiteral("N. Orden"), QStringLiteral("norden")},
                        {QStringLiteral("Fecha Env."), QStringLiteral("fec_env"), QStringLiteral("dd/mm/yyyy")},
                        {QStringLiteral("Control"), QStringLiteral("Control")},
                        {QStringLiteral("Correl"), QStringLiteral("Correl")}});
    // The declaration form reads the order number of the sending it opens.
    setFuenteFilaEnviada([this] { return celda(NOrden); });
}

FrmContAbrirEnv::~FrmContAbrirEnv()
{
    // Clearing the callback stops NOrdenFilaEnviada from calling into a destroyed dialog; from
    // then on it answers "".
    setFuenteFilaEnviada({});
}

void FrmContAbrirEnv::Form_Load()
{
    resize(ui::twipsToPixels(9195), ui::twipsToPixels(4530));
    ui::Hourglass reloj;
    CentraFormulario(this);
    if (giOpcionMenu == 1) {
        m_botones[0]->setText(QStringLiteral("&Registrar"));
        m_label->setText(QStringLiteral("Seleccione la Declaración en la que desea registrar el número de orden "
                                        "asignado por ZARFO :"));
        setWindowTitle(QStringLiteral("Registrar número de orden"));
    } else if (giOpcionMenu == 3) {
        m_botones[0]->setText(QStringLiteral("&Eliminar"));
        m_label->setText(QStringLiteral("Seleccione la Declaración que desea eliminar :"));
        setWindowTitle(QStringLiteral("Eliminar Declaraciones Enviadas"));
    }
    // Correl is hidden for options 1 and 3 and shown for any other option.
    m_grid->setColumnHidden(Correl, giOpcionMenu == 1 || giOpcionMenu == 3);
    try {
        // The first load asks ArmaSQLEnviadas with false; CargaLista, used for every later reload,
        // asks with true.
        gsSQL = ArmaSQLEnviadas(false);
        m_grid->setRecordSource(*gdbDatos, gsSQL);
    } catch (const std::exception &e) {
        // Reported as a failure of the activation; the list stays empty.
        m_grid->clear();
        MuestraError(e);
    }
    // An empty list leaves the grid disabled for the life of the dialog.
    if (m_grid->rowCount() == 0)
        m_grid->setEnabled(false);
}

void FrmContAbrirEnv::CargaLista()
{
    gsSQL = ArmaSQLEnviadas(true);
    m_grid->setRecordSource(*gdbDatos, gsSQL);
}

void FrmContAbrirEnv::Form_Activate()
{
    try {
        CargaLista();
        // Only an enabled grid is given focus; the grid disabled for an empty first load is
        // skipped.
        if (m_grid->isEnabled())
            m_grid->setFocus();
        if (m_grid->rowCount() > 0)
            restauraFila();
        // The help context is set only when the reload succeeds; a failing query reports the error
        // and skips it.
        setHelpContextID(1020);
    } catch (const std::exception &e) {
        MuestraError(e);
    }
}

void FrmContAbrirEnv::Accion()
{
    if (giOpcionMenu == 1)
        Registrar();
    else if (giOpcionMenu == 3)
        Eliminar();
}

void FrmContAbrirEnv::Registrar()
{
    if (vacia())
        return;
    // Disabling the dialog while the declaration form is open makes grdContrib_RowColChange skip
    // the status bar during that time.
    setEnabled(false);
    // Enabled again on every way out, a failure included.
    struct Rehabilita {
        // The guard's destructor enables the dialog again even when AbreDeclaracion or the reload
        // throws.
        QWidget *w;
        ~Rehabilita() { w->setEnabled(true); }
    } rehabilita{this};
    // The row is kept before the form opens, so restauraFila in the Form_Activate below returns to
    // it.
    recuerdaFila();
    // RUC, name and Control are trimmed, while Correl is passed as the cell holds it.
    const ParametrosFormulario parametros = {Trim(celda(Ruc)), Trim(celda(Nombre)), true, celda(Correl),
                                             Trim(celda(Control))};
    AbreDeclaracion(1, parametros);
    setEnabled(true);
    CargaLista();
    // The declaration form has closed: this list is active again.
    Form_Activate();
}

void FrmContAbrirEnv::Eliminar()
{
    if (vacia())
        return;
    if (ui::MsgBox(QStringLiteral("¿Confirma que va a eliminar la declaración seleccionada?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle())
        != ui::vbYes)
        return;
    // Deletes the single sending that matches the RUC and Correl cells; the reload does not
    // restore a row, unlike Form_Activate.
    EliminaDeclaracionEnviada(celda(Ruc), celda(Correl));
    CargaLista();
}

void FrmContAbrirEnv::escribeBarra(const QString &ruc, const QString &nombre)
{
    // Written property by property; the document kind (esruc) stays as it is.
    if (MDIFrm *principal = MDIFrm::instance()) {
        KRVStatBar *barra = principal->BarradeEstadoKRV1();
        barra->setNumdoc(ruc);
        barra->setRazonsocial(nombre);
        // Period and form number always come from the globals, so Salir's empty arguments blank
        // only the RUC and name.
        barra->setFormulario(gsFormulario);
        barra->setPeriodo_ejercicio(gsPeriodo);
    }
}

void FrmContAbrirEnv::Salir()
{
    escribeBarra(QString(), QString());
    m_grid->clear();
    done(0);
}

void FrmContAbrirEnv::MuestraError(const std::exception &e)
{
    const ErrorEjecucion error = ErrorDe(e);
    // The standard text comes first and the number after it, with Str's leading blank, so 5 shows
    // as " 5".
    ui::MsgBox(error.textoEstandar + QChar(10) + vb::Str(error.numero), ui::vbOKOnly, QStringLiteral("Error"));
}

void FrmContAbrirEnv::grdContrib_RowColChange()
{
    // Reads the trimmed RUC and name of the current row; nothing is written while the dialog is
    // disabled during Registrar.
    if (isEnabled())
        escribeBarra(Trim(celda(Ruc)), Trim(celda(Nombre)));
}

} // namespace core
