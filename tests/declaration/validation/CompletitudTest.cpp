// Grabar's completeness check: the same rules in another order, silent, stopping at the first.

#include "tests/declaration/validation/CasosConsistencia.h"

#include <QRadioButton>

// Runs Grabar's check on the case tables shared with Validar's tests, and on cases of its own.
// Each case starts from the valid declaration.
class Completitud : public CasosConsistencia {
protected:
    // Runs the check and makes sure it wrote, showed and moved nothing.
    bool completa(Frm869 &f)
    {
        // Removes the message file, clears the captured messages and sets a sentinel in gsMensaje.
        // Afterwards each of these must be untouched, which shows the check wrote and showed
        // nothing.
        QFile::remove(folder() + QStringLiteral("Mens.txt"));
        mensajes.clear();
        core::gsMensaje = QStringLiteral("antes");
        // The current page and focus are recorded so the check can be shown not to move either
        // one.
        const int pagina = f.SSTab1->currentIndex();
        QWidget *foco = QApplication::focusWidget();
        const bool r = f.DeclaracionCompleta();
        EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("Mens.txt")));
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(core::gsMensaje, QStringLiteral("antes"));
        EXPECT_EQ(f.SSTab1->currentIndex(), pagina);
        EXPECT_EQ(QApplication::focusWidget(), foco);
        return r;
    }

    // Each case's answer: complete exactly when Validar lists nothing, unless the case says.
    void responde(const std::vector<Caso> &tabla)
    {
        porCaso(tabla, [this](Frm869 &f, const Caso &c) {
            // The expected answer is complete exactly when the case lists no lines, unless the
            // case sets its own answer.
            EXPECT_EQ(completa(f), c.completa.value_or(c.lineas.isEmpty()));
        });
    }
};

// Every case table of Validar runs through the check, with the vehicle tables placed last.
TEST_F(Completitud, CadaCasoDeValidarResponde)
{
    // The vehicle cases last: they take the UIT of 2003 away.
    for (const auto &tabla :
         {casosRectificacionSoloDelITF(), casosTelefono(), casosExoneracionYConvenios(), casosRegimenDeLaAmazonia(),
          casosBalanceDeComprobacion(), casosLimiteDeLaCasilla150(), casosEstadosFinancieros(), casosSinActivoAjustado(),
          casosCasillasParesYAlternas(), casosDetalleContra3UIT(), casosDeuda(), casosInformacionComplementaria(),
          casosITF(), casosVehiculosYSocios()})
        responde(tabla);
}

TEST_F(Completitud, SinDeclaranteNoSeRechaza)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // No declarant is selected (index −1). The check then answers complete although nothing
        // else was changed.
        f.CmbRuc->setCurrentIndex(-1);
        EXPECT_TRUE(completa(f));
    });
}

TEST_F(Completitud, RectificacionSoloDelITF)
{
    // A rectification of the ITF alone. The fields cleared below would fail their rules if the
    // income tax were checked.
    const auto soloItf = [](Frm869 &f) {
        f.OptRectifica->selecciona(1);
        f.ChkRenta->setChecked(false);
        f.ChkITF->setChecked(true);
        f.setBoxText(155, QStringLiteral("1,000"));
        f.setBoxText(156, QStringLiteral("1,000"));
        // None of this counts without the income tax.
        f.OptDomiciliado->limpia();
        f.setBoxText(226, QString());
        f.setBoxText(876, QString());
        f.setBoxText(461, QString());
        f.setBoxText(400, QString());
        f.setBoxText(266, QStringLiteral("10"));
    };
    // The fourth field is passed as true, and false is the fifth, the answer expected. In these
    // cases Validar lists nothing while Grabar still refuses.
    responde({{"complete", soloItf, {}},
              {"no form of payment",
               [&](Frm869 &f) {
                   soloItf(f);
                   f.setTipoPago(QStringLiteral("X"));
               },
               {},
               true,
               false},
              {"cheque without bank",
               [&](Frm869 &f) {
                   soloItf(f);
                   f.setTipoPago(QStringLiteral("C"));
                   f.setBanco(QStringLiteral("XX"));
                   f.setNroCheque(QStringLiteral("123"));
               },
               {},
               true,
               false}});
}

TEST_F(Completitud, DatosDelCheque)
{
    const auto pago = [](const char *tipo, const char *banco, const char *cheque) {
        return [=](Frm869 &f) {
            f.setTipoPago(QString::fromLatin1(tipo));
            f.setBanco(QString::fromLatin1(banco));
            f.setNroCheque(QString::fromLatin1(cheque));
        };
    };
    // A cheque is refused with bank "XX", an empty bank, cheque number 0, an empty cheque, or a
    // bank of blanks. A cheque number of blanks, a valid bank and cheque, and cash without a bank
    // are accepted.
    responde({{"bank XX", pago("C", "XX", "123"), {}, true, false},
              {"no bank", pago("C", "", "123"), {}, true, false},
              {"cheque 0", pago("C", "02", "0"), {}, true, false},
              {"no cheque", pago("C", "02", ""), {}, true, false},
              {"bank of blanks", pago("C", " ", "123"), {}, true, false},
              {"cheque of blanks", pago("C", "02", "   "), {}},
              {"bank and cheque", pago("C", "02", "123"), {}},
              {"cash, no bank", pago("E", "", ""), {}}});
}

