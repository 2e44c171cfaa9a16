#pragma once
// "Asistente de la Casilla " & box: the counterparts of one financial-statement box (301,
// 303, 304, 335, 337) in the working copy TMPF971CASEF, with their total. Nuevo and Modificar
// open the counterpart dialog, Eliminar deletes the current row, Importar opens the box-detail
// import; after each the list is read again and the total recomputed. The total's text
// ("##,###,###,###,##0", "" when the box has no rows) is the opener's result, which the box
// entry writes into the box. A sent declaration (bHistorico) is only shown.

#include "core/ui/DialogoFijo.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui { class QueryGrid; }

namespace registros {

class frmAsisCasillasEF : public core::DialogoFijo {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(quint8 iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTitulo MEMBER sTitulo)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    explicit frmAsisCasillasEF(QWidget *parent = nullptr);

    QString sRuc;
    quint8 iAccion = 0;   // the declaration form's; not used here
    QString sCasilla, sTitulo;
    bool bHistorico = false;
    QString sCorrel;

    QLabel *lblTitulo;
    ui::QueryGrid *grdDetalleCasilla;
    QLabel *lblDesTot;
    QLineEdit *TxtTotalImp;
    // 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Salir, 4 Importar.
    std::array<QPushButton *, 5> cmdAccion;

    void cmdAccion_Click(int Index);
    void grdDetalleCasilla_DblClick();

protected:
    void Form_Cargar() override;
    void Form_Activate();

private:
    // " WHERE … AND casilla='…'": the box's rows of the declaration.
    QString filtro() const;
    void refresca();
    void calculaTotal();
    void abreDetalle(qint16 accion, const QString &tipo, const QString &numero);
};

} // namespace registros
