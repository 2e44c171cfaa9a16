#include "reports/files/Escritores.h"
#include "reports/files/Reporte.h"
#include "platform/db/JetError.h"
#include "platform/files/Files.h"
#include "tests/reports/ReportesInstalacion.h"
#include "tests/support/FileSizeLimit.h"

#include <sys/stat.h>

using namespace reportes;

class Reportes : public ReportesInstalacion {
protected:
    // The error number the call raises; 0 when it raises none.
    static int errorDe(const std::function<void()> &llamada, QString *descripcion = nullptr)
    {
        try {
            llamada();
        } catch (const vb::RuntimeError &e) {
            if (descripcion)
                *descripcion = QString::fromUtf8(e.what());
            return e.number();
        } catch (const db::JetError &e) {
            if (descripcion)
                *descripcion = QString::fromUtf8(e.what());
            return e.number();
        }
        return 0;
    }
};

TEST_F(Reportes, TerminadoQuedaEnteroYRegistrado)
{
    core::gsDestino.clear();
    QString nombre;
    {
        Reporte rep(QStringLiteral("RPJ017"), 6, QStringLiteral("20512345671"));
        EXPECT_EQ(core::gsDestino, QStringLiteral("ARCHIVO"));
        ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
        ImprimePos(100, 970, QStringLiteral("     AÑO € ā"), false, 8, 0);
        // Nothing is registered or named before the end.
        EXPECT_TRUE(spool().isEmpty());
        EXPECT_TRUE(core::gsArchivoRep.isEmpty());
        nombre = rep.Termina();
    }
    EXPECT_EQ(nombre, QStringLiteral("00000001.PRN"));
    EXPECT_EQ(core::gsArchivoRep, nombre);
    EXPECT_EQ(spool(), QStringList{"RPJ017|000001|00000001.PRN|20512345671"});
    EXPECT_EQ(archivosRpt(), QStringList{"00000001.PRN"});
    QFile f(rpt(nombre));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Code page 1252, CR LF; what the page lacks becomes "?".
    EXPECT_EQ(f.readAll(), QByteArray("<!font!>Courier New<!/font!>\r\npPos|100|970|     A\xD1O \x80 ?|False|8|0|\r\n"));
    EXPECT_EQ(Estado().archivo, nullptr);
    // Readable by the host like any new file, not owner-only as a temporary.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(rpt(nombre)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mascara);

    // The next report takes the next numbers; an old file of that name is replaced.
    QFile viejo(rpt(QStringLiteral("00000002.PRN")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("an older file of that name, longer than the new one\r\n");
    viejo.close();
    Reporte otro(QStringLiteral("RPJ017"), 6, QStringLiteral("20512345671"));
    EXPECT_EQ(otro.Termina(), QStringLiteral("00000002.PRN"));
    EXPECT_TRUE(lineas(QStringLiteral("00000002.PRN")).isEmpty());
    EXPECT_EQ(spool().size(), 2);
}

TEST_F(Reportes, AbandonadoNoDejaNada)
{
    {
        Reporte rep(QStringLiteral("RPJ014"), 6, QStringLiteral("20512345671"));
        ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    }
    EXPECT_TRUE(archivosRpt().isEmpty());
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_EQ(Estado().archivo, nullptr);
    EXPECT_EQ(errorDe([] { ImprimeLinea(QStringLiteral("<!font!>x<!/font!>")); }), 52);

    Reporte rep(QStringLiteral("RPJ014"), 6, QStringLiteral("20512345671"));
    // One report at a time.
    EXPECT_EQ(errorDe([] { Reporte segundo(QStringLiteral("RPJ014"), 6, QString()); }), 55);
    rep.Abandona();
    EXPECT_TRUE(archivosRpt().isEmpty());
    EXPECT_EQ(errorDe([&] { rep.Termina(); }), 52);
    EXPECT_TRUE(spool().isEmpty());
}

TEST_F(Reportes, FallasDelInicioYDelFinNoDejanFilaNiArchivo)
{
    // The RPT folder missing: 53, naming it.
    const QString carpeta = core::gsRutaRpt;
    core::gsRutaRpt = folder() + QStringLiteral("NOHAY");
    QString descripcion;
    EXPECT_EQ(errorDe([] { Reporte rep(QStringLiteral("RPJ014"), 6, QString()); }, &descripcion), 53);
    EXPECT_TRUE(descripcion.contains(core::gsRutaRpt)) << descripcion.toStdString();
    EXPECT_EQ(Estado().archivo, nullptr);
    core::gsRutaRpt = carpeta;

    // The rename fails (a folder holds the name): the row is rolled back.
    ASSERT_TRUE(QDir(core::gsRutaRpt).mkdir(QStringLiteral("00000001.PRN")));
    EXPECT_EQ(errorDe([] {
                  Reporte rep(QStringLiteral("RPJ014"), 6, QString());
                  rep.Termina();
              }),
              75);
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_EQ(archivosRpt(), QStringList());
    EXPECT_TRUE(QFileInfo(rpt(QStringLiteral("00000001.PRN"))).isDir());
    ASSERT_TRUE(QDir(core::gsRutaRpt).rmdir(QStringLiteral("00000001.PRN")));

    // The registration fails: the temporary goes, no file is named.
    database()->Execute(QStringLiteral("DROP TABLE SPOOL"));
    EXPECT_NE(errorDe([] {
                  Reporte rep(QStringLiteral("RPJ014"), 6, QString());
                  ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
                  rep.Termina();
              }),
              0);
    EXPECT_TRUE(archivosRpt().isEmpty());
}

TEST_F(Reportes, DiscoLlenoNoDejaFilaNiArchivo)
{
    // A real write failure, in a child that may not write a file past `limite` bytes: a
    // full disk is 61 wherever it shows, while the lines are written or at the end, and
    // every write after the first failure fails the same way.
    const struct {
        int lineas;
        qint64 limite;
        const char *esperado;
    } casos[] = {
        {2000, 4096, "al escribir 61, otra vez 61, fallido"},   // 2000 lines do not wait for the end
        {10, 100, "al terminar 61"},                              // a few lines reach the disk at the end
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lineas);
        const QByteArray dicho = inChildWithFileSizeLimit(c.limite, [&] {
            Reporte rep(QStringLiteral("RPJ014"), 6, QString());
            QString descripcion;
            const int alEscribir = errorDe(
                [&] {
                    for (int i = 0; i < c.lineas; ++i)
                        ImprimePos(100, 100 + i, QStringLiteral("una línea de texto"), false, 8, 0);
                },
                &descripcion);
            QByteArray r;
            if (alEscribir) {
                r = "al escribir " + QByteArray::number(alEscribir) + ", otra vez "
                    + QByteArray::number(errorDe([] { ImprimeLinea(QStringLiteral("otra")); }))
                    + (rep.fallido() ? ", fallido" : "");
            } else {
                r = "al terminar " + QByteArray::number(errorDe([&] { rep.Termina(); }, &descripcion));
            }
            // The message names the folder the report was going to.
            if (descripcion != QStringLiteral("Disk full: ") + files::resolvePath(core::gsRutaRpt))
                r += " [" + descripcion.toUtf8() + "]";
            return r;
        });
        EXPECT_EQ(dicho.toStdString(), c.esperado);
        EXPECT_TRUE(archivosRpt().isEmpty());
        EXPECT_TRUE(spool().isEmpty());
    }
}

TEST_F(Reportes, UnidoALaTransaccionDelLlamador)
{
    // The caller commits: file and row stay.
    {
        db::Transaction corrida(*database());
        Reporte rep(QStringLiteral("RPJ017"), 6, QStringLiteral("20512345671"));
        EXPECT_EQ(rep.Termina(), QStringLiteral("00000001.PRN"));
        EXPECT_EQ(database()->transactionDepth(), 1);
        corrida.commit();
    }
    EXPECT_EQ(archivosRpt(), QStringList{"00000001.PRN"});
    EXPECT_EQ(spool().size(), 1);

    // The caller rolls back after the end: the file goes with its row.
    {
        db::Transaction corrida(*database());
        Reporte rep(QStringLiteral("RPJ017"), 6, QStringLiteral("20512345671"));
        EXPECT_EQ(rep.Termina(), QStringLiteral("00000002.PRN"));
        EXPECT_TRUE(QFile::exists(rpt(QStringLiteral("00000002.PRN"))));
    }
    EXPECT_EQ(archivosRpt(), QStringList{"00000001.PRN"});
    EXPECT_EQ(spool(), QStringList{"RPJ017|000001|00000001.PRN|20512345671"});
}
