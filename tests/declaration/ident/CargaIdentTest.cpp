// Opening a declaration: the identification of a new one, and a stored one whose list entries
// and answers are selected from its boxes so that the form stands as the user left it.

#include "tests/declaration/DeclaracionRica.h"
#include "tests/declaration/FormFixture.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
const QString kRuc = rica::kRuc;
const QString kRazon = rica::kRazon;
} // namespace

class CargaIdent : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        core::giOpcionMenu = 1;
    }
    // A stored declaration of these rows.
    void guarda(std::initializer_list<std::pair<const char *, const char *>> filas)
    {
        std::map<QString, QString> m;
        for (const auto &[casilla, valor] : filas)
            m[QString::fromLatin1(casilla)] = QString::fromLatin1(valor);
        rica::Graba(*database(), m);
    }
};

TEST_F(CargaIdent, NuevaDeclaracion)
{
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_TRUE(f.OptLeyAmazonia->seleccionado(0));
        EXPECT_TRUE(f.OptUbicAmazonia->seleccionado(0));
        // The regime closed, both questions open to a change.
        for (OpcionPar *par : {f.OptLeyAmazonia, f.OptUbicAmazonia})
            EXPECT_TRUE(par->habilitado(0) && par->habilitado(1));
        EXPECT_FALSE(Frm869::enabledFlag(f.Frame20));
        EXPECT_FALSE(Frm869::isOpened(f.TxtOfReg));
        for (QWidget *w : std::initializer_list<QWidget *>{f.Label1[15], f.TxtNumOrdenF3847, f.Label1[9], f.MkePeriodo})
            EXPECT_FALSE(Frm869::enabledFlag(w)) << w->objectName().toStdString();
        EXPECT_EQ(Frm869::fieldBackColor(f.MkePeriodo), ui::buttonFaceColor());
        // The Amazon page shows: the tax is computed at 30 %.
        EXPECT_TRUE(Frm869::tabVisible(f.SSTab2, 2));
        EXPECT_EQ(core::gsTasaRenta, QStringLiteral("30"));
        EXPECT_FALSE(f.CmbRuc->isHidden());
        EXPECT_TRUE(f.TxtNumRuc->isHidden());
        EXPECT_EQ(barraRuc(), QString());
        EXPECT_FALSE(f.AlgunCambio);
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(CargaIdent, CasosDeBorde)
{
    // A zone code no item ends with, no rectification answer, a stored tax of 0 under an
    // agreement (the tax is the user's: no recomputation writes it back).
    guarda({{"209", "99"}, {"113", "0"}, {"804", "1"}});
    // The geographic code of a declaration opened before does not pass to this one.
    core::gsUbigeo = QStringLiteral("250101");
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.TxtUbigeo->text(), QString());
        EXPECT_EQ(core::gsUbigeo, QString());
        EXPECT_EQ(f.CmbZona->currentIndex(), -1);
        EXPECT_EQ(f.boxText(209), QStringLiteral("99"));
        EXPECT_TRUE(f.OptRectifica->seleccionado(0));
        EXPECT_EQ(f.sResp805, QString());
        EXPECT_TRUE(f.OptConvEstab->seleccionado(1));
        EXPECT_EQ(f.boxText(113), QString());
        EXPECT_FALSE(f.AlgunCambio);
    });
    EXPECT_TRUE(mensajes.empty());
}

// A stored agrarian date that is no date is not questioned while the form loads: Validar and
// Grabar report it.
TEST_F(CargaIdent, UnaFechaAgrariaGuardadaNoSeReclamaAlCargar)
{
    guarda({{"802", "1"}, {"200", "20040230"}});
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_TRUE(f.OptAgraria->seleccionado(1));
        EXPECT_EQ(Frm869::dateText(f.MkePeriodo), QStringLiteral("30/02/2004"));
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    });
    EXPECT_TRUE(mensajes.empty()) << mensajes.front().text.toStdString();
}

// The rectification answer "No" of a declaration without an agrarian answer closes the filing
// date; with the agrarian "Si" it stays open.
TEST_F(CargaIdent, RectificacionNoCierraLaFechaSinRespuestaAgraria)
{
    for (const char *agraria : {"", "1"}) {
        SCOPED_TRACE(*agraria ? "agrarian Si" : "no agrarian answer");
        database()->Execute(QStringLiteral("DELETE * FROM CAB"));
        database()->Execute(QStringLiteral("DELETE * FROM DET"));
        if (*agraria)
            guarda({{"805", "0"}, {"802", agraria}});
        else
            guarda({{"805", "0"}});
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            const bool abierta = *agraria != 0;
            EXPECT_TRUE(f.OptRectifica->seleccionado(0));
            EXPECT_EQ(Frm869::enabledFlag(f.MkePeriodo), abierta);
            EXPECT_EQ(Frm869::enabledFlag(f.Label1[9]), abierta);
            EXPECT_EQ(Frm869::fieldBackColor(f.MkePeriodo) == ui::buttonFaceColor(), !abierta);
        });
    }
}

