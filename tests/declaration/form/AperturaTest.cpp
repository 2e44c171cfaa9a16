// Opening the declaration form through the opener (new, stored, sent) and choosing the
// declarant of a new declaration.

#include "tests/declaration/FormFixture.h"

#include "tests/declaration/form/Identificacion.h"

#include "core/ui/FilaEnviada.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/store/ListaCasillas.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Expected as item 0 of CmbRuc for the demo user, and as the RUC loaded in the stored and sent
// openings.
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
// The second declarant the demo user sees; SegundaEleccionVaciaLasCasillas switches to it after
// choosing kRuc.
const QString kOtroRuc = QStringLiteral("20600987659");
// Compared both with the window title and with the title of the message boxes.
const QString kCaption = QStringLiteral("0971 Declaración Pago Anual Impuesto a la Renta e ITF");
// The rejection text for a declarant that already has a declaration of the period. One choice plus
// Grabar and Validar must each show it.
const QString kExiste = QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar "
                                       "declaración o elija otro contribuyente.");

// Tabs every opening leaves hidden, and the first tab current.
void tabsDeApertura(Frm869 &f)
{
    // Called first in each of the three openings (new, stored, sent), so these checks hold
    // whatever the action.
    EXPECT_EQ(f.windowTitle(), kCaption);
    EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
    EXPECT_FALSE(Frm869::tabVisible(f.SSTab1, 6));
    EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3));
    EXPECT_FALSE(Frm869::tabVisible(f.SSTab4, 2));
    EXPECT_TRUE(Frm869::tabVisible(f.SSTab4, 3));
    // The form is already shown when this runs, so loading must be over.
    EXPECT_FALSE(f.bCargando);
}
} // namespace

class Apertura : public FormFixture {};

