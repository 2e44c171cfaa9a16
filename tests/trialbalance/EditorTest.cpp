// The account editor: the combo of accounts, the boxes by kind, the derived pairs as typed,
// and "&Aceptar".

#include "tests/trialbalance/BalanceFixture.h"

#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "trialbalance/frmDetalleBalance.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <memory>

namespace {

class Editor : public BalanceFixture {
protected:
    std::unique_ptr<balance::frmDetalleBalance> abreEditor(const QString &codigo)
    {
        core::gsCodCuenta = codigo;
        auto e = std::make_unique<balance::frmDetalleBalance>();
        e->show(); // its Load
        QApplication::setActiveWindow(e.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(e.get()));
        return e;
    }
    static QString cuentaMostrada(const balance::frmDetalleBalance &e) { return e.cboCuentas->currentText().left(6).trimmed(); }
    static void elige(balance::frmDetalleBalance &e, const QString &codigo)
    {
        for (int i = 0; i < e.cboCuentas->count(); ++i)
            if (e.cboCuentas->itemText(i).left(6).trimmed() == codigo)
                return e.cboCuentas->setCurrentIndex(i);
        ADD_FAILURE() << "no account " << codigo.toStdString();
    }
    // Empties the box and types the text key by key.
    static void escribe(CajaTexto *caja, const QString &texto)
    {
        caja->setText(QString());
        teclea(caja, texto);
    }
};

TEST_F(Editor, LasCajasSegunElTipoDeCuenta)
{
    // Every box with a value, so that a cleared one shows.
    for (const char *c : {"128", "101", "601", "891", "999"})
        for (int k = 0; k < balance::kColumnas; ++k)
            fija(QLatin1String(c), balance::NombreColumna(k), QString::number(k + 1));
    // E opened, C computed (closed, kept), X cleared, pair by pair in box order.
    struct Caso {
        const char *codigo;
        const char *estados; // seven pairs
    } casos[] = {
        {"128", "XXXXXXE"}, {"101", "ECECXXX"}, {"601", "ECEXCEX"}, {"891", "XCXEEEX"}, {"999", "XXXXXEX"},
    };
    auto e = abreEditor(QString());
    EXPECT_EQ(e->cboCuentas->currentIndex(), -1);
    EXPECT_EQ(e->iTotalCuentas, 334);
    // Before any account: Saldos, Cuentas de Balance and Resultados take 15 characters, the rest 12.
    const int limites[14] = {12, 12, 15, 15, 12, 12, 15, 15, 15, 15, 12, 12, 12, 12};
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(e->caja(i)->limite(), limites[i - 1]) << i;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        elige(*e, QLatin1String(c.codigo));
        for (int i = 1; i <= 14; ++i) {
            const char estado = c.estados[(i - 1) / 2];
            CajaTexto *caja = e->caja(i);
            EXPECT_EQ(caja->isEnabled(), estado == 'E') << i;
            EXPECT_EQ(ui::backColor(caja), estado == 'E' ? QColor(Qt::white) : ui::buttonFaceColor()) << i;
            if (estado == 'X')
                EXPECT_EQ(caja->text(), QString()) << i;
            else if (estado == 'E' || QLatin1String(c.codigo) == QLatin1String("891"))
                EXPECT_EQ(caja->text(), QString::number(i)) << i; // the stored value
        }
        const int limite = QLatin1String(c.codigo) == QLatin1String("891") ? 12 : 15;
        for (int i = 7; i <= 10; ++i)
            EXPECT_EQ(e->caja(i)->limite(), limite) << i;
    }

