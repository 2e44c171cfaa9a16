// Amount box entry: edit and display forms, key rules, Enter, paste guards, the assistants
// opened from a box and the inflation-adjustment question.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/calc/FactorActualizacion.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Teclas.h"
#include "declaration/store/ListaCasillas.h"
#include "declaration/store/MuestraFallo.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Message.h"
#include "platform/ui/PasteGuard.h"
#include "platform/vb/Runtime.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

// True when n is one of the listed values; the sets of box numbers and of key codes in the
// handlers below are checked with it.
bool en(int n, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// Blank: empty or only spaces.
bool enBlanco(const QString &texto)
{
    // A text of only spaces counts as blank, so entering a negative box that holds spaces leaves
    // it as it is rather than formatting it.
    return core::Trim(texto).isEmpty();
}

using teclas::esDigito;
using teclas::esLetra;
using teclas::mayuscula;

// The historical box of the monetary pair a box belongs to; 0 when none.
int historicaDelPar(int n)
{
    // Each historical box h pairs with the adjusted box h + 100, so either number of a pair maps
    // to h: 415 gives 315, 315 gives 315 too, and 416 gives 0 because 316 is not listed.
    for (int h : {300, 301, 302, 304, 315, 331, 332, 333, 335, 336, 337, 338, 339, 341})
        if (n == h || n == h + 100)
            return h;
    return 0;
}

// One row per box that opens another form; asistenteDe finds a row by its box and lanzaAsistente
// opens the form by its name.
struct Asistente {
    // The box number compared with the box a key arrives in.
    int casilla;
    const char *nombre;
    bool teclas; // a digit or Backspace opens it too
    const char *titulo; // the detail assistant's title; nullptr for the calculation assistants
};

// Names as the opener knows them (case counts); the detail titles end with a blank.
const Asistente kAsistentes[] = {
    {103, "frmAnexo103", false, nullptr},
    {105, "frmAnexo105", false, nullptr},
    {108, "frmAnexo108", false, nullptr},
    {128, "frmanexo131", true, nullptr},
    {317, "frmanexo317A", false, nullptr},
    {417, "frmanexo317A", false, nullptr},
    {328, "frmanexo328B", false, nullptr},
    {428, "frmanexo328B", false, nullptr},
    {301, "frasiscasillasef", true, "Ingrese el Detalle de Clientes : "},
    {303, "frasiscasillasef", true, "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "},
    {304, "frasiscasillasef", true, "Ingrese el Detalle de Cuentas por Cobrar Diversas : "},
    {335, "frasiscasillasef", true, "Ingrese el Detalle de Proveedores : "},
    {337, "frasiscasillasef", true, "Ingrese el Detalle de Cuentas por Pagar Diversas : "},
};

// Linear search that returns the first row for the box, or nullptr when the box opens nothing; 317
// and 417 have rows of their own that name the same form.
const Asistente *asistenteDe(int n)
{
    for (const Asistente &a : kAsistentes)
        if (a.casilla == n)
            return &a;
    return nullptr;
}

// Box 128's assistant gives no total while a month lacks its price index (it gives 0): the box
// keeps its text rather than store a 0 that the formula would leave.
bool totalActualizable(const QString &casilla481, const QString &casilla483)
{
    // Any exception while working out the factors is shown to the user and counts as not usable,
    // so the caller keeps the box's text.
    try {
        return declaracion::FactoresActualizacion(declaracion::AplicaActualizacion(casilla481, casilla483)).usables();
    } catch (...) {
        declaracion::MuestraFallo(std::current_exception());
        return false;
    }
}

} // namespace

// For every amount box, typed keys go through TxtValor_KeyPress, focus and mouse moves through
// filtroCasillas, and each text change to TxtValor_Change. The key filter gets back the code the
// handler leaves: 0 when it swallowed the key, or a changed code such as an upper-case letter.
void Frm869::conectaCasillas()
{
    for (auto &[n, caja] : TxtValor) {
        // The box number is copied so each lambda keeps its own value rather than a reference into
        // the map.
        const int indice = n;
        ui::PasteGuard::install(caja);
        ui::KeyFilter::install(caja, [this, indice](int tecla) {
            int KeyAscii = tecla;
            TxtValor_KeyPress(indice, KeyAscii);
            return KeyAscii;
        });
        // The form filters the box's events; filtroCasillas picks out focus changes and mouse
        // moves.
        caja->installEventFilter(this);
        // The focus handlers' setText changes the text too, so TxtValor_Change also runs on each
        // switch between edit and display form.
        connect(caja, &QLineEdit::textChanged, this, [this, indice] { TxtValor_Change(indice); });
    }
}

