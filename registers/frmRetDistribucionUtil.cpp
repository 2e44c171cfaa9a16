/*
 * Edits one retention line of a profit distribution in the working table TMPF971REDUIT, keyed by
 * the declaration filter, document type and number, agreement date and payment date. A
 * BloqueDocumento supplies the document and name fields and their checks. This class adds the
 * dividend group: two masked dates, the base, and the retention computed from it. CargaBusquedas
 * must find the rate before a base is typed or loaded, since each change of the base multiplies by
 * it. In modify mode CargaRegistro loads the handed-in key and then locks it, dates included,
 * because sqlFilaActual keeps addressing that key.
 */
#include "registers/frmRetDistribucionUtil.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "registers/BloqueDocumento.h"
#include "registers/ControlesDetalle.h"
#include "registers/EventosFoco.h"
#include "registers/ReglasDetalle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace registros {

namespace {

// Bare digits with no forced zero: "1,234" becomes "1234", and a zero becomes empty text.
const QString kFormatoPlano = QStringLiteral("############");

// A label over its field. The amounts' labels stand at their right end, as the amounts do,
// which leaves the dates' labels the room their text needs.
void rotulo(const QString &texto, QWidget *padre, QWidget *companero, Qt::Alignment lado = Qt::AlignLeft)
{
    // Sized to its text first, so its width is known when it is placed 2 pixels above the field.
    // Right alignment puts its last pixel on the field's last: a field at x 100 that is 160 wide
    // has right() 259, so an 80-pixel label starts at 180.
    auto *l = new QLabel(texto, padre);
    l->adjustSize();
    const QRect campo = companero->geometry();
    l->move(lado == Qt::AlignRight ? campo.right() + 1 - l->width() : campo.x(), campo.y() - l->height() - 2);
    l->setBuddy(companero);
}

// A date the user may have typed: a real calendar day, read day/month/year.
bool esFecha(const QString &texto)
{
    return core::goUtil->ValidaFecha(texto, QStringLiteral("01/01/0100"), QStringLiteral("31/12/9999"));
}

// The narrower range Valida enforces. The Change handlers use esFecha, so a year such as 1700
// passes while typing and is refused only on saving.
bool fechaEnRango(const QString &texto)
{
    return core::goUtil->ValidaFecha(texto, QStringLiteral("01/01/1850"), QStringLiteral("01/01/2500"));
}

} // namespace

