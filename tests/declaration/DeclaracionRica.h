#pragma once
// A stored declaration that touches every identification answer and list: a rectification of
// both taxes with ITF lines, every regime answer, the Amazon regime with zone, code, registry
// and fixed assets, partners of types "02", "03", "04" and "01" with countries, dates and
// names in two halves, the legal representative, the accountant's zone, both boxes of an
// exclusive pair and a stored date that is not a date. The Amazon location answer is not
// stored: the law answer clears it, so the save never writes both. No test framework: the
// opening benchmark uses it too.

#include "declaration/store/ListaCasillas.h"
#include "host/DemoDeclarations.h"
#include "tests/declaration/FilasDeclaracion.h"
#include "tests/declaration/save/DeclaracionLlena.h"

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

// The opening benchmark's declaration: every box of the form's box list, under these rows.
inline void GrabaCompleta(db::Database &base)
{
    base.Execute(QStringLiteral("DELETE * FROM DET WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
    base.Execute(QStringLiteral("DELETE * FROM CAB WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
    std::map<QString, QString> filas;
    int i = 0;
    for (qint16 n : declaracion::TablaListaCasillas())
        filas[QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))] = QString::number(1000 + 37 * i++);
    for (const auto &[casilla, valor] : Filas())
        filas[casilla] = valor;
    Graba(base, filas);
}

// Its detail lists, which the load copies into the working copy: 140 detail rows, 15 monthly
// rows and every account of the trial balance. Answers how many rows.
inline int GrabaListasDetalle(db::Database &base)
{
    int filas = 0;
    for (const auto &[tabla, cuantas] : {std::pair{"F971CASEF", 40}, {"F971REDUIT", 40}, {"F971GNDOMRRTA", 40},
                                         {"F971VEHIC", 20}}) {
        host::addDetailRows(base, QLatin1String(tabla), kRuc, cuantas);
        filas += cuantas;
    }
    db::Transaction t(base);
    auto acta = base.OpenRecordset(QStringLiteral("SELECT * FROM ACTA"), db::dbOpenDynaset);
    for (int mes = 0; mes < 15; ++mes) {
        acta->AddNew();
        acta->setField(QStringLiteral("TIP_DOC_D"), 6);
        acta->setField(QStringLiteral("DOC_ID_D"), kRuc);
        acta->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
        acta->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
        acta->setField(QStringLiteral("PER_PAG"), QString::number(mes < 12 ? 200401 + mes : 200501 + mes - 12));
        acta->setField(QStringLiteral("TIPO_ASIST"), QStringLiteral("4"));
        acta->setField(QStringLiteral("SALUTI"), QString::number(1000 + mes));
        acta->setField(QStringLiteral("PAGO_R"), QString::number(20 * mes));
        acta->setField(QStringLiteral("FACTOR"), 1.0);
        acta->setField(QStringLiteral("CNUMERO"), QStringLiteral("000000"));
        acta->Update();
        ++filas;
    }
    filas += llena::balance(base, kRuc);
    t.commit();
    return filas;
}

} // namespace rica
