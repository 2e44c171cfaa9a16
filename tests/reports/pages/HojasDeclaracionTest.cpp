// Sheets 0 to 3 against their expected files, written from the printed form's
// layout by genera_esperados.py, never from the program's output.
#include "host/Envio.h"
#include "platform/ui/Message.h"
#include "reports/ui/ImpRepDeclaracion.h"
#include "tests/reports/pages/HojasInstalacion.h"

class HojasDeclaracion : public HojasInstalacion {
protected:
    // Fatal failures in the base setup stop here, before the globals are overwritten from the
    // file.
    void SetUp() override
    {
        HojasInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        // When the file cannot be opened the maps stay empty, and the check below fails the setup.
        llena = DeclaracionLlena::lee();
        ASSERT_GT(llena.casillas.size(), 150u);
        // at() throws when the file lacks "@ruc" or "@razon".
        core::gsRuc = llena.cabecera.at(QStringLiteral("@ruc"));
        core::gsRazonSocial = llena.cabecera.at(QStringLiteral("@razon"));
    }

    DeclaracionLlena llena;
};

TEST_F(HojasDeclaracion, GuardadaPagadaEnEfectivo)
{
    // The boxes are stored under the file's RUC, which the setup has already made the print
    // state's.
    graba(llena.casillas, core::gsRuc);
    comparaConEsperado(imprimeBytes(cuatroHojas), "hojas_guardada.txt");
}

TEST_F(HojasDeclaracion, EnviadaConChequeSinLosValoresDeOtroEnvio)
{
    const auto &c = llena.cabecera;
    graba(llena.casillas, core::gsRuc);
    ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD='%1', NROCHEQUE='%2'").arg(c.at("@banco"), c.at("@cheque")));
    // The control number of the sending must match the one the expected file was written with.
    const host::Envio primero = host::EnviaDeclaracion(*database(), core::gsRuc);
    ASSERT_EQ(primero.control, c.at("@control"));
    // The order number goes on the history header row of this sending, chosen by its CORREL.
    ejecuta(QStringLiteral("UPDATE HCAB SET NORDEN=%1 WHERE CORREL='%2'").arg(c.at("@norden"), primero.correl));

    // A second sending of the same declarant, every value changed, paid from another bank.
    ejecuta(QStringLiteral("UPDATE DET SET I_VALOR='-888'"));
    // This second sending must not leak into the first one's sheets: every value becomes -888, and
    // bank and cheque change.
    ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD='01', NROCHEQUE='99'"));
    const host::Envio segundo = host::EnviaDeclaracion(*database(), core::gsRuc);
    ejecuta(QStringLiteral("UPDATE HCAB SET NORDEN=2222222 WHERE CORREL='%1'").arg(segundo.correl));

    // Historic mode with the first sending's correl and control number selects its rows over the
    // second's.
    core::gbHistorico = true;
    core::gsCorrel = primero.correl;
    core::gsNumControl = primero.control;
    comparaConEsperado(imprimeBytes(cuatroHojas), "hojas_enviada.txt");
}

