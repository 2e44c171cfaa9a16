/*
 * Adds or modifies one expense line of a non-domiciled beneficiary (sTipoDoc, sNumeroDoc) in
 * TMPF971GNDOMRRTA, keyed within the declaration by the service code cod_denom. The service list
 * is read from Param number 930 into fixed-width combo items, and small helpers slice those items
 * by position. Choosing a service either fixes the percentage and locks it, or opens the
 * percentage and tribute for typing. After that, textChanged signals chain the amounts: expense
 * times percentage gives the base, and base times the service's retention rate gives the tribute.
 * GrabaRegistro stores every amount as plain, ungrouped text.
 */
#include "registers/frmGastosNoDomDet.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Combos.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/ComboCodigo.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/EventosFoco.h"
#include "registers/ReglasDetalle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace registros {

namespace {

constexpr int kPunto = 46;
// The plain-digit format. It is the expense's form while focused and its stored form, and the
// expense and base are put through it before Val reads them.
const QString kEntero = QStringLiteral("############");
// The grouped, two-decimal format of the computed base and tribute.
const QString kImporte = QStringLiteral("###,###,###,##0.00");

void cierra(CajaTexto *c)
{
    c->setEnabled(false);
    ui::setBloqueadaGris(c);
}

// A service item's parts, by their places in the item CargaComboGastos builds.
QString descripcionDe(const QString &item)
{
    // With each part padded to its width, an item holds the code at 1–12, 5 blanks, the
    // description at 18–87, 60 blanks, the fixed percentage at 148–153, 5 blanks, and the
    // retention rate at 159–164.
    return vb::Mid(item, 18, 70);
}

QString tasaFijaDe(const QString &item)
{
    return core::Trim(vb::Mid(item, 148, 6));
}

QString tasaRetencionDe(const QString &item)
{
    return core::Trim(vb::Mid(item, 159, 6));
}

// The open list's line of a service: its code, description, percentage and rate, each in a
// column of its own (the blanks between them in the item would line nothing up).
QString caraServicio(const QString &item)
{
    return core::Trim(vb::Left(item, 12)) + u'\t' + core::Trim(descripcionDe(item)) + u'\t' + tasaFijaDe(item)
           + u'\t' + tasaRetencionDe(item);
}

} // namespace

