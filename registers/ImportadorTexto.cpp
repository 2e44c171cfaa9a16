/*
 * Builds and drives the detail import dialog for either variant. The constructor lays out the
 * frames, the folder and file picker, the three counters and the two buttons, using the variant's
 * Disposicion. Form_Cargar creates the matching rules from sRuc (and sCasilla), points the picker
 * at the rules' file pattern and prepares the rules. "&Aceptar" refreshes the picker and runs
 * ImportaArchivo, which feeds counts back through muestraCuentas while the run holds the event
 * loop, and opens the report viewer only after the run's objects have gone out of scope.
 */
#include "registers/ImportadorTexto.h"

#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/MuestraFallo.h"
#include "platform/ui/FilePicker.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "registers/ImportacionDetalle.h"
#include "registers/ReglasCasilla.h"
#include "registers/ReglasRetencion.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace registros {

namespace {

// The counters' starting texts; cuentasIniciales puts them back after a failed run.
const QString kTransferidos = QStringLiteral("0          Registros Transferidos");
const QString kModificados = QStringLiteral("0          Registros Modificados");
const QString kRechazados = QStringLiteral("0          Registros Rechazados");
// Minimum time between forced repaints of the counters while a run is going.
constexpr qint64 kPintadoMs = 50;

// Where the two dialogs place their frames (twips).
struct Disposicion {
    int frame2Alto, labelAncho, labelAlto, frame1Y, frame3Y, frame3Alto;
};
const Disposicion kRetenciones{885, 4830, 555, 1065, 4185, 1275};
const Disposicion kCasilla{825, 5010, 435, 1005, 4125, 1335};

} // namespace

ImportadorTexto::ImportadorTexto(Variante variante, QWidget *parent) : core::DialogoFijo(parent), m_variante(variante)
{
    const Disposicion &d = variante == Variante::Retenciones ? kRetenciones : kCasilla;
    setObjectName(variante == Variante::Retenciones ? QStringLiteral("frmImportarU41")
                                                    : QStringLiteral("frmImportarCasEF"));
    setWindowTitle(variante == Variante::Retenciones
                       ? QStringLiteral("Importar Detalle de Retención 4.1% - Distribución de Utilidades")
                       : QStringLiteral("Importar Detalle de Casilla "));
    setFixedSize(ui::twipsToPixels(6135), ui::twipsToPixels(6135));

    Frame2 = new QGroupBox(this);
    ui::placeTwips(Frame2, 120, 60, 5925, d.frame2Alto);
    Label1 = new QLabel(
        QStringLiteral("Seleccione la unidad y el directorio desde el que se desea importar la información :"), Frame2);
    Label1->setWordWrap(true);
    // Label1's top follows frame 2's height: 225 twips in the retentions dialog, and 225 - (885 -
    // 825) = 165 in the casilla one.
    ui::placeTwips(Label1, 225, 225 - (kRetenciones.frame2Alto - d.frame2Alto), d.labelAncho, d.labelAlto);

    Frame1 = new QGroupBox(QStringLiteral("Directorio :"), this);
    ui::placeTwips(Frame1, 150, d.frame1Y, 5820, 2985);
    listas = new ui::FilePicker(Frame1);
    listas->driveList()->setObjectName(QStringLiteral("Drive1"));
    listas->folderList()->setObjectName(QStringLiteral("DirDirectorio"));
    listas->fileList()->setObjectName(QStringLiteral("flFiles"));
    ui::placeTwips(listas, 240, 345, 5415, 2535);
    // The drive and file lists on the left, the folders at their right (as 2415 and 2895 wide).
    listas->driveList()->setFixedWidth(ui::twipsToPixels(2415));
    listas->fileList()->setFixedWidth(ui::twipsToPixels(2415));

    Frame3 = new QGroupBox(QStringLiteral("Resultados de la Importación"), this);
    ui::placeTwips(Frame3, 150, d.frame3Y, 5775, d.frame3Alto);
    lblTransferidos = new QLabel(kTransferidos, Frame3);
    lblModificados = new QLabel(kModificados, Frame3);
    lblRechazados = new QLabel(kRechazados, Frame3);
    lblTransferidos->setObjectName(QStringLiteral("lblTransferidos"));
    lblModificados->setObjectName(QStringLiteral("lblModificados"));
    lblRechazados->setObjectName(QStringLiteral("lblRechazados"));
    ui::placeTwips(lblTransferidos, 255, 300, 3015, 255);
    ui::placeTwips(lblModificados, 240, 600, 3015, 255);
    ui::placeTwips(lblRechazados, 240, 900, 3015, 255);

    cmdTransferir = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    cmdTransferir->setObjectName(QStringLiteral("cmdTransferir"));
    cmCancelar->setObjectName(QStringLiteral("cmCancelar"));
    // Neither button turns into the dialog's default button when it gets the focus.
    for (QPushButton *b : {cmdTransferir, cmCancelar})
        b->setAutoDefault(false);
    ui::placeTwips(cmdTransferir, 3000, 5640, 1305, 375);
    ui::placeTwips(cmCancelar, 4560, 5640, 1305, 375);

    // A folder that cannot be opened: its error in a plain box; the lists stay where they were.
    listas->setFolderFailure([this](const QString &carpeta, int, const QString &descripcion) {
        ui::MsgBox(descripcion + QStringLiteral(": ") + carpeta, ui::vbOKOnly, windowTitle());
    });
    connect(cmdTransferir, &QPushButton::clicked, this, &ImportadorTexto::cmdTransferir_Click);
    connect(cmCancelar, &QPushButton::clicked, this, &ImportadorTexto::cmCancelar_Click);
}

