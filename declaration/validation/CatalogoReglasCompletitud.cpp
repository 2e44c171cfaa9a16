// The rule catalogue, fourth part: the rules only Grabar's completeness check runs.

#include "declaration/validation/CatalogoReglas.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/Frm869.h"

#include <initializer_list>

namespace declaracion {

namespace {

using R = std::optional<QString>;

// The historical twins of the adjusted assets, liabilities and equity.
constexpr std::initializer_list<int> kActivoHistorico = {300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311,
                                                         313, 314, 315, 316, 317, 325, 326, 327, 328, 329};
constexpr std::initializer_list<int> kPasivoHistorico = {331, 332, 333, 335, 336, 337, 338, 339, 340, 341};
constexpr std::initializer_list<int> kPatrimonioHistorico = {344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355};

R socio(Evaluacion &ev, const Regla &r)
{
    return si(ev.n.socioIncompleto(r.a), r);
}

} // namespace

void ReglasCompletitud(Regla *t)
{
    pon(t, IdRegla::CO1, "CO1", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.todasVacias(kActivoHistorico), r);
    });
    pon(t, IdRegla::CO2, "CO2", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.todasEnBlanco(kPasivoHistorico), r);
    });
    pon(t, IdRegla::CO3, "CO3", [](Evaluacion &ev, const Regla &r) -> R {
        return si(ev.n.todasEnBlanco(kPatrimonioHistorico), r);
    });
    // A bank made only of blanks is no bank, as Validar sees it; the cheque number compares
    // exactly.
    pon(t, IdRegla::CO4, "CO4", [](Evaluacion &ev, const Regla &r) -> R {
        const QString banco = ev.frm.banco();
        const QString cheque = ev.frm.nroCheque();
        return si(ev.frm.tipoPago() == QLatin1String("C")
                      && (banco == QLatin1String("XX") || core::Trim(banco).isEmpty() || cheque == QLatin1String("0")
                          || cheque.isEmpty()),
                  r);
    });
    pon(t, IdRegla::CO5, "CO5", [](Evaluacion &ev, const Regla &r) -> R { return si(ev.n.fechaAgrariaIncorrecta(), r); });
    static const char *const kNombres[] = {"CO6 1", "CO6 2", "CO6 3", "CO6 4", "CO6 5"};
    for (int k = 0; k < 5; ++k) {
        const IdRegla id = IdRegla(int(IdRegla::CO6_1) + k);
        t[int(id)] = Regla{id, kNombres[k], socio, {}, qint16(k)};
    }
}

} // namespace declaracion
