/*
 * Builds the import dialog and runs one import per click of "&Aceptar". The folder shown in the
 * FilePicker is kept in m_carpeta, and cmdTransferir_Click hands it to an ImportacionBalance
 * together with the status bar's RUC and name. The import calls back before each line, to pump
 * events and check m_detener, and after each line, for a throttled repaint of the counters; its
 * Fin then picks the message shown. m_corriendo blocks a second run while one is going, and
 * finDeCorrida with contadoresIniciales restore the button and counters after every ending except
 * a stop. cmCancelar_Click sets m_detener and closes the dialog, and the run sees that before its
 * next line.
 */
#include "trialbalance/frmTransferencia.h"

#include "core/data/Globales.h"
#include "core/ui/MDIFrm.h"
#include "platform/components/KRVStatBar.h"
#include "platform/ui/FilePicker.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"
#include "trialbalance/ImportacionBalance.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace balance {

namespace {

// These are the counter texts before any run and after a run that does not complete;
// contadoresIniciales restores exactly these strings.
const QString kTransferidos = QStringLiteral("0          Registros Transferidos");
const QString kRechazados = QStringLiteral("0          Registros Rechazados");

// The declarant shown in the main window's status bar: its RUC, or its name.
QString barra(bool ruc)
{
    // With no main window both RUC and name come back empty, so the globals get empty strings
    // instead of the call failing.
    const core::MDIFrm *principal = core::MDIFrm::instance();
    if (!principal)
        return QString();
    return ruc ? principal->BarradeEstadoKRV1()->numdoc() : principal->BarradeEstadoKRV1()->razonsocial();
}

} // namespace

frmTransferencia::frmTransferencia(QWidget *parent) : DialogoFijo(parent)
{
    setObjectName(QStringLiteral("frmTransferencia"));
    setWindowTitle(QStringLiteral("Importar"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 8);
    auto *banda = new QToolBar(this);
    banda->setFixedHeight(ui::twipsToPixels(420));
    v->addWidget(banda);

    auto *cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 0, 8, 0);
    auto *marcoTexto = new QGroupBox(this);
    auto *lt = new QVBoxLayout(marcoTexto);
    auto *texto = new QLabel(
        QStringLiteral("Seleccione el directorio donde se encuentra el archivo de datos a importar:"), marcoTexto);
    texto->setWordWrap(true);
    lt->addWidget(texto);
    cuerpo->addWidget(marcoTexto);

    auto *marcoDirectorio = new QGroupBox(QStringLiteral("Directorio :"), this);
    auto *ld = new QVBoxLayout(marcoDirectorio);
    listas = new ui::FilePicker(marcoDirectorio);
    listas->driveList()->setObjectName(QStringLiteral("Drive1"));
    listas->folderList()->setObjectName(QStringLiteral("DirDirectorio"));
    listas->fileList()->setObjectName(QStringLiteral("flFiles"));
    listas->folderList()->setMinimumHeight(ui::twipsToPixels(2340));
    ld->addWidget(listas);
    cuerpo->addWidget(marcoDirectorio, 1);

    auto *marcoResultados = new QGroupBox(QStringLiteral("Resultados de la importación"), this);
    auto *lr = new QVBoxLayout(marcoResultados);
    lblTransferidos = new QLabel(kTransferidos, marcoResultados);
    lblRechazados = new QLabel(kRechazados, marcoResultados);
    lr->addWidget(lblTransferidos);
    lr->addWidget(lblRechazados);
    cuerpo->addWidget(marcoResultados);
    v->addLayout(cuerpo, 1);

    auto *hb = new QHBoxLayout;
    cmdTransferir = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    hb->addStretch();
    // Each button has the same fixed width and a stretch after it, so the pair sits centred with
    // even gaps. autoDefault is off so a focused button does not become the dialog's default.
    for (QPushButton *b : {cmdTransferir, cmCancelar}) {
        b->setAutoDefault(false);
        b->setFixedWidth(ui::twipsToPixels(1455));
        hb->addWidget(b);
        hb->addStretch();
    }
    v->addLayout(hb);
    // The original's size, grown where this system's fonts need more room.
    setFixedSize(sizeHint().expandedTo(QSize(ui::twipsToPixels(5280), ui::twipsToPixels(5145))));

    // m_carpeta follows every path change, so a run uses the folder the picker shows at the moment
    // of the click.
    connect(listas, &ui::FilePicker::pathChanged, this, &frmTransferencia::DirDirectorio_Change);
    // A folder that cannot be opened: said so; the lists stay at the folder opened last.
    listas->setFolderFailure([this](const QString &carpeta, int, const QString &) {
        ui::MsgBox(QStringLiteral("No se puede abrir el directorio ") + carpeta, ui::vbCritical, windowTitle());
    });
    connect(cmdTransferir, &QPushButton::clicked, this, &frmTransferencia::cmdTransferir_Click);
    connect(cmCancelar, &QPushButton::clicked, this, &frmTransferencia::cmCancelar_Click);
}

void frmTransferencia::Form_Cargar()
{
    // gsRuc is set before the pattern because the pattern embeds it, which limits the file list to
    // this declarant and period.
    core::gsRuc = barra(true);
    listas->setPattern(core::gsFormulario + core::gsRuc + core::gsPeriodo + QStringLiteral(".TXT"));
    // The root stands for the root of the drive the program runs from.
    listas->setPath(QStringLiteral("/"));
}

