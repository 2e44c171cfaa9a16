// The lookups and the name rule the dialogs and the imports share.

#include "registers/ReglasDetalle.h"
#include "tests/registers/RegistrosFixture.h"

using registros::BuscaTasaRetencion;

class ReglasDetalle : public Registros {
protected:
    void param(const QString &numero, const QString &argumento, const QString &funcion)
    {
        database()->Execute(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('%1', "
                                           "'%2', '%3', '')")
                                .arg(numero, argumento, funcion));
    }
};

TEST_F(ReglasDetalle, TasaDeRetencion)
{
    EXPECT_EQ(BuscaTasaRetencion().diezmilesimos, 410);

    // A row dated in the period's year does not count while an earlier one exists.
    param("916", "20040101", "000.05000");
    EXPECT_EQ(BuscaTasaRetencion().diezmilesimos, 410);
    param("916", "20010101", "000.03000");
    EXPECT_EQ(BuscaTasaRetencion().diezmilesimos, 410);
    // Rows after the period's year are not read at all.
    param("916", "20050101", "000.09000");
    EXPECT_EQ(BuscaTasaRetencion().diezmilesimos, 410);

    // When the earliest row is already in the period's year, the latest row read counts.
    database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE Numero='916' AND Argumento<'2004'"));
    param("916", "20040601", "000.06000");
    EXPECT_EQ(BuscaTasaRetencion().diezmilesimos, 600);

    database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE Numero='916'"));
    EXPECT_EQ(BuscaTasaRetencion().diezmilesimos, 0);
}

TEST_F(ReglasDetalle, UitDelPeriodo)
{
    EXPECT_EQ(registros::CargaUIT(), QStringLiteral("3200"));
    core::gsPeriodo = QStringLiteral("2002");
    EXPECT_EQ(registros::CargaUIT(), QStringLiteral("3100"));
    core::gsPeriodo = QStringLiteral("2004");
    database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE Numero='404'"));
    EXPECT_EQ(registros::CargaUIT(), QString());
}

TEST_F(ReglasDetalle, NombreDeUnaPersona)
{
    EXPECT_EQ(registros::NombreCompleto("APE", "", "NOMBRES"), QStringLiteral("APE , NOMBRES"));
    const QString largo = registros::NombreCompleto(QString(20, u'P'), QString(20, u'M'), QString(20, u'N'));
    EXPECT_EQ(largo.size(), 60);
    EXPECT_EQ(largo, QString(20, u'P') + u' ' + QString(20, u'M') + QStringLiteral(", ") + QString(17, u'N'));
}
