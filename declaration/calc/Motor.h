#pragma once
// The recalculation engine of the declaration form: the change handling of every box and the
// tax formulas. It reads and writes the form only through Frm869's public members and accessors.

class Frm869;

namespace declaracion {

class Motor {
public:
    explicit Motor(Frm869 &frm) : m_frm(frm) {}

    // Runs on every real change of a box's text, typed or set from code.
    void TxtValor_Change(int Index);
    // Box 113 from box 110 and the regime.
    void Calcular113();
    // Boxes 138, 139 and 505 from the credits.
    void Calcular505_138y139();

private:
    Frm869 &m_frm;
};

} // namespace declaracion
