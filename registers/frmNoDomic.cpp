/*
 * Builds the non-domiciled beneficiary dialog and carries one row of F971NODOMIC from the screen
 * to the database. The constructor places the controls in twips and wires key filters, focus
 * formatting and paste guards. CargaListas fills the countries, and Form_Activate copies the
 * handed-over globals into the fields in modify mode. A key pressed in txtConRetencion locks the
 * document key and opens the expense-lines assistant, whose two totals fill the retention boxes.
 * Valida, ExisteRegistro, GrabaRegistro and SalirSinGrabar find the row through sqlBeneficiario,
 * and escribeColumnas writes its columns.
 */
#include "registers/frmNoDomic.h"

#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/Combos.h"
#include "core/ui/MuestraFallo.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/ComboCodigo.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Message.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/EventosFoco.h"
#include "registers/ReglasDetalle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace registros {

namespace {

// Character codes of Enter and Backspace, compared against the key values the filters receive.
constexpr int kEnter = 13;
constexpr int kRetroceso = 8;
// VB-style patterns: kMostrado groups thousands and keeps a lone 0, so 1234567 shows as 1,234,567;
// kGuardado drops the separators, so the same amount is stored as 1234567.
const QString kMostrado = QStringLiteral("###,###,###,##0");
const QString kGuardado = QStringLiteral("###########0");

// Letters A-Z and a-z, digits, Backspace and (when allowed) the blank.
bool teclaDeTexto(int tecla, bool blanco)
{
    // The filters below turn a false result into 0, the same value they return for keys they
    // consume themselves.
    return (tecla >= 'A' && tecla <= 'Z') || (tecla >= 'a' && tecla <= 'z') || (tecla >= '0' && tecla <= '9')
           || tecla == kRetroceso || (blanco && tecla == ' ');
}

// An amount box's text as stored: bare digits, "0" when empty.
QString guardado(const QString &texto)
{
    // Example: "1,500" is stored as "1500", and an empty box gives "0" rather than empty text.
    return texto.isEmpty() ? QStringLiteral("0") : vb::Format(texto, kGuardado);
}

} // namespace

