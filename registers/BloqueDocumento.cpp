/*
 * Builds the document block's widgets inside the dialog and wires them together. Choosing a type
 * in cboDocumento runs cboDocumento_Click, which reads the item's fixed-position fields to set the
 * number's length, the description and which name kinds may be chosen. Choosing a kind in optDesc
 * runs optDesc_Click, which swaps the two name panels. Key filters shape each key typed into the
 * number and name boxes, and every edit reports to the dialog through marcaCambio, which ignores
 * changes while the dialog loads. ValidaDocumento checks the block before a save, escribeNombre
 * writes it, and muestraRegistro, bloqueaClave and limpia serve the dialog's modify and clear
 * steps.
 */
#include "registers/BloqueDocumento.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Combos.h"
#include "core/ui/MuestraFallo.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/ComboCodigo.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "registers/ControlesDetalle.h"
#include "registers/DialogoDetalle.h"
#include "registers/EventosFoco.h"
#include "registers/ReglasDetalle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace registros {

namespace {

constexpr int kFlagDetalle = 88; // the list-044 flag of the types these dialogs offer

// Placed by its top-left corner only, converted from twips; the buddy ties the label to the field
// it names.
QLabel *rotulo(const QString &texto, QWidget *padre, int x, int y, QWidget *companero)
{
    auto *l = new QLabel(texto, padre);
    l->move(ui::twipsToPixels(x), ui::twipsToPixels(y));
    l->setBuddy(companero);
    return l;
}

// The two codes for which both name kinds may be chosen.
bool esRazonSocial(const QString &codigo)
{
    return codigo == QLatin1String("06") || codigo == QLatin1String("00");
}

} // namespace

// Walks backwards, so removing an item never shifts an index still to be visited; every item
// starting with the consolidated code is removed, duplicates included.
void CargaComboTipoDocThis(ui::ListaDesplegable *pCombo, qint16 pPosicion, bool pbElementoBlanco)
{
    core::CargaComboTipoDoc(pCombo, pPosicion, pbElementoBlanco);
    for (int i = pCombo->count() - 1; i >= 0; --i) {
        if (vb::Left(pCombo->itemText(i), 2) == kTipoConsolidado)
            pCombo->removeItem(i);
    }
}

