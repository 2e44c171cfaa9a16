// Grabar of a whole declaration: what it stores comes back as it was shown, every check number
// is the one computed again, and a second save writes the same rows.

#include "tests/declaration/save/GrabarFixture.h"

#include "platform/vb/Runtime.h"

namespace {
using llena::kRazon;
using llena::kRuc;
} // namespace

// An empty subclass, so these tests are reported under the name Grabar.
class Grabar : public GrabarFixture {};

TEST_F(Grabar, DeclaracionLlenaVuelveComoSeMostro)
{
    // Stores the complete declaration for kRuc before the form opens, so the form shows stored
    // data.
    llena::escribe(*database());
    const QStringList detalles = {QStringLiteral("F971CASEF"), QStringLiteral("F971REDUIT"),
                                  QStringLiteral("F971GNDOMRRTA"), QStringLiteral("F971VEHIC")};
    std::map<QString, QStringList> antes;
    // The detail and balance rows are taken without cnumero, because the save writes check numbers
    // again; every other column must come back unchanged.
    for (const QString &t : detalles + QStringList{QStringLiteral("F971BALANCE")})
        antes[t] = filas(t, kRuc, {QStringLiteral("cnumero")});
    // ACTA is compared without cnumero and factor as well; the remaining monthly columns must
    // survive the save.
    const QStringList mensualesAntes = filas(QStringLiteral("ACTA"), kRuc, {QStringLiteral("cnumero"), QStringLiteral("factor")});

    core::giOpcionMenu = 1;
    QStringList mostrado;
    // Opens the stored declaration of kRuc with menu operation 1.
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.TxtTelefono->setText(QStringLiteral("5556677"));
        // The 30-character text is split into two 15-character boxes: "NOMBRE DE TREIN" goes to
        // 516 and "TA CARACTERES X" to 517.
        f.TxtAccion.at(11)->setText(QStringLiteral("NOMBRE DE TREINTA CARACTERES X"));
        // The form shows thousands separators, but the stored value is plain: "4,321" becomes
        // "4321".
        f.setBoxText(300, QStringLiteral("4,321"));
        // The screen is captured before saving, so the check after the save proves that saving
        // changes nothing the user sees.
        mostrado = estado(f);
        grabar(f);
        ASSERT_FALSE(mensajes.empty());
        // Either final message is accepted; this test checks what is stored, not completeness.
        EXPECT_TRUE(mensajes.back().text == kExito || mensajes.back().text == kInconsistente) << textos().join(u'\n').toStdString();
        // After a save the form has no pending change, the declaration state is 1, and no override
        // cursor is left active.
        EXPECT_FALSE(f.AlgunCambio);
        EXPECT_EQ(core::giEstadoDecl, 1);
        EXPECT_EQ(estado(f), mostrado);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
    EXPECT_EQ(valor(QStringLiteral("516")), QStringLiteral("NOMBRE DE TREIN"));
    EXPECT_EQ(valor(QStringLiteral("517")), QStringLiteral("TA CARACTERES X"));
    EXPECT_EQ(valor(QStringLiteral("300")), QStringLiteral("4321"));
    // The annex-owned rows stay.
    for (const char *c : {"520", "546", "879", "881", "885"})
        EXPECT_NE(valor(QLatin1String(c)), QStringLiteral("<none>")) << c;

    // Every table written must hold check numbers equal to the ones computed again over its rows.
    esperaCNumeros(QStringLiteral("CAB"), core::ColumnasCNumero::CAB);
    esperaCNumeros(QStringLiteral("DET"), core::ColumnasCNumero::DET);
    esperaCNumeros(QStringLiteral("ACTA"), core::ColumnasCNumero::ACTA);
    esperaCNumeros(QStringLiteral("F971CASEF"), core::ColumnasCNumero::F971CASEF);
    esperaCNumeros(QStringLiteral("F971REDUIT"), core::ColumnasCNumero::F971REDUIT);
    esperaCNumeros(QStringLiteral("F971GNDOMRRTA"), core::ColumnasCNumero::F971GNDOMRRTA);
    esperaCNumeros(QStringLiteral("F971BALANCE"), core::ColumnasCNumero::F971BALANCE);
    esperaCNumeros(QStringLiteral("F971VEHIC"), core::ColumnasCNumero::F971VEHIC);
    // With cnumero ignored, the detail and balance rows are identical to those written before the
    // form opened.
    for (const auto &[tabla, filasAntes] : antes)
        EXPECT_EQ(filas(tabla, kRuc, {QStringLiteral("cnumero")}), filasAntes) << tabla.toStdString();
    EXPECT_EQ(filas(QStringLiteral("ACTA"), kRuc, {QStringLiteral("cnumero"), QStringLiteral("factor")}), mensualesAntes);

    // This snapshot includes check numbers. Reopening must show the same screen, and a second save
    // must write identical rows in every table.
    const auto primera = todas();
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(estado(f), mostrado);
        grabar(f);
    });
    const auto segunda = todas();
    for (const auto &[tabla, filasPrimera] : primera)
        EXPECT_EQ(segunda.at(tabla), filasPrimera) << tabla.toStdString();
}

