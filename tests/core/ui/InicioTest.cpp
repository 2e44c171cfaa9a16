/*
 * Tests the start-up path that core::Main runs against a test installation. Each test arranges
 * settings, lock files or other processes, then calls arranca and checks one of two outcomes: a
 * shown main window with its globals, settings and locks, or exactly one recorded message with
 * nothing of the program left. The fixture points XDG_RUNTIME_DIR at a temporary folder so the
 * per-user lock belongs to this test alone. It also records each host-window title asked and each
 * message shown. TearDown closes any window, flushes deferred deletes and calls core::FinPrograma
 * before restoring environment, handlers and working folder, so no globals or locks reach the next
 * test.
 */
#include "core/data/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/MDIFrm.h"
#include "platform/components/KRVStatBar.h"
#include "platform/db/JetError.h"
#include "platform/files/Files.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/ui/Help.h"
#include "platform/ui/HostWindow.h"
#include "platform/ui/Message.h"
#include "platform/instance/SingleInstance.h"
#include "tests/core/CoreInstalacion.h"
#include "tests/support/DamagedFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

// Start-up as tarvin runs it, with a stand-in host-window probe and every
// message answered by the test.
class Inicio : public TestInstallation {
protected:
    void SetUp() override
    {
        TestInstallation::SetUp();
        if (HasFatalFailure())
            return;
        // The installation's own connection is closed, so the only connection the checks below can
        // see is the one core::Main opens.
        database()->Close();
        // The lock of the running copy lives in this test's own runtime folder.
        ASSERT_TRUE(m_runtime.isValid());
        // Kept so TearDown can put the caller's runtime folder back.
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        // Answers true only while hayAnfitrion is set and the title asked is exactly "Velquor";
        // tests clear hayAnfitrion to start with no host window.
        ui::setHostWindowProbe([this](const QString &titulo) {
            titulos << titulo;
            return hayAnfitrion && titulo == QLatin1String("Velquor");
        });
        // Every message is recorded and answered with vbOK, so no box waits for a user.
        ui::setResponder([this](const ui::MessageRecord &m) {
            mensajes.push_back(m);
            return int(ui::vbOK);
        });
        // Start-up makes the system folder current, so the folder in use before it is saved for
        // TearDown.
        m_carpetaInicial = QDir::currentPath();
    }

    void TearDown() override
    {
        // principal is a QPointer, so it is already null when the window was deleted or start-up
        // returned none.
        if (principal)
            principal->close();
        // Closing only schedules the window's deletion; flushing deferred deletes runs it before
        // FinPrograma releases the globals.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Called even after a refused start-up, so a half-done start leaves no database, component
        // or lock to the next test.
        core::FinPrograma();
        ui::setHostWindowProbe({});
        ui::setResponder({});
        core::setFuncionMensaje({});
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        QDir::setCurrent(m_carpetaInicial);
        TestInstallation::TearDown();
    }

    // Answers null when start-up refuses; principal follows the window until it is deleted.
    core::MDIFrm *arranca()
    {
        principal = core::Main();
        return principal;
    }

    // Reads a key of the Options section of the installation's settings file, or an empty string
    // when it is missing.
    QString ajuste(const char *clave)
    {
        return settings::GetPrivateProfileString(QStringLiteral("Options"), QLatin1String(clave), QString(),
                                                 settingsPath());
    }

    void escribeAjuste(const char *clave, const QString &valor)
    {
        settings::WritePrivateProfileString(QStringLiteral("Options"), QLatin1String(clave), valor, settingsPath());
    }

    // Only the one message, and nothing of the program left running.
    void esperaSoloMensaje(const QString &texto, int estilo, const QString &titulo)
    {
        // Uses ASSERT for the count, so the indexed checks below never run on an empty list.
        EXPECT_EQ(principal, nullptr);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, texto);
        EXPECT_EQ(mensajes[0].style, estilo);
        EXPECT_EQ(mensajes[0].title, titulo);
        EXPECT_EQ(core::gdbDatos, nullptr);
        EXPECT_EQ(core::goUtil, nullptr);
    }

    // The lock file of the database's running copy.
    QString bloqueoDeLaBase() const { return QFileInfo(databasePath()).canonicalFilePath() + QStringLiteral(".lock"); }

    // True by default, so start-up finds its host unless a test clears it.
    bool hayAnfitrion = true;
    QStringList titulos;
    std::vector<ui::MessageRecord> mensajes;
    QPointer<core::MDIFrm> principal;

private:
    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
    QString m_carpetaInicial;
};

// Title shared by every settings, open and lock failure below.
const QString kTituloConexion = QStringLiteral("Error de Conección");

