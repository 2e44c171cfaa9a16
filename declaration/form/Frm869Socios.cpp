// The partners: the type, document type and country lists of each row, the birth and joining
// dates, and the names.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Combos.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Teclas.h"
#include "declaration/store/MuestraFallo.h"
#include "declaration/validation/Fechas.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/Message.h"
#include "platform/ui/PasteGuard.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"

#include <QEvent>
#include <QTabWidget>

namespace {

// Shown when a complete partner date fails FechaValida or ValidaPer.
const QString kFechaNoValida = QStringLiteral("La Fecha no es Válida.");
// Shown when a joining date falls before the same row's birth date.
const QString kIngresoAntesDeNacer = QStringLiteral("La Fecha en que se constituye como socio, asociado, "
                                                    "participacionista u otro no puede ser menor que la fecha de "
                                                    "nacimiento.");

// The Enter handling shared by the lists, the dates and the names.
void enterPasa(int &KeyAscii)
{
    ui::AvanzaConEnter(KeyAscii);
}

// Runs a handler when a name box takes the focus.
class AlEnfocar : public QObject {
public:
    // Parented to the box, so the filter is destroyed with it and needs no other owner.
    AlEnfocar(QWidget *control, std::function<void()> accion) : QObject(control), m_accion(std::move(accion))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_accion();
        // Returning false lets the focus event reach the box as usual.
        return false;
    }

private:
    std::function<void()> m_accion;
};

} // namespace

// Five partner rows, k from 0 to 4, each with a type, a document type and a country list.
void Frm869::conectaSocios()
{
    // A list emptied or refilled (index -1) leaves the row's boxes: they, not the lists, hold
    // what is saved.
    for (int k = 0; k < 5; ++k) {
        connect(cboTipoSocio(k), &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (i >= 0)
                cboTipoSocio_Click(k);
        });
        connect(CmbTipDoc(k), &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (i >= 0)
                CmbTipDoc_Click(k);
        });
        connect(cboPais(k), &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (i >= 0)
                cboPais_Click(k);
        });
        for (QWidget *lista : {static_cast<QWidget *>(cboTipoSocio(k)), static_cast<QWidget *>(CmbTipDoc(k)),
                               static_cast<QWidget *>(cboPais(k))})
            instalaTeclas(lista, enterPasa);
    }
    for (auto &[i, fecha] : MaskEdBox) {
        // Copied into a plain variable because a structured binding cannot be captured by a lambda
        // before C++20.
        const int indice = i;
        connect(fecha, &QLineEdit::textChanged, this, [this, indice] { MaskEdBox_Change(indice); });
        instalaTeclas(fecha, enterPasa);
    }
    for (auto &[i, nombre] : TxtAccion) {
        const int indice = i;
        // The filter is owned by the name box through its parent.
        new AlEnfocar(nombre, [this, indice] { TxtAccion_GotFocus(indice); });
        instalaTeclas(nombre, [this, indice](int &KeyAscii) { TxtAccion_KeyPress(indice, KeyAscii); });
        // Pasting by the context menu and the middle button is guarded, since neither passes
        // through the key handler's filter.
        ui::PasteGuard::install(nombre, ui::PasteGuard::ContextMenu | ui::PasteGuard::MiddleButton);
    }
}

// ---- Lists of a row ------------------------------------------------------------------------------

void Frm869::llenaPaises(int k)
{
    try {
        // Reloaded each time a partner type needs a country.
        core::CargaComboParam(cboPais(k), QStringLiteral("976"), QStringLiteral("*"), 40, 1, true, 2);
    } catch (...) {
        // The list keeps its blank item.
        declaracion::MuestraFallo(std::current_exception());
    }
}

void Frm869::cboTipoSocio_Click(int k)
{
    // The type is the item's first two characters, kept in box 240+k, so row 2 uses box 242.
    const QString tipo = vb::Left(cboTipoSocio(k)->currentText(), 2);
    setBoxText(240 + k, tipo);
    ComboBloqueable *documento = CmbTipDoc(k);
    ComboBloqueable *pais = cboPais(k);
    bool conPais = false;
    // Type 02 fixes the document to the first item coded 06 and leaves the list enabled. Type 04
    // fixes it to the first item with a blank code and disables it. Both lock the list.
    if (tipo == QLatin1String("02") || tipo == QLatin1String("04")) {
        // The document type follows the partner type; its handler runs when it changes.
        for (int i = 0; i < documento->count(); ++i) {
            const QString codigo = vb::Left(documento->itemText(i), 2);
            if (tipo == QLatin1String("02") ? codigo == QLatin1String("06") : core::Trim(codigo).isEmpty()) {
                documento->setCurrentIndex(i);
                break;
            }
        }
        documento->setBloqueado(true);
        documento->setEnabled(tipo == QLatin1String("02"));
        conPais = tipo == QLatin1String("04");
    } else {
        // Other types free the document list; only types 03 and 04 ask for a country.
        documento->setBloqueado(false);
        documento->setEnabled(true);
        conPais = tipo == QLatin1String("03");
    }
    if (conPais) {
        pais->setEnabled(true);
        llenaPaises(k);
    } else {
        // Clearing the list sends index -1, which the connection in conectaSocios ignores.
        pais->clear();
        pais->setEnabled(false);
        txtPais[k]->setText(QString());
        // A country chosen before must not be saved for a partner without one.
        if (!bCargando)
            setBoxText(260 + k, QString());
    }
    AlgunCambio = true;
}

