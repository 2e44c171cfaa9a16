// Validar's format checks: the first that fails shows its message, selects its pages, moves the
// focus and ends the check; the list written before stays as it was.

#include "tests/declaration/validation/ValidacionFixture.h"

#include "declaration/validation/Reglas.h"

#include <QPushButton>
#include <QScrollBar>

namespace {

// kRucInvalido is the RUC every "no es Válido" case uses. kOtroRuc and kTercerRuc are accepted as
// two distinct third-party RUCs.
const QString kRucDeclarante = QStringLiteral("20512345671");
const QString kOtroRuc = QStringLiteral("20600987659");
const QString kTercerRuc = QStringLiteral("20451877233");
const QString kRucInvalido = QStringLiteral("12345678901");

} // namespace

class Formato : public ValidacionFixture {
protected:
    // One row of a table: a name for the trace, a change applied to a valid declaration, and what
    // valida must show afterwards.
    struct Caso {
        const char *nombre;
        std::function<void(Frm869 &)> cambia;
        QString mensaje = {};                       // empty: every check passes
        int pagina1 = -1, pagina4 = -1;             // -1: as they were (3 and 1)
        std::function<QWidget *(Frm869 &)> foco = nullptr; // empty: where it was (Validar)
        QStringList lineas = {};                    // what the consistency rules listed
    };

    // The Amazon investment opened (box 150 above 0), without inconsistencies.
    static void inversion(Frm869 &f)
    {
        // Box 230 is 1,000 so the sum cases have a fixed limit: 600 + 400 = 1,000 passes, while
        // 600 + 401 = 1,001 exceeds it and fails.
        f.setBoxText(106, QStringLiteral("100,000"));
        f.setBoxText(150, QStringLiteral("10"));
        f.setBoxText(230, QStringLiteral("1,000"));
    }

    // Each row gets a freshly opened form, so no row's change or focus carries over to the next
    // one.
    void casos(const std::vector<Caso> &tabla)
    {
        for (const Caso &c : tabla) {
            SCOPED_TRACE(c.nombre);
            abre(0, {}, [&](Frm869 &f) {
                declaracionValida(f);
                if (c.cambia)
                    c.cambia(f);
                // Known pages and focus are set after the change. A passing check is then seen as
                // pages 3 and 1 and focus still on CmdValidar.
                declaracion::Reglas::seleccionaPagina(f.SSTab1, 3);
                declaracion::Reglas::seleccionaPagina(f.SSTab4, 1);
                f.CmdValidar->setFocus(Qt::OtherFocusReason);
                // Pending events run first so the focus set just above is in place before it is
                // asserted.
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), f.CmdValidar);

                // valida must return true exactly when the row expects no message, and a failure
                // must show exactly one critical message.
                EXPECT_EQ(valida(f), c.mensaje.isEmpty());
                if (c.mensaje.isEmpty()) {
                    EXPECT_TRUE(mensajes.empty());
                } else {
                    ASSERT_EQ(mensajes.size(), 1u);
                    EXPECT_EQ(mensajes[0].text, c.mensaje);
                    EXPECT_EQ(mensajes[0].style, ui::vbCritical);
                    EXPECT_EQ(mensajes[0].title, Frm869::caption());
                }
                EXPECT_EQ(f.SSTab1->currentIndex(), c.pagina1 < 0 ? 3 : c.pagina1);
                EXPECT_EQ(f.SSTab4->currentIndex(), c.pagina4 < 0 ? 1 : c.pagina4);
                QWidget *esperado = c.foco ? c.foco(f) : f.CmdValidar;
                EXPECT_EQ(QApplication::focusWidget(), esperado)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
                // The list as the consistency rules left it.
                EXPECT_EQ(mens(), bytes(c.lineas));
                // The error flag is 1 only when the consistency rules listed lines. gsMensaje
                // holds the last listed line, or stays "antes" when nothing was listed.
                EXPECT_EQ(core::giHayErrores, c.lineas.isEmpty() ? 0 : 1);
                EXPECT_EQ(core::gsMensaje, c.lineas.isEmpty() ? QStringLiteral("antes") : c.lineas.last());
            });
        }
    }

    // The focus target is looked up on the form each row opens, because every row gets a new form.
    static std::function<QWidget *(Frm869 &)> caja(int n)
    {
        return [n](Frm869 &f) -> QWidget * { return f.box(n); };
    }
};

