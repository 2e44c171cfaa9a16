// What the detail lists of the complementary information need of the form
// (registros::FormularioListas).

#include "declaration/form/Frm869.h"
#include "declaration/form/OrigenDatos.h"
#include "platform/ui/CajaTexto.h"

// The three grids, the two add-button arrays and the two total boxes that the detail lists work
// on, packed in the order of ControlesListas' members.
Frm869::ControlesListas Frm869::controlesListas() const
{
    return {grdDistribucion, grdVehiculos,     grdGastos,     cmdDistribucion, cmdVehiculos,
            cmdNoDomic,      txtTotalNoSujeto, txtTotalSujeto};
}

QWidget *Frm869::ventanaListas()
{
    return this;
}

QString Frm869::rucListas() const
{
    return sRuc;
}

bool Frm869::historicoListas() const
{
    return bHistorico;
}

QString Frm869::correlListas() const
{
    return sCorrel;
}

QString Frm869::rucMostradoListas() const
{
    return rucDeclarante();
}

// Re-reads the data source bound to the named list. A value outside the three cases refreshes
// nothing.
void Frm869::refrescaLista(Lista lista)
{
    switch (lista) {
    case Lista::Distribucion:
        dtaDistribucionUtilidades->Refresh();
        break;
    case Lista::Vehiculos:
        dtaVehiculos->Refresh();
        break;
    case Lista::NoDomiciliados:
        dtaNoDomiciliados->Refresh();
        break;
    }
}

void Frm869::marcaCambioListas()
{
    AlgunCambio = true;
}

// Opens another form with the given action, name and parameters. The third and fourth arguments of
// abreFormulario are passed as empty texts.
QVariant Frm869::abreFormularioListas(qint16 accion, const QString &nombre, const QVariantList &parametros)
{
    return abreFormulario(accion, nombre, QString(), QString(), parametros);
}
