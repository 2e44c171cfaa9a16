#pragma once
// The recalculation engine of the declaration form: the change handling of every box, which
// runs the box's row of the recalculation table (the formulas that depend on it and its field
// rules), and the formulas and UIT lookups the form and its neighbours call. It reads and
// writes the form only through Frm869's public members and accessors.

#include "declaration/calc/Formulas.h"
#include "declaration/calc/Uit.h"

#include <exception>

class Frm869;

namespace declaracion {

class Motor {
public:
    explicit Motor(Frm869 &frm);

    // Runs on every real change of a box's text, typed or set from code. A write inside a row
    // runs the written box's row at once, nested. A failure of a row is caught at the
    // outermost change and shown under "Error"; the boxes keep what was written so far.
    void TxtValor_Change(int Index);

    // While the form loads, a failure of a row is held instead of shown, and the load ends
    // with it (relanzaFallo).
    void retenFallos(bool retener);
    void relanzaFallo();

    Formulas &formulas() { return m_formulas; }
    Uit &uit() { return m_uit; }

    void Calcular113() { m_formulas.Calcular113(); }
    void Calcular505_138y139() { m_formulas.Calcular505_138y139(); }
    // 500 UIT of the declared year reached by boxes 463, 473 and 475.
    bool Supera500UIT();

    // Named actions of the table, also run from elsewhere.
    void HabilitaSaldos(bool solo137 = false);

private:
    void fila(int Index);
    void inversionAmazonia();
    void marcoArrastre();
    void controlPago();
    void verificaRuc(int n);
    void verificaRucRepresentante();
    void longitudesDocumento(int n);
    void limitesPorcentaje(int n);
    void muestra303();
    void pestanaBalance();
    void actualizaPagosCuenta();
    void critico(const QString &texto);

    Frm869 &m_frm;
    Formulas m_formulas;
    Uit m_uit;
    int m_profundidad = 0;
    bool m_retener = false;
    std::exception_ptr m_fallo;
};

} // namespace declaracion
