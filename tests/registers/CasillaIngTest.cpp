// The counterpart dialog of a financial-statement box.

#include "registers/frmAsisCasillasEFIng.h"
#include "tests/registers/DialogoFixture.h"

using registros::frmAsisCasillasEFIng;
using F = frmAsisCasillasEFIng;

class CasillaIng : public Dialogos {
protected:
    // Opens "frasiscasillasefing" in mode `accion` (1 for new, 2 for modify here) with box, type
    // and number as the key.
    QVariant abreIng(quint8 accion, const QString &casilla, const QString &tipo, const QString &numero,
                     const std::function<void(F &)> &guion)
    {
        return abreCon<F>(QStringLiteral("frasiscasillasefing"), accion, {casilla, tipo, numero}, guion);
    }
    // The caption the dialog shows and that every refusal carries; rechazo compares against it.
    QString caption(const QString &casilla) const { return QStringLiteral("Detalle de Asistente Casilla ") + casilla; }
    QStringList contrapartes() const
    {
        // Joins each row with '|' and orders by box, type and number, so the expected lists don't
        // depend on the order of saves.
        return filas(QStringLiteral("SELECT casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, "
                                    "des_apellido_p, des_apellido_m, des_nombres, saldo, cnumero FROM TMPF971CASEF "
                                    "ORDER BY casilla, tipo_doc, nro_doc"));
    }
    // Always uses number 44556677, so calling it twice in one box repeats the key.
    static void persona(F &f, const QString &saldo)
    {
        eligeTipo(f.documento, "01");
        f.documento->TxtNumDoc->setText("44556677");
        nombra(f.documento, "ROJAS", "", "LUIS");
        f.txtSaldo->setText(saldo);
    }
};

