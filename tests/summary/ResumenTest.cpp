// The builder and the run through quenor's entry: a run stops at its first
// failure and writes nothing, values spliced into SQL safely, the rules of the lines.

#include "platform/instance/SingleInstance.h"
#include "summary/ConsultasResumen.h"
#include "summary/GeneraResumen.h"
#include "tests/support/DamagedFile.h"
#include "tests/summary/ResumenInstalacion.h"

#include <functional>

namespace {

class Resumen : public ResumenInstalacion {
protected:
    // The report's and the plain summary's lines whose text begins so (x 300 lines: the text field).
    QStringList lineasCon(const QString &inicio, const QString &base = kBase)
    {
        QStringList encontradas;
        for (const QString &l : spool())
            for (const QString &r : lineas(rpt(l.section(u'|', 2, 2))))
                if (r.section(u'|', 3, 3).startsWith(inicio))
                    encontradas << r.section(u'|', 3, 3);
        for (const QString &r : lineas(rpt(base + QStringLiteral(".PRN"))))
            if (r.startsWith(inicio))
                encontradas << r;
        return encontradas;
    }
};

TEST_F(Resumen, Rectificatoria)
{
    const std::pair<db::Variant, const char *> casos[] = {
        {QStringLiteral("1"), "SI"}, {QStringLiteral("0"), "NO"}, {QStringLiteral(""), "SI"},
        {QStringLiteral(" "), "SI"}, {QStringLiteral("X"), "SI"}, {db::Variant(), "NO"}};
    for (const auto &[valor, esperado] : casos) {
        database()->Execute(QStringLiteral("DELETE FROM CAB"));
        database()->Execute(QStringLiteral("DELETE FROM SPOOL"));
        Cabecera c;
        c.rectifica = valor;
        agregaCabecera(c);
        ASSERT_EQ(corre(), 0);
        const QString si = QString::fromLatin1(esperado);
        EXPECT_EQ(lineasCon(QStringLiteral("RECTIFICATORIA")),
                  (QStringList{"RECTIFICATORIA  : " + si, "RECTIFICATORIA : " + si}))
            << (valor.isNull() ? "Null" : valor.toString().toStdString());
    }
}

TEST_F(Resumen, RellenaDerecha)
{
    EXPECT_EQ(resumen::RellenaDerecha(QStringLiteral("12,345"), 21), QString(15, u' ') + QStringLiteral("12,345"));
    EXPECT_EQ(resumen::RellenaDerecha(QStringLiteral("123456789"), 5), QStringLiteral("123456789"));
    EXPECT_EQ(resumen::RellenaDerecha(QStringLiteral("1"), 200), QString(80, u' ') + QStringLiteral("1"));
}

TEST_F(Resumen, ApostrofesEnLaLineaDeComando)
{
    // A RUC holding an apostrophe finds its own declaration, and only it.
    const QString ruc = QStringLiteral("2010'000001");
    agregaContribuyente(6, ruc, QStringLiteral("O'HIGGINS S.A."));
    Cabecera c;
    c.ruc = ruc;
    agregaCabecera(c);
    agregaCabecera(Cabecera());
    const QString argumento = QStringLiteral("06") + ruc.leftJustified(15) + QStringLiteral("0971200400A00012345");
    EXPECT_EQ(corre(argumento), 0) << textos().join(u'\n').toStdString();
    EXPECT_EQ(lineasCon(QStringLiteral("RAZON SOCIAL")),
              (QStringList{"RAZON SOCIAL    : O'HIGGINS S.A.", "RAZON SOCIAL   : O'HIGGINS S.A."}));
    EXPECT_EQ(lineas(traza()).first(), QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d= 6 AND Doc_id_d='2010''000001'  "
                                                      "AND PERIODO='2004' AND Formulario='0971'"));
    EXPECT_EQ(spool(), QStringList{"RPJ015|000001|00000001.PRN|6|2010'000001    "});

    // Text that would widen the query if it were spliced in as it stands.
    database()->Execute(QStringLiteral("DELETE FROM SPOOL"));
    const QString amplia = QStringLiteral("06") + QStringLiteral("x' OR 'a'='a").leftJustified(15)
                           + QStringLiteral("0971200400A00012399");
    EXPECT_EQ(corre(amplia), 0) << textos().join(u'\n').toStdString();
    EXPECT_EQ(lineas(rpt(QStringLiteral("00000001.PRN"))), QStringList());
    EXPECT_EQ(lineas(rpt(QStringLiteral("0971200400A00012399.PRN"))), QStringList());
}