frmNoDomic::frmNoDomic(QWidget *parent)
    : DialogoAccion(QStringLiteral("&Aceptar"), QStringLiteral("Ya se registró el gasto."), 1036, parent)
{
    setObjectName(QStringLiteral("frmNoDomic"));
    setWindowTitle(QStringLiteral("Gastos Realizados con no domiciliados deducibles de la Renta Bruta"));
    setFixedSize(ui::twipsToPixels(8760), ui::twipsToPixels(5820));

    auto *datos = new QGroupBox(QStringLiteral("Datos del no domiciliado"), this);
    ui::placeTwips(datos, 120, 120, 8520, 2940);
    auto *ident = new QGroupBox(QStringLiteral("Identificación"), datos);
    ui::placeTwips(ident, 120, 240, 4560, 1095);
    EtiquetaEn(QStringLiteral("Tipo de Documento  :"), ident, 120, 300, 2340);
    txtTipoDoc = CajaEn("txtTipoDoc", 15, ident, 2520, 270, 1920);
    EtiquetaEn(QStringLiteral("Número de Documento :"), ident, 120, 690, 2340);
    txtNumDoc = CajaEn("txtNumDoc", 15, ident, 2520, 660, 1920);
    auto *benef = new QGroupBox(QStringLiteral("Beneficiario"), datos);
    ui::placeTwips(benef, 4800, 240, 3600, 1095);
    TxtBeneficiario = CajaEn("TxtBeneficiario", 25, benef, 120, 420, 3360);
    auto *domicilio = new QGroupBox(QStringLiteral("Domicilio"), datos);
    ui::placeTwips(domicilio, 120, 1440, 8280, 1335);
    EtiquetaEn(QStringLiteral("País :"), domicilio, 120, 330, 1000);
    // The country's code shows in the list; its name in the label beside it.
    cboPais = new ui::ComboCodigo(4, domicilio);
    cboPais->setObjectName(QStringLiteral("cboPais"));
    ui::placeTwips(cboPais, 1200, 300, 1200, 315);
    lblPais = new QLabel(domicilio);
    lblPais->setObjectName(QStringLiteral("lblPais"));
    ui::placeTwips(lblPais, 2520, 330, 5640, 285);
    EtiquetaEn(QStringLiteral("Dirección :"), domicilio, 120, 780, 1000);
    txtDireccion = CajaEn("txtDireccion", 30, domicilio, 1200, 750, 6960);

    auto *gastos = new QGroupBox(QStringLiteral("Gastos y/o costo anual (sólo mayores a 3 UIT)"), this);
    ui::placeTwips(gastos, 120, 3180, 5280, 1335);
    EtiquetaEn(QStringLiteral("No Sujeto a Retención :"), gastos, 120, 360, 2400);
    txtSinRetencion = CajaEn("txtSinRetencion", 12, gastos, 2640, 330, 2400);
    EtiquetaEn(QStringLiteral("Sujeto a Retención :"), gastos, 120, 810, 2400);
    txtConRetencion = CajaEn("txtConRetencion", 0, gastos, 2640, 780, 2400);
    auto *retenido = new QGroupBox(QStringLiteral("Monto Retenido"), this);
    ui::placeTwips(retenido, 5520, 3180, 3120, 1335);
    txtMontoRetenido = CajaEn("txtMontoRetenido", 0, retenido, 240, 555, 2640);
    for (CajaTexto *c : {txtSinRetencion, txtConRetencion, txtMontoRetenido})
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Locked so no key edits it directly: its key filter always returns 0 and may open the
    // assistant instead, whose total is written into it by code.
    txtConRetencion->setBloqueada(true);
    ui::setBackColor(txtConRetencion, QColor(Qt::cyan));
    ui::setBloqueadaGris(txtMontoRetenido);

    ui::placeTwips(cmdAccion[0], 5760, 4860, 1215, 375);
    ui::placeTwips(cmdAccion[1], 7200, 4860, 1215, 375);

    // Text fields: the utility's text filter, then letters, digits, Backspace and the blank.
    const auto texto = [this](CajaTexto *c, bool blanco, bool cambia) {
        ui::KeyFilter::install(c, [this, blanco, cambia](int tecla) {
            if (ui::AvanzaConEnter(tecla))
                return 0;
            if (cambia)
                marcaCambio();
            tecla = core::goUtil->FiltraTeclaTexto(tecla);
            return teclaDeTexto(tecla, blanco) ? tecla : 0;
        });
    };
    // Only the document number refuses the blank, and only the beneficiary's keys leave the change
    // mark alone.
    texto(txtTipoDoc, true, true);
    texto(txtNumDoc, false, true);
    texto(TxtBeneficiario, true, false);
    texto(txtDireccion, true, true);
    // Amount boxes: only txtSinRetencion marks a change from the keyboard; txtMontoRetenido is
    // locked gray, and its changes are caught by the textChanged connection below.
    for (CajaTexto *c : {txtSinRetencion, txtMontoRetenido}) {
        ui::KeyFilter::install(c, [this, c](int tecla) {
            if (ui::AvanzaConEnter(tecla))
                return 0;
            if (c == txtSinRetencion)
                marcaCambio();
            return core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0);
        });
    }
    ui::KeyFilter::install(cboPais, ui::TeclaAvanzaConEnter);
    // Every key goes to txtConRetencion_KeyPress; returning 0 keeps the key itself out of the box.
    ui::KeyFilter::install(txtConRetencion, [this](int tecla) {
        txtConRetencion_KeyPress(tecla);
        return 0;
    });
    // Text written by code into these two boxes, the assistant's totals included, sets bCambio
    // directly rather than through marcaCambio.
    for (CajaTexto *c : {txtConRetencion, txtMontoRetenido})
        connect(c, &QLineEdit::textChanged, this, [this] { bCambio = true; });
    // One handler rewrites the text with the box's plain pattern for editing; the other raises the
    // limit to 15 for the separators and regroups it. The all-# pattern of txtSinRetencion leaves
    // a zero blank while editing, and the trailing 0 of the other two keeps it visible.
    const std::pair<CajaTexto *, const char *> entradas[] = {
        {txtSinRetencion, "############"}, {txtConRetencion, "###########0"}, {txtMontoRetenido, "##########0"}};
    for (const auto &[c, formato] : entradas) {
        EventosFoco::instala(
            c, [c = c, f = QString::fromLatin1(formato)] { c->setText(vb::Format(c->text(), f)); },
            [c = c] {
                c->setLimite(15);
                c->setText(vb::Format(c->text(), kMostrado));
            });
    }
    // No country (the list refilled) shows no name.
    connect(cboPais, &QComboBox::currentIndexChanged, this,
            [this] { lblPais->setText(core::Trim(vb::Mid(cboPais->currentText(), 5))); });
    for (CajaTexto *c : {txtTipoDoc, txtNumDoc, TxtBeneficiario, txtDireccion, txtSinRetencion, txtConRetencion,
                         txtMontoRetenido})
        ui::PasteGuard::install(c);

    // Tab order follows the screen from the document key down to the two buttons.
    QWidget *orden[] = {txtTipoDoc,      txtNumDoc,       TxtBeneficiario,  cboPais,      txtDireccion,
                        txtSinRetencion, txtConRetencion, txtMontoRetenido, cmdAccion[0], cmdAccion[1]};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void frmNoDomic::CargaComboPais(ui::ListaDesplegable *cboCombo, const QString &sNumParm, const QString &slike,
                                int iLenFuncion, int iDesde, bool pbElementoBlanco)
{
    core::CargaComboParam(cboCombo, sNumParm, slike, qint16(iLenFuncion), qint16(iDesde), pbElementoBlanco, 2);
    // The home country is no beneficiary's.
    for (int i = cboCombo->count() - 1; i >= 0; --i) {
        // Walked from the end, so removing an item shifts only items already checked; the first
        // four characters of each item are its country code.
        if (vb::Left(cboCombo->itemText(i), 4) == QLatin1String("9589"))
            cboCombo->removeItem(i);
    }
}