void frmTransferencia::DirDirectorio_Change(const QString &ruta)
{
    m_carpeta = ruta;
}

void frmTransferencia::contadoresIniciales()
{
    lblTransferidos->setText(kTransferidos);
    lblRechazados->setText(kRechazados);
}

void frmTransferencia::muestraCuentas(int transferidos, int rechazados)
{
    lblTransferidos->setText(QString::number(transferidos) + QStringLiteral(" Transferidos"));
    lblRechazados->setText(QString::number(rechazados) + QStringLiteral(" Rechazados"));
}

void frmTransferencia::finDeCorrida()
{
    m_corriendo = false;
    cmdTransferir->setEnabled(true);
}

void frmTransferencia::cmdTransferir_Click()
{
    // No environment check first: the run needs no folder but RPT, and only for its error
    // file, whose write fails the run with its own message and keeps nothing.
    if (m_corriendo)
        return;
    m_detener = false;
    // RUC and name are read again on every run. A declarant changed since load therefore applies
    // to the import, but the file pattern set in Form_Cargar is not refreshed.
    core::gsRuc = barra(true);
    core::gsRazonSocial = barra(false);
    m_corriendo = true;
    cmdTransferir->setEnabled(false);
    // Each run counts from 0.
    contadoresIniciales();

    ImportacionBalance importacion(*core::gdbDatos, m_carpeta, core::gsRuc, core::gsRazonSocial);
    importacion.tituloDialogo = windowTitle();
    // Returning false tells the import to stop. processEvents lets a "&Salir" click be handled
    // mid-run and set m_detener.
    importacion.antesDeLinea = [this] {
        QApplication::processEvents();
        return !m_detener;
    };
    // The counts as they grow; painted a few times a second, not ten thousand times.
    QElapsedTimer mostrado;
    mostrado.start();
    // mostrado is captured by reference and lives until ejecuta returns. Lines ending within 40 ms
    // of the last repaint are skipped, so the last counts may never be painted here.
    importacion.trasLinea = [this, &mostrado](int transferidos, int rechazados) {
        if (mostrado.elapsed() < 40)
            return;
        muestraCuentas(transferidos, rechazados);
        mostrado.restart();
    };
    // The error file's path is taken before the run and kept in sArcErr, so the rejection message
    // can name it.
    sArcErr = importacion.rutaErrores();
    const ImportacionBalance::Resultado r = importacion.ejecuta();

    using Fin = core::ImportacionTexto::Fin;
    switch (r.fin) {
    case Fin::Detenida:
        // "&Salir" closed the dialog: nothing more to show.
        m_corriendo = false;
        return;
    // No message for this ending; only the button and the counters go back to their starting
    // state.
    case Fin::Rechazada:
        finDeCorrida();
        contadoresIniciales();
        return;
    // Both endings report through Errores_Transferencia, which also resets the button and the
    // counters.
    case Fin::SinArchivo:
    case Fin::Fallida:
        Errores_Transferencia(r.error);
        return;
    case Fin::Completa:
        break;
    }
    // Only a completed run marks the dialog as having imported.
    m_importado = true;
    if (r.transferidos + r.rechazados > 0) // the last line's counts
        muestraCuentas(r.transferidos, r.rechazados);
    finDeCorrida();
    // Any rejected line takes precedence over success. A completed run with no lines at all shows
    // no message.
    if (r.rechazados > 0) {
        ui::MsgBox(QStringLiteral("El archivo ") + importacion.rutaArchivo()
                       + QStringLiteral(" tiene errores. Verifique los errores en: ") + sArcErr,
                   ui::vbCritical, windowTitle());
    } else if (r.transferidos >= 1) {
        ui::MsgBox(QStringLiteral("La importación fue satisfactoria."), ui::vbExclamation, windowTitle());
    }
}

void frmTransferencia::Errores_Transferencia(const core::ErrorEjecucion &error)
{
    // The known numbers share three fixed texts; any other number is shown together with its own
    // description.
    switch (error.numero) {
    case 5:
        ui::MsgBox(QStringLiteral("Seleccionar directorio donde se encuentran") + QChar(10)
                       + QStringLiteral("los archivos a transferir"),
                   ui::vbInformation, QStringLiteral("Mensaje"));
        break;
    case 53:
    case 3011:
    case 3024:
        ui::MsgBox(QStringLiteral("En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta"),
                   ui::vbCritical, QStringLiteral("Error"));
        break;
    case 3051:
        ui::MsgBox(QStringLiteral("El archivo se encuentra abierto!!") + QChar(10) + QStringLiteral("Intente nuevamente por favor."),
                   ui::vbCritical, QStringLiteral("Error"));
        break;
    default:
        ui::MsgBox(QStringLiteral("Error Tecnico: ") + QString::number(error.numero) + QStringLiteral(" ")
                       + error.descripcion,
                   ui::vbCritical, QStringLiteral("Error"));
        break;
    }
    // Every error ending comes through here, which re-enables "&Aceptar" and puts the counters
    // back to zero.
    finDeCorrida();
    contadoresIniciales();
}

void frmTransferencia::cmCancelar_Click()
{
    // A run going on stops before its next line and is undone.
    m_detener = true;
    // The dialog closes while ejecuta may still be running. The import then ends as Detenida at
    // its next antesDeLinea, and cmdTransferir_Click only clears m_corriendo.
    done(0);
}

} // namespace balance
