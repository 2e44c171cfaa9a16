#pragma once
// The payment import ("Importar Pagos a Cuenta"), shown by box 128's assistant: the user picks
// a folder, the list shows the declarant's payment archive there (gsRuc's key & "_PC.zip"),
// and Aceptar extracts its one member into a private folder under TMP, checks it whole and
// replaces the working copy's monthly rows of type "4" with its lines, all or nothing.
// gbImportado tells the assistant whether some run of this opening replaced the rows. The
// dialog stays open after each run; Salir closes it.

#include "core/ui/DialogoFijo.h"

#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ui { class FilePicker; }
namespace asistentes { struct ArchivoPagos; }

class FrmImportar : public core::DialogoFijo {
    Q_OBJECT
public:
    explicit FrmImportar(QWidget *parent = nullptr);

    // The largest member the import reads.
    static constexpr qint64 kTopeMiembro = 1 << 20;

    QGroupBox *Frame1, *Frame3;
    std::map<int, QLabel *> Label1;   // 3: the instruction
    ui::FilePicker *listas;           // the three lists as one
    QComboBox *DrvLst;
    QListWidget *DirList, *flListaFiles;
    QPushButton *CmdGrabar, *CmdCancelar;
    QProgressBar *pbar1;
    QLabel *lblbar1;

    void CmdGrabar_Click();
    void CmdCancelar_Click();
    // Checks the extracted member and loads it; True when its rows replaced the old ones.
    bool Transferencia(const QString &miembro);
    // The month rows of type "4" replaced by the file's, in one transaction; a refused month
    // (repeated, or empty) is passed over, any other failure undoes it all and says so.
    bool TraDatos(const asistentes::ArchivoPagos &archivo, const QString &nombre);

protected:
    void Form_Cargar() override;

private:
    void paso(int valor, const QString &texto);
    void carpetaFallida(int numero, const QString &descripcion);

    bool m_reemplazado = false;   // some run of this opening replaced the rows
};