BloqueDocumento::BloqueDocumento(DialogoDetalle *dialogo, Variante variante)
    : QObject(dialogo), m_dialogo(dialogo), m_variante(variante)
{
    FraDocumento1 = new QGroupBox(QStringLiteral("Documento"), dialogo);
    FraDocumento1->setObjectName(QStringLiteral("FraDocumento1"));
    ui::placeTwips(FraDocumento1, 180, 240, 3375, 2595);
    // The code shows in the list; its name in the description beside it.
    cboDocumento = new ui::ComboCodigo(2, FraDocumento1);
    cboDocumento->setObjectName(QStringLiteral("cboDocumento"));
    ui::placeTwips(cboDocumento, 120, 660, 795, 315);
    rotulo(variante == Variante::Casilla ? QStringLiteral("Codigo. :") : QStringLiteral("Codigo :"), FraDocumento1, 120,
           420, cboDocumento);
    // As wide as the frame leaves it: a longer name shows whole in its tooltip.
    txtDescDoc = CajaEn("txtDescDoc", 0, FraDocumento1, 960, 660, 2355);
    txtDescDoc->setEnteroEnTooltip(true);
    txtDescDoc->setEnabled(false);
    ui::setBloqueadaGris(txtDescDoc);
    rotulo(QStringLiteral("Descripción :"), FraDocumento1, 960, 420, txtDescDoc);
    TxtNumDoc = CajaEn("TxtNumDoc", 8, FraDocumento1, 120, 1455, 2000);
    TxtNumDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo(QStringLiteral("Número de Documento :"), FraDocumento1, 120, 1215, TxtNumDoc);

    fraDesc = new QGroupBox(QStringLiteral("Nombre o Razón Social"), dialogo);
    fraDesc->setObjectName(QStringLiteral("fraDesc"));
    ui::placeTwips(fraDesc, 3660, 240, 5355, 2595);
    fraTipos = new QWidget(fraDesc);
    fraTipos->setObjectName(QStringLiteral("fraTipos"));
    ui::placeTwips(fraTipos, 120, 300, 5100, 315);
    optDesc = new OpcionPar(fraTipos, QStringLiteral("Razón Social"), QStringLiteral("Nombre "));
    ui::placeTwips(optDesc->boton(0), 0, 0, 1800, 315);
    ui::placeTwips(optDesc->boton(1), 1920, 0, 1800, 315);
    optDesc->boton(0)->setObjectName(QStringLiteral("optDesc_0"));
    optDesc->boton(1)->setObjectName(QStringLiteral("optDesc_1"));
    for (int i = 0; i < 2; ++i) {
        fraDescripcion[size_t(i)] = new QWidget(fraDesc);
        fraDescripcion[size_t(i)]->setObjectName(QStringLiteral("fraDescripcion_%1").arg(i));
        ui::placeTwips(fraDescripcion[size_t(i)], 120, 720, 5100, 1755);
    }
    TxtRazon = CajaEn("TxtRazon", 40, fraDescripcion[0], 0, 300, 5100);
    rotulo(QStringLiteral("Razón Social :"), fraDescripcion[0], 0, 60, TxtRazon);
    TxtApePat = CajaEn("TxtApePat", 20, fraDescripcion[1], 0, 300, 2460);
    rotulo(QStringLiteral("Apellido Paterno :"), fraDescripcion[1], 0, 60, TxtApePat);
    txtApeMat = CajaEn("txtApeMat", 20, fraDescripcion[1], 2640, 300, 2460);
    rotulo(QStringLiteral("Apellido Materno :"), fraDescripcion[1], 2640, 60, txtApeMat);
    txtNombre1 = CajaEn("txtNombre1", 20, fraDescripcion[1], 0, 1020, 5100);
    rotulo(QStringLiteral("Nombres :"), fraDescripcion[1], 0, 780, txtNombre1);

    // Before a type is chosen: the names block, no kind selected, nothing to type into.
    fraDescripcion[0]->hide();
    fraDesc->setEnabled(false);

    // A negative index means the list was cleared or refilled with nothing selected. In that case
    // only the description is emptied, and the click handler's resets are not run.
    connect(cboDocumento, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboDocumento_Click();
        else
            txtDescDoc->setText(QString()); // the list refilled: no type, no name
    });
    optDesc->alElegir = [this](int i) { optDesc_Click(i); };
    for (QRadioButton *b : {optDesc->boton(0), optDesc->boton(1)}) {
        ui::KeyFilter::install(b, ui::TeclaAvanzaConEnter);
    }
    // TxtNumDoc_KeyPress decides each key typed into the number.
    ui::KeyFilter::install(TxtNumDoc, [this](int tecla) { return TxtNumDoc_KeyPress(tecla); });
    ui::PasteGuard::install(TxtNumDoc);
    for (CajaTexto *nombre : {TxtRazon, TxtApePat, txtApeMat, txtNombre1}) {
        // Enter moves on and is dropped; any other key passes through TeclaMayuscula before the
        // name filter sees it.
        ui::KeyFilter::install(nombre, [](int tecla) {
            if (ui::AvanzaConEnter(tecla))
                return 0;
            return core::goUtil->FiltraTeclaNombre(TeclaMayuscula(tecla), 0);
        });
        ui::PasteGuard::install(nombre);
        // Only the name boxes report text changes here; the number reports through its key handler
        // and the type through its click handler.
        connect(nombre, &QLineEdit::textChanged, this, [this] { m_dialogo->marcaCambio(); });
    }
    if (variante == Variante::Casilla) {
        // The names lose their surrounding blanks on leaving; the business name keeps them.
        for (CajaTexto *nombre : {TxtApePat, txtApeMat, txtNombre1})
            EventosFoco::instala(nombre, {}, [nombre] { nombre->setText(core::Trim(nombre->text())); });
    }
}

