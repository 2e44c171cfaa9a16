/*
 * Runs the shared load and button flows of the detail dialogs. Each member hook is called through
 * core::Atrapa, so a hook that throws is reported and stops only its own step. bCargando brackets
 * loading and clearing so that marcaCambio ignores the edits they make. bCambio decides whether
 * Salir asks before closing.
 */
#include "registers/DialogoDetalle.h"

#include "core/ui/MuestraFallo.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"

#include <QPushButton>

namespace registros {

DialogoDetalle::DialogoDetalle(const QString &guardar, QWidget *parent)
    : core::DialogoFijo(parent),
      cmdAccion{new QPushButton(guardar, this), new QPushButton(QStringLiteral("&Salir"), this)}
{
    for (int i = 0; i < 2; ++i) {
        cmdAccion[size_t(i)]->setObjectName(QStringLiteral("cmdAccion_%1").arg(i));
        // Not auto-default, so neither button becomes the default button when it has the focus.
        cmdAccion[size_t(i)]->setAutoDefault(false);
        connect(cmdAccion[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
    }
}

void DialogoDetalle::marcaCambio()
{
    if (!bCargando)
        bCambio = true;
}

void DialogoDetalle::rechaza(const QString &texto, QWidget *foco)
{
    ui::MsgBox(texto, ui::vbOKOnly + ui::vbCritical, windowTitle());
    if (foco && foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
}

void DialogoDetalle::Form_Cargar()
{
    {
        ui::Hourglass reloj;
        bCambio = false;
        bCargando = true;
        IniciaCampos();
        // A failed CargaListas is reported, yet loading goes on; a failed CargaBusquedas skips
        // CargaRegistro.
        core::Atrapa([this] { CargaListas(); });
    }
    // The row's fields are computed from the lookups: they come first.
    if (core::Atrapa([this] { CargaBusquedas(); }) && modoModifica())
        core::Atrapa([this] { CargaRegistro(); });
    core::Atrapa([this] { TrasCargarRegistro(); });
    // Cleared only after TrasCargarRegistro, so its edits do not count as changes.
    bCargando = false;
    Form_Activate();
}

void DialogoDetalle::Form_Activate()
{
    setHelpContextID(contextoAyuda());
}

void DialogoDetalle::grabaYLimpia()
{
    // A failed save returns before clearing, leaving the fields as they were for another attempt.
    if (!core::Atrapa([this] { GrabaRegistro(); }))
        return;
    bCargando = true;
    core::Atrapa([this] { LimpiaCampos(); });
    bCargando = false;
    bCambio = false;
    if (QWidget *foco = focoTrasGrabar(); foco && foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
}

void DialogoDetalle::cmdAccion_Click(int Index)
{
    if (Index == 0) {
        bool valido = false;
        // A Valida that throws is treated like one that refused.
        if (!core::Atrapa([&] { valido = Valida(); }) || !valido)
            return;
        ui::Hourglass reloj;
        if (modoModifica()) {
            if (core::Atrapa([this] { GrabaRegistro(); }))
                done(QDialog::Accepted);
            return;
        }
        bool existe = false;
        if (!core::Atrapa([&] { existe = ExisteRegistro(); }))
            return;
        if (existe) {
            ui::MsgBox(mensajeExiste(), ui::vbOKOnly + ui::vbCritical, windowTitle());
            if (QWidget *foco = focoExiste(); foco && foco->isEnabled())
                foco->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Members that close after a save do so here; the others clear the fields for the next row
        // and stay open.
        if (cierraTrasGrabar()) {
            if (core::Atrapa([this] { GrabaRegistro(); }))
                done(QDialog::Accepted);
            return;
        }
        grabaYLimpia();
        return;
    }
    if (Index != 1)
        return;
    if (!bCambio) {
        done(QDialog::Rejected);
        return;
    }
    const int respuesta = ui::MsgBox(preguntaSalir(), ui::vbYesNoCancel + ui::vbQuestion, windowTitle());
    // Cancel, or any other answer, leaves the dialog open with its changes.
    if (respuesta == ui::vbNo) {
        bool cierra = false;
        if (core::Atrapa([&] { cierra = SalirSinGrabar(); }) && cierra)
            done(QDialog::Rejected);
    } else if (respuesta == ui::vbYes) {
        bool valido = false;
        if (!core::Atrapa([&] { valido = Valida(); }) || !valido)
            return;
        ui::Hourglass reloj;
        // No existence check on this path: an existing key is edited.
        if (core::Atrapa([this] { GrabaRegistro(); }))
            done(QDialog::Accepted);
    }
}

} // namespace registros
