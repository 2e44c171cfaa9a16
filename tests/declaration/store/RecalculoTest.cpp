// The recalculation table's field rules and its handling of changes and failures.

#include "tests/declaration/FormFixture.h"

#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "platform/db/Database.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QGroupBox>
#include <QTabWidget>
#include <sqlite3.h>

namespace {
// kRucMalo differs from kRuc only in its last digit, and it fails ValidaRuc (checked at 247).
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
const QString kRucMalo = QStringLiteral("20512345670");
// kNoValido ends "Válido." with a capital V. The representative check at 293 expects lowercase
// "válido.", so the texts are compared exactly.
const QString kNoValido = QStringLiteral("El RUC no es Válido.");
const QString kIgual = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
const QString kPorcentaje = QStringLiteral("El Porcentaje no puede ser mayor a 100%.");
const QString kSuma = QStringLiteral("La suma de porcentajes no puede ser mayor a 100%.");

// Picks the first entry whose text starts with the code, such as "06". If none matches it records
// a non-fatal failure and leaves the combo as it was.
void eligeTipo(ComboBloqueable *combo, const QString &codigo)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(codigo)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    ADD_FAILURE() << "no document type " << codigo.toStdString();
}
} // namespace

class Recalculo : public FormFixture {
protected:
    // A stored declaration of kRuc, opened; `prueba` runs on it with no message recorded yet.
    void conDeclaracion(const std::function<void(Frm869 &)> &prueba)
    {
        // Stores a header and box 300 = "1" for kRuc before opening, so the form loads an existing
        // declaration.
        grabaCabecera(kRuc);
        grabaCasilla(kRuc, QStringLiteral("300"), QStringLiteral("1"));
        core::giOpcionMenu = 1;
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            // Clearing here drops any messages raised while the form opened, so each test sees
            // only what its own steps cause.
            mensajes.clear();
            prueba(f);
        });
    }
    // Gives just the message texts, so a test can compare the whole sequence with one vector.
    std::vector<QString> textos() const
    {
        std::vector<QString> t;
        for (const auto &m : mensajes)
            t.push_back(m.text);
        return t;
    }
};

TEST_F(Recalculo, ElMismoTextoNoEjecutaNadaYCargandoNoMarca)
{
    conDeclaracion([&](Frm869 &f) {
        f.AlgunCambio = false;
        // Setting a box to its current text counts as no change: AlgunCambio stays false.
        f.setBoxText(300, f.boxText(300));
        f.setBoxText(139, f.boxText(139));
        EXPECT_FALSE(f.AlgunCambio);

        // While bCargando is set, a bad RUC in 208 and 226 and a percentage of 120 raise no
        // message and mark no change.
        f.bCargando = true;
        f.setBoxText(208, kRucMalo);
        f.setBoxText(226, kRucMalo);
        f.setBoxText(265, QStringLiteral("120"));
        EXPECT_FALSE(f.AlgunCambio);
        EXPECT_TRUE(mensajes.empty());
        f.bCargando = false;

        f.setBoxText(300, QStringLiteral("2"));
        EXPECT_TRUE(f.AlgunCambio);
    });
}

TEST_F(Recalculo, RucDelContadorYDeLosBeneficiarios)
{
    ASSERT_TRUE(Utilitarios(core::Mensaje).ValidaRuc(kRuc));
    ASSERT_FALSE(Utilitarios(core::Mensaje).ValidaRuc(kRucMalo));
    conDeclaracion([&](Frm869 &f) {
        const struct {
            int casilla;
            QString texto;
            std::vector<QString> esperados;
        } casos[] = {
            {208, QStringLiteral("2051234567"), {}},
            {208, kRuc, {kIgual}},
            {231, kRucMalo, {kNoValido}},
            {232, QStringLiteral("20100066603"), {}},
            // Eleven characters untrimmed: the check reads the trimmed text.
            {208, QStringLiteral(" 2010006660"), {kNoValido}},
        };
        for (const auto &c : casos) {
            mensajes.clear();
            // Each case starts on tab 0, so the jump to tab 5 on a fault can be checked.
            Frm869::setTabCurrent(f.SSTab1, 0);
            f.setBoxText(c.casilla, c.texto);
            EXPECT_EQ(textos(), c.esperados) << c.casilla << ' ' << c.texto.toStdString();
            if (!c.esperados.empty()) {
                EXPECT_EQ(mensajes[0].style, ui::vbCritical);
                EXPECT_EQ(mensajes[0].title, Frm869::caption());
                EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 5);
            }
        }
        // Both messages for an invalid RUC that is the declarant's own.
        mensajes.clear();
        // When the declarant's own RUC is also invalid, both messages come out: invalid first,
        // then the same-as-declarant one.
        f.sRuc = kRucMalo;
        f.setBoxText(208, kRucMalo);
        EXPECT_EQ(textos(), (std::vector<QString>{kNoValido, kIgual}));
    });
}

