// Grabar's blocking checks: the first that fails selects its tabs, shows its message, moves the
// focus and stores nothing.

#include "tests/declaration/save/GrabarFixture.h"

#include <QApplication>
#include <functional>
#include <optional>

namespace {
using llena::kRazon;
using llena::kRuc;
// Each expected text is compared verbatim with the message Grabar shows, so it must match the
// form's wording character for character.
const QString kRucInvalido = QStringLiteral("El RUC no es Válido.");
const QString kDni = QStringLiteral("El DNI o LE debe ser de 8 dígitos.");
const QString kFecha = QStringLiteral("La Fecha no es Válida.");
const QString kRucPropio = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
const QString kRucMal = QStringLiteral("20512345672"); // the declarant's with another check digit
// The message for an unanswered ITF question on a new declaration; an existing declaration gets a
// different text for the same blank answer.
const QString kItfNueva = QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin "
                                         "utilizar dinero en efectivo o Medios de Pago.");
} // namespace

// Table-driven fixture: every row starts from a declaration that passes all checks, breaks one
// thing through its cambia and presses Grabar, so the message, tabs and focus that follow belong
// to the first check that fails.
class ChequeosGrabar : public GrabarFixture {
protected:
    // One row of the table: cambia breaks the valid declaration, and the remaining fields describe
    // what the failing check must leave behind.
    struct Caso {
        const char *nombre;
        std::function<void(Frm869 &)> cambia;
        QString mensaje;                               // empty: the save goes through
        // A value such as 5, 0 means the check switched SSTab1 to 5 and SSTab4 to 0; -1 means
        // casos expects the tabs it set before Grabar.
        int pagina1 = -1, pagina4 = -1;                // -1: as they were (3 and 1)
        // Ignored when noFoco is set, because casos then checks only where the focus is not.
        std::function<QWidget *(Frm869 &)> foco = nullptr; // empty: where it was (Grabar)
        // Where the focus must not go, when the check leaves it where the tab switch put it.
        std::function<QWidget *(Frm869 &)> noFoco = nullptr;
    };

    // casos runs each row on a fresh new declaration (option 0) and checks that a blocked save
    // leaves everything as it was apart from the single message.
    void casos(const std::vector<Caso> &tabla)
    {
        for (const Caso &c : tabla) {
            SCOPED_TRACE(c.nombre);
            // Both stored tables are emptied per row; otherwise a row that saves would leave CAB
            // rows and the next row's emptiness checks would fail.
            database()->Execute(QStringLiteral("DELETE * FROM CAB"));
            database()->Execute(QStringLiteral("DELETE * FROM DET"));
            abre(0, {}, [&](Frm869 &f) {
                declaracionValida(f);
                c.cambia(f);
                // Known tabs and focus are set here, so a check that moves them can be told apart
                // from one that leaves them.
                Frm869::setTabCurrent(f.SSTab1, 3);
                Frm869::setTabCurrent(f.SSTab4, 1);
                f.CmdGrabar->setFocus(Qt::OtherFocusReason);
                // Lets the tab switches and the focus change be delivered before Grabar runs.
                QApplication::processEvents();
                // Recorded so a blocked save can be shown to leave the declaration state
                // unchanged.
                const int estado = core::giEstadoDecl;
                grabar(f);
                // A row with no message must save: only a stored CAB row and a last message other
                // than the date message are required.
                if (c.mensaje.isEmpty()) {
                    EXPECT_NE(mensajes.back().text, kFecha);
                    EXPECT_FALSE(filas(QStringLiteral("CAB")).isEmpty());
                    return;
                }
                // Exactly one message, since the first failing check stops Grabar; on failure
                // every shown text is printed.
                ASSERT_EQ(mensajes.size(), 1u) << textos().join(u'\n').toStdString();
                EXPECT_EQ(mensajes[0].text, c.mensaje);
                EXPECT_EQ(mensajes[0].style, ui::vbCritical);
                EXPECT_EQ(mensajes[0].title, kCaption);
                EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), c.pagina1 < 0 ? 3 : c.pagina1);
                EXPECT_EQ(Frm869::tabCurrent(f.SSTab4), c.pagina4 < 0 ? 1 : c.pagina4);
                // With noFoco the check leaves the focus wherever the tab switch put it, so only
                // the excluded widget can be asserted.
                if (c.noFoco) {
                    EXPECT_NE(QApplication::focusWidget(), c.noFoco(f));
                } else {
                    QWidget *esperado = c.foco ? c.foco(f) : f.CmdGrabar;
                    EXPECT_EQ(QApplication::focusWidget(), esperado)
                        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
                }
                // A blocked save keeps the form marked as changed, restores the cursor and writes
                // nothing to CAB or DET.
                EXPECT_TRUE(f.AlgunCambio);
                EXPECT_EQ(core::giEstadoDecl, estado);
                EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
                EXPECT_TRUE(filas(QStringLiteral("CAB")).isEmpty());
                EXPECT_TRUE(filas(QStringLiteral("DET")).isEmpty());
            });
        }
    }

    // Lets table rows name a box widget by its number.
    static QWidget *caja(Frm869 &f, int n) { return f.box(n); }
    // The Amazon investment opened: box 150 above 0.
    static void inversion(Frm869 &f)
    {
        // Called first by the cases on boxes 230 to 232; the case where 230 equals the sum does
        // not call it and is expected to save.
        f.setBoxText(106, QStringLiteral("100,000"));
        f.setBoxText(150, QStringLiteral("10"));
    }
};