// The rectification scope decides which boxes are written, whether the annex-owned rows stay
// and whether the working copy goes back into the stored tables.
TEST_F(Grabar, AlcanceDeLaRectificacion)
{
    // alcance is the expected value of box 871. rectifica, renta and itf are what the user
    // chooses. The last three say whether the annex rows, the ITF boxes and the income-tax boxes
    // and tables remain after the save.
    struct Caso {
        const char *alcance;
        bool rectifica, renta, itf;
        bool anexos, itfGuardado, rentaGuardada;
    };
    // Worked case "01": rectifying only the ITF removes the annex rows and the income-tax boxes
    // and tables, but keeps boxes 155 and 181. Case "0", which is not a rectification, keeps
    // everything.
    const Caso casos[] = {
        {"0", false, false, false, true, true, true},
        {"11", true, true, true, true, true, true},
        {"01", true, false, true, false, true, false},
        {"10", true, true, false, true, false, true},
    };
    const QStringList guardadas = {QStringLiteral("ACTA"), QStringLiteral("F971CASEF"), QStringLiteral("F971REDUIT"),
                                   QStringLiteral("F971GNDOMRRTA"), QStringLiteral("F971BALANCE"),
                                   QStringLiteral("F971VEHIC")};
    core::giOpcionMenu = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.alcance);
        // Every table is emptied so each case starts from the filled declaration alone.
        for (const QString &t : kTablas)
            database()->Execute(QStringLiteral("DELETE * FROM ") + t);
        llena::escribe(*database());
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            if (c.rectifica) {
                f.OptRectifica->selecciona(1);
                // The ITF scope first: ticking the income tax alone answers the ITF question "No".
                f.ChkITF->setChecked(c.itf);
                f.ChkRenta->setChecked(c.renta);
            }
            // An emptied box loses its row.
            f.setBoxText(300, QString());
            grabar(f);
            // Every case expects the inconsistency message as the last message.
            EXPECT_EQ(mensajes.back().text, kInconsistente) << textos().join(u'\n').toStdString();
            // Without the income tax, the amount-to-pay warnings must not appear at all.
            if (!c.renta && c.rectifica) {
                for (const QString &t : textos())
                    EXPECT_FALSE(t.startsWith(QStringLiteral("El importe a pagar"))) << t.toStdString();
            }
            // When the ITF is not rectified, box 155 is emptied on screen.
            if (c.rectifica && !c.itf)
                EXPECT_EQ(f.boxText(155), QString());
        });
        // Box 871 stores the scope text; boxes 005 and 805 store 1 for a rectification and 0
        // otherwise.
        EXPECT_EQ(valor(QStringLiteral("871")), QLatin1String(c.alcance));
        EXPECT_EQ(valor(QStringLiteral("005")), c.rectifica ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(valor(QStringLiteral("805")), c.rectifica ? QStringLiteral("1") : QStringLiteral("0"));
        // The box emptied above has no DET row in any case.
        EXPECT_EQ(valor(QStringLiteral("300")), QStringLiteral("<none>"));
        for (const char *anexo : {"520", "546", "879", "881", "885"})
            EXPECT_EQ(valor(QLatin1String(anexo)) != QStringLiteral("<none>"), c.anexos) << anexo;
        EXPECT_EQ(valor(QStringLiteral("155")) != QStringLiteral("<none>"), c.itfGuardado);
        EXPECT_EQ(valor(QStringLiteral("181")) != QStringLiteral("<none>"), c.itfGuardado);
        for (const char *renta : {"400", "100", "807", "809", "280", "255", "518", "815"})
            EXPECT_EQ(valor(QLatin1String(renta)) != QStringLiteral("<none>"), c.rentaGuardada) << renta;
        // The stored income-tax tables are empty exactly when the income-tax boxes are not stored.
        for (const QString &t : guardadas)
            EXPECT_EQ(filas(t, kRuc).isEmpty(), !c.rentaGuardada) << t.toStdString();
        // The working copy keeps its rows and takes its factors in every save.
        EXPECT_EQ(filas(QStringLiteral("TMPACTA")).size(), 18);
        // One period's factor in the working copy is checked after each save.
        EXPECT_EQ(campo(QStringLiteral("SELECT FACTOR FROM TMPACTA WHERE PER_PAG='200403'")).toDouble(), 1.02);
        if (QLatin1String(c.alcance) == QLatin1String("01")) {
            // Only the ITF boxes and the identification boxes that do not depend on the income tax.
            QStringList casillas;
            // Column 4 of a DET row is its box number; filas sorts whole rows, and the expected
            // list follows that order.
            for (const QString &fila : filas(QStringLiteral("DET"), kRuc))
                casillas << fila.section(u'|', 4, 4);
            EXPECT_EQ(casillas, (QStringList{"002", "005", "012", "015", "028", "155", "156", "157", "158", "159",
                                             "160", "161", "163", "164", "165", "181", "565", "599", "721", "801",
                                             "805", "871", "878"}));
        }
    }
}

