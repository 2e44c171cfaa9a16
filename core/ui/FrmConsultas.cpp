/*
 * Chooses one of three parameter lists by giOpcionMenu when the dialog is first shown. Each case
 * sets the title and a SELECT and WHERE pair, and the UIT case also changes the column headers.
 * The grid columns then take those headers, and the joined statement goes through gsSQL to
 * cargaGrilla.
 */
#include "core/ui/FrmConsultas.h"

#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/Twips.h"

namespace core {

FrmConsultas::FrmConsultas(QWidget *parent) : ConsultaParametros(parent)
{
    setObjectName(QStringLiteral("FrmConsultas"));
    setWindowTitle(QStringLiteral("Consultas"));
}

void FrmConsultas::Form_Load()
{
    // The size is set before CentraFormulario, so centring uses the final size.
    resize(ui::twipsToPixels(7065), ui::twipsToPixels(4140));
    CentraFormulario(this);
    ui::Hourglass reloj;
    QString codigo = QStringLiteral("Código"), descripcion = QStringLiteral("Descripción");
    QString select, where;
    switch (giOpcionMenu) {
    case 1:
        setWindowTitle(QStringLiteral("Bancos"));
        select = QStringLiteral("SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip ");
        where = QStringLiteral("WHERE NUMERO='004' AND TRIM(ARGUMENTO)<> '00'");
        break;
    case 2:
        setWindowTitle(QStringLiteral("Paises"));
        select = QStringLiteral("SELECT MID(ARGUMENTO,1,4) as codigo,mid(FUNCION,1,36) as descrip ");
        where = QStringLiteral("WHERE NUMERO='976' ORDER BY 2");
        break;
    case 3:
        setWindowTitle(QStringLiteral("UIT"));
        codigo = QStringLiteral("Fecha");
        descripcion = QStringLiteral("Valor");
        // The UIT argumento is read as year, month and day: "20040115" becomes "15/01/2004", and
        // val turns the value text into a number.
        select = QStringLiteral("SELECT mid(ARGUMENTO,7,2) & '/' & mid(ARGUMENTO,5,2)& '/' & left(ARGUMENTO,4) as "
                                "codigo, val(mid(FUNCION,1,12)) as descrip ");
        where = QStringLiteral("WHERE NUMERO='404' ORDER BY 1 DESC");
        break;
    default:
        break;
    }
    // The field names Codigo and descrip match the aliases that every SELECT above gives its two
    // fields.
    m_grid->setColumns({{codigo, QStringLiteral("Codigo")}, {descripcion, QStringLiteral("descrip")}});
    if (select.isEmpty()) {
        // No list asked for: an empty grid, never whatever statement was built last.
        m_grid->setEnabled(false);
        return;
    }
    gsSQL = select + QStringLiteral("FROM PARAM ") + where;
    cargaGrilla();
}

void FrmConsultas::Form_Activate()
{
    // The base activation runs first, then the help context for F1 is set.
    ConsultaParametros::Form_Activate();
    setHelpContextID(1016);
}

} // namespace core
