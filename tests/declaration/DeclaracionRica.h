#pragma once
// A stored declaration that touches every identification answer and list: a rectification of
// both taxes with ITF lines, every regime answer, the Amazon regime with zone, code, registry
// and fixed assets, partners of types "02", "03", "04" and "01" with countries, dates and
// names in two halves, the legal representative, the accountant's zone, both boxes of an
// exclusive pair and a stored date that is not a date. The Amazon location answer is not
// stored: the law answer clears it, so the save never writes both. No test framework: the
// opening benchmark uses it too.

#include "tests/declaration/FilasDeclaracion.h"

#include <map>

namespace rica {

inline const QString kRuc = QStringLiteral("20512345671");
inline const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");

// Box number (three digits) -> stored text.
inline std::map<QString, QString> Filas()
{
    const std::pair<const char *, const char *> filas[] = {
        // General data, rectification of both taxes, the ITF with its lines.
        {"028", "4412345"}, {"005", "1"}, {"805", "1"}, {"871", "11"}, {"878", "1"},
        {"155", "10000"}, {"156", "4000"}, {"163", "100"}, {"164", "50"}, {"181", "500"},
        // Regime answers: domiciled, not exonerated, no agreement, not agrarian, in an
        // association, trial balance, carry-forward "B", Amazon law with the fiscal domicile in zone 1.
        {"807", "1"}, {"803", "0"}, {"804", "0"}, {"802", "0"}, {"808", "1"}, {"215", "7000"},
        {"821", "1"}, {"880", "1"}, {"810", "1"}, {"860", "1"}, {"811", "0"}, {"812", "160101"},
        {"280", "LORETO"}, {"281", "11002233"}, {"282", "45"}, {"283", "C-0001"}, {"223", "250000"},
        // Income enough for the trial balance (500 UIT); the tax as the regime computes it.
        {"461", "2000000"}, {"113", "200000"}, {"144", "1000"}, {"180", "2000"},
        // Both boxes of an exclusive pair.
        {"352", "100"}, {"353", "200"},
        // Partners: a company ("02", its RUC), a foreign person with a DNI, a foreign company
        // (its stored number goes), a local person with a country it does not take and a
        // birth date that is no date.
        {"240", "02"}, {"245", "06"}, {"250", "20100066603"}, {"518", "EMPRESA ANDINA "}, {"519", "DEL SUR"},
        {"265", "40"}, {"270", "20000101"},
        {"241", "03"}, {"246", "01"}, {"251", "12345678"}, {"516", "JOAO SILVA"}, {"261", "9105"},
        {"256", "19700615"}, {"271", "20000201"}, {"266", "30"},
        {"242", "04"}, {"252", "999"}, {"514", "NORTHERN TRADING CO"}, {"262", "9249"}, {"267", "20"},
        {"243", "01"}, {"248", "01"}, {"253", "87654321"}, {"512", "MARIA QUISPE"}, {"263", "9013"},
        {"258", "19800231"}, {"273", "20010101"}, {"268", "10"},
        // Legal representative and accountant.
        {"225", "01"}, {"226", "12345678"}, {"817", "PEREZ"}, {"818", "JUAN"},
        {"815", "GOMEZ"}, {"814", "ANA"}, {"209", "15"},
    };
    std::map<QString, QString> m;
    for (const auto &[casilla, valor] : filas)
        m[QString::fromLatin1(casilla)] = QString::fromLatin1(valor);
    return m;
}

// The declaration's header and these rows, in one transaction.
inline void Graba(db::Database &base, const std::map<QString, QString> &filas)
{
    db::Transaction t(base);
    filas::Cabecera(base, kRuc);
    for (const auto &[casilla, valor] : filas)
        filas::Casilla(base, kRuc, casilla, valor);
    t.commit();
}

} // namespace rica
