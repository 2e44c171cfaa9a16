#pragma once
// The box-detail import's file ("0971" & RUC & box & ".TXT", at least eight fields a line,
// those after the eighth not read), its record rules and its row in TMPF971CASEF. Type 99 is
// the consolidated row, told by its value in the checks and in the store alike ("099" too):
// number "000000000000", named "CONSOLIDADO SALDOS MENORES A 3 UIT", its balance free of the
// 3-UIT rule.

#include "registers/ReglasImportacion.h"

namespace registros {

class ReglasCasilla : public ReglasImportacion {
public:
    ReglasCasilla(const QString &ruc, const QString &casilla) : ReglasImportacion(ruc), m_casilla(casilla) {}

    QString archivo() const override;
    int campos() const override { return 8; }
    bool separadoresExactos() const override { return false; }
    FormatoReporte formato() const override;

    void Prepara() override;
    void IniciaCorrida() override;
    void ValidaLinea(const QStringList &f, Veredicto &v) override;
    void InsertaRegistro(const QStringList &f, bool nueva) override;

    // The UIT of the declared year: "0" until loaded, "" without a row (then counted as 0).
    QString sUIT = QStringLiteral("0");

private:
    QString sqlClave(const QStringList &f) const;
    // The number a record is stored under.
    static QString numero(const QStringList &f);
    static QString clave(const QStringList &f);
    QString m_casilla;
};

} // namespace registros