// A new declaration saved twice: the header is created once with its key and today's date, then
// edited; the name comes without the blanks the declarant list puts before it.
TEST_F(Grabar, NuevaCreaLaCabeceraYLuegoLaEdita)
{
    // A fixed clock makes the header's date 28/03/2005. It is reset after the form closes, so
    // later tests use the real clock.
    vb::setClock(QDateTime(QDate(2005, 3, 28), QTime(10, 0)));
    // Menu operation 0 together with abre(0, {}) starts a new declaration with no declarant
    // chosen.
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        grabar(f);
        // The first save must raise exactly one message, the informational success box.
        ASSERT_EQ(mensajes.size(), 1u) << textos().join(u'\n').toStdString();
        EXPECT_EQ(mensajes[0].text, kExito);
        EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbInformation);
        EXPECT_EQ(mensajes[0].title, kCaption);
        EXPECT_EQ(core::giEstadoDecl, 1);
        EXPECT_FALSE(f.AlgunCambio);
        // A second save after an edit must update the same header: the single CAB row checked
        // below proves no second header was inserted.
        f.TxtTelefono->setText(QStringLiteral("4419999"));
        grabar(f);
    });
    vb::setClock({});
    const QStringList cab = filas(QStringLiteral("CAB"));
    ASSERT_EQ(cab.size(), 1);
    // Columns 0 to 10 of the only header hold the declarant, document type, period, form, the
    // fixed clock's date, then blanks and zeros.
    EXPECT_EQ(cab[0].section(u'|', 0, 10), QStringLiteral("20512345671|6|2004|0971|28/03/2005| | | |0|0|0"));
    esperaCNumeros(QStringLiteral("CAB"), core::ColumnasCNumero::CAB);
    EXPECT_EQ(valor(QStringLiteral("002")), kRuc);
    // Box 801 keeps 15 characters of the name, the same width as boxes 516 and 517.
    EXPECT_EQ(valor(QStringLiteral("801")), QStringLiteral("COMERCIAL LOS A"));
    // The telephone stored is the one typed before the second save, which shows the header was
    // edited.
    EXPECT_EQ(valor(QStringLiteral("028")), QStringLiteral("4419999"));
    EXPECT_EQ(valor(QStringLiteral("721")), QStringLiteral("1.0"));
    EXPECT_EQ(valor(QStringLiteral("871")), QStringLiteral("0"));
}

