#pragma once
// The assistants of boxes 103 and 105: one amount field per concept, each beside its caption
// (the concept, a line break, its legal basis) and stored as its own box; the total of the
// fields below them. Aceptar stores the fields and returns the total; Cancelar stores nothing.

#include "assistants/AsistenteCasillas.h"

#include <vector>

class QLabel;

struct Concepto {
    int lbl117;         // the caption's index in the label array
    const char *texto;  // the concept
    const char *base;   // its legal basis; nullptr for none
};

struct DisenoConceptos {
    const char *caption;
    int ancho, alto;                // the dialog's client, in twips
    int marcoTop, marcoAncho;       // the page frames, each holding `porPagina` rows
    int porPagina;
    const char *tipo;               // the heading of the captions
    const char *etiquetaTotal;      // Label1(0)
};

class AsistenteConceptos : public AsistenteCasillas {
    Q_OBJECT
public:
    std::map<int, QLabel *> lbl117;
    std::map<int, QLabel *> Label1;
    CajaTexto *TxtTotal;
    QPushButton *CmdGrabar, *CmdCancelar;

    void CmdGrabar_Click();
    void CmdCancelar_Click();

protected:
    AsistenteConceptos(QWidget *parent, int primera, const std::vector<Concepto> &conceptos,
                       const DisenoConceptos &diseno);

    void Form_Load() override;
    void TxtMonto_Change(int Index) override;

    // The page frames, in order.
    std::vector<QWidget *> m_paginas;
};