frmGastosNoDomDet::frmGastosNoDomDet(QWidget *parent)
    : DialogoAccion(QStringLiteral("&Aceptar"), QStringLiteral("El servicio ya se encuentra registrado "), 1036, parent)
{
    setObjectName(QStringLiteral("frmGastosNoDomDet"));
    setWindowTitle(QStringLiteral("Gastos Realizados con No Domiciliados Deducibles de la Renta Bruta"));
    setFixedSize(ui::twipsToPixels(8400), ui::twipsToPixels(4740));

    auto *servicio = new QGroupBox(QStringLiteral("Identificación del Servicio Prestado"), this);
    ui::placeTwips(servicio, 180, 120, 8040, 1215);
    EtiquetaEn(QStringLiteral("Código :"), servicio, 180, 330, 1300);
    cboGastos = new ui::ComboCodigo(12, servicio);
    cboGastos->setObjectName(QStringLiteral("cboGastos"));
    ui::placeTwips(cboGastos, 1560, 300, 900, 315);
    EtiquetaEn(QStringLiteral("Descripción :"), servicio, 180, 735, 1300);
    lblGastos = new QLabel(servicio);
    lblGastos->setObjectName(QStringLiteral("lblGastos"));
    lblGastos->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::placeTwips(lblGastos, 1560, 705, 6300, 315);

    auto *montos = new QGroupBox(QStringLiteral("Determinación de la Base Imponible y Tributo"), this);
    ui::placeTwips(montos, 180, 1440, 8040, 2415);
    EtiquetaEn(QStringLiteral("Gasto / Costo :"), montos, 180, 390, 2000);
    txtGastoCosto = CajaEn("txtGastoCosto", 12, montos, 2300, 360, 2200);
    EtiquetaEn(QStringLiteral("Porcentaje :"), montos, 180, 795, 2000);
    txtTasa = CajaEn("txtTasa", 3, montos, 2300, 765, 700);
    EtiquetaEn(QStringLiteral("%"), montos, 3060, 795, 300);
    EtiquetaEn(QStringLiteral("Base Imponible :"), montos, 180, 1200, 2000);
    txtBaseImp = CajaEn("txtBaseImp", 18, montos, 2300, 1170, 2200);
    EtiquetaEn(QStringLiteral("Tributo :"), montos, 180, 1605, 2000);
    txtTributo = CajaEn("txtTributo", 15, montos, 2300, 1575, 2200);
    for (CajaTexto *c : {txtGastoCosto, txtTasa, txtBaseImp, txtTributo})
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Percentage, base and tribute start closed. cboGastos_Click opens the percentage and tribute
    // only for a service without a fixed percentage.
    for (CajaTexto *c : {txtTasa, txtBaseImp, txtTributo})
        cierra(c);

    ui::placeTwips(cmdAccion[0], 5520, 4080, 1215, 375);
    ui::placeTwips(cmdAccion[1], 6960, 4080, 1215, 375);

    // Runs on every change of selection. This includes clear() and the first item added during
    // CargaComboGastos.
    connect(cboGastos, &QComboBox::currentIndexChanged, this, [this](int) { cboGastos_Click(); });
    // The expense: whole units, plain while focused, grouped after.
    ui::KeyFilter::install(txtGastoCosto, [this](int tecla) {
        // Enter is consumed when AvanzaConEnter reports it. Every other key marks a change before
        // filtering, including keys the filter then rejects.
        if (ui::AvanzaConEnter(tecla))
            return 0;
        marcaCambio();
        return core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0);
    });
    EventosFoco::instala(
        txtGastoCosto,
        [this] {
            // While focused the limit is 12 plain digits. On leaving it is 15, which leaves room
            // for the 3 group separators of a 12-digit amount.
            txtGastoCosto->setLimite(12);
            txtGastoCosto->setText(vb::Format(txtGastoCosto->text(), kEntero));
        },
        [this] {
            txtGastoCosto->setLimite(15);
            txtGastoCosto->setText(vb::Format(txtGastoCosto->text(), QStringLiteral("###,###,###,###")));
        });
    connect(txtGastoCosto, &QLineEdit::textChanged, this, [this] { calculaBase(); });
    // The percentage of a service without a fixed one: 1 to 100.
    ui::KeyFilter::install(txtTasa, [this](int tecla) {
        if (ui::AvanzaConEnter(tecla))
            return 0;
        marcaCambio();
        return core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0);
    });
    connect(txtTasa, &QLineEdit::textChanged, this, [this] {
        // Setting "100" fires textChanged again, and that second pass computes the base with 100.
        if (vb::Val(txtTasa->text()) > 100) {
            txtTasa->setText(QStringLiteral("100"));
            return;
        }
        calculaBase();
    });
    // The base is closed to typing, so it changes only through calculaBase, CargaRegistro and the
    // clears.
    connect(txtBaseImp, &QLineEdit::textChanged, this, [this] {
        marcaCambio();
        calculaTributo();
    });
    // The tribute of a service without a rate: 10 characters, 13 once it holds its point.
    ui::KeyFilter::install(txtTributo, [this](int tecla) {
        if (ui::AvanzaConEnter(tecla))
            return 0;
        tecla = core::goUtil->FiltraTeclaNumero(tecla, true, 0, 0);
        // Measured before the key is applied. The limit is 10 integer digits, and 13 makes room
        // for the point and 2 decimals.
        const bool conPunto = txtTributo->text().contains(QLatin1Char('.'));
        if (tecla == kPunto && conPunto)
            return 0;
        txtTributo->setLimite(conPunto || tecla == kPunto ? 13 : 10);
        // A key rejected by the filter (0) does not mark a change.
        if (tecla != 0)
            marcaCambio();
        return tecla;
    });
    EventosFoco::instala(
        txtTributo,
        [this] {
            txtTributo->setLimite(txtTributo->text().contains(QLatin1Char('.')) ? 13 : 10);
            txtTributo->setText(vb::Format(txtTributo->text(), QStringLiteral("#########0.00")));
            txtTributo->setLimite(13);
        },
        [this] {
            // On leaving, the limit rises to 17 so the grouped form "#,###,###,##0.00" fits.
            txtTributo->setLimite(17);
            txtTributo->setText(vb::Format(txtTributo->text(), QStringLiteral("#,###,###,##0.00")));
        });
    // The base is left out because it is never typed.
    for (CajaTexto *c : {txtGastoCosto, txtTasa, txtTributo})
        ui::PasteGuard::install(c);

    QWidget *orden[] = {cboGastos, txtGastoCosto, txtTasa, txtBaseImp, txtTributo, cmdAccion[0], cmdAccion[1]};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void frmGastosNoDomDet::CargaComboGastos(const QString &numero, const QString &patron, bool blancoPrimero)
{
    // clear() empties the selection and fires cboGastos_Click with an empty item. After that, the
    // first item added becomes current.
    cboGastos->clear();
    // The optional first item is 75 blanks, so its code part trims to "" and Valida rejects it.
    if (blancoPrimero)
        cboGastos->addItem(vb::Space(75));
    // Rows are read in Argumento order. From Funcion, characters 1–70 give the description, 71–76
    // the fixed percentage and 78–83 the retention rate.
    core::gsSQL = QStringLiteral(" Select Argumento,Funcion From Param  Where Numero = '") + db::sqlEscape(numero)
                  + QStringLiteral("' and Argumento Like '") + db::sqlEscape(patron) + QStringLiteral("' Order By 1");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString funcion = rs->field(QStringLiteral("Funcion")).toString();
        cboGastos->addItem(core::goUtil->RellenaTexto(rs->field(QStringLiteral("Argumento")).toString(), 12)
                           + vb::Space(5) + core::goUtil->RellenaTexto(vb::Mid(funcion, 1, 70), 70) + vb::Space(60)
                           + core::goUtil->RellenaTexto(vb::Mid(funcion, 71, 6), 6) + vb::Space(5)
                           + core::goUtil->RellenaTexto(vb::Mid(funcion, 78, 6), 6));
    }
    rs->Close();
    cboGastos->setCaraLineas(caraServicio);
    setHelpContextID(1036);
}