// The carry-forward system (box 880) is stored only while its frame shows, that is while box 107
// shows a loss.
TEST_F(Grabar, Casilla880SoloConSuMarco)
{
    core::giOpcionMenu = 0;
    // "(1,500)" shows a loss in box 107 and "(0)" does not; the frame's visibility should follow.
    for (const char *c107 : {"(1,500)", "(0)"}) {
        SCOPED_TRACE(c107);
        // The header and boxes are removed so each pass saves a new declaration.
        database()->Execute(QStringLiteral("DELETE * FROM CAB"));
        database()->Execute(QStringLiteral("DELETE * FROM DET"));
        bool visible = false;
        abre(0, {}, [&](Frm869 &f) {
            declaracionValida(f);
            f.OptArrastre2004->selecciona(1);
            f.setBoxText(107, QString::fromLatin1(c107));
            // Visibility is read before saving, and the stored box 880 is expected to match it.
            visible = !f.FrameArrastre2004->isHidden();
            grabar(f);
            EXPECT_FALSE(f.AlgunCambio) << textos().join(u'\n').toStdString();
        });
        EXPECT_EQ(valor(QStringLiteral("880")), visible ? QStringLiteral("1") : QStringLiteral("<none>"));
        // Confirms that the frame showed only for the loss, so the check above covered both
        // branches.
        EXPECT_EQ(visible, QLatin1String(c107) == QLatin1String("(1,500)"));
    }
}

// The header's state follows the silent completeness check, and so does the last message.
TEST_F(Grabar, EstadoYMensajeFinal)
{
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // Emptying box 400 leaves the declaration incomplete.
        f.setBoxText(400, QString());
        // A state other than 1 is set first, to show that the save sets it back to 1.
        core::giEstadoDecl = 2;
        grabar(f);
        ASSERT_FALSE(mensajes.empty());
        EXPECT_EQ(mensajes.back().text, kInconsistente);
        EXPECT_EQ(mensajes.back().style, ui::vbOKOnly + ui::vbExclamation);
        EXPECT_EQ(core::giEstadoDecl, 1);
    });
    // The stored header state is 9, the value Salir also writes when it re-marks a header.
    EXPECT_EQ(campo(QStringLiteral("SELECT ESTADO FROM CAB")).toDouble(), 9);
}

// The payment columns of the header and boxes 012, 015 and 599 by the payment type and the debt.
TEST_F(Grabar, ColumnasDePago)
{
    struct Caso {
        const char *tipo, *c180, *c181;
        const char *columnas; // bcolibrad|nrocheque|cheque|efectivo
        const char *c015;
    };
    // With "C" and boxes 12,000 and 345, bank 02 and cheque 778899 are stored with 12345 as the
    // cheque amount. "E" puts 12345 in cash and blanks the cheque columns. "C" with no debt keeps
    // bank and cheque but no amount. "X" leaves all four columns blank.
    const Caso casos[] = {
        {"C", "12,000", "345", "02|778899|12345| ", "02"},
        {"E", "12,000", "345", " | | |12345", "<none>"},
        {"C", "", "", "02|778899| | ", "02"},
        {"X", "", "", " | | | ", "<none>"},
    };
    core::giOpcionMenu = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.c180);
        database()->Execute(QStringLiteral("DELETE * FROM CAB"));
        database()->Execute(QStringLiteral("DELETE * FROM DET"));
        abre(0, {}, [&](Frm869 &f) {
            declaracionValida(f);
            f.setBoxText(180, QLatin1String(c.c180));
            f.setBoxText(181, QLatin1String(c.c181));
            f.setTipoPago(QLatin1String(c.tipo));
            // Bank and cheque number are set in every case, so box 012 holds 778899 whatever the
            // payment type.
            f.setBanco(QStringLiteral("02"));
            f.setNroCheque(QStringLiteral("778899"));
            grabar(f);
        });
        EXPECT_EQ(filas(QStringLiteral("CAB"), kRuc)[0].section(u'|', 5, 8), QLatin1String(c.columnas));
        EXPECT_EQ(valor(QStringLiteral("015")), QLatin1String(c.c015));
        EXPECT_EQ(valor(QStringLiteral("012")), QStringLiteral("778899"));
        // Box 599 stores the payment type letter exactly as it was set.
        EXPECT_EQ(valor(QStringLiteral("599")), QLatin1String(c.tipo));
    }
}

