#pragma once
// What the trial-balance tab needs of the declaration form that holds it. The form implements
// it; the trial balance reaches the form through nothing else.

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace ui { class QueryGrid; }

namespace balance {

class FormularioBalance {
public:
    // The tab's controls, built by the form.
    struct ControlesBalance {
        ui::QueryGrid *grdBalanceAPP;
        QPushButton *cmdArchivo, *cmdDetalleBalance, *CmdEliminar, *CmdImportar;
    };
    virtual ControlesBalance controlesBalance() const = 0;

    // The form: parent of the dialogs; its caption titles the tab's messages.
    virtual QWidget *ventanaBalance() = 0;
    // A sent declaration shown read-only (bHistorico).
    virtual bool balanceHistorico() const = 0;
    // The declarant's RUC held by the form (sRuc), and the one shown in it (the first 11
    // characters of CmbRuc for a new declaration, else TxtNumRuc; trimmed).
    virtual QString rucBalance() const = 0;
    virtual QString rucMostradoBalance() const = 0;
    // Reads the grid's data source (dtaBalanceAPP) again; a failure reaches the caller.
    virtual void refrescaBalance() = 0;
    // The declaration changed (AlgunCambio).
    virtual void marcaCambioBalance() = 0;
    // Shows a dialog modally, then runs the form's activation.
    virtual int muestraDialogoBalance(QDialog *dialogo) = 0;

protected:
    ~FormularioBalance() = default;
};

} // namespace balance
