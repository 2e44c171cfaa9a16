/*
 * Reads the document types flagged in parameter list 044 and adds them to the value list of a
 * grid's tipo_doc column. Both public lists come from the same query and differ only in how many
 * characters of the name they keep. The one-argument loader uses the retention width.
 */
#include "registers/ValoresTipoDoc.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ListaValores.h"
#include "platform/ui/QueryGrid.h"
#include "platform/vb/Runtime.h"

namespace registros {

namespace {

// The types flagged for the detail lists (Funcion character 88 "1"), in the order of their
// code's value, each named by `largo` characters of Funcion from 32.
std::vector<ValorLista> tiposMarcados(int largo)
{
    // Sorting on val(argumento) orders the codes by number, so 10 comes after 9 rather than after
    // 1.
    core::gsSQL = QStringLiteral("Select funcion,argumento From param Where numero='044' Order by val(argumento)");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    std::vector<ValorLista> tipos;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString funcion = rs->field(QStringLiteral("funcion")).toString();
        // Mid counts from 1. A funcion shorter than 88 characters yields "" and is left out.
        if (vb::Mid(funcion, 88, 1) == QLatin1String("1"))
            tipos.push_back({int(vb::Val(rs->field(QStringLiteral("argumento")).toString())), vb::Mid(funcion, 32, largo)});
    }
    rs->Close();
    return tipos;
}

} // namespace

std::vector<ValorLista> TiposDocRetencion()
{
    return tiposMarcados(12);
}

std::vector<ValorLista> TiposDocCasilla()
{
    return tiposMarcados(10);
}

void CargaValoresTipoDoc(ui::QueryGrid &grid)
{
    CargaValoresTipoDoc(grid, TiposDocRetencion());
}

void CargaValoresTipoDoc(ui::QueryGrid &grid, const std::vector<ValorLista> &tipos)
{
    auto *modelo = grid.queryModel();
    const auto &columnas = modelo->columns();
    for (int c = 0; c < columnas.size(); ++c) {
        // Every column whose field is tipo_doc, in any letter case, gets the types. A grid without
        // one is left unchanged.
        if (columnas[c].field.compare(QLatin1String("tipo_doc"), Qt::CaseInsensitive) != 0)
            continue;
        // Items the column already had are kept, and the types are added to them.
        ui::ListaValores lista = modelo->valueList(c) ? *modelo->valueList(c) : ui::ListaValores();
        for (const ValorLista &v : tipos)
            lista.agrega(double(v.valor), v.texto);
        modelo->setValueList(c, lista);
    }
}

} // namespace registros