TEST_F(Formato, InversionContadorYRepresentante)
{
    const QString contador = QStringLiteral("Información Complementaria : ");
    casos({
        {"ITF alone: none runs",
         [](Frm869 &f) {
             // With an ITF-only rectification, even the invalid accountant RUC in box 208 produces
             // no message, so no format check runs.
             f.OptRectifica->selecciona(1);
             f.ChkRenta->setChecked(false);
             f.ChkITF->setChecked(true);
             f.setBoxText(155, QStringLiteral("1,000"));
             f.setBoxText(156, QStringLiteral("1,000"));
             f.setBoxText(208, kRucInvalido);
         },
         {}},
        {"untouched", nullptr, {}},
        {"the first failure wins",
         [](Frm869 &f) {
             // Both an invalid accountant RUC and an impossible date are set, but only the RUC
             // message appears. The two accountant lines from the consistency rules are still
             // listed.
             f.setBoxText(208, kRucInvalido);
             Frm869::setDateText(f.MaskEdBox[1], QStringLiteral("30/02/2004"));
         },
         QStringLiteral("El RUC del Contador no es Válido."), 5, 0, caja(208),
         {contador + QStringLiteral("Debe ingresar el código de la zona de colegiatura del contador"),
          contador + QStringLiteral("Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador")}},
        {"beneficiary is the declarant",
         [](Frm869 &f) {
             inversion(f);
             f.setBoxText(231, kRucDeclarante);
             f.setBoxText(234, QStringLiteral("10"));
         },
         QStringLiteral("El RUC del principal beneficiario de la reinversión en la Amazonía no puede ser igual al RUC del "
                        "Contribuyente."),
         5, 0, caja(231)},
        {"second beneficiary invalid",
         [](Frm869 &f) {
             inversion(f);
             // Ten digits instead of eleven makes this RUC invalid.
             f.setBoxText(232, QStringLiteral("2060098765"));
             f.setBoxText(235, QStringLiteral("10"));
         },
         QStringLiteral("El del principal beneficiario de la reinversión en la Amazonía RUC no es Válido."), 5, 0, caja(232)},
        {"230 equal to 234 + 235",
         [](Frm869 &f) {
             inversion(f);
             f.setBoxText(231, kOtroRuc);
             f.setBoxText(232, kTercerRuc);
             f.setBoxText(234, QStringLiteral("600"));
             f.setBoxText(235, QStringLiteral("400"));
         },
         {}},
        {"230 one unit short",
         [](Frm869 &f) {
             inversion(f);
             f.setBoxText(231, kOtroRuc);
             f.setBoxText(232, kTercerRuc);
             f.setBoxText(234, QStringLiteral("600"));
             f.setBoxText(235, QStringLiteral("401"));
         },
         QStringLiteral("La casilla 230 (Inversión en la Amazonía)  no puede ser menor que la suma de las casillas 234 y "
                        "235."),
         5, 0, caja(230)},
        {"first beneficiary invalid",
         [](Frm869 &f) {
             inversion(f);
             f.setBoxText(231, QStringLiteral("2060098765"));
             f.setBoxText(234, QStringLiteral("10"));
         },
         QStringLiteral("El RUC del principal beneficiario de la reinversión en la Amazonía no es Válido."), 5, 0, caja(231)},
        {"second beneficiary is the declarant",
         [](Frm869 &f) {
             inversion(f);
             f.setBoxText(232, kRucDeclarante);
             f.setBoxText(235, QStringLiteral("10"));
         },
         QStringLiteral("El del principal beneficiario de la reinversión en la Amazonía RUC no puede ser igual al RUC del "
                        "Contribuyente."),
         5, 0, caja(232)},
        {"accountant is the declarant",
         [](Frm869 &f) { f.setBoxText(208, kRucDeclarante); },
         QStringLiteral("El RUC del Contador no puede ser igual al RUC del Contribuyente."), 5, 0, caja(208),
         {contador + QStringLiteral("Debe ingresar el código de la zona de colegiatura del contador"),
          contador + QStringLiteral("Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador")}},
        {"representative's RUC invalid",
         [](Frm869 &f) {
             // Document type "06" makes box 226 a RUC, checked for validity and against the
             // declarant.
             elige(f.cboTipDocRepLegal, QStringLiteral("06"));
             f.setBoxEnabled(226, true);
             f.setBoxText(226, kRucInvalido);
         },
         QStringLiteral("El RUC no es Válido."), 5, 0, caja(226)},
        {"representative is the declarant",
         [](Frm869 &f) {
             elige(f.cboTipDocRepLegal, QStringLiteral("06"));
             f.setBoxEnabled(226, true);
             f.setBoxText(226, kRucDeclarante);
         },
         QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente."), 5, 0, caja(226)},
        {"representative's valid RUC", 
         [](Frm869 &f) {
             elige(f.cboTipDocRepLegal, QStringLiteral("06"));
             f.setBoxEnabled(226, true);
             f.setBoxText(226, kOtroRuc);
         },
         {}},
        {"representative's DNI of 7, box enabled",
         [](Frm869 &f) {
             // A 7-character DNI fails whether box 226 is enabled or not. Only the focus differs:
             // the disabled box cannot take it, so it stays on Validar.
             elige(f.cboTipDocRepLegal, QStringLiteral("01"));
             f.setBoxText(226, QStringLiteral("1234567"));
             f.setBoxEnabled(226, true);
         },
         QStringLiteral("El DNI o LE debe ser de 8 dígitos."), 5, 0, caja(226)},
        {"representative's DNI of 7, box disabled",
         [](Frm869 &f) {
             elige(f.cboTipDocRepLegal, QStringLiteral("01"));
             f.setBoxText(226, QStringLiteral("1234567"));
             f.setBoxEnabled(226, false);
         },
         QStringLiteral("El DNI o LE debe ser de 8 dígitos."), 5, 0, nullptr},
    });
}

TEST_F(Formato, MismosBeneficiariosYPuntero)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        inversion(f);
        f.setBoxText(231, kOtroRuc);
        f.setBoxText(232, kOtroRuc);
        f.setBoxText(234, QStringLiteral("10"));
        f.setBoxText(235, QStringLiteral("10"));
        // A wait cursor is set beforehand to show that a failing valida removes it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        EXPECT_FALSE(valida(f));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Leftover cursors are cleared so a failed expectation does not leak into later tests.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("Los RUC de los principales beneficiarios deben ser distintos."));
        EXPECT_EQ(QApplication::focusWidget(), f.box(231));
    });
}

