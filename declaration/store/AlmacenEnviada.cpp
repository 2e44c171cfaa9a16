// Grabar of a sent declaration: the order number the tax authority gave it, checked against
// the control number, written into the sent header and the sent row of box 806.

#include "declaration/store/Almacen.h"

#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"

namespace declaracion {

// A number that fails the check against sNumControl is refused before any write.
bool Almacen::registraNumeroOrden(const QString &ruc, const QString &periodo)
{
    Frm869 &f = m_frm;
    const QString parte1 = core::Trim(f.TxtNumOrdenE.at(0)->text());
    const QString parte2 = core::Trim(f.TxtNumOrdenE.at(1)->text());
    if (!core::goUtil->ValidaNumeroOrden(f.sNumControl, parte1, parte2)) {
        ui::MsgBox(QStringLiteral("Número de Orden Ingresado No corresponde a la declaración enviada."),
                   ui::vbOKOnly + ui::vbInformation, Frm869::caption());
        return false;
    }

    // The same Correl clause narrows both the header and the box-806 query to this sent copy.
    const QString correl = QStringLiteral(" AND CORREL='") + db::sqlEscape(f.sCorrel) + QStringLiteral("'");
    if (!escribeNumeroOrden(ruc, periodo, correl, parte1, parte2)) {
        // A number registered against no sent header would be reported as registered.
        ui::MsgBox(QStringLiteral("No existe la declaración enviada."), ui::vbOKOnly + ui::vbCritical,
                   Frm869::caption());
        return false;
    }

    ui::MsgBox(QStringLiteral("El número de orden fue registrado satisfactoriamente."), ui::vbOKOnly + ui::vbExclamation,
               QStringLiteral("Mensaje"));
    core::gsUbigeo.clear();
    // descarga runs only after a successful registration.
    descarga();
    return true;
}

bool Almacen::escribeNumeroOrden(const QString &ruc, const QString &periodo, const QString &correl,
                                 const QString &parte1, const QString &parte2)
{
    Frm869 &f = m_frm;
    // The return for a missing header happens before commit, and commit follows only after both
    // rows are handled.
    db::Transaction transaccion(*core::gdbDatos);
    {
        core::gsSQL = QStringLiteral("SELECT * FROM HCAB") + CondicionClave(ruc, core::gsPeriodo) + correl;
        auto cab = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
        if (cab->EOF_())
            return false;
        cab->Edit();
        // Val gives 0 for an empty or non-numeric first part, and that is stored as Null.
        const double norden = vb::Val(parte1);
        cab->setField(QStringLiteral("norden"), norden == 0 ? db::Variant() : db::Variant(norden));
        cab->Update();
        cab->Close();

        core::gsSQL = QStringLiteral("SELECT * FROM HDET") + CondicionClave(ruc, periodo) + correl
                      + QStringLiteral(" AND CASILLA='806'");
        auto det = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
        const bool hayFila = !det->EOF_();
        // Box 806 follows the second part. Missing row with text: it is added. Existing row with
        // empty text: it is deleted. Existing row with text: it is edited. Missing row with empty
        // text: nothing happens.
        if (!hayFila && !parte2.isEmpty()) {
            det->AddNew();
            det->setField(QStringLiteral("TIP_DOC_D"), 6);
            det->setField(QStringLiteral("Doc_id_d"), ruc);
            det->setField(QStringLiteral("periodo"), periodo);
            det->setField(QStringLiteral("Formulario"), core::gsFormulario);
            det->setField(QStringLiteral("Correl"), f.sCorrel);
            det->setField(QStringLiteral("Casilla"), QStringLiteral("806"));
            det->setField(QStringLiteral("i_valor"), parte2);
            det->setField(QStringLiteral("idcasilla"), QStringLiteral("01"));
            det->setField(QStringLiteral("estado"), 0);
            // cNumero is computed from the row, so it is set after every other field.
            det->setField(QStringLiteral("cNumero"), core::CalculaCNumero(*det, core::ColumnasCNumero::HDET));
            det->Update();
        } else if (hayFila && parte2.isEmpty()) {
            det->Delete();
        } else if (hayFila) {
            // The edited row's check number covers its new value.
            det->Edit();
            det->setField(QStringLiteral("i_valor"), parte2);
            det->setField(QStringLiteral("cNumero"), core::CalculaCNumero(*det, core::ColumnasCNumero::HDET));
            det->Update();
        }
        det->Close();
    }
    transaccion.commit();
    return true;
}

} // namespace declaracion
