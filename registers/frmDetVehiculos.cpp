/*
 * Adds or modifies one vehicle row of the declaration of sRuc in TMPF971VEHIC, where a row is
 * found by its category code and plate. The constructor lays out the controls and wires their key
 * filters, focus handlers and change handlers. Valida checks the fields in a fixed order and stops
 * at the first failure. ExisteRegistro and GrabaRegistro look up the row through sqlVehiculo.
 * CargaRegistro fills the form from the row named by sCategoria and sPlaca and then locks both key
 * fields.
 */
#include "registers/frmDetVehiculos.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Message.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/EventosFoco.h"
#include "registers/ReglasDetalle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace registros {

namespace {

// Key codes compared with the key the filters receive: Enter, and the decimal point ".".
constexpr int kEnter = 13;
constexpr int kPunto = 46;
// What MkeAnho's displayText shows when nothing is typed: the mask prompt in all four places.
// Valida and GrabaRegistro treat it as a blank year.
const QString kAnhoVacio = QStringLiteral("____");
// Indexed by option position, so option i stores kCodigos[i]. categoria and CargaRegistro convert
// between the index and the code through this table.
const QString kCodigos[] = {QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")};

} // namespace

frmDetVehiculos::frmDetVehiculos(QWidget *parent)
    : DialogoAccion(QStringLiteral("&Aceptar"), QStringLiteral("Ya se registró el dato."), 1042, parent)
{
    setObjectName(QStringLiteral("frmDetVehiculos"));
    setWindowTitle(QStringLiteral("Detalle de Vehículos"));
    setFixedSize(ui::twipsToPixels(7500), ui::twipsToPixels(4380));

    fraCategoria = new QGroupBox(QStringLiteral("Categoría"), this);
    fraCategoria->setObjectName(QStringLiteral("fraCategoria"));
    ui::placeTwips(fraCategoria, 180, 120, 7140, 1335);
    optCategVeh = new OpcionPar(fraCategoria, {QStringLiteral("A2 : de 1,051 a 1,500 cc."),
                                               QStringLiteral("A3 : de 1,501 a 2,000 cc."),
                                               QStringLiteral("A4 : más de 2,000 cc.")});
    // Each option is named by its index and placed 330 twips below the one before.
    for (int i = 0; i < 3; ++i) {
        optCategVeh->boton(i)->setObjectName(QStringLiteral("optCategVeh_%1").arg(i));
        ui::placeTwips(optCategVeh->boton(i), 240, 300 + i * 330, 4000, 285);
    }

    EtiquetaEn(QStringLiteral("Placa :"), this, 180, 1680, 2400);
    txtPlaca = CajaEn("txtPlaca", 20, this, 3960, 1650, 1800);

    EtiquetaEn(QStringLiteral("Marca :"), this, 180, 2085, 2400);
    txtMarca = CajaEn("txtMarca", 40, this, 3960, 2055, 3360);

    EtiquetaEn(QStringLiteral("Año de Adquisición :"), this, 180, 2490, 2700);
    MkeAnho = new QLineEdit(this);
    MkeAnho->setObjectName(QStringLiteral("MkeAnho"));
    MkeAnho->setInputMask(QStringLiteral("0000;_"));
    ui::placeTwips(MkeAnho, 3960, 2460, 700, 315);

    EtiquetaEn(QStringLiteral("Porcentaje de Depreciación Acumulado :"), this, 180, 2895, 3720);
    txtSaldo = CajaEn("txtSaldo", 6, this, 3960, 2865, 900);
    txtSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EtiquetaEn(QStringLiteral("%"), this, 4920, 2895, 300);

    ui::placeTwips(cmdAccion[0], 4620, 3600, 1215, 375);
    ui::placeTwips(cmdAccion[1], 6060, 3600, 1215, 375);

    // The plate: upper case, "-" always, other keys by the document filter.
    ui::KeyFilter::install(txtPlaca, [](int tecla) {
        ui::AvanzaConEnter(tecla);
        tecla = TeclaMayuscula(tecla);
        // "-" and Enter are returned unfiltered, so FiltraTeclaDocumento never sees them.
        if (tecla == '-' || tecla == kEnter)
            return tecla;
        return core::goUtil->FiltraTeclaDocumento(tecla, 0, 0);
    });
    // The plate is changed by any edit, including the setText in CargaRegistro and LimpiaCampos,
    // and each such edit calls marcaCambio.
    connect(txtPlaca, &QLineEdit::textChanged, this, [this] { marcaCambio(); });
    // The make: upper case, by the name filter; trimmed on leaving.
    ui::KeyFilter::install(txtMarca, [](int tecla) {
        ui::AvanzaConEnter(tecla);
        tecla = TeclaMayuscula(tecla);
        if (tecla == kEnter)
            return tecla;
        return core::goUtil->FiltraTeclaNombre(tecla, 0);
    });
    connect(txtMarca, &QLineEdit::textChanged, this, [this] { marcaCambio(); });
    // The empty first handler means nothing happens on entering the field.
    EventosFoco::instala(txtMarca, {}, [this] { txtMarca->setText(core::Trim(txtMarca->text())); });
    // The year: Enter moves on and goes on; a complete year is checked at once.
    ui::KeyFilter::install(MkeAnho, [](int tecla) {
        ui::AvanzaConEnter(tecla);
        // The key is passed on unchanged, because the "0000" input mask already limits the year to
        // digits.
        return tecla;
    });
    connect(MkeAnho, &QLineEdit::textChanged, this, [this] { MkeAnho_Change(); });
    // The percentage.
    ui::KeyFilter::install(txtSaldo, [this](int tecla) {
        // txtSaldo_KeyPress takes the key by reference and may set it to 0. The lambda returns the
        // value as it was left.
        txtSaldo_KeyPress(tecla);
        return tecla;
    });
    connect(txtSaldo, &QLineEdit::textChanged, this, [this] { txtSaldo_Change(); });
    EventosFoco::instala(
        txtSaldo,
        [this] {
            // Both focus handlers set the limit to 6 before reformatting, so the formatted text
            // fits.
            txtSaldo->setLimite(6);
            txtSaldo->setText(vb::Format(txtSaldo->text(), QStringLiteral("###.#0")));
        },
        [this] {
            txtSaldo->setLimite(6);
            txtSaldo->setText(vb::Format(txtSaldo->text(), QStringLiteral("##0.#0")));
        });
    // Every filtered field: a paste would bypass its filter.
    for (QLineEdit *e : {static_cast<QLineEdit *>(txtPlaca), static_cast<QLineEdit *>(txtMarca),
                         static_cast<QLineEdit *>(txtSaldo)})
        ui::PasteGuard::install(e);

    QWidget *orden[] = {optCategVeh->boton(0), optCategVeh->boton(1), optCategVeh->boton(2), txtPlaca, txtMarca,
                        MkeAnho, txtSaldo, cmdAccion[0], cmdAccion[1]};
    // Chains each widget to the next, so Tab walks the three options, the text fields and then the
    // two buttons.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

QString frmDetVehiculos::categoria() const
{
    // An index outside 0..2, such as -1 when no option is chosen, yields "".
    const int i = optCategVeh->seleccion();
    return i >= 0 && i < 3 ? kCodigos[i] : QString();
}

void frmDetVehiculos::txtSaldo_KeyPress(int &KeyAscii)
{
    ui::AvanzaConEnter(KeyAscii);
    KeyAscii = core::goUtil->FiltraTeclaNumero(KeyAscii, true, 0, 0);
    const QString texto = txtSaldo->text();
    // A second point is rejected by returning 0 through the reference.
    if (KeyAscii == kPunto && texto.contains(QLatin1Char('.'))) {
        KeyAscii = 0;
        return;
    }
    // Up to 3 characters before any point, and 6 once a point is present or being typed. For
    // example, "100" stops further digits; typing "." raises the limit so "100.00" fits.
    if (KeyAscii == kPunto)
        txtSaldo->setLimite(6);
    else
        txtSaldo->setLimite(texto.contains(QLatin1Char('.')) ? 6 : 3);
    // texto is the text before this key is applied, so a value already above 100 is clamped to
    // "100.00".
    if (!texto.isEmpty() && vb::Val(texto) > 100)
        txtSaldo->setText(QStringLiteral("100.00"));
    // Reached for every key except a rejected second point.
    marcaCambio();
}

// Clamps after any change to the text, including a setText from CargaRegistro. For example, "150"
// becomes "100.00".
void frmDetVehiculos::txtSaldo_Change()
{
    const QString texto = txtSaldo->text();
    if (!texto.isEmpty() && vb::Val(texto) > 100)
        txtSaldo->setText(QStringLiteral("100.00"));
}

void frmDetVehiculos::MkeAnho_Change()
{
    // While the year is incomplete the shown text still holds "_". Only a full four-digit year is
    // checked.
    const QString anho = MkeAnho->displayText();
    if (anho.contains(QLatin1Char('_')))
        return;
    // The year is compared numerically with gsPeriodo. When it is greater, the message is shown
    // and focus returns to the field, but the text stays.
    if (vb::Val(anho) > vb::Val(core::gsPeriodo)) {
        ui::MsgBox(QStringLiteral("El año no es válido."), ui::vbOKOnly + ui::vbCritical, windowTitle());
        MkeAnho->setFocus(Qt::OtherFocusReason);
    }
}

bool frmDetVehiculos::Valida()
{
    // The checks run in this order: category, plate, make, year, percentage. The first failure
    // stops the rest.
    if (categoria().isEmpty()) {
        rechaza(QStringLiteral("Debe Seleccionar la Categoría del Vehículo."), nullptr);
        return false;
    }
    if (core::Trim(txtPlaca->text()).isEmpty()) {
        rechaza(QStringLiteral("Debe Ingresar la placa del Vehículo"), txtPlaca);
        return false;
    }
    if (core::Trim(txtMarca->text()).isEmpty()) {
        rechaza(QStringLiteral("Debe Ingresar la marca del Vehículo"), txtMarca);
        return false;
    }
    const QString anho = MkeAnho->displayText();
    // A blank year is accepted. Any other shown text must pass ValidaNumerico and lie between 1800
    // and the value of gsPeriodo.
    if (anho != kAnhoVacio
        && (!core::goUtil->ValidaNumerico(anho, 0, 0, 0) || vb::Val(anho) < 1800 || vb::Val(anho) > vb::Val(core::gsPeriodo))) {
        rechaza(QStringLiteral("El año de Adquisición no es válido."), MkeAnho);
        return false;
    }
    const QString porcentaje = core::Trim(txtSaldo->text());
    // A blank percentage is accepted. Otherwise it must be above 0 and at most 100, so "0" is
    // rejected.
    if (!porcentaje.isEmpty() && (!(vb::Val(porcentaje) > 0) || vb::Val(porcentaje) > 100)) {
        rechaza(QStringLiteral("El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%."), txtSaldo);
        return false;
    }
    return true;
}

QString frmDetVehiculos::sqlVehiculo(const QString &categoria, const QString &placa) const
{
    // The text from FiltroDeclaracion must end in a condition that " AND" can follow. Both key
    // values are escaped with sqlEscape.
    return QStringLiteral("SELECT * FROM TMPF971VEHIC") + FiltroDeclaracion(sRuc) + QStringLiteral(" AND cod_categ='")
           + db::sqlEscape(categoria) + QStringLiteral("'") + QStringLiteral(" AND des_placa='") + db::sqlEscape(placa)
           + QStringLiteral("'");
}

bool frmDetVehiculos::ExisteRegistro()
{
    // Looks up the chosen category with the plate exactly as typed, without trimming.
    core::gsSQL = sqlVehiculo(categoria(), txtPlaca->text());
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const bool existe = !rs->EOF_();
    rs->Close();
    return existe;
}

void frmDetVehiculos::GrabaRegistro()
{
    // A vehicle opened for modification is addressed by the key handed in.
    core::gsSQL = modoModifica() ? sqlVehiculo(sCategoria, sPlaca) : sqlVehiculo(categoria(), txtPlaca->text());
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // With no matching row, a new row gets the declaration fields and both key columns. An
    // existing row is only edited, so its category and plate are never rewritten.
    if (rs->EOF_()) {
        AgregaFilaDeclaracion(*rs, sRuc);
        rs->setField(QStringLiteral("cod_categ"), categoria());
        rs->setField(QStringLiteral("des_placa"), txtPlaca->text());
    } else {
        rs->Edit();
    }
    rs->setField(QStringLiteral("des_marca"), txtMarca->text());
    const QString anho = MkeAnho->displayText();
    rs->setField(QStringLiteral("anho_adquisic"), anho == kAnhoVacio ? QString() : anho);
    // A blank percentage is stored as "". Otherwise the untrimmed text is stored.
    rs->setField(QStringLiteral("por_deprec"), core::Trim(txtSaldo->text()).isEmpty() ? QString() : txtSaldo->text());
    rs->setField(QStringLiteral("cNumero"), QStringLiteral("000000"));
    rs->Update();
    rs->Close();
}

void frmDetVehiculos::LimpiaCampos()
{
    // Setting the year to "" leaves the mask showing "____", which is the blank state Valida
    // expects.
    optCategVeh->limpia();
    txtPlaca->setText(QString());
    txtMarca->setText(QString());
    MkeAnho->setText(QString());
    txtSaldo->setText(QString());
}

void frmDetVehiculos::CargaRegistro()
{
    core::gsSQL = sqlVehiculo(sCategoria, sPlaca);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    if (!rs->EOF_()) {
        const QString codigo = rs->field(QStringLiteral("cod_categ")).toString();
        // A stored code that matches none of kCodigos leaves no option chosen.
        for (int i = 0; i < 3; ++i) {
            if (codigo == kCodigos[i])
                optCategVeh->selecciona(i);
        }
        txtPlaca->setText(rs->field(QStringLiteral("des_placa")).toString());
        txtMarca->setText(rs->field(QStringLiteral("des_marca")).toString());
        const db::Variant anho = rs->field(QStringLiteral("anho_adquisic"));
        // A null year leaves the mask blank.
        MkeAnho->setText(anho.isNull() ? QString() : anho.toString());
        txtSaldo->setText(rs->field(QStringLiteral("por_deprec")).toString());
    }
    rs->Close();
    // The options and the plate are disabled even when no row was found, because they form the
    // row's key.
    for (int i = 0; i < 3; ++i) {
        optCategVeh->setHabilitado(i, false);
    }
    txtPlaca->setEnabled(false);
    ui::setBackColor(txtPlaca, ui::buttonFaceColor());
}

} // namespace registros
