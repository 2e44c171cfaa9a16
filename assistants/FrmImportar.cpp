/*
 * Runs one payment import per Aceptar: the picker lists the declarant's archive, CmdGrabar_Click
 * extracts its single member into a temporary folder, Transferencia reads and checks it, and
 * TraDatos swaps the TMPACTA rows of type '4' for the file's months inside one database
 * transaction. Progress shows in Frame3 as steps of an eight-step bar, with only non-user events
 * processed, so the window repaints but takes no clicks mid-run. m_reemplazado remembers across
 * runs whether any run succeeded and is copied to core::gbImportado after each run that reaches
 * loading.
 */
#include "assistants/FrmImportar.h"

#include "assistants/ArchivoPagos.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/data/ImportacionTexto.h"
#include "core/ui/MuestraFallo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/FilePicker.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "platform/zip/ExtractMember.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <optional>

namespace {

// Shared by the read failure and both rejection messages, so they name the damage in the same
// words.
const QString kDanado = QStringLiteral("El Archivo esta dañado");
const QString kIntente = QStringLiteral("Intente nuevamente por favor.");

// Refusals of one month that the loading passes over: a month already loaded, an empty month.
bool rechazoDeMes(int numero)
{
    // These three errors are the per-month refusals TraDatos passes over; any other error number
    // is rethrown and undoes the whole import.
    return numero == db::err::DuplicateKey || numero == db::err::NullInKey || numero == db::err::ZeroLength;
}

// An empty amount is kept as the assistant keeps a blank box.
QString importe(const QString &campo)
{
    // An empty string becomes one space; any other text, even all blanks, passes unchanged.
    return campo.isEmpty() ? QStringLiteral(" ") : campo;
}

void sinEntradaDeUsuario()
{
    // Lets paints and timers run while dropping clicks and keystrokes, so a long loop keeps the
    // progress visible without Aceptar being pressed again mid-transaction.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

FrmImportar::FrmImportar(QWidget *parent) : core::DialogoFijo(parent)
{
    setWindowTitle(QStringLiteral("Importar Pagos a Cuenta"));
    auto *v = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Archivo"), this);
    auto *l1 = new QVBoxLayout(Frame1);
    // Label1 is keyed like a control array; only index 3 is used here.
    Label1[3] = new QLabel(
        QStringLiteral("Seleccione la unidad y el directorio desde el que desea importar la información"), Frame1);
    Label1[3]->setWordWrap(true);
    l1->addWidget(Label1[3]);
    listas = new ui::FilePicker(Frame1);
    listas->setCaptions(QStringLiteral("Unidades de Disco :"), QStringLiteral("Directorios :"),
                        QStringLiteral("Archivos a Importar :"));
    listas->setMinimumHeight(ui::twipsToPixels(2040));
    l1->addWidget(listas, 1);
    v->addWidget(Frame1, 1);
    // These are the picker's own lists, exposed so the key filters below can attach to them.
    DrvLst = listas->driveList();
    DirList = listas->folderList();
    flListaFiles = listas->fileList();
    DrvLst->setObjectName(QStringLiteral("DrvLst"));
    DirList->setObjectName(QStringLiteral("DirList"));
    flListaFiles->setObjectName(QStringLiteral("flListaFiles"));

    // Its place stays while it is hidden: the buttons do not move when a run shows it.
    Frame3 = new QGroupBox(QStringLiteral("Espere un momento..."), this);
    QSizePolicy reservado = Frame3->sizePolicy();
    reservado.setRetainSizeWhenHidden(true);
    Frame3->setSizePolicy(reservado);
    auto *l3 = new QVBoxLayout(Frame3);
    lblbar1 = new QLabel(Frame3);
    pbar1 = new QProgressBar(Frame3);
    pbar1->setTextVisible(false);
    pbar1->setFixedHeight(ui::twipsToPixels(255));
    l3->addWidget(lblbar1);
    l3->addWidget(pbar1);
    v->addWidget(Frame3);

    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton *b : {CmdGrabar, CmdCancelar}) {
        // With autoDefault off no button becomes the default, so Enter in the lists is left to the
        // key filters instead of pressing Aceptar.
        b->setAutoDefault(false);
        b->setFixedSize(ui::twipsToPixels(1575), ui::twipsToPixels(375));
        botones->addWidget(b);
        botones->addStretch();
    }
    v->addLayout(botones);
    // The original's size, grown where this system's fonts need more room.
    setFixedSize(sizeHint().expandedTo(QSize(ui::twipsToPixels(6135), ui::twipsToPixels(4350))));

    connect(CmdGrabar, &QPushButton::clicked, this, &FrmImportar::CmdGrabar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &FrmImportar::CmdCancelar_Click);
    // The path argument is ignored; only the error number and text reach the message.
    listas->setFolderFailure([this](const QString &, int numero, const QString &descripcion) {
        carpetaFallida(numero, descripcion);
    });
    // Enter moves on from either list; Space on the folders reads the folder again.
    ui::KeyFilter::install(DrvLst, ui::TeclaAvanzaConEnter);
    ui::KeyFilter::install(DirList, [this](int tecla) {
        if (tecla == 32)
            listas->refresh();
        return ui::TeclaAvanzaConEnter(tecla);
    });
}

void FrmImportar::Form_Cargar()
{
    // Scoped: the busy cursor lasts only while the pattern and path are set.
    const ui::Hourglass reloj;
    // Only files matching the declarant's archive name, built from gsRuc, are listed.
    listas->setPattern(asistentes::PatronArchivoPagos(asistentes::KeyNombreArchivo(core::gsRuc)));
    listas->setPath(files::resolvePath(core::gsRutaSistema));
    Frame3->hide();
}

void FrmImportar::carpetaFallida(int numero, const QString &descripcion)
{
    // The root stands for the drive.
    const QString d = QStringLiteral("/");
    const QChar lf(10);
    // Only PathNotFound gets the diskette advice; any other number is shown with the picker's own
    // description.
    const QString texto =
        numero == ui::FilePicker::PathNotFound
            ? QStringLiteral("Ruta de Directorio no encontrado en Driver:") + d + lf
                  + QStringLiteral("Verifique el correcto colocado del disquete.") + lf + kIntente
            : QStringLiteral("Error tecnico: ") + vb::Str(numero) + lf + descripcion + lf + kIntente;
    ui::MsgBox(texto, ui::vbCritical, windowTitle());
}

void FrmImportar::paso(int valor, const QString &texto)
{
    pbar1->setValue(valor);
    lblbar1->setText(texto);
    // repaint paints Frame3 at once, and the event pump then lets the rest of the window update,
    // since the import runs without returning to the event loop.
    Frame3->repaint();
    sinEntradaDeUsuario();
}

void FrmImportar::CmdGrabar_Click()
{
    // A refused environment ends the click with no message from this method.
    if (!core::goUtil->VerificaEntorno())
        return;
    // No file is selected, for example when the folder holds no archive matching the pattern.
    if (listas->currentFile().isEmpty()) {
        ui::MsgBox(QStringLiteral("No se ha encontrado el archivo de información"), ui::vbExclamation, windowTitle());
        lblbar1->clear();
        return;
    }
    // Optional, so the busy cursor can be dropped before each message box instead of only when the
    // function returns.
    std::optional<ui::Hourglass> reloj(std::in_place);
    Frame3->show();
    // Eight steps: 1 for extraction, 2 for the extracted check, 8 once the file parses; the values
    // between are skipped.
    pbar1->setRange(0, 8);
    paso(1, QStringLiteral("Verificando y descomprimiendo archivo zip"));

    // Only the member, into a folder of this run that goes with it.
    QTemporaryDir privada(files::resolvePath(core::gsRutaTmp) + QStringLiteral("importar-XXXXXX"));
    const QString miembro = asistentes::MiembroArchivoPagos(listas->currentFile());
    // An invalid temporary folder is reported as CannotWrite so it shares the generic message;
    // extraction is capped at kTopeMiembro, 1 << 20.
    const zipfile::Result extraido = privada.isValid()
        ? zipfile::extractMember(listas->currentFilePath(), miembro, privada.path(), kTopeMiembro)
        : zipfile::Result{zipfile::Failure::CannotWrite, privada.path()};
    if (!extraido.ok()) {
        reloj.reset();
        // Only an over-size archive gets its own text; every other extraction failure shares one
        // retry message.
        if (extraido.failure == zipfile::Failure::ArchiveTooLarge)
            ui::MsgBox(core::ImportacionTexto::TextoArchivoGrande(listas->currentFilePath()), ui::vbCritical,
                       windowTitle());
        else
            ui::MsgBox(QStringLiteral("¡Ha ocurrido un error al descomprimir. Reintente la operación!."),
                       ui::vbCritical, windowTitle());
        return;
    }
    paso(2, QStringLiteral("Verificando archivos descomprimidos"));

    // True only when the rows were replaced; a refused or damaged file leaves m_reemplazado as an
    // earlier run set it.
    if (Transferencia(privada.path() + u'/' + miembro)) {
        reloj.reset();
        ui::MsgBox(QStringLiteral("La importación ha terminado satisfactoriamente"), ui::vbInformation, windowTitle());
        m_reemplazado = true;
    }
    // A refused file after a good one leaves the good one's rows in place: the assistant must
    // still show them, or its Aceptar would write its old grid back over them.
    core::gbImportado = m_reemplazado;
    // TraDatos disables the button when loading starts; every path that reaches TraDatos comes
    // back here, so it is enabled again.
    CmdGrabar->setEnabled(true);
    pbar1->setValue(0);
    // Removed here; on the early return after a failed extraction the QTemporaryDir destructor
    // removes it, since auto-removal is on by default.
    privada.remove();
    lblbar1->clear();
    Frame3->setTitle(QString());
}

bool FrmImportar::Transferencia(const QString &miembro)
{
    // Only the file name goes into rejection messages, not the temporary path.
    const QString nombre = QFileInfo(miembro).fileName();
    QByteArray contenido;
    // Every kind of read error is reported the same way, as a damaged file.
    if (files::readFile(miembro, contenido) != files::ReadError::None) {
        ui::MsgBox(kDanado, ui::vbCritical, core::kTituloAplicacion);
        return false;
    }
    // The whole content is parsed before any row is touched, so a damaged line rejects the file
    // with the old rows intact; lineaDanada names that line.
    const asistentes::ArchivoPagos archivo = asistentes::LeeArchivoPagos(contenido);
    if (!archivo.correcto) {
        ui::MsgBox(core::ImportacionTexto::TextoRechazo(kDanado, nombre, archivo.lineaDanada), ui::vbCritical,
                   core::kTituloAplicacion);
        return false;
    }
    // The bar jumps to its last step; loading shows no further progress.
    pbar1->setValue(8);
    return TraDatos(archivo, nombre);
}

bool FrmImportar::TraDatos(const asistentes::ArchivoPagos &archivo, const QString &nombre)
{
    CmdGrabar->setEnabled(false);
    QString falloBorrado;
    int linea = 0;
    // Held outside the try so the failure outlives the transaction's scope and is shown only after
    // it.
    std::exception_ptr fallo;
    try {
        // Nothing shows while the transaction is open: each message waits for the rollback.
        db::Transaction transaccion(*core::gdbDatos, true);
        core::gsSQL = QStringLiteral("Delete * from TMPACTA where tipo_asist='4'");
        // Inside the transaction, so the deleted rows return if anything later fails. A non-empty
        // result is the error text; the insert loop is then skipped and nothing is committed.
        falloBorrado = core::EjecutaSQLSinMensaje(core::gsSQL);
        if (falloBorrado.isEmpty()) {
            core::gsSQL = QStringLiteral("Select * from TMPACTA where tipo_asist='4'");
            auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
            for (const asistentes::PagoMensual &p : archivo.pagos) {
                sinEntradaDeUsuario();
                // Records the file line being written so a failure can name it; reset to 0 after
                // the loop, so a failure in Close or commit is shown as a general error.
                linea = p.linea;
                rs->AddNew();
                rs->setField(QStringLiteral("per_pag"), p.per_pag);
                rs->setField(QStringLiteral("saluti"), importe(p.saluti));
                rs->setField(QStringLiteral("compen"), importe(p.compen));
                rs->setField(QStringLiteral("otrcre"), importe(p.otrcre));
                rs->setField(QStringLiteral("pago_r"), importe(p.pago_r));
                rs->setField(QStringLiteral("tipo_asist"), QStringLiteral("4"));
                // A refused month is cancelled and the loop goes on; for example a month repeated
                // in the file fails the second time with DuplicateKey and only its first copy is
                // kept.
                try {
                    rs->Update();
                } catch (const db::JetError &e) {
                    if (!rechazoDeMes(e.number()))
                        throw;
                    rs->CancelUpdate();
                }
            }
            linea = 0;
            rs->Close();
            // Leaving the try without reaching commit undoes the delete and every added row.
            transaccion.commit();
        }
    } catch (...) {
        fallo = std::current_exception();
    }
    // Checked first: when the delete failed, the loop never ran and no exception was caught.
    if (!falloBorrado.isEmpty()) {
        ui::MsgBox(falloBorrado, ui::vbCritical, core::kTituloErrorSQL);
        return false;
    }
    if (fallo) {
        // A positive line means the failure came while writing one month, so the message names
        // that file line; otherwise the caught exception is shown as it is.
        if (linea > 0)
            ui::MsgBox(core::ImportacionTexto::TextoRechazo(kDanado, nombre, linea), ui::vbCritical,
                       core::kTituloAplicacion);
        else
            core::MuestraFallo(fallo);
        return false;
    }
    return true;
}

void FrmImportar::CmdCancelar_Click()
{
    // Closes with code 0 whatever happened; whether rows were replaced travels through
    // gbImportado, not the result code.
    done(0);
}
