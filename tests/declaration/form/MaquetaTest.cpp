// The form's layout in the program's font: amount boxes of one width that fit the largest
// amount, the concept of each beside its number, fields at their natural height, the
// declarant's list wide enough for the RUC once chosen, and the lists' faces.

#include "tests/declaration/FormFixture.h"

#include "core/data/ConceptosCasilla.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/FormFont.h"
#include "declaration/form/ComboBloqueable.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Boxes that are not amounts: documents, codes, lists and the partners' columns.
bool esImporte(int n)
{
    return !(n == 208 || n == 209 || n == 211 || n == 212 || n == 225 || n == 226 || n == 231 || n == 232
             || (n >= 240 && n <= 274));
}

// The box whose row carries the concept: the historic box of a balance row, the income tax's
// box of a debt row, the first of the beneficiaries.
int filaDe(int n)
{
    if (n >= 400 && n <= 458)
        return n - 100;
    const std::pair<int, int> pares[] = {{565, 505}, {161, 139}, {163, 144}, {164, 145}, {165, 146}, {181, 180},
                                         {232, 231}, {234, 231}, {235, 231}};
    for (const auto &[a, b] : pares)
        if (a == n)
            return b;
    return n;
}

} // namespace

class Maqueta : public FormFixture {
protected:
    void SetUp() override
    {
        m_fuente = QApplication::font();
        QApplication::setFont(ui::formFont());
        FormFixture::SetUp();
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        QApplication::setFont(m_fuente);
    }

private:
    QFont m_fuente;
};

TEST_F(Maqueta, ImportesDeUnAnchoConSuNumeroYSuConcepto)
{
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_EQ(f.size(), QSize(641, 455)) << "the form keeps its size in its font";
        int ancho = -1;
        for (const auto &[n, caja] : f.TxtValor) {
            if (!esImporte(n))
                continue;
            const int marco = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja);
            const int necesita = caja->fontMetrics().horizontalAdvance(QStringLiteral("(999,999,999,999)")) + 4 + 2 * marco;
            EXPECT_GE(caja->width(), necesita) << n;
            if (ancho < 0)
                ancho = caja->width();
            EXPECT_EQ(caja->width(), ancho) << n << ": one width for every amount box";
            if (n != 137)
                EXPECT_TRUE(caja->alignment() & Qt::AlignRight) << n;

            const QString concepto = core::ConceptoCasillaCorto(n);
            if (concepto.isEmpty())
                continue;
            auto *etiqueta = f.findChild<ui::ElidedLabel *>(QStringLiteral("lblConcepto_%1").arg(filaDe(n)));
            ASSERT_TRUE(etiqueta) << n;
            EXPECT_EQ(core::ConceptoCasillaCorto(filaDe(n)), concepto) << n;
            EXPECT_EQ(etiqueta->fullText(), concepto) << n;
        }
        EXPECT_GT(ancho, 0);
        // A concept cut to its room keeps the whole text in its tooltip.
        Frm869::setTabCurrent(f.SSTab1, 2);
        QApplication::processEvents();
        auto *larga = f.findChild<ui::ElidedLabel *>(QStringLiteral("lblConcepto_108"));
        ASSERT_TRUE(larga);
        EXPECT_NE(larga->text(), larga->fullText());
        EXPECT_EQ(larga->toolTip(), larga->fullText());
        auto *corta = f.findChild<ui::ElidedLabel *>(QStringLiteral("lblConcepto_110"));
        EXPECT_EQ(corta->text(), QStringLiteral("Renta Neta Imponible"));
        EXPECT_EQ(corta->toolTip(), QString());
    });
}

TEST_F(Maqueta, CamposDeTextoASuAlturaYElRucEntero)
{
    abre(0, {}, [&](Frm869 &f) {
        Frm869::setTabCurrent(f.SSTab1, 0);
        Frm869::setTabCurrent(f.SSTab2, 2);
        QApplication::processEvents();
        for (CajaTexto *c : {f.TxtOfReg, f.TxtFicha, f.TxtFolio, f.TxtAsiento})
            EXPECT_GE(c->height(), c->minimumSizeHint().height()) << c->objectName().toStdString();

        Frm869::setTabCurrent(f.SSTab2, 0);
        eligeDeclarante(f, QStringLiteral("20512345671"));
        QApplication::processEvents();
        QStyleOptionComboBox opcion;
        opcion.initFrom(f.CmbRuc);
        const QRect texto = f.CmbRuc->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                              QStyle::SC_ComboBoxEditField, f.CmbRuc);
        EXPECT_GE(texto.width(), f.CmbRuc->fontMetrics().horizontalAdvance(QStringLiteral("20512345671")));
        EXPECT_GE(f.CmbRuc->width(), 91) << "never narrower than 1370 twips";
    });
}

// The closed lists of the representative and the partners show the chosen item's code and name,
// never the length and kinds a document type carries past its name nor the blanks between a
// code and its name; a face its room cuts shows with "…" and whole in the tooltip.
TEST_F(Maqueta, ListasConSuCodigoYNombre)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QStringLiteral("20512345671"));
        eligeItem(f.cboTipoSocio(0), QStringLiteral("03")); // a partner with a country
        const struct {
            ComboBloqueable *lista;
            QString codigo, cara;
        } casos[] = {
            {f.cboTipDocRepLegal, QStringLiteral("06"), QStringLiteral("06  -  RUC")},
            {f.CmbTipDoc(0), QStringLiteral("01"), QStringLiteral("01  -  LIBRETA ELECTORAL O DNI")},
            {f.cboTipoSocio(0), QStringLiteral("03"), QStringLiteral("03 PERSONA NATURAL NO DOMICILIADA")},
            {f.cboPais(0), QStringLiteral("9013"), QStringLiteral("9013 ALEMANIA")},
            {f.cboPais(0), QStringLiteral("9249"), QStringLiteral("9249 ESTADOS UNIDOS DE AMERICA")},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.lista->objectName().toStdString() + " " + c.codigo.toStdString());
            enfocaControl(c.lista);
            eligeItem(c.lista, c.codigo);
            QApplication::processEvents();
            EXPECT_EQ(c.lista->cara(), c.cara);
            QStyleOptionComboBox opcion;
            opcion.initFrom(c.lista);
            opcion.editable = false;
            const int sitio = c.lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                              QStyle::SC_ComboBoxEditField, c.lista).width() - 2;
            const bool cortada = c.lista->fontMetrics().horizontalAdvance(c.cara) > sitio;
            EXPECT_EQ(c.lista->toolTip(), cortada ? c.cara : QString());
        }
        // The partner's country is longer than its list; the name beside it shows from its start,
        // whole in its tooltip.
        EXPECT_EQ(f.cboPais(0)->toolTip(), QStringLiteral("9249 ESTADOS UNIDOS DE AMERICA"));
        EXPECT_EQ(f.txtPais[0]->text(), QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
        EXPECT_EQ(f.txtPais[0]->cursorPosition(), 0);
        EXPECT_EQ(f.txtPais[0]->toolTip(), QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
    });
}
