// The controls of the declaration form as built: captions, start attributes and creation states,
// and the conventions its accessors keep (a change runs its handler once, only on a real change;
// no limit cuts a text; filling a list runs nothing).

#include "tests/declaration/FormFixture.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");

// Collects the tab texts in index order; an '&' marks the mnemonic letter and is kept in the text.
QStringList captions(const QTabWidget *tabs)
{
    QStringList c;
    for (int i = 0; i < tabs->count(); ++i)
        c << tabs->tabText(i);
    return c;
}
} // namespace

class Controles : public FormFixture {};

TEST_F(Controles, CaptionsDePestanas)
{
    // The form is built directly, without abre, so these checks see the state right after
    // construction.
    Frm869 f;
    EXPECT_EQ(captions(f.SSTab1),
              (QStringList{"&Identificac.", "  Estados  &Financieros", " Impuest&o a  la  Renta",
                           "Créd. contra Imp. &Renta", "Determinac. de la De&uda", "Información C&omplement.",
                           "Información Adicional", "Imp. Transac. Financieras"}));
    EXPECT_EQ(captions(f.SSTab2), (QStringList{"&Datos generales", "E&xoneración, convenios, otros",
                                                "Régimen de la &Amazonía y Frontera"}));
    EXPECT_EQ(captions(f.SSTab3), (QStringList{"A&ctivo", "&Pasivo y Patrimonio", "Estado de Gan. &y Perd.",
                                                "Balance Comprobación"}));
    EXPECT_EQ(captions(f.SSTab4),
              (QStringList{"Información Genera&l", "Retención 4.1% - Distribución de Utilidades",
                           "Pérdida tributaria compensable de ejercicios an&teriores",
                           "Gastos Realizados con No domiciliados  deduc. R. Bruta",
                           "Identificación de Vehículos categorías A2, A3, A4",
                           "Inf. principales socios, asociados, participacionistas y otros"}));
    EXPECT_EQ(f.Frame27->title(), QStringLiteral("ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194"));
    EXPECT_EQ(f.Frame22->title(), QStringLiteral("Registros Públicos"));
    EXPECT_EQ(f.Frame28->title(), QStringLiteral("Domicilio Fiscal"));
    EXPECT_EQ(f.ChkRenta->text(), QStringLiteral("Renta 3ra. categoría"));
    EXPECT_EQ(f.CmdCancelar->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(f.cmdNoDomic[0]->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(f.lblocul->text(), QStringLiteral("lblocul"));
    // Enter reaches the key handlers: no button takes it by having the focus.
    for (QPushButton *b : f.findChildren<QPushButton *>())
        EXPECT_FALSE(b->autoDefault()) << b->text().toStdString();
}

TEST_F(Controles, AtributosIniciales)
{
    Frm869 f;
    // The grey the computed boxes are expected to use, taken from the platform's button-face
    // colour.
    const QColor gris = ui::buttonFaceColor();
    // Computed boxes are locked but keep the enabled look, so their text does not appear dimmed.
    for (int n : {100, 106, 138, 161, 342, 463, 504, 505, 565}) {
        EXPECT_TRUE(f.boxLocked(n)) << n;
        EXPECT_TRUE(f.boxEnabled(n)) << n; // the enabled look
        EXPECT_EQ(f.boxBackColor(n), gris) << n;
    }
    EXPECT_EQ(f.boxBackColor(330), QColor(192, 192, 192));
    // Locked cyan boxes are the detail assistants; the unlocked cyan boxes below also open an
    // assistant.
    for (int n : {301, 303, 304, 335, 337}) {
        EXPECT_TRUE(f.boxLocked(n)) << n;
        EXPECT_EQ(f.boxBackColor(n), QColor(0, 255, 255)) << n;
    }
    for (int n : {103, 105, 108, 128, 317, 328, 417, 428}) {
        EXPECT_FALSE(f.boxLocked(n)) << n;
        EXPECT_EQ(f.boxBackColor(n), QColor(0, 255, 255)) << n;
    }
    // These boxes start disabled.
    for (int n : {155, 156, 215, 230, 231, 232, 234, 235})
        EXPECT_FALSE(f.boxEnabled(n)) << n;
    for (int n : {300, 400, 113, 250})
        EXPECT_TRUE(Frm869::isOpened(f.box(n))) << n;
    EXPECT_EQ(f.box(137)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(f.box(300)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Every box in TxtValor is checked: only 209, 225, 240 to 249 and 260 to 264 start hidden.
    for (auto &[n, caja] : f.TxtValor) {
        const bool oculta = n == 209 || n == 225 || (n >= 240 && n <= 249) || (n >= 260 && n <= 264);
        EXPECT_EQ(!f.boxVisible(n), oculta) << n;
    }
    // The fields the answers open start closed.
    for (QWidget *w : std::initializer_list<QWidget *>{f.TxtBaseLegal, f.TxtNumOrdenF3847, f.TxtNumOrdenF3859})
        EXPECT_FALSE(Frm869::isOpened(w)) << w->objectName().toStdString();
    // These limits apply to typing only; ElMismoTextoNoEjecutaNadaYNingunLimiteCorta shows that a
    // longer stored text is not cut.
    EXPECT_EQ(f.TxtTelefono->limite(), 8);
    EXPECT_EQ(f.TxtBaseLegal->limite(), 15);
    EXPECT_EQ(f.TxtActFijAmazonia->limite(), 12);
    EXPECT_EQ(f.TxtNumOrdenE.at(1)->limite(), 2);
}

TEST_F(Controles, EstadosDeCreacionDeLasRespuestas)
{
    Frm869 f;
    // A selection of -1 means neither button of the pair is chosen.
    const std::pair<OpcionPar *, int> casos[] = {
        {f.OptRectifica, 0}, {f.OptITF, -1},         {f.OptDomiciliado, 1}, {f.OptTipoCont, 0},
        {f.OptConvEstab, 0}, {f.OptAgraria, 0},      {f.OptActEco, 0},      {f.OptLeyAmazonia, -1},
        {f.OptUbicAmazonia, -1}, {f.OptDomFiscal, -1}, {f.OptZona, -1},     {f.OptArrastre2004, 0},
        {f.OptIngAnual, 0},
    };
    for (const auto &[par, seleccion] : casos)
        EXPECT_EQ(par->seleccion(), seleccion) << par->boton(0)->text().toStdString();
    EXPECT_FALSE(f.ChkRenta->isChecked());
    EXPECT_FALSE(f.ChkRenta->isEnabled());
    EXPECT_FALSE(f.ChkITF->isEnabled());
    EXPECT_TRUE(f.Frame27->isEnabled());
    EXPECT_EQ(f.OptDomiciliado->boton(0)->text(), QStringLiteral("No Domiciliado"));
    EXPECT_EQ(f.OptZona->boton(1)->text(), QStringLiteral("Zona 2"));
}

TEST_F(Controles, ParDeOpcionesConEstadoNinguno)
{
    Frm869 f;
    std::vector<int> clics;
    f.OptITF->alElegir = [&](int i) { clics.push_back(i); };
    // Selecting the same option twice calls alElegir only once.
    f.OptITF->selecciona(1);
    f.OptITF->selecciona(1);
    EXPECT_EQ(clics, std::vector<int>{1});
    // limpia returns the pair to -1 without calling the handler, since clics only grows to {1, 0,
    // 1} by the later selecciona(0) and click.
    f.OptITF->limpia();
    EXPECT_EQ(f.OptITF->seleccion(), -1);
    EXPECT_FALSE(f.OptITF->boton(1)->isChecked());
    f.OptITF->selecciona(0);
    f.OptITF->boton(1)->click(); // the user's click
    EXPECT_EQ(clics, (std::vector<int>{1, 0, 1}));
}

TEST_F(Controles, ElMismoTextoNoEjecutaNadaYNingunLimiteCorta)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("300"), QStringLiteral("1234"));
    grabaCasilla(kRuc, QStringLiteral("028"), QStringLiteral("0123456789"));
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.AlgunCambio = false;
        // Writing the text the box already shows is no change, so AlgunCambio stays false; "1,235"
        // is a change.
        f.setBoxText(300, f.boxText(300));
        EXPECT_FALSE(f.AlgunCambio);
        f.setBoxText(300, QStringLiteral("1,235"));
        EXPECT_TRUE(f.AlgunCambio);

        // A telephone longer than its limit of 8 is shown whole; typing adds nothing to it.
        EXPECT_EQ(f.TxtTelefono->text(), QStringLiteral("0123456789"));
        // A max length of 3 does not cut the "123456" written through setBoxText.
        f.setBoxMaxLength(461, 3);
        f.setBoxText(461, QStringLiteral("123456"));
        EXPECT_EQ(f.boxText(461), QStringLiteral("123456"));
        f.box(461)->setFocus(Qt::OtherFocusReason);
        // The limit is set again after focusing because entering a box can set its limit, as
        // LimitesDeLongitud shows.
        f.setBoxMaxLength(461, 3);
        f.box(461)->end(false);
        QTest::keyClick(f.box(461), Qt::Key_7);
        // A key typed at the end adds nothing, because the text is already past the limit of 3.
        EXPECT_EQ(f.boxText(461), QStringLiteral("123456"));
    });
}

