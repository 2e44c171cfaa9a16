#pragma once
// What an action's reads and writes cost without the layer: its statements recorded during
// one run of the action, then the same reads and the same rows run again through raw prepared
// sqlite3 statements on the same connection (same journal and sync settings), in one
// transaction. The benchmarks print their action's ratio to this floor.

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace suelo {

// The SELECTs a connection runs while it records, each text once (with its values in).
class Traza {
public:
    explicit Traza(sqlite3 *db) : m_db(db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &Traza::anota, this); }
    ~Traza() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    const std::vector<std::string> &lecturas() const { return m_lecturas; }

private:
    static int anota(unsigned, void *ctx, void *p, void *)
    {
        auto *t = static_cast<Traza *>(ctx);
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(p));
        if (sql) {
            std::string s(sql);
            sqlite3_free(sql);
            if (s.rfind("SELECT", 0) == 0 && t->m_vistas.insert(s).second)
                t->m_lecturas.push_back(s);
        }
        return 0;
    }
    sqlite3 *m_db;
    std::set<std::string> m_vistas;
    std::vector<std::string> m_lecturas;
};

// Rows of one table, each value as SQLite holds it.
struct Filas {
    std::string tabla;
    int columnas = 0;
    std::vector<sqlite3_value *> valores; // row after row
    Filas() = default;
    Filas(const Filas &) = delete;
    Filas(Filas &&o) noexcept : tabla(std::move(o.tabla)), columnas(o.columnas), valores(std::move(o.valores)) {}
    ~Filas()
    {
        for (sqlite3_value *v : valores)
            sqlite3_value_free(v);
    }
    size_t cuantas() const { return columnas ? valores.size() / size_t(columnas) : 0; }
};

// Steps a statement to its end, reading every column as the layer does (text or number).
inline long recorre(sqlite3_stmt *s)
{
    long n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                n += sqlite3_column_bytes(s, c);
            else
                n += long(sqlite3_column_double(s, c));
        }
        ++n;
    }
    return n;
}

// Runs each read once; answers a sum that the compiler cannot drop.
inline long lee(sqlite3 *db, const std::vector<std::string> &lecturas)
{
    long n = 0;
    for (const std::string &sql : lecturas) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &s, nullptr) == SQLITE_OK)
            n += recorre(s);
        sqlite3_finalize(s);
    }
    return n;
}

// The rows of `tabla` that `donde` (a WHERE clause, or empty) chooses.
inline Filas copia(sqlite3 *db, const std::string &tabla, const std::string &donde = {})
{
    Filas f;
    f.tabla = tabla;
    const std::string sql = "SELECT * FROM \"" + tabla + "\" " + donde;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    f.columnas = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < f.columnas; ++c)
            f.valores.push_back(sqlite3_value_dup(sqlite3_column_value(s, c)));
    sqlite3_finalize(s);
    return f;
}

inline void ejecuta(sqlite3 *db, const std::string &sql)
{
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// The rows again through one prepared insert.
inline void inserta(sqlite3 *db, const Filas &f)
{
    std::string sql = "INSERT INTO \"" + f.tabla + "\" VALUES (";
    for (int c = 0; c < f.columnas; ++c)
        sql += c ? ",?" : "?";
    sql += ")";
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    for (size_t r = 0; r < f.cuantas(); ++r) {
        for (int c = 0; c < f.columnas; ++c)
            sqlite3_bind_value(s, c + 1, f.valores[r * size_t(f.columnas) + size_t(c)]);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

} // namespace suelo
