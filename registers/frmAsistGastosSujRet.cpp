/*
 * Lists the expense lines of one non-resident document, chosen by sTipoDoc and sNumeroDoc, from
 * TMPF971GNDOMRRTA, with totals of the taxable base and of the amount withheld. Form_Cargar loads
 * the grid, puts the denomination names of parameter list 930 on column 6 and computes the totals.
 * The buttons open frmGastosNoDomDet to add or modify, delete the current denomination, or close.
 * After each change the grid is reloaded and the totals recomputed. filtro narrows every query to
 * the declaration and the document. Errors are caught and shown by MuestraFallo.
 */
#include "registers/frmAsistGastosSujRet.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/MuestraFallo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/ListaValores.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/ReglasDetalle.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace registros {

namespace {

const QString kFormatoTotal = QStringLiteral("##,###,###,###,##0");

// A boxed, right-aligned label 1800 twips wide, used for both totals.
QLabel *total(const char *nombre, QWidget *padre, int x, int y)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(l, x, y, 1800, 315);
    return l;
}

} // namespace

frmAsistGastosSujRet::frmAsistGastosSujRet(QWidget *parent)
    : core::DialogoFijo(parent), grdPerdidaTributaria(new ui::QueryGrid(this))
{
    setObjectName(QStringLiteral("frmAsistGastosSujRet"));
    setWindowTitle(QStringLiteral("Asistente de Gastos Sujetos a Retención"));
    setFixedSize(ui::twipsToPixels(10215), ui::twipsToPixels(5730));

    auto *cabecera = new QLabel(
        QStringLiteral("Ingresar datos de los Gastos realizados con No domiciliados deducibles de la Renta Bruta :"), this);
    ui::placeTwips(cabecera, 180, 120, 9855, 285);
    grdPerdidaTributaria->setObjectName(QStringLiteral("grdPerdidaTributaria"));
    ui::placeTwips(grdPerdidaTributaria, 180, 450, 9855, 3555);
    // Indices matter: column 6 holds the denomination code that the value list, Modificar and
    // Eliminar all read by index, and columns 7 to 10 are right-aligned below.
    QList<ui::QueryColumn> columnas{
        {QStringLiteral("Tip_doc_d"), QStringLiteral("Tip_doc_d"), {}, true},
        {QStringLiteral("Doc_id_d"), QStringLiteral("Doc_id_d"), {}, true},
        {QStringLiteral("Periodo"), QStringLiteral("Periodo"), {}, true},
        {QStringLiteral("Formulario"), QStringLiteral("Formulario"), {}, true},
        {QStringLiteral("tipo_doc"), QStringLiteral("tipo_doc"), {}, true},
        {QStringLiteral("nro_doc"), QStringLiteral("nro_doc"), {}, true},
        {QStringLiteral("Denominación"), QStringLiteral("Cod_denom")},
        {QStringLiteral("Gasto / Costo"), QStringLiteral("mto_gasto_costo"), QStringLiteral("###,###,###,##0")},
        {QStringLiteral("Porcentaje"), QStringLiteral("mto_tasa")},
        {QStringLiteral("Base Imponible"), QStringLiteral("mto_base"), QStringLiteral("###,###,###,##0.00")},
        {QStringLiteral("Monto Retenido"), QStringLiteral("mto_retenc"), QStringLiteral("###,###,###,##0.00")},
    };
    for (int c = 7; c <= 10; ++c)
        columnas[c].alignment = Qt::AlignRight | Qt::AlignVCenter;
    grdPerdidaTributaria->setColumns(columnas);
    grdPerdidaTributaria->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grdPerdidaTributaria->verticalHeader()->setVisible(true);
    // The row selector is as wide as one text line is high.
    grdPerdidaTributaria->verticalHeader()->setFixedWidth(grdPerdidaTributaria->fontMetrics().height());

    auto *base = new QLabel(QStringLiteral("Total Base Imponible :"), this);
    base->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(base, 3600, 4125, 2400, 315);
    lblTotBase = total("lblTotBase", this, 6060, 4110);
    auto *retenido = new QLabel(QStringLiteral("Total Monto Retenido :"), this);
    retenido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(retenido, 3600, 4500, 2400, 315);
    lblTotMtoRet = total("lblTotMtoRet", this, 6060, 4485);

    const char *captions[] = {"&Nuevo", "&Modificar", "&Eliminar", "&Salir"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdAccion_%1").arg(i));
        b->setAutoDefault(false);
        // Buttons 0 to 2 stand at x 180, 1680 and 3180. Salir moves 3855 further out, to 8535.
        ui::placeTwips(b, 180 + i * 1500 + (i == 3 ? 3855 : 0), 5040, 1335, 405);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
        cmdAccion[size_t(i)] = b;
    }
    setHelpContextID(1036);
}

