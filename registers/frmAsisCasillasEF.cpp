/*
 * Builds the box assistant's window in code and runs it. Form_Cargar sets the captions from
 * sCasilla and sTitulo, loads the grid, attaches the type names and computes the total. Each
 * button goes through cmdAccion_Click, which opens the detail dialogs through AbreFormulario or
 * deletes by SQL, then reloads the grid, restores a row and recomputes the total. refresca,
 * calculaTotal and the delete all narrow TMPF971CASEF with filtro, so they address the same rows.
 * Errors are caught and shown by MuestraFallo, not passed on.
 */
#include "registers/frmAsisCasillasEF.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/MuestraFallo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/ReglasDetalle.h"
#include "registers/ValoresTipoDoc.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace registros {

namespace {

const QString kFormatoTotal = QStringLiteral("##,###,###,###,##0");

} // namespace

frmAsisCasillasEF::frmAsisCasillasEF(QWidget *parent)
    : core::DialogoFijo(parent), lblTitulo(new QLabel(this)), grdDetalleCasilla(new ui::QueryGrid(this)),
      lblDesTot(new QLabel(this)), TxtTotalImp(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmAsisCasillasEF"));
    setWindowTitle(QStringLiteral("Asistente de la Casilla "));
    // Sizes and positions are given in twips and converted to pixels.
    setFixedSize(ui::twipsToPixels(9735), ui::twipsToPixels(5670));

    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    ui::placeTwips(lblTitulo, 180, 120, 9375, 315);

    grdDetalleCasilla->setObjectName(QStringLiteral("grdDetalleCasilla"));
    ui::placeTwips(grdDetalleCasilla, 180, 480, 9375, 3735);
    // The order is load-bearing: refresca sizes columns 5 to 8 by index, and cmdAccion_Click reads
    // the type code and number from columns 5 and 6.
    grdDetalleCasilla->setColumns({
        {QStringLiteral("tip_doc_d"), QStringLiteral("Tip_doc_d"), {}, true},
        {QStringLiteral("Doc_id_d"), QStringLiteral("Doc_id_d"), {}, true},
        {QStringLiteral("Periodo"), QStringLiteral("Periodo"), {}, true},
        {QStringLiteral("Formulario"), QStringLiteral("Formulario"), {}, true},
        {QStringLiteral("casilla"), QStringLiteral("Casilla"), {}, true},
        {QStringLiteral("Tipo de Documento"), QStringLiteral("tipo_doc")},
        {QStringLiteral("Número de documento"), QStringLiteral("nro_doc")},
        {QStringLiteral("Nombre o Razón Social"), QStringLiteral("des_nom_razon")},
        {QStringLiteral("Saldo al 31/12/2004"), QStringLiteral("saldo"), kFormatoTotal},
    });
    // Two header lines; a record selector at the left.
    grdDetalleCasilla->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Room for two wrapped text lines plus 8 pixels, so the long titles fit.
    grdDetalleCasilla->horizontalHeader()->setFixedHeight(2 * grdDetalleCasilla->fontMetrics().height() + 8);
    grdDetalleCasilla->verticalHeader()->setVisible(true);
    grdDetalleCasilla->verticalHeader()->setDefaultSectionSize(grdDetalleCasilla->fontMetrics().height() + 6);
    grdDetalleCasilla->verticalHeader()->setFixedWidth(ui::twipsToPixels(240));
    grdDetalleCasilla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    lblDesTot->setObjectName(QStringLiteral("lblDesTot"));
    lblDesTot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(lblDesTot, 4200, 4320, 3075, 315);
    TxtTotalImp->setObjectName(QStringLiteral("TxtTotalImp"));
    TxtTotalImp->setEnabled(false);
    TxtTotalImp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setBackColor(TxtTotalImp, ui::buttonFaceColor());
    ui::placeTwips(TxtTotalImp, 7320, 4320, 2235, 315);

    // Captions follow the cmdAccion index. orden only decides screen position.
    const char *captions[] = {"&Nuevo", "&Modificar", "&Eliminar", "&Salir", "&Importar"};
    // In the window: Nuevo, Modificar, Eliminar, Importar, Salir.
    const int orden[] = {0, 1, 2, 4, 3};
    for (int k = 0; k < 5; ++k) {
        const int i = orden[k];
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdAccion_%1").arg(i));
        b->setAutoDefault(false);
        // k sets the place, i the identity: Importar (4) stands fourth at x 5850 and Salir (3)
        // last at x 7740.
        ui::placeTwips(b, 180 + k * 1890, 4920, 1635, 405);
        // The lambda captures i, not k, so Importar still reports 4 to cmdAccion_Click.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
        cmdAccion[size_t(i)] = b;
    }
    connect(grdDetalleCasilla, &QAbstractItemView::doubleClicked, this, [this] { grdDetalleCasilla_DblClick(); });
}

QString frmAsisCasillasEF::filtro() const
{
    return FiltroDeclaracion(sRuc)
           + QStringLiteral(" AND casilla='") + db::sqlEscape(sCasilla) + QStringLiteral("'");
}