TEST_F(Controles, LlenarUnaListaNoEjecutaSuManejador)
{
    abre(0, {}, [&](Frm869 &f) {
        // Filling the lists leaves them unselected and runs no handler: TxtRazon and sDeclNueva
        // stay empty and no message is shown.
        f.CargaComboRuc();
        f.CargaComboZona();
        EXPECT_EQ(f.CmbRuc->currentIndex(), -1);
        EXPECT_EQ(f.CmbZona->currentIndex(), -1);
        EXPECT_EQ(f.TxtRazon->text(), QString());
        EXPECT_EQ(f.sDeclNueva, QString());
        // The same checks apply to each of the five partner rows: type and document lists
        // unselected, document types loaded, countries left empty.
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(f.cboTipoSocio(k)->currentIndex(), -1) << k;
            EXPECT_GT(f.CmbTipDoc(k)->count(), 1) << k;
            EXPECT_EQ(f.CmbTipDoc(k)->currentIndex(), -1) << k;
            EXPECT_EQ(f.cboPais(k)->count(), 0) << k;
        }
        EXPECT_EQ(f.cboTipDocRepLegal->itemText(1).left(2), QStringLiteral("06"));
    });
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Controles, ListaBloqueadaNoCambiaSuSeleccion)
{
    abre(0, {}, [&](Frm869 &f) {
        // A locked list keeps index 1 whether a Down key or a mouse click arrives, and it is still
        // enabled.
        f.CmbTipDoc245->setCurrentIndex(1);
        f.CmbTipDoc245->setBloqueado(true);
        f.CmbTipDoc245->setFocus();
        QTest::keyClick(f.CmbTipDoc245, Qt::Key_Down);
        QTest::mouseClick(f.CmbTipDoc245, Qt::LeftButton);
        EXPECT_EQ(f.CmbTipDoc245->currentIndex(), 1);
        EXPECT_TRUE(f.CmbTipDoc245->isEnabled());
    });
}

