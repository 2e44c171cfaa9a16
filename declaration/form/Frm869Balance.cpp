// What the trial-balance tab needs of the form (balance::FormularioBalance).

#include "declaration/form/Frm869.h"
#include "declaration/form/OrigenDatos.h"

Frm869::ControlesBalance Frm869::controlesBalance() const
{
    return {grdBalanceAPP, cmdArchivo, cmdDetalleBalance, CmdEliminar, CmdImportar};
}

QWidget *Frm869::ventanaBalance()
{
    return this;
}

bool Frm869::balanceHistorico() const
{
    return bHistorico;
}

QString Frm869::rucBalance() const
{
    return sRuc;
}

// The shown RUC is TxtNumRuc's whole trimmed text, unlike rucBalance, which returns sRuc as the
// opener set it.
QString Frm869::rucMostradoBalance() const
{
    return rucDeclarante(true);
}

void Frm869::refrescaBalance()
{
    dtaBalanceAPP->Refresh();
}

void Frm869::marcaCambioBalance()
{
    AlgunCambio = true;
}

int Frm869::muestraDialogoBalance(QDialog *dialogo)
{
    // Goes through muestraDialogo so the form's activation runs once the balance dialog closes.
    return muestraDialogo(dialogo);
}