// Every path returns false, so each event still reaches the box after the handlers have run.
bool Frm869::filtroCasillas(QObject *watched, QEvent *event)
{
    const auto tipo = event->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut && tipo != QEvent::MouseMove)
        return false;
    // Other watched objects, and controls that are not amount boxes, pass through untouched.
    auto *caja = qobject_cast<CajaTexto *>(watched);
    if (!caja)
        return false;
    // The event carries only the widget, so the box number is found by searching TxtValor for that
    // pointer.
    const auto it = std::find_if(TxtValor.begin(), TxtValor.end(), [caja](const auto &p) { return p.second == caja; });
    if (it == TxtValor.end())
        return false;
    if (tipo == QEvent::MouseMove) {
        TxtValor_MouseMove(it->first);
        return false;
    }
    // A message box or a menu taking the focus for a moment is no move between controls.
    const auto razon = static_cast<QFocusEvent *>(event)->reason();
    if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason)
        return false;
    if (tipo == QEvent::FocusIn)
        TxtValor_GotFocus(it->first);
    else
        TxtValor_LostFocus(it->first);
    return false;
}

// ---- Focus ----------------------------------------------------------------------------------

int Frm869::longitudTipoDoc(int casilla) const
{
    // Box 226 takes its document type from the legal representative's list; boxes 250 to 254 take
    // theirs from partner lists 0 to 4.
    const ComboBloqueable *combo = casilla == 226 ? cboTipDocRepLegal : CmbTipDoc(casilla - 250);
    // Characters 68 and 69 of the list text hold the document length; Val gives 0 when they are
    // not a number.
    return int(vb::Val(vb::Mid(combo->currentText(), 68, 2)));
}

// Resets all six document boxes from their lists, not only the one in question; a box whose list
// gives 0 gets 8 only on entry.
void Frm869::limitesDocumentos(bool minimoOcho, int casilla)
{
    for (int n : {250, 251, 252, 253, 254, 226})
        box(n)->setLimite(longitudTipoDoc(n));
    if (minimoOcho && box(casilla)->limite() == 0)
        box(casilla)->setLimite(8);
}

void Frm869::TxtValor_GotFocus(int Index)
{
    CajaTexto *caja = box(Index);
    // Locked boxes keep the form and the limit they already have.
    if (caja->bloqueada())
        return;
    // The default limit; the branches below override it for the boxes that need another.
    caja->setLimite(12);
    const QString texto = caja->text();
    // Negative boxes are edited without a sign: the absolute value is shown, and blank or
    // non-numeric text is left as it is.
    if (declaracion::EsCasillaNegativa(Index)) {
        // Boxes 128, 328 and 428 take 17 digits; the other negative boxes take 12.
        caja->setLimite(en(Index, {128, 328, 428}) ? 17 : 12);
        if (!enBlanco(texto) && vb::IsNumeric(texto))
            caja->setText(vb::Format(std::fabs(vb::CDbl(texto)), QStringLiteral("###########0")));
    } else if (Index == 103) {
        caja->setLimite(15);
        caja->setText(vb::Format(texto, QStringLiteral("###########0")));
    } else if (Index == 113) {
        caja->setLimite(17);
        caja->setText(vb::Format(texto, QStringLiteral("###########0")));
    } else if (Index == 137) {
        caja->setLimite(1);
    } else if (en(Index, {208, 231, 232})) {
        caja->setLimite(11);
        // The same pattern as on leaving, so these boxes show the same digits in both forms.
        caja->setText(vb::Format(texto, QStringLiteral("########")));
    } else if (en(Index, {211, 212})) {
        caja->setLimite(12);
    } else if (Index == 226) {
        const int largo = longitudTipoDoc(226);
        caja->setLimite(largo == 0 ? 8 : largo);
    } else if (Index >= 250 && Index <= 254) {
        // On entry, a document box whose list gives no length still accepts 8 characters.
        limitesDocumentos(true, Index);
    } else if (Index >= 265 && Index <= 269) {
        caja->setLimite(3);
        caja->setText(vb::Format(texto, QStringLiteral("###")));
    } else if (en(Index, {317, 417})) {
        caja->setLimite(17);
    } else {
        // Any other box shows its plain digits for editing, with no thousand separators.
        caja->setText(vb::Format(texto, QStringLiteral("###########0")));
    }
}