TEST_F(HojasDeclaracion, CadaEnvioConSuFormaDePagoYSuNumeroDeOrden)
{
    graba(llena.casillas, core::gsRuc);
    // Three sendings of one declaration, each paid its own way and with its own order number;
    // the sheets of each show its own.
    const struct {
        // The bank and cheque are kept as text: a single blank stands for cash.
        QString banco, cheque; // a blank bank: cash
        QString norden;
    } envios[] = {{"01", "11111111", "1000001"}, {" ", " ", "2000002"}, {"03", "00045678", "3000003"}};
    QStringList correles;
    for (const auto &e : envios) {
        ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD='%1', NROCHEQUE='%2'").arg(e.banco, e.cheque));
        // The loop sends once, then sets the order number of that sending before the next update.
        correles << host::EnviaDeclaracion(*database(), core::gsRuc).correl;
        ejecuta(QStringLiteral("UPDATE HCAB SET NORDEN=%1 WHERE CORREL='%2'").arg(e.norden, correles.last()));
    }
    core::gbHistorico = true;
    for (qsizetype i = 0; i < correles.size(); ++i) {
        const auto &e = envios[i];
        core::gsCorrel = correles[i];
        // Only the box values and sheets 1 and 3 are printed; the order number is looked for on
        // sheet 0 and the payment marks on sheet 2.
        const QStringList l = imprime([] {
            reportes::pConsulta();
            reportes::pHoja1();
            reportes::pHoja3();
        });
        const auto en = [&l](int hoja, int x, int y) {
            return textoEn(l, hoja, x, y).value_or(QStringLiteral("<none>")).trimmed();
        };
        const bool cheque = e.banco != QLatin1String(" ");
        SCOPED_TRACE("correl " + correles[i].toStdString());
        EXPECT_EQ(en(0, 9800, 2000), e.norden);
        // Cheque payment marks X at x 8550 and cash marks it at 6050; the next check requires the
        // other spot to stay empty.
        EXPECT_EQ(en(2, cheque ? 8550 : 6050, 9800), QStringLiteral("X"));
        EXPECT_EQ(en(2, cheque ? 6050 : 8550, 9800), QStringLiteral("<none>"));
        EXPECT_EQ(en(2, 9000, 10070), cheque ? e.cheque : QStringLiteral("<none>"));
        EXPECT_EQ(en(2, 6500, 10340), cheque ? e.banco : QStringLiteral("<none>"));
    }
}

TEST_F(HojasDeclaracion, VaciaTodoEnBlanco)
{
    // With no box rows, the expected file holds the blank form.
    graba({}, core::gsRuc);
    comparaConEsperado(imprimeBytes(cuatroHojas), "hojas_vacia.txt");
}

TEST_F(HojasDeclaracion, ElInformeDeLaDeclaracionLasLleva)
{
    graba(llena.casillas, core::gsRuc);
    core::gsCodReporte = QStringLiteral("RPJ014");
    QStringList avisos;
    // Each message is recorded and answered with OK, so no dialog waits for a user.
    ui::setResponder([&](const ui::MessageRecord &m) {
        avisos << m.text;
        return int(ui::vbOK);
    });
    EXPECT_TRUE(reportes::ImprimeDeclaracion());
    // Five pages: sheets 0 to 3 and one detail sheet.
    EXPECT_EQ(core::giTotPaginas, 5);
    QFile f(rpt(core::gsArchivoRep));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray hojas = f.readAll();
    const QByteArray inicio("<!font!>Courier New<!/font!>\r\n");
    const QByteArray fin("<!nHojas!>5<!/nHojas!>\r\n<!Color!>&H00FFFFC0&<!/Color!>\r\n");
    ASSERT_TRUE(hojas.startsWith(inicio) && hojas.endsWith(fin));
    // Sheets 0 to 3, then sheet 4 of the detail sheets.
    const QByteArray cuatro = esperado(QStringLiteral("hojas_guardada.txt"));
    // After the font line, the first four sheets must match the same expected file as the stored
    // declaration, byte for byte.
    comparaConEsperado(hojas.mid(inicio.size(), cuatro.size()), "hojas_guardada.txt");
    EXPECT_TRUE(hojas.mid(inicio.size() + cuatro.size()).startsWith("pNuevaHoja\r\npPos|300|350|INFORMACION"));

    // The box values cannot be read: said under the program's title, and the
    // report holds no sheet but its tags.
    ejecuta(QStringLiteral("DROP TABLE DET"));
    EXPECT_TRUE(reportes::ImprimeDeclaracion());
    ui::setResponder({});
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("DET"))) << avisos[0].toStdString();
    // Only the three tags remain, and the page count still reads 5.
    EXPECT_EQ(lineas(core::gsArchivoRep),
              (QStringList{"<!font!>Courier New<!/font!>", "<!nHojas!>5<!/nHojas!>", "<!Color!>&H00FFFFC0&<!/Color!>"}));
}
