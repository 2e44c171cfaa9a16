// The payment import: the archive's key, the member read whole and judged before anything is
// stored, the monthly rows replaced all or nothing, and the private folder gone after each run.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/ArchivoPagos.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmImportar.h"
#include "core/data/ImportacionTexto.h"
#include "core/ui/AbreFormulario.h"
#include "platform/ui/FilePicker.h"
#include "tests/support/ArchivosEspeciales.h"
#include "tests/support/ZipEscrito.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <sqlite3.h>

namespace {

const QString kDanado = QStringLiteral("El Archivo esta dañado");
const QString kTitulo = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");
const QString kImportada = QStringLiteral("La importación ha terminado satisfactoriamente");
const QString kDescomprimir = QStringLiteral("¡Ha ocurrido un error al descomprimir. Reintente la operación!.");
// The rows every test starts with: two months of type "4" and a row of another kind.
const QStringList kAntes = {QStringLiteral("200405|5|5|5|5|1"), QStringLiteral("200406|6|6|6|6|1")};

} // namespace

class Importar : public AsistentesFixture {
protected:
    void SetUp() override
    {
        AsistentesFixture::SetUp();
        if (HasFatalFailure())
            return;
        preparaImportacion();
        for (const char *fila : {"('200405', '5', '5', '5', '5', '4', 1)", "('200406', '6', '6', '6', '6', '4', 1)",
                                 "('200401', '9', '9', '9', '9', '5', 1)"})
            sql(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor) VALUES ")
                + QLatin1String(fila));
    }
    void sql(const QString &sentencia) { database()->Execute(sentencia, db::dbFailOnError); }
    void sqlite(const char *sentencia)
    {
        ASSERT_EQ(sqlite3_exec(database()->handle(), sentencia, nullptr, nullptr, nullptr), SQLITE_OK) << sentencia;
    }

    static QString archivo() { return QStringLiteral("497179487654328_PC.zip"); }
    static QString miembro() { return QStringLiteral("497179487654328_PC.001"); }
    void empaqueta(const QByteArray &contenido, const QString &nombre = miembro())
    {
        ASSERT_TRUE(prueba::EscribeZip(folder() + archivo(), {{nombre, contenido}}));
    }

    // Everything under the installation folder but the database, to see that a run leaves nothing.
    QStringList archivos() const
    {
        QStringList r;
        QDirIterator it(folder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (!p.endsWith(QStringLiteral(".mdb")) && !p.contains(QStringLiteral("-journal")))
                r << QDir(folder()).relativeFilePath(p);
        }
        r.sort();
        return r;
    }

    // The import dialog that a seam shows: shown, `guion` run on it, then Salir.
    static int guionImportar(QDialog *d, const std::function<void(FrmImportar &)> &guion)
    {
        auto *f = qobject_cast<FrmImportar *>(d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        f->show();
        QApplication::processEvents();
        guion(*f);
        f->CmdCancelar->click();
        EXPECT_FALSE(f->isVisible());
        return f->result();
    }
    // Shows the import through the opener's seam, runs `guion` while it is shown, then Salir.
    void importa(const std::function<void(FrmImportar &)> &guion)
    {
        bool mostrado = false;
        ui::setModalInterceptor([&](QDialog *d) {
            mostrado = true;
            return guionImportar(d, guion);
        });
        ASSERT_TRUE(core::MuestraFormulario(QStringLiteral("FrmImportar")));
        ASSERT_TRUE(mostrado);
    }
    // One Aceptar on the file as it stands; the messages it showed.
    std::vector<ui::MessageRecord> acepta()
    {
        importa([&](FrmImportar &f) {
            mensajes.clear();
            f.CmdGrabar->click();
        });
        return mensajes;
    }
};

TEST_F(Importar, ClaveDelNombre)
{
    struct Caso {
        const char *ruc;
        const char *clave;
    };
    const Caso casos[] = {
        {"20512345671", "497179487654328"},
        {"20100066603", "497179899933396"},
        {"2051234567", ""},
        {"205123456712", ""},
        {"2051234567A", "297179487654329"}, // a character that is not a digit counts 0
    };
    for (const Caso &c : casos) {
        const QString clave = asistentes::KeyNombreArchivo(QString::fromLatin1(c.ruc));
        EXPECT_EQ(clave, QString::fromLatin1(c.clave)) << c.ruc;
        // Each digit d is 9 - d: 2, 0, 1 give 7, 9, 8.
        if (clave.size() == 15)
            EXPECT_EQ(clave.mid(1, 6), QStringLiteral("971") + (c.ruc[2] == '5' ? QStringLiteral("794") : QStringLiteral("798")));
    }
    EXPECT_EQ(asistentes::MiembroArchivoPagos(QStringLiteral("497179487654328_pc.ZIP")), QStringLiteral("497179487654328_pc.001"));
}

