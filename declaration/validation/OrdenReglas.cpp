/*
 * Builds each order table once, on first call, by appending steps through small helpers; the
 * finished tables are static and handed out by reference. Gates are written as Si ... Fin pairs,
 * and balance() adds its own pair, so gates nest inside G1 blocks. Lookups are placed ahead of the
 * rules that read what they load, and Sino steps follow the rule whose failure should silence
 * them.
 */
#include "declaration/validation/OrdenReglas.h"

namespace declaracion {

namespace {

// Shorthands that store the rule, gate or lookup as an int in valor; the Paso accessors cast it
// back.
Paso R(IdRegla id) { return {Paso::Regla, int(id)}; }
Paso Sino(IdRegla id) { return {Paso::Sino, int(id)}; }
Paso Si(Puerta p) { return {Paso::Si, int(p)}; }
Paso Fin() { return {Paso::Fin}; }
Paso Busca(Consulta c) { return {Paso::Busca, int(c)}; }

// Rules `desde` to `hasta`, in catalogue order.
void rango(std::vector<Paso> &t, IdRegla desde, IdRegla hasta)
{
    // Inclusive and relies on the catalogue numbering the rules contiguously from desde to hasta;
    // with desde after hasta nothing is added.
    for (int i = int(desde); i <= int(hasta); ++i)
        t.push_back(R(IdRegla(i)));
}

// The trial balance, while its page is shown: BC1 on the presence of data, before the totals.
void balance(std::vector<Paso> &t)
{
    // Nested inside a caller's G1 block; the recorre skip counts depth, so a hidden page jumps
    // only to this block's own Fin.
    t.push_back(Si(Puerta::BalanceVisible));
    // Loaded before BC1, which tests it; the totals are computed only afterwards, for BC2 to BC7.
    t.push_back(Busca(Consulta::HayDatosBalance));
    t.push_back(R(IdRegla::BC1));
    t.push_back(Busca(Consulta::TotalesBalance));
    rango(t, IdRegla::BC2, IdRegla::BC7);
    t.push_back(Fin());
}

} // namespace

const std::vector<Paso> &OrdenListado()
{
    // A function-local static, so construction happens once and is thread-safe under C++11.
    static const std::vector<Paso> tabla = [] {
        using I = IdRegla;
        std::vector<Paso> t;
        // First step, so every later rule and the format checks after the run find ev.ruc set.
        t.push_back(Busca(Consulta::Ruc));
        rango(t, I::DG1, I::DG3);

        t.push_back(Si(Puerta::G1));
        rango(t, I::EX1, I::EX6);
        t.push_back(Fin());

        t.push_back(Si(Puerta::G1));
        rango(t, I::EX7, I::EX10);
        rango(t, I::AM1, I::AM9);
        balance(t);
        t.push_back(Fin());

        t.push_back(Si(Puerta::G1));
        // EF3_Patrimonio runs only when EF3_Pasivo passed, since the chain flag is set by the last
        // rule evaluated.
        t.insert(t.end(), {R(I::IR1), R(I::EF1), R(I::EF2), R(I::EF3_Pasivo), Sino(I::EF3_Patrimonio)});
        rango(t, I::EF4, I::EF8);
        // The UIT must be loaded before EF9 reads it.
        t.push_back(Busca(Consulta::CargaUIT));
        t.push_back(R(I::EF9));
        rango(t, I::EF10, I::EF55);
        t.insert(t.end(), {R(I::EF56), R(I::IR2)});
        t.push_back(Fin());

        // Outside any gate: DD1 is evaluated on every declaration.
        t.push_back(R(I::DD1));
        t.insert(t.end(), {Si(Puerta::G1), R(I::DD2), Fin()});
        t.insert(t.end(), {Si(Puerta::ItfDeclarado), R(I::DD3), Fin()});

        t.push_back(Si(Puerta::G1));
        t.insert(t.end(), {R(I::IC1), R(I::IC2_231), Sino(I::IC2_232)});
        rango(t, I::IC3, I::IC9);
        t.push_back(Fin());

        t.push_back(Si(Puerta::G1));
        t.push_back(R(I::IC10));
        t.push_back(Busca(Consulta::CargaUIT2003));
        // The chain flag survives the lookup, so IC13 is skipped when IC12 fails.
        t.insert(t.end(), {R(I::IC11), R(I::IC12), Sino(I::IC13), R(I::IC14), R(I::IC15), R(I::IC16)});
        t.push_back(Fin());

        // A chain of three: IT1 failing skips IT2 and IT3, and IT2 failing skips IT3, because a
        // skipped Sino leaves the flag set.
        t.insert(t.end(), {Si(Puerta::OptITFSi), R(I::IT1), Sino(I::IT2), Sino(I::IT3), Fin()});
        return t;
    }();
    return tabla;
}

const std::vector<Paso> &OrdenCompleto()
{
    static const std::vector<Paso> tabla = [] {
        using I = IdRegla;
        std::vector<Paso> t;
        // No Ruc lookup here; it comes only within the G1 block below.
        rango(t, I::DG1, I::DG3);

        t.push_back(Si(Puerta::G1));
        rango(t, I::EX1, I::EX10);
        rango(t, I::AM1, I::AM9);
        t.insert(t.end(), {R(I::IR1), R(I::CO1), R(I::EF2)});
        t.insert(t.end(), {R(I::CO2), R(I::CO3), R(I::EF3_Pasivo), R(I::EF3_Patrimonio)});
        rango(t, I::EF4, I::EF6);
        rango(t, I::EF10, I::EF55);
        t.insert(t.end(), {R(I::EF56), R(I::EF7), R(I::EF8), R(I::IR2)});
        // The balance block closes the G1 block, nested like in the listing table.
        balance(t);
        t.push_back(Fin());

        t.push_back(R(I::DD1));
        t.insert(t.end(), {Si(Puerta::G1), R(I::EF1), R(I::IC9), R(I::IC6), R(I::DD2_Vacia), Fin()});
        t.insert(t.end(), {Si(Puerta::ItfDeclarado), R(I::DD3), Fin()});
        t.push_back(R(I::CO4));

        t.push_back(Si(Puerta::G1));
        t.insert(t.end(), {R(I::IC1), R(I::IC2_231), R(I::IC2_232), R(I::IC3), R(I::IC4), R(I::IC5)});
        // Placed after IC1 to IC5, so a failure among them ends the silent run before these
        // lookups run.
        t.insert(t.end(), {Busca(Consulta::Ruc), Busca(Consulta::CargaUIT), R(I::EF9), R(I::CO5)});
        t.push_back(Fin());

        // Plain rules: without a list the first failure already ends the run, so each of the three
        // is reached only when the earlier ones passed.
        t.insert(t.end(), {Si(Puerta::OptITFSi), R(I::IT1), R(I::IT2), R(I::IT3), Fin()});

        t.push_back(Si(Puerta::G1));
        t.push_back(R(I::IC10));
        t.push_back(Busca(Consulta::CargaUIT2003));
        rango(t, I::IC11, I::IC14);
        rango(t, I::CO6_1, I::CO6_5);
        t.insert(t.end(), {R(I::IC15), R(I::IC16)});
        t.push_back(Fin());
        return t;
    }();
    return tabla;
}

} // namespace declaracion
