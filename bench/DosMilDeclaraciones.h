#pragma once
// A shared database as a busy accountant's: 2,000 declarants of the demo user, each with
// a stored declaration, a third of them sent.

#include "host/DemoDeclarations.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"

constexpr int kDeclaracionesBench = 2000;

inline void agregaDeclaracionesBench(db::Database &base)
{
    db::Transaction t(base);
    for (int i = 0; i < kDeclaracionesBench; ++i) {
        const QString ruc = QStringLiteral("20%1").arg(100000000 + i * 37, 9, 10, QLatin1Char('0'));
        host::addDeclarant(base, ruc, QStringLiteral("EMPRESA NUMERO %1 S.A.C.").arg(i), host::kDemoUser);
        host::addStoredDeclaration(base, ruc, (i % 3) == 0 ? 9 : (i % 3) == 1 ? 1 : 0, {});
    }
    t.commit();
}