TEST_F(Inicio, BesideTheHostWindowTheMainWindowOpensTheDatabase)
{
    ASSERT_NE(arranca(), nullptr);
    EXPECT_TRUE(mensajes.empty());
    // The probe is asked once, for "Velquor" only.
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Velquor")});

    EXPECT_EQ(core::gsFormulario, QStringLiteral("0971"));
    EXPECT_EQ(core::gsPeriodo, QStringLiteral("2004"));
    EXPECT_EQ(core::gsRutaSistema, folder());
    EXPECT_EQ(core::gsRutaTmp, folder() + QStringLiteral("TMP/"));
    EXPECT_EQ(core::gsRutaRpt, folder() + QStringLiteral("RPT"));
    EXPECT_EQ(core::gsRutaBD, databasePath());
    EXPECT_EQ(core::gsUsuario, host::kDemoUser);
    // folder() ends in a slash, and the current path never does.
    EXPECT_EQ(QDir::currentPath() + QLatin1Char('/'), folder());
    ASSERT_NE(core::gdbDatos, nullptr);
    EXPECT_TRUE(core::gdbDatos->isOpen());
    EXPECT_NE(core::goUtil, nullptr);
    // Start-up writes SystemDB as ZAVIN.MDW in the system folder before it opens the database.
    EXPECT_EQ(ajuste("SystemDB"), folder() + QStringLiteral("ZAVIN.MDW"));
    EXPECT_EQ(ui::helpFile(), folder() + QStringLiteral("0971/tarvin.hlp"));
    // The database's own claim, beside it: held.
    EXPECT_TRUE(QFileInfo(bloqueoDeLaBase()).isFile());
    // Fails because the running program holds the database's lock.
    EXPECT_FALSE(ui::SingleInstance(ui::SingleInstance::OfFile{databasePath()}).tryAcquire());

    // A shown window with the close box only.
    EXPECT_TRUE(principal->isVisible());
    const Qt::WindowFlags flags = principal->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The same geometry that PosicionaFormulario gives for -60, -60, 7320 and 9720 twips at 15
    // twips per pixel.
    EXPECT_EQ(principal->pos(), QPoint(-4, -4));
    EXPECT_EQ(principal->size(), QSize(648, 488));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const KRVStatBar *barra = principal->BarradeEstadoKRV1();
    // esruc is "1" even though no declarant has been chosen yet.
    EXPECT_EQ(barra->esruc(), QStringLiteral("1"));
    EXPECT_EQ(barra->numdoc(), QString());
    EXPECT_EQ(barra->razonsocial(), QString());
    EXPECT_EQ(barra->periodo_ejercicio(), QStringLiteral("2004"));
    EXPECT_EQ(barra->formulario(), QStringLiteral("0971"));
    EXPECT_EQ(barra->semana(), QString());

    // The close box ends the program: the database, the component and the
    // claim to be the running copy are released.
    principal->close();
    // Runs the deferred deletion, which is what releases the globals and both locks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal, nullptr);
    EXPECT_EQ(core::gdbDatos, nullptr);
    EXPECT_EQ(core::goUtil, nullptr);
    // The per-user lock is free again once the program has ended.
    EXPECT_TRUE(ui::SingleInstance(QStringLiteral("tarvin")).tryAcquire());
    EXPECT_TRUE(ui::SingleInstance(ui::SingleInstance::OfFile{databasePath()}).tryAcquire());
}

TEST_F(Inicio, SalirClosesTheDatabaseAndEnds)
{
    ASSERT_NE(arranca(), nullptr);
    // A copy of the shared pointer keeps the Database object alive, so it can be checked after the
    // global is reset.
    const std::shared_ptr<db::Database> base = core::gdbDatos;
    principal->mnuSalir_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(base->isOpen());
    EXPECT_EQ(principal, nullptr);
    EXPECT_EQ(core::gdbDatos, nullptr);
    EXPECT_EQ(core::goUtil, nullptr);
}

TEST_F(Inicio, TheHostWindowIsCheckedBeforeASecondCopy)
{
    // Another holder of the per-user lock for the whole test; both cases meet it.
    ui::SingleInstance otraCopia(QStringLiteral("tarvin"));
    ASSERT_TRUE(otraCopia.tryAcquire());
    const struct {
        bool anfitrion;
        QString texto;
        int estilo;
        QString titulo;
    } casos[] = {
        {false, QStringLiteral("Debe ejecutar este módulo desde el Rerizururu del KRV"), ui::vbCritical,
         QStringLiteral("Error al ejecutar el módulo")},
        {true, QStringLiteral("La Aplicación ya se encuentra en ejecución"), ui::vbInformation,
         QStringLiteral("Declaración Pago Anual Impuesto a la Renta")},
    };
    // The first case shows that a missing host is reported even while another copy is running, so
    // the host is checked first.
    for (const auto &c : casos) {
        hayAnfitrion = c.anfitrion;
        mensajes.clear();
        arranca();
        esperaSoloMensaje(c.texto, c.estilo, c.titulo);
        // Neither refusal gets far enough to write SystemDB.
        EXPECT_EQ(ajuste("SystemDB"), QString());
    }
}

