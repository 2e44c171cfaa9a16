/*
 * Wires the non-domiciled grid and its buttons to the declaration form and runs their actions.
 * Nuevo and Modificar fill the shared core::gsNoDom* globals (Modificar from the grid's current
 * row) and open frmNoDomic. Eliminar deletes the beneficiary and its expense lines in one
 * transaction. CalculaTotales sums the two amount columns into the total boxes. Each action ends
 * the same way: the form refreshes the list and the totals are recomputed, and the declaration is
 * marked changed after a dialog or a successful delete.
 */
#include "registers/ListaNoDomiciliados.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "core/ui/MuestraFallo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/FormularioListas.h"
#include "registers/ReglasDetalle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace registros {

namespace {

QList<ui::QueryColumn> columnas()
{
    // The column order fixes the indexes read in cmdNoDomic_Click and elimina: 0 Beneficiario, 2
    // direccion, 3 tipo_doc, 4 nro_doc, 5 to 7 the amounts, and 8 cod_pais.
    return {
        {QStringLiteral("Beneficiario"), QStringLiteral("Beneficiario")},
        {QStringLiteral("País"), QStringLiteral("Pais")},
        {QStringLiteral("Dirección"), QStringLiteral("direccion")},
        {QStringLiteral("Tipo de Doc."), QStringLiteral("tipo_doc")},
        {QStringLiteral("Nro. Documento"), QStringLiteral("nro_doc")},
        {QStringLiteral("Gastos y/o costo anual (sólo mayores a S/. 9,600). No sujeto a retención S/."),
         QStringLiteral("No_retencion")},
        {QStringLiteral("Gastos y/o costo anual (sólo mayores a S/. 9,600). Sujeto a retención S/."),
         QStringLiteral("retencion")},
        {QStringLiteral("Monto Retenido"), QStringLiteral("mto_retenido")},
        {QStringLiteral("País"), QStringLiteral("cod_pais"), {}, true},
    };
}

// Whole amounts with thousands separators; for example, 1234567.8 shows as 1,234,568.
const QString kFormatoTotal = QStringLiteral("###,###,###,##0");

} // namespace

ListaNoDomiciliados::ListaNoDomiciliados(FormularioListas &form) : m_form(form)
{
    const auto c = m_form.controlesListas();
    c.grdGastos->setColumns(columnas());
    // The two long captions of the amounts need five lines at the width the grid leaves them.
    CabeceraEnLineas(c.grdGastos, 5);
    for (const auto &[i, b] : c.cmdNoDomic)
        connect(b, &QPushButton::clicked, this, [this, i = i] { cmdNoDomic_Click(i); });
    connect(c.grdGastos, &QAbstractItemView::doubleClicked, this, &ListaNoDomiciliados::grdGastos_DblClick);
    connect(c.grdGastos, &ui::QueryGrid::rowColChange, this, &ListaNoDomiciliados::grdGastos_RowColChange);
}

QString ListaNoDomiciliados::filtro(const QString &ruc) const
{
    // Selects the declarant's rows of the current period and form, with each value escaped for
    // quotes.
    return QStringLiteral(" WHERE DOC_ID_D='") + db::sqlEscape(ruc) + QStringLiteral("'")
           + QStringLiteral(" AND TIP_DOC_D=6") + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo)
           + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario)
           + QStringLiteral("'");
}

void ListaNoDomiciliados::abre(qint16 iAccion)
{
    // iAccion is 0 for Nuevo and 1 for Modificar; the two empty parameters go to frmNoDomic along
    // with the form's own sRuc, bHistorico and sCorrel.
    m_form.abreFormularioListas(iAccion, QStringLiteral("frmNoDomic"), {QString(), QString()});
    // The declaration is marked changed and the list re-read whatever the dialog did.
    m_form.marcaCambioListas();
    m_form.refrescaLista(FormularioListas::Lista::NoDomiciliados);
    CalculaTotales();
}