TEST_F(CasillaIng, TresUITEstrictoSalvoConsolidado)
{
    abreIng(1, "301", "", "", [&](F &f) {
        EXPECT_EQ(f.windowTitle(), caption("301"));
        EXPECT_EQ(f.HelpContextID(), 1033);
        // The UIT of 3200 makes 3 UIT = 9600. The next steps show 9600 refused and 9601 saved, so
        // the balance must be strictly greater.
        EXPECT_EQ(f.sUIT, QStringLiteral("3200"));
        EXPECT_TRUE(codigos(f.documento->cboDocumento).contains(QStringLiteral("99")));
        persona(f, "9600");
        f.cmdAccion[0]->click();
        // The refusal leaves the focus on the balance box.
        EXPECT_TRUE(rechazo(QStringLiteral("El Saldo debe ser Mayor a 3 UIT"), f.txtSaldo, caption("301")));
        f.txtSaldo->setText("9601");
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));

        // The same type and number again in this box: refused, left for correction.
        persona(f, "20000");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Ya se registró el dato."), nullptr, caption("301")));
        EXPECT_EQ(f.documento->TxtNumDoc->text(), QStringLiteral("44556677"));

        // The consolidated row: any balance, but one.
        eligeTipo(f.documento, "99");
        f.txtSaldo->clear();
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Debe ingresar el Saldo al 31/12/2004"), f.txtSaldo, caption("301")));
        f.txtSaldo->setText("15");
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
        f.cmdAccion[1]->click();
    });
    // The same document in another box is another row.
    const QVariant r = abreIng(1, "303", "", "", [&](F &f) {
        EXPECT_EQ(f.HelpContextID(), 1035);
        // "010000" is stored as 10000, without its leading zero.
        persona(f, "010000");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
        persona(f, "12345");
        // Closing with unsaved changes asks whether to save. vbNo discards 12345, yet the opener
        // still reads 12345 from the balance box.
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
    EXPECT_EQ(r.toString(), QStringLiteral("12345")); // the balance box, as the opener reads it
    // A person is stored with tipo_des 1 and the combined name "ROJAS , LUIS", plus separate
    // surname and name columns. The consolidated row has number twelve zeros, tipo_des 0 and the
    // fixed text in both name columns.
    EXPECT_EQ(contrapartes(), (QStringList{"301|1|44556677|1|ROJAS , LUIS||ROJAS||LUIS|9601|000000",
                                           "301|99|000000000000|0|CONSOLIDADO SALDOS MENORES A 3 UIT|CONSOLIDADO "
                                           "SALDOS MENORES A 3 UIT||||15|000000",
                                           "303|1|44556677|1|ROJAS , LUIS||ROJAS||LUIS|10000|000000"}));
}

TEST_F(CasillaIng, SinUITCualquierSaldoPasa)
{
    // Removing PARAM 404 leaves sUIT empty, and then a balance of 1 is accepted.
    database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE Numero='404'"));
    abreIng(1, "335", "", "", [&](F &f) {
        EXPECT_EQ(f.sUIT, QString());
        persona(f, "1");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
        f.cmdAccion[1]->click();
    });
    EXPECT_EQ(cuenta("TMPF971CASEF"), 1);
}

TEST_F(CasillaIng, ConsolidadoYVuelta)
{
    abreIng(1, "304", "", "", [&](F &f) {
        auto *b = f.documento;
        nombra(b, "ROJAS", "", "LUIS");
        // Choosing 99 fills and locks the number and the business name. It also selects the
        // business-name option and disables both options, while the balance stays editable.
        eligeTipo(b, "99");
        EXPECT_EQ(b->TxtNumDoc->text(), QStringLiteral("000000000000"));
        EXPECT_FALSE(b->TxtNumDoc->isEnabled());
        EXPECT_TRUE(b->optDesc->seleccionado(0));
        EXPECT_FALSE(b->optDesc->habilitado(0) || b->optDesc->habilitado(1));
        EXPECT_TRUE(b->fraDescripcion[0]->isVisibleTo(&f));
        EXPECT_EQ(b->TxtRazon->text(), QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT"));
        EXPECT_FALSE(b->TxtRazon->isEnabled());
        EXPECT_TRUE(f.txtSaldo->isEnabled());

        // Back to a RUC: the number empties, the name stays and can be edited; both kinds open.
        eligeTipo(b, "06");
        EXPECT_EQ(b->TxtNumDoc->text(), QString());
        EXPECT_TRUE(b->TxtNumDoc->isEnabled());
        EXPECT_EQ(b->TxtRazon->text(), QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT"));
        EXPECT_TRUE(b->TxtRazon->isEnabled());
        EXPECT_TRUE(b->optDesc->seleccionado(0));
        EXPECT_TRUE(b->optDesc->habilitado(0) && b->optDesc->habilitado(1));

        // "00" opens both kinds with the names; the names kept their texts.
        eligeTipo(b, "00");
        EXPECT_TRUE(b->optDesc->seleccionado(1));
        EXPECT_TRUE(b->optDesc->habilitado(0) && b->optDesc->habilitado(1));
        EXPECT_EQ(b->TxtApePat->text(), QStringLiteral("ROJAS"));
        eligeTipo(b, "01");
        EXPECT_TRUE(b->optDesc->seleccionado(1));
        EXPECT_FALSE(b->optDesc->habilitado(0));
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
}

TEST_F(CasillaIng, SaldoYNombresAlSalir)
{
    abreIng(1, "337", "", "", [&](F &f) {
        f.activateWindow();
        // Focus moves and the cleanup on leaving a box need an active window, so the test waits
        // for one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        eligeTipo(f.documento, "01");
        f.txtSaldo->setFocus();
        // The key filter drops the comma and the letter, turning "0,150x" into "0150". Leaving the
        // box strips the leading zero, giving "150".
        escribe(f.txtSaldo, "0,150x");
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("0150"));
        f.documento->TxtApePat->setFocus();
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("150"));
        // The names lose their surrounding blanks on leaving; the business name keeps them.
        for (CajaTexto *c : {f.documento->TxtApePat, f.documento->txtApeMat, f.documento->txtNombre1}) {
            c->setFocus();
            c->setText(QStringLiteral("  PAZ "));
            f.txtSaldo->setFocus();
            EXPECT_EQ(c->text(), QStringLiteral("PAZ")) << qPrintable(c->objectName());
        }
        eligeTipo(f.documento, "06");
        f.documento->TxtRazon->setFocus();
        f.documento->TxtRazon->setText(QStringLiteral(" ACME "));
        f.txtSaldo->setFocus();
        EXPECT_EQ(f.documento->TxtRazon->text(), QStringLiteral(" ACME "));
        f.txtSaldo->setText(QStringLiteral("0"));
        f.documento->TxtNumDoc->setFocus();
        // A lone "0" becomes empty when the box loses focus.
        EXPECT_EQ(f.txtSaldo->text(), QString()); // a lone zero goes
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
}

TEST_F(CasillaIng, ModificarDeUnaEmpresa)
{
    const QString rucBien = rucValido(QStringLiteral("2060000000"));
    abreIng(1, "301", "", "", [&](F &f) {
        eligeTipo(f.documento, "06");
        f.documento->TxtNumDoc->setText(rucBien);
        // Option 1 describes a RUC by names rather than by business name.
        f.documento->optDesc->selecciona(1);
        nombra(f.documento, "PAZ", "SOTO", "EVA");
        f.txtSaldo->setText("50000");
        f.cmdAccion[0]->click();
        f.cmdAccion[1]->click();
    });
    ASSERT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
    abreIng(2, "301", "6", rucBien, [&](F &f) {
        // In modify mode the stored values load without marking a change, and type and number are
        // locked.
        EXPECT_FALSE(f.cambiado());
        EXPECT_FALSE(f.documento->cboDocumento->isEnabled());
        EXPECT_FALSE(f.documento->TxtNumDoc->isEnabled());
        EXPECT_TRUE(f.documento->optDesc->seleccionado(1));
        EXPECT_EQ(f.documento->txtApeMat->text(), QStringLiteral("SOTO"));
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("50000"));
        // A RUC may change to its business name; the names stay stored.
        f.documento->optDesc->selecciona(0);
        f.documento->TxtRazon->setText("PAZ SAC");
        // In modify mode a save also closes the dialog.
        f.cmdAccion[0]->click();
        EXPECT_FALSE(f.isVisible());
    });
    // Switching to the business name sets tipo_des to 0 and puts "PAZ SAC" in both name columns.
    // The stored surnames and names PAZ, SOTO and EVA remain.
    EXPECT_EQ(contrapartes(), QStringList{"301|6|" + rucBien + "|0|PAZ SAC|PAZ SAC|PAZ|SOTO|EVA|50000|000000"});
}

TEST_F(CasillaIng, ModificarElConsolidado)
{
    abreIng(1, "335", "", "", [&](F &f) {
        eligeTipo(f.documento, "99");
        f.txtSaldo->setText("70");
        f.cmdAccion[0]->click();
        f.cmdAccion[1]->click();
    });
    // The consolidated row is opened by type 99 and twelve zeros. The save updates it in place,
    // leaving one row with 80.
    abreIng(2, "335", "99", "000000000000", [&](F &f) {
        EXPECT_EQ(f.documento->codigo(), QStringLiteral("99"));
        EXPECT_FALSE(f.documento->TxtRazon->isEnabled());
        f.txtSaldo->setText("80");
        f.cmdAccion[0]->click();
    });
    EXPECT_EQ(filas("SELECT tipo_doc, nro_doc, saldo FROM TMPF971CASEF"), QStringList{"99|000000000000|80"});
    EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
}
