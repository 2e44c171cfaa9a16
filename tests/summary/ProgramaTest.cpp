// Runs of the built quenor: its exit status, its standard error and what it
// leaves behind.

#include "platform/instance/SingleInstance.h"
#include "tests/summary/ResumenInstalacion.h"
#include "tests/support/DamagedFile.h"

#include <QProcess>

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WINDIR"), QString::fromLocal8Bit(qgetenv("WINDIR")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_lock.path());
        quenor.setProcessEnvironment(env);
        quenor.start(QStringLiteral(QUENOR_PATH), {argumento});
        if (!quenor.waitForFinished(30000))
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
    const Corrida c = ejecuta();
    EXPECT_NE(c.estado, 0);
    EXPECT_TRUE(c.error.contains(QStringLiteral("quenor: Reporte RPJ015: File not found"))) << c.error.toStdString();
    EXPECT_TRUE(c.error.contains(QStringLiteral("Impresión: Error Técnico : ( 76) Path not found")))
        << c.error.toStdString();
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_FALSE(QFile::exists(tmp(kBase + QStringLiteral(".TXT"))));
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
