/*
 * Lists the stored declarations in the shared ListaDeclaraciones frame and acts on the chosen row
 * by iOpcion: Accion sends 1 to Modificar, which opens the declaration form, and 3 to Eliminar,
 * which asks first and then deletes. Every change and every activation reloads through
 * pCargadatos, which also returns to the row kept by recuerdaFila. Row moves write the RUC and
 * name into the status bar.
 */
#include "core/ui/FrmContAbrir.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Declaraciones.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/Dibujos.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Database.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"

#include <QLabel>
#include <QPushButton>

namespace core {

FrmContAbrir::FrmContAbrir(QWidget *parent) : ListaDeclaraciones(QStringLiteral("Declaraciones Registradas"), parent)
{
    setObjectName(QStringLiteral("FrmContAbrir"));
    setWindowTitle(QStringLiteral("Actualizar Declaraciones"));
    m_botones[0]->setText(QStringLiteral("&Modificar"));
    m_label->setText(QStringLiteral("Seleccione la Declaración que desea actualizar :"));
    m_grid->setColumns({{QStringLiteral("RUC"), QStringLiteral("Doc_id_d")},
                        {QStringLiteral("Razón Social"), QStringLiteral("Nombre")},
                        {QStringLiteral("Periodo"), QStringLiteral("Periodo")},
                        {QStringLiteral("Formulario"), QStringLiteral("Formulario")},
                        {QString(), QStringLiteral("Estado"), QString(), false,
                         {{QStringLiteral("1"), Disquete()}, {QStringLiteral("9"), CruzRoja()}}}});
}

void FrmContAbrir::Form_Load()
{
    PosicionaFormulario(this, 0, 0, 4530, 7755);
    ui::Hourglass reloj;
    CentraFormulario(this);
    // Any other iOpcion keeps the constructor's "Actualizar" title and texts.
    if (iOpcion == 1) {
        m_botones[0]->setText(QStringLiteral("&Modificar"));
        m_label->setText(QStringLiteral("Seleccione la Declaración que desea modificar :"));
        setWindowTitle(QStringLiteral("Modificar Declaraciones"));
    } else if (iOpcion == 3) {
        m_botones[0]->setText(QStringLiteral("&Eliminar"));
        m_label->setText(QStringLiteral("Seleccione la Declaración que desea eliminar :"));
        setWindowTitle(QStringLiteral("Eliminar Declaraciones"));
    }
    pCargadatos();
}

void FrmContAbrir::Form_Activate()
{
    pCargadatos();
    setHelpContextID(1019);
}

void FrmContAbrir::pCargadatos()
{
    // A step that fails is tried once more; a failure that persists leaves the list as it was.
    for (int intento = 0; intento < 2; ++intento) {
        try {
            gsSQL = ArmaSQLGuardadas();
            m_grid->setRecordSource(*gdbDatos, gsSQL);
            // The kept row is put back only when there are rows; an empty result has no row to
            // return to.
            if (m_grid->rowCount() > 0)
                restauraFila();
            return;
        } catch (const std::exception &e) {
            MuestraError(e);
        }
    }
}

void FrmContAbrir::Accion()
{
    if (iOpcion == 1)
        Modificar();
    else if (iOpcion == 3)
        Eliminar();
}

void FrmContAbrir::Modificar()
{
    // vacia guards both actions, so an empty list does nothing.
    if (vacia())
        return;
    AbreDeclaracion(1, {Trim(celda(0)), Trim(celda(1)), false});
    // The row is kept after the form closes and before the reload, so pCargadatos returns to the
    // same declaration.
    recuerdaFila();
    pCargadatos();
    // The declaration form has closed: this list is active again.
    Form_Activate();
}

void FrmContAbrir::Eliminar()
{
    if (vacia())
        return;
    const QString pregunta = QStringLiteral("¿Confirma que va a eliminar la declaración de") + QStringLiteral("\r\n\r\n")
                             + Trim(celda(1)) + QStringLiteral("?");
    // The default button is No, so pressing Enter cancels; only an explicit Yes deletes.
    if (ui::MsgBox(pregunta, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle()) != ui::vbYes)
        return;
    // The RUC cell is passed as it stands; the reload that follows drops the row from the list.
    EliminaDeclaracion(celda(0));
    pCargadatos();
}

void FrmContAbrir::Salir()
{
    // Leaving blanks the RUC and name in the status bar but keeps the period and form number.
    ActualizaBarraEstado(QString(), QString(), gsPeriodo, gsFormulario);
    m_grid->clear();
    done(0);
}

void FrmContAbrir::MuestraError(const std::exception &e)
{
    const ErrorEjecucion error = ErrorDe(e);
    // The message is the error number, a line feed, then the description, under the title "Error".
    ui::MsgBox(QString::number(error.numero) + QChar(10) + error.descripcion, ui::vbOKOnly, QStringLiteral("Error"));
}

void FrmContAbrir::grdContrib_RowColChange()
{
    // The status bar is written only while the dialog itself is enabled.
    if (isEnabled())
        ActualizaBarraEstado(Trim(celda(0)), Trim(celda(1)), gsPeriodo, gsFormulario);
}

} // namespace core
