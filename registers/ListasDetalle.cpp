/*
 * Sets up the retention-distribution and vehicle grids of the declaration form and handles their
 * buttons, double clicks and cell moves. A button click opens the list's dialog through the form
 * (Nuevo, Modificar), deletes the current row from the working table TMPF971REDUIT or TMPF971VEHIC
 * after a question (Eliminar), or opens the retention import. Afterwards the list is re-read and
 * the cursor goes to a chosen row. Rows are named to the dialogs and to the delete statements by
 * key values read from fixed grid columns.
 */
#include "registers/ListasDetalle.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/MuestraFallo.h"
#include "platform/db/Sql.h"
#include "platform/ui/ListaValores.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/FormularioListas.h"
#include "registers/ReglasDetalle.h"

#include <QPushButton>
#include <QWidget>

namespace registros {

namespace {

using Lista = FormularioListas::Lista;

const QString kPregunta = QStringLiteral("¿ Esta seguro de eliminar el registro ? ");

// Indexes used below: 4 tipo_doc, 5 nro_doc, 7 fec_dist_div, 10 fec_pago.
QList<ui::QueryColumn> columnasDistribucion()
{
    return {
        {QStringLiteral("tip_doc_d"), QStringLiteral("Tip_doc_d"), {}, true},
        {QStringLiteral("Doc_id_d"), QStringLiteral("Doc_id_d"), {}, true},
        {QStringLiteral("Periodo"), QStringLiteral("Periodo"), {}, true},
        {QStringLiteral("Formulario"), QStringLiteral("Formulario"), {}, true},
        {QStringLiteral("Tipo de Documento"), QStringLiteral("tipo_doc")},
        {QStringLiteral("Número de Documento"), QStringLiteral("nro_doc")},
        {QStringLiteral("Nombres o Razón Social"), QStringLiteral("des_nom_razon")},
        {QStringLiteral("Fecha de Acuerdo"), QStringLiteral("fec_dist_div")},
        {QStringLiteral("Importe (Base Imponible)"), QStringLiteral("mto_imp_base"), QStringLiteral("###,###,###,###")},
        {QStringLiteral("Retención del 4.1%"), QStringLiteral("mto_retenc"), QStringLiteral("###,###,###,##0.00")},
        {QStringLiteral("Fecha de Pago de la Retención"), QStringLiteral("fec_pago")},
    };
}

QList<ui::QueryColumn> columnasVehiculos()
{
    return {
        {QStringLiteral("Categoría de Vehículo"), QStringLiteral("cod_categ")},
        {QStringLiteral("Centímetros Cúbicos (cc)"), QStringLiteral("cod_categ")},
        {QStringLiteral("Placa de Rodaje"), QStringLiteral("des_placa")},
        {QStringLiteral("Marca"), QStringLiteral("des_marca")},
        {QStringLiteral("Año de Adquisición"), QStringLiteral("anho_adquisic")},
        {QStringLiteral("Porcentaje de Depreciación Acumulado"), QStringLiteral("por_deprec"), QStringLiteral("###.00")},
    };
}

// A stored date as the dialogs and the delete statement compare it.
QString fecha(const db::Variant &v)
{
    return v.isNull() ? QString() : vb::Format(v.toDateTime(), QStringLiteral("dd/mm/yyyy"));
}

} // namespace

ListasDetalle::ListasDetalle(FormularioListas &form) : m_form(form)
{
    const auto c = m_form.controlesListas();
    c.grdDistribucion->setColumns(columnasDistribucion());
    c.grdVehiculos->setColumns(columnasVehiculos());
    ui::ListaValores cc;
    cc.agrega(QStringLiteral("A2"), QStringLiteral("De 1,051 a 1,500 cc."));
    cc.agrega(QStringLiteral("A3"), QStringLiteral("De 1,501 a 2,000 cc."));
    cc.agrega(QStringLiteral("A4"), QStringLiteral("Mas de 2,000 cc."));
    // Column 1 shows the cc range for codes A2, A3 and A4.
    c.grdVehiculos->queryModel()->setValueList(1, cc);
    for (ui::QueryGrid *g : {c.grdDistribucion, c.grdVehiculos})
        CabeceraEnLineas(g, 3);

    for (const auto &[i, b] : c.cmdDistribucion)
        connect(b, &QPushButton::clicked, this, [this, i = i] { cmdDistribucion_Click(i); });
    for (const auto &[i, b] : c.cmdVehiculos)
        connect(b, &QPushButton::clicked, this, [this, i = i] { cmdVehiculos_Click(i); });
    connect(c.grdDistribucion, &QAbstractItemView::doubleClicked, this, &ListasDetalle::grdDistribucion_DblClick);
    connect(c.grdVehiculos, &QAbstractItemView::doubleClicked, this, &ListasDetalle::grdVehiculos_DblClick);
    connect(c.grdDistribucion, &ui::QueryGrid::rowColChange, this, &ListasDetalle::grdDistribucion_RowColChange);
    connect(c.grdVehiculos, &ui::QueryGrid::rowColChange, this, &ListasDetalle::grdVehiculos_RowColChange);
}

QString ListasDetalle::caption() const
{
    return m_form.ventanaListas()->windowTitle();
}

// lista 0 is the distribution grid and any other value the vehicles. The row is set only when the
// refreshed grid has rows.
void ListasDetalle::refresca(int lista, int posicion)
{
    const auto c = m_form.controlesListas();
    ui::QueryGrid *grilla = lista == 0 ? c.grdDistribucion : c.grdVehiculos;
    m_form.refrescaLista(lista == 0 ? Lista::Distribucion : Lista::Vehiculos);
    grilla->viewport()->update();
    if (grilla->rowCount() > 0)
        grilla->setCurrentRow(posicion);
}

void ListasDetalle::cmdDistribucion_Click(int Index)
{
    ui::QueryGrid *g = m_form.controlesListas().grdDistribucion;
    const QString nombre = QStringLiteral("frmRetDistribucionUtil");
    // Stays 0 unless Modificar sets it, so after Nuevo or an import the cursor goes to the first
    // row.
    int posicion = 0;
    try {
        switch (Index) {
        case 0:
            // iAccion 1 with four empty key values is Nuevo; Modificar passes 2 with the row's
            // key.
            m_form.abreFormularioListas(1, nombre, {QString(), QString(), QString(), QString()});
            break;
        case 1: {
            // Modificar asks RevisaFila with false and Eliminar with true; either goes on only for
            // a row reported as Actual.
            if (RevisaFila(*g, false) != FilaLista::Actual)
                return;
            posicion = g->currentRow();
            // The key handed to the dialog is the document type as a number turned to text, the
            // document number, and both dates as fecha formats them.
            const QVariantList clave{vb::CStr(g->value(4).toDouble()), g->value(5).toString(), fecha(g->value(7)),
                                     fecha(g->value(10))};
            m_form.abreFormularioListas(2, nombre, clave);
            break;
        }
        case 2: {
            if (RevisaFila(*g, true) != FilaLista::Actual)
                return;
            if (ui::MsgBox(kPregunta, ui::vbYesNo, caption()) == ui::vbYes) {
                // Both dates are compared as dd/mm/yyyy text on both sides, so any time part plays
                // no role; tipo_doc is compared as a number, unquoted.
                core::EjecutaSQL(QStringLiteral("Delete * from TMPF971REDUIT ") + FiltroDeclaracion(m_form.rucListas())
                                 + QStringLiteral(" AND tipo_doc=") + vb::CStr(g->value(4).toDouble())
                                 + QStringLiteral(" AND nro_doc='") + db::sqlEscape(g->value(5).toString())
                                 + QStringLiteral("'") + QStringLiteral(" AND format(fec_dist_div,'dd/mm/yyyy')='")
                                 + fecha(g->value(7)) + QStringLiteral("'")
                                 + QStringLiteral(" AND format(fec_pago,'dd/mm/yyyy')='") + fecha(g->value(10))
                                 + QStringLiteral("'"));
                m_form.marcaCambioListas();
            }
            // Eliminar refreshes to the first row whether or not the user confirmed, but marks the
            // change only when the delete ran.
            refresca(0, 0);
            return;
        }
        case 3:
            // Opens the retention import dialog with iAccion 0 and one empty parameter.
            m_form.abreFormularioListas(0, QStringLiteral("frmImportarU41"), {QString()});
            break;
        default:
            return;
        }
        // Reached after Nuevo, Modificar and the import, whether or not the dialog saved anything.
        m_form.marcaCambioListas();
        refresca(0, posicion);
    } catch (...) {
        // A failed query, dialog or refresh is shown, and the click ends there.
        core::MuestraFallo(std::current_exception());
    }
}

void ListasDetalle::cmdVehiculos_Click(int Index)
{
    ui::QueryGrid *g = m_form.controlesListas().grdVehiculos;
    const QString nombre = QStringLiteral("frmDetVehiculos");
    int posicion = 0;
    try {
        switch (Index) {
        case 0:
            m_form.abreFormularioListas(1, nombre, {QString(), QString()});
            break;
        case 1:
            if (RevisaFila(*g, false) != FilaLista::Actual)
                return;
            posicion = g->currentRow();
            // Vehicles are keyed by category code (column 0) and plate (column 2), the same pair
            // the delete matches.
            m_form.abreFormularioListas(2, nombre, {g->value(0).toString(), g->value(2).toString()});
            break;
        case 2:
            if (RevisaFila(*g, true) != FilaLista::Actual)
                return;
            if (ui::MsgBox(kPregunta, ui::vbYesNo + ui::vbQuestion, caption()) == ui::vbYes) {
                core::EjecutaSQL(QStringLiteral("Delete * from TMPF971VEHIC ") + FiltroDeclaracion(m_form.rucListas())
                                 + QStringLiteral(" AND cod_categ='")
                                 + db::sqlEscape(g->value(0).toString()) + QStringLiteral("' ")
                                 + QStringLiteral(" AND des_placa='") + db::sqlEscape(g->value(2).toString())
                                 + QStringLiteral("'"));
                m_form.marcaCambioListas();
            }
            refresca(1, 0);
            return;
        default:
            return;
        }
        m_form.marcaCambioListas();
        refresca(1, posicion);
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
}

void ListasDetalle::grdDistribucion_DblClick()
{
    // In a sent declaration a double click does nothing; otherwise it acts as Modificar.
    if (!m_form.historicoListas())
        cmdDistribucion_Click(1);
}

void ListasDetalle::grdVehiculos_DblClick()
{
    if (!m_form.historicoListas())
        cmdVehiculos_Click(1);
}

void ListasDetalle::grdDistribucion_RowColChange()
{
    // Any cell move marks the declaration changed, with no check of what moved.
    m_form.marcaCambioListas();
}

void ListasDetalle::grdVehiculos_RowColChange()
{
    m_form.marcaCambioListas();
}

} // namespace registros