TEST_F(Apertura, NuevaDeclaracion)
{
    // Action 0 with no parameters is a new declaration. mensajes is checked after the lambda, once
    // the form is closed.
    abre(0, {}, [&](Frm869 &f) {
        tabsDeApertura(f);
        EXPECT_TRUE(f.fraNOrden->isHidden());
        EXPECT_EQ(f.ListaCasillas, declaracion::TablaListaCasillas());
        // ASSERT stops the lambda here so the box reads below do not run against a box array of
        // another size.
        ASSERT_EQ(f.TxtValor.size(), 214u);
        for (int n : {300, 461, 226, 250, 265})
            EXPECT_EQ(f.boxText(n), QString()) << n;
        // The demo user sees two declarants; nothing chosen, nothing run.
        EXPECT_EQ(f.CmbRuc->count(), 2);
        EXPECT_EQ(f.CmbRuc->currentIndex(), -1);
        // RUC, seven spaces, then the name.
        EXPECT_EQ(f.CmbRuc->itemText(0), kRuc + QStringLiteral("       ") + kRazon);
        EXPECT_TRUE(f.TxtNumRuc->isHidden());
        EXPECT_FALSE(f.CmbRuc->isHidden());
        EXPECT_EQ(f.TxtRazon->text(), QString());
        EXPECT_EQ(f.sDeclNueva, QString());
        EXPECT_EQ(f.tipoPago(), QStringLiteral("X"));
        EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc);
        EXPECT_EQ(barraRuc(), QString());
        // The zone list: a blank item of 115 blanks first, then name (15) & 100 blanks & code.
        ASSERT_GT(f.CmbZona->count(), 1);
        // The blank first item is exactly 115 spaces long.
        EXPECT_EQ(f.CmbZona->itemText(0), QString(115, QLatin1Char(' ')));
        // A name of 15 characters plus 100 blanks plus a code of 2 gives 117.
        EXPECT_EQ(f.CmbZona->itemText(1).size(), 115 + 2);
        EXPECT_EQ(f.CmbZona->currentIndex(), -1);
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Apertura, DeclaracionGuardadaEnSuFormaDeMostrar)
{
    // The cheque number is padded with spaces so the test can expect nroCheque() trimmed to
    // "778899".
    grabaCabecera(kRuc);
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM CAB"), db::dbOpenDynaset);
        rs->Edit();
        rs->setField(QStringLiteral("NROCHEQUE"), QStringLiteral(" 778899 "));
        rs->Update();
    }
    // The same stored "1234" is expected as "1,234" in box 300 but as "(1,234)" in box 123.
    // "20041115" is expected as "15/11/2004", and 510 and 511 are expected joined in
    // TxtAccion[14].
    const std::pair<const char *, const char *> filas[] = {
        {"300", "1234"},     {"123", "1234"},     {"326", "-5000"},
        {"208", "20100066603"}, {"211", "ab-1"},  {"028", "4445566"}, {"255", "20041115"}, {"510", "ABCDEFGHIJKLMNO"},
        {"511", "PQRST"},    {"812", "250101"},   {"520", "77"},     {"599", "E"},        {"803", "1"},
    };
    for (const auto &[casilla, valor] : filas)
        grabaCasilla(kRuc, QString::fromLatin1(casilla), QString::fromLatin1(valor));

    // Action 1 with RUC, name and false opens a stored (not sent) declaration.
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        tabsDeApertura(f);
        EXPECT_TRUE(f.fraNOrden->isHidden());
        EXPECT_TRUE(f.CmbRuc->isHidden());
        EXPECT_EQ(f.TxtNumRuc->text(), kRuc);
        EXPECT_EQ(f.TxtRazon->text(), kRazon);
        EXPECT_EQ(f.boxText(300), QStringLiteral("1,234"));
        EXPECT_EQ(f.boxText(123), QStringLiteral("(1,234)"));
        EXPECT_EQ(f.boxText(326), QStringLiteral("(5,000)"));
        EXPECT_EQ(f.boxText(208), QStringLiteral("20100066603"));
        EXPECT_EQ(f.boxText(211), QStringLiteral("ab-1"));
        EXPECT_EQ(f.boxText(400), QString());
        EXPECT_EQ(f.TxtTelefono->text(), QStringLiteral("4445566"));
        EXPECT_EQ(Frm869::dateText(f.MaskEdBox[1]), QStringLiteral("15/11/2004"));
        // No row for this date, so the box shows its empty mask.
        EXPECT_EQ(Frm869::dateText(f.MaskEdBox[2]), QStringLiteral("__/__/____"));
        EXPECT_EQ(f.TxtAccion[14]->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        EXPECT_EQ(f.TxtUbigeo->text(), QStringLiteral("250101"));
        EXPECT_EQ(core::gsUbigeo, QStringLiteral("250101"));
        EXPECT_EQ(f.tipoPago(), QStringLiteral("E"));
        EXPECT_EQ(f.nroCheque(), QStringLiteral("778899"));
        EXPECT_EQ(f.sResp803, QStringLiteral("1"));
        EXPECT_EQ(QApplication::focusWidget(), f.TxtTelefono);
        EXPECT_EQ(barraRuc(), kRuc);
        EXPECT_EQ(barraNombre(), kRazon);
    });
}

TEST_F(Apertura, DeclaracionEnviadaSoloSuCorrelativo)
{
    // Two sent headers; the opening names only 001, so rows of 002 must not appear.
    for (const char *correl : {"001", "002"})
        grabaCabecera(kRuc, QString::fromLatin1(correl));
    grabaCasilla(kRuc, QStringLiteral("300"), QStringLiteral("111"), QStringLiteral("001"));
    grabaCasilla(kRuc, QStringLiteral("806"), QStringLiteral("45"), QStringLiteral("001"));
    grabaCasilla(kRuc, QStringLiteral("300"), QStringLiteral("222"), QStringLiteral("002"));
    grabaCasilla(kRuc, QStringLiteral("461"), QStringLiteral("333"), QStringLiteral("002"));
    // The padded value is expected trimmed in TxtNumOrdenE[0]. The source is a global, so it is
    // cleared at the end of the test.
    core::setFuenteFilaEnviada([] { return QStringLiteral(" 123456 "); });

    // true marks a sent declaration; it is followed by its correlative and control number.
    abre(1, {kRuc, kRazon, true, QStringLiteral("001"), QStringLiteral("12345678")}, [&](Frm869 &f) {
        tabsDeApertura(f);
        EXPECT_EQ(f.sCorrel, QStringLiteral("001"));
        EXPECT_EQ(f.sNumControl, QStringLiteral("12345678"));
        EXPECT_FALSE(f.fraNOrden->isHidden());
        EXPECT_EQ(f.boxText(300), QStringLiteral("111"));
        // Box 461 was stored only for correlative 002.
        EXPECT_EQ(f.boxText(461), QString());
        EXPECT_EQ(f.TxtNumOrdenE[0]->text(), QStringLiteral("123456"));
        // Box 806 of correlative 001 is expected in the second order box.
        EXPECT_EQ(f.TxtNumOrdenE[1]->text(), QStringLiteral("45"));
        // Locked for reading, but the order number and the assistant boxes.
        EXPECT_FALSE(f.TxtTelefono->isEnabled());
        EXPECT_TRUE(f.boxLocked(300));
        EXPECT_TRUE(f.boxLocked(317));
        // In a sent declaration these boxes stay editable while box 300 and box 317 are locked.
        for (int n : {103, 105, 108, 128})
            EXPECT_FALSE(f.boxLocked(n)) << n;
        EXPECT_FALSE(f.CmdValidar->isEnabled());
        // Activation with nothing changed puts the focus in the order number.
        f.AlgunCambio = false;
        f.Form_Activate();
        EXPECT_EQ(QApplication::focusWidget(), f.TxtNumOrdenE[0]);
    });
    core::setFuenteFilaEnviada({});
}