// Each member: the rows of type "4" after Aceptar, the message, and what the assistant learns.
TEST_F(Importar, TablaDelMiembro)
{
    struct Caso {
        const char *que;
        QByteArray contenido;
        QStringList filas;
        QString mensaje;
        QString titulo;
        bool importado;
    };
    const QString danado1 = kDanado + QStringLiteral("\n") + miembro() + QStringLiteral(" - Línea 1");
    const QString danado2 = kDanado + QStringLiteral("\n") + miembro() + QStringLiteral(" - Línea 2");
    const QString caption = QStringLiteral("Importar Pagos a Cuenta");
    const std::vector<Caso> casos = {
        {"two lines, a blank, junk",
         "200401|1500|0|0|300|\r\n200402| 20 |0|0|100|\r\n\r\nnada|que|ver\r\n",
         {"200401|1500|0|0|300|<null>", "200402|20|0|0|100|<null>"}, kImportada, caption, true},
        {"LF alone, blanks after the last bar, lower case",
         "  200403|1|2|3|4|   \n2004ab|1|2|3|4|\n",
         {"200403|1|2|3|4|<null>", "2004AB|1|2|3|4|<null>"}, kImportada, caption, true},
        {"four bars", "200401|1|2|3|4|\r\n200402|1|2|3|\r\n", kAntes, danado2, kTitulo, false},
        {"six bars", "200401|1|2|3|4|5|\r\n", kAntes, danado1, kTitulo, false},
        {"no final bar", "200401|1|2|3|4|5", kAntes, danado1, kTitulo, false},
        {"a bad line after a blank one is not read", "200401|1|2|3|4|\r\n   \r\n200402|1|2|\r\n",
         {"200401|1|2|3|4|<null>"}, kImportada, caption, true},
        {"empty member", "", {}, kImportada, caption, true},
        {"blank first line", "\r\n200401|1|2|3|4|\r\n", {}, kImportada, caption, true},
        {"the same month twice: the first stays", "200401|1|1|1|1|\r\n200401|2|2|2|2|\r\n",
         {"200401|1|1|1|1|<null>"}, kImportada, caption, true},
        {"an empty amount, an empty month", "200402||0|0|5|\r\n|1|2|3|4|\r\n", {"200402| |0|0|5|<null>"}, kImportada,
         caption, true},
        {"a month of seven characters", "200401|1|1|1|1|\r\n2004011|1|1|1|1|\r\n", kAntes, danado2, kTitulo, false},
        {"an amount of sixteen", "200401|1234567890123456|0|0|0|\r\n", kAntes, danado1, kTitulo, false},
        // An amount is empty or a whole number in plain digits; the month is taken as it stands.
        {"amounts that are no whole numbers", "200401|1E5|ABC|-5|1,000|\r\n", kAntes, danado1, kTitulo, false},
        {"an exponent", "200401|1E5|0|0|0|\r\n", kAntes, danado1, kTitulo, false},
        {"letters", "200401|0|abc|0|0|\r\n", kAntes, danado1, kTitulo, false},
        {"a sign", "200401|0|0|-5|0|\r\n200402|0|0|+5|0|\r\n", kAntes, danado1, kTitulo, false},
        {"a thousands separator after a good line", "200401|1|1|1|1|\r\n200402|0|0|0|1,000|\r\n", kAntes, danado2,
         kTitulo, false},
        {"a decimal point", "200401|0|0|0|1.5|\r\n", kAntes, danado1, kTitulo, false},
        {"blanks inside an amount", "200401|1 000|0|0|0|\r\n", kAntes, danado1, kTitulo, false},
        {"a month that is no month, amounts with leading zeros", "ABCDEF|007|0|0|0|\r\n",
         {"ABCDEF|007|0|0|0|<null>"}, kImportada, caption, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        sql(QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist='4'"));
        sql(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor) VALUES "
                           "('200405', '5', '5', '5', '5', '4', 1), ('200406', '6', '6', '6', '6', '4', 1)"));
        empaqueta(c.contenido);
        core::gbImportado = !c.importado;
        const auto vistos = acepta();
        EXPECT_EQ(meses(), c.filas);
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].text, c.mensaje);
        EXPECT_EQ(vistos[0].title, c.titulo);
        EXPECT_EQ(vistos[0].style, c.importado ? ui::vbInformation : ui::vbCritical);
        EXPECT_EQ(core::gbImportado, c.importado);
        EXPECT_EQ(meses("5"), QStringList{QStringLiteral("200401|9|9|9|9|1")});
    }
}

