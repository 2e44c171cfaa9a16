// The help lines at the foot of the form (a computed box's formula, or the default
// instructions) and the exclusive box pairs.

#include "declaration/form/Frm869.h"

#include "core/data/Globales.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QTabWidget>

namespace {


// One computed box's formula for the help lines. A null second text leaves TxtAyuda1 as it was,
// while an empty one clears it, so 138, 139, 505 and 565 keep whatever the previous box left
// there.
struct LineaAyuda {
    int casilla;
    const char *primera;
    const char *segunda; // nullptr: kept
};

// The sign note goes on the second line for a split pair (106 shows NEG, 107 POS of the same
// formula), or is joined to the first line where the second line is kept.
#define NEG "(Si es negativo \u20180\u2019)"
#define POS "(Si es positivo \u20180\u2019)"

// Texts as they stand, blanks included.
const LineaAyuda kLineas[] = {
    {100, "c100 = c487", ""},
    {101, "c101 = c489", ""},
    {106, "c106 = c100 - c101 + c103 - c105", NEG},
    {107, "c107 = c100 - c101 + c103 - c105", POS},
    {110, "c110 = c106 - c108 - c150", NEG},
    {111, "c111 = (c106 \u00f3 c107) - Total saldo de P\u00e9rdidas al 31/12/2004              Si cas108 >= cas106",
     "c111 =  - (Total saldo de P\u00e9rdidas al 31/12/2004 - c108)                        Si cas108 < cas106"},
    {138, "c138 = c504 - c127 - c128 - c129       " POS, nullptr},
    {139, "c139 = c504 - c127 - c128 - c129       " NEG, nullptr},
    {146, "c146 = c505 - c141 - c144 + c145", ""},
    {157, "c157 = c155 - c156", ""},
    {165, "c165 = c565 - c163 + c164", ""},
    {330, "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
     "c314+c315+c316+c317-c328+c325-c326+c327+c329"},
    {342, "c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341", ""},
    {356, "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355", ""},
    {358, "c358 = c342 + c356", ""},
    {430, "c430=c400+c401+c402+c404-c403+c405+c406+c407+c408+c410+c411+c413+",
     "c414+c415+c416+c417-c428+c425-c426+c427+c429"},
    {442, "c442 = c431 + c432 + c433 + c435 + c436 + c437 + c438 + c439 + c440 + c441", ""},
    {456, "c456 = c444 + c445 + c446 + c447 + c449 + c448 + c450 + c452 - c453 + c454 - c455", ""},
    {458, "c458 = c442 + c456", ""},
    {463, "c463 = c461 - c462", ""},
    {466, "c466 = c463 - c464", NEG},
    {467, "c467 = c463 - c464", POS},
    {470, "c470 = c466 - c467 - c468 - c469", NEG},
    {471, "c471 = c466 - c467 - c468 - c469", POS},
    {484, "c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483", NEG},
    {485, "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483", POS},
    {487, "c487 = c484 - c485 - c486", NEG},
    {489, "c489 = c484 - c485 - c486", POS},
    {492, "c492 = c487 - c489 - c490", NEG},
    {493, "c493 = c487 - c489 - c490", POS},
    {504, "c504 = c113 - c123 - c136 - c134 - c125", NEG},
    {505, "c505 = c139", nullptr},
    {565, "c565 = c161", nullptr},
};

#undef NEG
#undef POS

// Formula lines are drawn in this blue; the default instructions go back to black.
const QColor kAzul(0, 0, 192);

} // namespace

void Frm869::lineasAyuda(const QColor &color, const QString &primera, const QString *segunda)
{
    // The colour is set for the active, inactive and disabled groups so both help lines keep it
    // whatever the window's or the boxes' state.
    for (CajaTexto *linea : {TxtAyuda, TxtAyuda1}) {
        QPalette p = linea->palette();
        for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(grupo, QPalette::Text, color);
        linea->setPalette(p);
    }
    TxtAyuda->setText(primera);
    if (segunda)
        TxtAyuda1->setText(*segunda);
}

