/*
 * Provides the box reads, the blank test and the writes that every formula uses, together with the
 * income-tax chain: 106/107, 110/111, 113, 504, 505/138/139 and 146, then the ITF boxes 157 to 161
 * and 165. Each formula reads boxes as whole units, decides whether its result is blank, and
 * writes text through escribe, where an unchanged text stops the cascade. Calcular110y111 calls
 * Calcular113 directly, so the tax follows a change in box 110 or in the carry-forward fields.
 */
#include "declaration/calc/Formulas.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/FormulasImporte.h"
#include "declaration/form/Frm869.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QTabWidget>

namespace declaracion {

using namespace importe;

// ---- Shared by every formula --------------------------------------------------------------------

QString Formulas::texto(int n) const
{
    return m_frm.boxText(n);
}

qint64 Formulas::importe(int n) const
{
    // De clamps the value to ±kTope and rounds any fraction half away from zero.
    return De(m_frm.boxText(n));
}

bool Formulas::enBlanco(std::initializer_list<int> casillas) const
{
    // True only when every listed box is blank.
    for (int n : casillas)
        if (!EnBlanco(m_frm.boxText(n)))
            return false;
    return true;
}

void Formulas::escribe(int n, const QString &texto)
{
    // The box's change handling runs only when the text differs: that ends the cascades.
    m_frm.setBoxText(n, texto);
}

// ---- Income tax -------------------------------------------------------------------------------

void Formulas::Calcular106y107()
{
    if (enBlanco({100, 101, 103, 105})) {
        escribe(106, QString());
        escribe(107, QString());
        return;
    }
    // Boxes 100 and 103 add with their sign, while 101 and 105 subtract by absolute value: 5000 +
    // 200 - 1000 = 4200 goes to box 106, with kSinPerdida in box 107.
    const qint64 a = importe(100) + importe(103) - Abs(importe(101)) - Abs(importe(105));
    if (a >= 0) {
        escribe(106, ConSigno(a));
        escribe(107, kSinPerdida);
    } else {
        escribe(106, QStringLiteral("0"));
        escribe(107, Deduccion(a));
    }
}

void Formulas::Calcular110y111()
{
    if (enBlanco({106, 108, 150})) {
        escribe(110, QString());
    } else {
        // Box 106 is signed, while 108 and 150 subtract by absolute value.
        escribe(110, Plano(importe(106) - Abs(importe(108)) - Abs(importe(150))));
        // The negative text is shown first, then replaced: box 110's row runs for both.
        if (NumeroInicial(texto(110)) < 0)
            escribe(110, QStringLiteral("0"));
    }

    const bool blancas = enBlanco({106, 107, 108});
    if (m_frm.TxtArrastre2003->text() == QLatin1String("1")) {
        // System B: the balances of the earlier years count.
        const QString saldo = m_frm.TxtTotalSaldo->text();
        const qint64 t = Abs(De(saldo));
        // Box 111 is left blank only when 106, 107 and 108 are blank and no balance is shown.
        if (blancas && core::Trim(saldo).isEmpty())
            escribe(111, QString());
        else if (Abs(importe(106)) <= Abs(importe(108)))
            escribe(111, Deduccion(Abs(importe(106) - Abs(importe(107)) - t)));
        else
            escribe(111, Deduccion(Abs(Abs(importe(108)) - t)));
    } else if (blancas) {
        escribe(111, QString());
    } else {
        // With 106 = 1000, 107 blank and 108 = 1500, d = -500 and box 111 shows Deduccion(-500).
        const qint64 d = importe(106) - Abs(importe(107)) - Abs(importe(108));
        escribe(111, d >= 0 ? kSinPerdida : Deduccion(d));
    }

    // The tax depends on box 110, which may have just changed.
    Calcular113();
}

void Formulas::bloquea113()
{
    // Enabled but locked, so the box keeps the enabled look while refusing input.
    m_frm.setBoxEnabled(113, true);
    m_frm.setBoxLocked(113, true);
    m_frm.setBoxBackColor(113, ui::buttonFaceColor());
}

void Formulas::Calcular113()
{
    Frm869 &f = m_frm;
    const QString uno = QStringLiteral("1");
    const QString cero = QStringLiteral("0");

    // The order of the checks decides the result: exoneration first, then the typed-tax cases, and
    // only then a rate.
    if (f.sResp803 == uno || f.OptTipoCont->seleccionado(1)) {
        // Totally exonerated: no tax, whatever the income.
        escribe(113, cero);
        bloquea113();
        return;
    }
    if (f.sResp804 == uno || f.OptConvEstab->seleccionado(1) || f.sResp807 == cero || f.OptDomiciliado->seleccionado(0)) {
        // Stability agreement or not domiciled: the user types the tax.
        f.setBoxEnabled(113, true);
        f.setBoxLocked(113, false);
        f.setBoxBackColor(113, Qt::white);
        return;
    }

    int tasa = 0;
    if (f.sResp802 == uno || f.OptAgraria->seleccionado(1)) {
        tasa = 15;
    } else if (!Frm869::tabVisible(f.SSTab2, 2)) {
        escribe(113, cero);
        return;
    } else if (f.OptUbicAmazonia->seleccionado(0) && f.OptLeyAmazonia->seleccionado(0)) {
        tasa = 30;
    } else if (f.OptUbicAmazonia->seleccionado(1) || f.OptLeyAmazonia->seleccionado(1)) {
        if (f.OptDomFiscal->seleccionado(1) && f.OptZona->seleccionado(0))
            tasa = 10;
        else if (f.OptDomFiscal->seleccionado(1) && f.OptZona->seleccionado(1))
            tasa = 5;
        else if (f.OptDomFiscal->seleccionado(0))
            tasa = 30;
    }
    // None of the location combinations matched: the tax is 0, again without locking the box.
    if (tasa == 0) {
        escribe(113, cero);
        return;
    }

    // The applied rate is kept in core::gsTasaRenta.
    core::gsTasaRenta = QString::number(tasa);
    bloquea113();
    // Rounded on exact integers: 12345 × 30 / 100 = 3703.5 gives 3704.
    escribe(113, Plano(Producto(importe(110), tasa, 100)));
}

// ---- Credits, balance and debt ----------------------------------------------------------------

void Formulas::Calcular504()
{
    if (enBlanco({113, 123, 125, 134, 136})) {
        escribe(504, QString());
        return;
    }
    const qint64 v = Abs(importe(113)) - Abs(importe(123)) - Abs(importe(125)) - Abs(importe(136)) - Abs(importe(134));
    // A negative remainder shows as "0".
    escribe(504, v >= 0 ? Plano(v) : QStringLiteral("0"));
}

void Formulas::Calcular505_138y139()
{
    Frm869 &f = m_frm;
    // The credits are deductions shown in parentheses: their signed amounts subtract.
    const qint64 h = importe(504) + importe(127) + importe(128) + importe(129);
    QString saldo;
    // With h = -300, box 138 takes Deduccion(-300), box 139 and box 505 show 0, and boxes 141 and
    // 145 are closed.
    if (h >= 0) {
        escribe(138, QStringLiteral("0"));
        saldo = Plano(Abs(h));
        escribe(139, saldo);
        f.openBox(141);
        f.openBox(145);
    } else {
        escribe(138, Deduccion(h));
        escribe(139, QStringLiteral("0"));
        saldo = QStringLiteral("0");
        for (int n : {141, 145}) {
            f.closeBox(n);
            // While loading, the stored texts of the closed boxes are kept; otherwise they are
            // cleared.
            if (!f.bCargando)
                escribe(n, QString());
        }
    }
    // Box 505 repeats the balance of box 139, or 0, as a signed amount.
    escribe(505, ConSigno(De(saldo)));
}

void Formulas::Calcular146()
{
    if (enBlanco({505, 141, 144, 145})) {
        escribe(146, QString());
        return;
    }
    // Box 505 counts with its sign; 141 and 144 subtract and 145 adds, all by absolute value, and
    // a negative result shows 0.
    qint64 v = importe(505) - Abs(importe(141)) - Abs(importe(144)) + Abs(importe(145));
    if (v < 0)
        v = 0;
    escribe(146, ConSigno(v));
}

// ---- ITF ------------------------------------------------------------------------------------------

void Formulas::diferencia(int resultado, int minuendo, int sustraendo)
{
    // Blank only when both inputs are blank; otherwise the signed difference is written, with a
    // negative result shown as "0".
    if (enBlanco({minuendo, sustraendo})) {
        escribe(resultado, QString());
        return;
    }
    const qint64 v = importe(minuendo) - importe(sustraendo);
    escribe(resultado, v >= 0 ? Plano(v) : QStringLiteral("0"));
}

void Formulas::Calcular157()
{
    diferencia(157, 155, 156);
}

void Formulas::Calcular158()
{
    if (enBlanco({155})) {
        escribe(158, QString());
        return;
    }
    // Fifteen percent, rounded: 155 = 1001 gives 150.15, shown as 150.
    escribe(158, Plano(Producto(importe(155), 15, 100)));
}

void Formulas::Calcular159()
{
    // Box 158 counts as it shows, rounded.
    diferencia(159, 157, 158);
}

void Formulas::Calcular160()
{
    if (enBlanco({159})) {
        escribe(160, QString());
        return;
    }
    const qint64 base = importe(159);
    // Two per thousand: 12345 gives 24.69, shown as 25. A negative base leaves box 160 blank.
    escribe(160, base >= 0 ? Plano(Producto(base, 2, 1000)) : QString());
}

void Formulas::Calcular161()
{
    // Box 565 can be typed: a blank 160 leaves it alone.
    if (enBlanco({160})) {
        escribe(161, QString());
        return;
    }
    const qint64 v = importe(160);
    escribe(161, v >= 0 ? Plano(v) : QString());
    // Box 565 takes the text of box 161 as written.
    escribe(565, texto(161));
}

void Formulas::Calcular165()
{
    if (enBlanco({565, 163, 164})) {
        escribe(165, QString());
        return;
    }
    // Box 565 counts with its sign, 163 subtracts and 164 adds, and a negative result shows 0.
    qint64 v = importe(565) - Abs(importe(163)) + Abs(importe(164));
    if (v < 0)
        v = 0;
    escribe(165, ConSigno(v));
}

} // namespace declaracion