    // An account with no kind in the chart: its values shown, every box as the last account left it.
    database()->Execute(QStringLiteral("INSERT INTO TMPF971BALANCE (codigo, descrip, summay_d, rei_h) VALUES "
                                       "('ZZ', 'Sin tipo', '8', '9')"));
    e = abreEditor(QStringLiteral("891"));
    elige(*e, QStringLiteral("ZZ"));
    EXPECT_EQ(e->caja(1)->text(), QStringLiteral("8"));
    EXPECT_EQ(e->caja(14)->text(), QStringLiteral("9"));
    EXPECT_FALSE(e->caja(1)->isEnabled());
    EXPECT_TRUE(e->caja(7)->isEnabled());
    EXPECT_EQ(e->caja(7)->limite(), 12);
}

TEST_F(Editor, LosParesDerivadosAlTeclear)
{
    struct Caso {
        const char *codigo;
        const char *tecleado[4]; // Sumas Debe, Haber, Transferencias Debe, Haber
        const char *saldo[2];
        int destino;             // first box of the target pair
        const char *derivado[2];
    } casos[] = {
        {"101", {"1000", "400", "0", "100"}, {"600", "0"}, 7, {"500", "0"}},
        {"101", {"400", "1000", "", ""}, {"0", "600"}, 7, {"0", "600"}},
        {"601", {"250", "250", "30", "30"}, {"0", "0"}, 9, {"0", "0"}},
        {"601", {"100", "40", "10", "5"}, {"60", "0"}, 9, {"65", "0"}},
    };
    auto e = abreEditor(QString());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        elige(*e, QLatin1String(c.codigo));
        const int cajas[4] = {1, 2, 5, 6};
        for (int i = 0; i < 4; ++i)
            escribe(e->caja(cajas[i]), QLatin1String(c.tecleado[i]));
        EXPECT_EQ(e->caja(3)->text(), QLatin1String(c.saldo[0]));
        EXPECT_EQ(e->caja(4)->text(), QLatin1String(c.saldo[1]));
        EXPECT_EQ(e->caja(c.destino)->text(), QLatin1String(c.derivado[0]));
        EXPECT_EQ(e->caja(c.destino + 1)->text(), QLatin1String(c.derivado[1]));
    }
    // Typing in a transfer box recomputes the balance pair from the sums as well.
    e->caja(3)->setText(QStringLiteral("x"));
    escribe(e->caja(6), QStringLiteral("7"));
    EXPECT_EQ(e->caja(3)->text(), QStringLiteral("60"));
    EXPECT_EQ(e->caja(9)->text(), QStringLiteral("63"));
    // Only digits are typed, up to the limit.
    escribe(e->caja(1), QStringLiteral("12a.-3456789012345"));
    EXPECT_EQ(e->caja(1)->text(), QStringLiteral("123456789012"));
}

TEST_F(Editor, CientoUnoNoMilOnceYElOrdenDelCombo)
{
    database()->Execute(QStringLiteral("INSERT INTO F971BALCUEN (codigo, descrip, indica) VALUES ('1011', 'Caja chica', '2')"));
    database()->Execute(QStringLiteral("INSERT INTO TMPF971BALANCE (codigo, descrip) VALUES ('1011', 'Caja chica')"));
    auto e = abreEditor(QStringLiteral("101"));
    EXPECT_EQ(cuentaMostrada(*e), QStringLiteral("101"));
    EXPECT_EQ(e->cboCuentas->currentIndex(), 0);
    EXPECT_TRUE(e->cboCuentas->itemText(1).startsWith(QStringLiteral("1011  Caja chica")));
    // The line: code in 6, description in 82, 14 amounts in 20, the kind in 10.
    const QString linea = e->cboCuentas->itemText(0);
    EXPECT_EQ(linea.size(), 378);
    EXPECT_EQ(linea.right(10), QStringLiteral("         2"));
    EXPECT_EQ(e->cboCuentas->font().family(), QStringLiteral("Liberation Mono"));
    e = abreEditor(QStringLiteral("1011"));
    EXPECT_EQ(cuentaMostrada(*e), QStringLiteral("1011"));
}