void frmGastosNoDomDet::CargaListas()
{
    setHelpContextID(1036);
    // With "*" as the Like pattern, every argument of number 930 is listed.
    CargaComboGastos(QStringLiteral("930"), QStringLiteral("*"), false);
    core::AnchoCombo(this, cboGastos, 85);
}

QWidget *frmGastosNoDomDet::focoTrasGrabar() const
{
    return cboGastos;
}

QString frmGastosNoDomDet::item() const
{
    // "" when nothing is selected, which cboGastos_Click treats as "no service".
    return cboGastos->currentIndex() < 0 ? QString() : cboGastos->currentText();
}

QString frmGastosNoDomDet::tasaFija() const
{
    return tasaFijaDe(item());
}

QString frmGastosNoDomDet::tasaRetencion() const
{
    return tasaRetencionDe(item());
}

QString frmGastosNoDomDet::codigo() const
{
    // The stored cod_denom is only the first 2 characters of the item's 12-character code part.
    return vb::Left(item(), 2);
}

void frmGastosNoDomDet::abreTasaYTributo(bool abiertos)
{
    for (CajaTexto *c : {txtTasa, txtTributo}) {
        c->setEnabled(abiertos);
        ui::setBloqueadaGris(c, !abiertos);
    }
}

void frmGastosNoDomDet::cboGastos_Click()
{
    // The label shows the untrimmed 70-character description slice.
    lblGastos->setText(descripcionDe(item()));
    // An empty item clears the three amounts but leaves their enabled state as it was.
    if (item().isEmpty()) {
        // The list refilled: nothing of a service stays; the boxes keep their state until one is chosen.
        for (CajaTexto *c : {txtTasa, txtBaseImp, txtTributo})
            c->setText(QString());
        return;
    }
    // With no fixed percentage, the user types both the percentage and the tribute.
    if (tasaFija().isEmpty()) {
        abreTasaYTributo(true);
        txtTasa->setText(QString());
        txtBaseImp->setText(QString());
        txtTributo->setText(QString());
        return;
    }
    abreTasaYTributo(false);
    // The fixed percentage is normalised through Val, so "030" becomes "30". That setText already
    // runs calculaBase once through textChanged, and the expense typed so far is kept.
    txtTasa->setText(vb::CStr(vb::Val(tasaFija())));
    txtBaseImp->setText(QString());
    calculaBase();
}

