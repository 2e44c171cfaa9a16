// Salir: the stored header marked incomplete when the tax on screen no longer matches the
// stored one, the offer to save, the removal of placeholder headers, and the close.

#include "declaration/store/Almacen.h"

#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "declaration/store/MuestraFallo.h"
#include "declaration/store/TextoCasilla.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

namespace declaracion {

// Marks the stored header, then asks about unsaved changes only when AlgunCambio is set. Answering
// Yes closes the form only after grabar succeeds; a failed save returns with the form still open.
// The Yes path and the No-or-unchanged path both remove placeholders, clear core::gsUbigeo and
// close. Only the second path resets the status bar. Any exception goes to MuestraFallo and leaves
// the form open.
void Almacen::CmdCancelar_Click()
{
    Frm869 &f = m_frm;
    try {
        // Runs before the question, so the header is marked even when the user declines to save or
        // nothing changed.
        remarcaCabecera();
        if (f.AlgunCambio) {
            const int respuesta = ui::MsgBox(QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?"),
                                             ui::vbYesNo + ui::vbQuestion, Frm869::caption());
            if (respuesta == ui::vbYes) {
                // What was typed is lost only once it is stored.
                if (!grabar())
                    return;
                // Deletes only headers whose cNumero is still "0". The declarant just saved loses
                // its rows only if its header still holds that value.
                quitaProvisionales();
                core::gsUbigeo.clear();
                descarga();
                return;
            }
        }
        quitaProvisionales();
        // The status bar is cleared of RUC and name on this path only; the save path above leaves
        // it as grabar set it.
        core::ActualizaBarraEstado(QString(), QString(), core::gsPeriodo, core::gsFormulario);
        core::gsUbigeo.clear();
        descarga();
    } catch (...) {
        MuestraFallo(std::current_exception());
    }
}

// Acts only on a non-historic declaration, with menu option 1 and the first OptTipoCont option
// selected. It compares box 113 on screen with the stored DET row of CASILLA '113'. When the two
// differ, the header gets estado 9 and a new cNumero.
void Almacen::remarcaCabecera()
{
    Frm869 &f = m_frm;
    if (f.bHistorico || core::giOpcionMenu != 1 || !f.OptTipoCont->seleccionado(0))
        return;
    const QString ruc = core::Trim(f.TxtNumRuc->text());
    const QString enPantalla = vb::Format(f.boxText(113), kPatronImporte);
    QString guardado;
    core::gsSQL = QStringLiteral("SELECT * FROM DET") + CondicionClave(ruc, core::gsPeriodo)
                  + QStringLiteral(" AND CASILLA='113'");
    {
        auto det = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        // With no stored row guardado stays empty, so any on-screen value whose format is not
        // empty marks the header.
        if (!det->EOF_())
            guardado = vb::Format(det->field(QStringLiteral("i_valor")).toString(), kPatronImporte);
        det->Close();
    }
    // Both sides pass through kPatronImporte, so differences that formatting removes, such as
    // grouping, do not count as a change.
    if (enPantalla == guardado)
        return;
    core::gsSQL = QStringLiteral("SELECT * FROM CAB") + CondicionClave(ruc, core::gsPeriodo);
    auto cab = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    if (!cab->EOF_()) {
        cab->Edit();
        cab->setField(QStringLiteral("estado"), 9);
        // The check number is recalculated from the edited row after estado is set, with the CAB
        // column count.
        cab->setField(QStringLiteral("cNumero"), core::CalculaCNumero(*cab, core::ColumnasCNumero::CAB));
        cab->Update();
    }
    cab->Close();
}

// Takes the chosen declarants plus the combo's current RUC (its first 11 characters, trimmed),
// without repeating it. For each, a header counts as a placeholder only when it exists and its
// cNumero text is exactly "0". Declarants without a header, or with any other cNumero, keep their
// rows. All deletes share one transaction.
void Almacen::quitaProvisionales()
{
    Frm869 &f = m_frm;
    QStringList rucs = m_elegidos;
    const QString actual = core::Trim(vb::Left(f.CmbRuc->currentText(), 11));
    if (!actual.isEmpty() && !rucs.contains(actual))
        rucs << actual;
    if (rucs.isEmpty())
        return;
    // Each declarant chosen may have had an annex accepted before any save: only headers that
    // are still placeholders go, with the rows the assistants wrote under them.
    db::Transaction transaccion(*core::gdbDatos);
    for (const QString &ruc : rucs) {
        const QString clave = CondicionClave(ruc, core::gsPeriodo);
        core::gsSQL = QStringLiteral("SELECT * FROM CAB") + clave;
        bool provisional = false;
        {
            auto cab = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
            provisional = !cab->EOF_() && cab->field(QStringLiteral("cNumero")).toString() == QLatin1String("0");
            cab->Close();
        }
        if (!provisional)
            continue;
        // The five tables are cleared with the same key condition, so the header and every row
        // written under it go together.
        for (const char *tabla : {"CAB", "DET", "ACTA", "F971MOV_IME", "F971MOVDA_IME"}) {
            core::gsSQL = QStringLiteral("DELETE * FROM ") + QLatin1String(tabla) + clave;
            core::gdbDatos->Execute(core::gsSQL, db::dbInconsistent);
        }
    }
    // Commits only after every declarant's deletes have run.
    transaccion.commit();
}

// The flag makes a second call do nothing, so done is never called twice on the same form.
void Almacen::descarga()
{
    if (m_descargado)
        return;
    m_descargado = true;
    // Closes with the Rejected result on every path, including after a successful save.
    m_frm.done(QDialog::Rejected);
}

} // namespace declaracion
