// The regime questions: the fields each answer opens, closes or empties, the Amazon page, the
// income tax of box 113 and its rate, and the dirty flag; the zone and its geographic code and
// the agrarian filing date.

#include "tests/declaration/FormFixture.h"

#include "core/ui/frmUbigeo.h"
#include "platform/db/TableDefs.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>
#include <sqlite3.h>

namespace {

// RUC that nueva passes to eligeDeclarante, so every case starts from the same declarant.
const QString kRuc = QStringLiteral("20512345671");
// Text expected in the message box when the agrarian date is rejected.
const QString kFechaNoValida = QStringLiteral("La Fecha no es Válida.");

using Paso = std::function<void(Frm869 &)>;

// Builds a step that selects option `indice` of a question. The question is held as a member
// pointer, so the cases can be listed before any form exists. The pointer is resolved on the form
// that abre opens for that case.
Paso elige(OpcionPar *Frm869::*par, int indice)
{
    return [par, indice](Frm869 &f) { (f.*par)->selecciona(indice); };
}

// Same as elige, for a text box. The text is read as Latin-1 only when the step runs, so `texto`
// must still be alive then; the string literals in the table are.
Paso escribe(CajaTexto *Frm869::*campo, const char *texto)
{
    return [campo, texto](Frm869 &f) { (f.*campo)->setText(QString::fromLatin1(texto)); };
}

// True only when both buttons of the pair are enabled. A pair with one button on and one off fails
// both this and deshabilitadas.
bool habilitadas(const OpcionPar *par)
{
    return Frm869::enabledFlag(par->boton(0)) && Frm869::enabledFlag(par->boton(1));
}

bool deshabilitadas(const OpcionPar *par)
{
    return !Frm869::enabledFlag(par->boton(0)) && !Frm869::enabledFlag(par->boton(1));
}

// All three conditions must hold. A box that is closed but still holds the text typed before it
// counts as failing.
bool cerradoYVacio(const CajaTexto *c)
{
    return !Frm869::isOpened(c) && !Frm869::enabledFlag(c) && c->text().isEmpty();
}

// The five boxes of the Amazon regime that the law's or location's "Yes" opens together. The law's
// "No" and the fiscal domicile's "No" close and empty them.
const std::vector<CajaTexto *Frm869::*> kRegistro = {&Frm869::TxtOfReg, &Frm869::TxtFicha, &Frm869::TxtFolio,
                                                     &Frm869::TxtAsiento, &Frm869::TxtActFijAmazonia};

} // namespace

// Fixture for the regime questions. Every test here opens the form with abre and first calls
// nueva.
class Regimen : public FormFixture {
protected:
    // A new declaration of a domiciled declarant with an income of 10,000 (box 110): the tax at
    // 30 % while the Amazon page shows.
    static void nueva(Frm869 &f)
    {
        eligeDeclarante(f, kRuc);
        f.setBoxText(110, QStringLiteral("10,000"));
        // Box 113 is the tax at 30 % of box 110: 10,000 × 0.30 = 3,000. The cases below compare
        // against this base.
        ASSERT_EQ(f.boxText(113), QStringLiteral("3,000"));
    }
};

