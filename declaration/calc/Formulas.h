#pragma once
// The box formulas of the declaration form: the tax, the credits, the debt and the ITF
// (FormulasImpuesto.cpp), the financial-statement totals (FormulasEstados.cpp) and the boxes
// that summarise the annex rows (FormulasAnexos.cpp). The recalculation engine runs them from
// its table. They read and write the form only through Frm869's accessors; a box written with
// the text it already shows runs nothing, which is what ends the cascades.

#include <QString>

class Frm869;

namespace declaracion {

class Formulas {
public:
    explicit Formulas(Frm869 &frm) : m_frm(frm) {}

    // ---- Tax, credits, debt and ITF ------------------------------------------------------------
    void Calcular106y107();
    void Calcular110y111();
    void Calcular113();
    void Calcular504();
    void Calcular505_138y139();
    void Calcular146();
    void Calcular157();
    void Calcular158();
    void Calcular159();
    void Calcular160();
    void Calcular161();
    void Calcular165();

    // ---- Financial-statement totals ------------------------------------------------------------
    // Profit-and-loss chain.
    void Calcular463();
    void Calcular466y467();
    void Calcular470y471();
    void Calcular484y485();
    void Calcular487y489();
    void Calcular492y493();
    // Balance sheet, historical column and its adjusted twin (every box plus 100).
    void Calcular330();
    void Calcular342();
    void Calcular356();
    void Calcular358();
    void Calcular430();
    void Calcular442();
    void Calcular456();
    void Calcular458();

    // ---- Boxes from the annex rows --------------------------------------------------------------
    void Calcular103105(const QString &sCasilla);  // "103" or "105"
    void Calcular108(const QString &sCasilla);     // "108"
    void Calcular317417(const QString &sCasilla);  // "317" or "417"
    void Calcular328428(const QString &sCasilla);  // "328" or "428"
    void Calcular128_131(qint16 Index);            // 128

private:
    Frm869 &m_frm;
};

} // namespace declaracion
