#pragma once
// The order in which a run evaluates the rules of the catalogue: rules, "else" links, gates
// and the lookups the rules wait for. Validar's listing run and Grabar's silent check differ
// only in their tables.

#include "declaration/validation/CatalogoReglas.h"

#include <vector>

namespace declaracion {

enum class Puerta {
    G1,               // the income tax is declared
    ItfDeclarado,     // the ITF is declared
    OptITFSi,         // more than 15% paid without cash or payment means
    BalanceVisible,   // the trial-balance page is shown
};

enum class Consulta {
    Ruc,              // the declarant's RUC, for the rules that test it
    HayDatosBalance,
    TotalesBalance,
    CargaUIT,         // the UIT of the year
    CargaUIT2003,     // the UIT of 2003, for the vehicle limit
};

struct Paso {
    enum Tipo {
        Regla,        // evaluate the rule
        Sino,         // evaluate it only when no rule of its chain failed
        Si,           // skip to the matching Fin when the gate does not hold
        Fin,
        Busca,        // run the lookup
    };
    Tipo tipo;
    int valor = 0;    // IdRegla, Puerta or Consulta

    IdRegla regla() const { return IdRegla(valor); }
    Puerta puerta() const { return Puerta(valor); }
    Consulta consulta() const { return Consulta(valor); }
};

// Validar: every rule, every failure listed.
const std::vector<Paso> &OrdenListado();
// Grabar: nearly the same rules in another order, the first failure ends it; no declarant
// check, no accountant rules, the "else" halves on their own, box 180 untrimmed, and lookups
// placed so that a failure before them spares them.
const std::vector<Paso> &OrdenCompleto();

} // namespace declaracion