void frmGastosNoDomDet::calculaBase()
{
    // Without a retention rate, an empty expense or percentage blanks the base. With a rate, empty
    // fields read as 0 and the base is computed anyway.
    if (tasaRetencion().isEmpty() && (txtGastoCosto->text().isEmpty() || txtTasa->text().isEmpty())) {
        txtBaseImp->setText(QString());
        return;
    }
    const double gasto = vb::Val(vb::Format(txtGastoCosto->text(), kEntero));
    // For example, an expense of 1,000 at 30% gives a base of 300.00.
    txtBaseImp->setText(vb::Format(vb::Val(txtTasa->text()) / 100 * gasto, kImporte));
}

void frmGastosNoDomDet::calculaTributo()
{
    // Without a retention rate the tribute is left as typed.
    if (tasaRetencion().isEmpty())
        return;
    const double base = vb::Val(vb::Format(txtBaseImp->text(), kEntero));
    // For example, a base of 1,000 at a rate of 30 gives a tribute of 300.00.
    txtTributo->setText(vb::Format(vb::Val(tasaRetencion()) / 100 * base, kImporte));
}

bool frmGastosNoDomDet::Valida()
{
    // The checks run in this order: service, expense present, expense non-zero, percentage
    // present, percentage in range, tribute numeric. The first failure stops the rest.
    if (core::Trim(vb::Left(item(), 2)).isEmpty()) {
        rechaza(QStringLiteral("Debe seleccionar el servicio."), cboGastos);
        return false;
    }
    if (core::Trim(txtGastoCosto->text()).isEmpty()) {
        rechaza(QStringLiteral("Debe ingresar el Monto de Gasto-Costo."), txtGastoCosto);
        return false;
    }
    if (vb::Val(core::Trim(vb::Format(txtGastoCosto->text(), kEntero))) == 0) {
        rechaza(QStringLiteral("El Monto Gasto-Costo debe ser mayor a 0."), txtGastoCosto);
        return false;
    }
    if (core::Trim(txtTasa->text()).isEmpty()) {
        rechaza(QStringLiteral("Debe ingresar el Porcentaje."), txtTasa);
        return false;
    }
    const double tasa = vb::Val(txtTasa->text());
    if (!(tasa > 0) || tasa > 100) {
        rechaza(QStringLiteral("El porcentaje debe ser de 1 a 100."), txtTasa);
        return false;
    }
    // An empty tribute is not numeric, so it is rejected here.
    if (!vb::IsNumeric(txtTributo->text())) {
        rechaza(QStringLiteral("Debe ingresar el Tributo correctamente."), txtTributo);
        return false;
    }
    return true;
}