void BloqueDocumento::CargaLista()
{
    // Refilling the list fires currentIndexChanged with -1, which empties the description through
    // the handler above.
    if (m_variante == Variante::Retencion)
        CargaComboTipoDocThis(cboDocumento, kFlagDetalle, false);
    else
        core::CargaComboTipoDoc(cboDocumento, kFlagDetalle, false);
    core::AnchoCombo(m_dialogo, cboDocumento, 40);
}

QString BloqueDocumento::codigo() const
{
    // Empty when nothing is selected, since currentText is then empty.
    return vb::Left(cboDocumento->currentText(), 2);
}

int BloqueDocumento::valorTipo() const
{
    // The code read as a number: "06" gives 6, and an empty code gives 0.
    return int(vb::Val(codigo()));
}

void BloqueDocumento::cboDocumento_Click()
{
    core::AnchoCombo(m_dialogo, cboDocumento, 40);
    const QString item = cboDocumento->currentText();
    const QString tipo = vb::Left(item, 2);
    // Positions follow the 1-based vb::Mid. Characters 68-69 read as a number limit TxtNumDoc, so
    // an item with "08" there lets the box take 8 characters.
    TxtNumDoc->setLimite(int(vb::Val(vb::Mid(item, 68, 2))));
    // The number is emptied on every type change, so a number typed for one type is not kept under
    // another.
    TxtNumDoc->setText(QString());
    txtDescDoc->setText(vb::Mid(item, 8, 60));
    txtDescDoc->setCursorPosition(0); // the name, not the blanks that fill it
    // A chosen type is what enables the name frame that the constructor left disabled.
    fraDesc->setEnabled(true);

    if (m_variante == Variante::Retencion) {
        if (esRazonSocial(tipo)) {
            optDesc->setHabilitado(0, true);
            optDesc->setHabilitado(1, true);
            optDesc->selecciona(0);
        } else {
            // For other types the names kind is selected before both buttons are disabled, and the
            // two panels are also swapped directly here.
            optDesc->selecciona(1);
            optDesc->setHabilitado(0, false);
            optDesc->setHabilitado(1, false);
            fraDescripcion[1]->show();
            fraDescripcion[0]->hide();
        }
    } else {
        const int valor = int(vb::Val(tipo));
        // The consolidated type fixes both the number and the business name and disables their
        // boxes. Any other type re-enables both boxes, undoing an earlier consolidated choice.
        if (tipo == kTipoConsolidado) {
            TxtNumDoc->setEnabled(false);
            TxtNumDoc->setText(kNumeroConsolidado);
            optDesc->selecciona(0);
            optDesc->setHabilitado(0, false);
            optDesc->setHabilitado(1, false);
            fraDescripcion[1]->hide();
            fraDescripcion[0]->show();
            TxtRazon->setText(kNombreConsolidado);
            TxtRazon->setEnabled(false);
        } else {
            TxtNumDoc->setEnabled(true);
            TxtRazon->setEnabled(true);
            const bool ambas = esRazonSocial(tipo);
            optDesc->setHabilitado(0, ambas);
            optDesc->setHabilitado(1, ambas);
            // With both kinds open, the panel already shown stays; only a single-kind type forces
            // the names panel.
            if (!ambas) {
                fraDescripcion[1]->show();
                fraDescripcion[0]->hide();
            }
        }
        // For "06" valor is 6, giving index 0; for "01" it is 1, giving index 1. This runs after
        // the enabling above, in both branches.
        optDesc->selecciona(valor == 6 || valor == kValorConsolidado ? 0 : 1);
    }

    // While the dialog loads a row, the focus does not move and no change is recorded.
    if (!m_dialogo->cargando()) {
        if (TxtNumDoc->isEnabled())
            TxtNumDoc->setFocus(Qt::OtherFocusReason);
        m_dialogo->marcaCambio();
    }
}

