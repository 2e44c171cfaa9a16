// The import dialog: its lists, counters and messages, and "&Salir" during a run.

#include "tests/trialbalance/BalanceFixture.h"

#include "core/ui/Ventanas.h"
#include "platform/ui/FilePicker.h"
#include "tests/support/DamagedFile.h"
#include "trialbalance/frmTransferencia.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

const QString kTransferidos0 = QStringLiteral("0          Registros Transferidos");
const QString kRechazados0 = QStringLiteral("0          Registros Rechazados");

class Transferencia : public BalanceFixture {
protected:
    void SetUp() override
    {
        BalanceFixture::SetUp();
        if (HasFatalFailure())
            return;
        core::ActualizaBarraEstado(kRuc, kRazon, core::gsPeriodo, core::gsFormulario);
        fija("101", "summay_d", "777");
    }
    std::unique_ptr<balance::frmTransferencia> abreDialogo()
    {
        auto d = std::make_unique<balance::frmTransferencia>();
        d->show();
        return d;
    }
    std::vector<QString> textos() const
    {
        std::vector<QString> t;
        for (const auto &m : mensajes)
            t.push_back(m.text);
        return t;
    }
};

TEST_F(Transferencia, AlCargarLaRaizYElPatronDelDeclarante)
{
    escribeImportacion("101|1||||||||\r\n");
    QFile otro(carpetaImportacion() + QStringLiteral("/otro.txt"));
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.close();
    auto d = abreDialogo();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Importar"));
    EXPECT_EQ(d->listas->path(), QStringLiteral("/"));
    EXPECT_EQ(d->listas->pattern(), QStringLiteral("0971") + kRuc + QStringLiteral("2004.TXT"));
    EXPECT_FALSE(d->listas->fileList()->isEnabled());
    EXPECT_EQ(d->lblTransferidos->text(), kTransferidos0);
    EXPECT_EQ(d->lblRechazados->text(), kRechazados0);
    ASSERT_TRUE(d->listas->setPath(carpetaImportacion()));
    EXPECT_EQ(d->listas->fileNames(), QStringList{QStringLiteral("0971") + kRuc + QStringLiteral("2004.TXT")});
}

TEST_F(Transferencia, ContadoresYMensajesDeCadaCorrida)
{
    auto d = abreDialogo();

    // No file there: the file-not-found message; the balance as it was.
    d->listas->setPath(folder());
    d->cmdTransferir->click();
    EXPECT_EQ(textos(), std::vector<QString>{
                            QStringLiteral("En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta")});
    EXPECT_EQ(mensajes[0].style, ui::vbCritical);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("777"));
    EXPECT_TRUE(d->cmdTransferir->isEnabled());
    EXPECT_FALSE(d->importado());

    // Three good lines.
    escribeImportacion("101|1||||||||\r\n102|2||||||||\r\n103|3||||||||\r\n");
    d->listas->setPath(carpetaImportacion());
    mensajes.clear();
    d->cmdTransferir->click();
    EXPECT_EQ(d->lblTransferidos->text(), QStringLiteral("3 Transferidos"));
    EXPECT_EQ(d->lblRechazados->text(), QStringLiteral("0 Rechazados"));
    ASSERT_EQ(textos(), std::vector<QString>{QStringLiteral("La importación fue satisfactoria.")});
    EXPECT_EQ(mensajes[0].style, ui::vbExclamation);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Importar"));
    EXPECT_TRUE(d->importado());
    EXPECT_TRUE(d->isVisible());

    // An empty file: counted from 0, no message at all.
    escribeImportacion("");
    mensajes.clear();
    d->cmdTransferir->click();
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(d->lblTransferidos->text(), kTransferidos0);
    EXPECT_EQ(conImportes(), 0);

    // A bad line: the message naming both files, no success message.
    escribeImportacion("101|1||||||||\r\nzzz|1||||||||\r\n");
    d->cmdTransferir->click();
    EXPECT_EQ(d->lblRechazados->text(), QStringLiteral("1 Rechazados"));
    ASSERT_EQ(textos(), std::vector<QString>{QStringLiteral("El archivo ") + carpetaImportacion() + QStringLiteral("/0971")
                                             + kRuc + QStringLiteral("2004.TXT tiene errores. Verifique los errores en: ")
                                             + rutaErrores()});
    EXPECT_EQ(d->sArcErr, rutaErrores());
    EXPECT_EQ(mensajes[0].style, ui::vbCritical);

    // A refused file: its message, the counters back to their captions.
    escribeImportacion("101|1|||||||\r\n");
    mensajes.clear();
    d->cmdTransferir->click();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].text.startsWith(QStringLiteral("El archivo de importación no tiene el número de campos correctos\n")));
    EXPECT_EQ(d->lblTransferidos->text(), kTransferidos0);
    EXPECT_EQ(d->lblRechazados->text(), kRechazados0);
    EXPECT_TRUE(d->cmdTransferir->isEnabled());
    EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("1"));
}