TEST_F(Recalculo, RucDelRepresentanteSoloConTipoRuc)
{
    conDeclaracion([&](Frm869 &f) {
        // With document type "01" box 226 is not checked as a RUC, so even kRucMalo raises
        // nothing.
        eligeTipo(f.cboTipDocRepLegal, QStringLiteral("01"));
        f.setBoxText(226, kRucMalo);
        EXPECT_TRUE(mensajes.empty());

        f.setBoxText(226, QString());
        eligeTipo(f.cboTipDocRepLegal, QStringLiteral("06"));
        // SSTab4 starts on tab 3 so the move to tab 0 on a bad RUC can be seen.
        Frm869::setTabCurrent(f.SSTab4, 3);
        f.setBoxText(226, kRucMalo);
        // The tab change may run the identification gate after it, with its own message.
        ASSERT_FALSE(mensajes.empty());
        EXPECT_EQ(mensajes[0].text, QStringLiteral("El RUC no es válido."));
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab4), 0);

        // The declarant's own RUC is no fault here.
        mensajes.clear();
        f.setBoxText(226, kRuc);
        EXPECT_TRUE(mensajes.empty());
    });
}

// Boxes 265–269 are cleared before each case, and only the messages from the last change are kept.
// For example, 60+30+10 = 100 passes, 60+30+11 = 101 breaks the sum, and 10.5 gives 100.5, which
// is accepted. A single 120 raises both messages.
TEST_F(Recalculo, LimitesDePorcentaje)
{
    const struct {
        std::vector<const char *> valores; // 265, 266, 267 in order
        std::vector<QString> ultimos;      // messages of the last change
    } casos[] = {
        {{"60", "30", "10"}, {}},
        {{"60", "30", "11"}, {kSuma}},
        {{"120"}, {kPorcentaje, kSuma}},
        {{"60", "30", "10.5"}, {}},   // 100.5 rounds to 100
        {{"60", "30", "11.5"}, {kSuma}},
        {{"99999", "99999"}, {kPorcentaje, kSuma}}, // beyond the 16-bit range
    };
    conDeclaracion([&](Frm869 &f) {
        for (const auto &c : casos) {
            for (int n = 265; n <= 269; ++n)
                f.setBoxText(n, QString());
            for (size_t i = 0; i < c.valores.size(); ++i) {
                mensajes.clear();
                f.setBoxText(265 + int(i), QString::fromLatin1(c.valores[i]));
            }
            EXPECT_EQ(textos(), c.ultimos) << c.valores.back();
        }
    });
}

// Choosing type "01" on CmbTipDoc245 and then typing into 250 sets 250's maximum length to 8,
// while 251 stays at 0.
TEST_F(Recalculo, LongitudesDeDocumentoSinCortarElTexto)
{
    conDeclaracion([&](Frm869 &f) {
        eligeTipo(f.CmbTipDoc245, QStringLiteral("01"));
        f.setBoxText(250, QStringLiteral("1"));
        EXPECT_EQ(f.boxMaxLength(250), 8);
        EXPECT_EQ(f.boxMaxLength(251), 0);

        // No type chosen: the changed box alone gets 8.
        f.setBoxText(252, QStringLiteral("2"));
        EXPECT_EQ(f.boxMaxLength(252), 8);
        EXPECT_EQ(f.boxMaxLength(251), 0);

        // The 8-character limit does not shorten text set from code: all 12 characters remain.
        f.setBoxText(250, QStringLiteral("123456789012"));
        EXPECT_EQ(f.boxText(250), QStringLiteral("123456789012"));
    });
}

