#pragma once
// The UIT (tax unit) of a year, from the parameter list 404: one row per date from which a
// value applies. Nothing is cached: every lookup reads the list again.

#include <QString>

namespace declaracion {

// The UIT of the latest year not later than `anio` (four digits), as a number in its shortest
// text ("3200", "3250.5"); "" when the list has no such row. A database failure raises.
QString BuscaUIT(const QString &anio);

// The two lookups of the declaration form and the texts they leave for their callers.
class Uit {
public:
    // The UIT of the declared year (core::gsPeriodo) into sUIT.
    void CargaUIT();
    // The UIT of the year named (the vehicle rules pass "2003") into sUITEjercicio.
    void CargaUITEjercicio(const QString &anio);

    // "" before the first lookup; "0" only while a lookup runs or when the UIT itself is 0.
    QString sUIT;
    QString sUITEjercicio;
};

} // namespace declaracion