// No environment check comes first: the run needs no folder but RPT, and only for its error file.
// An error file that cannot be written (RPT not a folder, the disk full) ends the run with that
// write's message naming the file, and nothing is stored; a run that rejects nothing imports.
TEST_F(Transferencia, UnaCarpetaQueNoSePuedeEscribir)
{
    // Rejected lines enough for an error file past the size limit of the full disk below, while
    // the database's own journal stays under it.
    QByteArray rechazadas;
    for (int i = 0; i < 8000; ++i)
        rechazadas += "zzz|1||||||||\r\n";
    enum Carpeta { SinTmpNiRpt, RptNoEsCarpeta, DiscoLleno };
    struct Caso {
        const char *que;
        Carpeta carpeta;
        QByteArray contenido;
        bool importa;
        const char *error; // the runtime's error when the run is refused
    } casos[] = {
        {"the current folder without TMP or RPT", SinTmpNiRpt, "101|1||||||||\r\n", true, ""},
        {"RPT not a folder, nothing rejected", RptNoEsCarpeta, "101|1||||||||\r\n", true, ""},
        {"RPT not a folder, a rejected line", RptNoEsCarpeta, "101|1||||||||\r\nzzz|1||||||||\r\n", false,
         "75 Path/File access error: "},
        {"the disk full", DiscoLleno, "101|1||||||||\r\n" + rechazadas, false, "61 Disk full: "},
    };
    const QString rpt = core::gsRutaRpt;
    QFile noEsCarpeta(folder() + QStringLiteral("RPT_ARCHIVO"));
    ASSERT_TRUE(noEsCarpeta.open(QIODevice::WriteOnly));
    noEsCarpeta.close();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        fija("101", "summay_d", QStringLiteral("777"));
        escribeImportacion(c.contenido);
        auto d = abreDialogo();
        d->listas->setPath(carpetaImportacion());
        mensajes.clear();
        if (c.carpeta == SinTmpNiRpt)
            QDir::setCurrent(carpetaImportacion());
        if (c.carpeta == RptNoEsCarpeta)
            core::gsRutaRpt = noEsCarpeta.fileName();
        const QString errores = core::gsRutaRpt + QStringLiteral("/0971") + kRuc + QStringLiteral("2004.Err");
        if (c.carpeta == DiscoLleno) {
            // A real write failure: the process may not write a file past 256 KiB meanwhile.
            struct rlimit antes {};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
            const auto senal = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit poco = antes;
            poco.rlim_cur = 256 * 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &poco), 0);
            d->cmdTransferir->click();
            setrlimit(RLIMIT_FSIZE, &antes);
            std::signal(SIGXFSZ, senal);
        } else {
            d->cmdTransferir->click();
        }
        QDir::setCurrent(folder());
        core::gsRutaRpt = rpt;
        if (c.importa) {
            EXPECT_EQ(textos(), std::vector<QString>{QStringLiteral("La importación fue satisfactoria.")});
            EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("1"));
            EXPECT_TRUE(d->importado());
        } else {
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].text, QStringLiteral("Error Tecnico: ") + QLatin1String(c.error) + errores);
            EXPECT_EQ(mensajes[0].style, ui::vbCritical);
            EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
            EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("777"));
            EXPECT_EQ(d->lblTransferidos->text(), kTransferidos0);
            EXPECT_FALSE(d->importado());
        }
        EXPECT_TRUE(d->cmdTransferir->isEnabled());
        EXPECT_EQ(database()->transactionDepth(), 0);
        // Neither the error file nor its temporary is left.
        EXPECT_EQ(QDir(rpt).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(Transferencia, SalirDuranteUnaCorridaLaDetieneSinCambios)
{
    QByteArray muchas;
    for (int i = 0; i < 400; ++i)
        muchas += "101|" + QByteArray::number(i) + "||||||||\r\n";
    escribeImportacion(muchas);
    auto d = abreDialogo();
    d->listas->setPath(carpetaImportacion());
    bool deshabilitado = false;
    QString contados;
    // Runs among the pending events the run lets through, once it has started.
    QTimer::singleShot(0, d.get(), [&] {
        deshabilitado = !d->cmdTransferir->isEnabled();
        contados = d->lblTransferidos->text();
        d->cmCancelar->click();
    });
    d->cmdTransferir->click();
    EXPECT_TRUE(deshabilitado);
    EXPECT_TRUE(contados.endsWith(QStringLiteral(" Transferidos")));
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->importado());
    EXPECT_FALSE(d->corriendo());
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("777"));
    EXPECT_EQ(lee(rutaErrores()), QByteArray("<absent>"));
}

// The chart cannot be read once the working balance has been emptied: the run is undone
// and its error shown.
TEST_F(Transferencia, ErroresDeLaCorrida)
{
    escribeImportacion("101|1||||||||\r\n");
    auto d = abreDialogo();
    d->listas->setPath(carpetaImportacion());
    auto sql = [&](const char *texto) {
        ASSERT_EQ(sqlite3_exec(database()->handle(), texto, nullptr, nullptr, nullptr), SQLITE_OK) << texto;
    };
    const struct {
        const char *caso;
        std::function<void()> prepara, deshace;
        QString mensaje;
    } casos[] = {
        {"no chart", [&] { sql("ALTER TABLE F971BALCUEN RENAME TO CUENTAS_X"); },
         [&] { sql("ALTER TABLE CUENTAS_X RENAME TO F971BALCUEN"); },
         QStringLiteral("Error Tecnico: 3078 ") + db::standardText(db::err::TableNotFound, {"F971BALCUEN"})},
        // Last: the file stays damaged.
        {"a damaged page of the chart, after the open",
         [&] {
             ASSERT_TRUE(damaged::overwritePageWhileOpen(databasePath(), damaged::rootPage(databasePath(), "F971BALCUEN")));
         },
         [] {}, QStringLiteral("Error Tecnico: 3049 ") + db::standardText(db::err::Damaged, {databasePath()})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.clear();
        c.prepara();
        d->cmdTransferir->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, c.mensaje);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(d->lblTransferidos->text(), kTransferidos0);
        EXPECT_TRUE(d->cmdTransferir->isEnabled());
        EXPECT_EQ(database()->transactionDepth(), 0);
        EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("777"));
        c.deshace();
    }
}

} // namespace