TEST_F(Recalculo, PresentacionDeLa303)
{
    conDeclaracion([&](Frm869 &f) {
        // 303 is shown in parentheses with thousands separators. "-20" loses its sign and shows
        // "(20)". Anything not fully numeric, such as "ABC", "", or "12A", shows "(0)".
        const std::pair<const char *, const char *> casos[] = {
            {"1500", "(1,500)"}, {"ABC", "(0)"}, {"", "(0)"}, {"-20", "(20)"}, {"12A", "(0)"}};
        for (const auto &[escrito, mostrado] : casos) {
            f.setBoxText(303, QString::fromLatin1(escrito));
            EXPECT_EQ(f.boxText(303), QString::fromLatin1(mostrado)) << escrito;
        }
    });
}

TEST_F(Recalculo, InversionEnLaAmazonia)
{
    const int casillas[] = {230, 231, 232, 234, 235};
    conDeclaracion([&](Frm869 &f) {
        // A non-empty 150, even the parenthesized "(100)", opens boxes 230–235.
        f.setBoxText(150, QStringLiteral("(100)"));
        for (int n : casillas)
            EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
        f.setBoxText(234, QStringLiteral("40"));
        // Clearing 150 empties the five boxes, including the 40 in 234, and disables them with
        // 840's background colour.
        f.setBoxText(150, QString());
        for (int n : casillas) {
            EXPECT_EQ(f.boxText(n), QString()) << n;
            EXPECT_FALSE(f.boxEnabled(n)) << n;
            EXPECT_EQ(f.boxBackColor(n), Frm869::fieldBackColor(f.box(840))) << n;
        }
        f.setBoxText(150, QStringLiteral("5"));
        for (int n : casillas) {
            EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
            // Reopening through 150 = "5" leaves the boxes empty, so the earlier 40 does not come
            // back.
            EXPECT_EQ(f.boxText(n), QString()) << n;
        }
    });
}

TEST_F(Recalculo, ControlDePago)
{
    conDeclaracion([&](Frm869 &f) {
        // With 180 and 181 both at zero, payment type becomes "E" and the amount "0".
        f.setBoxText(180, QStringLiteral("0"));
        f.setBoxText(181, QStringLiteral("0"));
        EXPECT_EQ(f.tipoPago(), QStringLiteral("E"));
        EXPECT_EQ(f.importe(), QStringLiteral("0"));

        f.setTipoPago(QStringLiteral("C"));
        f.setBoxText(180, QStringLiteral("1,500"));
        EXPECT_EQ(f.tipoPago(), QStringLiteral("C"));
        // The amount takes 180's text as typed, thousands separator included, and a chosen type
        // "C" is kept.
        EXPECT_EQ(f.importe(), QStringLiteral("1,500"));

        f.setBoxText(181, QString());
        f.setBoxText(180, QString());
        EXPECT_EQ(f.tipoPago(), QStringLiteral("C"));
        // With both boxes empty, the amount is emptied but type "C" stays.
        EXPECT_EQ(f.importe(), QString());
    });
}

TEST_F(Recalculo, ElControlDePagoDevuelveLoUltimoEscrito)
{
    conDeclaracion([&](Frm869 &f) {
        f.AlgunCambio = false;
        // Each control-of-payment setter stores its text unchanged, even "XX" or " 12 ", and none
        // of them marks AlgunCambio.
        for (const char *texto : {"1,500", "", "0", "XX", " 12 "}) {
            f.setTipoPago(QLatin1String(texto));
            f.setBanco(QLatin1String(texto));
            f.setNroCheque(QLatin1String(texto));
            f.setImporte(QLatin1String(texto));
            EXPECT_EQ(f.tipoPago(), QLatin1String(texto));
            EXPECT_EQ(f.banco(), QLatin1String(texto));
            EXPECT_EQ(f.nroCheque(), QLatin1String(texto));
            EXPECT_EQ(f.importe(), QLatin1String(texto));
        }
        EXPECT_FALSE(f.AlgunCambio);
    });
}

TEST_F(Recalculo, PestanaDelBalanceDeComprobacion)
{
    conDeclaracion([&](Frm869 &f) {
        // 500 UIT of 3,200.
        f.setBoxText(473, QStringLiteral("1,000,000"));
        f.setBoxText(475, QStringLiteral("600,000"));
        EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3));
        f.OptActEco->selecciona(1);
        f.setBoxText(475, QStringLiteral("600,001"));
        EXPECT_TRUE(Frm869::tabVisible(f.SSTab3, 3));
        f.setBoxText(475, QStringLiteral("599,999"));
        EXPECT_FALSE(Frm869::tabVisible(f.SSTab3, 3));
        f.setBoxText(475, QStringLiteral("600,000"));
        EXPECT_TRUE(Frm869::tabVisible(f.SSTab3, 3));
    });
}

