// The detail sheets, the annexes and the listings against their expected files,
// written with the rows they print by genera_detalle.py from the printed form's
// layout, never from the program's output; and the cells they share.
#include "reports/files/Escritores.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/Anexos.h"
#include "reports/pages/TablaDetalle.h"
#include "tests/reports/pages/HojasInstalacion.h"

using namespace reportes;

class HojasDetalle : public HojasInstalacion {
protected:
    // The case's rows, then its sheets printed and compared.
    void caso(const char *nombre, const std::function<void()> &escritura)
    {
        // The assertions inside cargaFilas return only from it, so a failed load is caught here
        // before printing.
        cargaFilas(QString::fromLatin1(nombre));
        if (HasFatalFailure())
            return;
        comparaConEsperado(imprimeBytes(escritura), QString::fromLatin1(nombre) + QStringLiteral(".txt"));
    }

    static void detalle(bool distribucion, bool vehiculos)
    {
        // The box values are read first, then the flags in the print state choose which detail
        // sections pHoja5 writes.
        pConsulta();
        Estado().gbHayDistUtil = distribucion;
        Estado().gbHayVehiculos = vehiculos;
        pHoja5();
    }
};

TEST_F(HojasDetalle, SinSociosNiFilas)
{
    caso("detalle_vacia", [] { detalle(false, false); });
    // With no rows the detail sheet stays sheet 4 and no new sheet is opened.
    EXPECT_EQ(Estado().giHojaActual, 4);
}

TEST_F(HojasDetalle, SociosNoDomiciliadosDistribucionYVehiculos)
{
    // Five partners, 14 beneficiaries (sheets 4 and 5), 51 distributions (6 and 7), 24 vehicles (8 and 9).
    caso("detalle_llena", [] { detalle(true, true); });
    // Sheets 4 to 9 per the comment above: each section takes two sheets.
    EXPECT_EQ(Estado().giHojaActual, 9);
}

TEST_F(HojasDetalle, AnexosSinFilas)
{
    caso("anexos_vacios", [] {
        // The annexes are numbered from sheet 5 on, as if after one detail sheet.
        Estado().giHojaActual = 5;
        ReporteAnexos1();
        for (const char *a : {"317", "328", "417", "128"})
            ReporteAnexos(QString::fromLatin1(a));
    });
    // Annexes without rows still print their sheets, ending on sheet 11.
    EXPECT_EQ(Estado().giHojaActual, 11);
}

TEST_F(HojasDetalle, AnexosLlenos)
{
    caso("anexos_llenos", [] {
        Estado().giHojaActual = 5;
        ReporteAnexos1();
        for (const char *a : {"317", "328", "417", "128"})
            ReporteAnexos(QString::fromLatin1(a));
    });
    // Every month in the rows has a factor, so no month is recorded as lacking one.
    EXPECT_TRUE(Estado().gsMesesSinFactor.isEmpty());
}

TEST_F(HojasDetalle, ListadosDeCincuentaYCincuentaYUnaFilas)
{
    caso("listados", [] {
        // Listings start after sheet 20: 301 takes one sheet and 304 takes two, which ends on 23.
        Estado().giHojaActual = 20;
        ImprimeAnexoCasilla(301);
        ImprimeAnexoCasilla(304);
    });
    EXPECT_EQ(Estado().giHojaActual, 23);
    EXPECT_EQ(CuentaHojasAnexo(301), 1);
    EXPECT_EQ(CuentaHojasAnexo(304), 2);
    // Box 303 has no rows and so no sheets.
    EXPECT_EQ(CuentaHojasAnexo(303), 0);
}

TEST_F(HojasDetalle, TiposDeDocumentoYCategorias)
{
    const std::pair<const char *, const char *> tipos[] = {
        {"6", "RUC"},     {"06", "RUC"},        {" 6 ", "RUC"}, {"1", "L.E / DNI"}, {"8", ""}, // not marked for these tables
        {"99", "CONSOLIDADO"}, {"0", "OTROS"},  {"00", ""},     {"", ""},            {"abc", ""},
    };
    for (const auto &[codigo, nombre] : tipos)
        EXPECT_EQ(DescTipoDoc(QString::fromLatin1(codigo)), QString::fromLatin1(nombre)) << codigo;
    // "99" and "0" are named even when list 044 has no row for them.
    ejecuta(QStringLiteral("DELETE FROM PARAM WHERE NUMERO='044'"));
    EXPECT_EQ(DescTipoDoc(QStringLiteral("99")), QStringLiteral("CONSOLIDADO"));
    EXPECT_EQ(DescTipoDoc(QStringLiteral("0")), QStringLiteral("OTROS"));
    EXPECT_EQ(DescTipoDoc(QStringLiteral("6")), QString());

    const std::pair<const char *, QString> categorias[] = {
        {"A2", "A2 : 1051 a 1500 cc"}, {"A3", "A3 : 1501 a 2000 cc"}, {"A4", QStringLiteral("A4 : más de 2000 cc")},
        {"a3", ""},                    {"A3 ", ""},                   {"", ""},
    };
    for (const auto &[codigo, texto] : categorias)
        EXPECT_EQ(DescCategoriaVehic(QString::fromLatin1(codigo)), texto) << codigo;
}

TEST_F(HojasDetalle, ListadoSinFilasNoCuentaHojas)
{
    graba({});
    // A listing sheet holds 50 rows: 50 rows take 1 sheet, 51 take 2 and 101 take 3.
    const std::pair<int, int> cuentas[] = {{1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}};
    int hechas = 0;
    for (const auto &[filas, hojas] : cuentas) {
        db::Transaction t(*database());
        // The count carries over between entries, so each transaction adds only the rows up to the
        // next total.
        for (; hechas < filas; ++hechas)
            fila(QStringLiteral("F971CASEF"), {{"Casilla", "335"}, {"tipo_doc", "6"},
                                               {"nro_doc", QString::number(hechas)}, {"saldo", "1"}});
        t.commit();
        EXPECT_EQ(CuentaHojasAnexo(335), hojas) << filas;
    }
    // A box with no rows counts no sheets.
    EXPECT_EQ(CuentaHojasAnexo(337), 0);
}

TEST_F(HojasDetalle, AnexosDeCasillasYListadosLeenElRucRecortado)
{
    // Box 530 holds -1500, printed on the annex sheet below with a thousands separator.
    graba({{QStringLiteral("530"), QStringLiteral("-1500")}});
    fila(QStringLiteral("F971CASEF"), {{"Casilla", "301"}, {"tipo_doc", "6"}, {"nro_doc", "77"}, {"saldo", "5"}});
    // The print state's RUC with the blanks of its 15-character column.
    core::gsRuc = kRuc + QStringLiteral("    ");
    EXPECT_EQ(CuentaHojasAnexo(301), 1);
    const QStringList l = imprime([] {
        Estado().giHojaActual = 5;
        ReporteAnexos1();
        ImprimeAnexoCasilla(301);
    });
    EXPECT_EQ(textoEn(l, 5, 9000, 7370), QStringLiteral("          -1,500"));
    // The document number is padded to the column's 15 characters.
    EXPECT_EQ(textoEn(l, 8, 2500, 890), QStringLiteral("77             "));
}
