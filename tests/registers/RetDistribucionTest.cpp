// The profit-distribution retention dialog on the detail-dialog protocol, opened by the opener.

#include "registers/frmRetDistribucionUtil.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/registers/DialogoFixture.h"

#include <QLineEdit>
#include <sqlite3.h>

using registros::frmRetDistribucionUtil;
using F = frmRetDistribucionUtil;

namespace {

// Every refusal, question and message in these tests is expected under this title, so a wrong
// title fails each of them.
const QString kCaption = QStringLiteral("Detalle de Retención 4.1% - Distribución de Utilidades");
// The question asked when leaving a changed form; its three answers (yes, no, cancel) are tested
// in SalirSusTresRespuestas.
const QString kPregunta = QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?");

} // namespace

// Helpers for driving frmRetDistribucionUtil; the message log (avisos), the scripted answers
// (respuestas) and the row readers come from the Dialogos fixture it derives from.
class RetDistribucion : public Dialogos {
protected:
    // Opens the dialog under its registered name with an action code (1 for a new row, 2 to
    // modify), runs the script on it while it is open, and returns what the dialog hands back when
    // it closes.
    QVariant abreRet(qint16 accion, const QVariantList &clave, const std::function<void(F &)> &guion)
    {
        // A new row has no key, so an empty list becomes four empty strings: type, number,
        // agreement date and payment date, the same four parts the modify tests pass.
        return abreCon<F>(QStringLiteral("frmRetDistribucionUtil"), accion,
                          clave.isEmpty() ? QVariantList{QString(), QString(), QString(), QString()} : clave, guion);
    }
    // A row that passes every rule: a DNI holder's retention.
    static void llena(F &f, const QString &numero = QStringLiteral("12345678"))
    {
        // Type 01 (DNI) limits the number to eight digits and forces the person kind, so the
        // surname and given name are the names that count.
        eligeTipo(f.documento, QStringLiteral("01"));
        f.documento->TxtNumDoc->setText(numero);
        nombra(f.documento, QStringLiteral("QUISPE"), QString(), QStringLiteral("ANA"));
        f.mkeFecDistrib->setText(QStringLiteral("15/06/2004"));
        // 1,000,000 at the default rate of 410 ten-thousandths (4.10%) gives a retention of
        // 41,000.00, the figure the tests check.
        f.txtBaseImponible->setText(QStringLiteral("1000000"));
        // 07/04/2005 is the latest payment date accepted; 08/04/2005 is refused in
        // ValidaEnSuOrden.
        f.mkeFecPago->setText(QStringLiteral("07/04/2005"));
    }
    // filas joins each row's columns with '|', so an expected row reads as one string; the last
    // column is the declarant's RUC, which is why expectations end with ruc.
    QStringList retenciones() const
    {
        return filas(QStringLiteral(
            "SELECT tipo_doc, nro_doc, format(fec_dist_div,'dd/mm/yyyy'), format(fec_pago,'dd/mm/yyyy'), tipo_des, "
            "des_nom_razon, des_razon, des_apellido_p, des_apellido_m, des_nombres, mto_imp_base, mto_retenc, cnumero, "
            "semana, doc_id_d FROM TMPF971REDUIT ORDER BY nro_doc"));
    }
    // Writes a row straight into the table, bypassing the dialog, so a row can carry a type code
    // the dialog's list does not offer; its payment date is fixed at 10/01/2005, so every key
    // built for such a row ends with that date.
    void insertaFila(int tipo, const QString &numero, const QString &acuerdo, const QString &base = "5000")
    {
        // Only the base is chosen; the stored retention stays '205' whatever base is passed.
        database()->Execute(QStringLiteral(
            "INSERT INTO TMPF971REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, tipo_des, "
            "des_nom_razon, des_razon, fec_dist_div, mto_imp_base, mto_retenc, fec_pago, cnumero) VALUES "
            "(6, '%1', '2004', '0971', 0, %2, '%3', '0', 'CONSOLIDADO', 'CONSOLIDADO', '%4', '%5', '205', "
            "'2005-01-10 00:00:00', '000000')")
                                .arg(ruc)
                                .arg(tipo)
                                .arg(numero, acuerdo, base));
    }
};