TEST_F(Recalculo, MarcoDelArrastreDePerdidas)
{
    conDeclaracion([&](Frm869 &f) {
        f.setBoxText(107, QStringLiteral("(1,500)"));
        EXPECT_FALSE(f.FrameArrastre2004->isHidden());
        // A loss of "(0)" counts as no loss, so the frame hides.
        f.setBoxText(107, QStringLiteral("(0)"));
        EXPECT_TRUE(f.FrameArrastre2004->isHidden());
        f.setBoxText(107, QStringLiteral("(1,500)"));
        EXPECT_FALSE(f.FrameArrastre2004->isHidden());
        // A balance of the earlier years stored in box 884 hides it.
        grabaCasilla(kRuc, QStringLiteral("884"), QStringLiteral("1200"));
        f.setBoxText(107, QStringLiteral("(1,400)"));
        EXPECT_EQ(f.TxtCasilla884->text(), QStringLiteral("1200"));
        EXPECT_TRUE(f.FrameArrastre2004->isHidden());
        // A balance of 0 is none: the loss shows the frame again.
        database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='0' WHERE CASILLA='884'"));
        f.setBoxText(107, QStringLiteral("(1,500)"));
        EXPECT_EQ(f.TxtCasilla884->text(), QStringLiteral("0"));
        EXPECT_FALSE(f.FrameArrastre2004->isHidden());
    });
}

TEST_F(Recalculo, FalloEnUnaFilaSeMuestraYElFormularioSigue)
{
    conDeclaracion([&](Frm869 &f) {
        f.OptActEco->selecciona(1);
        mensajes.clear();
        // The UIT lookup of the trial-balance tab cannot run.
        ASSERT_EQ(sqlite3_exec(database()->handle(), "ALTER TABLE PARAM RENAME TO PARAM_X", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        f.AlgunCambio = false;
        f.setBoxText(475, QStringLiteral("5"));
        // The failure gives exactly one message, titled "Error". The typed "5" is kept, and the
        // change is still marked.
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(f.boxText(475), QStringLiteral("5"));
        EXPECT_TRUE(f.AlgunCambio);

        mensajes.clear();
        f.setBoxText(303, QStringLiteral("7"));
        // Other boxes keep recalculating after the failure: 303 is still shown as "(7)", with no
        // message.
        EXPECT_EQ(f.boxText(303), QStringLiteral("(7)"));
        EXPECT_TRUE(mensajes.empty());
        ASSERT_EQ(sqlite3_exec(database()->handle(), "ALTER TABLE PARAM_X RENAME TO PARAM", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    });
}

// The Load's cascades read the box rows once; a row this program writes since is read again,
// and another program's once the Load is over.
TEST_F(Recalculo, FilasLeidasUnaVezHastaQueAlgoSeEscribe)
{
    // Box 520 = 100 is stored before the form opens, so the first reading of 103 is 100.
    grabaCasilla(kRuc, QStringLiteral("520"), QStringLiteral("100"));
    conDeclaracion([&](Frm869 &f) {
        declaracion::Formulas &formulas = f.motor().formulas();
        formulas.setLecturaUnica(true);
        formulas.Calcular103105(QStringLiteral("103"));
        EXPECT_EQ(f.boxText(103), QStringLiteral("100"));

        grabaCasilla(kRuc, QStringLiteral("521"), QStringLiteral("20"));
        formulas.Calcular103105(QStringLiteral("103"));
        // This program's own write of 521 = 20 is read again even in single-read mode: 100 + 20 =
        // 120.
        EXPECT_EQ(f.boxText(103), QStringLiteral("120"));

        auto otro = db::Database::open(databasePath());
        otro->Execute(QStringLiteral("UPDATE DET SET I_VALOR='3' WHERE CASILLA='521'"), db::dbFailOnError);
        formulas.Calcular103105(QStringLiteral("103"));
        // A change made through a second connection is not seen while single-read mode is on.
        EXPECT_EQ(f.boxText(103), QStringLiteral("120"));
        formulas.setLecturaUnica(false);
        formulas.Calcular103105(QStringLiteral("103"));
        // With single-read mode off, the rows are read again: 100 + 3 = 103.
        EXPECT_EQ(f.boxText(103), QStringLiteral("103"));
    });
}
