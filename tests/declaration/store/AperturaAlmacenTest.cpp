// The store's side of opening a declaration: the price-index gate, the settings every
// declaration opens with, the dirty flag, the box rows as stored and a failed opening.

#include "tests/declaration/FormFixture.h"

#include "core/ui/FilaEnviada.h"
#include "declaration/store/Almacen.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <map>

namespace {
// Opens declarations through the fixture's abre() and checks what the store leaves in the form. It
// covers the December price index read from PARAM and the controls it gates on a new declaration,
// the boxes and options derived from stored DET rows, and the dirty flag AlgunCambio. It also
// covers rows the form does not show, the bank taken from the header, and an opening whose load
// fails. Each test writes a header with grabaCabecera and box rows with casillas, then sets
// core::giOpcionMenu to 0 for a new declaration or 1 for a stored one. vacia() gives the boxes of
// an empty form as the baseline for rows that must not show.
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
const QString kOtroRuc = QStringLiteral("20600987659");
} // namespace

class AperturaAlmacen : public FormFixture {
protected:
    void sinIndiceDiciembre()
    {
        // With this row gone, gsIndiceDiciembre opens empty. That disables everything but Salir on
        // a new declaration and nothing on a stored one.
        database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE NUMERO='975' AND ARGUMENTO='200412'"));
    }
    // The boxes of a new declaration once opened: what the formulas leave in an empty form.
    std::map<int, QString> vacia()
    {
        std::map<int, QString> textos;
        // Set to 0 only for this opening and put back to 1, the value the other tests open stored
        // declarations with.
        core::giOpcionMenu = 0;
        abre(0, {}, [&](Frm869 &f) {
            // ListaCasillas names every box of the form, so the map has an entry for each and the
            // at() lookups in the tests find all of them.
            for (qint16 n : f.ListaCasillas)
                textos[n] = f.boxText(n);
        });
        core::giOpcionMenu = 1;
        return textos;
    }
    void casillas(const QString &ruc, std::initializer_list<std::pair<const char *, const char *>> filas)
    {
        // Each pair is box number then value, written for the given RUC; the value is read as
        // UTF-8.
        for (const auto &[casilla, valor] : filas)
            grabaCasilla(ruc, QString::fromLatin1(casilla), QString::fromUtf8(valor));
    }
};

TEST_F(AperturaAlmacen, NuevaConIndiceDeDiciembre)
{
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_EQ(core::gsIndiceDiciembre, QStringLiteral("165.203249"));
        EXPECT_TRUE(f.SSTab1->isEnabled());
        EXPECT_TRUE(f.SSTab2->isEnabled());
        EXPECT_TRUE(f.CmdGrabar->isEnabled());
        EXPECT_TRUE(f.CmdValidar->isEnabled());
        EXPECT_FALSE(f.CmdCancelar->isDefault());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
}

TEST_F(AperturaAlmacen, NuevaSinIndiceSoloDejaSalir)
{
    sinIndiceDiciembre();
    core::giOpcionMenu = 0;
    bool cerrado = false;
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_EQ(core::gsIndiceDiciembre, QString());
        EXPECT_FALSE(f.SSTab1->isEnabled());
        EXPECT_FALSE(f.SSTab2->isEnabled());
        EXPECT_FALSE(f.CmdGrabar->isEnabled());
        EXPECT_FALSE(f.CmdValidar->isEnabled());
        EXPECT_TRUE(f.CmdCancelar->isEnabled());
        EXPECT_TRUE(f.CmdCancelar->isDefault());
        // Enter answers Salir, which closes the unchanged form.
        QTest::keyClick(&f, Qt::Key_Return);
        QApplication::processEvents();
        cerrado = f.isHidden();
    });
    EXPECT_TRUE(cerrado);
}

TEST_F(AperturaAlmacen, GuardadaSinIndiceNoDeshabilitaNada)
{
    sinIndiceDiciembre();
    grabaCabecera(kRuc);
    casillas(kRuc, {{"300", "10"}});
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(core::gsIndiceDiciembre, QString());
        EXPECT_TRUE(f.SSTab1->isEnabled());
        EXPECT_TRUE(f.SSTab2->isEnabled());
        EXPECT_TRUE(f.CmdGrabar->isEnabled());
        EXPECT_TRUE(f.CmdValidar->isEnabled());
        EXPECT_FALSE(f.CmdCancelar->isDefault());
    });
}

