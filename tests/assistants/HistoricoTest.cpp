// A sent declaration's assistants: its sent rows, read-only, and nothing written.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo105.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexo317A.h"
#include "assistants/FrmAnexo328B.h"
#include "host/Envio.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/OpcionPar.h"

#include <QRadioButton>

// A declaration is saved and sent, and then its stored rows are changed. Each test can then check
// that the sent view shows the values as they were sent and not the current ones.
class Historico : public AsistentesFixture {
protected:
    void SetUp() override
    {
        AsistentesFixture::SetUp();
        const QString ruc = QString::fromLatin1(kRuc);
        // The header and the box rows that the assistants of boxes 103, 105 and 108 read from the
        // sent declaration.
        grabaCabecera(ruc);
        // Box 108's sent rows fail its rules: the 2001 balance is missing.
        for (auto [c, v] : {std::pair{"520", "1500"}, {"546", "70"}, {"881", "100"}, {"883", "300"}, {"884", "400"},
                            {"885", "100"}, {"887", "300"}, {"888", "50"}, {"879", "1"}})
            grabaCasilla(ruc, QString::fromLatin1(c), QString::fromLatin1(v));
        // The monthly row of box 128 for 200402 with a balance of 2500; the assistant shows it in
        // its second row as "2,500".
        database()->Execute(QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, "
                                           "tipo_asist, saluti, compen, otrcre, pago_r, factor, cnumero) VALUES (6, "
                                           "'%1', '2004', '0971', '200402', '4', '2500', ' ', ' ', ' ', 1, '000000')")
                                .arg(ruc),
                            db::dbFailOnError);
        // Class 2 of box 317: initial balance 500, retirement -100 and total 400, which are the
        // values the 317 test expects.
        sql(QStringLiteral("INSERT INTO F971MOV_IME VALUES (6, '%1', '2004', '0971', 0, '317', '2', '500', '', '', '', "
                           "'', '', '', '-100', '', '400', '000000')"));
        // Class 1 of box 328: balance 800, rate 10.00, a charge of 80, retirement -30 and total
        // 850.
        sql(QStringLiteral("INSERT INTO F971MOVDA_IME VALUES (6, '%1', '2004', '0971', 0, '328', '1', '800', '10.00', "
                           "'80', '', '', '', '', '', '80', '-30', '850', '000000')"));
        // The sending's correl and control are kept in envio; enviada uses them to open this
        // declaration as sent.
        envio = host::EnviaDeclaracion(*database(), ruc);
        // The stored declaration moves on after the sending: the sent view must not show it.
        database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='9' WHERE CASILLA IN ('520', '546', '881')"),
                            db::dbFailOnError);
        // Only the current copy changes here; the 317 test still sees 500 in the sent row.
        sql(QStringLiteral("UPDATE F971MOV_IME SET saldoini='9' WHERE DOC_ID_D='%1'"));
        // Rows the host filled: nulls, and a class outside 1-9.
        sql(QStringLiteral("INSERT INTO HF971MOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, correl, casilla, "
                           "claseact) VALUES (6, '%1', '2004', '0971', 0, '") + envio.correl + QStringLiteral("', '317', '3')"));
        sql(QStringLiteral("INSERT INTO HF971MOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, correl, casilla, "
                           "claseact, SaldoFin) VALUES (6, '%1', '2004', '0971', 0, '") + envio.correl
            + QStringLiteral("', '317', '12', '9999')"));
    }

    // Every "%1" is replaced by the RUC as plain text, so a statement can use it several times or
    // be joined to other text first.
    void sql(const QString &sentencia)
    {
        database()->Execute(QString(sentencia).replace(QStringLiteral("%1"), QString::fromLatin1(kRuc)),
                            db::dbFailOnError);
    }

    template <class A>
    void enviada(int casilla, const std::function<void(A &)> &guion)
    {
        // Menu option 1 and the sending's correl and control open the declaration in its sent
        // view.
        core::giOpcionMenu = 1;
        abre(1, {QString::fromLatin1(kRuc), llena::kRazon, true, envio.correl, envio.control}, [&](Frm869 &f) {
            // Every table is compared before and after, which shows that the assistant wrote
            // nothing; a dTotal of 0 is what the box receives.
            const auto antes = todas();
            EXPECT_EQ(asistente<A>(f, casilla, guion), 0);
            EXPECT_EQ(todas(), antes);
        });
    }

    // A field counts as read-only only when it is both locked and painted in the button-face
    // colour.
    static void bloqueados(const std::vector<CajaTexto *> &campos)
    {
        for (CajaTexto *c : campos) {
            EXPECT_TRUE(c->bloqueada()) << c->objectName().toStdString();
            EXPECT_EQ(ui::backColor(c), ui::buttonFaceColor()) << c->objectName().toStdString();
        }
    }
    // Turns a map from row index to field into its fields, in the map's order, so a whole column
    // can be passed to bloqueados.
    template <class Mapa>
    static std::vector<CajaTexto *> de(const Mapa &m)
    {
        std::vector<CajaTexto *> v;
        for (const auto &[i, c] : m)
            v.push_back(c);
        return v;
    }

    host::Envio envio;
};

