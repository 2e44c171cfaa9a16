#include "registers/ValoresTipoDoc.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/QueryGrid.h"
#include "platform/vb/Runtime.h"

#include <QHash>
#include <QStyledItemDelegate>
#include <algorithm>

namespace registros {

namespace {

const char *const kColumna = "tipo_doc";

// Shows the cells of the grid's tipo_doc column by the names of the value list.
class ListaValores : public QStyledItemDelegate {
public:
    explicit ListaValores(ui::QueryGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void agrega(const ValorLista &v) { m_textos.insert(v.valor, v.texto); }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto &columnas = m_grid->queryModel()->columns();
        if (index.column() >= columnas.size()
            || columnas[index.column()].field.compare(QLatin1String(kColumna), Qt::CaseInsensitive) != 0)
            return;
        const db::Variant v = m_grid->queryModel()->value(index.row(), index.column());
        const auto it = m_textos.constFind(int(vb::Val(v.toString())));
        if (!v.isNull() && it != m_textos.constEnd())
            option->text = *it;
    }

private:
    ui::QueryGrid *m_grid;
    QHash<int, QString> m_textos;
};

} // namespace

namespace {

// The types flagged for the detail lists (Funcion character 88 "1") that the statement reads,
// in its order, each named by `largo` characters of Funcion from 32.
std::vector<ValorLista> tiposMarcados(const QString &sql, int largo)
{
    core::gsSQL = sql;
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    std::vector<ValorLista> tipos;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString funcion = rs->field(QStringLiteral("funcion")).toString();
        if (vb::Mid(funcion, 88, 1) == QLatin1String("1"))
            tipos.push_back({int(vb::Val(rs->field(QStringLiteral("argumento")).toString())), vb::Mid(funcion, 32, largo)});
    }
    rs->Close();
    return tipos;
}

} // namespace

std::vector<ValorLista> TiposDocRetencion()
{
    auto tipos = tiposMarcados(QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero='044'"), 12);
    std::stable_sort(tipos.begin(), tipos.end(), [](const ValorLista &a, const ValorLista &b) { return a.valor < b.valor; });
    return tipos;
}

std::vector<ValorLista> TiposDocCasilla()
{
    return tiposMarcados(QStringLiteral("Select funcion,argumento From param Where numero='044' Order by val(argumento)"), 10);
}

void CargaValoresTipoDoc(ui::QueryGrid &grid)
{
    CargaValoresTipoDoc(grid, TiposDocRetencion());
}

void CargaValoresTipoDoc(ui::QueryGrid &grid, const std::vector<ValorLista> &tipos)
{
    auto *lista = dynamic_cast<ListaValores *>(grid.itemDelegate());
    if (!lista) {
        lista = new ListaValores(&grid);
        grid.setItemDelegate(lista);
    }
    for (const ValorLista &v : tipos)
        lista->agrega(v);
}

} // namespace registros
