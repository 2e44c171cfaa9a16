// Opening the declaration form: new, stored and sent declarations through the opener.

#include "tests/declaration/form/FormFixture.h"

#include "declaration/form/CajaTexto.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/store/ListaCasillas.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
} // namespace

class Apertura : public FormFixture {};

TEST_F(Apertura, NuevaDeclaracion)
{
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("0971 Declaración Pago Anual Impuesto a la Renta e ITF"));
        EXPECT_EQ(f.TxtValor.size(), 214u);
        EXPECT_FALSE(f.tabVisible(f.SSTab1, 6));
        EXPECT_FALSE(f.tabVisible(f.SSTab3, 3));
        EXPECT_FALSE(f.tabVisible(f.SSTab4, 2));
        EXPECT_TRUE(f.fraNOrden->isHidden());
        EXPECT_FALSE(f.AlgunCambio);
        EXPECT_EQ(f.CmbRuc->currentIndex(), -1);
        EXPECT_EQ(f.CmbRuc->count(), 2);
    });
}