TEST_F(AperturaAlmacen, PatrimonioYItfAlAbrir)
{
    grabaCabecera(kRuc);
    // With 878 at 0, the opening selects the first ITF option and empties boxes 840 to 853 and the
    // listed ITF boxes, stored values included. It also disables all of them except 161, 165 and
    // 565, which are emptied but not checked for enabling.
    casillas(kRuc, {{"840", "100"}, {"853", "7"}, {"878", "0"}, {"155", "10"}, {"156", "4"}, {"161", "3"},
                    {"565", "3"}, {"165", "3"}, {"181", "3"}, {"163", "1"}});
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        for (int n = 840; n <= 853; ++n) {
            EXPECT_EQ(f.boxText(n), QString()) << n;
            EXPECT_FALSE(f.boxEnabled(n)) << n;
        }
        EXPECT_TRUE(f.OptITF->seleccionado(0));
        for (int n : {155, 156, 157, 158, 159, 160, 161, 163, 164, 165, 181, 565})
            EXPECT_EQ(f.boxText(n), QString()) << n;
        for (int n : {155, 156, 157, 158, 159, 160, 163, 164, 181})
            EXPECT_FALSE(f.boxEnabled(n)) << n;
    });

    // With 878 at 1, the second option is chosen, the listed ITF boxes are opened and box 155
    // keeps its stored 10.
    database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='1' WHERE CASILLA='878'"));
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_TRUE(f.OptITF->seleccionado(1));
        for (int n : {155, 156, 163, 164, 181})
            EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
        EXPECT_EQ(f.boxText(155), QStringLiteral("10"));
    });
}

TEST_F(AperturaAlmacen, DeclaranteSinFilasAbreVacio)
{
    // Taken before any row is written, so the baseline holds no stored data.
    const auto enBlanco = vacia();
    // Rows of another declarant stay out.
    grabaCabecera(kRuc);
    casillas(kRuc, {{"300", "10"}, {"101", "5"}, {"461", "7"}});
    abre(1, {kOtroRuc, QStringLiteral("OTRA"), false}, [&](Frm869 &f) {
        for (qint16 n : f.ListaCasillas)
            EXPECT_EQ(f.boxText(n), enBlanco.at(n)) << n;
        EXPECT_EQ(f.boxText(300), QString());
    });
}

TEST_F(AperturaAlmacen, CambioDeLa113AlFinalMarcaLaDeclaracion)
{
    // Domiciled, agrarian-promotion law: the tax is 15 % of box 110.
    grabaCabecera(kRuc);
    // Box 113 is stored as 100, but the opening recomputes it from box 110. 15 % of 12345 is
    // 1851.75, shown as 1,852, and that change sets AlgunCambio.
    casillas(kRuc, {{"110", "12345"}, {"113", "100"}, {"802", "1"}, {"803", "0"}, {"804", "0"}, {"807", "1"}});
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.boxText(113), QStringLiteral("1,852"));
        EXPECT_TRUE(f.AlgunCambio);
    });

    // Once the stored 113 already equals the recomputed 1852, opening changes nothing and
    // AlgunCambio stays false.
    database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='1852' WHERE CASILLA='113'"));
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.boxText(113), QStringLiteral("1,852"));
        EXPECT_FALSE(f.AlgunCambio);
    });
}

TEST_F(AperturaAlmacen, NombresDeSociosEscritosAlReves)
{
    // The save writes the halves in any order; the load reads them in box order.
    {
        // A form is built only to reach its Almacen and is destroyed at the end of the block,
        // before the declaration is opened.
        Frm869 f;
        declaracion::Almacen &a = f.almacen();
        ASSERT_TRUE(a.GrabarCasilla(QStringLiteral("511"), QStringLiteral("PQRST"), kRuc, QStringLiteral("2004")));
        // Boxes 510 and 511 make the first partner's name and 512 and 513 the second's. Each pair
        // is written second half first, yet the loaded names join in box order, and the trailing
        // space of 512 is kept in the join.
        ASSERT_TRUE(a.GrabarCasilla(QStringLiteral("510"), QStringLiteral("ABCDEFGHIJKLMNO"), kRuc, QStringLiteral("2004")));
        ASSERT_TRUE(a.GrabarCasilla(QStringLiteral("513"), QStringLiteral("UVWXY"), kRuc, QStringLiteral("2004")));
        ASSERT_TRUE(a.GrabarCasilla(QStringLiteral("512"), QStringLiteral("ABCDEFGHIJKLMN "), kRuc, QStringLiteral("2004")));
    }
    grabaCabecera(kRuc);
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.TxtAccion[14]->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        EXPECT_EQ(f.TxtAccion[13]->text(), QStringLiteral("ABCDEFGHIJKLMN UVWXY"));
    });
}