void frmAsisCasillasEF::Form_Cargar()
{
    setWindowTitle(QStringLiteral("Asistente de la Casilla ") + sCasilla);
    lblTitulo->setText(sTitulo);
    lblDesTot->setText(QStringLiteral("Total Casilla ") + sCasilla + QStringLiteral(" : "));
    try {
        refresca();
        // The 10-character names are used here, not the retention list's 12.
        CargaValoresTipoDoc(*grdDetalleCasilla, TiposDocCasilla());
        // Repaints the cells already on screen so they show names instead of codes.
        grdDetalleCasilla->viewport()->update();
        calculaTotal();
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
    if (bHistorico) {
        // Salir (3) is the only button left enabled, so a sent declaration can only be viewed and
        // closed.
        for (int i : {0, 1, 2, 4})
            cmdAccion[size_t(i)]->setEnabled(false);
    }
    // Boxes 301 and 304 take help context 1033, all others 1035.
    Form_Activate();
}

void frmAsisCasillasEF::Form_Activate()
{
    setHelpContextID(sCasilla == QLatin1String("301") || sCasilla == QLatin1String("304") ? 1033 : 1035);
}

void frmAsisCasillasEF::refresca()
{
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971CASEF") + filtro();
    grdDetalleCasilla->setRecordSource(*core::gdbDatos, core::gsSQL);
    // Fixed widths; the name column takes the room the others leave.
    const int anchos[] = {1500, 1650, 0, 1650};
    // The name column gets whatever width the viewport has left after columns 5, 6 and 8, but
    // never less than 1500 twips. anchos is indexed by c minus 5, so its third entry is never
    // read.
    int resto = grdDetalleCasilla->viewport()->width();
    for (int c : {5, 6, 8}) {
        grdDetalleCasilla->setColumnWidth(c, ui::twipsToPixels(anchos[c - 5]));
        resto -= grdDetalleCasilla->columnWidth(c);
    }
    grdDetalleCasilla->setColumnWidth(7, qMax(ui::twipsToPixels(1500), resto));
}

void frmAsisCasillasEF::calculaTotal()
{
    // saldo is stored as text, hence val. A sum over no rows comes back Null.
    core::gsSQL = QStringLiteral("SELECT sum(val(saldo)) as total FROM TMPF971CASEF") + filtro();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (rs->EOF_()) {
        TxtTotalImp->setText(QString());
    } else {
        const db::Variant total = rs->field(QStringLiteral("total"));
        // No rows: an empty box, not a zero.
        TxtTotalImp->setText(total.isNull() ? QString() : vb::Format(total.toDouble(), kFormatoTotal));
    }
    rs->Close();
}

void frmAsisCasillasEF::abreDetalle(qint16 accion, const QString &tipo, const QString &numero)
{
    // accion is 1 for Nuevo and 2 for Modificar. The box, type code and number go along as extra
    // arguments.
    core::AbreFormulario(sRuc, accion, QStringLiteral("frasiscasillasefing"), QString(), QString(), bHistorico,
                         sCorrel, {sCasilla, tipo, numero});
}

void frmAsisCasillasEF::cmdAccion_Click(int Index)
{
    // Only Modificar changes posicion, so Nuevo, Eliminar and Importar bring the selection back to
    // the first row.
    int posicion = 0;
    try {
        switch (Index) {
        case 0:
            abreDetalle(1, QString(), QString());
            refresca();
            break;
        case 1:
            // Vacia skips to the end, where the total is still recomputed. SinActual returns at
            // once, skipping both the total and Form_Activate.
            if (const FilaLista fila = RevisaFila(*grdDetalleCasilla, false); fila == FilaLista::Vacia)
                break;
            else if (fila == FilaLista::SinActual)
                return;
            posicion = grdDetalleCasilla->currentRow();
            // The stored code, not the name the column shows.
            abreDetalle(2, grdDetalleCasilla->value(5).toString(), grdDetalleCasilla->value(6).toString());
            refresca();
            break;
        case 2:
            if (const FilaLista fila = RevisaFila(*grdDetalleCasilla, true); fila == FilaLista::Vacia)
                break;
            else if (fila == FilaLista::SinActual)
                return;
            if (ui::MsgBox(QStringLiteral("¿ Esta seguro de eliminar el registro ? "), ui::vbYesNo + ui::vbQuestion,
                           windowTitle())
                == ui::vbYes) {
                core::EjecutaSQL(QStringLiteral("Delete * from TMPF971CASEF ") + filtro()
                                 + QStringLiteral(" AND tipo_doc=")
                                 + vb::CStr(vb::Val(grdDetalleCasilla->value(5).toString()))
                                 + QStringLiteral(" AND nro_doc='")
                                 + db::sqlEscape(grdDetalleCasilla->value(6).toString()) + QStringLiteral("'"));
                refresca();
            }
            break;
        case 3:
            // Recomputed before closing so TxtTotalImp holds the current sum when the opener reads
            // it. The return skips the final Form_Activate.
            calculaTotal();
            done(QDialog::Accepted);
            return;
        case 4:
            // iAccion is passed through unchanged, with only the box as an extra argument.
            core::AbreFormulario(sRuc, iAccion, QStringLiteral("frasiscasillasefimp"), QString(), QString(),
                                 bHistorico, sCorrel, {sCasilla});
            refresca();
            break;
        default:
            return;
        }
        // A negative remembered row leaves the selection as it is.
        if (grdDetalleCasilla->rowCount() > 0 && posicion >= 0)
            grdDetalleCasilla->setCurrentRow(posicion);
        calculaTotal();
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
    Form_Activate();
}

void frmAsisCasillasEF::grdDetalleCasilla_DblClick()
{
    // A double-click acts as Modificar, but only for a declaration that has not been sent.
    if (!bHistorico)
        cmdAccion_Click(1);
}

} // namespace registros