// After a run the dialog stays open, ready for another: the frame shows, its texts are empty,
// Aceptar works again; nothing is left in the installation, and the menu operation is the
// declaration's.
TEST_F(Importar, TrasLaCorrida)
{
    empaqueta("200401|1|2|3|4|\r\n");
    core::giOpcionMenu = 1;
    const QStringList antes = archivos();
    importa([&](FrmImportar &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Importar Pagos a Cuenta"));
        EXPECT_FALSE(f.Frame3->isVisible());
        EXPECT_EQ(f.listas->path() + u'/', folder());
        EXPECT_EQ(f.flListaFiles->count(), 1);
        EXPECT_EQ(f.DrvLst->currentText(), QStringLiteral("/"));
        f.CmdGrabar->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.Frame3->isVisible());
        EXPECT_EQ(f.Frame3->title(), QString());
        EXPECT_EQ(f.lblbar1->text(), QString());
        EXPECT_EQ(f.pbar1->value(), 0);
        EXPECT_TRUE(f.CmdGrabar->isEnabled());
        // A second run on a changed file.
        empaqueta("200402|7|7|7|7|\r\n");
        f.CmdGrabar->click();
    });
    EXPECT_EQ(meses(), QStringList{QStringLiteral("200402|7|7|7|7|<null>")});
    EXPECT_EQ(core::giOpcionMenu, 1);
    EXPECT_EQ(archivos(), antes);
}

TEST_F(Importar, SinArchivoOSinMiembroNadaCambia)
{
    // No archive of the declarant in the folder; another's is not listed.
    ASSERT_TRUE(prueba::EscribeZip(folder() + QStringLiteral("497179487654329_PC.zip"), {{miembro(), "200401|1|2|3|4|"}}));
    auto vistos = acepta();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].text, QStringLiteral("No se ha encontrado el archivo de información"));
    EXPECT_EQ(vistos[0].style, ui::vbExclamation);
    EXPECT_EQ(vistos[0].title, QStringLiteral("Importar Pagos a Cuenta"));

    // The archive without its member, with two, or encrypted or cut: the extraction's message.
    ASSERT_TRUE(prueba::EscribeZip(folder() + archivo(), {{QStringLiteral("x"), "x"}}));
    const QStringList antes = archivos();
    const std::vector<std::vector<prueba::EntradaZip>> malos = {
        {{QStringLiteral("otro.001"), "200401|1|2|3|4|"}},
        {{QStringLiteral("a/") + miembro(), "200401|1|2|3|4|"}, {QStringLiteral("b/") + miembro(), "x"}},
        {{miembro(), "200401|1|2|3|4|", true}},
    };
    for (const auto &entradas : malos) {
        ASSERT_TRUE(prueba::EscribeZip(folder() + archivo(), entradas));
        vistos = acepta();
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].text, kDescomprimir);
        EXPECT_EQ(vistos[0].style, ui::vbCritical);
        EXPECT_FALSE(core::gbImportado);
        EXPECT_EQ(meses(), kAntes);
    }
    QFile::resize(folder() + archivo(), 40);
    EXPECT_EQ(acepta().at(0).text, kDescomprimir);
    EXPECT_EQ(archivos(), antes);
}

// The environment check answering no ends Aceptar at once, with no message.
TEST_F(Importar, EntornoNoVerificado)
{
    empaqueta("200401|1|2|3|4|\r\n");
    QTemporaryDir otra;
    QDir::setCurrent(otra.path());
    EXPECT_TRUE(acepta().empty());
    EXPECT_EQ(meses(), kAntes);
}

// The old rows cannot be deleted: nothing is loaded, the statement's error shows, the rows
// stay as they were.
TEST_F(Importar, BorradoFallido)
{
    sqlite("CREATE TRIGGER noborra BEFORE DELETE ON TMPACTA BEGIN SELECT RAISE(ABORT, 'no se borra'); END");
    empaqueta("200401|1|2|3|4|\r\n");
    const auto vistos = acepta();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(vistos[0].text.startsWith(QStringLiteral("Error Número : "))) << vistos[0].text.toStdString();
    EXPECT_EQ(vistos[0].title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    EXPECT_EQ(vistos[0].style, ui::vbCritical);
    EXPECT_FALSE(core::gbImportado);
    EXPECT_EQ(meses(), kAntes);
}

// A folder that cannot be opened says so as a missing path of the drive; the lists stay.
TEST_F(Importar, CarpetaQueNoSeAbre)
{
    importa([&](FrmImportar &f) {
        mensajes.clear();
        EXPECT_FALSE(f.listas->setPath(folder() + QStringLiteral("no_existe")));
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("Ruta de Directorio no encontrado en Driver:/\nVerifique el correcto "
                                                   "colocado del disquete.\nIntente nuevamente por favor."));
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Importar Pagos a Cuenta"));
        EXPECT_EQ(f.listas->path() + u'/', folder());
    });
}

