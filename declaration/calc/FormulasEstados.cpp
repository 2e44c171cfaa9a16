/*
 * Computes the profit-and-loss chain and the balance-sheet totals from box amounts read through
 * importe and written through escribe. The profit-and-loss results cascade from 463 through
 * 466/467, 470/471, 484/485 and 487/489 to 492/493, each step writing a profit box and a loss box
 * through escribePar. Calcular487y489 also copies its results into boxes 100 and 101, where the
 * tax computation starts. The historical and adjusted balance-sheet columns share one routine per
 * total, offset by base 0 or 100.
 */
#include "declaration/calc/Formulas.h"

#include "declaration/calc/FormulasImporte.h"
#include "declaration/form/Frm869.h"

namespace declaracion {

using namespace importe;

void Formulas::escribePar(int ganancia, int perdida, qint64 r)
{
    // A zero result counts as profit. For r = -250 the profit box shows "0" and the loss box takes
    // Deduccion(-250).
    if (r >= 0) {
        escribe(ganancia, Plano(r));
        escribe(perdida, kSinPerdida);
    } else {
        escribe(ganancia, QStringLiteral("0"));
        escribe(perdida, Deduccion(r));
    }
}

// ---- Profit and loss: every input counts by its absolute value ----------------------------------

void Formulas::Calcular463()
{
    // Net sales have no loss box.
    const qint64 r = Abs(importe(461)) - Abs(importe(462));
    escribe(463, r >= 0 ? Plano(r) : QStringLiteral("0"));
}

void Formulas::Calcular466y467()
{
    escribePar(466, 467, Abs(importe(463)) - Abs(importe(464)));
}

void Formulas::Calcular470y471()
{
    escribePar(470, 471, Abs(importe(466)) - Abs(importe(467)) - Abs(importe(468)) - Abs(importe(469)));
}

void Formulas::Calcular484y485()
{
    // Boxes 473, 475, 476, 477 and 481 add; boxes 472, 478, 480 and 483 subtract, all by absolute
    // value.
    qint64 r = Abs(importe(470)) - Abs(importe(471)) - Abs(importe(472));
    for (int n : {473, 475, 476, 477, 481})
        r += Abs(importe(n));
    for (int n : {478, 480, 483})
        r -= Abs(importe(n));
    escribePar(484, 485, r);
}

void Formulas::Calcular487y489()
{
    escribePar(487, 489, Abs(importe(484)) - Abs(importe(485)) - Abs(importe(486)));
    // The tax computation starts from the result as shown, separators and parentheses included.
    escribe(100, texto(487));
    escribe(101, texto(489));
}

void Formulas::Calcular492y493()
{
    escribePar(492, 493, Abs(importe(487)) - Abs(importe(489)) - Abs(importe(490)));
}

// ---- Balance sheet ------------------------------------------------------------------------------

void Formulas::total330(int base)
{
    static const int activos[] = {300, 301, 302, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 317, 325, 327, 329};
    static const int deducciones[] = {303, 326, 328};
    // The total is blank only if every input box is blank; a single filled box makes it a number.
    bool blanco = true;
    qint64 r = 0;
    for (int n : activos) {
        blanco = blanco && EnBlanco(texto(base + n));
        r += importe(base + n);
    }
    for (int n : deducciones) {
        blanco = blanco && EnBlanco(texto(base + n));
        // The asset boxes add with their own sign, while the deduction boxes always subtract their
        // absolute value.
        r -= Abs(importe(base + n));
    }
    escribe(base + 330, blanco ? QString() : ConSigno(r));
}

void Formulas::total342(int base)
{
    static const int pasivos[] = {331, 332, 333, 335, 336, 337, 338, 339, 340, 341};
    bool blanco = true;
    qint64 r = 0;
    for (int n : pasivos) {
        blanco = blanco && EnBlanco(texto(base + n));
        r += importe(base + n);
    }
    escribe(base + 342, blanco ? QString() : Plano(r));
}

void Formulas::total356(int base)
{
    qint64 r = 0;
    // Unlike 330 and 342, box 356 has no blank case: it is always written with its sign.
    for (int n : {344, 345, 346, 347, 348, 349, 350, 352, 354})
        r += importe(base + n);
    r -= Abs(importe(base + 353)) + Abs(importe(base + 355));
    escribe(base + 356, ConSigno(r));
}

void Formulas::total358(int base)
{
    // With base 100, box 458 is the sum of 442 and 456.
    escribe(base + 358, ConSigno(importe(base + 342) + importe(base + 356)));
}

void Formulas::Calcular330() { total330(0); }
void Formulas::Calcular342() { total342(0); }
void Formulas::Calcular356() { total356(0); }
void Formulas::Calcular358() { total358(0); }
void Formulas::Calcular430() { total330(100); }
void Formulas::Calcular442() { total342(100); }
void Formulas::Calcular456() { total356(100); }
void Formulas::Calcular458() { total358(100); }

} // namespace declaracion