void frmNoDomic::CargaListas()
{
    // Countries from parameter 976 with pattern "*" and no blank first item; Valida refuses a save
    // while no country is current.
    core::AnchoCombo(this, cboPais, 40);
    CargaComboPais(cboPais, QStringLiteral("976"), QStringLiteral("*"), 40, 1, false);
}

void frmNoDomic::CargaRegistro()
{
    // The row comes in the hand-over, shown at activation; the key cannot change.
    txtTipoDoc->setEnabled(false);
    txtNumDoc->setEnabled(false);
}

void frmNoDomic::Form_Activate()
{
    DialogoDetalle::Form_Activate();
    // Later activations, such as the return from the assistant, leave the fields as they are.
    if (m_llenado)
        return;
    m_llenado = true;
    if (!modoModifica()) {
        // The document type box is disabled once the assistant has been opened, so it gets the
        // focus only before that.
        if (txtTipoDoc->isEnabled())
            txtTipoDoc->setFocus(Qt::OtherFocusReason);
        return;
    }
    TxtBeneficiario->setFocus(Qt::OtherFocusReason);
    txtTipoDoc->setText(core::gsNoDomTipoDoc);
    txtNumDoc->setText(core::gsNoDomNroDoc);
    TxtBeneficiario->setText(core::gsNoDomBeneficiario);
    // The handed-over code is matched against each item's first four characters; with no match the
    // list keeps its current item.
    for (int i = 0; i < cboPais->count(); ++i) {
        if (vb::Left(cboPais->itemText(i), 4) == core::Trim(core::gsNoDomPais)) {
            cboPais->setCurrentIndex(i);
            break;
        }
    }
    txtDireccion->setText(core::gsNoDomDireccion);
    const std::pair<CajaTexto *, QString *> montos[] = {{txtSinRetencion, &core::gsNoDomNoRetencion},
                                                        {txtConRetencion, &core::gsNoDomRetencion},
                                                        {txtMontoRetenido, &core::gsNoDomMtoRetenido}};
    for (const auto &[c, valor] : montos)
        c->setText(valor->isEmpty() ? QStringLiteral("0") : *valor);
}

