// The plain text fields of the identification (telephone, legal basis, order numbers, Amazon
// fixed assets and registry, the accountant's and the legal representative's names, the order
// number of a sent declaration): key rules, Enter, paste guards and the dirty flag; and the
// legal representative's document type.

#include "declaration/form/Frm869.h"

#include "core/data/Globales.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Teclas.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/PasteGuard.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"

#include <QLabel>

namespace {

using namespace teclas;

enum class Regla { Numerica, Nombre, Registro, BaseLegal, Digitos };

int aplica(Regla regla, int k)
{
    switch (regla) {
    case Regla::Numerica:
        return core::goUtil->FiltraTeclaNumero(k, false, 0, 0);
    case Regla::Nombre:
        k = core::goUtil->FiltraTeclaTexto(k);
        return esLetra(k) || esDigito(k) || k == kBackspace || k == ' ' ? k : 0;
    case Regla::Registro:
        k = core::goUtil->FiltraTeclaTexto(k);
        return esLetra(k) || esDigito(k) || k == kBackspace || k == '-' ? k : 0;
    case Regla::BaseLegal:
        k = mayuscula(k);
        return esLetra(k) || esDigito(k) || k == kBackspace || k == '-' ? k : 0;
    case Regla::Digitos:
        return esDigito(k) || k == kBackspace ? k : 0;
    }
    return 0;
}

constexpr int kBotonDerecho = ui::PasteGuard::ContextMenu | ui::PasteGuard::MiddleButton;

} // namespace

void Frm869::conectaCampos()
{
    struct Campo {
        CajaTexto *campo;
        bool enter;       // Enter moves on
        Regla regla;
        bool sucio;       // every key marks the declaration changed
        int guardas;      // paste routes closed
    };
    const int shiftInsert = ui::PasteGuard::ShiftInsert;
    const Campo campos[] = {
        {TxtTelefono, true, Regla::Numerica, true, kBotonDerecho},
        {TxtBaseLegal, true, Regla::BaseLegal, true, kBotonDerecho | shiftInsert},
        {TxtNumOrdenF3847, false, Regla::Numerica, true, kBotonDerecho | shiftInsert},
        {TxtNumOrdenF3859, false, Regla::Numerica, true, kBotonDerecho | shiftInsert},
        {TxtActFijAmazonia, true, Regla::Digitos, true, kBotonDerecho},
        {TxtOfReg, true, Regla::Registro, true, kBotonDerecho},
        {TxtFicha, true, Regla::Registro, true, kBotonDerecho},
        {TxtFolio, true, Regla::Registro, true, kBotonDerecho},
        {TxtAsiento, true, Regla::Registro, true, kBotonDerecho},
        {TxtNombreA, true, Regla::Nombre, true, kBotonDerecho},
        {TxtNombreN, true, Regla::Nombre, true, kBotonDerecho},
        {txtApellidoRL, true, Regla::Nombre, true, kBotonDerecho},
        {txtNombreRL, true, Regla::Nombre, true, kBotonDerecho},
        {TxtNumOrdenE[0], true, Regla::Numerica, false, 0},
        {TxtNumOrdenE[1], true, Regla::Numerica, false, 0},
    };
    for (const Campo &c : campos) {
        instalaTeclas(c.campo, [this, c](int &KeyAscii) {
            if (c.enter)
                ui::AvanzaConEnter(KeyAscii);
            KeyAscii = aplica(c.regla, KeyAscii);
            if (c.sucio)
                AlgunCambio = true;
        });
        if (c.guardas != 0)
            ui::PasteGuard::install(c.campo, c.guardas);
    }
    // The declarant's RUC takes no keys of ours, but nothing is pasted with the mouse.
    ui::PasteGuard::install(TxtNumRuc, kBotonDerecho);

    for (auto &[i, parte] : TxtNumOrdenE) {
        const int indice = i;
        connect(parte, &QLineEdit::textChanged, this, [this, indice] { TxtNumOrdenE_Change(indice); });
    }
    connect(cboTipDocRepLegal, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboTipDocRepLegal_Click();
    });
}

void Frm869::cboTipDocRepLegal_Click()
{
    const QString item = cboTipDocRepLegal->currentText();
    const QString codigo = vb::Left(item, 2);
    // Another type empties the number; the same type again, or the loading, keeps it.
    if (codigo != lblocul->text() && !bCargando)
        setBoxText(226, QString());
    lblocul->setText(codigo);
    setBoxText(225, codigo);
    setBoxMaxLength(226, int(vb::Val(vb::Mid(item, 68, 2))));
    AlgunCambio = true;
}

void Frm869::TxtNumOrdenE_Change(int)
{
    AlgunCambio = true;
}
