// The commit of the working copy: the monthly factors, the six stored tables replaced or only
// emptied, the key of the save in every stored row, and a refused row undoing the whole save.

#include "tests/declaration/save/GrabarFixture.h"

#include "declaration/store/CopiaTrabajo.h"
#include "platform/db/JetError.h"

namespace {
using llena::kRazon;
using llena::kRuc;
const QString kOtroRuc = QStringLiteral("20600987659");
const QStringList kGuardadas = {QStringLiteral("ACTA"), QStringLiteral("F971CASEF"), QStringLiteral("F971REDUIT"),
                                QStringLiteral("F971GNDOMRRTA"), QStringLiteral("F971BALANCE"), QStringLiteral("F971VEHIC")};
const QStringList kTrabajo = {QStringLiteral("TMPACTA"), QStringLiteral("TMPF971CASEF"), QStringLiteral("TMPF971REDUIT"),
                              QStringLiteral("TMPF971GNDOMRRTA"), QStringLiteral("TMPF971BALANCE"),
                              QStringLiteral("TMPF971VEHIC")};
} // namespace

class ConfirmaCopia : public GrabarFixture {
protected:
    void SetUp() override
    {
        GrabarFixture::SetUp();
        core::gsIndiceDiciembre = QStringLiteral("165.203249");
    }

    void mes(const QString &perPag, const char *tipo, double factor)
    {
        database()->Execute(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, "
                                           "factor) VALUES ('%1', '100', NULL, '5', '7', '%2', %3)")
                                .arg(perPag, QLatin1String(tipo))
                                .arg(factor),
                            db::dbFailOnError);
    }

    // Every month of both assistant types, and a month outside the fifteen.
    void meses()
    {
        for (int m = 0; m < 15; ++m) {
            const QString p = QString::number(m < 12 ? 200401 + m : 200501 + m - 12);
            mes(p, "4", 5);
            mes(p, "7", 5);
        }
        mes(QStringLiteral("200312"), "4", 5);
    }

    double factor(const char *perPag, const char *tipo = "4") const
    {
        return campo(QStringLiteral("SELECT FACTOR FROM TMPACTA WHERE PER_PAG='%1' AND TIPO_ASIST='%2'")
                         .arg(QLatin1String(perPag), QLatin1String(tipo)))
            .toDouble();
    }

    void confirma(bool copia, bool ajusta, const QString &ruc = kRuc)
    {
        db::Transaction t(*database());
        declaracion::ConfirmaCopiaTrabajo(*database(), ruc, QStringLiteral("2004"), copia, ajusta);
        t.commit();
    }
};

TEST_F(ConfirmaCopia, FactoresConLosIndicesInstalados)
{
    meses();
    confirma(true, true);
    EXPECT_EQ(factor("200403"), 1.02);
    EXPECT_EQ(factor("200407"), 0.999);
    EXPECT_EQ(factor("200412"), 1.0);
    EXPECT_EQ(factor("200502"), 1.0);
    for (int m = 0; m < 15; ++m) {
        const QByteArray p = QByteArray::number(m < 12 ? 200401 + m : 200501 + m - 12);
        EXPECT_EQ(factor(p.constData(), "7"), factor(p.constData(), "4")) << p.constData();
    }
    // A month outside the fifteen keeps its factor and is stored all the same.
    EXPECT_EQ(factor("200312"), 5.0);
    EXPECT_EQ(filas(QStringLiteral("ACTA"), kRuc).size(), 31);
    EXPECT_EQ(campo(QStringLiteral("SELECT FACTOR FROM ACTA WHERE PER_PAG='200403' AND TIPO_ASIST='7'")).toDouble(), 1.02);
    esperaCNumeros(QStringLiteral("ACTA"), core::ColumnasCNumero::ACTA);

    confirma(true, false);
    EXPECT_EQ(factor("200403"), 1.0);
    EXPECT_EQ(factor("200407", "7"), 1.0);
    EXPECT_EQ(factor("200312"), 5.0);
}

TEST_F(ConfirmaCopia, SinIndiceUtil)
{
    meses();
    // A month without its index row has no factor.
    database()->Execute(QStringLiteral("DELETE * FROM PARAM WHERE NUMERO='975' AND ARGUMENTO='200405'"));
    // An index that reads 0 gives no quotient: the rows keep their factors.
    database()->Execute(QStringLiteral("UPDATE PARAM SET FUNCION='0' WHERE NUMERO='975' AND ARGUMENTO='200406'"));
    confirma(true, true);
    EXPECT_EQ(factor("200405"), 0.0);
    EXPECT_EQ(factor("200406"), 5.0);
    EXPECT_EQ(factor("200403"), 1.02);

    // Without the December index no month of 2004 can be adjusted.
    core::gsIndiceDiciembre.clear();
    database()->Execute(QStringLiteral("UPDATE TMPACTA SET FACTOR=5"));
    confirma(true, true);
    EXPECT_EQ(factor("200403"), 5.0);
    EXPECT_EQ(factor("200501"), 1.0);
}