TEST_F(AperturaAlmacen, AlcanceDeLaRectificacion)
{
    const struct {
        const char *valor;
        int opcion;
        bool renta, itf;
    } casos[] = {{"0", 0, false, false}, {"10", 1, true, false}, {"01", 1, false, true}, {"11", 1, true, true}};
    grabaCabecera(kRuc);
    casillas(kRuc, {{"871", "0"}});
    core::giOpcionMenu = 1;
    for (const auto &c : casos) {
        // Each case rewrites the same row and reopens, so no case depends on the one before.
        database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='") + QLatin1String(c.valor)
                            + QStringLiteral("' WHERE CASILLA='871'"));
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            EXPECT_TRUE(f.OptRectifica->seleccionado(c.opcion)) << c.valor;
            EXPECT_EQ(f.ChkRenta->isChecked(), c.renta) << c.valor;
            EXPECT_EQ(f.ChkITF->isChecked(), c.itf) << c.valor;
        });
    }
}

TEST_F(AperturaAlmacen, FilasQueElFormularioNoMuestra)
{
    const auto enBlanco = vacia();
    grabaCabecera(kRuc);
    // None of these rows moves a box off its empty-form value or fills the cheque number or the
    // phone. The payment type opens as "X", and the opening shows no message.
    casillas(kRuc, {{"520", "77"}, {"881", "5"}, {"318", "9"}, {"002", "20512345671"}, {"005", "1"}, {"012", "555"},
                    {"015", "BC"}, {"721", "1.0"}, {"801", "NOMBRE"}});
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        for (qint16 n : f.ListaCasillas)
            EXPECT_EQ(f.boxText(n), enBlanco.at(n)) << n;
        EXPECT_EQ(f.nroCheque(), QString());
        EXPECT_EQ(f.tipoPago(), QStringLiteral("X"));
        EXPECT_EQ(f.TxtTelefono->text(), QString());
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(AperturaAlmacen, BancoSoloCuandoLaCabeceraLoTiene)
{
    grabaCabecera(kRuc);
    casillas(kRuc, {{"300", "1"}});
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) { EXPECT_EQ(f.banco(), QString()); });
    // The bank comes from the CAB column BCOLIBRAD: empty before it is set and "07" after. A NULL
    // NROCHEQUE opens as an empty cheque number.
    database()->Execute(QStringLiteral("UPDATE CAB SET BCOLIBRAD='07', NROCHEQUE=NULL"));
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.banco(), QStringLiteral("07"));
        EXPECT_EQ(f.nroCheque(), QString());
    });
}

TEST_F(AperturaAlmacen, FalloAlAbrirMuestraErrorYNoMuestraElFormulario)
{
    grabaCabecera(kRuc);
    casillas(kRuc, {{"300", "1"}});
    // The working copy cannot be loaded.
    database()->Execute(QStringLiteral("DROP TABLE F971VEHIC"));
    bool visto = true;
    bool cerrado = false;
    // The interceptor shows the dialog itself and records whether it became visible and whether it
    // was hidden once events ran; it is expected never to be visible and to end hidden.
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        visto = d->isVisible();
        QApplication::processEvents();
        cerrado = d->isHidden();
        return int(QDialog::Rejected);
    });
    core::giOpcionMenu = 1;
    ASSERT_TRUE(core::AbreDeclaracion(1, {kRuc, kRazon, false}));
    EXPECT_FALSE(visto);
    EXPECT_TRUE(cerrado);
    // Exactly one message is expected, titled Error and naming the dropped table, and the wait
    // cursor must be gone.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(mensajes[0].text.contains(QStringLiteral("F971VEHIC"))) << mensajes[0].text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
