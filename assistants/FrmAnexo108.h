#pragma once
// The box-108 assistant: the losses of the years 2000 to 2003 still open at the end of 2004
// (boxes 881-884), the part of each compensated this year (885-888) and, while the 2003
// balance is not zero, the carry-forward system of the 2003 loss (879: "0" A, "1" B). A
// compensation follows its balance (locked, grey, a copy of the balance) unless system B is
// chosen. Its rules keep the assistant open until the fields are consistent.

#include "assistants/AsistenteCasillas.h"

class OpcionPar;
class QGroupBox;
class QLabel;

class FrmAnexo108 : public AsistenteCasillas {
    Q_OBJECT
public:
    explicit FrmAnexo108(QWidget *parent = nullptr);

    std::map<int, QLabel *> lbl117;
    std::map<int, QLabel *> Label1;
    QLabel *Label2;
    QWidget *fraDeduccion;
    QGroupBox *FrameArrastre2003;
    OpcionPar *OptArrastre2003; // "A" / "B"
    CajaTexto *TxtTotal, *TxtTotalCP;
    QPushButton *CmdGrabar, *CmdCancelar;
    bool bCargando = false;

    bool Valida();
    void CmdGrabar_Click();
    void CmdCancelar_Click();
    void OptArrastre2003_Click(int Index);

protected:
    void Form_Load() override;
    void TxtMonto_Change(int Index) override;

private:
    // A compensation (field 4-7) following its balance, or free.
    void sigue(int i);
    void libera(int i, bool vacia);
    void sigueTodas();
    bool marcoVisible() const;
    void critico(const QString &texto) const;
};
