// Runs of the built quenor: its exit status, its standard error and what it
// leaves behind.

#include "platform/instance/SingleInstance.h"
#include "tests/summary/ResumenInstalacion.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/FileSizeLimit.h"

#include <QProcess>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

class Programa : public ResumenInstalacion {
protected:
    void SetUp() override
    {
        ResumenInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_lock.isValid());
        agregaCabecera(Cabecera());
        agregaCasillas({{"146", "12345"}, {"180", "12000"}});
    }

    struct Corrida {
        int estado = -1;
        QString error;
    };

    Corrida ejecuta(const QString &argumento = kArgumento)
    {
        QProcess quenor;
        inicia(quenor, entorno(), argumento);
        return termina(quenor);
    }

    // quenor's environment: the installation's settings, the lock in the test's runtime folder.
    QProcessEnvironment entorno() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WINDIR"), QString::fromLocal8Bit(qgetenv("WINDIR")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_lock.path());
        return env;
    }
    static void inicia(QProcess &quenor, const QProcessEnvironment &env, const QString &argumento = kArgumento)
    {
        quenor.setProcessEnvironment(env);
        quenor.start(QStringLiteral(QUENOR_PATH), {argumento});
    }
    static Corrida termina(QProcess &quenor)
    {
        if (!quenor.waitForFinished(60000))
            return {};
        return {quenor.exitStatus() == QProcess::NormalExit ? quenor.exitCode() : -1,
                QString::fromUtf8(quenor.readAllStandardError()).trimmed()};
    }

    QString lockFolder() const { return m_lock.path(); }

private:
    QTemporaryDir m_lock;
};

TEST_F(Programa, UnaCorridaBuenaYDosSeguidas)
{
    const Corrida primera = ejecuta();
    EXPECT_EQ(primera.estado, 0);
    EXPECT_EQ(primera.error, QString());
    const Corrida segunda = ejecuta();
    EXPECT_EQ(segunda.estado, 0);
    EXPECT_EQ(segunda.error, QString());
    // Two registrations with consecutive numbers and two report files; one plain summary, replaced.
    const QStringList filas = spool();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_TRUE(filas[0].startsWith(QStringLiteral("RPJ015|000001|00000001.PRN|6|")));
    EXPECT_TRUE(filas[1].startsWith(QStringLiteral("RPJ015|000002|00000002.PRN|6|")));
    QStringList enRpt = archivos(folder() + QStringLiteral("RPT"));
    enRpt.sort();
    EXPECT_EQ(enRpt, (QStringList{"00000001.PRN", "00000002.PRN", kBase + ".PRN", kBase + ".txt"}));
    EXPECT_EQ(lineas(rpt(QStringLiteral("00000002.PRN"))).size(), 19);
    EXPECT_EQ(lineas(tmp(kBase + QStringLiteral(".TXT"))), lineas(rpt(kBase + QStringLiteral(".PRN"))));
    EXPECT_EQ(lineas(traza()).size(), 4);
}

TEST_F(Programa, SegundaCopiaMientrasCorreLaPrimera)
{
    ui::SingleInstance primera(QStringLiteral("quenor"), lockFolder());
    ASSERT_TRUE(primera.tryAcquire());
    const Corrida c = ejecuta();
    EXPECT_NE(c.estado, 0);
    EXPECT_EQ(c.error, QStringLiteral("quenor: La aplicación ya se encuentra en Ejecución"));
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
    EXPECT_FALSE(QFile::exists(traza()));
}

TEST_F(Programa, BaseQueFaltaOBloqueada)
{
    // Held exclusively by another process: the engine's 3051.
    QProcess otro;
    otro.start(QStringLiteral(CORE_AYUDANTE), {QStringLiteral("bloquea"), databasePath()});
    ASSERT_TRUE(otro.waitForReadyRead(10000));
    ASSERT_EQ(otro.readLine().trimmed(), QByteArray("listo"));
    const Corrida bloqueada = ejecuta();
    otro.closeWriteChannel();
    ASSERT_TRUE(otro.waitForFinished(10000));
    EXPECT_NE(bloqueada.estado, 0);
    EXPECT_EQ(bloqueada.error, QStringLiteral("Error de Conección:  3051- Base esta bloqueda"));

    // A database file that is not there.
    ASSERT_TRUE(QFile::rename(databasePath(), databasePath() + QStringLiteral(".otra")));
    const Corrida falta = ejecuta();
    EXPECT_NE(falta.estado, 0);
    EXPECT_TRUE(falta.error.startsWith(QStringLiteral("Error de Conección: "))) << falta.error.toStdString();
    EXPECT_TRUE(falta.error.endsWith(QStringLiteral(" 3024"))) << falta.error.toStdString();
    EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
    EXPECT_FALSE(QFile::exists(traza()));
}