TEST_F(Completitud, FechaDelSectorAgrario)
{
    const auto fecha = [](const char *texto) {
        return [=](Frm869 &f) {
            f.OptAgraria->selecciona(1);
            Frm869::setDateText(f.MkePeriodo, QString::fromLatin1(texto));
        };
    };
    // Only the 2004 date is accepted. A 2003 date, 30 February and an empty date are refused with
    // nothing listed by Validar.
    responde({{"2003", fecha("15/03/2003"), {}, true, false},
              {"30 February", fecha("30/02/2004"), {}, true, false},
              {"empty", fecha(""), {}, true, false},
              {"2004", fecha("15/03/2004"), {}}});
}

TEST_F(Completitud, ColumnasDeSocios)
{
    // Fills partner row one: type index 1, a name, share 10 in box 265, and birth and joining
    // dates. The document fields are enabled or disabled together, and the joining-date box is
    // always disabled.
    const auto socio = [](bool documentos, const char *ingreso) {
        return [=](Frm869 &f) {
            f.cboTipoSocio240->setCurrentIndex(1);
            f.TxtAccion[10]->setText(QStringLiteral("SOCIO UNO"));
            f.setBoxText(265, QStringLiteral("10"));
            Frm869::setDateText(f.MaskEdBox[1], QStringLiteral("15/06/1970"));
            Frm869::setDateText(f.MaskEdBox[6], QString::fromLatin1(ingreso));
            for (QWidget *w : std::initializer_list<QWidget *>{f.CmbTipDoc245, f.box(250), f.cboPais260})
                w->setEnabled(documentos);
            f.MaskEdBox[6]->setEnabled(false);
        };
    };
    // A lone share, enabled but empty document fields, and a missing joining date are refused. A
    // row whose document fields are disabled is accepted.
    responde({{"only a share", [](Frm869 &f) { f.setBoxText(266, QStringLiteral("10")); }, {}, true, false},
              {"document fields disabled", socio(false, "01/02/2000"), {}},
              {"document fields enabled and empty", socio(true, "01/02/2000"), {}, true, false},
              {"no joining date, its box disabled", socio(false, ""), {}, true, false}});
}

TEST_F(Completitud, UnParFallidoMarcaErroresSinMensaje)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // With only box 400 emptied, the check answers false and raises giHayErrores from 0 to 1,
        // while completa confirms that no message was shown.
        f.setBoxText(400, QString());
        core::giHayErrores = 0;
        EXPECT_FALSE(completa(f));
        EXPECT_EQ(core::giHayErrores, 1);
    });
}

TEST_F(Completitud, LasConsultasQueAlcanza)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        declaracion::Uit &uit = f.motor().uit();
        // Recognisable totals, so any recomputation of the balance totals would show up as a
        // change.
        const balance::Totales marca = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

        // The trial balance shown and empty: the totals are not computed again.
        Frm869::setTabVisible(f.SSTab3, 3, true);
        // With the trial balance page shown and the check refusing, neither the totals nor the UIT
        // of the exercise are touched.
        f.aTotBalance = marca;
        uit.sUITEjercicio = QStringLiteral("sin consultar");
        EXPECT_FALSE(completa(f));
        EXPECT_EQ(f.aTotBalance, marca);
        EXPECT_EQ(uit.sUITEjercicio, QStringLiteral("sin consultar"));

        // Without the trial balance: the UIT of 2003 is not looked up when 876 is blank.
        Frm869::setTabVisible(f.SSTab3, 3, false);
        // Without the trial balance and with 876 blank, the check refuses before looking up the
        // 2003 UIT, though the current UIT is loaded.
        f.setBoxText(876, QString());
        EXPECT_FALSE(completa(f));
        EXPECT_EQ(uit.sUITEjercicio, QStringLiteral("sin consultar"));
        EXPECT_EQ(uit.sUIT, QStringLiteral("3200"));

        // Once 876 has a value the check accepts, and by then the 2003 UIT has been looked up.
        f.setBoxText(876, QStringLiteral("100"));
        EXPECT_TRUE(completa(f));
        EXPECT_EQ(uit.sUITEjercicio, QStringLiteral("3100"));
    });
}

TEST_F(Completitud, GrabarGuardaElEstado)
{
    // Reads ESTADO of the declarant's header row. An empty QVariant means no row exists.
    const auto estado = [this]() -> QVariant {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D='") + QString::fromLatin1(kRuc)
                                            + QStringLiteral("'"));
        return rs->EOF_() ? QVariant() : QVariant(rs->field(QStringLiteral("ESTADO")).toLongLong());
    };
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // Saving the valid declaration stores state 0; after 876 is emptied, saving stores state
        // 9.
        f.CmdGrabar_Click();
        EXPECT_EQ(estado(), QVariant(0ll));
        f.setBoxText(876, QString());
        f.CmdGrabar_Click();
        EXPECT_EQ(estado(), QVariant(9ll));
    });
}
