// The identification checks that gate the other tabs, and the two date checks.

#include "tests/declaration/validation/ValidacionFixture.h"

#include "declaration/validation/Reglas.h"

#include <QGroupBox>
#include <QPushButton>

class Identificacion : public ValidacionFixture {
protected:
    // A gate case: the expected message, the SSTab2 page, and the focus after ValidaContForm1
    // runs.
    struct Caso {
        const char *nombre;
        std::function<void(Frm869 &)> cambia;
        QString mensaje = {};                              // empty: every check passes
        int pestana = -1;                                  // SSTab2 afterwards; -1: as it was (0)
        std::function<QWidget *(Frm869 &)> foco = nullptr; // empty: where it was (Validar)
    };

    // With declarante false, the valid declaration is not filled in, so the declarant check is the
    // one that fails.
    void casos(const std::vector<Caso> &tabla, bool declarante = true)
    {
        for (const Caso &c : tabla) {
            SCOPED_TRACE(c.nombre);
            abre(0, {}, [&](Frm869 &f) {
                if (declarante)
                    declaracionValida(f);
                if (c.cambia)
                    c.cambia(f);
                declaracion::Reglas::seleccionaPagina(f.SSTab1, 3);
                declaracion::Reglas::seleccionaPagina(f.SSTab2, 0);
                f.CmdValidar->setFocus(Qt::OtherFocusReason);
                // A wait cursor is set before the call: a pass must leave it and a failure must
                // remove it.
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                // Messages are cleared so only those from ValidaContForm1 are counted.
                mensajes.clear();

                const bool bien = f.ValidaContForm1();
                EXPECT_EQ(bien, c.mensaje.isEmpty());
                if (bien) {
                    EXPECT_TRUE(mensajes.empty());
                    EXPECT_EQ(f.SSTab1->currentIndex(), 3);
                    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
                } else {
                    ASSERT_EQ(mensajes.size(), 1u);
                    EXPECT_EQ(mensajes[0].text, c.mensaje);
                    EXPECT_EQ(mensajes[0].style, ui::vbCritical);
                    EXPECT_EQ(mensajes[0].title, Frm869::caption());
                    // A failed gate moves SSTab1 to page 0; a pass leaves it at 3.
                    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
                    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
                }
                while (QGuiApplication::overrideCursor())
                    QGuiApplication::restoreOverrideCursor();
                EXPECT_EQ(f.SSTab2->currentIndex(), c.pestana < 0 ? 0 : c.pestana);
                QWidget *esperado = c.foco ? c.foco(f) : f.CmdValidar;
                EXPECT_EQ(QApplication::focusWidget(), esperado)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            });
        }
    }

    // Unanswered option groups send the focus to the cancel button, which every "salir" row
    // expects.
    static QWidget *salir(Frm869 &f) { return f.CmdCancelar; }
};

TEST_F(Identificacion, SinDeclarante)
{
    casos({{"nothing chosen", nullptr, QStringLiteral("Debe seleccionar un Contribuyente."), -1,
            [](Frm869 &f) -> QWidget * { return f.CmbRuc; }}},
          false);
}

