/*
 * Runs the trial-balance tab: it gives the grid its columns and wires four buttons and the grid's
 * double click to handlers. Those handlers open the detail or import dialog, reseed the working
 * table, or write the historical file. Every handler that may change data ends in trasCambio,
 * which marks the form changed when needed and then, through refresca, reads the grid again and
 * puts back the row that was current. bBalanceConDatos is set by an import and cleared by a
 * completed "&Eliminar", and it decides whether an import asks for confirmation first.
 */
#include "trialbalance/PestanaBalance.h"

#include "core/data/Globales.h"
#include "core/ui/MuestraFallo.h"
#include "platform/db/Database.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"
#include "trialbalance/ArchivoBalanceHistorico.h"
#include "trialbalance/FormularioBalance.h"
#include "trialbalance/SiembraBalance.h"
#include "trialbalance/Totales.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"

#include <QHeaderView>
#include <QPushButton>
#include <QWidget>

namespace balance {

namespace {

// The columns are two text columns (code and description), then one numeric column per Columna in
// enum order, bound by NombreColumna, then an unbound spacer: 17 columns in all.
QList<ui::QueryColumn> columnas()
{
    // captions[k] belongs to Columna k. The loop below reads kColumnas entries, so the list must
    // keep 14 captions in enum order. Runs of blanks only shape where the header wraps each
    // caption.
    static const char *const captions[] = {
        "  Sumas del mayor                 Debe",
        "  Sumas del mayor                Haber",
        "Saldos al 31/12/2004            Deudor",
        "Saldos al 31/12/2004          Acreedor",
        "   Transferencias y         Cancelaciones                 Debe",
        "   Transferencias y         Cancelaciones                Haber",
        "Cuentas de balance             Activo",
        "Cuentas de balance           Pasivo",
        "      Resultados              por naturaleza               Pérdidas",
        "      Resultados              por naturaleza               Ganáncias",
        "Adic. y deduc. para determinar renta neta        Adiciones",
        "Adic. y deduc. para determinar renta neta       Deducciones",
        "     Determinación               del REI                        Debe",
        "     Determinación               del REI                       Haber",
    };
    // Fixed widths: fitting 17 columns to 334 rows would measure every cell at each refresh.
    QList<ui::QueryColumn> c{
        {QStringLiteral("Codigo"), QStringLiteral("codigo"), {}, false, {}, {}, false, ui::twipsToPixels(750)},
        {QStringLiteral("Cuentas"), QStringLiteral("descrip"), {}, false, {}, {}, false, ui::twipsToPixels(3600)}};
    for (int k = 0; k < kColumnas; ++k)
        c.append(ui::QueryColumn{QString::fromUtf8(captions[k]), QLatin1String(NombreColumna(k)),
                                 QStringLiteral("###,###,###,##0"), false, {}, Qt::AlignRight | Qt::AlignVCenter, false,
                                 ui::twipsToPixels(1650)});
    // This is a narrow unbound column after the last amount, with no caption or data.
    c.append(ui::QueryColumn{.unbound = true, .width = ui::twipsToPixels(300)});
    return c;
}

} // namespace

PestanaBalance::PestanaBalance(FormularioBalance &form) : m_form(form)
{
    const auto c = m_form.controlesBalance();
    c.grdBalanceAPP->setColumns(columnas());
    // The captions' blanks break them into lines under the column's width.
    QHeaderView *cabecera = c.grdBalanceAPP->horizontalHeader();
    cabecera->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The header is four text lines high plus 8 pixels, which gives the wrapped captions room.
    cabecera->setFixedHeight(c.grdBalanceAPP->fontMetrics().lineSpacing() * 4 + 8);
    connect(c.cmdDetalleBalance, &QPushButton::clicked, this, &PestanaBalance::cmdDetalleBalance_Click);
    connect(c.CmdEliminar, &QPushButton::clicked, this, &PestanaBalance::CmdEliminar_Click);
    connect(c.CmdImportar, &QPushButton::clicked, this, &PestanaBalance::CmdImportar_Click);
    connect(c.cmdArchivo, &QPushButton::clicked, this, &PestanaBalance::cmdArchivo_Click);
    connect(c.grdBalanceAPP, &QAbstractItemView::doubleClicked, this, &PestanaBalance::grdBalanceAPP_DblClick);
}

QString PestanaBalance::caption() const
{
    return m_form.ventanaBalance()->windowTitle();
}

// A failed refresh is shown to the user, and the current row is still set afterwards.
void PestanaBalance::refresca(int posicion)
{
    try {
        m_form.refrescaBalance();
    } catch (const std::exception &) {
        core::MuestraFallo(std::current_exception());
    }
    m_form.controlesBalance().grdBalanceAPP->setCurrentRow(posicion);
}

void PestanaBalance::trasCambio(bool cambio, int posicion)
{
    // A historic balance is never marked changed, but it is still refreshed.
    if (cambio && !m_form.balanceHistorico())
        m_form.marcaCambioBalance();
    refresca(posicion);
}

void PestanaBalance::cmdDetalleBalance_Click()
{
    ui::QueryGrid *grilla = m_form.controlesBalance().grdBalanceAPP;
    // Column 0 is the code of the current row. It is empty when no row is selected, which is
    // caught before any dialog opens.
    const QString codigo = grilla->text(0);
    if (codigo.isEmpty()) {
        core::goUtil->MuestraMensaje(QStringLiteral("Tiene que seleccionar el registro a modificar."),
                                     QStringLiteral("Error"), 1, 1, 1);
        return;
    }
    // frmDetalleBalance::Form_Cargar reads this global to preselect the account's line.
    core::gsCodCuenta = codigo;
    // The row is taken before the dialog opens so the grid can return to it after the refresh.
    const int posicion = grilla->currentRow();
    bool grabado = false;
    {
        // The dialog lives in this block only, so it is destroyed before the grid is read again.
        frmDetalleBalance editor(m_form.ventanaBalance());
        m_form.muestraDialogoBalance(&editor);
        grabado = editor.grabado();
    }
    trasCambio(grabado, posicion);
}

void PestanaBalance::grdBalanceAPP_DblClick()
{
    // A historic balance opens no detail on a double click.
    if (!m_form.balanceHistorico())
        cmdDetalleBalance_Click();
}

void PestanaBalance::CmdEliminar_Click()
{
    ui::QueryGrid *grilla = m_form.controlesBalance().grdBalanceAPP;
    // With an empty grid there is nothing to delete, and no question is asked.
    if (grilla->rowCount() == 0)
        return;
    const int respuesta = ui::MsgBox(
        QStringLiteral("¿Confirma que va a eliminar la información ingresada en el balance?") + QStringLiteral("\r\n\r\n"),
        ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, caption());
    if (respuesta != ui::vbYes)
        return;
    try {
        ui::Hourglass espera;
        db::Transaction transaccion(*core::gdbDatos);
        // Without importes, SiembraBalance empties TMPF971BALANCE and adds back every account of
        // the chart with no amounts. The commit runs only if it finishes.
        SiembraBalance(*core::gdbDatos);
        transaccion.commit();
    } catch (const std::exception &) {
        // Rolled back: the balance stays as it was.
        core::MuestraFallo(std::current_exception());
        return;
    }
    // The row is marked changed and the flag cleared only after a commit that succeeded.
    trasCambio(true, grilla->currentRow());
    bBalanceConDatos = false;
}

void PestanaBalance::CmdImportar_Click()
{
    try {
        // The check can only raise the flag. A flag set by an earlier import stays set even when
        // the table is now empty.
        if (HayDatosBalance())
            bBalanceConDatos = true;
    } catch (const std::exception &) {
        core::MuestraFallo(std::current_exception());
        // When the check fails, the import does not start at all.
        return;
    }
    if (bBalanceConDatos) {
        const int respuesta =
            ui::MsgBox(QStringLiteral("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?"),
                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Confirmar"));
        if (respuesta != ui::vbYes)
            return;
    }
    bool importado = false;
    {
        frmTransferencia importacion(m_form.ventanaBalance());
        m_form.muestraDialogoBalance(&importacion);
        importado = importacion.importado();
    }
    trasCambio(importado, m_form.controlesBalance().grdBalanceAPP->currentRow());
    // The flag is set after the dialog whether or not it imported anything.
    bBalanceConDatos = true;
}

void PestanaBalance::cmdArchivo_Click()
{
    ui::QueryGrid *grilla = m_form.controlesBalance().grdBalanceAPP;
    const int posicion = grilla->currentRow();
    // When the environment check fails, nothing is written and no message is shown here.
    if (!core::goUtil->VerificaEntorno())
        return;
    if (grilla->rowCount() == 0)
        return;
    // The file's name comes from rucMostradoBalance, while its header comes from rucBalance.
    const QString nombre = ArchivoBalanceHistorico::Nombre(m_form.rucMostradoBalance());
    // gsRutaTmp is joined to the name with no separator added. The same text is shown to the user
    // below.
    const QString ruta = core::gsRutaTmp + nombre;
    bool grabado = false;
    try {
        ui::Hourglass espera;
        ArchivoBalanceHistorico archivo;
        // The header is built before the details, and then Graba writes both to the path and
        // reports whether it succeeded.
        archivo.ArchivoCab971(m_form.rucBalance());
        archivo.ArchivoDet971(*core::gdbDatos);
        grabado = archivo.Graba(ruta);
    } catch (const std::exception &) {
        core::MuestraFallo(std::current_exception());
        return;
    }
    if (!grabado) {
        // An older file of that name stays as it was.
        ui::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + ruta, ui::vbCritical, caption());
        return;
    }
    ui::MsgBox(QStringLiteral("La declaración se encuentra en el directorio ") + core::gsRutaTmp
                   + QStringLiteral(" con el nombre: ") + nombre,
               ui::vbInformation, caption());
    // The grid is refreshed only after the file was written.
    refresca(posicion);
}

} // namespace balance