TEST_F(RetDistribucion, RetencionMostradaYGuardada)
{
    const QVariant r = abreRet(1, {}, [&](F &f) {
        EXPECT_EQ(f.windowTitle(), kCaption);
        // The help topic number the dialog reports.
        EXPECT_EQ(f.HelpContextID(), 1041);
        EXPECT_EQ(f.tasaRetencion().diezmilesimos, 410);
        EXPECT_EQ(f.cmdAccion[0]->text(), QStringLiteral("&Grabar"));
        // Code 99 is left out of the list, and 06 comes first.
        const QStringList tipos = codigos(f.documento->cboDocumento);
        EXPECT_FALSE(tipos.contains(QStringLiteral("99")));
        EXPECT_EQ(tipos.first(), QStringLiteral("06"));
        // No type is chosen on opening, so the form also starts unchanged.
        EXPECT_EQ(f.documento->cboDocumento->currentIndex(), -1);
        EXPECT_FALSE(f.cambiado());

        llena(f);
        // The retention follows the base as soon as the base is set, with no focus change needed.
        EXPECT_EQ(f.mkeRetencion->text(), QStringLiteral("41,000.00"));
        // Its focus rewrites show it plain, then with separators; the retention stays.
        f.activateWindow();
        // Focus events reach the dialog only when its window is active, so the focus checks below
        // would mean nothing without it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.txtBaseImponible->setText(QStringLiteral("1,000,000"));
        f.txtBaseImponible->setFocus();
        EXPECT_EQ(f.txtBaseImponible->text(), QStringLiteral("1000000")) << "on entering";
        // While it has focus the base takes 12 plain digits; out of focus 15 characters, enough
        // for 12 digits plus three thousands separators.
        EXPECT_EQ(f.txtBaseImponible->limite(), 12);
        f.documento->TxtNumDoc->setFocus();
        EXPECT_EQ(f.txtBaseImponible->limite(), 15);
        EXPECT_EQ(f.txtBaseImponible->text(), QStringLiteral("1,000,000")) << "on leaving";
        EXPECT_EQ(f.mkeRetencion->text(), QStringLiteral("41,000.00"));
        f.txtBaseImponible->setText(QStringLiteral("125"));
        // 125 × 4.10% = 5.125, shown as 5.13.
        EXPECT_EQ(f.mkeRetencion->text(), QStringLiteral("5.13")); // a half rounds upwards
        f.txtBaseImponible->setText(QString());
        EXPECT_EQ(f.mkeRetencion->text(), QString());
        f.txtBaseImponible->setText(QStringLiteral("1,000,000"));

        // Grabar on a new row stores it and, instead of closing, clears the form for the next one.
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
        // Ready for the next row: the same types, none chosen, empty fields, unchanged.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(codigos(f.documento->cboDocumento), tipos);
        EXPECT_EQ(f.documento->cboDocumento->currentIndex(), -1);
        EXPECT_EQ(f.focusWidget(), f.documento->cboDocumento);
        EXPECT_EQ(f.documento->TxtNumDoc->text(), QString());
        EXPECT_EQ(f.mkeFecDistrib->Text(), QStringLiteral("__/__/____"));
        EXPECT_EQ(f.mkeRetencion->text(), QString());
        EXPECT_FALSE(f.cambiado());
        // The exit button: with nothing changed since the save it closes without asking.
        f.cmdAccion[1]->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(avisos.empty());
    // DNI is stored as type 1 and the person kind as 1; des_nom_razon is built as surname,
    // maternal surname, comma, given names, so an empty maternal surname leaves "QUISPE , ANA".
    EXPECT_EQ(retenciones(), QStringList{QStringLiteral("1|12345678|15/06/2004|07/04/2005|1|QUISPE , ANA||QUISPE||ANA|"
                                                        "1000000|41000.00|000000|0|")
                                         + ruc});
    EXPECT_EQ(r.toString(), QString()); // the number box, emptied for the next row
}

TEST_F(RetDistribucion, ValidaEnSuOrden)
{
    // A RUC built to pass the check; cases below alter it to fail.
    const QString rucBien = rucValido(QStringLiteral("2060000000"));
    // One case per refusal: what it breaks, the message expected, and the field that must receive
    // focus afterwards.
    const struct Caso {
        const char *nombre;
        std::function<void(F &)> cambia;
        QString mensaje;
        std::function<QWidget *(F &)> foco;
    } casos[] = {
        {"sin tipo ni número", [](F &f) { f.documento->CargaLista(); f.documento->TxtNumDoc->clear(); },
         QStringLiteral("El número de documento no es válido."), [](F &f) -> QWidget * { return f.documento->TxtNumDoc; }},
        {"número sin tipo", [](F &f) { f.documento->CargaLista(); f.documento->TxtNumDoc->setText("12345678"); },
         QStringLiteral("Debe seleccionar el tipo de documento."), [](F &f) -> QWidget * { return f.documento->cboDocumento; }},
        {"DNI corto", [](F &f) { f.documento->TxtNumDoc->setText("1234567"); },
         QStringLiteral("El número de documento no es válido."), [](F &f) -> QWidget * { return f.documento->TxtNumDoc; }},
        {"RUC que no es", [&](F &f) {
             eligeTipo(f.documento, "06");
             // Replaces the last digit with the next one (9 wraps to 0), so the number no longer
             // passes the RUC check.
             f.documento->TxtNumDoc->setText(rucBien.left(10) + QString::number((rucBien.right(1).toInt() + 1) % 10));
             f.documento->TxtRazon->setText("ACME");
         }, QStringLiteral("El número de RUC no es válido."), [](F &f) -> QWidget * { return f.documento->TxtNumDoc; }},
        {"razón social vacía", [&](F &f) {
             eligeTipo(f.documento, "06");
             f.documento->TxtNumDoc->setText(rucBien);
             f.documento->TxtRazon->clear();
         }, QStringLiteral("Ingrese Razón Social"), [](F &f) -> QWidget * { return f.documento->TxtRazon; }},
        {"sin nombres", [](F &f) { f.documento->txtNombre1->setText("  "); },
         QStringLiteral("Debe ingresar el apellido paterno y el nombre."), [](F &f) -> QWidget * { return f.documento->TxtApePat; }},
        {"acuerdo incompleto", [](F &f) { f.mkeFecDistrib->setText("15/06/20"); },
         QStringLiteral("Ingrese correctamente la fecha de Acuerdo."), [](F &f) -> QWidget * { return f.mkeFecDistrib; }},
        {"pago incompleto", [](F &f) { f.mkeFecPago->setText(""); },
         QStringLiteral("Ingrese correctamente la fecha de Pago."), [](F &f) -> QWidget * { return f.mkeFecPago; }},
        {"acuerdo inexistente", [](F &f) { f.mkeFecDistrib->setText("31/02/2004"); },
         QStringLiteral("La fecha de Acuerdo no es Válida."), [](F &f) -> QWidget * { return f.mkeFecDistrib; }},
        {"acuerdo en 2005", [](F &f) { f.mkeFecDistrib->setText("02/01/2005"); },
         QStringLiteral("El año de la fecha de Acuerdo no es Válido."), [](F &f) -> QWidget * { return f.mkeFecDistrib; }},
        {"sin base", [](F &f) { f.txtBaseImponible->setText(" "); },
         QStringLiteral("Debe ingresar la Base Imponible."), [](F &f) -> QWidget * { return f.txtBaseImponible; }},
        {"base cero", [](F &f) { f.txtBaseImponible->setText("000"); },
         QStringLiteral("La Base Imponible debe ser mayor a 0."), [](F &f) -> QWidget * { return f.txtBaseImponible; }},
        {"pago mes/día", [](F &f) { f.mkeFecPago->setText("12/31/2004"); },
         QStringLiteral("La fecha de Pago no es Válida."), [](F &f) -> QWidget * { return f.mkeFecPago; }},
        {"pago en 2003", [](F &f) { f.mkeFecPago->setText("31/12/2003"); },
         QStringLiteral("El año de la fecha de Pago no es Válido."), [](F &f) -> QWidget * { return f.mkeFecPago; }},
        {"pago en 2006", [](F &f) { f.mkeFecPago->setText("01/01/2006"); },
         QStringLiteral("El año de la fecha de Pago no es Válido."), [](F &f) -> QWidget * { return f.mkeFecPago; }},
        {"pago tras el plazo", [](F &f) { f.mkeFecPago->setText("08/04/2005"); },
         QStringLiteral("La fecha de Pago no puede ser mayor a 07/04/2005."), [](F &f) -> QWidget * { return f.mkeFecPago; }},
    };
    abreRet(1, {}, [&](F &f) {
        // The cases are listed in the order the checks run; e.g. with neither type nor number the
        // number message wins over the type message.
        for (const Caso &c : casos) {
            // Each case starts from a full valid form, so exactly one field is wrong when Grabar
            // is clicked.
            llena(f);
            c.cambia(f);
            // Clearing the log first means the count below reflects this click only.
            avisos.clear();
            f.cmdAccion[0]->click();
            EXPECT_TRUE(rechazo(c.mensaje, c.foco(f), kCaption)) << c.nombre;
            // Exactly one message: the checks stop at the first failure.
            EXPECT_EQ(avisos.size(), 1u) << c.nombre;
            // A refusal never closes the dialog.
            EXPECT_TRUE(f.isVisible()) << c.nombre;
        }
        // The last day of the term and a business with its RUC pass.
        llena(f);
        eligeTipo(f.documento, "06");
        f.documento->TxtNumDoc->setText(rucBien);
        f.documento->TxtRazon->setText("ACME SAC");
        // The last day of the period's year is still accepted as the agreement date.
        f.mkeFecDistrib->setText("31/12/2004");
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
        f.cmdAccion[1]->click();
    });
    // A single row: none of the refused clicks stored anything. For a business the legal name goes
    // to both name columns and the person columns stay empty; type 06 is stored as 6.
    EXPECT_EQ(retenciones(), QStringList{QStringLiteral("6|%1|31/12/2004|07/04/2005|0|ACME SAC|ACME SAC||||1000000|"
                                                        "41000.00|000000|0|")
                                             .arg(rucBien)
                                         + ruc});
}

TEST_F(RetDistribucion, FechasAlEscribirlas)
{
    abreRet(1, {}, [&](F &f) {
        f.mkeFecDistrib->setText("15/06/20");
        // An incomplete date is not checked while being typed, though it already counts as a
        // change.
        EXPECT_TRUE(avisos.empty()); // still incomplete
        EXPECT_TRUE(f.cambiado());
        f.mkeFecDistrib->setText("15/06/2005");
        // A complete date is checked as soon as it is typed: its year against the period first,
        // then the date itself.
        EXPECT_TRUE(rechazo(QStringLiteral("El año de la fecha de Acuerdo no es Válido."), f.mkeFecDistrib, kCaption));
        f.mkeFecDistrib->setText("30/02/2004");
        EXPECT_TRUE(rechazo(QStringLiteral("La fecha de Acuerdo no es Válida."), f.mkeFecDistrib, kCaption));
        f.mkeFecPago->setText("32/01/2005");
        EXPECT_TRUE(rechazo(QStringLiteral("La fecha de Pago no es Válida."), f.mkeFecPago, kCaption));
        // The payment date's year is Valida's business only.
        avisos.clear();
        f.mkeFecPago->setText("01/01/2009");
        // A payment year well outside the term raises nothing while typing; only Grabar refuses
        // it.
        EXPECT_TRUE(avisos.empty());
        // Answering no to the leave question closes without saving.
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
}

TEST_F(RetDistribucion, SalirSusTresRespuestas)
{
    // Nothing changed: closes without a question.
    abreRet(1, {}, [&](F &f) { f.cmdAccion[1]->click(); EXPECT_FALSE(f.isVisible()); });
    EXPECT_TRUE(avisos.empty());

    abreRet(1, {}, [&](F &f) {
        llena(f);
        // Cancel keeps the dialog open with every field as it was.
        respuestas = {ui::vbCancel};
        f.cmdAccion[1]->click();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, kPregunta);
        // The style is the sum of the button set and the icon flag.
        EXPECT_EQ(avisos[0].style, ui::vbYesNoCancel + ui::vbQuestion);
        EXPECT_EQ(avisos[0].title, kCaption);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.documento->TxtNumDoc->text(), QStringLiteral("12345678"));
        EXPECT_EQ(f.mkeRetencion->text(), QStringLiteral("41,000.00"));

        // Yes with a field Valida refuses: its message, still open.
        f.txtBaseImponible->clear();
        // Yes runs the same checks as Grabar; a refusal keeps the dialog open.
        respuestas = {ui::vbYes};
        f.cmdAccion[1]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Debe ingresar la Base Imponible."), f.txtBaseImponible, kCaption));
        EXPECT_TRUE(f.isVisible());

        // No discards the row, so the table stays empty.
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 0);

    // Yes over the key of a row already there: no existence check, the row is edited.
    abreRet(1, {}, [&](F &f) {
        llena(f);
        f.cmdAccion[0]->click();
        // The first save emptied the form, so it is filled again with the same key.
        llena(f);
        f.txtBaseImponible->setText("2000");
        respuestas = {ui::vbYes};
        avisos.clear();
        // Yes on leaving saves over the existing row rather than refusing it as a duplicate.
        f.cmdAccion[1]->click();
        // The only message is the leave question itself.
        EXPECT_EQ(avisos.size(), 1u);
        EXPECT_FALSE(f.isVisible());
    });
    // The base 2000 replaced the first one: 2000 × 4.10% = 82.00.
    EXPECT_EQ(filas("SELECT mto_imp_base, mto_retenc FROM TMPF971REDUIT"), QStringList{"2000|82.00"});
}

TEST_F(RetDistribucion, GrabarDosVecesUnaClave)
{
    abreRet(1, {}, [&](F &f) {
        llena(f);
        f.cmdAccion[0]->click();
        llena(f);
        f.txtBaseImponible->setText("7");
        // Same type, number and both dates as the stored row, so this is a duplicate key whatever
        // the base.
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("La retención ya existe"), nullptr, kCaption));
        EXPECT_EQ(f.documento->TxtNumDoc->text(), QStringLiteral("12345678")); // left for correction
        // Another payment date is another key.
        f.mkeFecPago->setText("06/04/2005");
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty());
        f.cmdAccion[1]->click();
    });
    // Two rows, told apart only by payment date.
    EXPECT_EQ(filas("SELECT format(fec_pago,'dd/mm/yyyy'), mto_imp_base FROM TMPF971REDUIT ORDER BY fec_pago"),
              (QStringList{"06/04/2005|7", "07/04/2005|1000000"}));
}

