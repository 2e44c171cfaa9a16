#pragma once
// "Asistente de Gastos Sujetos a Retención": the expense lines of one non-domiciled
// beneficiary (sTipoDoc, sNumeroDoc) in the working copy TMPF971GNDOMRRTA, with their total
// taxable base and total retained. Nuevo and Modificar open the expense-line dialog, Eliminar
// deletes the current line; after each the list is read again (its first row current) and the
// totals recomputed. The opener returns both totals, each filled to 30 characters.

#include "core/ui/DialogoFijo.h"

#include <array>

class QLabel;
class QPushButton;

namespace ui { class QueryGrid; }

namespace registros {

class frmAsistGastosSujRet : public core::DialogoFijo {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(qint16 iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumeroDoc MEMBER sNumeroDoc)
public:
    explicit frmAsistGastosSujRet(QWidget *parent = nullptr);

    QString sRuc;
    qint16 iAccion = 0;   // not used here
    bool bHistorico = false;
    QString sCorrel;
    QString sTipoDoc, sNumeroDoc;

    ui::QueryGrid *grdPerdidaTributaria;
    QLabel *lblTotBase, *lblTotMtoRet;
    // 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Salir.
    std::array<QPushButton *, 4> cmdAccion;

    void cmdAccion_Click(int Index);
    void CargaValoresDenominacion();

protected:
    void Form_Cargar() override;

private:
    QString filtro() const;
    void refresca();
    void totales();
    void abreLinea(qint16 accion, const QString &servicio);
};

} // namespace registros
