#pragma once
// The import dialogs of the detail lists, one class for both: the retentions on profit
// distribution (opened as "frmImportarU41", with sRuc) and the counterparts of one
// financial-statement box ("frasiscasillasefimp", class "frmImportarCasEF", with sCasilla and
// sRuc); what differs is data (caption, help context, frames) and the rules
// (ReglasRetencion, ReglasCasilla). The user picks a folder ("/" at first); "&Aceptar"
// imports the file of that name in it (ImportacionDetalle), the counters growing as it runs;
// a report with a rejected or updated record is shown in the viewer once the run is
// committed. The dialog stays open for another run until "&Salir".

#include "core/ui/DialogoFijo.h"

#include <QElapsedTimer>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui { class FilePicker; }

namespace registros {

class ReglasImportacion;

class ImportadorTexto : public core::DialogoFijo {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
public:
    enum class Variante { Retenciones, Casilla };
    explicit ImportadorTexto(Variante variante, QWidget *parent = nullptr);
    ~ImportadorTexto() override;

    QString sRuc;
    QString sCasilla;   // the box (counterparts only)

    QGroupBox *Frame2, *Frame1, *Frame3;
    QLabel *Label1;
    ui::FilePicker *listas;   // Drive1, DirDirectorio, flFiles
    QLabel *lblTransferidos, *lblModificados, *lblRechazados;
    QPushButton *cmdTransferir;   // "&Aceptar"
    QPushButton *cmCancelar;      // "&Salir"

    void cmdTransferir_Click();
    void cmCancelar_Click();
    // One run; true when it reached the end of the file and was committed.
    bool ImportaArchivo();

    const ReglasImportacion *reglas() const { return m_reglas.get(); }

protected:
    void Form_Cargar() override;
    void Form_Activate();

private:
    void muestraCuentas(int adicionados, int modificados, int rechazados, bool pinta);
    void cuentasIniciales();

    Variante m_variante;
    std::unique_ptr<ReglasImportacion> m_reglas;
    QElapsedTimer m_pintado;
};

} // namespace registros
