#pragma once
// The run of ostrel: settings, connection, installation. Messages go to the
// given stream as "title: text" lines.

#include "platform/db/Database.h"

#include <QTextStream>
#include <memory>

namespace installer {

class Module1 {
public:
    // Exit status: 0 when everything was installed, 1 otherwise.
    static int Main(QTextStream &err);
    // The shared database of the installation folder, checked for damage, or
    // null after writing the connection message.
    static std::shared_ptr<db::Database> ConectaBaseDatos(const QString &rutaSistema, QTextStream &err);
};

} // namespace installer