TEST_F(Regimen, EfectosPorRespuesta)
{
    const Paso leySi = elige(&Frm869::OptLeyAmazonia, 1);
    const Paso fiscalSi = elige(&Frm869::OptDomFiscal, 1);
    // Puts "12" in every registry box and the code 160101 in both the global gsUbigeo and
    // TxtUbigeo. The cases check each copy separately, so a closing answer must be seen to empty
    // both.
    const Paso llenaRegimen = [](Frm869 &f) {
        for (auto campo : kRegistro)
            (f.*campo)->setText(QStringLiteral("12"));
        core::gsUbigeo = QStringLiteral("160101");
        f.TxtUbigeo->setText(core::gsUbigeo);
    };
    // One row per answer: the steps that prepare the form, the answer under test, the expected
    // Amazon page visibility, box 113 and rate, and any further checks.
    struct Caso {
        const char *nombre;
        std::vector<Paso> antes;
        Paso respuesta;
        std::optional<bool> paginaAmazonia; // empty: not this answer's business
        const char *casilla113;
        const char *tasa; // "antes": kept
        // May be null; the loop then runs no extra checks for that row.
        std::function<void(Frm869 &)> campos;
    };
    // With income 10,000 the expected box 113 follows the rate: 30 % gives 3,000, agrarian 15 %
    // gives 1,500, zone 1 at 10 % gives 1,000, and zone 2 at 5 % gives 500. "0" marks the
    // exonerated and Amazon cases, and an empty box is left for the user to type.
    const Caso casos[] = {
        {"not domiciled", {}, elige(&Frm869::OptDomiciliado, 0), false, "", "antes",
         [](Frm869 &f) {
             // A non-domiciled declarant has the three regime questions cleared and locked, so no
             // earlier answer lingers.
             for (OpcionPar *par : {f.OptTipoCont, f.OptConvEstab, f.OptAgraria}) {
                 EXPECT_FALSE(par->respondida());
                 EXPECT_TRUE(deshabilitadas(par));
             }
             // Streaming the object name makes a failure say which frame or label stayed enabled.
             for (QWidget *w : std::initializer_list<QWidget *>{f.Frame12, f.Frame14, f.Frame15, f.lblTipoCont,
                                                               f.lblConvEstab, f.lblAgraria, f.lblConvenio[3]})
                 EXPECT_FALSE(Frm869::enabledFlag(w)) << w->objectName().toStdString();
             EXPECT_EQ(f.sResp807, QStringLiteral("0"));
             EXPECT_TRUE(Frm869::isOpened(f.box(113)) && !f.boxLocked(113)); // the user types the tax
         }},
        {"domiciled again", {elige(&Frm869::OptDomiciliado, 0)}, elige(&Frm869::OptDomiciliado, 1), false, "0", "100",
         [](Frm869 &f) {
             // Answering "domiciled" again reopens the three questions unanswered.
             // NoDomiciliadoYLuegoDomiciliado relies on this.
             for (OpcionPar *par : {f.OptTipoCont, f.OptConvEstab, f.OptAgraria}) {
                 EXPECT_FALSE(par->respondida());
                 EXPECT_TRUE(habilitadas(par));
             }
             for (QWidget *w : std::initializer_list<QWidget *>{f.Frame12, f.Frame14, f.Frame15, f.lblTipoCont,
                                                               f.lblConvenio[0]})
                 EXPECT_TRUE(Frm869::enabledFlag(w));
         }},
        {"exonerated", {}, elige(&Frm869::OptTipoCont, 1), false, "0", "antes",
         [](Frm869 &f) {
             // Exoneration opens the legal basis and order number boxes with their labels, and
             // locks box 113 at 0.
             EXPECT_TRUE(Frm869::isOpened(f.TxtBaseLegal) && Frm869::isOpened(f.TxtNumOrdenF3847));
             EXPECT_TRUE(f.lblBaseLegal->isEnabled() && f.Label1[15]->isEnabled());
             EXPECT_TRUE(f.boxLocked(113));
         }},
        {"not exonerated", {elige(&Frm869::OptTipoCont, 1), escribe(&Frm869::TxtBaseLegal, "LEY"),
                            escribe(&Frm869::TxtNumOrdenF3847, "123")},
         elige(&Frm869::OptTipoCont, 0), true, "3,000", "30",
         [](Frm869 &f) {
             // Leaving exoneration must empty "LEY" and "123", not merely close their boxes.
             EXPECT_TRUE(cerradoYVacio(f.TxtBaseLegal) && cerradoYVacio(f.TxtNumOrdenF3847));
             EXPECT_FALSE(f.lblBaseLegal->isEnabled() || f.Label1[15]->isEnabled());
         }},
        {"not exonerated, under an agreement",
         {elige(&Frm869::OptConvEstab, 1), elige(&Frm869::OptTipoCont, 1)}, elige(&Frm869::OptTipoCont, 0), false,
         "", "antes", [](Frm869 &f) { EXPECT_FALSE(f.boxLocked(113)); }},
        {"agreement", {}, elige(&Frm869::OptConvEstab, 1), false, "", "100",
         [](Frm869 &f) {
             // Under an agreement box 113 stays unlocked and empty, even after the exoneration
             // answer is undone (previous row).
             EXPECT_TRUE(Frm869::isOpened(f.TxtNumOrdenF3859) && f.lblNumOrdenF3859->isEnabled());
             EXPECT_FALSE(f.boxLocked(113));
         }},
        {"agreement, exonerated", {elige(&Frm869::OptTipoCont, 1)}, elige(&Frm869::OptConvEstab, 1), false, "0", "100",
         nullptr},
        {"no agreement", {elige(&Frm869::OptConvEstab, 1), escribe(&Frm869::TxtNumOrdenF3859, "123")},
         elige(&Frm869::OptConvEstab, 0), true, "3,000", "30",
         [](Frm869 &f) { EXPECT_TRUE(cerradoYVacio(f.TxtNumOrdenF3859) && !f.lblNumOrdenF3859->isEnabled()); }},
        {"agrarian", {}, elige(&Frm869::OptAgraria, 1), false, "1,500", "15",
         [](Frm869 &f) { EXPECT_TRUE(Frm869::isOpened(f.MkePeriodo) && f.Label1[9]->isEnabled()); }},
        {"not agrarian", {elige(&Frm869::OptAgraria, 1), [](Frm869 &f) { f.MkePeriodo->setText("01/02/2004"); }},
         elige(&Frm869::OptAgraria, 0), true, "3,000", "30",
         [](Frm869 &f) {
             // The date typed before (01/02/2004) is gone, and the box shows its blank mask again.
             EXPECT_FALSE(Frm869::isOpened(f.MkePeriodo) || f.Label1[9]->isEnabled());
             EXPECT_EQ(Frm869::dateText(f.MkePeriodo), QStringLiteral("__/__/____"));
         }},
        {"trial balance under 500 UIT", {}, elige(&Frm869::OptActEco, 1), std::nullopt, "3,000", "antes",
         [](Frm869 &f) { EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3)); }},
        // Sales of 2,000,000 (box 461) are the income too.
        {"trial balance past 500 UIT", {[](Frm869 &f) { f.setBoxText(461, QStringLiteral("2,000,000")); }},
         elige(&Frm869::OptActEco, 1), std::nullopt, "600,000", "antes",
         [](Frm869 &f) {
             // Box 461 at 2,000,000 puts the income past 500 UIT, so the trial-balance tab shows
             // and its stored answer reads "1". The tax becomes 2,000,000 × 0.30 = 600,000. With
             // 10,000 alone (previous row) the tab stays hidden.
             EXPECT_TRUE(Frm869::tabVisible(f.SSTab3, 3));
             EXPECT_EQ(f.sResp821, QStringLiteral("1"));
         }},
        {"no trial balance",
         {[](Frm869 &f) { f.setBoxText(461, QStringLiteral("2,000,000")); }, elige(&Frm869::OptActEco, 1)},
         elige(&Frm869::OptActEco, 0), std::nullopt, "600,000", "antes",
         [](Frm869 &f) { EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3)); }},
        {"carry-forward B", {}, elige(&Frm869::OptArrastre2004, 1), std::nullopt, "3,000", "antes",
         [](Frm869 &f) { EXPECT_EQ(f.sResp880, QStringLiteral("1")); }},
        {"association", {}, elige(&Frm869::OptIngAnual, 1), std::nullopt, "3,000", "antes",
         [](Frm869 &f) { EXPECT_TRUE(Frm869::isOpened(f.box(215))); }},
        {"no association",
         {elige(&Frm869::OptIngAnual, 1), [](Frm869 &f) { f.setBoxText(215, QStringLiteral("700")); }},
         elige(&Frm869::OptIngAnual, 0), std::nullopt, "3,000", "antes",
         [](Frm869 &f) { EXPECT_TRUE(cerradoYVacio(f.box(215))); }},
        {"Amazon law", {}, leySi, std::nullopt, "0", "antes",
         [](Frm869 &f) {
             // The law's "Yes" excludes the location question: it is left unanswered and locked,
             // together with Frame21 and its label.
             EXPECT_FALSE(f.OptUbicAmazonia->respondida());
             EXPECT_TRUE(deshabilitadas(f.OptUbicAmazonia));
             EXPECT_FALSE(Frm869::enabledFlag(f.Frame21) || Frm869::enabledFlag(f.lblUbicAmazonia));
             for (QWidget *w : std::initializer_list<QWidget *>{f.Frame20, f.Frame28, f.Frame22, f.fraActivosFijos,
                                                               f.lblDomFiscal, f.lblZona, f.lblRegistro[3],
                                                               f.lblActivos[0]})
                 EXPECT_TRUE(Frm869::enabledFlag(w)) << w->objectName().toStdString();
             // The registry boxes, the fiscal domicile question and their frames open. The zone
             // waits for the fiscal domicile, so the zone question and its picker button stay off.
             for (auto campo : kRegistro)
                 EXPECT_TRUE(Frm869::isOpened(f.*campo));
             EXPECT_FALSE(f.OptDomFiscal->respondida());
             EXPECT_TRUE(habilitadas(f.OptDomFiscal));
             EXPECT_TRUE(deshabilitadas(f.OptZona));
             EXPECT_FALSE(f.CmdZona1->isEnabled());
         }},
        {"no Amazon law", {leySi, fiscalSi, elige(&Frm869::OptZona, 0), llenaRegimen},
         elige(&Frm869::OptLeyAmazonia, 0), std::nullopt, "0", "antes",
         [](Frm869 &f) {
             // The law's "No" reopens the location question, closes and empties the registry
             // boxes, and clears the fiscal domicile and zone answers. It also clears both copies
             // of the geographic code set by llenaRegimen.
             EXPECT_TRUE(habilitadas(f.OptUbicAmazonia));
             EXPECT_TRUE(Frm869::enabledFlag(f.Frame21));
             for (auto campo : kRegistro)
                 EXPECT_TRUE(cerradoYVacio(f.*campo));
             EXPECT_FALSE(Frm869::enabledFlag(f.Frame20) || Frm869::enabledFlag(f.lblZona));
             EXPECT_FALSE(f.OptDomFiscal->respondida() || f.OptZona->respondida());
             EXPECT_EQ(f.TxtUbigeo->text(), QString());
             EXPECT_EQ(core::gsUbigeo, QString());
         }},
        {"Amazon location", {}, elige(&Frm869::OptUbicAmazonia, 1), std::nullopt, "0", "antes",
         [](Frm869 &f) {
             // The location's "Yes" mirrors the law's "Yes": here it is the law question that is
             // cleared and locked.
             EXPECT_FALSE(f.OptLeyAmazonia->respondida());
             EXPECT_TRUE(deshabilitadas(f.OptLeyAmazonia));
             EXPECT_FALSE(Frm869::enabledFlag(f.Frame19) || Frm869::enabledFlag(f.lblLeyAmazonia));
             for (auto campo : kRegistro)
                 EXPECT_TRUE(Frm869::isOpened(f.*campo));
         }},
        // The regime stays open and filled; only the law's "No" closes it.
        {"not in the Amazon after being there", {elige(&Frm869::OptUbicAmazonia, 1), fiscalSi, llenaRegimen},
         elige(&Frm869::OptUbicAmazonia, 0), std::nullopt, "0", "antes",
         [](Frm869 &f) {
             EXPECT_FALSE(f.OptLeyAmazonia->respondida());
             EXPECT_TRUE(habilitadas(f.OptLeyAmazonia));
             EXPECT_TRUE(Frm869::enabledFlag(f.Frame19));
             // The "12" written by llenaRegimen survives.
             for (auto campo : kRegistro) {
                 EXPECT_TRUE(Frm869::isOpened(f.*campo));
                 EXPECT_EQ((f.*campo)->text(), QStringLiteral("12"));
             }
         }},
        {"fiscal domicile there", {leySi}, fiscalSi, std::nullopt, "0", "antes",
         [](Frm869 &f) {
             // The fiscal domicile's "Yes" enables the zone question but leaves it unanswered.
             EXPECT_TRUE(habilitadas(f.OptZona));
             EXPECT_FALSE(f.OptZona->respondida());
             EXPECT_FALSE(f.CmdZona1->isEnabled()); // until a zone is chosen
             for (auto campo : kRegistro)
                 EXPECT_TRUE(Frm869::isOpened(f.*campo));
         }},
        {"fiscal domicile elsewhere", {leySi, fiscalSi, elige(&Frm869::OptZona, 0), llenaRegimen},
         elige(&Frm869::OptDomFiscal, 0), std::nullopt, "3,000", "30",
         [](Frm869 &f) {
             // The fiscal domicile's "No" takes the rate back to 30 %. It empties the registry
             // boxes and the geographic code, and switches off the zone and the frames that depend
             // on it.
             for (auto campo : kRegistro)
                 EXPECT_TRUE(cerradoYVacio(f.*campo));
             EXPECT_TRUE(deshabilitadas(f.OptZona));
             EXPECT_FALSE(f.OptZona->respondida() || f.CmdZona1->isEnabled());
             EXPECT_FALSE(Frm869::enabledFlag(f.Frame22) || Frm869::enabledFlag(f.fraActivosFijos));
             EXPECT_EQ(f.TxtUbigeo->text(), QString());
             EXPECT_EQ(core::gsUbigeo, QString());
         }},
        {"zone 1", {leySi, fiscalSi}, elige(&Frm869::OptZona, 0), std::nullopt, "1,000", "10",
         [](Frm869 &f) { EXPECT_TRUE(f.CmdZona1->isEnabled()); }},
        {"zone 2", {leySi, fiscalSi}, elige(&Frm869::OptZona, 1), std::nullopt, "500", "5",
         [](Frm869 &f) { EXPECT_TRUE(f.CmdZona1->isEnabled()); }},
    };
    // Each case runs on a freshly opened form, so no case sees another's answers. SCOPED_TRACE
    // adds the case name to any failure.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        abre(0, {}, [&](Frm869 &f) {
            nueva(f);
            for (const Paso &p : c.antes)
                p(f);
            // Read after the preparing steps and before the answer. It is the expected value when
            // a row leaves paginaAmazonia empty.
            const bool paginaAntes = Frm869::tabVisible(f.SSTab2, 2);
            // Sentinel: a row expecting "antes" passes only if the answer leaves the global rate
            // untouched.
            core::gsTasaRenta = QStringLiteral("antes");
            // Cleared after preparation so that the check below sees only the answer's own effect
            // on the flag.
            f.AlgunCambio = false;
            c.respuesta(f);
            EXPECT_EQ(Frm869::tabVisible(f.SSTab2, 2), c.paginaAmazonia.value_or(paginaAntes));
            EXPECT_EQ(f.boxText(113), QString::fromLatin1(c.casilla113));
            EXPECT_EQ(core::gsTasaRenta, QString::fromLatin1(c.tasa));
            // Every answer the user changes marks the declaration changed.
            EXPECT_TRUE(f.AlgunCambio);
            if (c.campos)
                c.campos(f);
        });
    }
    // mensajes collects message boxes across all the forms opened above, so this covers every
    // case.
    EXPECT_TRUE(mensajes.empty());
}

