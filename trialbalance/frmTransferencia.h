#pragma once
// The trial-balance import ("Importar"): the user picks a folder, "&Aceptar" imports the file
// of the declarant shown in the status bar (gsFormulario & RUC & gsPeriodo & ".TXT") into the
// working trial balance (ImportacionBalance), with its counters growing line by line. The
// dialog stays open across runs; "&Salir" closes it, also during a run, which then stops
// before its next line and changes nothing.

#include "core/data/ErrorEjecucion.h"
#include "core/ui/DialogoFijo.h"

class QLabel;
class QPushButton;

namespace ui { class FilePicker; }

namespace balance {

class frmTransferencia : public core::DialogoFijo {
    Q_OBJECT
public:
    explicit frmTransferencia(QWidget *parent = nullptr);

    ui::FilePicker *listas;        // Drive1, DirDirectorio, flFiles
    QLabel *lblTransferidos, *lblRechazados;
    QPushButton *cmdTransferir;    // "&Aceptar"
    QPushButton *cmCancelar;       // "&Salir"
    QString sArcErr;               // the error file of the last run

    void cmdTransferir_Click();
    void cmCancelar_Click();
    void DirDirectorio_Change(const QString &ruta);

    // Some run completed (and committed) while the dialog was open.
    bool importado() const { return m_importado; }
    // A run is going on.
    bool corriendo() const { return m_corriendo; }

protected:
    void Form_Cargar() override;

private:
    // The run-time error that ended a run, as its message.
    void Errores_Transferencia(const core::ErrorEjecucion &error);
    void contadoresIniciales();
    void muestraCuentas(int transferidos, int rechazados);
    void finDeCorrida();

    QString m_carpeta;
    bool m_corriendo = false;
    bool m_detener = false;
    bool m_importado = false;
};

} // namespace balance