// documento is built in the initializer list because the body puts its controls in the tab order.
frmRetDistribucionUtil::frmRetDistribucionUtil(QWidget *parent)
    : DialogoAccion(QStringLiteral("&Grabar"), QStringLiteral("La retención ya existe"), 1041, parent),
      documento(new BloqueDocumento(this, BloqueDocumento::Variante::Retencion))
{
    setObjectName(QStringLiteral("frmRetDistribucionUtil"));
    setWindowTitle(QStringLiteral("Detalle de Retención 4.1% - Distribución de Utilidades"));
    setFixedSize(ui::twipsToPixels(9135), ui::twipsToPixels(4815));

    Frame2 = new QGroupBox(QStringLiteral("Dividendo"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    ui::placeTwips(Frame2, 180, 3000, 8835, 1095);
    mkeFecDistrib = new ui::MaskedDateBox(Frame2);
    mkeFecDistrib->setObjectName(QStringLiteral("mkeFecDistrib"));
    ui::placeTwips(mkeFecDistrib, 180, 600, 1455, 315);
    rotulo(QStringLiteral("Fecha de Acuerdo :"), Frame2, mkeFecDistrib);
    txtBaseImponible = CajaEn("txtBaseImponible", 15, Frame2, 1860, 600, 2400);
    txtBaseImponible->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo(QStringLiteral("Base Imponible :"), Frame2, txtBaseImponible, Qt::AlignRight);
    // Disabled display of the computed retention; its text changes only through
    // txtBaseImponible_Change and LimpiaCampos.
    mkeRetencion = new QLineEdit(Frame2);
    mkeRetencion->setObjectName(QStringLiteral("mkeRetencion"));
    mkeRetencion->setEnabled(false);
    mkeRetencion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setBackColor(mkeRetencion, ui::buttonFaceColor());
    ui::placeTwips(mkeRetencion, 4500, 600, 2400, 315);
    rotulo(QStringLiteral("Retención :"), Frame2, mkeRetencion, Qt::AlignRight);
    mkeFecPago = new ui::MaskedDateBox(Frame2);
    mkeFecPago->setObjectName(QStringLiteral("mkeFecPago"));
    ui::placeTwips(mkeFecPago, 7260, 600, 1455, 315);
    rotulo(QStringLiteral("Fecha de Pago :"), Frame2, mkeFecPago);

    ui::placeTwips(cmdAccion[0], 6240, 4260, 1215, 375);
    ui::placeTwips(cmdAccion[1], 7680, 4260, 1215, 375);

    connect(mkeFecDistrib, &QLineEdit::textChanged, this, [this] { mkeFecDistrib_Change(); });
    connect(mkeFecPago, &QLineEdit::textChanged, this, [this] { mkeFecPago_Change(); });
    ui::KeyFilter::install(mkeFecDistrib, ui::TeclaAvanzaConEnter);
    ui::KeyFilter::install(mkeFecPago, ui::TeclaAvanzaConEnter);
    connect(txtBaseImponible, &QLineEdit::textChanged, this, [this] { txtBaseImponible_Change(); });
    // Enter moves on without marking a change; any other key marks it, then the numeric filter
    // decides whether it is kept.
    ui::KeyFilter::install(txtBaseImponible, [this](int tecla) {
        if (ui::AvanzaConEnter(tecla))
            return 0;
        marcaCambio();
        return core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0);
    });
    ui::PasteGuard::install(txtBaseImponible);
    // While editing, the box holds up to 12 bare digits; on leaving, the limit rises to 15 so a
    // full amount fits with its three separators, as in 123,456,789,012.
    EventosFoco::instala(
        txtBaseImponible,
        [this] {
            txtBaseImponible->setLimite(12);
            txtBaseImponible->setText(vb::Format(txtBaseImponible->text(), kFormatoPlano));
        },
        [this] {
            txtBaseImponible->setLimite(15);
            txtBaseImponible->setText(vb::Format(txtBaseImponible->text(), QStringLiteral("###,###,###,###")));
        });

    // Tab order runs through the document block first, then the dividend fields left to right.
    QWidget *orden[] = {documento->cboDocumento, documento->TxtNumDoc, documento->optDesc->boton(0),
                        documento->optDesc->boton(1), documento->TxtRazon, documento->TxtApePat,
                        documento->txtApeMat, documento->txtNombre1, mkeFecDistrib, txtBaseImponible,
                        mkeFecPago, cmdAccion[0], cmdAccion[1]};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

QString frmRetDistribucionUtil::txtNumDoc() const
{
    return documento->TxtNumDoc->text();
}

void frmRetDistribucionUtil::CargaListas()
{
    documento->CargaLista();
}

void frmRetDistribucionUtil::CargaBusquedas()
{
    // Fetched once; every later change of the base multiplies by this text.
    m_tasa = BuscaTasaRetencion();
}

QWidget *frmRetDistribucionUtil::focoTrasGrabar() const
{
    return documento->cboDocumento;
}

void frmRetDistribucionUtil::txtBaseImponible_Change()
{
    // Not a change of the row: the key press marks it.
    const QString texto = txtBaseImponible->text();
    // A cleared base clears the retention instead of showing 0.00.
    if (texto.isEmpty()) {
        mkeRetencion->setText(QString());
        return;
    }
    const double retencion = m_tasa.toDouble() * vb::Val(vb::Format(texto, kFormatoPlano));
    mkeRetencion->setText(vb::Format(retencion, QStringLiteral("###,###,##0.00")));
}

bool frmRetDistribucionUtil::fechaCompleta(const ui::MaskedDateBox *fecha) const
{
    // The mask leaves an underscore in each position still to type, so none means every digit is
    // in.
    return !fecha->Text().contains(QLatin1Char('_'));
}

void frmRetDistribucionUtil::mkeFecDistrib_Change()
{
    const QString texto = mkeFecDistrib->Text();
    // An incomplete date is only marked as changed; a complete one that fails returns before
    // marking.
    if (fechaCompleta(mkeFecDistrib)) {
        QString error;
        // The year is compared as text with gsPeriodo, which orders like numbers while both hold
        // four digits: "2006" > "2005".
        if (!esFecha(texto))
            error = QStringLiteral("La fecha de Acuerdo no es Válida.");
        else if (vb::Right(texto, 4) > core::gsPeriodo)
            error = QStringLiteral("El año de la fecha de Acuerdo no es Válido.");
        if (!error.isEmpty()) {
            // A stored row is not questioned while it loads: Valida refuses it.
            if (!bCargando)
                rechaza(error, mkeFecDistrib);
            return;
        }
    }
    marcaCambio();
}

void frmRetDistribucionUtil::mkeFecPago_Change()
{
    if (fechaCompleta(mkeFecPago) && !esFecha(mkeFecPago->Text())) {
        if (!bCargando)
            rechaza(QStringLiteral("La fecha de Pago no es Válida."), mkeFecPago);
        return;
    }
    marcaCambio();
}

bool frmRetDistribucionUtil::Valida()
{
    // Stops at the first failure, whose field gets the focus through rechaza.
    if (!documento->ValidaDocumento())
        return false;
    const QString acuerdo = mkeFecDistrib->Text();
    const QString pago = mkeFecPago->Text();
    auto falla = [this](const QString &texto, QWidget *foco) {
        rechaza(texto, foco);
        return false;
    };
    if (!fechaCompleta(mkeFecDistrib))
        return falla(QStringLiteral("Ingrese correctamente la fecha de Acuerdo."), mkeFecDistrib);
    if (!fechaCompleta(mkeFecPago))
        return falla(QStringLiteral("Ingrese correctamente la fecha de Pago."), mkeFecPago);
    if (!fechaEnRango(acuerdo))
        return falla(QStringLiteral("La fecha de Acuerdo no es Válida."), mkeFecDistrib);
    if (vb::Right(acuerdo, 4) > core::gsPeriodo)
        return falla(QStringLiteral("El año de la fecha de Acuerdo no es Válido."), mkeFecDistrib);
    if (core::Trim(txtBaseImponible->text()).isEmpty())
        return falla(QStringLiteral("Debe ingresar la Base Imponible."), txtBaseImponible);
    // Zero is refused: "0" or "000" formats to empty text under the plain pattern, and Val of that
    // is 0.
    if (vb::Val(core::Trim(vb::Format(txtBaseImponible->text(), kFormatoPlano))) == 0)
        return falla(QStringLiteral("La Base Imponible debe ser mayor a 0."), txtBaseImponible);
    if (!fechaEnRango(pago))
        return falla(QStringLiteral("La fecha de Pago no es Válida."), mkeFecPago);
    const QString anioPago = vb::Right(pago, 4);
    // The payment year must be the period or the next one: with a period of 2004, payments in 2004
    // and 2005 pass.
    if (anioPago < core::gsPeriodo || vb::Val(anioPago) > vb::Val(core::gsPeriodo) + 1)
        return falla(QStringLiteral("El año de la fecha de Pago no es Válido."), mkeFecPago);
    // Rebuilds dd/mm/yyyy as yyyymmdd so that a text comparison orders by date: 15/03/2005 becomes
    // 20050315, which passes.
    if (anioPago + vb::Mid(pago, 4, 2) + vb::Left(pago, 2) > QLatin1String("20050407"))
        return falla(QStringLiteral("La fecha de Pago no puede ser mayor a 07/04/2005."), mkeFecPago);
    return true;
}

QString frmRetDistribucionUtil::sqlFila(const QString &tipo, const QString &numero, const QString &fecDist,
                                        const QString &fecPago) const
{
    // The type goes through Val and back, so "06" is matched as 6 against the unquoted column. The
    // dates are compared by formatting the stored columns as dd/mm/yyyy, the form the masked boxes
    // hold.
    return FiltroDeclaracion(sRuc)
           + QStringLiteral(" AND tipo_doc=") + vb::CStr(vb::Val(tipo)) + QStringLiteral(" AND nro_doc='")
           + db::sqlEscape(numero) + QStringLiteral("'") + QStringLiteral(" AND format(fec_dist_div,'dd/mm/yyyy')='")
           + db::sqlEscape(fecDist) + QStringLiteral("'") + QStringLiteral(" AND format(fec_pago,'dd/mm/yyyy')='")
           + db::sqlEscape(fecPago) + QStringLiteral("'");
}

QString frmRetDistribucionUtil::sqlFilaActual() const
{
    // A row opened for modification is addressed by the key handed in, whatever the list shows.
    if (modoModifica())
        return QStringLiteral("SELECT * FROM TMPF971REDUIT ") + sqlFila(sTipoDoc, sNumDoc, sFecDist, sFecPago);
    return QStringLiteral("SELECT * FROM TMPF971REDUIT ")
           + sqlFila(documento->codigo(), documento->TxtNumDoc->text(), mkeFecDistrib->Text(), mkeFecPago->Text());
}

bool frmRetDistribucionUtil::ExisteRegistro()
{
    core::gsSQL = sqlFilaActual();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const bool existe = !rs->EOF_();
    rs->Close();
    return existe;
}

void frmRetDistribucionUtil::GrabaRegistro()
{
    core::gsSQL = sqlFilaActual();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // A missing row is added with the declaration columns and its key; an existing one only has
    // the non-key columns rewritten.
    if (rs->EOF_()) {
        AgregaFilaDeclaracion(*rs, sRuc);
        rs->setField(QStringLiteral("tipo_doc"), documento->valorTipo());
        rs->setField(QStringLiteral("nro_doc"), documento->TxtNumDoc->text());
        rs->setField(QStringLiteral("fec_dist_div"), vb::CDate(mkeFecDistrib->Text()));
        rs->setField(QStringLiteral("fec_pago"), vb::CDate(mkeFecPago->Text()));
    } else {
        rs->Edit();
    }
    documento->escribeNombre(*rs);
    rs->setField(QStringLiteral("mto_imp_base"), vb::Format(txtBaseImponible->text(), kFormatoPlano));
    // Separators are dropped and two decimals kept: 1,000.00 is stored as 1000.00.
    rs->setField(QStringLiteral("mto_retenc"), vb::Format(mkeRetencion->text(), QStringLiteral("###########0.00")));
    // cnumero is written as a fixed 000000 on every save.
    rs->setField(QStringLiteral("cnumero"), QStringLiteral("000000"));
    rs->Update();
    rs->Close();
}

void frmRetDistribucionUtil::LimpiaCampos()
{
    documento->limpia();
    // Back to the empty mask, so fechaCompleta reports both dates as incomplete again.
    mkeFecDistrib->setText(ui::MaskedDateBox::emptyText());
    mkeFecPago->setText(ui::MaskedDateBox::emptyText());
    mkeRetencion->setText(QString());
    txtBaseImponible->setText(QString());
}

void frmRetDistribucionUtil::CargaRegistro()
{
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971REDUIT") + sqlFila(sTipoDoc, sNumDoc, sFecDist, sFecPago);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // The fields are filled only when the handed-in key still has a row, but the key and dates are
    // locked either way.
    if (!rs->EOF_()) {
        documento->muestraRegistro(*rs, sTipoDoc, sNumDoc);
        const QString fecha = QStringLiteral("dd/mm/yyyy");
        mkeFecDistrib->setText(vb::Format(rs->field(QStringLiteral("fec_dist_div")).toDateTime(), fecha));
        // Its Change computes the retention from the rate already found.
        txtBaseImponible->setText(rs->field(QStringLiteral("mto_imp_base")).toString());
        mkeFecPago->setText(vb::Format(rs->field(QStringLiteral("fec_pago")).toDateTime(), fecha));
    }
    rs->Close();
    documento->bloqueaClave();
    // The dates are part of the row's key, so they are locked together with the document fields.
    for (QWidget *w : {static_cast<QWidget *>(mkeFecDistrib), static_cast<QWidget *>(mkeFecPago)}) {
        w->setEnabled(false);
        ui::setBackColor(w, ui::buttonFaceColor());
    }
}

} // namespace registros