// Selects the declarant's beneficiary rows (gsNoDomRuc, TIP_DOC_D 6) for the current period and
// form. semana adds SEMANA=0 and is used only when saving a modification. Every value goes through
// sqlEscape before it is quoted.
QString frmNoDomic::sqlBeneficiario(const QString &tipo, const QString &numero, bool semana) const
{
    return QStringLiteral("SELECT * FROM F971NODOMIC") + QStringLiteral(" WHERE DOC_ID_D='")
           + db::sqlEscape(core::gsNoDomRuc) + QStringLiteral("'") + QStringLiteral(" AND TIP_DOC_D=6")
           + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'")
           + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario) + QStringLiteral("'")
           + (semana ? QStringLiteral(" AND SEMANA=0") : QString()) + QStringLiteral(" AND TIPO_DOC='")
           + db::sqlEscape(tipo) + QStringLiteral("'") + QStringLiteral(" AND NRO_DOC='") + db::sqlEscape(numero)
           + QStringLiteral("'");
}

// True when the typed type and number already have a row, whatever its SEMANA; the query is also
// left in gsSQL.
bool frmNoDomic::documentoGuardado()
{
    core::gsSQL = sqlBeneficiario(txtTipoDoc->text(), txtNumDoc->text(), false);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const bool existe = !rs->EOF_();
    rs->Close();
    return existe;
}

void frmNoDomic::txtConRetencion_KeyPress(int &KeyAscii)
{
    // Checked before the key itself, so any key in the box, even one refused below, shows this
    // message while the document key is incomplete.
    if (txtTipoDoc->text().isEmpty() || txtNumDoc->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Antes de ingresar el detalle debe registrar el Tipo y Número de Documento"),
                   ui::vbOKOnly + ui::vbCritical, windowTitle());
        return;
    }
    try {
        // A stored beneficiary is modified from the list: its lines are not this dialog's.
        if (!modoModifica() && txtNumDoc->isEnabled() && documentoGuardado()) {
            rechaza(mensajeExiste(), txtNumDoc);
            return;
        }
        // The key is locked on the first key press that gets this far, whatever the key; because
        // txtNumDoc is then disabled, the stored-document check above is not repeated.
        for (CajaTexto *c : {txtTipoDoc, txtNumDoc}) {
            c->setEnabled(false);
            ui::setBackColor(c, ui::buttonFaceColor());
        }
        if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == kRetroceso || KeyAscii == kEnter))
            return;
        // The assistant gets the declarant, the mode, the historic flag, sCorrel and the document
        // key. It returns one text holding the base total in characters 1-30 and the retained
        // total in 31-60, each trimmed below, with an empty part shown as 0.
        const QString totales =
            core::AbreFormulario(sRuc, iAccion, QStringLiteral("frmAsistGastosSujRet"), QString(), QString(),
                                 bHistorico, sCorrel, {txtTipoDoc->text(), txtNumDoc->text()})
                .toString();
        ui::EnviaTecla(QStringLiteral("TAB"));
        const QString base = core::Trim(vb::Mid(totales, 1, 30));
        const QString retenido = core::Trim(vb::Mid(totales, 31, 30));
        txtConRetencion->setText(base.isEmpty() ? QStringLiteral("0") : base);
        txtMontoRetenido->setText(retenido.isEmpty() ? QStringLiteral("0") : retenido);
    } catch (...) {
        // Database or assistant failures are shown here instead of escaping the key filter.
        core::MuestraFallo(std::current_exception());
    }
}

bool frmNoDomic::Valida()
{
    // Checked in order, and the first empty field is reported and focused, so one message shows at
    // a time.
    const std::pair<CajaTexto *, const char *> obligatorios[] = {
        {txtTipoDoc, "Ingrese el tipo de documento."},
        {txtNumDoc, "Ingrese el número de documento."},
        {TxtBeneficiario, "Ingrese el beneficiario."},
    };
    for (const auto &[c, mensaje] : obligatorios) {
        if (core::Trim(c->text()).isEmpty()) {
            rechaza(QString::fromUtf8(mensaje), c);
            return false;
        }
    }
    // No current item (index below 0) counts as no country, as does an item whose first four
    // characters are blank.
    if (core::Trim(vb::Left(cboPais->currentIndex() < 0 ? QString() : cboPais->currentText(), 4)).isEmpty()) {
        rechaza(QStringLiteral("Ingrese el País."), cboPais);
        return false;
    }
    if (core::Trim(txtDireccion->text()).isEmpty()) {
        rechaza(QStringLiteral("Ingrese la dirección."), txtDireccion);
        return false;
    }
    // Either amount alone is enough, and a 0 counts as entered because only blank text is refused.
    if (core::Trim(txtSinRetencion->text()).isEmpty() && core::Trim(txtConRetencion->text()).isEmpty()) {
        rechaza(QStringLiteral("Debe ingresar por lo menos una de las dos cantidades, No sujeto a retención o "
                               "Sujeto a retención."),
                txtSinRetencion);
        return false;
    }
    return true;
}

