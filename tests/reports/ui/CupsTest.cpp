// Printing to a CUPS queue through the printer: a private cupsd (its own server root,
// socket and queue, CUPS_SERVER pointing at it) whose queue writes each job to a file;
// the job is accepted and completes, and the file is the document printed.

#include "platform/settings/PrivateProfile.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/ui/Impresion.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <tuple>
#include <unistd.h>

using reportes::frmPreview;

namespace {

// Writes the text as UTF-8 and replaces any earlier content. It returns false when the file can't
// be opened or the write fails, so each configuration file below is checked with ASSERT_TRUE.
bool escribe(const QString &ruta, const QString &texto)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) >= 0;
}

} // namespace

// Each test gets a server root in a new temporary directory, a cupsd started on it, and a queue
// "renta" whose device is a file. TearDown stops the server and puts back each environment
// variable that SetUp or a test changed. Since each server starts with empty state, the first job
// of each test is "renta-1".
class Cups : public Impresion {
protected:
    void SetUp() override
    {
        Impresion::SetUp();
        if (HasFatalFailure())
            return;
        // When a folder list is given, QStandardPaths::findExecutable looks only in those folders.
        // A missing tool stops the setup with the install hint instead of failing later in a
        // timeout.
        for (const char *herramienta : {"cupsd", "lpadmin", "lpstat", "pdfinfo"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(herramienta),
                                                        {"/usr/sbin", "/usr/bin", "/sbin", "/bin"})
                             .isEmpty())
                << herramienta << " is missing: scripts/deps.sh installs cups and poppler-utils";
        ASSERT_TRUE(m_raiz.isValid());
        const QString r = m_raiz.path();
        // The server's user must reach its files.
        QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                     | QFileDevice::ExeOther);
        // These are the folders named in cups-files.conf below, plus "salida", which holds the
        // queue's output file.
        for (const char *sub : {"spool", "cache", "state", "log", "tmp", "ppd", "salida"})
            ASSERT_TRUE(QDir(r).mkdir(QString::fromLatin1(sub)));
        // 0x7777 sets every read, write and execute flag of Qt's permission set. That lets the
        // server's user, lp when run as root, write temporary files and the printed PDF.
        for (const char *abierta : {"tmp", "salida"})
            QFile::setPermissions(QDir(r).filePath(QString::fromLatin1(abierta)), QFileDevice::Permissions(0x7777));
        // The MIME type and conversion files go beside the configuration.
        for (const QString &carpeta : {QStringLiteral("/usr/share/cups/mime"), QStringLiteral("/etc/cups")})
            for (const QString &f : QDir(carpeta).entryList({QStringLiteral("*.types"), QStringLiteral("*.convs")}))
                QFile::copy(QDir(carpeta).filePath(f), QDir(r).filePath(f));