// Turns a box back into its display form, and the limits grow to fit the separators: 12 digits
// with three commas make 15 characters, and the parentheses of a negative box make 17.
void Frm869::TxtValor_LostFocus(int Index)
{
    CajaTexto *caja = box(Index);
    if (caja->bloqueada())
        return;
    const QString texto = caja->text();
    // Disabled boxes hold derived values, shown with thousand separators and negatives in
    // parentheses.
    if (!caja->isEnabled()) {
        caja->setLimite(18);
        caja->setText(vb::Format(texto, QStringLiteral("###,###,###,##0;(###,###,###,##0)")));
    } else if (declaracion::EsCasillaNegativa(Index)) {
        caja->setLimite(17);
        // Negative boxes always show in parentheses; a blank one stays blank.
        if (!enBlanco(texto))
            caja->setText(vb::Format(texto, QStringLiteral("(###,###,###,##0)")));
    } else if (en(Index, {208, 231, 232})) {
        caja->setLimite(11);
        caja->setText(vb::Format(texto, QStringLiteral("########")));
    } else if (en(Index, {211, 212})) {
        // unchanged
    } else if (Index == 226) {
        caja->setLimite(longitudTipoDoc(226));
    } else if (Index >= 250 && Index <= 254) {
        limitesDocumentos(false, Index);
    } else if (Index >= 265 && Index <= 269) {
        caja->setLimite(3);
        caja->setText(vb::Format(texto, QStringLiteral("###")));
    } else {
        caja->setLimite(15);
        caja->setText(vb::Format(texto, QStringLiteral("###,###,###,##0")));
    }
}

// ---- Key press ------------------------------------------------------------------------------

void Frm869::TxtValor_KeyPress(int Index, int &KeyAscii)
{
    // 1. Enter moves on (the assistant boxes and 113 excepted).
    if (KeyAscii == 13
        && !en(Index, {103, 105, 108, 113, 128, 301, 303, 304, 317, 328, 335, 337, 417, 428})) {
        // For a box in a monetary pair, a refused adjustment returns at once: steps 2 to 4 do not
        // run, and the declaration is not marked changed.
        if (const int h = historicaDelPar(Index); h != 0 && !ConfirmaAjuste(h))
            return;
        // The last line of a balance-sheet page turns the page.
        struct Salto {
            int desde;
            QScrollBar *barra;
            int valor, hacia;
        };
        // For example, Enter in 415 sets VScroll1 to 15 and puts the focus in 316; Enter in 429
        // scrolls VScroll1 back to 1 and goes to 300.
        const Salto saltos[] = {{415, VScroll1, 15, 316}, {429, VScroll1, 1, 300}, {441, VScroll2, 15, 344},
                                {455, VScroll2, 1, 331}};
        const auto salto = std::find_if(std::begin(saltos), std::end(saltos), [Index](const Salto &s) {
            return s.desde == Index;
        });
        if (salto != std::end(saltos)) {
            salto->barra->setValue(salto->valor);
            focusBox(salto->hacia);
        } else {
            // Any other box moves on by a simulated Tab, to the next control in the focus chain.
            ui::EnviaTecla(QStringLiteral("TAB"));
        }
    }

    // 2. Keys that open an assistant; the key itself is not typed.
    if (const Asistente *a = asistenteDe(Index)) {
        // Step 1 skips the assistant boxes, so Enter there only opens the assistant. Rows with
        // teclas also open on a digit or Backspace: typing 5 in 128 opens its form instead of
        // entering 5.
        if (KeyAscii == 13 || (a->teclas && (esDigito(KeyAscii) || KeyAscii == 8))) {
            lanzaAsistente(Index);
            KeyAscii = 0;
        }
    }

    // 3. The box's key rule.
    if (KeyAscii != 0) {
        bool aceptada;
        if (Index == 137) {
            // Box 137 takes only 1, 2 or Backspace.
            aceptada = KeyAscii == '1' || KeyAscii == '2' || KeyAscii == 8;
        } else if (en(Index, {211, 212})) {
            // The key is made upper case first, so a lower-case letter is accepted and enters as
            // upper case.
            KeyAscii = mayuscula(KeyAscii);
            aceptada = esLetra(KeyAscii) || esDigito(KeyAscii) || en(KeyAscii, {'-', '.', '/', ' ', 8});
        } else if (Index == 226 || (Index >= 250 && Index <= 254)) {
            KeyAscii = mayuscula(KeyAscii);
            const ComboBloqueable *combo = Index == 226 ? cboTipDocRepLegal : CmbTipDoc(Index - 250);
            // Character 71 of the list text tells whether the document is numeric: a digit 1 to 9
            // there allows digits only; anything else allows letters too.
            const QString clase = vb::Mid(combo->currentText(), 71, 1);
            const bool soloDigitos = clase.size() == 1 && clase.at(0) >= QLatin1Char('1') && clase.at(0) <= QLatin1Char('9');
            aceptada = esDigito(KeyAscii) || KeyAscii == 8 || (!soloDigitos && esLetra(KeyAscii));
        } else {
            // Enter in a box without an assistant ends here as 0 after the Tab was sent. Enter in
            // 113, which step 1 leaves out and which has no assistant, is swallowed the same way.
            aceptada = esDigito(KeyAscii) || KeyAscii == 8;
        }
        if (!aceptada)
            KeyAscii = 0;
    }

    // 4. Every key that gets here marks the declaration changed, read-only boxes included.
    AlgunCambio = true;
}