ImportadorTexto::~ImportadorTexto() = default;

void ImportadorTexto::Form_Cargar()
{
    // The rules take sRuc and sCasilla as they are at this moment, so both must be set before the
    // load.
    if (m_variante == Variante::Retenciones) {
        m_reglas = std::make_unique<ReglasRetencion>(sRuc);
    } else {
        setWindowTitle(QStringLiteral("Importar Detalle de Casilla ") + sCasilla);
        m_reglas = std::make_unique<ReglasCasilla>(sRuc, sCasilla);
    }
    // The root stands for the root of the drive the program runs from.
    listas->setPattern(m_reglas->archivo());
    listas->setPath(QStringLiteral("/"));
    // A failure to prepare the rules is shown but does not stop the load, and Form_Activate still
    // runs.
    try {
        m_reglas->Prepara();
    } catch (...) {
        core::MuestraFallo(std::current_exception());
    }
    Form_Activate();
}

void ImportadorTexto::Form_Activate()
{
    setHelpContextID(m_variante == Variante::Retenciones ? 1058 : 1057);
}

void ImportadorTexto::cuentasIniciales()
{
    lblTransferidos->setText(kTransferidos);
    lblModificados->setText(kModificados);
    lblRechazados->setText(kRechazados);
}

void ImportadorTexto::muestraCuentas(int adicionados, int modificados, int rechazados, bool pinta)
{
    lblTransferidos->setText(QString::number(adicionados) + QStringLiteral("  Registros Adicionados."));
    lblRechazados->setText(QString::number(rechazados) + QStringLiteral("  Registros Rechazados."));
    lblModificados->setText(QString::number(modificados) + QStringLiteral("  Registros Modificados."));
    // The run holds the event loop: the counts are painted now, at most every 50 ms.
    if (pinta || !m_pintado.isValid() || m_pintado.elapsed() >= kPintadoMs) {
        Frame3->repaint();
        m_pintado.start();
    }
}

void ImportadorTexto::cmdTransferir_Click()
{
    // Files copied into the folder while the dialog was open count too.
    listas->refresh();
    // The file list is filtered by the rules' file name, so an empty list means that file is not
    // in the chosen folder.
    if (listas->fileNames().isEmpty()) {
        ui::MsgBox(QStringLiteral("En el directorio no existen archivos a importar."), ui::vbOKOnly + ui::vbCritical,
                   windowTitle());
        return;
    }
    ImportaArchivo();
}

bool ImportadorTexto::ImportaArchivo()
{
    QString reporte;
    {
        // The block bounds the hourglass and the import object, so both end before the report
        // viewer opens.
        ui::Hourglass reloj;
        ImportacionDetalle importacion(*core::gdbDatos, *m_reglas, listas->path(), windowTitle());
        m_pintado.invalidate();
        importacion.trasLinea = [this](int a, int m, int r) { muestraCuentas(a, m, r, false); };
        const ImportacionDetalle::Resultado r = importacion.ejecuta();
        using Fin = core::ImportacionTexto::Fin;
        // Returns false without a message here, leaving the counters as the run left them.
        if (r.fin == Fin::Rechazada || r.fin == Fin::Detenida)
            return false; // the check pass said why
        if (r.fin != Fin::Completa) {
            // Nothing of the run stayed: neither do its counts.
            cuentasIniciales();
            ui::MsgBox(QStringLiteral("Error Número ") + vb::Str(r.error.numero) + QStringLiteral(" - ")
                           + r.error.descripcion,
                       ui::vbOKOnly + ui::vbCritical, windowTitle());
            return false;
        }
        // A file with no lines leaves the counters as they were, for example still showing the
        // previous run's counts.
        if (r.adicionados + r.modificados + r.rechazados > 0)
            muestraCuentas(r.adicionados, r.modificados, r.rechazados, true);
        // Only a run with rejected or modified records opens its report; a run that only added
        // records shows none.
        if (r.rechazados > 0 || r.modificados > 0)
            reporte = r.reporte;
    }
    if (!reporte.isEmpty())
        core::AbrePreview(reporte, QStringLiteral("Vprevia"));
    // Sets the help context again once the viewer has been opened.
    Form_Activate();
    return true;
}

void ImportadorTexto::cmCancelar_Click()
{
    done(QDialog::Rejected);
}

} // namespace registros
