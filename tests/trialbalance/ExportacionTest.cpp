// The fixed-width export of the working trial balance, against expected files.

#include "tests/trialbalance/BalanceFixture.h"

#include "platform/ui/CajaTexto.h"
#include "trialbalance/ArchivoBalanceHistorico.h"
#include "trialbalance/PestanaBalance.h"

#include <QPushButton>

namespace {

class Exportacion : public BalanceFixture {
protected:
    QString rutaExportacion(const QString &ruc = kRuc) const
    {
        return folder() + QStringLiteral("TMP/KRV0971_") + ruc + QStringLiteral(".txt");
    }
    QByteArray exporta()
    {
        balance::ArchivoBalanceHistorico archivo;
        archivo.ArchivoCab971(kRuc);
        archivo.ArchivoDet971(*database());
        EXPECT_TRUE(archivo.Graba(rutaExportacion()));
        return lee(rutaExportacion());
    }
};

TEST_F(Exportacion, LineasComoLosArchivosEsperados)
{
    // A fresh balance: the six header lines only.
    EXPECT_EQ(exporta(), lee(QStringLiteral(DATOS_BALANCE "exportacion_vacia.txt")));

    for (auto [columna, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"summay_d", "100"}, {"summay_h", "40"}, {"saldos_d", "60"}, {"saldos_a", "0"},
             {"trancan_d", "10"}, {"trancan_h", "5"}, {"cuebal_a", "65"}, {"cuebal_p", "0"}})
        fija("101", columna, QLatin1String(texto));
    // A lone "0" is an amount: written at position 220. Empty texts are no amounts.
    fija("128", "rei_h", "0");
    fija("999", "adiciones", "123456789012");
    fija("999", "deducciones", "");
    fija("102", "summay_d", "");
    EXPECT_EQ(exporta(), lee(QStringLiteral(DATOS_BALANCE "exportacion.txt")));
}

TEST_F(Exportacion, DesdeLaPestanaConElRucDelCombo)
{
    // A new declaration: the file is named after the declarant chosen in the combo.
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        ASSERT_EQ(f.sRuc, kRuc);
        f.EnlazaGrilla(f.dtaBalanceAPP, QStringLiteral("SELECT * FROM TMPF971BALANCE "));
        f.grdBalanceAPP->setCurrentRow(5);
        f.AlgunCambio = false;
        mensajes.clear();
        f.cmdArchivo->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("La declaración se encuentra en el directorio ") + core::gsRutaTmp
                                        + QStringLiteral(" con el nombre: KRV0971_") + kRuc + QStringLiteral(".txt"));
        EXPECT_EQ(mensajes[0].style, ui::vbInformation);
        EXPECT_EQ(mensajes[0].title, Frm869::caption());
        EXPECT_EQ(f.grdBalanceAPP->currentRow(), 5);
        EXPECT_TRUE(lee(rutaExportacion()).startsWith("    ZARFO\r\n"));
        EXPECT_FALSE(f.AlgunCambio);

        // A second export replaces the first.
        fija("101", "summay_d", "9");
        f.cmdArchivo->click();
        EXPECT_TRUE(lee(rutaExportacion()).contains("\r\n   101" + QByteArray(4 + 14, ' ') + "9"));

        // The folder cannot take the file: said with its path, nothing half-written.
        const QString tmp = core::gsRutaTmp;
        core::gsRutaTmp = folder() + QStringLiteral("NOHAY/");
        mensajes.clear();
        f.cmdArchivo->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("No se pudo grabar el archivo ") + core::gsRutaTmp
                                        + QStringLiteral("KRV0971_") + kRuc + QStringLiteral(".txt"));
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        core::gsRutaTmp = tmp;

        // An environment that cannot be written, or an empty grid: nothing at all.
        QFile::remove(rutaExportacion());
        QDir().mkpath(folder() + QStringLiteral("SIN_TMP"));
        QDir::setCurrent(folder() + QStringLiteral("SIN_TMP"));
        mensajes.clear();
        f.cmdArchivo->click();
        EXPECT_TRUE(mensajes.empty());
        EXPECT_FALSE(QFile::exists(rutaExportacion()));
        QDir::setCurrent(folder());
        f.grdBalanceAPP->clear();
        mensajes.clear();
        f.cmdArchivo->click();
        EXPECT_TRUE(mensajes.empty());
        EXPECT_FALSE(QFile::exists(rutaExportacion()));
    });
}

// A stored declaration: the file is named after TxtNumRuc's whole text, trimmed; the lists keep
// their reading of its first 11 characters.
TEST_F(Exportacion, DesdeLaPestanaConElTextoDeTxtNumRuc)
{
    grabaCabecera(kRuc);
    core::giOpcionMenu = 1;
    struct Caso {
        QString texto, archivo, listas;
    } casos[] = {
        {kRuc, kRuc, kRuc},
        {u' ' + kRuc + u' ', kRuc, kRuc.left(10)},
        {kRuc + u'9', kRuc + u'9', kRuc},
    };
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.EnlazaGrilla(f.dtaBalanceAPP, QStringLiteral("SELECT * FROM TMPF971BALANCE "));
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.texto.toStdString());
            f.TxtNumRuc->setText(c.texto);
            mensajes.clear();
            f.cmdArchivo->click();
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].text, QStringLiteral("La declaración se encuentra en el directorio ") + core::gsRutaTmp
                                            + QStringLiteral(" con el nombre: KRV0971_") + c.archivo
                                            + QStringLiteral(".txt"));
            EXPECT_TRUE(lee(rutaExportacion(c.archivo)).contains("RUC : " + kRuc.toLatin1() + "\r\n"));
            EXPECT_EQ(f.rucDeclarante(), c.listas);
        }
    });
}

} // namespace