TEST_F(Inicio, ALockThatCannotBeTakenIsNoRunningCopy)
{
    // Nothing runs, but a lock's name holds what is no lock file: said as it is. The user's
    // lock is taken before anything is done; the database's once it is open.
    const struct {
        const char *caso;
        QString lock;
        QString systemDB;
    } casos[] = {
        {"the user's", qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tarvin.lock"), QString()},
        {"the database's", bloqueoDeLaBase(), folder() + QStringLiteral("ZAVIN.MDW")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A folder where the lock file goes makes the lock impossible to take; the message names
        // the path and says it is a folder.
        ASSERT_TRUE(QDir().mkdir(c.lock));
        // Cleared before each case, so the check below shows whether start-up reached the SystemDB
        // write before meeting the lock.
        escribeAjuste("SystemDB", QString());
        // The database file must come out byte for byte as it went in.
        const QByteArray antes = damaged::bytes(databasePath());
        mensajes.clear();
        arranca();
        esperaSoloMensaje(QStringLiteral("No se puede comprobar si la aplicación ya se encuentra en ejecución.\n")
                              + c.lock + QStringLiteral(": es una carpeta"),
                          ui::vbCritical, QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
        EXPECT_EQ(ajuste("SystemDB"), c.systemDB);
        EXPECT_EQ(damaged::bytes(databasePath()), antes);
        // Removed so the next case and TearDown meet no folder there.
        ASSERT_TRUE(QDir().rmdir(c.lock));
    }
}

// A copy started with another runtime folder, or by another user of the installation, on the
// database that a running copy has open: refused as a second copy, before anything is written.
TEST_F(Inicio, ASecondCopyOnTheSameDatabaseIsRefusedWhateverItsRuntimeFolder)
{
    // The running copy: another process holding the database's lock, with the system's flock(1).
    QProcess otra;
    // flock -n takes the lock at once or fails, then runs a shell that prints listo and blocks on
    // read, so the lock is held until the shell's input closes.
    otra.start(QStringLiteral("flock"), {QStringLiteral("-n"), bloqueoDeLaBase(), QStringLiteral("sh"),
                                         QStringLiteral("-c"), QStringLiteral("echo listo; read fin")});
    ASSERT_TRUE(otra.waitForStarted());
    // Waiting for listo ensures the lock is held before start-up looks for it.
    ASSERT_TRUE(otra.waitForReadyRead(10000));
    ASSERT_EQ(otra.readLine().trimmed(), QByteArray("listo"));

    const QByteArray antes = damaged::bytes(databasePath());
    arranca();
    esperaSoloMensaje(QStringLiteral("La Aplicación ya se encuentra en ejecución"), ui::vbInformation,
                      QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    EXPECT_EQ(damaged::bytes(databasePath()), antes);
    EXPECT_EQ(otra.state(), QProcess::Running) << "the running copy is left alone";
    // Closing its input ends the read; the shell exits and the lock is released.
    otra.closeWriteChannel();
    ASSERT_TRUE(otra.waitForFinished(10000));

    // Once it has ended, the next copy runs.
    mensajes.clear();
    EXPECT_NE(arranca(), nullptr);
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Inicio, SettingsAreTrimmedAndCutAt254)
{
    // Spaces on both sides of SysPath and before DBName must be trimmed away.
    escribeAjuste("SysPath", QStringLiteral("   ") + folder() + QStringLiteral("   "));
    escribeAjuste("DBName", QStringLiteral("  ") + host::kDatabaseName);
    // Example: 300 characters are stored, and 254 are kept.
    escribeAjuste("SysUser", QString(300, QLatin1Char('U')));
    ASSERT_NE(arranca(), nullptr);
    EXPECT_EQ(core::gsRutaSistema, folder());
    EXPECT_EQ(core::gsRutaBD, databasePath());
    EXPECT_EQ(core::gsUsuario, QString(254, QLatin1Char('U')));
}

TEST_F(Inicio, MissingSettingsAreNamedAndNothingIsWritten)
{
    const QString ini = settingsPath();
    const QString otraCarpeta = folder() + QStringLiteral("no_existe/");
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QString mensaje;
    } casos[] = {
        {"empty SysPath", [&] { escribeAjuste("SysPath", QString()); },
         QStringLiteral("No se ha definido la ruta del sistema (SysPath) en ") + ini},
        {"SysPath naming no folder", [&] { escribeAjuste("SysPath", otraCarpeta); },
         QStringLiteral("No existe la carpeta del sistema ") + otraCarpeta},
        {"no settings file", [&] { QFile::remove(ini); },
         QStringLiteral("No se encuentra el archivo de configuración ") + ini},
    };
    // The cases build on each other: SysPath is emptied, then named after a missing folder, then
    // the settings file itself is removed.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        mensajes.clear();
        arranca();
        esperaSoloMensaje(c.mensaje, ui::vbOKOnly, kTituloConexion);
        EXPECT_EQ(ajuste("SystemDB"), QString());
    }
    EXPECT_FALSE(QFile::exists(ini)); // not even created by the missing SystemDB
}

// A missing, empty or damaged file: the layer's error under the connection title, after
// SystemDB is written, and the file as it was (nothing is written into a damaged one).
TEST_F(Inicio, AFailingOpenShowsTheErrorAfterSystemDBIsWritten)
{
    // The cases run in order on this one path: nothing exists, then a zero-byte file, then two
    // copies of the installation's database, each with one page overwritten.
    const QString ruta = folder() + QStringLiteral("otra.mdb");
    const struct {
        const char *caso;
        std::function<void()> prepara;
        int numero;
    } casos[] = {
        {"missing", [] {}, db::err::FileNotFound},
        {"empty", [&] { QFile(ruta).open(QIODevice::WriteOnly); }, db::err::UnrecognizedFormat},
        {"damaged table list",
         [&] {
             QFile::remove(ruta);
             ASSERT_TRUE(QFile::copy(databasePath(), ruta));
             ASSERT_TRUE(damaged::overwritePage(ruta, 1, 100));
         },
         db::err::Damaged},
        // A page the open itself does not read: found by the check of the whole file.
        {"damaged data page",
         [&] {
             QFile::remove(ruta);
             ASSERT_TRUE(QFile::copy(databasePath(), ruta));
             // Root page of the CAB table; it must lie past page 1, so this case damages a page
             // other than the previous case's.
             const int pagina = damaged::rootPage(ruta, QStringLiteral("CAB"));
             ASSERT_GT(pagina, 1);
             ASSERT_TRUE(damaged::overwritePage(ruta, pagina));
         },
         db::err::Damaged},
    };
    // Start-up opens otra.mdb in the system folder, not the installation's database.
    escribeAjuste("DBName", QStringLiteral("otra.mdb"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        const QByteArray antes = damaged::bytes(ruta);
        mensajes.clear();
        // Cleared each time, so the check below proves SystemDB is written again before the open
        // fails.
        escribeAjuste("SystemDB", QString());
        arranca();
        // The layer's description for this error and path, then a newline, a space and the error
        // number.
        esperaSoloMensaje(db::JetError::make(c.numero, {ruta}).description() + QChar(10) + QLatin1Char(' ')
                              + QString::number(c.numero),
                          ui::vbOKOnly, kTituloConexion);
        EXPECT_EQ(ajuste("SystemDB"), folder() + QStringLiteral("ZAVIN.MDW"));
        // A missing file must not be created by the failed open.
        EXPECT_EQ(QFile::exists(ruta), c.numero != db::err::FileNotFound);
        EXPECT_EQ(damaged::bytes(ruta), antes);
    }
}

TEST_F(Inicio, ADatabaseHeldExclusivelyByAnotherProgramIsLocked)
{
    QProcess otro;
    // The helper holds the database exclusively and prints listo once it does.
    otro.start(QStringLiteral(CORE_AYUDANTE), {QStringLiteral("bloquea"), databasePath()});
    ASSERT_TRUE(otro.waitForStarted());
    ASSERT_TRUE(otro.waitForReadyRead(10000));
    ASSERT_EQ(otro.readLine().trimmed(), QByteArray("listo"));

    arranca();
    // Its input is closed only after start-up, so the hold lasts through the whole attempt.
    otro.closeWriteChannel();
    EXPECT_TRUE(otro.waitForFinished(10000));
    // Text of its own, not the description, newline and number layout of the other open failures.
    esperaSoloMensaje(QStringLiteral(" 3051- Base esta bloqueda"), ui::vbOKOnly, kTituloConexion);
    EXPECT_EQ(ajuste("SystemDB"), folder() + QStringLiteral("ZAVIN.MDW"));
}