TEST_F(Controles, CajaDeFechaConMascara)
{
    ui::MaskedDateBox fecha;
    // An empty date box shows the mask "__/__/____" and counts as incomplete until all of it is
    // filled.
    EXPECT_EQ(fecha.Text(), QStringLiteral("__/__/____"));
    EXPECT_FALSE(fecha.isComplete());
    fecha.setText(QStringLiteral("15/11/2004"));
    EXPECT_EQ(fecha.Text(), QStringLiteral("15/11/2004"));
    EXPECT_TRUE(fecha.isComplete());
    fecha.setText(ui::MaskedDateBox::emptyText());
    EXPECT_EQ(fecha.Text(), QStringLiteral("__/__/____"));
    fecha.show();
    fecha.setFocus();
    fecha.home(false);
    // Typing "1511" fills day and month and steps over the slash, leaving "15/11/____".
    QTest::keyClicks(&fecha, QStringLiteral("1511"));
    EXPECT_EQ(fecha.Text(), QStringLiteral("15/11/____"));
    int cambios = 0;
    QObject::connect(&fecha, &QLineEdit::textChanged, [&] { ++cambios; });
    // Writing back the same text emits no textChanged, so cambios stays 0.
    fecha.setText(fecha.Text());
    EXPECT_EQ(cambios, 0);
}