TEST_F(Identificacion, DatosGeneralesYExoneracion)
{
    const auto numeroOrden = [](Frm869 &f) -> QWidget * { return f.TxtNumOrdenF3847; };
    casos({
        {"valid", nullptr},
        {"ITF unanswered", [](Frm869 &f) { f.OptITF->limpia(); },
         QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
                        "efectivo o Medios de Pago.")},
        {"telephone of 5", [](Frm869 &f) { f.TxtTelefono->setText(QStringLiteral("12345")); },
         QStringLiteral("Ingrese su número de teléfono o un número de referencia."), -1,
         [](Frm869 &f) -> QWidget * { return f.TxtTelefono; }},
        {"telephone of 6", [](Frm869 &f) { f.TxtTelefono->setText(QStringLiteral("123456")); }},
        {"declaration exists", [](Frm869 &f) { f.sDeclNueva = QStringLiteral("N"); },
         QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
                        "contribuyente."),
         -1, [](Frm869 &f) -> QWidget * { return f.CmbRuc; }},
        {"agrarian unanswered",
         [](Frm869 &f) {
             // The question is only asked when option 0 is enabled, so the option is cleared and
             // re-enabled.
             f.OptAgraria->limpia();
             f.OptAgraria->setHabilitado(0, true);
         },
         QStringLiteral("Indique si esta acogido o no a la ley de prom. agraria."), -1, salir},
        {"agrarian date 31/02/2004",
         [](Frm869 &f) {
             f.OptAgraria->selecciona(1);
             Frm869::openField(f.MkePeriodo);
             Frm869::setDateText(f.MkePeriodo, QStringLiteral("31/02/2004"));
         },
         QStringLiteral("Registre la fecha correctamente."), 1, [](Frm869 &f) -> QWidget * { return f.MkePeriodo; }},
        {"rectification unanswered", [](Frm869 &f) { f.OptRectifica->limpia(); },
         QStringLiteral("Indique si la presente declaración rectifica o sustituye a otra."), -1, salir},
        {"exoneration unanswered",
         [](Frm869 &f) {
             f.OptTipoCont->limpia();
             f.OptTipoCont->setHabilitado(1, true);
         },
         QStringLiteral("Indique si esta exonerado totalmente del impuesto a la renta."), 1, salir},
        // The gate reads the "Yes" button of the exoneration (Validar's rule reads the "No").
        {"exoneration unanswered, only its Yes enabled",
         [](Frm869 &f) {
             f.OptTipoCont->limpia();
             f.OptTipoCont->setHabilitado(0, false);
             f.OptTipoCont->setHabilitado(1, true);
         },
         QStringLiteral("Indique si esta exonerado totalmente del impuesto a la renta."), 1, salir},
        {"exoneration unanswered, only its No enabled",
         [](Frm869 &f) {
             f.OptTipoCont->limpia();
             f.OptTipoCont->setHabilitado(0, true);
             f.OptTipoCont->setHabilitado(1, false);
         }},
        {"no legal basis", [](Frm869 &f) { f.TxtBaseLegal->setText(QStringLiteral(" ")); },
         QStringLiteral("Ingrese la base legal."), 1, [](Frm869 &f) -> QWidget * { return f.TxtBaseLegal; }},
        {"order number of 9", [](Frm869 &f) { f.TxtNumOrdenF3847->setText(QStringLiteral("123456789")); },
         QStringLiteral("Ingrese correctamente el número de orden del formulario con el que comunicó la exoneración."), 1,
         numeroOrden},
        {"order number of 7, box disabled",
         [](Frm869 &f) {
             f.TxtNumOrdenF3847->setText(QStringLiteral("1234567"));
             Frm869::closeField(f.TxtNumOrdenF3847);
         }},
        {"domicile unanswered", [](Frm869 &f) { f.OptDomiciliado->limpia(); },
         QStringLiteral("Indique la condición de domicilio."), 1, salir},
        {"agreement unanswered",
         [](Frm869 &f) {
             f.OptConvEstab->limpia();
             f.OptConvEstab->setHabilitado(0, true);
         },
         QStringLiteral("Indique si tiene o no convenio de estabilidad."), -1, salir},
        {"agreement order number of 3",
         [](Frm869 &f) {
             // A 3-character agreement order number fails with the focus on its field, when the
             // field is open.
             f.OptConvEstab->selecciona(1);
             Frm869::openField(f.TxtNumOrdenF3859);
             f.TxtNumOrdenF3859->setText(QStringLiteral("123"));
         },
         QStringLiteral("Registre correctamente el número de orden del formulario con el que comunicó el Convenio de "
                        "Estabilidad."),
         -1, [](Frm869 &f) -> QWidget * { return f.TxtNumOrdenF3859; }},
        // Checked whether its box is enabled or not; a disabled box cannot take the focus.
        {"agreement order number, box disabled",
         [](Frm869 &f) {
             f.OptConvEstab->selecciona(1);
             f.TxtNumOrdenF3859->setText(QStringLiteral("123"));
             Frm869::closeField(f.TxtNumOrdenF3859);
         },
         QStringLiteral("Registre correctamente el número de orden del formulario con el que comunicó el Convenio de "
                        "Estabilidad."),
         -1},
    });
}