TEST_F(RetDistribucion, ModificarCargaSinCambioYEditaEnSuSitio)
{
    abreRet(1, {}, [&](F &f) {
        llena(f);
        // Type 00 allows free-form numbers up to 15 characters and either kind.
        eligeTipo(f.documento, "00");
        f.documento->TxtNumDoc->setText("X-12");
        f.documento->optDesc->selecciona(1);
        // The apostrophe must survive being saved and being reloaded.
        nombra(f.documento, "O'NEILL", "", "ROSA");
        f.cmdAccion[0]->click();
        f.cmdAccion[1]->click();
    });
    ASSERT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
    // The key of the row just saved: type code without its leading zero, number, and both dates as
    // dd/mm/yyyy.
    const QVariantList clave{QStringLiteral("0"), QStringLiteral("X-12"), QStringLiteral("15/06/2004"),
                             QStringLiteral("07/04/2005")};

    // Opened and closed at once: loading is no change.
    const QVariant r = abreRet(2, clave, [&](F &f) {
        EXPECT_FALSE(f.cambiado());
        EXPECT_EQ(f.documento->codigo(), QStringLiteral("00"));
        EXPECT_EQ(f.documento->TxtNumDoc->text(), QStringLiteral("X-12"));
        EXPECT_TRUE(f.documento->optDesc->seleccionado(1));
        EXPECT_EQ(f.documento->TxtApePat->text(), QStringLiteral("O'NEILL"));
        EXPECT_EQ(f.mkeRetencion->text(), QStringLiteral("41,000.00"));
        // In modify mode the four key fields are locked, so an edit can never move a row to
        // another key.
        for (QWidget *w : {static_cast<QWidget *>(f.documento->cboDocumento), static_cast<QWidget *>(f.documento->TxtNumDoc),
                           static_cast<QWidget *>(f.mkeFecDistrib), static_cast<QWidget *>(f.mkeFecPago)})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        f.cmdAccion[1]->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(r.toString(), QStringLiteral("X-12"));

    // A key no row has (an apostrophe in it too) shows nothing and stays quiet.
    abreRet(2, {QStringLiteral("0"), QStringLiteral("X'1"), QStringLiteral("15/06/2004"), QStringLiteral("07/04/2005")},
            [&](F &f) {
                EXPECT_EQ(f.documento->cboDocumento->currentIndex(), -1);
                EXPECT_FALSE(f.documento->TxtNumDoc->isEnabled());
                f.cmdAccion[1]->click();
            });
    EXPECT_TRUE(avisos.empty());

    // The name kind (type 00) and the base change; Grabar edits the row and closes.
    abreRet(2, clave, [&](F &f) {
        // Switching to the legal-name kind and giving a legal name.
        f.documento->optDesc->selecciona(0);
        f.documento->TxtRazon->setText("ROSA EIRL");
        f.txtBaseImponible->setText("3000");
        // In modify mode Grabar updates the row in place and closes the dialog.
        f.cmdAccion[0]->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The surname typed earlier stays stored after the kind switch; 3000 × 4.10% = 123.00.
    EXPECT_EQ(filas("SELECT tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, des_apellido_p, mto_imp_base, "
                    "mto_retenc FROM TMPF971REDUIT"),
              QStringList{"0|X-12|0|ROSA EIRL|ROSA EIRL|O'NEILL|3000|123.00"});
}

TEST_F(RetDistribucion, UnaFilaDeTipoFueraDeLaLista)
{
    // The consolidated type comes only from elsewhere; modifying it keeps it and its one row.
    insertaFila(99, QStringLiteral("000000000000"), QStringLiteral("2004-06-15 00:00:00"));
    // A type the list leaves out is still shown and kept when a stored row with it is opened.
    abreRet(2, {QStringLiteral("99"), QStringLiteral("000000000000"), QStringLiteral("15/06/2004"),
                QStringLiteral("10/01/2005")},
            [&](F &f) {
                EXPECT_EQ(f.documento->codigo(), QStringLiteral("99"));
                EXPECT_EQ(f.txtBaseImponible->text(), QStringLiteral("5000"));
                f.txtBaseImponible->setText("6000");
                f.cmdAccion[0]->click();
                EXPECT_FALSE(f.isVisible());
            });
    // Same row, same type: 6000 × 4.10% = 246.00.
    EXPECT_EQ(filas("SELECT tipo_doc, nro_doc, mto_imp_base, mto_retenc FROM TMPF971REDUIT"),
              QStringList{"99|000000000000|6000|246.00"});

    // A type with no row in the list at all: whatever the list shows, the row handed in is edited.
    database()->Execute(QStringLiteral("DELETE * FROM TMPF971REDUIT"));
    // Type 77 is in no list at all; the update still targets the row named by the key passed in.
    insertaFila(77, QStringLiteral("ABC"), QStringLiteral("2004-06-15 00:00:00"));
    abreRet(2, {QStringLiteral("77"), QStringLiteral("ABC"), QStringLiteral("15/06/2004"), QStringLiteral("10/01/2005")},
            [&](F &f) {
                f.documento->optDesc->selecciona(0);
                f.documento->TxtRazon->setText(QStringLiteral("OTRA"));
                f.txtBaseImponible->setText("100");
                f.cmdAccion[0]->click();
            });
    EXPECT_EQ(filas("SELECT tipo_doc, nro_doc, des_razon, mto_imp_base FROM TMPF971REDUIT"),
              QStringList{"77|ABC|OTRA|100"});
}

TEST_F(RetDistribucion, AcuerdoTrasElPeriodoAlCargar)
{
    // The agreement date lies in 2005, after the period's year, as only a direct insert can store
    // it.
    insertaFila(6, rucValido("2060000000"), QStringLiteral("2005-02-01 00:00:00"));
    abreRet(2, {QStringLiteral("6"), rucValido("2060000000"), QStringLiteral("01/02/2005"), QStringLiteral("10/01/2005")},
            [&](F &f) {
                // Loading an out-of-year date raises no message; only Grabar checks it.
                EXPECT_TRUE(avisos.empty()); // nothing while it loads
                EXPECT_EQ(f.mkeFecDistrib->Text(), QStringLiteral("01/02/2005"));
                f.cmdAccion[0]->click();
                EXPECT_TRUE(rechazo(QStringLiteral("El año de la fecha de Acuerdo no es Válido."), nullptr, kCaption));
                EXPECT_TRUE(f.isVisible());
                f.cmdAccion[1]->click();
            });
    // The refusal was the one message of the whole run; closing asked nothing more.
    EXPECT_EQ(avisos.size(), 1u);
}

TEST_F(RetDistribucion, TiposYNombres)
{
    abreRet(1, {}, [&](F &f) {
        auto *b = f.documento;
        // Before a type: the names block, no kind, nothing to type into.
        EXPECT_FALSE(b->optDesc->respondida());
        // The kind options stay disabled until a type is chosen; the names block shows by default.
        EXPECT_FALSE(b->fraDesc->isEnabled());
        EXPECT_TRUE(b->fraDescripcion[1]->isVisibleTo(&f));
        EXPECT_FALSE(b->fraDescripcion[0]->isVisibleTo(&f));
        // A number typed before a type: the text of error 0009, the key dropped, the list focused.
        b->TxtNumDoc->setFocus();
        // A key typed into the number before a type is chosen is discarded and focus returns to
        // the type list.
        QTest::keyClick(b->TxtNumDoc, Qt::Key_1);
        EXPECT_TRUE(rechazo(QStringLiteral("Debe seleccionar el tipo de documento."), b->cboDocumento, kCaption));
        EXPECT_EQ(b->TxtNumDoc->text(), QString());
        EXPECT_FALSE(f.cambiado());

        // Both types start on the legal-name kind with both options open to change, and move focus
        // to the number.
        for (const char *codigo : {"06", "00"}) {
            eligeTipo(b, codigo);
            EXPECT_TRUE(b->optDesc->seleccionado(0)) << codigo;
            EXPECT_TRUE(b->optDesc->habilitado(0) && b->optDesc->habilitado(1)) << codigo;
            EXPECT_TRUE(b->fraDescripcion[0]->isVisibleTo(&f)) << codigo;
            EXPECT_EQ(f.focusWidget(), b->TxtNumDoc) << codigo;
        }
        EXPECT_EQ(b->TxtNumDoc->limite(), 15);
        // The type description is padded to 60 characters.
        EXPECT_EQ(b->txtDescDoc->text(), QStringLiteral("OTROS TIPOS DE DOCUMENTOS").leftJustified(60));
        // DNI forces the person kind and locks both options.
        eligeTipo(b, "01");
        EXPECT_TRUE(b->optDesc->seleccionado(1));
        EXPECT_FALSE(b->optDesc->habilitado(0) || b->optDesc->habilitado(1));
        EXPECT_TRUE(b->fraDescripcion[1]->isVisibleTo(&f));
        EXPECT_FALSE(b->fraDescripcion[0]->isVisibleTo(&f));
        EXPECT_TRUE(f.cambiado());

        // DNI: digits only, eight at most; a passport: letters in upper case.
        escribe(b->TxtNumDoc, "12ab345678901");
        EXPECT_EQ(b->TxtNumDoc->text(), QStringLiteral("12345678"));
        // Changing the type clears the number typed for the previous one.
        eligeTipo(b, "07");
        EXPECT_EQ(b->TxtNumDoc->text(), QString());
        // For type 07 letters are upper-cased and other marks dropped: "ab-12" becomes "AB12".
        escribe(b->TxtNumDoc, "ab-12");
        EXPECT_EQ(b->TxtNumDoc->text(), QStringLiteral("AB12"));
        // Names keep letters, including Ñ, and digits, upper-cased; "!" is dropped.
        escribe(b->TxtApePat, QStringLiteral("peña2!"));
        EXPECT_EQ(b->TxtApePat->text(), QStringLiteral("PEÑA2"));
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
}

TEST_F(RetDistribucion, NadaSePegaEnLosCamposFiltrados)
{
    // The clipboard holds digits and letters, which would pass part of each field's filter if
    // pasting went through.
    QApplication::clipboard()->setText(QStringLiteral("12abc"));
    abreRet(1, {}, [&](F &f) {
        eligeTipo(f.documento, "01");
        for (QLineEdit *caja : {static_cast<QLineEdit *>(f.txtBaseImponible), static_cast<QLineEdit *>(f.documento->txtApeMat),
                                static_cast<QLineEdit *>(f.documento->TxtNumDoc)}) {
            caja->setFocus();
            // Both paste shortcuts are tried on each field.
            QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(caja->text(), QString()) << qPrintable(caja->objectName());
        }
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
    // Blocking paste leaves the clipboard untouched.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12abc"));
}

TEST_F(RetDistribucion, UnFalloDeLaBaseSeMuestraYElDialogoSigue)
{
    abreRet(1, {}, [&](F &f) {
        llena(f);
        // Renaming the table underneath the dialog makes the save fail in the database.
        sqlite3_exec(database()->handle(), "ALTER TABLE TMPF971REDUIT RENAME TO OTRA", nullptr, nullptr, nullptr);
        f.cmdAccion[0]->click();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].title, QStringLiteral("Error"));
        EXPECT_EQ(avisos[0].style, ui::vbCritical);
        // The failure's text is shown in a critical box titled Error.
        EXPECT_TRUE(avisos[0].text.endsWith(QStringLiteral(")"))) << qPrintable(avisos[0].text);
        EXPECT_TRUE(f.isVisible());
        // A failed save keeps the form filled so it can be retried.
        EXPECT_EQ(f.documento->TxtNumDoc->text(), QStringLiteral("12345678"));
        // Once the table is back, the same click saves.
        sqlite3_exec(database()->handle(), "ALTER TABLE OTRA RENAME TO TMPF971REDUIT", nullptr, nullptr, nullptr);
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty());
        f.cmdAccion[1]->click();
    });
    // Exactly one row: the failed attempt stored nothing.
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 1);
}
