// The declarant: the declarant list of a new declaration and its choice (refused when the
// declarant already has a declaration of the period), the name whose change loads the
// declaration, the accountant's zone list and the geographic code.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/store/ListaCasillas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"

#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// A database error of the declarant's lists: its description and number under "Error".
void muestraError(const db::JetError &e)
{
    ui::MsgBox(e.description() + QStringLiteral(" (") + QString::number(e.number()) + QStringLiteral(")"),
               ui::vbCritical, QStringLiteral("Error"));
}

} // namespace

void Frm869::CargaComboRuc()
{
    core::gsSQL = core::ArmaSQLContribuyentes(core::gsFormulario);
    try {
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            // RUC and name by position; a Null reads as the empty text.
            const QString ruc = core::Trim(vb::Left(rs->field(1).toString(), 11));
            CmbRuc->addItem(ruc + vb::Space(7) + rs->field(3).toString());
        }
        rs->Close();
    } catch (const db::JetError &e) {
        muestraError(e);
    }
}

void Frm869::CargaComboZona()
{
    core::gsSQL = QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero='030' ; ");
    CmbZona->addItem(vb::Space(115)); // no zone
    try {
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            CmbZona->addItem(vb::Left(rs->field(QStringLiteral("funcion")).toString(), 15) + vb::Space(100)
                             + rs->field(QStringLiteral("argumento")).toString());
        rs->Close();
    } catch (const db::JetError &e) {
        muestraError(e);
    }
}

namespace {

// A list as wide as its arrow and frame with an 11-digit RUC inside.
int anchoParaRuc(const QComboBox *lista)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.editable = false;
    const QSize texto(ui::anchoTextoFijo(lista, QStringLiteral("99999999999")) + 2,
                      lista->fontMetrics().height());
    return lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, texto, lista).width();
}

} // namespace

void Frm869::CmbRuc_Click()
{
    const QString item = CmbRuc->currentText();
    // C.1: the name, from position 16 (three blanks before an 11-character RUC's name).
    TxtRazon->setText(vb::Mid(item, 16, 50));
    // C.2: the RUC alone shows; the name beside it. 1370 twips, or what the RUC needs in this font.
    CmbRuc->setFixedWidth(qMax(ui::twipsToPixels(1370), anchoParaRuc(CmbRuc)));
    core::AnchoCombo(this, CmbRuc, 65);
    if (iAccion != 0)
        return;

    const QString ruc = core::Trim(vb::Left(item, 11));
    core::gsSQL = QStringLiteral("SELECT * FROM CAB") + QStringLiteral(" WHERE DOC_ID_D='") + db::sqlEscape(ruc)
                  + QStringLiteral("'") + QStringLiteral(" AND TIP_DOC_D=6") + QStringLiteral(" AND PERIODO='")
                  + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='")
                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    bool existe;
    try {
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        existe = !rs->EOF_();
        rs->Close();
    } catch (const db::JetError &e) {
        // An unchecked choice is a refused one: the gate, Grabar and Validar ask for a declarant.
        muestraError(e);
        sRuc.clear();
        sDeclNueva.clear();
        CmbRuc->setCurrentIndex(-1);
        return;
    }
    if (!existe) {
        sDeclNueva = QStringLiteral("S");
        sRuc = ruc;
        TxtTelefono->setFocus(Qt::OtherFocusReason);
        core::ActualizaBarraEstado(ruc, core::Trim(TxtRazon->text()), core::gsPeriodo, core::gsFormulario);
        AlgunCambio = true;
        return;
    }
    SSTab1->setCurrentIndex(0);
    sDeclNueva = QStringLiteral("N");
    ui::MsgBox(QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar declaración "
                              "o elija otro contribuyente."),
               ui::vbOKOnly + ui::vbCritical, caption());
    CmbRuc->setFocus(Qt::OtherFocusReason);
    sRuc.clear();
}

void Frm869::TxtRazon_Change()
{
    // A new declaration loads nothing: the name changes before the choice is accepted, so the
    // declarant in sRuc would be the one chosen before. Its boxes are emptied instead.
    const bool encontrada = iAccion != 0 && CargaDeclaracion();
    if (!encontrada) {
        for (qint16 n : ListaCasillas)
            setBoxText(n, QString());
    }
}

void Frm869::TxtUbigeo_Change()
{
    core::gsUbigeo = core::Trim(TxtUbigeo->text());
    // A code picked by the user is a change of the declaration.
    if (!bCargando)
        AlgunCambio = true;
}