TEST_F(Editor, AceptarGuardaLaCuentaYPasaALaSiguiente)
{
    auto e = abreEditor(QStringLiteral("101"));
    escribe(e->caja(1), QStringLiteral("1000"));
    escribe(e->caja(2), QStringLiteral("0"));
    e->caja(5)->setText(QString());
    escribe(e->caja(6), QStringLiteral("100"));
    e->CmdGrabar->click();
    EXPECT_TRUE(e->grabado());
    // "" stays the empty text, "0" is "0"; the derived pairs are written too.
    EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("1000"));
    EXPECT_EQ(valor("101", "summay_h"), QStringLiteral("0"));
    EXPECT_EQ(valor("101", "trancan_d"), QString());
    EXPECT_EQ(valor("101", "cuebal_a"), QStringLiteral("900"));
    EXPECT_EQ(valor("101", "resnat_p"), QString());
    // The next account is shown, the first box of its kind has the focus.
    EXPECT_EQ(cuentaMostrada(*e), QStringLiteral("102"));
    EXPECT_EQ(e->caja(1)->text(), QString());
    EXPECT_TRUE(e->cboCuentas->itemText(0).startsWith(QStringLiteral("101   Caja")));
    EXPECT_EQ(e->cboCuentas->itemText(0).mid(88, 20), QStringLiteral("1000").rightJustified(20));
    EXPECT_EQ(QApplication::focusWidget(), e->caja(1));

    // The last account: accepted, it stays selected and shows again from its new line.
    elige(*e, QStringLiteral("999"));
    ASSERT_EQ(e->cboCuentas->currentIndex(), e->iTotalCuentas - 1);
    escribe(e->caja(11), QStringLiteral("77"));
    e->CmdGrabar->click();
    EXPECT_EQ(e->cboCuentas->currentIndex(), e->iTotalCuentas - 1);
    EXPECT_EQ(e->caja(11)->text(), QStringLiteral("77"));
    EXPECT_EQ(valor("999", "adiciones"), QStringLiteral("77"));
    EXPECT_EQ(e->cboCuentas->count(), 334);
}

TEST_F(Editor, UnValorGuardadoMasLargoQueElLimiteSeConserva)
{
    const QString quince = QStringLiteral("123456789012345");
    fija("891", "cuebal_a", quince);
    auto e = abreEditor(QStringLiteral("891"));
    EXPECT_EQ(e->caja(7)->limite(), 12);
    EXPECT_EQ(e->caja(7)->text(), quince);
    e->CmdGrabar->click();
    EXPECT_EQ(valor("891", "cuebal_a"), quince);
}

TEST_F(Editor, SinCuentaNadaYUnaFilaDesaparecidaSoloCambiaSuLinea)
{
    auto e = abreEditor(QStringLiteral("nada"));
    EXPECT_EQ(e->cboCuentas->currentIndex(), -1);
    e->CmdGrabar->click();
    EXPECT_FALSE(e->grabado());

    elige(*e, QStringLiteral("102"));
    database()->Execute(QStringLiteral("DELETE FROM TMPF971BALANCE WHERE codigo='102'"));
    escribe(e->caja(1), QStringLiteral("5"));
    e->CmdGrabar->click();
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(valor("102", "summay_d"), QStringLiteral("<no row>"));
    EXPECT_EQ(e->cboCuentas->itemText(1).mid(88, 20).trimmed(), QStringLiteral("5"));
}

TEST_F(Editor, NadaSePegaYElPortapapelesQueda)
{
    auto e = abreEditor(QStringLiteral("101"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12x"));
    e->caja(1)->setText(QStringLiteral("4"));
    for (const QKeySequence &pegar : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        QKeyEvent ev(QEvent::KeyPress, pegar[0].key(), pegar[0].keyboardModifiers());
        QApplication::sendEvent(e->caja(1), &ev);
    }
    EXPECT_EQ(e->caja(1)->text(), QStringLiteral("4"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12x"));
}

} // namespace