TEST_F(Formato, DocumentosDeSocios)
{
    // Builds the change for partner k: a complete row, the document type, the number in box 250 +
    // k, and a scroll position.
    const auto socio = [](int k, const char *tipo, const QString &numero, int desplazamiento) {
        return [=](Frm869 &f) {
            socioCompleto(f, k);
            elige(f.CmbTipDoc(k), QString::fromLatin1(tipo));
            f.setBoxText(250 + k, numero);
            f.HScrollSocios->setValue(desplazamiento);
        };
    };
    const QString invalido = QStringLiteral("El RUC no es Válido.");
    const QString propio = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
    casos({
        {"partner 2, invalid RUC, shown", socio(1, "06", kRucInvalido, 1), invalido, -1, -1, caja(251)},
        {"partner 2, invalid RUC, scrolled away", socio(1, "06", kRucInvalido, 3), invalido},
        {"partner 2, the declarant's RUC, shown", socio(1, "06", kRucDeclarante, 1), propio, -1, -1, caja(251)},
        {"partner 1, the declarant's RUC, shown", socio(0, "06", kRucDeclarante, 1), propio},
        {"partner 3, DNI of 9", socio(2, "01", QStringLiteral("123456789"), 1), QStringLiteral("El DNI o LE debe ser de 8 dígitos."),
         -1, -1, caja(252)},
        {"partner 3, any 8 characters", socio(2, "01", QStringLiteral("ABCD  12"), 1), {}},
    });
}