TEST_F(Historico, Anexo103)
{
    enviada<FrmAnexo103>(103, [&](FrmAnexo103 &a) {
        EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("1,500"));
        bloqueados(de(a.TxtMonto));
        EXPECT_TRUE(a.CmdGrabar->isHidden());
        // A key typed into the locked field leaves its text as it was.
        enfocaControl(a.TxtMonto.at(0));
        teclea(a.TxtMonto.at(0), QStringLiteral("7"));
        EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("1,500"));
        a.CmdCancelar->click();
        EXPECT_FALSE(a.isVisible());
    });
}

TEST_F(Historico, Anexo105)
{
    enviada<FrmAnexo105>(105, [&](FrmAnexo105 &a) {
        EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("70"));
        bloqueados(de(a.TxtMonto));
        EXPECT_TRUE(a.CmdGrabar->isHidden());
        a.CmdCancelar->click();
    });
}

// Options and fields inert, no message; Cancelar closes at once although the sent rows fail the rules.
TEST_F(Historico, Anexo108)
{
    enviada<FrmAnexo108>(108, [&](FrmAnexo108 &a) {
        EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("100"));
        EXPECT_EQ(a.TxtMonto.at(7)->text(), QStringLiteral("50"));
        // The sent option is shown selected while its buttons are disabled.
        EXPECT_TRUE(a.OptArrastre2003->seleccionado(1));
        EXPECT_FALSE(a.FrameArrastre2003->isHidden());
        EXPECT_FALSE(a.OptArrastre2003->boton(0)->isEnabled());
        bloqueados(de(a.TxtMonto));
        EXPECT_TRUE(a.CmdGrabar->isHidden());
        a.CmdCancelar->click();
        EXPECT_FALSE(a.isVisible());
    });
    // No message was shown, although the sent values break box 108's rules.
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Historico, Anexo128)
{
    enviada<FrmAnexo128>(128, [&](FrmAnexo128 &a) {
        EXPECT_EQ(a.TxtUtilSaldo.at(2)->text(), QStringLiteral("2,500"));
        // Every column of box 128 is locked; saving and importing are hidden, and only closing
        // remains.
        for (const auto *columna : {&a.TxtUtilSaldo, &a.TxtCompen, &a.TxtOtrosCred, &a.TxtPagos})
            bloqueados(de(*columna));
        EXPECT_TRUE(a.CmdGrabar->isHidden());
        EXPECT_TRUE(a.CmdImportar->isHidden());
        EXPECT_FALSE(a.cmdCerrar->isHidden());
        a.cmdCerrar->click();
    });
}

TEST_F(Historico, Anexo317)
{
    enviada<FrmAnexo317A>(317, [&](FrmAnexo317A &a) {
        EXPECT_EQ(a.TxtSaldoIni.at(2)->text(), QStringLiteral("500"));
        EXPECT_EQ(a.TxtRetVentas.at(2)->text(), QStringLiteral("(100)"));
        EXPECT_EQ(a.TxtTotal.at(2)->text(), QStringLiteral("400"));
        // The all-null class 3 row shows as blanks, not as zeros.
        EXPECT_EQ(a.TxtSaldoIni.at(3)->text(), QString());
        EXPECT_EQ(a.TxtTotal.at(3)->text(), QString());
        // The total is the sent 400: the current initial balance of 9 and the 9999 of class 12
        // both stay out of it.
        EXPECT_EQ(a.TxtTotalCas->text(), QStringLiteral("400"));
        for (const auto *columna : {&a.TxtSaldoIni, &a.TxtAdiCompMej, &a.TxtAdiAportes, &a.TxtAdiCosto, &a.TxtAdiIncMayorVal,
                                    &a.TxtAdiIncRevVol, &a.TxtAdiOtras, &a.TxtRetVentas, &a.TxtRetOtros, &a.TxtTotalA})
            bloqueados(de(*columna));
        EXPECT_TRUE(a.CmdGrabar->isHidden());
        enfocaControl(a.TxtSaldoIni.at(2));
        teclea(a.TxtSaldoIni.at(2), QStringLiteral("7"));
        EXPECT_EQ(a.TxtSaldoIni.at(2)->text(), QStringLiteral("500"));
        a.cmdCerrar->click();
    });
}

TEST_F(Historico, Anexo328)
{
    enviada<FrmAnexo328B>(328, [&](FrmAnexo328B &a) {
        EXPECT_EQ(a.TxtSaldoIni.at(1)->text(), QStringLiteral("800"));
        // The rate is shown with two decimals, as it was stored.
        EXPECT_EQ(a.TxtDeprec.at(1)->text(), QStringLiteral("10.00"));
        EXPECT_EQ(a.TxtCarDPTotCarPer.at(1)->text(), QStringLiteral("80"));
        EXPECT_EQ(a.TxtRetVentas.at(1)->text(), QStringLiteral("(30)"));
        EXPECT_EQ(a.TxtTotal.at(1)->text(), QStringLiteral("850"));
        for (const auto *columna : {&a.TxtSaldoIni, &a.TxtDeprec, &a.TxtCarDPSaldoIni, &a.TxtCarDPCompMej, &a.TxtCarDPCosto,
                                    &a.TxtCarDPIncMayorVal, &a.TxtCarDPIncRevVol, &a.TxtCarDPOtras, &a.TxtCarDPTotCarPer,
                                    &a.TxtRetVentas, &a.TxtTotalA})
            bloqueados(de(*columna));
        EXPECT_TRUE(a.CmdGrabar->isHidden());
        a.cmdCerrar->click();
    });
}
