// quenor's lock when no copy runs but the lock cannot be taken: the built program says
// why on its one line, ends with status 1 and writes nothing, and what stands under the
// lock's name stays as it was.

#include "tests/summary/ResumenInstalacion.h"

#include <QProcess>
#include <functional>

namespace {

// Adds a header and box 146, so the run would have something to write; an empty spool and folder
// therefore come from the lock, not from missing data.
class Bloqueo : public ResumenInstalacion {
protected:
    void SetUp() override
    {
        ResumenInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        // runtime becomes XDG_RUNTIME_DIR for the program; otraParte holds a file outside it that
        // the lock's name is made to point at.
        ASSERT_TRUE(m_runtime.isValid() && m_otraParte.isValid());
        agregaCabecera(Cabecera());
        agregaCasillas({{"146", "12345"}});
    }

    QString runtime() const { return m_runtime.path(); }
    QString otraParte() const { return m_otraParte.path(); }

private:
    QTemporaryDir m_runtime, m_otraParte;
};

TEST_F(Bloqueo, UnBloqueoQueNoSePuedeTomarNoEsOtraCopia)
{
    const QString cerrojo = runtime() + QStringLiteral("/quenor.lock");
    const QString destino = otraParte() + QStringLiteral("/ajeno.txt");
    QFile ajeno(destino);
    ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
    ajeno.write("ajeno\n");
    ajeno.close();
    const struct {
        const char *caso;
        std::function<bool()> pon;
        QString motivo;
    } casos[] = {
        {"un enlace a un archivo ajeno", [&] { return QFile::link(destino, cerrojo); }, "es un enlace simbólico"},
        {"una carpeta", [&] { return QFile::remove(cerrojo) && QDir().mkdir(cerrojo); }, "es una carpeta"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(c.pon());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WINDIR"), qEnvironmentVariable("WINDIR"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        QProcess quenor;
        quenor.setProcessEnvironment(env);
        quenor.start(QStringLiteral(QUENOR_PATH), {kArgumento});
        ASSERT_TRUE(quenor.waitForFinished(60000));
        EXPECT_EQ(quenor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(quenor.exitCode(), 1);
        // The whole of standard error must be this one line, naming the lock path and the reason.
        EXPECT_EQ(QString::fromUtf8(quenor.readAllStandardError()),
                  QStringLiteral("quenor: Bloqueo: ") + cerrojo + QStringLiteral(": ") + c.motivo + u'\n');
        // The linked file still holds its own bytes, so the program did not write through the
        // link.
        EXPECT_EQ(bytes(destino), QByteArray("ajeno\n"));
        EXPECT_TRUE(spool().isEmpty());
        EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
        EXPECT_FALSE(QFile::exists(traza()));
    }
}

} // namespace