QString frmGastosNoDomDet::sqlLinea(const QString &codigo) const
{
    // The key is declaration, beneficiary document type and number, and service code, each escaped
    // with sqlEscape.
    return QStringLiteral("SELECT * FROM TMPF971GNDOMRRTA") + FiltroDeclaracion(sRuc)
           + QStringLiteral(" AND tipo_doc='")
           + db::sqlEscape(sTipoDoc) + QStringLiteral("'") + QStringLiteral(" AND nro_doc='")
           + db::sqlEscape(sNumeroDoc) + QStringLiteral("'") + QStringLiteral(" AND cod_denom='")
           + db::sqlEscape(codigo) + QStringLiteral("'");
}

bool frmGastosNoDomDet::ExisteRegistro()
{
    core::gsSQL = sqlLinea(codigo());
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const bool existe = !rs->EOF_();
    rs->Close();
    return existe;
}

void frmGastosNoDomDet::GrabaRegistro()
{
    // In modify mode the line is addressed by the code handed in (sCodServ). The combo is locked
    // then, so that code and codigo() agree.
    core::gsSQL = sqlLinea(modoModifica() ? sCodServ : codigo());
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // A new line gets the declaration fields and its three key columns. An existing line keeps its
    // key and is only edited.
    if (rs->EOF_()) {
        AgregaFilaDeclaracion(*rs, sRuc);
        rs->setField(QStringLiteral("Tipo_doc"), sTipoDoc);
        rs->setField(QStringLiteral("nro_doc"), sNumeroDoc);
        rs->setField(QStringLiteral("Cod_denom"), codigo());
    } else {
        rs->Edit();
    }
    rs->setField(QStringLiteral("mto_tasa"), vb::Format(txtTasa->text(), kEntero));
    rs->setField(QStringLiteral("mto_gasto_costo"), vb::Format(txtGastoCosto->text(), kEntero));
    rs->setField(QStringLiteral("mto_base"), vb::Format(txtBaseImp->text(), QStringLiteral("############0.00")));
    rs->setField(QStringLiteral("mto_retenc"), vb::Format(txtTributo->text(), QStringLiteral("###########0.00")));
    rs->setField(QStringLiteral("cNumero"), QStringLiteral("000000"));
    rs->Update();
    rs->Close();
}

void frmGastosNoDomDet::LimpiaCampos()
{
    // Reloading the list clears the selection and fires cboGastos_Click before the fields below
    // are blanked. The percentage and tribute keep their enabled state.
    CargaComboGastos(QStringLiteral("930"), QStringLiteral("*"), false);
    core::AnchoCombo(this, cboGastos, 85);
    lblGastos->setText(QString());
    txtTasa->setText(QString());
    txtGastoCosto->setText(QString());
    txtBaseImp->setText(QString());
    txtTributo->setText(QString());
}

void frmGastosNoDomDet::CargaRegistro()
{
    core::gsSQL = sqlLinea(sCodServ);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (!rs->EOF_()) {
        const QString codigoLinea = rs->field(QStringLiteral("Cod_denom")).toString();
        // Selecting the stored code fires cboGastos_Click, which may set a fixed percentage and
        // recompute the base. The stored amounts are set after that.
        core::SeleccionaCombo(cboGastos, codigoLinea, 2);
        txtBaseImp->setText(rs->field(QStringLiteral("mto_base")).toString());
        // Setting the expense fires calculaBase again with the percentage then in place.
        txtGastoCosto->setText(rs->field(QStringLiteral("mto_gasto_costo")).toString());
        txtTributo->setText(rs->field(QStringLiteral("mto_retenc")).toString());
        // The percentage is read from the row only for the code "99". For other codes it is
        // whatever the selection set.
        if (codigoLinea == QLatin1String("99"))
            txtTasa->setText(rs->field(QStringLiteral("mto_tasa")).toString());
    }
    rs->Close();
    // The service is the line's key, so it cannot be changed while modifying.
    cboGastos->setEnabled(false);
    ui::setBackColor(cboGastos, ui::buttonFaceColor());
}

} // namespace registros