TEST_F(CargaIdent, RectificacionSoloDelItf)
{
    guarda({{"871", "01"}, {"805", "1"}, {"878", "1"}, {"155", "500"}, {"144", "300"}});
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_TRUE(f.OptRectifica->seleccionado(1));
        EXPECT_FALSE(f.ChkRenta->isChecked());
        EXPECT_TRUE(f.ChkITF->isChecked());
        EXPECT_TRUE(f.OptITF->seleccionado(1));
        for (int p : {1, 2, 3, 5})
            EXPECT_FALSE(Frm869::tabEnabled(f.SSTab1, p)) << p;
        for (int p : {1, 2})
            EXPECT_FALSE(Frm869::tabEnabled(f.SSTab2, p)) << p;
        EXPECT_TRUE(Frm869::tabEnabled(f.SSTab1, 7));
        EXPECT_EQ(f.boxText(144), QString());
        EXPECT_FALSE(Frm869::isOpened(f.box(144)));
        EXPECT_EQ(f.boxText(155), QStringLiteral("500"));
        EXPECT_FALSE(Frm869::enabledFlag(f.Frame27));
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(CargaIdent, DeclaracionRica)
{
    rica::Graba(*database(), rica::Filas());
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        // Rectification of both taxes: every page open, the ITF question follows the scope.
        EXPECT_TRUE(f.OptRectifica->seleccionado(1));
        EXPECT_TRUE(f.ChkRenta->isChecked() && f.ChkITF->isChecked());
        EXPECT_TRUE(f.ChkRenta->isEnabled() && f.ChkITF->isEnabled());
        EXPECT_FALSE(Frm869::enabledFlag(f.Frame27));
        for (int p = 1; p <= 7; ++p)
            EXPECT_TRUE(Frm869::tabEnabled(f.SSTab1, p)) << p;
        EXPECT_TRUE(f.OptITF->seleccionado(1));
        for (int n : {155, 156, 163, 164, 181})
            EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
        const std::pair<int, const char *> textos[] = {
            {155, "10,000"}, {156, "4,000"}, {163, "(100)"}, {164, "50"}, {181, "500"}, {144, "(1,000)"},
            {180, "2,000"},  {215, "7,000"}, {113, "200,000"}, {352, "100"}, {353, "(200)"}, {209, "15"},
            {225, "01"},     {226, "12345678"},
        };
        for (const auto &[n, texto] : textos)
            EXPECT_EQ(f.boxText(n), QString::fromUtf8(texto)) << n;
        for (int n : {144, 180, 215})
            EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;

        // The regime: domiciled, Amazon law with the fiscal domicile in zone 1.
        const std::pair<OpcionPar *, int> respuestas[] = {
            {f.OptDomiciliado, 1}, {f.OptTipoCont, 0},    {f.OptConvEstab, 0}, {f.OptAgraria, 0},
            {f.OptIngAnual, 1},    {f.OptActEco, 1},      {f.OptArrastre2004, 1}, {f.OptLeyAmazonia, 1},
            {f.OptUbicAmazonia, -1}, {f.OptDomFiscal, 1}, {f.OptZona, 0},
        };
        for (const auto &[par, seleccion] : respuestas)
            EXPECT_EQ(par->seleccion(), seleccion) << par->boton(0)->text().toStdString();
        EXPECT_TRUE(Frm869::tabVisible(f.SSTab2, 2));
        EXPECT_TRUE(Frm869::tabVisible(f.SSTab3, 3)); // the trial balance, past 500 UIT
        EXPECT_FALSE(Frm869::enabledFlag(f.Frame21));
        EXPECT_TRUE(Frm869::enabledFlag(f.Frame20));
        EXPECT_TRUE(f.CmdZona1->isEnabled());
        EXPECT_EQ(f.TxtUbigeo->text(), QStringLiteral("160101"));
        EXPECT_EQ(core::gsUbigeo, QStringLiteral("160101"));
        EXPECT_EQ(core::gsTasaRenta, QStringLiteral("10"));
        const std::pair<CajaTexto *, const char *> campos[] = {
            {f.TxtOfReg, "LORETO"}, {f.TxtFicha, "11002233"}, {f.TxtFolio, "45"}, {f.TxtAsiento, "C-0001"},
            {f.TxtActFijAmazonia, "250000"},
        };
        for (const auto &[campo, texto] : campos) {
            EXPECT_EQ(campo->text(), QString::fromLatin1(texto)) << campo->objectName().toStdString();
            EXPECT_TRUE(Frm869::isOpened(campo)) << campo->objectName().toStdString();
        }
        for (QWidget *w : std::initializer_list<QWidget *>{f.TxtBaseLegal, f.TxtNumOrdenF3847, f.TxtNumOrdenF3859,
                                                          f.MkePeriodo})
            EXPECT_FALSE(Frm869::isOpened(w)) << w->objectName().toStdString();

        // The lists as the stored codes select them.
        EXPECT_TRUE(f.CmbZona->currentText().endsWith(QStringLiteral("15")));
        EXPECT_TRUE(f.cboTipDocRepLegal->currentText().startsWith(QStringLiteral("01")));
        EXPECT_EQ(f.lblocul->text(), QStringLiteral("01"));
        EXPECT_EQ(f.boxMaxLength(226), 8);
        EXPECT_EQ(f.txtApellidoRL->text(), QStringLiteral("PEREZ"));
        EXPECT_EQ(f.TxtNombreN->text(), QStringLiteral("ANA"));

        // Partners, row by row: type, document, number (text, enabled), country (code, name,
        // list enabled), dates, name; the document list's state follows the type.
        struct Socio {
            const char *tipo, *documento, *numero;
            bool numeroHabilitado;
            const char *pais, *nombrePais;
            bool paisHabilitado, paisLleno, documentoBloqueado, documentoHabilitado;
            const char *nacimiento, *ingreso, *nombre;
        };
        const Socio socios[] = {
            {"02", "06", "20100066603", true, "", "", false, false, true, true, "__/__/____", "01/01/2000",
             "EMPRESA ANDINA DEL SUR"},
            {"03", "01", "12345678", true, "9105", "BRASIL", true, true, false, true, "15/06/1970", "01/02/2000",
             "JOAO SILVA"},
            {"04", "  ", "", false, "9249", "ESTADOS UNIDOS DE AMERICA", true, true, true, false, "__/__/____",
             "__/__/____",
             "NORTHERN TRADING CO"},
            // A country the type does not take stays as stored while loading; the list is empty.
            {"01", "01", "87654321", true, "9013", "", false, false, false, true, "31/02/1980", "01/01/2001",
             "MARIA QUISPE"},
            // Untouched: as created.
            {"", "", "", true, "", "", true, false, false, true, "__/__/____", "__/__/____", ""},
        };
        for (int k = 0; k < 5; ++k) {
            const Socio &s = socios[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(f.boxText(240 + k), QString::fromLatin1(s.tipo));
            EXPECT_EQ(vb::Left(f.cboTipoSocio(k)->currentText(), 2), QString::fromLatin1(s.tipo));
            EXPECT_EQ(f.boxText(245 + k), QString::fromLatin1(s.documento));
            EXPECT_EQ(f.boxText(250 + k), QString::fromLatin1(s.numero));
            EXPECT_EQ(f.boxEnabled(250 + k), s.numeroHabilitado);
            EXPECT_EQ(f.boxText(260 + k), QString::fromLatin1(s.pais));
            EXPECT_EQ(f.txtPais[k]->text(), QString::fromLatin1(s.nombrePais));
            EXPECT_EQ(f.cboPais(k)->isEnabled(), s.paisHabilitado);
            EXPECT_EQ(f.cboPais(k)->count() > 0, s.paisLleno);
            EXPECT_EQ(f.CmbTipDoc(k)->bloqueado(), s.documentoBloqueado);
            EXPECT_EQ(Frm869::enabledFlag(f.CmbTipDoc(k)), s.documentoHabilitado);
            EXPECT_EQ(Frm869::dateText(f.MaskEdBox[1 + k]), QString::fromLatin1(s.nacimiento));
            EXPECT_EQ(Frm869::dateText(f.MaskEdBox[6 + k]), QString::fromLatin1(s.ingreso));
            EXPECT_EQ(f.TxtAccion[10 + k]->text(), QString::fromLatin1(s.nombre));
        }
        EXPECT_FALSE(f.AlgunCambio);
        EXPECT_FALSE(f.bCargando);
    });
    // Neither the stored date that is no date nor the ITF data asked anything.
    EXPECT_TRUE(mensajes.empty()) << mensajes.front().text.toStdString();
}
