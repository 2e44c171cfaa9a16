#pragma once
// The format checks that end Validar's check once the list is closed: RUCs, document numbers,
// the Amazon investment, the dates and the partner rows. The first that fails shows its message,
// selects its pages, moves the focus and ends the check with false. They write nothing and leave
// giHayErrores and gsMensaje alone.

#include <QString>

class Frm869;

namespace declaracion {

class Reglas;

class ReglasFormato {
public:
    // `ruc`: the declarant's, as the run took it.
    ReglasFormato(Frm869 &frm, Reglas &reglas, const QString &ruc) : m_frm(frm), m_reglas(reglas), m_ruc(ruc) {}

    // True when the income tax is not declared or every check passes.
    bool aplica();

private:
    Frm869 &m_frm;
    Reglas &m_reglas;
    QString m_ruc;
};

} // namespace declaracion