// Called only for a box that has a row in kAsistentes; the row is used without a null check.
void Frm869::lanzaAsistente(int Index)
{
    const Asistente *a = asistenteDe(Index);
    QString entrada481, entrada483;
    QVariantList parametros;
    // Boxes 103 and 105 send boxes 106 and 108, and box 128 sends 481 and 483. The forms of 317,
    // 417, 328 and 428 get the box's own number twice, and the other boxes send two empty strings.
    switch (Index) {
    case 103:
    case 105:
        entrada481 = boxText(106);
        entrada483 = boxText(108);
        break;
    case 128:
        entrada481 = boxText(481);
        entrada483 = boxText(483);
        break;
    case 317:
    case 417:
    case 328:
    case 428:
        entrada481 = entrada483 = QString::number(Index);
        break;
    default:
        break;
    }
    // Detail assistants also get the box number and the title their form shows.
    if (a->titulo)
        parametros = {QString::number(Index), QString::fromUtf8(a->titulo)};

    const QVariant resultado = abreFormulario(QString::fromLatin1(a->nombre), entrada481, entrada483, parametros);
    if (!resultado.isValid())
        return; // nothing opened: the box stays as it was
    // For 128 the result is stored only when the adjustment factors are usable; every other box
    // takes it as it comes.
    if (Index != 128 || totalActualizable(entrada481, entrada483)) {
        // A double is turned into text with CStr; any other type is taken as its string.
        const QString texto =
            resultado.typeId() == QMetaType::Double ? vb::CStr(resultado.toDouble()) : resultado.toString();
        setBoxText(Index, texto);
    }
    // Pending events run before and after the focus returns to the box, so the simulated Tab
    // starts from that box and moves to the next control.
    QCoreApplication::processEvents();
    focusBox(Index);
    QCoreApplication::processEvents();
    ui::EnviaTecla(QStringLiteral("TAB"));
}

// ---- Inflation adjustment --------------------------------------------------------------------

bool Frm869::ConfirmaAjuste(int N)
{
    // N is the historical box of a pair and N + 100 the adjusted one, for example 300 and 400.
    const QString historica = boxText(N);
    const QString ajustada = boxText(N + 100);
    // There is nothing to confirm while either box is empty.
    if (historica.isEmpty() || ajustada.isEmpty())
        return true;
    // Both texts go through the same digits-only format before Val, so they are compared as
    // numbers rather than as text.
    const auto comoNumero = [](const QString &t) { return vb::Val(vb::Format(t, QStringLiteral("############"))); };
    if (comoNumero(historica) == comoNumero(ajustada))
        return true;
    const int respuesta = ui::MsgBox(QStringLiteral("Recuerde que sólo son materias de ajuste por inflación las partidas "
                                                    "no monetarias. ¿Está seguro de ajustar en esta casilla?"),
                                     ui::vbYesNo + ui::vbQuestion, caption());
    if (respuesta == ui::vbYes)
        return true;
    // On No the adjusted box is emptied and takes the focus, and false tells the Enter handler not
    // to move on.
    setBoxText(N + 100, QString());
    focusBox(N + 100);
    return false;
}
