// The working copy is kept from one opening to the next (and after tarvin was killed): what a
// declaration shows once opened must not depend on the rows another declaration left there.

#include "tests/declaration/FormFixture.h"

#include "host/DemoDeclarations.h"
#include "tests/declaration/DeclaracionRica.h"
#include "tests/declaration/Retrato.h"

namespace {
// B: no monthly payments, a credit larger than its tax, and a balance in box 141 that the
// closed credits keep while loading.
const QString kB = QStringLiteral("20451877233");
const QString kRazonB = QStringLiteral("TRANSPORTES RÍO BLANCO E.I.R.L.");
} // namespace

class CopiaAnterior : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(host::addDemoDeclarations(*database()));
        // Without the demo's monthly payments: A takes its own below, B has none.
        database()->Execute(QStringLiteral("DELETE * FROM ACTA"), db::dbFailOnError);
        rica::GrabaCompleta(*database()); // A, with fifteen monthly payments
        rica::GrabaListasDetalle(*database());
        grabaCasilla(kB, QStringLiteral("129"), QStringLiteral("100000"));
        grabaCasilla(kB, QStringLiteral("141"), QStringLiteral("5000"));
    }

    // B as it shows once opened, with the messages its opening gave.
    QStringList abreB()
    {
        QStringList l;
        mensajes.clear();
        abre(1, {kB, kRazonB, false}, [&](Frm869 &f) { l = retrato::Formulario(f); });
        for (const auto &m : mensajes)
            l << QStringLiteral("msg ") + m.text;
        return l;
    }

    static void comparaCon(const QStringList &esperado, const QStringList &obtenido, const char *caso)
    {
        ASSERT_EQ(esperado.size(), obtenido.size()) << caso;
        for (qsizetype i = 0; i < esperado.size(); ++i)
            EXPECT_EQ(esperado[i], obtenido[i]) << caso;
    }

    double filasCopia()
    {
        return database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM TMPACTA"), db::dbOpenSnapshot)->field(0).toDouble();
    }
};

TEST_F(CopiaAnterior, LaDeclaracionSeMuestraIgualTrasOtraOTrasUnCierreForzado)
{
    const QStringList primero = abreB();
    ASSERT_TRUE(primero.contains(QStringLiteral("TxtValor_141 E0 H0 RO0 L0 C#efefef [(5,000)]")));

    abre(1, {rica::kRuc, rica::kRazon, false}, [](Frm869 &) {});
    ASSERT_EQ(filasCopia(), 15); // A's monthly rows stay in the working copy
    comparaCon(primero, abreB(), "after A");

    // tarvin killed while A was open: its rows are still there when B opens.
    abre(1, {rica::kRuc, rica::kRazon, false}, [](Frm869 &) {});
    database()->Execute(QStringLiteral("UPDATE TMPACTA SET SALUTI='987654', PAGO_R='12345'"));
    comparaCon(primero, abreB(), "after a forced close");
    EXPECT_EQ(filasCopia(), 0);
}