QString frmAsistGastosSujRet::filtro() const
{
    return FiltroDeclaracion(sRuc)
           + QStringLiteral(" AND tipo_doc='") + db::sqlEscape(sTipoDoc) + QStringLiteral("'")
           + QStringLiteral(" AND nro_doc='") + db::sqlEscape(sNumeroDoc) + QStringLiteral("'");
}

void frmAsistGastosSujRet::Form_Cargar()
{
    try {
        refresca();
        CargaValoresDenominacion();
        totales();
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
    setHelpContextID(1036);
}

void frmAsistGastosSujRet::CargaValoresDenominacion()
{
    core::gsSQL = QStringLiteral("Select funcion,argumento From param Where numero='930' Order by val(argumento)");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    ui::ListaValores lista;
    for (; !rs->EOF_(); rs->MoveNext())
        lista.agrega(rs->field(QStringLiteral("argumento")).toString(),
                     vb::Left(rs->field(QStringLiteral("funcion")).toString(), 70));
    rs->Close();
    grdPerdidaTributaria->queryModel()->setValueList(6, lista);
}

void frmAsistGastosSujRet::refresca()
{
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971GNDOMRRTA") + filtro();
    grdPerdidaTributaria->setRecordSource(*core::gdbDatos, core::gsSQL);
}

void frmAsistGastosSujRet::totales()
{
    // Both amounts are stored as text, hence val. With no lines each sum is Null, which leaves its
    // label blank.
    core::gsSQL = QStringLiteral("SELECT sum(val(mto_base)) as totbase, sum(val(mto_retenc)) as totretenc FROM "
                                 "TMPF971GNDOMRRTA")
                  + filtro();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // Each total checks for EOF on its own, so an empty result blanks both labels.
    const auto texto = [&](const char *campo) {
        if (rs->EOF_())
            return QString();
        const db::Variant v = rs->field(QString::fromLatin1(campo));
        return v.isNull() ? QString() : vb::Format(v.toDouble(), kFormatoTotal);
    };
    lblTotBase->setText(texto("totbase"));
    lblTotMtoRet->setText(texto("totretenc"));
    rs->Close();
}

void frmAsistGastosSujRet::abreLinea(qint16 accion, const QString &servicio)
{
    // The document's type and number go along, plus the denomination code, which is empty for a
    // new line.
    core::AbreFormulario(sRuc, accion, QStringLiteral("frmGastosNoDomDet"), QString(), QString(), bHistorico, sCorrel,
                         {sTipoDoc, sNumeroDoc, servicio});
}

void frmAsistGastosSujRet::cmdAccion_Click(int Index)
{
    try {
        switch (Index) {
        case 0:
            // accion is 0 for Nuevo and 1 for Modificar here, not the 1 and 2 the box assistant
            // uses.
            abreLinea(0, QString());
            refresca();
            break;
        case 1:
            if (const FilaLista fila = RevisaFila(*grdPerdidaTributaria, false); fila == FilaLista::Vacia)
                break;
            else if (fila == FilaLista::SinActual)
                return;
            // The denomination code identifies the line within the document.
            abreLinea(1, grdPerdidaTributaria->value(6).toString());
            refresca();
            break;
        case 2:
            if (const FilaLista fila = RevisaFila(*grdPerdidaTributaria, true); fila == FilaLista::Vacia)
                break;
            else if (fila == FilaLista::SinActual)
                return;
            if (ui::MsgBox(QStringLiteral("¿ Esta seguro de eliminar el registro ? "), ui::vbYesNo, windowTitle())
                == ui::vbYes) {
                // Deletes every row of the document with that denomination code.
                core::EjecutaSQL(QStringLiteral("Delete * from TMPF971GNDOMRRTA ") + filtro()
                                 + QStringLiteral(" AND cod_denom='")
                                 + db::sqlEscape(grdPerdidaTributaria->value(6).toString()) + QStringLiteral("'"));
                refresca();
            }
            break;
        case 3:
            // Closes without recomputing the totals. The return also skips the final help reset.
            done(QDialog::Accepted);
            return;
        default:
            return;
        }
        // Reached after each change, and also when Modificar or Eliminar found the list empty.
        totales();
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
    setHelpContextID(1036);
}

} // namespace registros
