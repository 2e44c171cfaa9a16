// The trial-balance import without its dialog: the file checked whole and line by line, the
// working balance reset and loaded in one transaction, and the error file.

#include "tests/trialbalance/BalanceFixture.h"

#include "trialbalance/LineaBalance.h"

#include "core/ui/Ventanas.h"
#include "platform/ui/FilePicker.h"
#include "tests/support/ArchivosEspeciales.h"
#include "tests/support/LockHolder.h"
#include "trialbalance/frmTransferencia.h"

#include <QPushButton>

#include <sqlite3.h>

namespace {

using Fin = core::ImportacionTexto::Fin;

class Importacion : public BalanceFixture {
protected:
    // A balance the user had before the import.
    void balancePrevio()
    {
        fija("101", "summay_d", "777");
        fija("601", "adiciones", "5");
    }
    void esPrevio()
    {
        EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("777"));
        EXPECT_EQ(valor("601", "adiciones"), QStringLiteral("5"));
        EXPECT_EQ(conImportes(), 2);
    }
};

TEST_F(Importacion, CadaErrorConSuLineaYElArchivoDeErrores)
{
    balancePrevio();
    const auto r = importa(lee(QStringLiteral(DATOS_BALANCE "importacion.txt")));
    EXPECT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.transferidos, 5);
    EXPECT_EQ(r.rechazados, 11);
    EXPECT_EQ(lee(rutaErrores()), lee(QStringLiteral(DATOS_BALANCE "errores.Err")));

    // Kind "2": the sums and transfers as written, the derived pairs.
    EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("100"));
    EXPECT_EQ(valor("101", "trancan_h"), QStringLiteral("5"));
    EXPECT_EQ(valor("101", "saldos_d"), QStringLiteral("60"));
    EXPECT_EQ(valor("101", "saldos_a"), QStringLiteral("0"));
    EXPECT_EQ(valor("101", "cuebal_a"), QStringLiteral("65"));
    EXPECT_EQ(valor("101", "cuebal_p"), QStringLiteral("0"));
    EXPECT_EQ(valor("101", "resnat_p"), QStringLiteral("<null>"));
    // Kind "3": its result pair; the pairs it does not carry untouched.
    EXPECT_EQ(valor("601", "resnat_p"), QStringLiteral("0"));
    EXPECT_EQ(valor("601", "resnat_g"), QStringLiteral("0"));
    EXPECT_EQ(valor("601", "adiciones"), QStringLiteral("1"));
    EXPECT_EQ(valor("601", "cuebal_a"), QStringLiteral("<null>"));
    // Kind "1": the inflation pair only; an empty field is the empty text.
    EXPECT_EQ(valor("128", "rei_d"), QStringLiteral("5"));
    EXPECT_EQ(valor("128", "rei_h"), QStringLiteral("6"));
    EXPECT_EQ(valor("128", "summay_d"), QStringLiteral("<null>"));
    // Kind "4": its six amounts into the balance-sheet, result and addition pairs.
    EXPECT_EQ(valor("891", "cuebal_a"), QStringLiteral("1"));
    EXPECT_EQ(valor("891", "resnat_g"), QStringLiteral("4"));
    EXPECT_EQ(valor("891", "deducciones"), QStringLiteral("6"));
    EXPECT_EQ(valor("891", "saldos_d"), QStringLiteral("<null>"));
    // Kind "5": additions and deductions.
    EXPECT_EQ(valor("999", "adiciones"), QStringLiteral("7"));
    EXPECT_EQ(valor("999", "trancan_d"), QStringLiteral("<null>"));
    // A rejected line writes nothing: 102 stays as the reset left it.
    EXPECT_EQ(valor("102", "summay_d"), QStringLiteral("<null>"));
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Importacion, ValoresDeLosImportes)
{
    struct Caso {
        const char *linea;
        const char *error;   // "" when accepted
        const char *cuenta;  // the row to look at
        const char *columna;
        const char *esperado;
    } casos[] = {
        {"101|1.500||||||||", "0980", "101", "summay_d", "<null>"},
        {"101|1,500||||||||", "0885", "101", "summay_d", "<null>"},
        {"101|-5||||||||", "0983", "101", "summay_d", "<null>"},
        {"101|0000000000001||||||||", "0984", "101", "summay_d", "<null>"},
        {"101|1\b2||||||||", "0885", "101", "summay_d", "<null>"},
        // Leading zeros kept; blanks around the fields and after the line do not count.
        {"101|000123||||||||", "", "101", "summay_d", "000123"},
        {"101|999999999999||||||||", "", "101", "saldos_d", "999999999999"},
        {" 101 | 5 |  | 6 |||||| ", "", "101", "trancan_d", "6"},
        // Blanks between the separators are amounts that are empty, not an empty line.
        {"101| | | | | | | | |", "", "101", "cuebal_a", "0"},
        {"101| | | | | | | | |", "", "101", "summay_h", ""},
        {"101|||||1||||", "0880", "101", "adiciones", "<null>"},
        {"128|||||||5|6|", "", "128", "rei_h", "6"},
        {"10'1|1||||||||", "0876", "101", "summay_d", "<null>"},
        {"101|||||||||", "0981", "101", "summay_d", "<null>"},
        {"zzzz|||||||||", "0981", "101", "summay_d", "<null>"},
    };
    const balance::PlanCuentas plan = balance::LeePlanCuentas(*database());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(balance::AnalizaLinea(QLatin1String(c.linea), plan).error, QLatin1String(c.error));
        const auto r = importa(QByteArray(c.linea) + "\r\n");
        ASSERT_EQ(r.fin, Fin::Completa);
        const bool aceptada = *c.error == 0;
        EXPECT_EQ(r.transferidos, aceptada ? 1 : 0);
        EXPECT_EQ(r.rechazados, aceptada ? 0 : 1);
        EXPECT_EQ(valor(QLatin1String(c.cuenta), c.columna), QLatin1String(c.esperado));
    }
    // The kind "4" and "5" accounts take no sums; a kind "2" no additions.
    EXPECT_EQ(balance::AnalizaLinea(QStringLiteral("999|1||||||||"), plan).error, QStringLiteral("0881"));
    EXPECT_EQ(balance::AnalizaLinea(QStringLiteral("891|||||||1||"), plan).error, QStringLiteral("0879"));
    // A later failure replaces the code of an earlier one: "-1.5" is a decimal before a negative.
    EXPECT_EQ(balance::ValidaImporte(QStringLiteral("-1.5"), QStringLiteral("2"), 1), QStringLiteral("0980"));
    EXPECT_EQ(balance::ValidaImporte(QStringLiteral("-12345678901234"), QStringLiteral("2"), 1), QStringLiteral("0984"));
    // Too long to read as a number: refused by its length, the run goes on.
    EXPECT_EQ(balance::ValidaImporte(QString(400, u'9'), QStringLiteral("2"), 1), QStringLiteral("0984"));
    EXPECT_EQ(balance::ValidaImporte(u'-' + QString(400, u'9'), QStringLiteral("2"), 1), QStringLiteral("0984"));
    // An unknown kind refuses nothing by its table and writes nothing.
    EXPECT_EQ(balance::ValidaImporte(QStringLiteral("5"), QString(), 8), QString());
}