void ListaNoDomiciliados::cmdNoDomic_Click(int Index)
{
    ui::QueryGrid *g = m_form.controlesListas().grdGastos;
    try {
        switch (Index) {
        case 0:
            // Uses the declarant shown in the form, not sRuc; for a new declaration that comes
            // from the combo.
            core::gsNoDomRuc = m_form.rucMostradoListas();
            abre(0);
            break;
        case 1:
            // Modificar does nothing on an empty grid.
            if (g->rowCount() == 0)
                return;
            core::gsNoDomRuc = m_form.rucMostradoListas();
            core::gsNoDomTipoDoc = g->value(3).toString();
            core::gsNoDomNroDoc = g->value(4).toString();
            core::gsNoDomBeneficiario = g->value(0).toString();
            // The country goes as the code in column 8, not as the name shown in column 1.
            core::gsNoDomPais = g->value(8).toString();
            core::gsNoDomDireccion = g->value(2).toString();
            core::gsNoDomNoRetencion = g->value(5).toString();
            core::gsNoDomRetencion = g->value(6).toString();
            core::gsNoDomMtoRetenido = g->value(7).toString();
            abre(1);
            break;
        case 2:
            // Set before the empty check, because elimina builds its filters from gsNoDomRuc.
            core::gsNoDomRuc = m_form.rucMostradoListas();
            if (g->rowCount() == 0)
                return;
            elimina();
            break;
        default:
            break;
        }
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
}

void ListaNoDomiciliados::elimina()
{
    ui::QueryGrid *g = m_form.controlesListas().grdGastos;
    // vbDefaultButton2 makes No the preselected answer.
    if (ui::MsgBox(QStringLiteral("Si Elimina los datos de No domiciliados eliminará también el detalle de Gastos. "
                                  "¿Confirma que va a eliminar?"),
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, m_form.ventanaListas()->windowTitle())
        != ui::vbYes)
        return;
    const QString t = db::sqlEscape(g->value(3).toString());
    const QString n = db::sqlEscape(g->value(4).toString());
    // The expense lines are matched by the declaration filter plus the beneficiary's document type
    // and number, in both the working and the stored table.
    const QString lineas = FiltroDeclaracion(core::gsNoDomRuc) + QStringLiteral(" AND tipo_doc='") + t
                           + QStringLiteral("'") + QStringLiteral(" AND nro_doc='") + n + QStringLiteral("'");
    // The beneficiary goes with its lines or not at all; the message waits for the rollback.
    QString fallo;
    {
        // Without a commit, the Transaction's end rolls back, so a failing statement undoes the
        // ones run before it.
        db::Transaction tr(*core::gdbDatos);
        for (const QString &sentencia :
             {QStringLiteral("DELETE * FROM F971NODOMIC") + filtro(core::gsNoDomRuc) + QStringLiteral(" AND SEMANA=0")
                  + QStringLiteral(" AND TIPO_DOC='") + t + QStringLiteral("'") + QStringLiteral(" AND NRO_DOC='") + n
                  + QStringLiteral("'"),
              QStringLiteral("Delete * from TMPF971GNDOMRRTA ") + lineas,
              QStringLiteral("Delete * from F971GNDOMRRTA ") + lineas}) {
            // Stops at the first statement that returns an error text; an empty text means it
            // succeeded.
            fallo = core::EjecutaSQLSinMensaje(sentencia);
            if (!fallo.isEmpty())
                break;
        }
        if (fallo.isEmpty())
            tr.commit();
    }
    if (!fallo.isEmpty())
        core::Mensaje(fallo, ui::vbCritical, core::kTituloErrorSQL);
    else
        m_form.marcaCambioListas();
    // The list is refreshed even after a failure, so the grid shows what the table now holds.
    m_form.refrescaLista(FormularioListas::Lista::NoDomiciliados);
    CalculaTotales();
}

void ListaNoDomiciliados::grdGastos_DblClick()
{
    if (!m_form.historicoListas())
        cmdNoDomic_Click(1);
}

void ListaNoDomiciliados::grdGastos_RowColChange()
{
    // A failure in the totals is shown, but the declaration is still marked changed afterwards.
    try {
        CalculaTotales();
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
    m_form.marcaCambioListas();
}

void ListaNoDomiciliados::CalculaTotales()
{
    const auto c = m_form.controlesListas();
    // For a sent declaration, the sums come from the historic table and are limited to its
    // correl's rows.
    const bool historico = m_form.historicoListas();
    // Its own text: gsSQL keeps the list's query.
    const QString sql = QStringLiteral("SELECT sum(val(No_retencion) * 1) as NoRetencion, sum(val(Retencion) * 1) as "
                                 "SiRetencion FROM ")
                  + (historico ? QStringLiteral("HF971NODOMIC") : QStringLiteral("F971NODOMIC"))
                  + QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D='") + db::sqlEscape(m_form.rucMostradoListas())
                  + QStringLiteral("' ") + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo)
                  + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario)
                  + QStringLiteral("'") + QStringLiteral(" AND SEMANA=0")
                  + (historico ? QStringLiteral(" AND CORREL='") + db::sqlEscape(m_form.correlListas()) + QStringLiteral("'")
                               : QString());
    auto rs = core::gdbDatos->OpenRecordset(sql, db::dbOpenSnapshot);
    // Gives empty text, not "0", when the query returns no row or a null sum, as happens when
    // there are no beneficiaries.
    const auto total = [&](const char *campo) {
        if (rs->EOF_())
            return QString();
        const db::Variant v = rs->field(QString::fromLatin1(campo));
        return v.isNull() ? QString() : vb::Format(v.toDouble(), kFormatoTotal);
    };
    c.txtTotalNoSujeto->setText(total("NoRetencion"));
    c.txtTotalSujeto->setText(total("SiRetencion"));
    rs->Close();
}

} // namespace registros