QWidget *frmNoDomic::focoExiste() const
{
    return TxtBeneficiario;
}

bool frmNoDomic::ExisteRegistro()
{
    return documentoGuardado();
}

// The caller must already have the record in add or edit mode. The key columns are not written
// here, and Update commits what was set.
void frmNoDomic::escribeColumnas(db::Recordset &rs)
{
    rs.setField(QStringLiteral("Beneficiario"), TxtBeneficiario->text());
    rs.setField(QStringLiteral("cod_pais"), vb::Left(cboPais->currentText(), 4));
    rs.setField(QStringLiteral("direccion"), txtDireccion->text());
    rs.setField(QStringLiteral("No_retencion"), guardado(txtSinRetencion->text()));
    rs.setField(QStringLiteral("retencion"), guardado(txtConRetencion->text()));
    rs.setField(QStringLiteral("mto_retenido"), guardado(txtMontoRetenido->text()));
    // From the values just set: computed last.
    rs.setField(QStringLiteral("cnumero"), core::CalculaCNumero(rs, core::ColumnasCNumero::F971NODOMIC));
    rs.Update();
}

// In modify mode the row is found by the handed-over key and SEMANA 0, not by the boxes. In new
// mode a stored document is edited, and a missing one is added with the declaration's columns and
// its document key.
void frmNoDomic::GrabaRegistro()
{
    if (modoModifica()) {
        core::gsSQL = sqlBeneficiario(core::gsNoDomTipoDoc, core::gsNoDomNroDoc, true);
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
        // A row deleted meanwhile is not brought back.
        if (!rs->EOF_()) {
            rs->Edit();
            escribeColumnas(*rs);
        }
        rs->Close();
        return;
    }
    core::gsSQL = sqlBeneficiario(txtTipoDoc->text(), txtNumDoc->text(), false);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    if (rs->EOF_()) {
        AgregaFilaDeclaracion(*rs, core::gsNoDomRuc);
        rs->setField(QStringLiteral("tipo_doc"), txtTipoDoc->text());
        rs->setField(QStringLiteral("nro_doc"), txtNumDoc->text());
    } else {
        rs->Edit();
    }
    escribeColumnas(*rs);
    rs->Close();
}

bool frmNoDomic::SalirSinGrabar()
{
    // The retention total is compared as bare digits with the handed-over value: a box showing
    // 1,500 against a handed-over 1500 is no change. A difference shows the message and returns
    // false.
    if (modoModifica()) {
        if (vb::Format(txtConRetencion->text(), QStringLiteral("#############0")) != core::gsNoDomRetencion) {
            ui::MsgBox(QStringLiteral("Se han efectuado cambios en el detalle de No Domiciliados, debe grabar los datos"),
                       ui::vbOKOnly + ui::vbExclamation, windowTitle());
            return false;
        }
        return true;
    }
    // Only the lines of a beneficiary that was never stored are this dialog's to drop.
    if (!documentoGuardado())
        core::EjecutaSQL(QStringLiteral("DELETE * FROM TMPF971GNDOMRRTA") + QStringLiteral(" WHERE DOC_ID_D='")
                         + db::sqlEscape(core::gsNoDomRuc) + QStringLiteral("'") + QStringLiteral(" AND TIP_DOC_D=6")
                         + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'")
                         + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario)
                         + QStringLiteral("'") + QStringLiteral(" AND TIPO_DOC='") + db::sqlEscape(txtTipoDoc->text())
                         + QStringLiteral("'") + QStringLiteral(" AND NRO_DOC='") + db::sqlEscape(txtNumDoc->text())
                         + QStringLiteral("'"));
    return true;
}

} // namespace registros