// With no declarant chosen, only the first check's message appears, and it returns SSTab1 from 3
// to 0 with focus on CmbRuc.
TEST_F(ChequeosGrabar, SinDeclaranteSoloElPrimero)
{
    abre(0, {}, [&](Frm869 &f) {
        Frm869::setTabCurrent(f.SSTab1, 3);
        grabar(f);
        ASSERT_EQ(textos(), QStringList{QStringLiteral("Debe seleccionar un Contribuyente.")});
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
        EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc);
    });
    EXPECT_TRUE(filas(QStringLiteral("CAB")).isEmpty());
}

// The ITF question unanswered: a new declaration is told by check 2, an existing one by check 31.
TEST_F(ChequeosGrabar, PreguntaItfSinRespuesta)
{
    // The declaration is made valid first, so clearing the ITF answer leaves only that one check
    // failing.
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        f.OptITF->limpia();
        grabar(f);
        EXPECT_EQ(textos(), QStringList{kItfNueva});
    });
    // escribe stores a full declaration, so option 1 opens an existing one; the same blank answer
    // then gets its own message and SSTab1 goes back to 0.
    llena::escribe(*database(), 1);
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.OptITF->limpia();
        Frm869::setTabCurrent(f.SSTab1, 3);
        grabar(f);
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Debe indicar si tiene saldo por regularizar del ITF")});
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
    });
}

// Each RUC check of the investment, the accountant, the representative and the partner columns,
// once with its message, tabs and focus.
TEST_F(ChequeosGrabar, CadaRucConSuMensajePestanasYFoco)
{
    // fijo(n, texto) opens the investment, types texto in box n and puts 1 in box 235 when n is
    // 232, otherwise in 234; fijo(231, kRuc) fills 231 and 234.
    const auto fijo = [](int n, const QString &texto) {
        return [n, texto](Frm869 &f) {
            inversion(f);
            f.setBoxText(n, texto);
            f.setBoxText(n == 232 ? 235 : 234, QStringLiteral("1"));
        };
    };
    // Selects document type "06" for the legal representative and enables box 226 before typing
    // texto into it.
    const auto representante = [](const QString &texto) {
        return [texto](Frm869 &f) {
            elige(f.cboTipDocRepLegal, QStringLiteral("06"));
            f.setBoxEnabled(226, true);
            f.setBoxText(226, texto);
        };
    };
    // Builds the focus getter that returns box n.
    const auto en = [](int n) { return [n](Frm869 &f) { return caja(f, n); }; };
    // Rows are named after the check they trip; each failing row expects tabs 5 and 0 and focus on
    // the offending box, and the last row, with a valid RUC, expects the save to go through.
    std::vector<Caso> tabla = {
        {"20: beneficiary 231 not valid", fijo(231, kRucMal), kRucInvalido, 5, 0, en(231)},
        {"21: beneficiary 231 the declarant", fijo(231, kRuc), kRucPropio, 5, 0, en(231)},
        {"22: beneficiary 232 not valid", fijo(232, kRucMal), kRucInvalido, 5, 0, en(232)},
        {"23: beneficiary 232 the declarant", fijo(232, kRuc), kRucPropio, 5, 0, en(232)},
        {"26: accountant not valid", [](Frm869 &f) { f.setBoxText(208, kRucMal); }, kRucInvalido, 5, 0, en(208)},
        {"28: representative not valid", representante(kRucMal), kRucInvalido, 5, 0, en(226)},
        {"29: representative the declarant", representante(kRuc), kRucPropio, 5, 0, en(226)},
        {"representative's valid RUC", representante(llena::rucValido("2011122233")), QString()},
    };
    // socio(k, numero) completes partner k, chooses type "06", types numero in box 250+k, then
    // scrolls the partner columns to 1 before Grabar.
    const auto socio = [](int k, const QString &numero) {
        return [k, numero](Frm869 &f) {
            socioCompleto(f, k);
            elige(f.CmbTipDoc(k), QStringLiteral("06"));
            f.setBoxText(250 + k, numero);
            f.HScrollSocios->setValue(1);
        };
    };
    // Indexed by k; partners 1 to 4 each get an invalid RUC in box 250+k, with the tabs expected
    // to stay as set.
    static const char *const kColumnas[] = {"column 1", "column 2", "column 3", "column 4", "column 5"};
    for (int k = 1; k < 5; ++k)
        tabla.push_back({kColumnas[k], socio(k, kRucMal), kRucInvalido, -1, -1, en(250 + k)});
    // Partner 2 carrying the declarant's own RUC gets the own-RUC message.
    tabla.push_back({"partner check b", socio(2, kRuc), kRucPropio, -1, -1, en(252)});
    casos(tabla);
}