TEST_F(Identificacion, RegimenDeLaAmazonia)
{
    // The Amazon page shown, the frames enabled, under the law with the fiscal domicile there and
    // every registry field filled: each case takes one thing away.
    const auto amazonia = [](std::function<void(Frm869 &)> cambia) {
        // Sets every answer and field to a passing state, then applies the case's change last so
        // that exactly one thing is taken away.
        return [cambia](Frm869 &f) {
            Frm869::setTabVisible(f.SSTab2, 2, true);
            f.OptLeyAmazonia->selecciona(1);
            f.OptUbicAmazonia->selecciona(0);
            f.OptDomFiscal->selecciona(1);
            f.OptZona->selecciona(0);
            // Whatever the answers' handlers made of them.
            f.Frame19->setEnabled(true);
            f.Frame21->setEnabled(true);
            f.TxtUbigeo->setText(QStringLiteral("160101"));
            for (CajaTexto *c : {f.TxtOfReg, f.TxtFicha, f.TxtFolio, f.TxtAsiento, f.TxtActFijAmazonia}) {
                Frm869::openField(c);
                c->setText(QStringLiteral("1"));
            }
            if (cambia)
                cambia(f);
        };
    };
    const auto blanco = [&](CajaTexto *Frm869::*campo) {
        // Two spaces count as blank, so the check trims before testing for emptiness.
        return amazonia([campo](Frm869 &f) { (f.*campo)->setText(QStringLiteral("  ")); });
    };
    // Takes a pointer to a member so one helper serves every registry field as focus target.
    const auto campo = [](CajaTexto *Frm869::*c) { return [c](Frm869 &f) -> QWidget * { return f.*c; }; };
    casos({
        {"complete", amazonia(nullptr)},
        {"page hidden, nothing answered",
         [](Frm869 &f) {
             // With the Amazon page hidden, the unanswered questions raise no message.
             Frm869::setTabVisible(f.SSTab2, 2, false);
             f.OptLeyAmazonia->limpia();
             f.OptUbicAmazonia->limpia();
         }},
        {"law unanswered", amazonia([](Frm869 &f) { f.OptLeyAmazonia->limpia(); }),
         QStringLiteral("Señale si tiene acogimiento a la ley de amazonía."), 2, salir},
        {"law unanswered, its frame disabled",
         amazonia([](Frm869 &f) {
             // With Frame19 disabled, the unanswered law question is skipped.
             f.OptLeyAmazonia->limpia();
             f.Frame19->setEnabled(false);
         })},
        {"location unanswered", amazonia([](Frm869 &f) { f.OptUbicAmazonia->limpia(); }),
         QStringLiteral("Señale si esta ubicado en la amazonía."), 2, salir},
        {"neither: nothing more asked",
         amazonia([](Frm869 &f) {
             // Answering 0 to the law, or placing the fiscal domicile elsewhere, skips the
             // domicile and zone questions.
             f.OptLeyAmazonia->selecciona(0);
             f.OptDomFiscal->limpia();
             f.OptZona->limpia();
         })},
        {"domicile elsewhere: nothing more asked",
         amazonia([](Frm869 &f) {
             f.OptDomFiscal->selecciona(0);
             f.OptZona->limpia();
         })},
        {"domicile unanswered", amazonia([](Frm869 &f) { f.OptDomFiscal->limpia(); }),
         QStringLiteral("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde "
                        "tiene su administración y contabilidad."),
         2, salir},
        {"no zone", amazonia([](Frm869 &f) { f.OptZona->limpia(); }),
         QStringLiteral("Señale la zona a la que corresponde su domicilio."), 2, salir},
        {"geographic code blank", blanco(&Frm869::TxtUbigeo), QStringLiteral("Señale el ubigeo al que corresponde su zona."),
         2, [](Frm869 &f) -> QWidget * { return f.CmdZona1; }},
        {"registry office blank", blanco(&Frm869::TxtOfReg), QStringLiteral("Ingrese la oficina registral."), 2,
         campo(&Frm869::TxtOfReg)},
        {"volume blank", blanco(&Frm869::TxtFicha), QStringLiteral("Ingrese el tomo o ficha."), 2, campo(&Frm869::TxtFicha)},
        {"folio blank", blanco(&Frm869::TxtFolio), QStringLiteral("Ingrese el folio."), 2, campo(&Frm869::TxtFolio)},
        {"entry blank", blanco(&Frm869::TxtAsiento), QStringLiteral("Ingrese el asiento."), 2, campo(&Frm869::TxtAsiento)},
        {"fixed assets blank", blanco(&Frm869::TxtActFijAmazonia),
         QStringLiteral("Monto de activos fijos al 31/12/2004 ubicados en la Amazonia."), 2,
         campo(&Frm869::TxtActFijAmazonia)},
    });
}

TEST_F(Identificacion, ChequeoDeFechas)
{
    // The clock is fixed at the last second of 14/03/2005. ValidaPer accepts 14/03/2005 but
    // rejects 15/03/2005.
    vb::setClock(QDateTime(QDate(2005, 3, 14), QTime(23, 59, 59)));
    const struct {
        const char *fecha;
        bool periodo, per;
    } casos[] = {
        {"31/12/2004", true, true},  {"01/01/2005", false, true}, {"31/12/2003", false, true},
        {"31/02/2004", true, true},  {"00/05/2004", true, true},  {"15/13/2004", false, false},
        {"1_/05/2004", false, false}, {"01/01/1850", false, true}, {"31/12/1849", false, false},
        {"14/03/2005", false, true}, {"15/03/2005", false, false},
    };
    abre(0, {}, [&](Frm869 &f) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.fecha);
            Frm869::setDateText(f.MkePeriodo, QString::fromLatin1(c.fecha));
            Frm869::setDateText(f.MaskEdBox[3], QString::fromLatin1(c.fecha));
            // The mask must hold the exact text written, so that each verdict depends on the date
            // rather than on how the mask stored it.
            ASSERT_EQ(Frm869::dateText(f.MkePeriodo), QString::fromLatin1(c.fecha));
            EXPECT_EQ(f.ValidaPeriodo(), c.periodo);
            EXPECT_EQ(f.ValidaPer(f.MaskEdBox[3]), c.per);
        }
    });
    // The fixed clock is cleared so later tests see the real date.
    vb::setClock(QDateTime());
}
