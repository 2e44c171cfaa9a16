#pragma once
// The assistants whose amount fields are box rows of the declaration (boxes 103, 105 and
// 108): field i of TxtMonto is box `primera` + i. Loading shows each stored row in its field;
// Aceptar deletes the range and writes every field that is not blank through the one box-row
// writer; history mode locks the fields and greys them.

#include "assistants/AsistenteCalculo.h"

#include <map>

class CajaTexto;
class CampoMonto;

class AsistenteCasillas : public AsistenteCalculo {
    Q_OBJECT
public:
    std::map<int, CampoMonto *> TxtMonto;

protected:
    AsistenteCasillas(QWidget *parent, int primera, int cuantas);

    // Each field's change handling.
    virtual void TxtMonto_Change(int Index) = 0;

    // Creates TxtMonto(i) in `parent`, its change handled by TxtMonto_Change.
    CampoMonto *nuevoMonto(int i, QWidget *parent);

    // Every stored row of the range into its field, in the display pattern.
    void cargaCasillas(const QString &orden = QString());
    // The range deleted, then each field written as its box (a blank field writes nothing).
    void grabaCasillas();
    // History mode: every field locked and grey.
    void bloqueaCampos();

    // "VAL(CASILLA) >= a AND VAL(CASILLA) <= b" of the range.
    QString rango() const;
    // The sum of the values of fields desde..hasta, shown grouped ("0" for none).
    QString suma(int desde, int hasta) const;

    int m_primera;
    int m_cuantas;
};
