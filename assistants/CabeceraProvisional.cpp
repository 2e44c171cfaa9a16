/*
 * Looks up the declaration's header in CAB by the trimmed RUC, core::gsPeriodo and the form, and
 * inserts a placeholder only when none is found.
 */
#include "assistants/CabeceraProvisional.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace asistentes {

void CabeceraProvisional(const QString &ruc)
{
    const QString recortado = core::Trim(ruc);
    core::gsSQL = QStringLiteral("SELECT * FROM CAB") + declaracion::CondicionClave(recortado, core::gsPeriodo);
    // A dynaset, so the same recordset can take AddNew when the select finds nothing.
    auto cab = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    if (cab->EOF_()) {
        cab->AddNew();
        cab->setField(QStringLiteral("Doc_id_d"), recortado);
        cab->setField(QStringLiteral("TIP_DOC_D"), 6);
        cab->setField(QStringLiteral("periodo"), core::gsPeriodo);
        cab->setField(QStringLiteral("Formulario"), core::gsFormulario);
        cab->setField(QStringLiteral("cNumero"), QStringLiteral("0"));
        cab->Update();
    }
    cab->Close();
}

} // namespace asistentes