TEST_F(Formato, Fechas)
{
    // The clock is fixed at 14/03/2005 so the "today" and "tomorrow" cases do not depend on the
    // real date. It is reset at the end.
    vb::setClock(QDateTime(QDate(2005, 3, 14), QTime(10, 0)));
    // The date's own page shown, so that it can take the focus.
    const auto agraria = [](int opcion, const char *fecha) {
        return [=](Frm869 &f) {
            declaracion::Reglas::seleccionaPagina(f.SSTab2, 1);
            f.OptAgraria->selecciona(opcion);
            Frm869::openField(f.MkePeriodo);
            Frm869::setDateText(f.MkePeriodo, QString::fromLatin1(fecha));
        };
    };
    const auto periodo = [](Frm869 &f) -> QWidget * { return f.MkePeriodo; };
    const auto fecha = [](int caja, const char *texto, int desplazamiento) {
        return [=](Frm869 &f) {
            socioCompleto(f, 0);
            Frm869::setDateText(f.MaskEdBox[caja], QString::fromLatin1(texto));
            f.HScrollSocios->setValue(desplazamiento);
        };
    };
    const auto caja = [](int i) { return [i](Frm869 &f) -> QWidget * { return f.MaskEdBox[i]; }; };
    // The two messages differ only in the case of "fecha". The agrarian period uses fd and the
    // partner dates use fp.
    const QString fd = QStringLiteral("La fecha no es Válida.");
    const QString fp = QStringLiteral("La Fecha no es Válida.");
    casos({
        {"agrarian 31/12/2004", agraria(1, "31/12/2004"), {}},
        {"agrarian 01/01/2005", agraria(1, "01/01/2005"), fd, 0, -1, periodo},
        {"agrarian 30/02/2004", agraria(1, "30/02/2004"), fd, 0, -1, periodo},
        {"not agrarian, 01/01/2005", agraria(0, "01/01/2005"), fd, 0, -1, periodo},
        {"not agrarian, 31/02/2004", agraria(0, "31/02/2004"), {}},
        {"born 29/02/2003", fecha(1, "29/02/2003", 1), fp, -1, -1, caja(1)},
        {"born 29/02/2004",
         [](Frm869 &f) {
             socioCompleto(f, 0);
             Frm869::setDateText(f.MaskEdBox[1], QStringLiteral("29/02/2004"));
             Frm869::setDateText(f.MaskEdBox[6], QStringLiteral("01/03/2004"));
         },
         {}},
        {"born 29/02/2003, column scrolled away", fecha(1, "29/02/2003", 4), fp, -1, -1, caja(1)},
        {"joined tomorrow", fecha(6, "15/03/2005", 1), fp, -1, -1, caja(6)},
        {"joined today", fecha(6, "14/03/2005", 1), {}},
        {"joined the day before birth", fecha(6, "14/06/1970", 3),
         QStringLiteral("La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor "
                        "que la fecha de nacimiento."),
         5},
        {"joined on the day of birth", fecha(6, "15/06/1970", 3), {}},
    });
    vb::setClock(QDateTime());
}

TEST_F(Formato, FilasDeSociosIncompletas)
{
    casos({
        {"only a share",
         [](Frm869 &f) { f.setBoxText(266, QStringLiteral("10")); },
         QStringLiteral("Debe consignar toda la información de los principales socios, asociados, participacionistas y "
                        "otros."),
         -1, -1, [](Frm869 &f) -> QWidget * { return f.cboTipoSocio241; }},
        {"complete", [](Frm869 &f) { socioCompleto(f, 3); }, {}},
    });
}

TEST_F(Formato, UnaFallaUnMensajeAunqueLaIdentificacionEsteIncompleta)
{
    casos({{"beneficiary is the declarant, ITF unanswered",
            [](Frm869 &f) {
                inversion(f);
                f.setBoxText(231, kRucDeclarante);
                f.setBoxText(234, QStringLiteral("10"));
                // The ITF question is left unanswered, yet only the beneficiary message appears:
                // one failure, one message.
                f.OptITF->limpia();
            },
            QStringLiteral("El RUC del principal beneficiario de la reinversión en la Amazonía no puede ser igual al RUC "
                           "del Contribuyente."),
            5, 0, caja(231)}});
}
