#pragma once
// The box formulas of the declaration form: the tax, the credits, the debt and the ITF
// (FormulasImpuesto.cpp), the financial-statement totals (FormulasEstados.cpp) and the boxes
// that summarise the annex rows (FormulasAnexos.cpp). The recalculation engine runs them from
// its table. They read and write the form only through Frm869's accessors; a box written with
// the text it already shows runs nothing, which is what ends the cascades.

#include "declaration/calc/FactorActualizacion.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <optional>

class Frm869;

namespace declaracion {

// The row of a movement row's ClaseAct: the asset class 1 to 9, 0 for any other text.
int ClaseActivo(const QString &claseAct);

class Formulas {
public:
    explicit Formulas(Frm869 &frm) : m_frm(frm) {}

    // The Load says whether the working copy holds this declaration's rows yet: until it has
    // copied them, what is there is the previous opening's (or a killed session's), and box 128
    // counts no monthly payments, as with an empty copy.
    void setCopiaTrabajoPropia(bool propia) { m_copiaPropia = propia; }
    // While the Load runs its cascades, what the formulas read (the declaration's box rows, the
    // asset movements, the monthly payments, the price indexes) is read once and served from
    // memory until this program writes anything: the Load is one operation, and what another
    // program commits meanwhile is read once it is over. Outside it every query reads the file.
    void setLecturaUnica(bool activa)
    {
        m_lecturaUnica = activa;
        olvidaLecturas();
    }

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
    // Box 128's message of a missing or zero price index, once per form: the formula and the
    // box-128 assistant share it.
    void AvisaSinIndice(const QString &periodo, const QString &titulo);

private:
    QString texto(int n) const;
    qint64 importe(int n) const;
    bool enBlanco(std::initializer_list<int> casillas) const;
    void escribe(int n, const QString &texto);
    // resultado = minuendo - sustraendo (signed), "0" when negative, blank when both are blank.
    void diferencia(int resultado, int minuendo, int sustraendo);
    // A profit box and its loss box from one result.
    void escribePar(int ganancia, int perdida, qint64 r);
    // The total of a balance-sheet column; `base` 0 for the historical column, 100 for the adjusted.
    void total330(int base);
    void total342(int base);
    void total356(int base);
    void total358(int base);
    // Box 113 locked with the enabled look and grey, or open for typing.
    void bloquea113();
    // The query of the open declaration's box rows (its sent copy by correlative) in a range.
    QString sqlFilasCasilla(const QString &rango) const;
    // The box and value of those rows whose box number lies in desde..hasta, in stored order.
    std::vector<std::pair<QString, QString>> filasCasilla(int desde, int hasta);
    // The amounts of those rows into montos[1..] by box number less `desde` plus 1, a later row
    // replacing its slot; `leido` marks the slots a row filled.
    void leeFilasCasilla(int desde, int hasta, qint64 *montos, bool *leido);
    // The fixed-asset or depreciation movement rows of one box, one slot per asset class 1 to 9.
    qint64 totalMovimientos(const QString &tabla, const QString &sCasilla);
    // The fifteen months' factors, served again while nothing is written during the Load.
    Factores factores(bool aplica);
    // What `lee` gives for the query, served again while nothing is written during the Load;
    // gsSQL is left as the query.
    template <class Lee> std::optional<qint64> leeUnaVez(const QString &sql, Lee lee);
    // Drops what was read when this program has written anything since.
    void renuevaLecturas();
    void olvidaLecturas();

    Frm869 &m_frm;
    bool m_avisoIndice = false; // the price-index message, once per form
    bool m_copiaPropia = true;
    bool m_lecturaUnica = false;
    quint64 m_sello = 0;                                // the rows this program had written when read
    QString m_claveFilas;                               // the query the rows below answer
    std::vector<std::pair<double, std::pair<QString, QString>>> m_filas; // box number, box, value
    QHash<QString, std::optional<qint64>> m_totales;    // by query
    struct Leidos {
        std::optional<Factores> factores;
        std::optional<QString> sql; // gsSQL as their reading left it, when it ran a query
    } m_factores[2];                // by whether they apply
    QString m_indiceFactores;       // the December index they took
};

} // namespace declaracion
