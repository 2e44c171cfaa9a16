#pragma once
// A fully filled stored declaration for the printout's benchmarks: every box of
// 1 to 899, amounts of every width, answers and codes where the sheets read them.

#include "platform/db/Database.h"
#include "tests/declaration/FilasDeclaracion.h"

inline void declaracionLlenaBench(db::Database &base, const QString &ruc)
{
    db::Transaction t(base);
    filas::Cabecera(base, ruc);
    for (int n = 1; n <= 899; ++n) {
        const QString casilla = QString::number(n).rightJustified(3, u'0');
        QString valor = QString::number((n % 2 ? -1 : 1) * (qint64(n) * 1234567891LL % 999999999999LL));
        if (n >= 800 || n == 5)
            valor = QString::number(n % 2);
        if (n == 812)
            valor = QStringLiteral("160101");
        if (n == 200)
            valor = QStringLiteral("20040315");
        filas::Casilla(base, ruc, casilla, valor);
    }
    t.commit();
}
