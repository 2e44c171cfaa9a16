#pragma once
// Sample rows of the host's tables: the parameter lists the host supplies, the error
// texts the programs ask for, users of both kinds and declarants with valid RUCs.

#include "platform/db/Variant.h"

#include <QString>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace host {

// Users in CLAVES. The demo runs as kDemoUser, who sees only the declarants it owns.
inline const QString kDemoUser = QStringLiteral("CONTADOR");      // type "1"
inline const QString kOtherUser = QStringLiteral("AUXILIAR");     // type "1", owns one declarant
inline const QString kSupervisor = QStringLiteral("SUPERVISOR");  // type "0", sees every declarant

// Zone flags of list 001: Funcion positions 31-40 hold ten "0"/"1" flags, one per zone.
enum ZoneFlag : int {
    AmazonZone1 = 31,  // picked by the geographic-code picker for zone "1"
    AmazonZone2 = 32,  // for zone "2"
    BorderZone = 33,
};

struct HostRow {
    QString table;
    std::vector<std::pair<QString, db::Variant>> values; // column, value
};

// All sample rows, table by table.
std::vector<HostRow> hostRows();

// Adds the rows whose key their table lacks, in one transaction; rows already there,
// changed or not, are left alone. Returns the number of rows added.
int addMissingRows(db::Database &database, const std::vector<HostRow> &rows);

} // namespace host