TEST_F(Importacion, LaUltimaLineaGanaYAmbasCuentan)
{
    const auto r = importa("101|100|40|10|5|||||\r\n101|40|100|5|10|||||\r\n");
    EXPECT_EQ(r.transferidos, 2);
    EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("40"));
    EXPECT_EQ(valor("101", "saldos_a"), QStringLiteral("60"));
    EXPECT_EQ(valor("101", "cuebal_p"), QStringLiteral("65"));
    EXPECT_EQ(valor("101", "cuebal_a"), QStringLiteral("0"));
    // A clean run leaves no error file, and removes an older one.
    EXPECT_EQ(lee(rutaErrores()), QByteArray("<absent>"));
}

TEST_F(Importacion, UnArchivoVacioDejaSoloCodigosYDescripciones)
{
    balancePrevio();
    QFile viejo(rutaErrores());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("de otra corrida\r\n");
    viejo.close();
    const auto r = importa("");
    EXPECT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.transferidos + r.rechazados, 0);
    EXPECT_EQ(conImportes(), 0);
    EXPECT_EQ(valor("101", "descrip"), QStringLiteral("Caja"));
    EXPECT_EQ(lee(rutaErrores()), QByteArray("<absent>"));
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Importacion, UnArchivoRechazadoNoCambiaNada)
{
    struct Caso {
        const char *contenido;
        const char *mensaje;
        const char *titulo;
        int linea;
    } casos[] = {
        {"101|1|||||||\r\n", "El archivo de importación no tiene el número de campos correctos", "Importar", 1},
        {"101|1||||||||\r\n101|1|||||||||\r\n", "El archivo de importación no tiene el número de campos correctos",
         "Importar", 2},
        {"101|1||||||||\r\n\r\n101|1||||||||\r\n", "El archivo de importación no tiene el número de campos correctos",
         "Importar", 2},
        {"101|1||||||||\r\n101|1||||||||x\r\n", "Cada línea del archivo debe terminar con el separador |",
         "Error en archivo a cargar", 2},
        // A count refusal comes before the separator one, whatever their lines.
        {"101|1||||||||x\r\n101||\r\n", "El archivo de importación no tiene el número de campos correctos", "Importar", 2},
    };
    QFile viejo(rutaErrores());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("de otra corrida\r\n");
    viejo.close();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.contenido);
        balancePrevio();
        mensajes.clear();
        const auto r = importa(c.contenido);
        EXPECT_EQ(r.fin, Fin::Rechazada);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QString::fromUtf8(c.mensaje) + QStringLiteral("\n") + archivoImportacion()
                                        + QStringLiteral(" - Línea ") + QString::number(c.linea));
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        EXPECT_EQ(mensajes[0].title, QString::fromUtf8(c.titulo));
        esPrevio();
        EXPECT_EQ(lee(rutaErrores()), QByteArray("de otra corrida\r\n"));
    }
}