// The amount to pay against the final balance, when the income tax is declared.
TEST_F(Grabar, ImporteAPagarFrenteAlSaldo)
{
    const QString mayor = QStringLiteral("El importe a pagar es mayor que el saldo definitivo a pagar. Se generará un pago en exceso.");
    const QString menor = QStringLiteral("El importe a pagar es menor que el saldo definitivo a pagar. La ZARFO emitirá una Orden de Pago.");
    struct Caso {
        const char *c146, *c180;
        QString mensaje;
    };
    // Worked cases: box 146 at "(50)" against 0 gives no warning, and against 100 gives the
    // overpayment one; 200 against 100 gives the payment-order one; equal amounts give none.
    const Caso casos[] = {
        {"(50)", "0", QString()}, {"(50)", "100", mayor}, {"200", "100", menor}, {"100", "100", QString()}};
    core::giOpcionMenu = 0;
    // One form is saved four times; each grabar clears the earlier case's messages.
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.c146) + " " + c.c180);
            f.setBoxText(146, QLatin1String(c.c146));
            f.setBoxText(180, QLatin1String(c.c180));
            // Confirms the box kept the parenthesised text before the save reads it.
            ASSERT_EQ(f.boxText(146), QLatin1String(c.c146));
            grabar(f);
            QStringList esperados;
            if (!c.mensaje.isEmpty())
                esperados << c.mensaje;
            esperados << kExito;
            // Any warning must come before the success message, and it must be the only other
            // message.
            EXPECT_EQ(textos(), esperados);
            if (!c.mensaje.isEmpty())
                EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbInformation);
        }
    });
}

// Under the income tax with the Amazon tab hidden, its answers and fields are emptied and store nothing.
TEST_F(Grabar, PestanaAmazoniaOculta)
{
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // The Amazon tab must already be hidden under the valid declaration, or the test would
        // prove nothing.
        ASSERT_FALSE(Frm869::tabVisible(f.SSTab2, 2));
        // The answers and fields are filled first, so their emptying by the save can be seen.
        f.OptDomFiscal->selecciona(1);
        f.OptZona->selecciona(1);
        for (QLineEdit *t : std::initializer_list<QLineEdit *>{f.TxtUbigeo, f.TxtOfReg, f.TxtFicha, f.TxtFolio,
                                                                f.TxtAsiento, f.TxtActFijAmazonia})
            t->setText(QStringLiteral("1601"));
        grabar(f);
        for (OpcionPar *par : {f.OptLeyAmazonia, f.OptUbicAmazonia, f.OptDomFiscal, f.OptZona})
            EXPECT_FALSE(par->respondida());
        for (QLineEdit *t : std::initializer_list<QLineEdit *>{f.TxtUbigeo, f.TxtOfReg, f.TxtFicha, f.TxtFolio,
                                                                f.TxtAsiento, f.TxtActFijAmazonia})
            EXPECT_EQ(t->text(), QString());
        // The saved location code held in core::gsUbigeo is cleared as well.
        EXPECT_EQ(core::gsUbigeo, QString());
    });
    // None of the Amazon-related boxes gets a row.
    for (const char *c : {"809", "810", "860", "811", "812", "280", "281", "282", "283", "223"})
        EXPECT_EQ(valor(QLatin1String(c)), QStringLiteral("<none>")) << c;
    // Box 803 is still stored, with the value 1.
    EXPECT_EQ(valor(QStringLiteral("803")), QStringLiteral("1"));
}
