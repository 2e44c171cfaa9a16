// Validar: the rules' list shown or its absence confirmed, the cheque of a cheque payment, the
// declarant of a new declaration; nothing is written.

#include "tests/declaration/save/GrabarFixture.h"

#include "declaration/validation/FrmConsist.h"

#include <QPlainTextEdit>

namespace {
// Drives the Validar button of an open declaration form and checks what it reports: the bank and
// cheque checks for payment type "C", the inconsistency list and the tab it opens over, and the
// existing-declaration message for a new declaration. The SetUp hook answers each FrmConsist by
// clicking its CmdGrabar, counting the lists and recording the tab current while the list is open.
// validar() clears the recorded messages and the list count before each click, so each assertion
// sees only that click's output. kSinInconsistencias is the confirmation, the single message
// expected when every check passes.
const QString kSinInconsistencias = QStringLiteral("La información de la declaración no presenta inconsistencias.");
} // namespace

class Validar : public GrabarFixture {
protected:
    void SetUp() override
    {
        GrabarFixture::SetUp();
        // The inconsistency window: where the main tabs stood while it was open, then Aceptar.
        dialogo = [this](QDialog *d) {
            // Any other dialog reaching this hook is answered Rejected without being counted.
            auto *lista = qobject_cast<declaracion::FrmConsist *>(d);
            if (!lista)
                return int(QDialog::Rejected);
            ++listas;
            // Read while the list is still open: the form is expected to show tab 0 under the list
            // and to return afterwards to the tab it had, so reading it later would lose that.
            pestanaConLista = Frm869::tabCurrent(static_cast<Frm869 *>(d->parentWidget())->SSTab1);
            // CmdGrabar accepts the list, and the hook returns the dialog's own result so the form
            // sees the answer the list produced.
            lista->CmdGrabar->click();
            return lista->result();
        };
    }

    void validar(Frm869 &f)
    {
        mensajes.clear();
        listas = 0;
        f.CmdValidar->click();
    }

    int listas = 0;
    // Starts at -1, and validar() does not reset it, so it keeps the tab of the last list shown.
    int pestanaConLista = -1;
};

TEST_F(Validar, ChequeYBanco)
{
    struct Caso {
        const char *banco, *cheque;
        QString mensaje; // empty: the confirmation
    };
    // The cases run in order on the same open form. A cheque of "0" or an empty one asks for the
    // number, and "000" is rejected as invalid. A blank bank is caught even with a cheque. "12A"
    // with bank "02" passes, so these checks do not require the cheque to be digits only.
    const Caso casos[] = {
        {"02", "0", QStringLiteral("Debe ingresar el número de cheque.")},
        {"02", "", QStringLiteral("Debe ingresar el número de cheque.")},
        {"02", "000", QStringLiteral("Número de cheque no es válido.")},
        {"  ", "123", QStringLiteral("Ingrese el banco.")},
        {"02", "12A", kSinInconsistencias},
    };
    const auto antes = todas();
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        f.setTipoPago(QStringLiteral("C"));
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.banco) + "/" + c.cheque);
            f.setBanco(QLatin1String(c.banco));
            f.setNroCheque(QLatin1String(c.cheque));
            // Tab 0 and state 7 are set before each case, so a move to tab 4 or a change of state
            // to 2 can only come from this case.
            Frm869::setTabCurrent(f.SSTab1, 0);
            core::giEstadoDecl = 7;
            validar(f);
            ASSERT_EQ(textos(), QStringList{c.mensaje});
            const bool confirmado = c.mensaje == kSinInconsistencias;
            // The confirmation comes as an OK box with the exclamation icon and each failure as a
            // critical box; a failure also moves the tabs to index 4 and leaves giEstadoDecl at 7.
            EXPECT_EQ(mensajes[0].style, confirmado ? ui::vbOKOnly + ui::vbExclamation : int(ui::vbCritical));
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), confirmado ? 0 : 4);
            EXPECT_EQ(core::giEstadoDecl, confirmado ? 2 : 7);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        // Cash gets none of the cheque checks.
        f.setTipoPago(QStringLiteral("E"));
        f.setNroCheque(QStringLiteral("0"));
        validar(f);
        EXPECT_EQ(textos(), QStringList{kSinInconsistencias});
    });
    EXPECT_EQ(todas(), antes);
}

// With inconsistencies the list is shown over the identification tab and accepted; the bank
// "XX" stops Validar before the list.
TEST_F(Validar, ListaDeInconsistencias)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        f.setBoxText(400, QString());
        f.setTipoPago(QStringLiteral("C"));
        f.setBanco(QStringLiteral("XX"));
        f.setNroCheque(QStringLiteral("123"));
        // Frame 4 is hidden so the next check can show that the bank error makes it visible again.
        f.frame1.at(4)->hide();
        validar(f);
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Ingrese el banco.")});
        EXPECT_FALSE(f.frame1.at(4)->isHidden());
        // The bank error stops Validar before the list, so no list is opened.
        EXPECT_EQ(listas, 0);

        f.setBanco(QStringLiteral("02"));
        Frm869::setTabCurrent(f.SSTab1, 5);
        core::giEstadoDecl = 0;
        validar(f);
        EXPECT_EQ(listas, 1);
        EXPECT_EQ(pestanaConLista, 0);
        // The list was shown over tab 0, yet the form ends back on tab 5. Accepting the list gives
        // no message box, sets gsAceptaConsist to "A" and sets giEstadoDecl to 2.
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 5);
        EXPECT_TRUE(mensajes.empty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(core::gsAceptaConsist, QStringLiteral("A"));
        EXPECT_EQ(core::giEstadoDecl, 2);
    });
}

// A new declaration whose declarant has a declaration already: after the amount message.
TEST_F(Validar, DeclaranteConDeclaracion)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // Box 180 set to 100 brings the excess-payment message; sDeclNueva "N" brings the
        // existing-declaration check that follows it.
        f.setBoxText(180, QStringLiteral("100"));
        f.sDeclNueva = QStringLiteral("N");
        f.CmdValidar->setFocus(Qt::OtherFocusReason);
        validar(f);
        EXPECT_EQ(textos(),
                  (QStringList{QStringLiteral("El importe a pagar es mayor que el saldo definitivo a pagar. Se generará "
                                              "un pago en exceso."),
                               QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar "
                                              "declaración o elija otro contribuyente.")}));
        // The focus, set on CmdValidar before the click, ends on CmbRuc, and no list is opened.
        EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc);
        EXPECT_EQ(listas, 0);
    });
}