        // One socket path for the whole process: the CUPS client keeps the first server it
        // was pointed at, so each test's server listens where the previous one did.
        m_socket = QDir::temp().filePath(QStringLiteral("renta-cups-%1.sock").arg(QCoreApplication::applicationPid()));
        // The socket path is the same in every test of the process, so a socket left by the
        // previous test's server is removed first. Otherwise the wait below would find it at once
        // and go on before the new server listens.
        QFile::remove(m_socket);
        // Only with an effective user of root are User lp, Group lp and SystemGroup root added to
        // cups-files.conf. In that case the open folder modes set above are what let lp reach the
        // files.
        const bool root = geteuid() == 0;
        ASSERT_TRUE(escribe(QDir(r).filePath(QStringLiteral("cups-files.conf")),
                            QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                           "TempDir %1/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                           "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                           "PageLog %1/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n")
                                    .arg(r)
                                + (root ? QStringLiteral("User lp\nGroup lp\nSystemGroup root\n") : QString())));
        // The server listens on the socket only, with no browsing and no web interface. Every
        // location and every operation is allowed, so lpadmin and the print calls need no
        // authentication.
        ASSERT_TRUE(escribe(QDir(r).filePath(QStringLiteral("cupsd.conf")),
                            QStringLiteral("Listen %1\nLogLevel info\nBrowsing Off\nWebInterface No\n"
                                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                           "</Location>\n<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                           "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                           "  </Limit>\n</Policy>\n")
                                .arg(m_socket)));
        // The queue's one filter hands the PDF on unchanged, into the file of its device.
        const QString filtro = QDir(r).filePath(QStringLiteral("pasa"));
        // A filter is given the job's file name as its sixth argument when there is one; otherwise
        // the job arrives on standard input. Either way cat copies it unchanged to standard
        // output, which the file device writes to the output path.
        ASSERT_TRUE(escribe(filtro, QStringLiteral("#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n")));
        // 0x7555 gives the owner read, write and execute, and everyone else read and execute, so
        // cupsd can run the script as another user.
        QFile::setPermissions(filtro, QFileDevice::Permissions(0x7555));
        // The PPD's single cupsFilter line sends application/pdf straight to the script at cost 0.
        // Its only page sizes are Letter and A4.
        ASSERT_TRUE(escribe(QDir(r).filePath(QStringLiteral("renta.ppd")),
                            QStringLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                                           "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
                                           "*PCFileName: \"RENTA.PPD\"\n*Manufacturer: \"Renta\"\n*Product: \"(Renta)\"\n"
                                           "*ModelName: \"Renta PDF\"\n*ShortNickName: \"Renta PDF\"\n"
                                           "*NickName: \"Renta PDF\"\n*PSVersion: \"(3010.000) 0\"\n"
                                           "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                                           "*FileSystem: False\n*Throughput: \"1\"\n"
                                           "*cupsFilter: \"application/pdf 0 %1\"\n"
                                           // Letter by default: the reports must ask for A4 themselves.
                                           "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: Letter\n"
                                           "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
                                           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                                           "*CloseUI: *PageSize\n*DefaultPageRegion: Letter\n"
                                           "*PageRegion Letter/Letter: \"\"\n*PageRegion A4/A4: \"\"\n"
                                           "*DefaultImageableArea: Letter\n*ImageableArea Letter/Letter: \"0 0 612 792\"\n"
                                           "*ImageableArea A4/A4: \"0 0 595 842\"\n*DefaultPaperDimension: Letter\n"
                                           "*PaperDimension Letter/Letter: \"612 792\"\n*PaperDimension A4/A4: \"595 842\"\n")
                                .arg(filtro)));

        // Merging the channels keeps all of the server's messages in one stream, which is printed
        // if the socket never appears.
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps cupsd in the foreground, so this QProcess owns it and TearDown can stop it. -c
        // and -s name the two configuration files written above.
        m_cupsd.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"),
                                                QDir(r).filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                                                QDir(r).filePath(QStringLiteral("cups-files.conf"))});
        ASSERT_TRUE(m_cupsd.waitForStarted(5000));
        QElapsedTimer reloj;
        reloj.start();
        // Polls every 50 ms for at most 10 s until the socket exists. It stops early if cupsd
        // exits.
        while (!QFile::exists(m_socket) && reloj.elapsed() < 10000 && m_cupsd.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(m_socket)) << m_cupsd.readAll().toStdString();
        // The old value is saved so TearDown can put it back. From here on, lpadmin, lpstat and
        // the printing code reach this server through the socket.
        m_servidorAnterior = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
        m_salida = QDir(r).filePath(QStringLiteral("salida/renta.pdf"));
        // -E enables the queue and lets it accept jobs. -v points it at the output file, and -P
        // gives it the PPD written above.
        const QString admin = corre(QStringLiteral("lpadmin"),
                                    {QStringLiteral("-p"), QStringLiteral("renta"), QStringLiteral("-E"), QStringLiteral("-v"),
                                     QStringLiteral("file://") + m_salida, QStringLiteral("-P"),
                                     QDir(r).filePath(QStringLiteral("renta.ppd"))});
        // corre marks any failure with a "<failed" prefix, and the tool's output follows it into
        // the log.
        ASSERT_FALSE(admin.startsWith(QLatin1String("<failed"))) << admin.toStdString();

        print::setTestOutput(QString());
    }

    void TearDown() override
    {
        // Asks the server to stop, kills it if it is still running after 5 s, then waits up to 2 s
        // more.
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(5000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(2000);
            }
        }
        // A saved value that is empty leaves the variable unset, whether it was empty or absent
        // before the test.
        qputenv("CUPS_SERVER", m_servidorAnterior);
        if (m_servidorAnterior.isEmpty())
            qunsetenv("CUPS_SERVER");
        // Variables are restored in the order they were saved; one recorded as absent is removed
        // again.
        for (const auto &[variable, estaba, valor] : m_entorno) {
            if (estaba)
                qputenv(variable, valor);
            else
                qunsetenv(variable);
        }
        Impresion::TearDown();
    }

    // Runs a tool to its end with merged output. On a 15 s timeout, an abnormal exit or a nonzero
    // exit code, the output comes back prefixed with "<failed> ", so callers check the prefix
    // instead of an exit code.
    static QString corre(const QString &programa, const QStringList &argumentos)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programa, argumentos);
        if (!p.waitForFinished(15000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("<failed> ") + QString::fromLocal8Bit(p.readAll());
        return QString::fromLocal8Bit(p.readAll());
    }

    // Waits for a job of the queue "renta" to complete and its file to be written; the
    // completed jobs as lpstat lists them.
    QString completados()
    {
        QString completos;
        QElapsedTimer reloj;
        reloj.start();
        // Polls lpstat every 100 ms for up to 20 s. It is done when a "renta-" job is listed as
        // completed and the output file has bytes. On timeout the last listing is returned as it
        // is, so the caller's check fails and prints it.
        while (reloj.elapsed() < 20000) {
            completos = corre(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                                         QStringLiteral("-o"), QStringLiteral("renta")});
            if (completos.contains(QLatin1String("renta-")) && QFileInfo(m_salida).size() > 0)
                break;
            QThread::msleep(100);
        }
        return completos;
    }

    // Stores the queue name for the printing code in the "Impresora" key of the "Options" section
    // of ZAVIN.INI. The second test writes an empty name here.
    void impresora(const QString &cola)
    {
        settings::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("Impresora"), cola,
                                            QStringLiteral("ZAVIN.INI"));
    }

    // A new directory for each test, so each server has its own spool, state and logs.
    QTemporaryDir m_raiz;
    QProcess m_cupsd;
    QString m_socket;
    QString m_salida;
    QByteArray m_servidorAnterior;
    std::vector<std::tuple<const char *, bool, QByteArray>> m_entorno; // variables changed by a test
};