// The trial-balance answer reads the UIT: a failing read is shown under "Error" and the answer
// stands, without its page.
TEST_F(Regimen, BalanceConLaLecturaDeLaUitFallando)
{
    abre(0, {}, [&](Frm869 &f) {
        nueva(f);
        // By itself this income would make the answer show the trial-balance tab (see "trial
        // balance past 500 UIT"). A hidden tab therefore shows the read failed.
        f.setBoxText(461, QStringLiteral("2,000,000"));
        f.AlgunCambio = false;
        // Runs raw SQL on the open handle, then refreshes the table definitions so the database
        // layer sees the renamed table.
        const auto renombra = [&](const char *sql) {
            ASSERT_EQ(sqlite3_exec(database()->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
            database()->tableDefs().Refresh();
        };
        // With PARAM renamed away, the UIT read done by the answer fails.
        renombra("ALTER TABLE PARAM RENAME TO PARAM_FUERA");
        f.OptActEco->selecciona(1);
        // Restored right after the answer, before the assertions, so the fixture keeps a whole
        // schema even if a check fails.
        renombra("ALTER TABLE PARAM_FUERA RENAME TO PARAM");
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbCritical);
        // The expected text is the TableNotFound description for PARAM followed by its code 3078.
        EXPECT_EQ(mensajes[0].text, db::JetError::make(db::err::TableNotFound, {QStringLiteral("PARAM")}).description()
                                        + QStringLiteral(" (3078)"));
        EXPECT_TRUE(f.OptActEco->seleccionado(1));
        EXPECT_EQ(f.sResp821, QStringLiteral("1"));
        EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3));
        EXPECT_TRUE(f.AlgunCambio);
    });
}

