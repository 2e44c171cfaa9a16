/*
 * Fills ListaDesplegable combos from Param rows and selects entries by key prefix. Each filler
 * clears the combo, may add a blank first item, stores its statement in the shared gsSQL and adds
 * one fixed-layout text per row. The two document-type fillers share one statement and one item
 * builder and differ only in the name column they read.
 */
#include "core/ui/Combos.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/ListaDesplegable.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"

#include <QComboBox>

namespace core {

namespace {

// Width of the blank first item in every filler.
const int kAnchoBlanco = 75;

// The statement of the document-type fillers; `condicion` narrows the rows further.
QString sqlTiposDoc(qint16 posicionFlag, const QString &columnaNombre, const QString &condicion = QString())
{
    // format(...,'00') pads the code, so Argumento "6" is listed as "06"; rows are kept when
    // Funcion has "1" at posicionFlag and are ordered by characters 56-57 of Funcion.
    return QStringLiteral(" SELECT format(trim(Par1.Argumento),'00') as Codigo,") + columnaNombre
           + QStringLiteral(", mid(Par1.Funcion,46,2) as LenDoc , mid(Par1.Funcion,128,1) as TipoDato,"
                            " mid(Par1.Funcion,130,1) as TipoLongitud")
           + QStringLiteral(" FROM Param as Par1 ")
           + QStringLiteral(" WHERE Par1.Numero = '044' and mid(Funcion,") + QString::number(posicionFlag)
           + QStringLiteral(",1)='1' ") + condicion + QStringLiteral(" Order By mid(Funcion,56,2)");
}

// One item of a document-type list, from the current row of that statement.
QString itemTipoDoc(const db::Recordset &rs)
{
    // The code, the separator and the name take 2 + 5 + 60 characters, which is the part
    // CaraTipoDoc keeps.
    return rs.field(QStringLiteral("Codigo")).toString() + QStringLiteral("  -  ")
           + goUtil->RellenaTexto(rs.field(QStringLiteral("TipoDoc")).toString(), 60)
           + Trim(rs.field(QStringLiteral("LenDoc")).toString()) + QLatin1Char(' ')
           + Trim(rs.field(QStringLiteral("TipoDato")).toString()) + QLatin1Char(' ')
           + Trim(rs.field(QStringLiteral("TipoLongitud")).toString());
}

void cargaTiposDoc(ui::ListaDesplegable *combo, qint16 posicionFlag, bool blancoPrimero, const QString &columnaNombre)
{
    combo->clear();
    if (blancoPrimero)
        combo->addItem(vb::Space(kAnchoBlanco));
    // gsSQL is shared state: it still holds this statement after the call.
    gsSQL = sqlTiposDoc(posicionFlag, columnaNombre);
    auto rs = gdbDatos->OpenRecordset(gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        combo->addItem(itemTipoDoc(*rs));
    rs->Close();
    // The open list shows each type's code and name, not the length and kinds after them.
    combo->setCaraLineas(CaraTipoDoc());
}

} // namespace

ui::ListaDesplegable::Cara CaraTipoDoc()
{
    // 67 characters: the two-digit code, "  -  " and the name filled to 60.
    return ui::ListaDesplegable::primeros(2 + 5 + 60);
}

void CargaComboTipoDoc(ui::ListaDesplegable *combo, qint16 posicionFlag, bool blancoPrimero)
{
    cargaTiposDoc(combo, posicionFlag, blancoPrimero, QStringLiteral("mid(Par1.Funcion,1,30) as TipoDoc"));
}

void CargaComboTipoDocCorto(ui::ListaDesplegable *combo, qint16 posicionFlag, bool blancoPrimero)
{
    cargaTiposDoc(combo, posicionFlag, blancoPrimero, QStringLiteral("mid(Par1.Funcion,32,11) as TipoDoc"));
}

QString ItemTipoDoc(const QString &codigo, qint16 posicionFlag)
{
    // The code is trimmed and escaped before it is compared with Argumento.
    gsSQL = sqlTiposDoc(posicionFlag, QStringLiteral("mid(Par1.Funcion,1,30) as TipoDoc"),
                        QStringLiteral(" and Par1.Argumento='") + db::sqlEscape(Trim(codigo)) + QStringLiteral("' "));
    auto rs = gdbDatos->OpenRecordset(gsSQL, db::dbOpenSnapshot);
    // Only the first matching row is used; with no row the answer is a null QString.
    const QString item = rs->EOF_() ? QString() : itemTipoDoc(*rs);
    rs->Close();
    return item;
}

void CargaComboParam(ui::ListaDesplegable *combo, const QString &numero, const QString &patron, qint16 longitud,
                     qint16 inicio, bool blancoPrimero, quint8 columnaOrden)
{
    combo->clear();
    if (blancoPrimero)
        combo->addItem(vb::Space(kAnchoBlanco));
    // columnaOrden is a position in the select list: 1 orders by Argumento, 2 by the cut Funcion.
    gsSQL = QStringLiteral(" Select Argumento,mid(Funcion,") + QString::number(inicio) + QLatin1Char(',')
            + QString::number(longitud) + QStringLiteral(") as Func From Param  Where Numero = '")
            + db::sqlEscape(numero) + QStringLiteral("' and Argumento Like '") + db::sqlEscape(patron)
            + QStringLiteral("' Order By ") + QString::number(columnaOrden);
    auto rs = gdbDatos->OpenRecordset(gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString func = rs->field(QStringLiteral("Func")).toString();
        // A slice of Funcion whose first 15 characters are blank adds no description, leaving only
        // the key and five blanks.
        const QString descripcion = Trim(vb::Left(func, 15)).isEmpty() ? QString() : func;
        combo->addItem(goUtil->RellenaTexto(rs->field(QStringLiteral("Argumento")).toString(), 12)
                       + vb::Space(5) + descripcion);
    }
    rs->Close();
}

void SeleccionaCombo(QComboBox *combo, const QString &clave, qint16 longitud)
{
    if (combo->count() == 0)
        return;
    combo->setCurrentIndex(0);
    const QString buscada = Trim(clave);
    for (int i = 0; i < combo->count(); ++i) {
        // Each step changes the current index before testing, so a match at item 5 has first
        // passed through items 0 to 4.
        combo->setCurrentIndex(i);
        if (Trim(vb::Left(combo->itemText(i), longitud)) == buscada)
            break;
    }
}

} // namespace core