// A three-sheet report printed with the queue named: job 1 completes, nothing is left pending, and
// the PDF has three A4 pages.
TEST_F(Cups, ElTrabajoSeAceptaYTerminaEnLaCola)
{
    escribeRpt(QStringLiteral("00000021.PRN"), hojas(3));
    impresora(QStringLiteral("renta"));
    frmPreview visor;
    // "xx" is not the preview mode, so the viewer prints at once without showing itself.
    visor.pDesencripta(QStringLiteral("00000021.PRN"), QStringLiteral("xx"));

    // Accepted, then completed.
    const QString completos = completados();
    EXPECT_TRUE(completos.contains(QLatin1String("renta-1"))) << completos.toStdString();
    // An empty not-completed list means no job of the queue is still pending or held.
    EXPECT_TRUE(corre(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                 QStringLiteral("-o"), QStringLiteral("renta")})
                    .trimmed()
                    .isEmpty());
    // The queue's file is the document: three A4 pages.
    const QString info = corre(QStringLiteral("pdfinfo"), {m_salida});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("pts (A4)"))) << info.toStdString();
}

TEST_F(Cups, SinImpresoraElegidaVaALaPredeterminada)
{
    // The server's default, and no user setting that would name another: the client reads the
    // environment and the lpoptions file of the home folder.
    const QString admin = corre(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("renta")});
    ASSERT_FALSE(admin.startsWith(QLatin1String("<failed"))) << admin.toStdString();
    // Each variable is saved together with whether it was set, so TearDown can restore it or
    // remove it again.
    for (const char *variable : {"PRINTER", "LPDEST"}) {
        m_entorno.emplace_back(variable, qEnvironmentVariableIsSet(variable), qgetenv(variable));
        qunsetenv(variable);
    }
    m_entorno.emplace_back("HOME", qEnvironmentVariableIsSet("HOME"), qgetenv("HOME"));
    // HOME points at the server root, which holds no lpoptions file that could name another
    // printer.
    qputenv("HOME", QFile::encodeName(m_raiz.path()));

    escribeRpt(QStringLiteral("00000023.PRN"), hojas(2));
    // No queue is named, yet the job must reach "renta", the server's default, as a two-page PDF.
    impresora(QString());
    frmPreview visor;
    visor.pDesencripta(QStringLiteral("00000023.PRN"), QStringLiteral("xx"));
    EXPECT_TRUE(completados().contains(QLatin1String("renta-1")));
    const QString info = corre(QStringLiteral("pdfinfo"), {m_salida});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
}

// A named queue that the server doesn't have makes pDesencripta throw vb::RuntimeError 482, and no
// page is begun on the printer.
TEST_F(Cups, UnaColaQueNoExisteEsFaltaDeImpresora)
{
    escribeRpt(QStringLiteral("00000022.PRN"), hojas(1));
    impresora(QStringLiteral("nohay"));
    frmPreview visor;
    try {
        visor.pDesencripta(QStringLiteral("00000022.PRN"), QStringLiteral("xx"));
        // Reached only if pDesencripta returns without throwing.
        ADD_FAILURE() << "printed to a queue that does not exist";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 482);
    }
    EXPECT_EQ(print::printer().Page(), 0);
}