// From box 128's assistant: a fifteen-month file replaces the months and the grid shows them.
TEST_F(Importar, DesdeElAsistente128)
{
    QByteArray contenido;
    for (int i = 1; i <= 15; ++i)
        contenido += FrmAnexo128::PerPag(i).toLatin1() + "|" + QByteArray::number(i) + "|0|0|100|\r\n";
    empaqueta(contenido);
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        asistente<FrmAnexo128>(f, 128, [&](FrmAnexo128 &a) {
            otroDialogo = [&](QDialog *d) {
                return guionImportar(d, [](FrmImportar &imp) { imp.CmdGrabar->click(); });
            };
            a.CmdImportar->click();
            EXPECT_EQ(a.TxtUtilSaldo.at(1)->text(), QStringLiteral("1"));
            EXPECT_EQ(a.TxtUtilSaldo.at(15)->text(), QStringLiteral("15"));
            EXPECT_EQ(a.TxtPagos.at(15)->text(), QStringLiteral("100"));
            EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("1,620"));
            a.cmdCerrar->click();
        });
    });
    EXPECT_EQ(meses().size(), 15);
}

// A refused file after a good one in the same opening: the good one's rows stay in the working
// copy, so the assistant shows them and its Aceptar keeps them rather than its older grid.
TEST_F(Importar, UnaRechazadaTrasUnaBuenaNoLaPierde)
{
    empaqueta("200401|1|0|0|100|\r\n200402|2|0|0|200|\r\n");
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        asistente<FrmAnexo128>(f, 128, [&](FrmAnexo128 &a) {
            escribe(a.TxtPagos.at(5), QStringLiteral("900"));
            otroDialogo = [&](QDialog *d) {
                return guionImportar(d, [&](FrmImportar &imp) {
                    imp.CmdGrabar->click();
                    empaqueta("200403|1|2|\r\n");
                    mensajes.clear();
                    imp.CmdGrabar->click();
                    EXPECT_EQ(mensajes.size(), 1u);
                    EXPECT_TRUE(!mensajes.empty() && mensajes[0].text.startsWith(kDanado));
                });
            };
            a.CmdImportar->click();
            EXPECT_TRUE(core::gbImportado);
            EXPECT_EQ(a.TxtPagos.at(1)->text(), QStringLiteral("100"));
            EXPECT_EQ(a.TxtPagos.at(5)->text(), QString());
            EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("303"));
            a.CmdGrabar->click();
        });
    });
    const QStringList m = meses();
    ASSERT_EQ(m.size(), 15);
    EXPECT_EQ(m[0], QStringLiteral("200401|1|0|0|100|1"));
    EXPECT_EQ(m[1], QStringLiteral("200402|2|0|0|200|1"));
    EXPECT_EQ(m[4], QStringLiteral("200405| | | | |1"));
}

// What stands under the archive's name: a FIFO or a link to a device is not listed, so there
// is no archive; one over the read limit is refused unread, naming it. Nothing changes.
TEST_F(Importar, LoQueNoEsUnArchivoNoSeListaYElDemasiadoGrandeSeRechaza)
{
    const QString ruta = folder() + archivo();
    for (const especial::Tipo t : especial::kTodos) {
        SCOPED_TRACE(especial::nombre(t));
        ASSERT_TRUE(especial::crea(t, ruta));
        const QStringList antes = archivos();
        std::vector<ui::MessageRecord> vistos;
        {
            especial::Plazo plazo(especial::nombre(t));
            vistos = acepta();
        }
        ASSERT_EQ(vistos.size(), 1u);
        if (t == especial::Tipo::Grande) {
            EXPECT_EQ(vistos[0].text, core::ImportacionTexto::TextoArchivoGrande(ruta));
            EXPECT_EQ(vistos[0].style, ui::vbCritical);
        } else {
            EXPECT_EQ(vistos[0].text, QStringLiteral("No se ha encontrado el archivo de información"));
            EXPECT_EQ(vistos[0].style, ui::vbExclamation);
        }
        EXPECT_EQ(vistos[0].title, QStringLiteral("Importar Pagos a Cuenta"));
        EXPECT_FALSE(core::gbImportado);
        EXPECT_EQ(meses(), kAntes);
        EXPECT_EQ(archivos(), antes);
    }
}