// A damaged database, whether quenor would read the damaged page or not: the connection's
// line and status 1 before anything is written; the file as it was, no report, no trace.
TEST_F(Programa, BaseDanadaNoSeEscribe)
{
    database()->Close();
    const QString sana = folder() + QStringLiteral("sana.db");
    ASSERT_TRUE(QFile::copy(databasePath(), sana));
    for (const char *tabla : {"CAB", "HDET"}) {
        SCOPED_TRACE(tabla);
        QFile::remove(databasePath());
        ASSERT_TRUE(QFile::copy(sana, databasePath()));
        const int pagina = damaged::rootPage(databasePath(), QLatin1String(tabla));
        ASSERT_GT(pagina, 1);
        ASSERT_TRUE(damaged::overwritePage(databasePath(), pagina));
        const QByteArray antes = bytes(databasePath());
        const Corrida c = ejecuta();
        EXPECT_EQ(c.estado, 1);
        EXPECT_EQ(c.error, QStringLiteral("Error de Conección: ") + db::standardText(db::err::Damaged, {databasePath()})
                               + QStringLiteral("  3049"));
        EXPECT_EQ(bytes(databasePath()), antes);
        EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-journal")));
        EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
        EXPECT_FALSE(QFile::exists(traza()));
    }
}

TEST_F(Programa, SinCarpetaRpt)
{
    ASSERT_TRUE(QDir(folder() + QStringLiteral("RPT")).removeRecursively());
    // The first failure is the run's one line: nothing after it is tried.
    const Corrida c = ejecuta();
    EXPECT_EQ(c.estado, 1);
    EXPECT_EQ(c.error, QStringLiteral("quenor: Reporte RPJ015: File not found: ")
                           + files::resolvePath(folder() + QStringLiteral("RPT")) + QStringLiteral(" (53)"));
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_FALSE(QFile::exists(tmp(kBase + QStringLiteral(".TXT"))));
}

TEST_F(Programa, SinLugarEnElDisco)
{
    // After a good run, runs that may not write a file past `limite` bytes, as on a full
    // disk, on the declaration changed: its plain summary, text and copy would grow from
    // 404 to about 460 bytes each; the report is about 1,000 bytes, each line of Trace.txt
    // about 100. Each failure is one line naming its file, 61, with the exit status 1, and
    // the earlier run's files stay as they were: none is made again, not even from the
    // earlier plain summary that still fits.
    const Corrida buena = ejecuta();
    ASSERT_EQ(buena.estado, 0) << buena.error.toStdString();
    ASSERT_EQ(spool().size(), 1);
    const qint64 plano = QFileInfo(rpt(kBase + QStringLiteral(".PRN"))).size();
    ASSERT_EQ(plano, 404);
    cambiaDeclaracion();
    const QStringList antes = salidas();
    const QStringList enRpt = archivos(folder() + QStringLiteral("RPT"));
    // Trace.txt already as large as a limit that leaves the database room to grow.
    const qint64 conBase = QFileInfo(databasePath()).size() + 65536;
    const QByteArray trazaLlena = QByteArray(conBase - 2, 'x') + "\r\n";
    const struct {
        const char *que;
        qint64 limite;
        QByteArray trazaAntes;   // "" when there is none
        QString error;
    } casos[] = {
        {"the plain summary does not fit", plano + 30, {},
         "quenor: Resumen " + kBase + ".PRN: Disk full: " + rpt(kBase + ".PRN") + " (61)"},
        {"the report does not fit", 700, {},
         "quenor: Reporte RPJ015: Disk full: " + files::resolvePath(folder() + QStringLiteral("RPT")) + " (61)"},
        {"Trace.txt is full", conBase, trazaLlena, "quenor: Trace.txt: Disk full: " + traza() + " (61)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        QFile::remove(traza());
        if (!c.trazaAntes.isEmpty()) {
            QFile t(traza());
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
            t.write(c.trazaAntes);
        }

        QProcess quenor;
        limitFileSize(quenor, c.limite);
        inicia(quenor, entorno());
        const Corrida corrida = termina(quenor);
        EXPECT_EQ(corrida.estado, 1);
        EXPECT_EQ(corrida.error, c.error);
        EXPECT_EQ(salidas(), antes);
        EXPECT_EQ(archivos(folder() + QStringLiteral("RPT")), enRpt) << "no report, no temporary";
        EXPECT_EQ(spool().size(), 1);
        if (c.trazaAntes.isEmpty()) {
            EXPECT_EQ(lineas(traza()).size(), 2);
        } else {
            EXPECT_TRUE(bytes(traza()) == c.trazaAntes) << "as it was";
        }
    }
}

TEST_F(Programa, SinCarpetaDeEjecucionNoDiceNada)
{
    // No XDG_RUNTIME_DIR: the lock goes into a folder of the user's own in the temporary
    // folder, and a good run still prints nothing.
    QTemporaryDir temporal;
    ASSERT_TRUE(temporal.isValid());
    QProcessEnvironment env = entorno();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), temporal.path());
    QProcess quenor;
    inicia(quenor, env);
    const Corrida c = termina(quenor);
    EXPECT_EQ(c.estado, 0);
    EXPECT_EQ(c.error, QString());
    EXPECT_TRUE(QFile::exists(temporal.path() + QStringLiteral("/runtime-")
                              + QString::fromLocal8Bit(getpwuid(getuid())->pw_name) + QStringLiteral("/quenor.lock")));
    EXPECT_EQ(spool().size(), 1);
}

