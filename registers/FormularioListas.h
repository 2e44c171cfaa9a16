#pragma once
// What the detail lists of the complementary-information tab (retentions, vehicles,
// non-domiciled beneficiaries) need of the declaration form that holds them. The form
// implements it; the lists reach the form through nothing else.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <map>

class QLineEdit;
class QPushButton;
class QWidget;

namespace ui { class QueryGrid; }

namespace registros {

class FormularioListas {
public:
    enum class Lista { Distribucion, Vehiculos, NoDomiciliados };

    // The lists' controls, built by the form.
    struct ControlesListas {
        ui::QueryGrid *grdDistribucion, *grdVehiculos, *grdGastos;
        std::map<int, QPushButton *> cmdDistribucion, cmdVehiculos, cmdNoDomic;
        QLineEdit *txtTotalNoSujeto, *txtTotalSujeto;
    };
    virtual ControlesListas controlesListas() const = 0;

    // The form: its caption titles the delete questions.
    virtual QWidget *ventanaListas() = 0;
    // The form's members: sRuc, bHistorico, sCorrel.
    virtual QString rucListas() const = 0;
    virtual bool historicoListas() const = 0;
    virtual QString correlListas() const = 0;
    // The declarant shown in the form (the first 11 characters of CmbRuc for a new declaration,
    // else TxtNumRuc; trimmed).
    virtual QString rucMostradoListas() const = 0;
    // Reads the list's data source again; a failure reaches the caller.
    virtual void refrescaLista(Lista lista) = 0;
    // The declaration changed (AlgunCambio).
    virtual void marcaCambioListas() = 0;
    // Opens a dialog through the opener with the form's sRuc, bHistorico and sCorrel, then runs
    // the form's activation.
    virtual QVariant abreFormularioListas(qint16 iAccion, const QString &nombre, const QVariantList &parametros) = 0;

protected:
    ~FormularioListas() = default;
};

} // namespace registros