TEST_F(Apertura, GuardadaSeCargaAunqueElNombreNoCambie)
{
    // An empty name changes nothing in the name box: the declaration is loaded all the same.
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("300"), QStringLiteral("1234"));
    // An empty name with false still opens the stored declaration.
    abre(1, {kRuc, QString(), false}, [&](Frm869 &f) { EXPECT_EQ(f.boxText(300), QStringLiteral("1,234")); });
}

TEST_F(Apertura, OrdenCeroQuedaVacio)
{
    grabaCabecera(kRuc, QStringLiteral("001"));
    // With an order source of "0", the order box is expected to stay empty rather than show zero.
    core::setFuenteFilaEnviada([] { return QStringLiteral("0"); });
    abre(1, {kRuc, kRazon, true, QStringLiteral("001"), QString()},
         [&](Frm869 &f) { EXPECT_EQ(f.TxtNumOrdenE[0]->text(), QString()); });
    core::setFuenteFilaEnviada({});
}

// ---- The declarant of a new declaration ---------------------------------------------------------

class Declarante : public FormFixture {};

TEST_F(Declarante, SinDeclaracionDelPeriodoSeAcepta)
{
    // A declaration of another period does not count.
    grabaCabecera(kRuc, {}, QStringLiteral("2003"));
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        EXPECT_EQ(f.sDeclNueva, QStringLiteral("S"));
        EXPECT_EQ(f.sRuc, kRuc);
        // The name is shown behind three spaces.
        EXPECT_EQ(f.TxtRazon->text(), QStringLiteral("   ") + kRazon);
        EXPECT_TRUE(f.AlgunCambio);
        EXPECT_EQ(QApplication::focusWidget(), f.TxtTelefono);
        EXPECT_EQ(barraRuc(), kRuc);
        EXPECT_EQ(barraNombre(), kRazon);
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Declarante, ConDeclaracionDelPeriodoSeRechaza)
{
    grabaCabecera(kRuc);
    abre(0, {}, [&](Frm869 &f) {
        // The form starts on tab 2, so the rejection is seen to move it back to tab 0.
        Frm869::setTabCurrent(f.SSTab1, 2);
        eligeDeclarante(f, kRuc);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kExiste);
        EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbCritical);
        EXPECT_EQ(mensajes[0].title, kCaption);
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
        EXPECT_EQ(f.sDeclNueva, QStringLiteral("N"));
        EXPECT_EQ(f.sRuc, QString());
        EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc);
        // The choice stays shown; Grabar and Validar refuse it with the same message, once the
        // identification checks before it pass.
        EXPECT_TRUE(f.CmbRuc->currentText().startsWith(kRuc));
        respondeIdentificacion(f);
        // A telephone is typed for the same reason, so the message under test is the one reached.
        f.TxtTelefono->setText(QStringLiteral("4412345"));
        f.CmdGrabar->click();
        f.CmdValidar->click();
        // One message from the choice, one from Grabar and one from Validar makes 3.
        ASSERT_EQ(mensajes.size(), 3u);
        EXPECT_EQ(mensajes[1].text, kExiste);
        EXPECT_EQ(mensajes[2].text, kExiste);
    });
}