TEST_F(Programa, CorridasALaVezNoPierdenLineasDeLaTraza)
{
    // Forty runs at once, each as from a login of its own (its own runtime folder, so no
    // run refuses another): Trace.txt gets every run's two lines, whole. (So many at once
    // may wait on the database past its busy timeout: such a run fails to register its
    // report, after both lines of the trace.)
    QFile previa(traza());
    ASSERT_TRUE(previa.open(QIODevice::WriteOnly));
    previa.write("una consulta anterior\r\n");
    previa.close();
    constexpr int kCorridas = 40;
    std::vector<std::unique_ptr<QTemporaryDir>> sesiones;
    std::vector<std::unique_ptr<QProcess>> corridas;
    for (int i = 0; i < kCorridas; ++i) {
        sesiones.push_back(std::make_unique<QTemporaryDir>());
        QProcessEnvironment env = entorno();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), sesiones.back()->path());
        corridas.push_back(std::make_unique<QProcess>());
        inicia(*corridas.back(), env);
    }
    for (auto &q : corridas) {
        const Corrida c = termina(*q);
        EXPECT_TRUE(c.estado == 0 || c.error.endsWith(QStringLiteral("currently locked. (3218)")))
            << c.estado << " " << c.error.toStdString();
    }
    const QStringList l = lineas(traza());
    ASSERT_EQ(l.size(), 1 + 2 * kCorridas);
    EXPECT_EQ(l[0], QStringLiteral("una consulta anterior"));
    EXPECT_EQ(l.count(l[1]), 2 * kCorridas) << "every line the same query, whole";
}

TEST_F(Programa, ApostrofeEnElRuc)
{
    const Corrida c = ejecuta(QStringLiteral("06") + QStringLiteral("2010'; DROP").leftJustified(15)
                              + QStringLiteral("0971200400A00012345"));
    EXPECT_EQ(c.estado, 0);
    EXPECT_EQ(c.error, QString());
    EXPECT_EQ(spool(), QStringList{"RPJ015|000001|00000001.PRN|6|2010'; DROP    "});
    EXPECT_EQ(lineas(rpt(QStringLiteral("00000001.PRN"))), QStringList());
    EXPECT_FALSE(database()->OpenRecordset(QStringLiteral("SELECT * FROM CAB"), db::dbOpenSnapshot)->EOF_());
}

} // namespace

namespace {

TEST(ProgramaSinVentanas, NoEnlazaWidgets)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(QUENOR_PATH)});
    if (!ldd.waitForFinished(10000))
        GTEST_SKIP() << "ldd is not available";
    const QByteArray bibliotecas = ldd.readAllStandardOutput();
    EXPECT_TRUE(bibliotecas.contains("libQt6Core"));
    for (const char *ventanas : {"Widgets", "PrintSupport", "Qt6Gui", "libX11"})
        EXPECT_FALSE(bibliotecas.contains(ventanas)) << ventanas;
}

} // namespace