TEST_F(Resumen, TextoDeLosArgumentos)
{
    // Leading blanks dropped; a character outside code page 1252 is one "?", so the
    // positions of the fields stay those of the original's command line.
    EXPECT_EQ(resumen::TextoArgumentos({"  06", "2010\U0001F600\u0101", "X"}), QStringLiteral("06 2010?? X"));
    EXPECT_EQ(corre(QStringLiteral("   0620100\U0001F60000001    0971200400A00012345")), 0)
        << textos().join(u'\n').toStdString();
    EXPECT_EQ(spool(), QStringList{"RPJ015|000001|00000001.PRN|6|20100?00001    "});
    EXPECT_TRUE(QFile::exists(tmp(kBase + QStringLiteral(".TXT"))));
}

TEST_F(Resumen, TipoComoTextoEnElSpool)
{
    // The column converts the type as it stands on the command line.
    EXPECT_EQ(corre(QStringLiteral("6 20100000001    0971200400A00012345")), 0);
    EXPECT_EQ(corre(QStringLiteral("0620100000001    0971200400A00012346")), 0);
    EXPECT_EQ(spool(), (QStringList{"RPJ015|000001|00000001.PRN|6|20100000001    ",
                                    "RPJ015|000002|00000002.PRN|6|20100000001    "}));

    // A type the column refuses: no row, no report file, and the summary of the run
    // before stays as it was.
    const QStringList antes = salidas();
    for (const char *tipo : {"X6", "-1"}) {
        mensajes.clear();
        EXPECT_EQ(corre(QString::fromLatin1(tipo) + QStringLiteral("20100000001    0971200400A00012345")), 1);
        ASSERT_EQ(textos().size(), 1) << tipo;
        EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("quenor: Reporte RPJ015: "))) << textos()[0].toStdString();
        EXPECT_EQ(spool().size(), 2);
        EXPECT_FALSE(QFile::exists(rpt(QStringLiteral("00000003.PRN"))));
        EXPECT_EQ(salidas(), antes);
    }
}

TEST_F(Resumen, CadaCorridaParaEnSuPrimerFallo)
{
    // Three steps that fail, met in this order: each run says the first one left, alone,
    // and writes nothing; once none is left the summary is written.
    agregaCabecera(Cabecera());
    agregaCasillas({{"146", "12345"}, {"180", "doce mil"}, {"165", "37"}, {"181", db::Variant()}});
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Trace.txt")));
    const std::pair<std::function<void()>, QString> pasos[] = {
        {[] {}, "quenor: Trace.txt: Path/File access error: " + traza() + " (75)"},
        {[this] { ASSERT_TRUE(QDir(folder()).rmdir(QStringLiteral("Trace.txt"))); },
         QStringLiteral("quenor: Casilla 180: Type mismatch: 'doce mil' (13)")},
        {[this] { database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='12000' WHERE CASILLA='180'")); },
         QStringLiteral("quenor: Casilla 181: Invalid use of Null (94)")},
    };
    for (const auto &[arregla, linea] : pasos) {
        SCOPED_TRACE(linea.toStdString());
        arregla();
        mensajes.clear();
        EXPECT_EQ(corre(), 1);
        EXPECT_EQ(textos(), QStringList{linea});
        EXPECT_TRUE(spool().isEmpty());
        EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
        EXPECT_FALSE(QFile::exists(tmp(kBase + QStringLiteral(".TXT"))));
    }
    database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='36' WHERE CASILLA='181'"));
    mensajes.clear();
    EXPECT_EQ(corre(), 0);
    EXPECT_TRUE(mensajes.empty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(lineasCon(QStringLiteral("Renta")),
              (QStringList{"Renta " + QString(15, u' ') + "12,345" + QString(12, u' ') + "12,000",
                           "Renta " + QString(11, u' ') + "12,345" + QString(10, u' ') + "12,000"}));
    EXPECT_EQ(lineas(tmp(kBase + QStringLiteral(".TXT"))).size(), 13);
}

TEST_F(Resumen, SinArchivoDeReporteNoQuedaNada)
{
    agregaCabecera(Cabecera());
    // The report cannot be put in place under its name: no row, and none of the files.
    ASSERT_TRUE(QDir(folder() + QStringLiteral("RPT")).mkdir(QStringLiteral("00000001.PRN")));
    EXPECT_EQ(corre(), 1);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("quenor: Reporte RPJ015: "))) << textos()[0].toStdString();
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
    EXPECT_FALSE(QFile::exists(tmp(kBase + QStringLiteral(".TXT"))));
}

