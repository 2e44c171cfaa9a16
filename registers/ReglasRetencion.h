#pragma once
// The retention import's file ("0971" & RUC & "RETENC41.TXT", exactly ten fields a line),
// its 21 record rules and its row in TMPF971REDUIT: dates read yyyymmdd, the retention the
// base times the rate, unrounded ("50.594" for 1234).

#include "platform/vb/Runtime.h"
#include "registers/ReglasImportacion.h"

namespace registros {

class ReglasRetencion : public ReglasImportacion {
public:
    using ReglasImportacion::ReglasImportacion;

    QString archivo() const override;
    int campos() const override { return 10; }
    bool separadoresExactos() const override { return true; }
    FormatoReporte formato() const override;

    void Prepara() override;
    void IniciaCorrida() override;
    void ValidaLinea(const QStringList &f, Veredicto &v) override;
    void InsertaRegistro(const QStringList &f, bool nueva) override;

    vb::Currency cTasaRetencion;

private:
    QString sqlClave(const QStringList &f) const;
    // tipo_doc, nro_doc and the two dates yyyymmdd, as the lookup compares them.
    static QString clave(const QStringList &f);
};

} // namespace registros