TEST_F(ConfirmaCopia, SinCopiaSoloVacia)
{
    llena::escribe(*database(), 5);
    // The working copy of another declaration's rows, as the last opening left it.
    meses();
    for (const char *t : {"TMPF971CASEF", "TMPF971VEHIC"})
        host::addDetailRows(*database(), QLatin1String(t), kRuc, 3);
    confirma(false, true);
    for (const QString &t : kGuardadas)
        EXPECT_TRUE(filas(t, kRuc).isEmpty()) << t.toStdString();
    EXPECT_EQ(factor("200403"), 1.02);
    EXPECT_EQ(filas(QStringLiteral("TMPACTA")).size(), 31);
    EXPECT_EQ(filas(QStringLiteral("TMPF971VEHIC")).size(), 3);
    // Other declarations and the asset movements are not the commit's.
    EXPECT_FALSE(filas(QStringLiteral("F971MOV_IME"), kRuc).isEmpty());
}

// Working rows that kept another declarant's key are stored under the key of the save.
TEST_F(ConfirmaCopia, ClaveDelGuardado)
{
    for (const char *t : {"TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC"})
        host::addDetailRows(*database(), QLatin1String(t), kOtroRuc, 4);
    database()->Execute(QStringLiteral("UPDATE TMPF971VEHIC SET SEMANA=3 WHERE DES_PLACA='1'"));
    confirma(true, false);
    for (const char *t : {"F971CASEF", "F971REDUIT", "F971GNDOMRRTA", "F971VEHIC"}) {
        EXPECT_EQ(filas(QLatin1String(t), kRuc).size(), 4) << t;
        EXPECT_TRUE(filas(QLatin1String(t), kOtroRuc).isEmpty()) << t;
    }
    EXPECT_EQ(campo(QStringLiteral("SELECT SEMANA FROM F971VEHIC WHERE DES_PLACA='1'")).toDouble(), 3);
    esperaCNumeros(QStringLiteral("F971CASEF"), core::ColumnasCNumero::F971CASEF);
    esperaCNumeros(QStringLiteral("F971REDUIT"), core::ColumnasCNumero::F971REDUIT);
    esperaCNumeros(QStringLiteral("F971GNDOMRRTA"), core::ColumnasCNumero::F971GNDOMRRTA);
    esperaCNumeros(QStringLiteral("F971VEHIC"), core::ColumnasCNumero::F971VEHIC);
}

// A working trial balance of empty amounts is still one stored row per account, indica empty.
TEST_F(ConfirmaCopia, BalanceUnaFilaPorCuenta)
{
    database()->Execute(QStringLiteral("INSERT INTO TMPF971BALANCE (codigo, descrip, summay_d, indica) "
                                       "SELECT codigo, left(descrip, 80), '7', 'X' FROM F971BALCUEN"));
    confirma(true, false);
    const long cuentas = long(campo(QStringLiteral("SELECT COUNT(*) FROM F971BALCUEN")).toDouble());
    EXPECT_GT(cuentas, 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM F971BALANCE WHERE DOC_ID_D='20512345671' AND SUMMAY_D='7' "
                                   "AND INDICA IS NULL"))
                  .toDouble(),
              double(cuentas));
    esperaCNumeros(QStringLiteral("F971BALANCE"), core::ColumnasCNumero::F971BALANCE);
}

// The commit's last row refused (two working vehicles that the key of the save makes one): the
// whole save is undone, the error is shown and the form stays open with what was typed.
TEST_F(ConfirmaCopia, FilaRechazadaDeshaceElGuardado)
{
    llena::escribe(*database(), 5);
    core::giOpcionMenu = 1;
    std::map<QString, QStringList> antes;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        host::addDetailRows(*database(), QStringLiteral("TMPF971VEHIC"), kOtroRuc, 1);
        antes = todas();
        f.setBoxText(300, QStringLiteral("777"));
        ASSERT_TRUE(f.AlgunCambio);
        core::giEstadoDecl = 0;
        grabar(f);
        ASSERT_EQ(mensajes.size(), 1u) << textos().join(u'\n').toStdString();
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(mensajes[0].text.endsWith(QStringLiteral("(3022)"))) << mensajes[0].text.toStdString();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.AlgunCambio);
        EXPECT_EQ(f.boxText(300), QStringLiteral("777"));
        EXPECT_EQ(core::giEstadoDecl, 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
    const auto despues = todas();
    for (const auto &[tabla, filasAntes] : antes)
        EXPECT_EQ(despues.at(tabla), filasAntes) << tabla.toStdString();
}

// Boxes 481 and 483 decide whether Grabar adjusts the months.
TEST_F(ConfirmaCopia, AjustePorLasCasillas481Y483)
{
    struct Caso {
        const char *c481, *c483;
        double factor;
    };
    const Caso casos[] = {{"", "", 1.0}, {"0", "", 1.0}, {"-5", "", 1.0}, {"", "(5)", 1.02}, {"5", "", 1.02}};
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // After the opening, which empties the working copy of a new declaration.
        meses();
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.c481) + "/" + c.c483);
            // One of the exclusive pair at a time.
            f.setBoxText(483, QString());
            f.setBoxText(481, QLatin1String(c.c481));
            f.setBoxText(483, QLatin1String(c.c483));
            grabar(f);
            EXPECT_NE(mensajes.back().title, QStringLiteral("Error"));
            EXPECT_EQ(factor("200403"), c.factor);
            EXPECT_EQ(factor("200502"), 1.0);
        }
    });
}