// The file damaged after quenor opened it: the first step that meets the damage is the
// run's one line, with 3049, and nothing is registered in the damaged file.
TEST_F(Resumen, UnaBaseDanadaDuranteLaCorridaNoRegistraNada)
{
    agregaCabecera(Cabecera());
    ASSERT_TRUE(resumen::LeeConfiguracionResumen());
    ASSERT_TRUE(damaged::overwritePageWhileOpen(databasePath(), damaged::rootPage(databasePath(), QStringLiteral("CAB"))));
    EXPECT_EQ(resumen::CorreResumen(kArgumento), 1);
    core::gdbDatos.reset();
    EXPECT_EQ(textos(), QStringList{"quenor: Consulta de la cabecera: " + db::standardText(db::err::Damaged, {databasePath()})
                                    + " (3049)"});
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
}

TEST_F(Resumen, TrazaSeAgregaAlFinal)
{
    QFile previa(traza());
    ASSERT_TRUE(previa.open(QIODevice::WriteOnly));
    previa.write("una consulta anterior\r\n");
    previa.close();
    EXPECT_EQ(corre(), 0);
    EXPECT_EQ(corre(), 0);
    const QStringList l = lineas(traza());
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("una consulta anterior"));
    EXPECT_EQ(l[4], l[1]);
}

TEST_F(Resumen, TrazaSeAgregaSinReescribirElArchivo)
{
    // Each line is added to the file there is, never written anew in its place: a reader
    // holding the file open sees the older lines untouched and the new ones after them.
    const QByteArray anterior = "una consulta anterior\r\n";
    QFile previa(traza());
    ASSERT_TRUE(previa.open(QIODevice::WriteOnly));
    previa.write(anterior);
    previa.close();
    QFile lector(traza());
    ASSERT_TRUE(lector.open(QIODevice::ReadOnly));
    EXPECT_EQ(corre(), 0);
    const QByteArray leido = lector.readAll();
    EXPECT_TRUE(leido.startsWith(anterior));
    EXPECT_EQ(files::splitLines(QString::fromLatin1(leido)).size(), 3);
    EXPECT_EQ(leido, bytes(traza()));
}

TEST_F(Resumen, SinCarpetasNiConfiguracion)
{
    agregaCabecera(Cabecera());
    // No TMP folder: the copy cannot be made, so nothing is written or registered.
    ASSERT_TRUE(QDir(folder() + QStringLiteral("TMP")).removeRecursively());
    EXPECT_EQ(corre(), 1);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith("quenor: Copia en TMP " + kBase + ".TXT: Path not found: "))
        << textos()[0].toStdString();
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());

    // No RPT folder: the report cannot even be started, and that is the one line.
    mensajes.clear();
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("TMP")));
    ASSERT_TRUE(QDir(folder() + QStringLiteral("RPT")).removeRecursively());
    EXPECT_EQ(corre(), 1);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("quenor: Reporte RPJ015: File not found: ")))
        << textos()[0].toStdString();
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivos(folder() + QStringLiteral("TMP")).isEmpty());

    // No settings file: the connection's message, and nothing else happens.
    mensajes.clear();
    ASSERT_TRUE(QFile::remove(settingsPath()));
    EXPECT_EQ(corre(), 1);
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Error de Conección"));
}

TEST_F(Resumen, UnaCopiaALaVez)
{
    ui::SingleInstance otra(QStringLiteral("quenor"));
    ASSERT_TRUE(otra.tryAcquire());
    EXPECT_EQ(corre(), 1);
    EXPECT_EQ(textos(), QStringList{"quenor: La aplicación ya se encuentra en Ejecución"});
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivos(folder() + QStringLiteral("RPT")).isEmpty());
    EXPECT_FALSE(QFile::exists(traza()));
}

} // namespace