TEST_F(ChequeosGrabar, PrimeroQueFalla)
{
    // A RUC made from ten digits plus its computed check digit, valid and different from kRuc.
    const QString otroRuc = llena::rucValido("2011122233");
    casos({
        {"agrarian date typed in part",
         [](Frm869 &f) {
             // Agrarian option with a date whose year is cut short: SSTab1 goes to 0 and the focus
             // to MkePeriodo.
             f.OptAgraria->selecciona(1);
             Frm869::setDateText(f.MkePeriodo, QStringLiteral("15/11/20"));
         },
         kFecha, 0, -1, [](Frm869 &f) -> QWidget * { return f.MkePeriodo; }},
        {"agrarian date outside 2004",
         [](Frm869 &f) {
             f.OptAgraria->selecciona(1);
             // A complete date, but in 2003, fails the same check.
             Frm869::setDateText(f.MkePeriodo, QStringLiteral("15/11/2003"));
         },
         kFecha, 0, -1, [](Frm869 &f) -> QWidget * { return f.MkePeriodo; }},
        {"a partner's DNI left empty, the column off screen",
         [](Frm869 &f) {
             // Partner 1's DNI is emptied and the columns scrolled to 2; the DNI message is
             // expected with tabs and focus left as set.
             socioCompleto(f, 1);
             f.setBoxText(251, QString());
             f.HScrollSocios->setValue(2);
         },
         kDni},
        {"a partner's RUC not valid",
         [](Frm869 &f) {
             socioCompleto(f, 0);
             elige(f.CmbTipDoc(0), QStringLiteral("06"));
             f.setBoxText(250, QStringLiteral("20512345672"));
             f.HScrollSocios->setValue(1);
         },
         kRucInvalido, -1, -1, [](Frm869 &f) { return caja(f, 250); }},
        {"230 below 234 + 235",
         [](Frm869 &f) {
             // 300 + 201 = 501 exceeds 500 and blocks the save; in the next row 300 + 200 = 500
             // passes.
             inversion(f);
             f.setBoxText(230, QStringLiteral("500"));
             f.setBoxText(234, QStringLiteral("300"));
             f.setBoxText(235, QStringLiteral("201"));
         },
         QStringLiteral("La casilla 230 no puede ser menor que la suma de las casillas 234 y 235."), 5, 0,
         [](Frm869 &f) { return caja(f, 230); }},
        {"230 equal to 234 + 235",
         [](Frm869 &f) {
             f.setBoxText(230, QStringLiteral("500"));
             f.setBoxText(234, QStringLiteral("300"));
             f.setBoxText(235, QStringLiteral("200"));
         },
         QString()},
        {"the same beneficiary twice",
         [otroRuc](Frm869 &f) {
             // The same valid RUC in both beneficiary boxes trips the distinct-beneficiaries
             // check, with focus on 231.
             inversion(f);
             f.setBoxText(231, otroRuc);
             f.setBoxText(232, otroRuc);
         },
         QStringLiteral("Los RUC de los principales beneficiarios deben ser distintos."), 5, 0,
         [](Frm869 &f) { return caja(f, 231); }},
        {"the declarant as its own accountant",
         [](Frm869 &f) { f.setBoxText(208, kRuc); },
         QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente."), 5, 0, [](Frm869 &f) { return caja(f, 208); }},
        {"the representative's DNI of 7 digits, its box disabled",
         [](Frm869 &f) {
             // A seven-digit DNI in a disabled box: the DNI message appears, and the focus only
             // has to avoid box 226.
             elige(f.cboTipDocRepLegal, QStringLiteral("01"));
             f.setBoxText(226, QStringLiteral("1234567"));
             f.setBoxEnabled(226, false);
         },
         kDni, 5, 0, nullptr, [](Frm869 &f) { return caja(f, 226); }},
        {"a partner's joining date typed in part",
         [](Frm869 &f) {
             // Partner 2's joining date typed in part sends both tabs to 5 and the focus to
             // MaskEdBox.at(8).
             socioCompleto(f, 2);
             Frm869::setDateText(f.MaskEdBox.at(8), QStringLiteral("01/11/20"));
         },
         kFecha, 5, 5, [](Frm869 &f) -> QWidget * { return f.MaskEdBox.at(8); }},
        {"a rectification of nothing",
         [](Frm869 &f) {
             // A rectification with neither concept checked fails on SSTab1 page 0, leaving the
             // focus on Grabar.
             f.OptRectifica->selecciona(1);
             f.ChkRenta->setChecked(false);
             f.ChkITF->setChecked(false);
         },
         QStringLiteral("Ingrese el concepto que rectifica"), 0},
        {"the ITF alone: the partners are not checked",
         [](Frm869 &f) {
             // With only ITF rectified, an invalid partner RUC and a one-digit box 226 must not
             // block the save.
             f.OptRectifica->selecciona(1);
             f.ChkITF->setChecked(true);
             socioCompleto(f, 0);
             elige(f.CmbTipDoc(0), QStringLiteral("06"));
             f.setBoxText(250, QStringLiteral("20512345672"));
             f.setBoxText(226, QStringLiteral("1"));
         },
         QString()},
    });
}