TEST_F(Declarante, NombreLargoYNombreNulo)
{
    const QString largo = QStringLiteral("EMPRESA DE SERVICIOS GENERALES Y TRANSPORTES DEL NORTE SAC");
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM CONT"), db::dbOpenDynaset);
        const std::pair<QString, db::Variant> filas[] = {{QStringLiteral("20111111119"), largo},
                                                         {QStringLiteral("20222222223"), db::Variant()}};
        // The two CONT rows belong to the demo user, so the list grows from 2 to 4.
        for (const auto &[ruc, nombre] : filas) {
            rs->AddNew();
            rs->setField(QStringLiteral("TIP_DOC_D"), 6);
            rs->setField(QStringLiteral("DOC_ID_D"), ruc);
            rs->setField(QStringLiteral("USUARIO"), host::kDemoUser);
            rs->setField(QStringLiteral("NOMBRE"), nombre);
            rs->Update();
        }
    }
    abre(0, {}, [&](Frm869 &f) {
        ASSERT_EQ(f.CmbRuc->count(), 4);
        eligeDeclarante(f, QStringLiteral("20222222223"));
        // A null name leaves only the RUC and its seven spaces.
        EXPECT_EQ(f.CmbRuc->currentText(), QStringLiteral("20222222223       "));
        EXPECT_EQ(f.TxtRazon->text(), QStringLiteral("   "));
        eligeDeclarante(f, QStringLiteral("20111111119"));
        // The 59-character name is cut to its first 47, both in the name box and in the status
        // bar.
        EXPECT_EQ(f.TxtRazon->text(), QStringLiteral("   ") + largo.left(47));
        EXPECT_EQ(barraNombre(), largo.left(47));
    });
}

TEST_F(Declarante, SegundaEleccionVaciaLasCasillas)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        // Every box is filled so the second choice can be seen to empty them.
        for (qint16 n : f.ListaCasillas)
            f.setBoxText(n, QStringLiteral("7"));
        // An assistant accepted for the first declarant leaves its placeholder rows.
        grabaCabecera(kRuc);
        grabaCasilla(kRuc, QStringLiteral("300"), QStringLiteral("999"));
        grabaCasilla(kRuc, QStringLiteral("461"), QStringLiteral("888"));
        eligeDeclarante(f, kOtroRuc);
        EXPECT_EQ(f.sRuc, kOtroRuc);
        // Nothing typed nor stored for the first declarant is left (computed boxes may show 0).
        for (qint16 n : f.ListaCasillas)
            EXPECT_EQ(vb::ValAmount(f.boxText(n)), 0) << n << " " << f.boxText(n).toStdString();
    });
}

TEST_F(Declarante, ErrorAlLeerLaListaDeDeclarantes)
{
    // Without CONT the declarant query fails. The form is still expected to open with an empty
    // list and a full zone list, and one Error message.
    database()->Execute(QStringLiteral("DROP TABLE CONT"));
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_EQ(f.CmbRuc->count(), 0);
        EXPECT_GT(f.CmbZona->count(), 1);
    });
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
    // The test expects the error number 3078 in the message text.
    EXPECT_TRUE(mensajes[0].text.contains(QStringLiteral("3078"))) << mensajes[0].text.toStdString();
}

TEST_F(Declarante, ErrorAlComprobarLaCabeceraRechazaLaEleccion)
{
    abre(0, {}, [&](Frm869 &f) {
        // CAB is dropped after opening, so the list loads but the check of an existing header
        // fails.
        database()->Execute(QStringLiteral("DROP TABLE CAB"));
        eligeDeclarante(f, kRuc);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(f.sRuc, QString());
        EXPECT_EQ(f.sDeclNueva, QString());
        // The failed choice is undone: no item selected, while both items stay in the list.
        EXPECT_EQ(f.CmbRuc->currentIndex(), -1);
        EXPECT_EQ(f.CmbRuc->count(), 2);
        // With an ITF option chosen, validation is expected to fail only on the missing
        // contributor, as the second message.
        f.OptITF->selecciona(0);
        EXPECT_FALSE(f.ValidaContForm1());
        ASSERT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(mensajes[1].text, QStringLiteral("Debe seleccionar un Contribuyente."));
    });
}

TEST_F(Declarante, UbigeoRecortadoEnSuValor)
{
    abre(0, {}, [&](Frm869 &f) {
        // gsUbigeo is expected trimmed as soon as the text is set, without leaving the box.
        f.TxtUbigeo->setText(QStringLiteral(" 250101  "));
        EXPECT_EQ(core::gsUbigeo, QStringLiteral("250101"));
    });
}