TEST_F(Regimen, NoDomiciliadoYLuegoDomiciliado)
{
    abre(0, {}, [&](Frm869 &f) {
        nueva(f);
        f.OptDomiciliado->selecciona(0);
        f.OptDomiciliado->selecciona(1);
        // The three questions are asked again: the page shows at the third "No".
        f.OptTipoCont->selecciona(0);
        f.OptConvEstab->selecciona(0);
        EXPECT_FALSE(Frm869::tabVisible(f.SSTab2, 2));
        f.OptAgraria->selecciona(0);
        EXPECT_TRUE(Frm869::tabVisible(f.SSTab2, 2));
        // After the third "No" the tax is again 30 % of 10,000.
        EXPECT_EQ(f.boxText(113), QStringLiteral("3,000"));
    });
}

TEST_F(Regimen, ZonaYUbigeo)
{
    QStringList titulos;
    QString elegido;
    // Receives each dialog the form opens. It checks that the dialog is the geographic code
    // picker, records its title, writes `elegido` into gsUbigeo as a choice, and returns 1.
    dialogo = [&](QDialog *d) {
        EXPECT_TRUE(qobject_cast<core::frmUbigeo *>(d));
        titulos << d->windowTitle();
        core::gsUbigeo = elegido;
        return 1;
    };
    abre(0, {}, [&](Frm869 &f) {
        nueva(f);
        f.OptLeyAmazonia->selecciona(1);
        f.OptDomFiscal->selecciona(1);
        f.OptZona->selecciona(0);
        // Set before the click because the dialog hook reads it only when the picker opens.
        elegido = QStringLiteral("160101");
        f.AlgunCambio = false;
        f.CmdZona1->click();
        // Back in the form, its activation shows the code, which is a change.
        EXPECT_EQ(f.TxtUbigeo->text(), QStringLiteral("160101"));
        EXPECT_TRUE(f.AlgunCambio);

        // The other zone drops the code; the picker opens for it.
        f.OptZona->selecciona(1);
        EXPECT_EQ(f.TxtUbigeo->text(), QString());
        EXPECT_EQ(core::gsUbigeo, QString());
        elegido = QStringLiteral("220101");
        f.CmdZona1->click();
        EXPECT_EQ(f.TxtUbigeo->text(), QStringLiteral("220101"));

        // The fiscal domicile answered again clears the zone: the picker waits for one.
        f.OptDomFiscal->selecciona(0);
        f.OptDomFiscal->selecciona(1);
        EXPECT_FALSE(f.OptZona->respondida());
        EXPECT_FALSE(f.CmdZona1->isEnabled());
    });
    // One title per click, in order: the first click ran under zone 1, the second under zone 2.
    EXPECT_EQ(titulos, (QStringList{"Ubigeo Zona 1", "Ubigeo Zona 2"}));
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Regimen, FechaDelFormularioAgrario)
{
    // Fixed clock at 15/03/2005 so that any limit taken from today gives the same result on every
    // run.
    vb::setClock(QDateTime(QDate(2005, 3, 15), QTime(10, 0)));
    struct Caso {
        const char *fecha;
        bool agraria, valida;
    };
    // With the agrarian "Yes", 01/01/2004 and 31/12/2004 pass and 31/12/2003 is refused.
    // Impossible days or months are refused whether or not the question is answered.
    const Caso casos[] = {
        {"31/12/2003", true, false}, {"31/12/2004", true, true}, {"01/01/2004", true, true},
        {"31/02/2004", true, false}, {"15/13/2004", true, false},
        // Without the agrarian answer only the date itself counts (a stored date loads before it).
        {"31/12/2003", false, true}, {"31/02/2003", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fecha);
        abre(0, {}, [&](Frm869 &f) {
            nueva(f);
            if (c.agraria)
                f.OptAgraria->selecciona(1);
            // Tab 2 is made current so that a rejection can be seen moving SSTab1 to tab 0.
            Frm869::setTabCurrent(f.SSTab1, 2);
            // Drops any message from nueva, so only the date's own message is counted.
            mensajes.clear();
            f.AlgunCambio = false;
            Frm869::setDateText(f.MkePeriodo, QString::fromLatin1(c.fecha));
            // The typed text stays in the box even when the date is refused.
            EXPECT_EQ(Frm869::dateText(f.MkePeriodo), QString::fromLatin1(c.fecha));
            EXPECT_EQ(f.AlgunCambio, c.valida);
            if (c.valida) {
                EXPECT_TRUE(mensajes.empty());
                EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 2);
                return;
            }
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].text, kFechaNoValida);
            EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbCritical);
            EXPECT_EQ(mensajes[0].title, Frm869::caption());
            // A refused date sends SSTab1 to tab 0. Focus returns to the date box only when the
            // agrarian question was answered.
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
            if (c.agraria) {
                EXPECT_EQ(QApplication::focusWidget(), f.MkePeriodo);
            }
        });
    }
    // Resets the clock so later tests see the real time.
    vb::setClock(QDateTime());
}
