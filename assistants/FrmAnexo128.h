#pragma once
// The box-128 assistant: the payments on account of the fifteen months 01-2004 to 03-2005,
// four typed amounts a month, the month's total and that total actualised by its price-index
// factor; the sum of the actualised totals is box 128. Its rows are the working copy's
// TMPACTA rows of type "4". While a month has no usable index (the adjustment applies and
// its index, or December's, is missing or 0) that month's actualised amount and the total stay
// blank and the box keeps its text.

#include "assistants/AsistenteCalculo.h"
#include "declaration/calc/FactorActualizacion.h"

#include <map>

class CajaTexto;
class CampoMonto;
class QLabel;

class FrmAnexo128 : public AsistenteCalculo {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla481 MEMBER sCasilla481)
    Q_PROPERTY(QString sCasilla483 MEMBER sCasilla483)
public:
    explicit FrmAnexo128(QWidget *parent = nullptr);

    QString sCasilla481, sCasilla483; // boxes 481 and 483 as the form shows them

    // Rows 1 to 15.
    std::map<int, CampoMonto *> TxtUtilSaldo, TxtCompen, TxtOtrosCred, TxtPagos;
    std::map<int, CajaTexto *> TxtTotal, TxtActual;
    std::map<int, QLabel *> lblA131; // 0-14 the months, 15-21 the headings
    std::map<int, QLabel *> Label1;
    CajaTexto *TxtTotalImp;
    QPushButton *CmdImportar, *CmdGrabar, *cmdCerrar;

    // The month's key: the period's year for rows 1-12, "2005" for 13-15.
    static QString PerPag(int i);

    void CalcularTotal(int Index);
    void TxtActual_Change();
    void CmdGrabar_Click();
    void cmdCerrar_Click();
    void CmdImportar_Click();
    void Form_Activate();

protected:
    void Form_Load() override;
    void Form_Cargado() override;
    bool event(QEvent *event) override;

private:
    void construye();
    // The 90 boxes and the total as a first load finds them, their change handling held back.
    void reinicia();
    // A typed box as TMPACTA stores it: a single blank for a blank box, else plain digits.
    static QString guardado(const CampoMonto *campo);
    CampoMonto *tipeado(int i, QWidget *parent);

    declaracion::Factores m_factores;
};
