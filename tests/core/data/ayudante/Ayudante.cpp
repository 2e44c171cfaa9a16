// Second process of the core tests.
//   core_ayudante bloquea <db>               holds the database exclusively until stdin closes
//   core_ayudante spool <db> <user> <count>  waits for a line on stdin, then registers <count>
//                                            reports and prints each file name
// It prints "listo" once it is ready.

#include "core/data/Globales.h"
#include "core/data/Spool.h"
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "bloquea") == 0) {
        sqlite3 *base = nullptr;
        if (sqlite3_open_v2(argv[2], &base, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return 2;
        if (sqlite3_exec(base, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return 3;
        std::puts("listo");
        std::fflush(stdout);
        std::string linea;
        std::getline(std::cin, linea);
        sqlite3_exec(base, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(base);
        return 0;
    }
    if (argc >= 5 && std::strcmp(argv[1], "spool") == 0) {
        core::gdbDatos = db::Database::open(QString::fromLocal8Bit(argv[2]));
        core::gsUsuario = QString::fromLocal8Bit(argv[3]);
        const int veces = std::atoi(argv[4]);
        std::puts("listo");
        std::fflush(stdout);
        std::string linea;
        std::getline(std::cin, linea);
        try {
            for (int i = 0; i < veces; ++i) {
                const QString nombre = core::RegistraSpool(QStringLiteral("RPJ014"), 6, QStringLiteral("20512345671"));
                std::printf("%s\n", nombre.toLatin1().constData());
            }
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 4;
        }
        core::gdbDatos.reset();
        return 0;
    }
    std::fprintf(stderr, "uso: core_ayudante bloquea <db> | spool <db> <usuario> <veces>\n");
    return 1;
}
