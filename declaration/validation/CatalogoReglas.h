#pragma once
// The consistency rules of the declaration: one predicate each, with its identifier and the
// message it lists. A predicate only reads; it answers the message when the rule fails. The
// order in which the rules run, their gates, "else" links and the lookups they wait for are
// the business of the order tables (OrdenReglas.h), so that the listing run of Validar and
// the silent check of Grabar share every rule.

#include "declaration/validation/Notacion.h"

#include <QString>
#include <optional>

class Frm869;

namespace declaracion {

class Reglas;

enum class IdRegla {
    DG1, DG2, DG3,
    EX1, EX2, EX3, EX4, EX5, EX6, EX7, EX8, EX9, EX10,
    AM1, AM2, AM3, AM4, AM5, AM6, AM7, AM8, AM9,
    BC1, BC2, BC3, BC4, BC5, BC6, BC7,
    IR1,
    EF1, EF2, EF3_Pasivo, EF3_Patrimonio, EF4, EF5, EF6, EF7, EF8, EF9,
    // Historical box and its adjusted twin.
    EF10, EF11, EF12, EF13, EF14, EF15, EF16, EF17, EF18, EF19, EF20, EF21, EF22, EF23, EF24, EF25, EF26,
    EF27, EF28, EF29, EF30, EF31, EF32, EF33, EF34, EF35, EF36, EF37, EF38, EF39, EF40, EF41, EF42, EF43,
    EF44, EF45, EF46, EF47,
    // A filled box with exactly one of two alternatives.
    EF48, EF49, EF50, EF51, EF52, EF53, EF54, EF55,
    EF56, IR2,
    DD1, DD2, DD2_Vacia, DD3,
    IC1, IC2_231, IC2_232, IC3, IC4, IC5, IC6, IC7, IC8, IC9,
    IC10, IC11, IC12, IC13, IC14, IC15, IC16,
    IT1, IT2, IT3,
    // Grabar's own: historical statements, cheque data, agrarian date, partner columns.
    CO1, CO2, CO3, CO4, CO5, CO6_1, CO6_2, CO6_3, CO6_4, CO6_5,
    kCantidad
};

// What one run of the rules knows besides the form.
struct Evaluacion {
    Evaluacion(Frm869 &frm, Reglas &reglas, bool conMensaje);

    Frm869 &frm;
    Reglas &reglas;
    Notacion n;
    bool conMensaje;                 // the pair helpers compose their messages
    QString ruc;                     // the declarant's, once the run has read it
    bool hayDatosBalance = false;    // once the run has asked
    // Rows of the vehicle list, read once when a rule first needs them.
    long filasVehiculos();

private:
    std::optional<long> m_vehiculos;
};

struct Regla;
using Predicado = std::optional<QString> (*)(Evaluacion &ev, const Regla &regla);

struct Regla {
    IdRegla id;
    const char *nombre;
    Predicado falla;
    QString mensaje;        // the message, when it is a fixed text
    qint16 a = 0, b = 0, c = 0;   // the boxes of a pair or triple
};

const Regla &regla(IdRegla id);

// The message of a fixed-text rule when `falla` holds.
inline std::optional<QString> si(bool falla, const Regla &r)
{
    return falla ? std::optional<QString>(r.mensaje) : std::nullopt;
}

// Puts a rule in its place of the catalogue.
inline void pon(Regla *tabla, IdRegla id, const char *nombre, Predicado falla, const QString &mensaje = {})
{
    tabla[int(id)] = Regla{id, nombre, falla, mensaje};
}

// ---- Shared by the rule files ------------------------------------------------------------------
// A currency amount (ten-thousandths) as a plain decimal: "-" when negative, "." before the
// decimals, which appear only when there are any ("2469.4", "0").
QString TextoDecimal(qint64 diezmilesimas);

// The parts of the catalogue, each filling its rules.
void ReglasIdentificacion(Regla *tabla);   // DG, EX, AM, BC, IR1
void ReglasEstados(Regla *tabla);          // EF, IR2
void ReglasDeuda(Regla *tabla);            // DD, IC, IT
void ReglasCompletitud(Regla *tabla);      // CO

} // namespace declaracion