TEST_F(Importacion, SinArchivoOFallaALaMitadNoCambiaNada)
{
    balancePrevio();
    balance::ImportacionBalance sinArchivo(*database(), folder() + QStringLiteral("NOHAY"), kRuc, kRazon);
    auto r = sinArchivo.ejecuta();
    EXPECT_EQ(r.fin, Fin::SinArchivo);
    EXPECT_EQ(r.error.numero, 53);
    esPrevio();

    // The second line's row cannot be written: the run ends, all undone, no error file.
    ASSERT_EQ(sqlite3_exec(database()->handle(),
                           "CREATE TRIGGER falla BEFORE UPDATE ON TMPF971BALANCE BEGIN INSERT INTO NOHAY VALUES (1); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    r = importa("zzz|1||||||||\r\n102|1||||||||\r\n103|1||||||||\r\n");
    EXPECT_EQ(r.fin, Fin::Fallida);
    EXPECT_NE(r.error.numero, 0);
    esPrevio();
    EXPECT_EQ(lee(rutaErrores()), QByteArray("<absent>"));
    EXPECT_EQ(database()->transactionDepth(), 0);
}

// A refused key rejects its line, which gets its error line like any other rejected one.
TEST_F(Importacion, UnaClaveRechazadaCuentaComoRechazadaConSuLineaDeError)
{
    ASSERT_EQ(sqlite3_exec(database()->handle(),
                           "CREATE TRIGGER clave BEFORE UPDATE ON TMPF971BALANCE WHEN NEW.codigo='103' "
                           "BEGIN SELECT RAISE(ABORT, 'clave'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto r = importa("102|1||||||||\r\n103|1||||||||\r\n104|1||||||||\r\n");
    EXPECT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.transferidos, 2);
    EXPECT_EQ(r.rechazados, 1);
    EXPECT_EQ(valor("103", "summay_d"), QStringLiteral("<null>"));
    EXPECT_EQ(valor("104", "summay_d"), QStringLiteral("1"));
    const QByteArray errores = lee(rutaErrores());
    EXPECT_TRUE(errores.startsWith("KRV Renta 2004\r\n")) << errores.toStdString();
    EXPECT_TRUE(errores.endsWith("\r\nCuenta   Descripcion del Error\r\n\r\n"
                                 "103      La cuenta no se pudo registrar: su clave ya existe\r\n"))
        << errores.toStdString();
}

TEST_F(Importacion, ElNombreDelArchivoConUnRucVacio)
{
    balance::ImportacionBalance imp(*database(), carpetaImportacion() + QStringLiteral("/"), QString(), QString());
    EXPECT_EQ(imp.rutaArchivo(), carpetaImportacion() + QStringLiteral("/09712004.TXT"));
    EXPECT_EQ(imp.rutaErrores(), folder() + QStringLiteral("RPT/09712004.Err"));
    // The name is found whatever its case.
    escribeImportacion("101|1||||||||\r\n", QString());
    QFile::rename(archivoImportacion(QString()), carpetaImportacion() + QStringLiteral("/09712004.txt"));
    EXPECT_EQ(imp.ejecuta().transferidos, 1);
    // No folder chosen: error 5 before anything.
    balance::ImportacionBalance sinCarpeta(*database(), QString(), kRuc, kRazon);
    EXPECT_EQ(sinCarpeta.ejecuta().error.numero, 5);
}

// What stands under the file's name, through the dialog: judged before the run takes the
// database. A FIFO or a link to a device is a missing file; a file over the limit is refused
// unread, naming it. The balance and an older error file stay; another program can write.
TEST_F(Importacion, LoQueNoEsUnArchivoFaltaYElDemasiadoGrandeSeRechaza)
{
    core::ActualizaBarraEstado(kRuc, kRazon, core::gsPeriodo, core::gsFormulario);
    balancePrevio();
    ASSERT_TRUE(QDir().mkpath(carpetaImportacion()));
    QFile viejo(rutaErrores());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("de otra corrida\r\n");
    viejo.close();
    for (const especial::Tipo t : especial::kTodos) {
        SCOPED_TRACE(especial::nombre(t));
        ASSERT_TRUE(especial::crea(t, archivoImportacion()));
        mensajes.clear();
        balance::frmTransferencia d;
        d.show();
        ASSERT_TRUE(d.listas->setPath(carpetaImportacion()));
        {
            especial::Plazo plazo(especial::nombre(t));
            d.cmdTransferir->click();
        }
        ASSERT_EQ(mensajes.size(), 1u);
        if (t == especial::Tipo::Grande) {
            EXPECT_EQ(mensajes[0].text, core::ImportacionTexto::TextoArchivoGrande(archivoImportacion()));
            EXPECT_EQ(mensajes[0].title, QStringLiteral("Importar"));
        } else {
            EXPECT_EQ(mensajes[0].text,
                      QStringLiteral("En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta"));
            EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        }
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        EXPECT_TRUE(d.cmdTransferir->isEnabled());
        esPrevio();
        EXPECT_EQ(lee(rutaErrores()), QByteArray("de otra corrida\r\n"));
        LockHolder otro(databasePath(), QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_TRUE(otro.ok());
    }
}

} // namespace