void BloqueDocumento::optDesc_Click(int Index)
{
    // Index 0 shows the business-name panel; any other index shows the names panel.
    QWidget *mostrado = fraDescripcion[Index == 0 ? 0 : 1];
    QWidget *oculto = fraDescripcion[Index == 0 ? 1 : 0];
    mostrado->setEnabled(true);
    mostrado->show();
    oculto->hide();
    if (!m_dialogo->cargando()) {
        // The focus goes to the shown panel's first box only when that box is enabled, so a
        // disabled TxtRazon under the consolidated type does not take it.
        QWidget *foco = Index == 0 ? static_cast<QWidget *>(TxtRazon) : TxtApePat;
        if (foco->isEnabled())
            foco->setFocus(Qt::OtherFocusReason);
        m_dialogo->marcaCambio();
    }
}

int BloqueDocumento::TxtNumDoc_KeyPress(int KeyAscii)
{
    // With no type chosen the key is refused with error 9's text. An exception raised by the
    // refusal is shown here instead of leaving the key handler.
    if (core::Trim(codigo()).isEmpty()) {
        try {
            m_dialogo->rechaza(core::MensajeError(9), cboDocumento);
        } catch (...) {
            core::MuestraFallo(std::current_exception());
        }
        return 0;
    }
    if (ui::AvanzaConEnter(KeyAscii))
        return 0;
    // Character 71 of the item picks the filter: "5" sends the key to the number filter, any other
    // value to the document filter.
    if (vb::Mid(cboDocumento->currentText(), 71, 1) == QLatin1String("5"))
        KeyAscii = core::goUtil->FiltraTeclaNumero(KeyAscii, false, 0, 0);
    else
        KeyAscii = core::goUtil->FiltraTeclaDocumento(KeyAscii, 0, 0);
    KeyAscii = TeclaMayuscula(KeyAscii);
    // A change is marked for every key that reaches the filters, whatever they return.
    m_dialogo->marcaCambio();
    return KeyAscii;
}

bool BloqueDocumento::ValidaDocumento()
{
    const QString numero = TxtNumDoc->text();
    // The number is checked before the type, so an empty number with no type reports error 10
    // first. Each refusal moves the focus through rechaza.
    if (core::Trim(numero).isEmpty()) {
        m_dialogo->rechaza(core::MensajeError(10), TxtNumDoc);
        return false;
    }
    if (core::Trim(codigo()).isEmpty()) {
        m_dialogo->rechaza(core::MensajeError(9), cboDocumento);
        return false;
    }
    if (!core::ValidaNumDoc(codigo(), numero)) {
        m_dialogo->rechaza(core::MensajeError(10), TxtNumDoc);
        return false;
    }
    // Only type "06" gets the extra ValidaRuc check, after the general ValidaNumDoc.
    if (codigo() == QLatin1String("06") && !core::goUtil->ValidaRuc(numero)) {
        m_dialogo->rechaza(core::MensajeError(1), TxtNumDoc);
        return false;
    }
    // Kind 0 needs only the business name. The names kind needs the paternal surname and the first
    // names; the maternal surname may be empty.
    if (optDesc->seleccionado(0)) {
        if (core::Trim(TxtRazon->text()).isEmpty()) {
            m_dialogo->rechaza(QStringLiteral("Ingrese Razón Social"), TxtRazon);
            return false;
        }
    } else if (core::Trim(TxtApePat->text()).isEmpty() || core::Trim(txtNombre1->text()).isEmpty()) {
        m_dialogo->rechaza(core::MensajeError(8), TxtApePat);
        return false;
    }
    return true;
}