void Frm869::ayudaPorDefecto()
{
    // Tab 5, the complementary information, has its own notice; every other tab gets the amounts
    // instruction with the second line emptied.
    if (SSTab1->currentIndex() == 5) {
        const QString segunda = QStringLiteral("en los conceptos que le correspondan.");
        lineasAyuda(Qt::black, QStringLiteral("El registro de esta información es de caracter obligatorio"), &segunda);
    } else {
        const QString segunda;
        lineasAyuda(Qt::black, QStringLiteral("Anotar los importes en nuevos soles sin considerar céntimos."), &segunda);
    }
}

void Frm869::TxtValor_MouseMove(int Index)
{
    // Box 113's formula depends on the regime, read from the stored answer or the current option.
    // The checks run in this order, so a Si to OptTipoCont gives c113 = 0 even when not domiciled;
    // an agreement or a non-domiciled declarant shows an empty line; otherwise the rate comes from
    // core::gsTasaRenta.
    if (Index == 113) {
        QString primera;
        if (sResp803 == QLatin1String("1") || OptTipoCont->seleccionado(1))
            primera = QStringLiteral("c113 = 0");
        else if (sResp804 == QLatin1String("1") || OptConvEstab->seleccionado(1))
            primera.clear();
        else if (sResp807 == QLatin1String("0") || OptDomiciliado->seleccionado(0))
            primera.clear();
        else
            primera = QStringLiteral("c113 = c110 * ") + core::gsTasaRenta + QStringLiteral(" %");
        const QString segunda;
        lineasAyuda(kAzul, primera, &segunda);
        return;
    }
    // Linear search: the first entry with the box number wins, and a box not in the table falls to
    // the default instructions.
    for (const LineaAyuda &l : kLineas) {
        if (l.casilla == Index) {
            const QString segunda = l.segunda ? QString::fromUtf8(l.segunda) : QString();
            lineasAyuda(kAzul, QString::fromUtf8(l.primera), l.segunda ? &segunda : nullptr);
            return;
        }
    }
    ayudaPorDefecto();
}

// Asks which of two exclusive boxes to keep when both hold a value. Yes empties indexSgt and
// focuses Index; No does the reverse. Emptying goes through setBoxText, so the emptied box's
// change handling runs.
void Frm869::pTemCasillas(int Index, int indexSgt)
{
    // A stored declaration is shown as it was stored: both values stay, nothing is asked.
    if (bCargando)
        return;
    bool ambas;
    // Boxes 211 and 212 are compared as text, so any non-empty text counts; the others count only
    // a non-zero amount.
    if (Index == 211 || Index == 212) {
        ambas = !boxText(Index).isEmpty() && !boxText(indexSgt).isEmpty();
    } else {
        const auto tieneValor = [this](int n) {
            // Formatting to a whole number before Val and taking the absolute value makes a
            // negative amount count as a value and a zero one not: 0 and 1500 ask nothing, -20 and
            // 1500 ask.
            return std::fabs(vb::Val(vb::Format(boxText(n), QStringLiteral("###########0")))) > 0;
        };
        ambas = tieneValor(Index) && tieneValor(indexSgt);
    }
    if (!ambas)
        return;
    const QString a = QString::number(Index);
    const QString b = QString::number(indexSgt);
    const int respuesta = ui::MsgBox(QStringLiteral("Las casillas ") + a + QStringLiteral(" y ") + b
                                         + QStringLiteral(" son excluyentes.") + QChar(10)
                                         + QStringLiteral("¿Desea registrar información en la casilla ") + a
                                         + QStringLiteral("?."),
                                     ui::vbYesNo + ui::vbQuestion, caption());
    if (respuesta == ui::vbYes) {
        setBoxText(indexSgt, QString());
        focusBox(Index);
    } else {
        setBoxText(Index, QString());
        focusBox(indexSgt);
    }
}
