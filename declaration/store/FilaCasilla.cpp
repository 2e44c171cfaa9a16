/*
 * Writes one box value of a declaration as a DET row. Null and empty values are dropped first;
 * then the row is looked up by trimmed RUC, trimmed period, form and box. When none is found it is
 * added with those key columns; otherwise the row found is edited. I_VALOR and IDCASILLA are set
 * as the variant says, and the check number is stamped last, just before the update.
 */
#include "declaration/store/FilaCasilla.h"

#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/store/CatalogoCasillas.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "declaration/store/TextoCasilla.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"

namespace declaracion {

bool GrabaFilaCasilla(const QString &casilla, const db::Variant &valor, const QString &ruc, const QString &periodo,
                      const VarianteCasilla &variante)
{
    if (valor.isNull())
        return false;
    const QString texto = valor.toString();
    // A lone tab, line feed or carriage return counts as empty only with controlVacio; with the
    // assistant variant it is not tested by ValorVacio and gets written, passed through
    // FormaImporte.
    const bool control = texto == u"\t" || texto == u"\n" || texto == u"\r";
    if (control ? variante.controlVacio : ValorVacio(texto))
        return false;

    const QString rucRecortado = core::Trim(ruc);
    const QString periodoRecortado = core::Trim(periodo);
    core::gsSQL = QStringLiteral("SELECT * FROM DET") + CondicionClave(rucRecortado, periodoRecortado)
                  + QStringLiteral(" AND CASILLA='") + db::sqlEscape(casilla) + QStringLiteral("'");
    // The same query with its values bound: one text prepared once for every box of a save.
    auto rs = core::gdbDatos->OpenRecordset(
        QStringLiteral("SELECT * FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND CASILLA=?"),
        db::dbOpenDynaset, {rucRecortado, periodoRecortado, core::gsFormulario, casilla});
    // Both EOF and BOF mean an empty result, so the key columns are written only for a new row; an
    // existing row keeps its key and only its value columns change.
    if (rs->EOF_() && rs->BOF()) {
        rs->AddNew();
        rs->setField(QStringLiteral("Doc_id_d"), rucRecortado);
        rs->setField(QStringLiteral("TIP_DOC_D"), 6);
        rs->setField(QStringLiteral("periodo"), periodoRecortado);
        rs->setField(QStringLiteral("Formulario"), core::gsFormulario);
        rs->setField(QStringLiteral("Casilla"), casilla);
    } else {
        rs->Edit();
    }
    if (variante.segunCasilla) {
        // Text boxes keep their raw text, every other box is stored in amount form; the box number
        // is read as a number to choose its IDCASILLA.
        rs->setField(QStringLiteral("i_valor"), EsCasillaTexto(casilla) ? texto : FormaImporte(texto));
        rs->setField(QStringLiteral("idcasilla"), IdCasilla(int(vb::Val(casilla))));
    } else {
        rs->setField(QStringLiteral("i_valor"), FormaImporte(texto));
        rs->setField(QStringLiteral("idcasilla"), QStringLiteral("01"));
    }
    // Computed from the record after every column above is set, so it covers the values just
    // written; it must stay before Update.
    rs->setField(QStringLiteral("cNumero"), core::CalculaCNumero(*rs, core::ColumnasCNumero::DET));
    rs->Update();
    rs->Close();
    return true;
}

} // namespace declaracion