QString BloqueDocumento::tipoDes() const
{
    return optDesc->seleccionado(0) ? QStringLiteral("0") : QStringLiteral("1");
}

void BloqueDocumento::escribeNombre(db::Recordset &rs) const
{
    // des_nom_razon holds the shown name for both kinds: either the business name itself or
    // NombreCompleto of the three name parts.
    rs.setField(QStringLiteral("tipo_des"), tipoDes());
    if (optDesc->seleccionado(0)) {
        rs.setField(QStringLiteral("des_nom_razon"), TxtRazon->text());
        rs.setField(QStringLiteral("des_razon"), TxtRazon->text());
    } else {
        rs.setField(QStringLiteral("des_nom_razon"),
                    NombreCompleto(TxtApePat->text(), txtApeMat->text(), txtNombre1->text()));
        rs.setField(QStringLiteral("des_apellido_p"), TxtApePat->text());
        rs.setField(QStringLiteral("des_apellido_m"), txtApeMat->text());
        rs.setField(QStringLiteral("des_nombres"), txtNombre1->text());
    }
}

void BloqueDocumento::seleccionaTipo(const QString &sTipoDoc)
{
    // The key is normalised to two digits: "6" and "06" both give "06", which is matched against
    // the items' first two characters.
    const QString clave = vb::Format(vb::Val(sTipoDoc), QStringLiteral("00"));
    bool esta = false;
    for (int i = 0; i < cboDocumento->count() && !esta; ++i)
        esta = vb::Left(cboDocumento->itemText(i), 2) == clave;
    if (!esta) {
        // A row of a type the list leaves out (the consolidated 99 of an import): its own item,
        // so that the selection shows it and a save keeps it.
        const QString item = core::ItemTipoDoc(vb::CStr(vb::Val(sTipoDoc)), kFlagDetalle);
        // When ItemTipoDoc gives nothing, no item is added and SeleccionaCombo below finds no item
        // of that code.
        if (!item.isEmpty())
            cboDocumento->addItem(item);
    }
    core::SeleccionaCombo(cboDocumento, clave, 2);
}

void BloqueDocumento::muestraRegistro(const db::Recordset &rs, const QString &sTipoDoc, const QString &sNumDoc)
{
    seleccionaTipo(sTipoDoc);
    // Set after the type, because choosing a type empties the number box.
    TxtNumDoc->setText(sNumDoc);
    // optDesc_Click runs explicitly after selecciona so that the matching panel shows. Any
    // tipo_des other than "0", empty included, means the names kind.
    if (rs.field(QStringLiteral("tipo_des")).toString() == QLatin1String("0")) {
        optDesc->selecciona(0);
        optDesc_Click(0);
        TxtRazon->setText(rs.field(QStringLiteral("des_razon")).toString());
    } else {
        optDesc->selecciona(1);
        optDesc_Click(1);
        TxtApePat->setText(rs.field(QStringLiteral("des_apellido_p")).toString());
        txtApeMat->setText(rs.field(QStringLiteral("des_apellido_m")).toString());
        txtNombre1->setText(rs.field(QStringLiteral("des_nombres")).toString());
    }
}

void BloqueDocumento::bloqueaClave()
{
    for (QWidget *w : {static_cast<QWidget *>(TxtNumDoc), static_cast<QWidget *>(cboDocumento)}) {
        w->setEnabled(false);
        ui::setBackColor(w, ui::buttonFaceColor());
    }
}

void BloqueDocumento::limpia()
{
    // CargaLista runs first, leaving no type selected; then the texts are emptied, TxtRazon among
    // them, and the names panel is shown.
    CargaLista();
    txtDescDoc->setText(QString());
    TxtNumDoc->setText(QString());
    optDesc->selecciona(1);
    optDesc_Click(1);
    for (CajaTexto *c : {TxtRazon, txtNombre1, txtApeMat, TxtApePat})
        c->setText(QString());
}

} // namespace registros