void Frm869::CmbTipDoc_Click(int k)
{
    ComboBloqueable *documento = CmbTipDoc(k);
    const QString item = documento->currentText();
    const QString codigo = vb::Left(item, 2);
    // Per row, box 245+k holds the document type and box 250+k its number.
    setBoxText(245 + k, codigo);
    // A typing limit: a longer number already there stays.
    setBoxMaxLength(250 + k, int(vb::Val(vb::Mid(item, 68, 2))));
    // With a blank code the number box is emptied and disabled.
    if (core::Trim(codigo).isEmpty()) {
        setBoxEnabled(250 + k, false);
        setBoxText(250 + k, QString());
    } else {
        setBoxEnabled(250 + k, true);
    }
    const QString tipo = boxText(240 + k);
    // The lock is set again from the stored partner type, so choosing through the list keeps a 02
    // or 04 row fixed.
    documento->setBloqueado(tipo == QLatin1String("02") || tipo == QLatin1String("04"));
    documento->setEnabled(tipo != QLatin1String("04"));
    // Birth dates are MaskEdBox[1] to [5], one per row. Only document type 01 keeps the date open;
    // other types reset it to the blank mask and disable it.
    ui::MaskedDateBox *nacimiento = MaskEdBox[1 + k];
    if (core::Trim(codigo) == QLatin1String("01")) {
        nacimiento->setEnabled(true);
    } else {
        setDateText(nacimiento, ui::MaskedDateBox::emptyText());
        nacimiento->setEnabled(false);
    }
    AlgunCambio = true;
}

void Frm869::cboPais_Click(int k)
{
    const QString item = cboPais(k)->currentText();
    // The first four characters are the country code for box 260+k; the rest, trimmed, is the name
    // shown.
    setBoxText(260 + k, vb::Left(item, 4));
    txtPais[k]->setText(core::Trim(vb::Mid(item, 5)));
    txtPais[k]->setCursorPosition(0); // the name's start, not its end
    AlgunCambio = true;
}

// ---- Dates -------------------------------------------------------------------------------------------

void Frm869::fechaRechazada(ui::MaskedDateBox *fecha, const QString &mensaje)
{
    // A stored date is not questioned while loading: the validation reports it.
    if (bCargando)
        return;
    // A rejection marks no change. It brings page 5 of SSTab1 forward before the message and
    // returns the focus to the date.
    setTabCurrent(SSTab1, 5);
    ui::MsgBox(mensaje, ui::vbOKOnly + ui::vbCritical, caption());
    fecha->setFocus(Qt::OtherFocusReason);
}

void Frm869::MaskEdBox_Change(int Index)
{
    ui::MaskedDateBox *cambiada = MaskEdBox[Index];
    // Indexes 1 to 5 are birth dates and 6 to 10 are the joining dates of the same rows, so index
    // 3 pairs with 8 and index 8 with 3.
    const bool esNacimiento = Index <= 5;
    ui::MaskedDateBox *otra = MaskEdBox[esNacimiento ? Index + 5 : Index - 5];
    const QString texto = dateText(cambiada);
    if (texto.contains(QLatin1Char('_'))) {
        AlgunCambio = true;
        return;
    }
    if (!declaracion::FechaValida(texto) || !ValidaPer(cambiada)) {
        fechaRechazada(cambiada, kFechaNoValida);
        return;
    }
    // A partly typed date sorts its "_" after the digits: the order is checked once both are complete.
    const QString textoOtra = dateText(otra);
    if (textoOtra.contains(QLatin1Char('_'))) {
        AlgunCambio = true;
        return;
    }
    // ClaveFecha keys are compared as strings; equal birth and joining dates pass.
    const QString nacimiento = declaracion::ClaveFecha(esNacimiento ? texto : textoOtra);
    const QString ingreso = declaracion::ClaveFecha(esNacimiento ? textoOtra : texto);
    if (nacimiento > ingreso) {
        fechaRechazada(cambiada, kIngresoAntesDeNacer);
        return;
    }
    AlgunCambio = true;
}

// ---- Names -------------------------------------------------------------------------------------------

void Frm869::TxtAccion_GotFocus(int Index)
{
    // The limit of 30 is set on every focus, and only for names 10 to 14.
    if (Index >= 10 && Index <= 14)
        TxtAccion[Index]->setLimite(30);
}

void Frm869::TxtAccion_KeyPress(int Index, int &KeyAscii)
{
    // Other indexes keep every key and mark no change.
    if (Index < 10 || Index > 14)
        return;
    enterPasa(KeyAscii);
    // Enter is handled first; the filtered key must then be an ASCII letter, a digit, backspace or
    // space, and anything else becomes 0.
    KeyAscii = core::goUtil->FiltraTeclaTexto(KeyAscii);
    if (!teclas::esLetra(KeyAscii) && !teclas::esDigito(KeyAscii) && KeyAscii != teclas::kBackspace
        && KeyAscii != ' ')
        KeyAscii = 0;
    // The change is marked for each key handled here, dropped ones included.
    AlgunCambio = true;
}
