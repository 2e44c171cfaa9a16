#pragma once
// A retirement of the asset grids: typed as a positive amount, shown in parentheses without
// the focus and as plain digits with it (a zero comes back blank), and always a deduction:
// its value is the negative of what it shows.

#include "assistants/CampoMonto.h"

class CampoRetiro : public CampoMonto {
    Q_OBJECT
public:
    explicit CampoRetiro(QWidget *parent);

    // -|amount|: "(1,234)" and "1234" alike are -1234; a blank counts 0.
    qint64 deduccion() const;

    QString textoEdicion(const QString &texto) const override;
    QString textoMuestra(const QString &texto) const override;
};
