// The import dialogs: lists, counters, messages and the viewer after the commit.

#include "platform/ui/FilePicker.h"
#include "registers/ImportadorTexto.h"
#include "tests/registers/ImportacionFixture.h"
#include "tests/support/ArchivosEspeciales.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using registros::ImportadorTexto;

namespace {

const QString kCaption = QStringLiteral("Importar Detalle de Retención 4.1% - Distribución de Utilidades");

} // namespace

class Importador : public Importaciones {
protected:
    // Opens the retention import and runs the script in it.
    void abreU41(const std::function<void(ImportadorTexto &)> &guion)
    {
        bool visto = false;
        guiones[QStringLiteral("frmImportarU41")] = [&](QDialog *d) {
            visto = true;
            guion(*static_cast<ImportadorTexto *>(d));
        };
        EXPECT_EQ(abre(QStringLiteral("frmImportarU41"), 0, {}).toString(), QString());
        EXPECT_TRUE(visto);
    }
    static QStringList cuentas(const ImportadorTexto &d)
    {
        return {d.lblTransferidos->text(), d.lblModificados->text(), d.lblRechazados->text()};
    }
};

TEST_F(Importador, AperturaYCarpetaSinArchivo)
{
    abreU41([&](ImportadorTexto &d) {
        EXPECT_EQ(d.windowTitle(), kCaption);
        EXPECT_EQ(d.HelpContextID(), 1058);
        EXPECT_EQ(d.sRuc, ruc);
        EXPECT_EQ(d.listas->path(), QStringLiteral("/"));
        EXPECT_EQ(d.listas->pattern(), QStringLiteral("0971") + ruc + QStringLiteral("RETENC41.TXT"));
        EXPECT_FALSE(d.listas->fileList()->isEnabled());
        EXPECT_EQ(cuentas(d), (QStringList{"0          Registros Transferidos", "0          Registros Modificados",
                                           "0          Registros Rechazados"}));
        d.listas->setPath(carpeta);
        d.cmdTransferir->click();
        d.cmCancelar->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("En el directorio no existen archivos a importar."));
    EXPECT_EQ(avisos[0].style, ui::vbCritical);
    EXPECT_EQ(avisos[0].title, kCaption);
    EXPECT_TRUE(spool().isEmpty());
}

TEST_F(Importador, ElReporteSeMuestraTrasElCommitSoloConRechazosOActualizaciones)
{
    bool comprometido = false;
    guiones[QStringLiteral("frmPreview")] = [&](QDialog *) {
        comprometido = database()->transactionDepth() == 0 && spool().size() >= 2;
    };
    abreU41([&](ImportadorTexto &d) {
        d.listas->setPath(carpeta);
        // Only valid new records: nothing to show.
        escribe(archivoRetenciones(), QStringList{retencion("1", "11111111"), retencion("1", "22222222")});
        d.cmdTransferir->click();
        EXPECT_EQ(cuentas(d), (QStringList{"2  Registros Adicionados.", "0  Registros Modificados.",
                                           "0  Registros Rechazados."}));
        EXPECT_TRUE(VisorGuion::mostrados().isEmpty());

        // The same again and one bad: shown once committed.
        escribe(archivoRetenciones(), QStringList{retencion("1", "11111111"), retencion("1", "22222222"),
                                                  retencion("1", "3")});
        d.cmdTransferir->click();
        EXPECT_EQ(cuentas(d), (QStringList{"0  Registros Adicionados.", "2  Registros Modificados.",
                                           "1  Registros Rechazados."}));
        // Updates alone show it too.
        escribe(archivoRetenciones(), QStringList{retencion("1", "11111111")});
        d.cmdTransferir->click();
        EXPECT_EQ(VisorGuion::mostrados().size(), 2);
        d.cmCancelar->click();
    });
    EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
    ASSERT_EQ(VisorGuion::mostrados().size(), 2);
    EXPECT_TRUE(comprometido);
    EXPECT_EQ(spool().size(), 3);
    EXPECT_EQ(VisorGuion::mostrados()[0], spool()[1].section(u'|', 2, 2));
    EXPECT_EQ(hallazgos(VisorGuion::mostrados()[0]).size(), 3);
}

TEST_F(Importador, UnFalloSeDiceYNoQuedaNada)
{
    abreU41([&](ImportadorTexto &d) {
        d.listas->setPath(carpeta);
        escribe(archivoRetenciones(), QStringList{retencion("1", "11111111")});
        d.cmdTransferir->click();
        escribe(archivoRetenciones(), QStringList{retencion("1", "22222222"),
                                                  QStringList{"1", "33333333", "", QString(21, u'A'), "", "ANA", "",
                                                              "20040615", "1000", "20050407"}
                                                          .join(u'|')
                                                      + u'|'});
        d.cmdTransferir->click();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_TRUE(avisos[0].text.startsWith(QStringLiteral("Error Número  3163 - "))) << qPrintable(avisos[0].text);
        EXPECT_EQ(avisos[0].style, ui::vbCritical);
        EXPECT_EQ(avisos[0].title, kCaption);
        EXPECT_EQ(cuentas(d), (QStringList{"0          Registros Transferidos", "0          Registros Modificados",
                                           "0          Registros Rechazados"}));

        // A refused file: the check pass's message; the counters keep their texts.
        escribe(archivoRetenciones(), QStringList{retencion("1", "11111111"), "1|2|3|"});
        d.cmdTransferir->click();
        EXPECT_EQ(avisos.size(), 2u);
        EXPECT_TRUE(avisos[1].text.startsWith(QStringLiteral("El archivo de Importación no tiene el número de campos")));
        EXPECT_EQ(avisos[1].title, kCaption);
        // An empty file: a report registered and not shown.
        escribe(archivoRetenciones(), QByteArray());
        d.cmdTransferir->click();
        EXPECT_EQ(cuentas(d).first(), QStringLiteral("0          Registros Transferidos"));
        d.cmCancelar->click();
    });
    EXPECT_TRUE(VisorGuion::mostrados().isEmpty());
    EXPECT_EQ(filas("SELECT nro_doc FROM TMPF971REDUIT"), QStringList{"11111111"});
    EXPECT_EQ(spool().size(), 2);
}

TEST_F(Importador, LaCasillaEnSuTitulo)
{
    bool visto = false;
    guiones[QStringLiteral("frmImportarCasEF")] = [&](QDialog *d) {
        visto = true;
        auto &imp = *static_cast<ImportadorTexto *>(d);
        EXPECT_EQ(imp.windowTitle(), QStringLiteral("Importar Detalle de Casilla 335"));
        EXPECT_EQ(imp.listas->pattern(), QStringLiteral("0971") + ruc + QStringLiteral("335.TXT"));
        imp.listas->setPath(carpeta);
        escribe(archivoCasilla("335"), QStringList{"99|||||||10|"});
        imp.cmdTransferir->click();
        EXPECT_EQ(imp.lblTransferidos->text(), QStringLiteral("1  Registros Adicionados."));
        imp.cmCancelar->click();
    };
    abre(QStringLiteral("frasiscasillasefimp"), 0, {QStringLiteral("335")});
    EXPECT_TRUE(visto);
    EXPECT_EQ(filas("SELECT casilla, tipo_doc, saldo FROM TMPF971CASEF"), QStringList{"335|99|10"});
}

TEST_F(Importador, LoQueNoEsUnArchivoNoSeListaYElDemasiadoGrandeSeRechazaNombrandolo)
{
    // Each dialog under its own file name: a FIFO or a link to a device is not listed, so the
    // folder has no file to import; a file over the limit is listed and refused unread.
    const struct {
        const char *dialogo, *objeto;
        QVariantList parametros;
        QString archivo;
        QString titulo;
    } dialogos[] = {
        {"frmImportarU41", "frmImportarU41", {}, archivoRetenciones(), kCaption},
        {"frasiscasillasefimp", "frmImportarCasEF", {QStringLiteral("335")}, archivoCasilla(QStringLiteral("335")),
         QStringLiteral("Importar Detalle de Casilla 335")},
    };
    for (const auto &dlg : dialogos) {
        for (const especial::Tipo t : especial::kTodos) {
            SCOPED_TRACE(std::string(dlg.dialogo) + ": " + especial::nombre(t));
            ASSERT_TRUE(especial::crea(t, dlg.archivo));
            avisos.clear();
            bool visto = false;
            guiones[QString::fromLatin1(dlg.objeto)] = [&](QDialog *dialogo) {
                visto = true;
                auto &d = *static_cast<ImportadorTexto *>(dialogo);
                d.listas->setPath(carpeta);
                EXPECT_EQ(d.listas->fileNames().isEmpty(), t != especial::Tipo::Grande);
                {
                    especial::Plazo plazo(especial::nombre(t));
                    d.cmdTransferir->click();
                }
                EXPECT_EQ(cuentas(d), (QStringList{"0          Registros Transferidos", "0          Registros Modificados",
                                                   "0          Registros Rechazados"}));
                d.cmCancelar->click();
            };
            abre(QString::fromLatin1(dlg.dialogo), 0, dlg.parametros);
            EXPECT_TRUE(visto);
            ASSERT_EQ(avisos.size(), 1u);
            EXPECT_EQ(avisos[0].text, t == especial::Tipo::Grande
                                          ? core::ImportacionTexto::TextoArchivoGrande(dlg.archivo)
                                          : QStringLiteral("En el directorio no existen archivos a importar."));
            EXPECT_EQ(avisos[0].style, ui::vbCritical);
            EXPECT_EQ(avisos[0].title, dlg.titulo);
            QFile::remove(dlg.archivo);
        }
    }
    EXPECT_TRUE(VisorGuion::mostrados().isEmpty());
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 0);
    EXPECT_EQ(cuenta("TMPF971CASEF"), 0);
    EXPECT_TRUE(spool().isEmpty());
}
