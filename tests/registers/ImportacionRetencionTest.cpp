// The retention import without its dialog: the check pass, each record rule, the store, the
// error report and what a failed run leaves (nothing).

#include "tests/registers/ImportacionFixture.h"
#include "tests/support/ArchivosEspeciales.h"
#include "tests/support/LockHolder.h"

#include <QDirIterator>

using Fin = core::ImportacionTexto::Fin;

namespace {

const QString kNumerico = QStringLiteral(" Numérico de hasta 12 posiciones sin Decimales ni comas");

} // namespace

class ImportacionRetencion : public Importaciones {};

TEST_F(ImportacionRetencion, CadaReglaSuMensaje)
{
    const QString rucBien = Utilitarios().AgregaDigitoControl(QStringLiteral("2060000000"));
    const QString rucMal = rucBien.left(10) + QString::number((rucBien.right(1).toInt() + 1) % 10);
    const struct {
        QString linea;
        QStringList mensajes;
    } casos[] = {
        {linea({"", "12345678", "1", "A", "", "B", "", "20040615", "1000", "20050407"}),
         {"El tipo de documento está en blanco"}},
        {retencion("55"), {"El tipo de documento no es válido.", "El número de documento es inválido"}},
        // A type beyond any integer's range: refused as any unknown type, its key built all the same.
        {retencion("1e40"), {"El tipo de documento no es válido.", "El número de documento es inválido"}},
        {retencion("99", "000000000000"), {"El tipo de documento no es válido."}},
        {retencion("1", ""), {"El número de documento está en blanco", "El número de documento es inválido"}},
        {retencion("1", "1234567"), {"El número de documento es inválido"}},
        {linea({"6", rucMal, "0", "", "", "", "ACME", "20040615", "1000", "20050407"}), {"El número de RUC es inválido"}},
        {linea({"1", "12345678", "", "", "", "ANA", "", "20040615", "1000", "20050407"}),
         {"Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres."}},
        {linea({"6", rucBien, "2", "", "", "", "ACME", "20040615", "1000", "20050407"}),
         {"Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social"}},
        {linea({"6", rucBien, "0", "X", "", "Y", "", "20040615", "1000", "20050407"}),
         {"Si indicó 0 debe registrar Razón Social."}},
        {linea({"0", "ABC", "1", "X", "", "", "", "20040615", "1000", "20050407"}),
         {"Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres."}},
        {retencion("1", "12345678", "1000", ""), {"Debe registar la fecha de Acuerdo."}},
        {retencion("1", "12345678", "1000", "20040231"), {"La fecha de Acuerdo no es válida."}},
        {retencion("1", "12345678", "1000", "20050101"), {"El año de la fecha de Acuerdo no es válida."}},
        {retencion("1", "12345678", "1000", "20040615", ""), {"Debe registar la fecha de Pago."}},
        {retencion("1", "12345678", "1000", "20040615", "2005x407"), {"La fecha de Pago no es válida."}},
        {retencion("1", "12345678", "1000", "20040615", "20031231"), {"El año de la fecha de Pago no es válida."}},
        {retencion("1", "12345678", "1000", "20040615", "20060101"), {"El año de la fecha de Pago no es válida."}},
        {retencion("1", "12345678", "1000", "20040615", "20050408"),
         {"La fecha de Pago no puede ser mayor a 07/04/2005."}},
        {retencion("1", "12345678", ""), {"Debe registar la Base Imponible." + kNumerico}},
        {retencion("1", "12345678", "12a"), {"La Base Imponible debe ser" + kNumerico}},
        {retencion("1", "12345678", "0000000000000"),
         {"La Base Imponible debe ser mayor a 0.", "La Base Imponible debe ser" + kNumerico}},
        {retencion("1", "12345678", "1234567890123"), {"La Base Imponible debe ser" + kNumerico}},
        // A number too large to read is a failure of this record's check only.
        {retencion("1e400"), {" 6 - Overflow"}},
        {retencion("1", "12345678", "1000", "20041231", "20050407"), {}},
        {retencion("1", "12345678", "2000", "20041231", "20050407"),
         {"Ya existe el tipo y número de documento. Se está actualizando el existente"}},
    };
    QStringList lineasArchivo, esperados;
    for (const auto &c : casos) {
        lineasArchivo << c.linea;
        esperados << c.mensajes;
    }
    const auto r = retenciones(lineasArchivo);
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 1);
    EXPECT_EQ(r.modificados, 1);
    EXPECT_EQ(r.rechazados, int(std::size(casos)) - 2);
    EXPECT_EQ(hallazgos(r.reporte), esperados);
    EXPECT_EQ(retencionesGuardadas(),
              QStringList{"1|12345678|1|QUISPE , ANA||QUISPE||ANA|20041231|2000|82|20050407|000000"});
    EXPECT_EQ(spool(), QStringList{"RPJ017|000001|" + r.reporte + u'|' + ruc});
    EXPECT_TRUE(avisos.empty());
}

TEST_F(ImportacionRetencion, LoQueSeGuarda)
{
    const QString rucBien = Utilitarios().AgregaDigitoControl(QStringLiteral("2060000000"));
    const auto r = retenciones({
        retencion("1", "11111111", "1234"),
        retencion("01", "22222222", "1000"),
        // Blanks around every field: checked, looked up and stored trimmed.
        "  1 | 33333333 |  | quispe | de la cruz | ana maría |  | 20040615 | 500 | 20050407 |  ",
        linea({"6", rucBien, "0", "", "", "", "empresa de nombre muy largo para la razon social sac", "20040615",
               "100", "20050407"}),
        linea({"0", "X-9", "1", QString(20, u'p'), QString(20, u'm'), QString(20, u'n'), "", "20040615", "7",
               "20050407"}),
    });
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 5);
    EXPECT_EQ(r.rechazados + r.modificados, 0);
    EXPECT_EQ(retencionesGuardadas(),
              (QStringList{"1|11111111|1|QUISPE , ANA||QUISPE||ANA|20040615|1234|50.594|20050407|000000",
                           "6|" + rucBien + "|0|EMPRESA DE NOMBRE MUY LARGO PARA LA RAZON SOCIAL SAC|EMPRESA DE NOMBRE "
                                            "MUY LARGO PARA LA RAZO||||20040615|100|4.1|20050407|000000",
                           "1|22222222|1|QUISPE , ANA||QUISPE||ANA|20040615|1000|41|20050407|000000",
                           "1|33333333|1|QUISPE DE LA CRUZ, ANA MARÍA||QUISPE|DE LA CRUZ|ANA MARÍA|20040615|500|20.5|"
                           "20050407|000000",
                           "0|X-9|1|" + QString(20, u'P') + " " + QString(20, u'M') + ", " + QString(17, u'N') + "||"
                               + QString(20, u'P') + "|" + QString(20, u'M') + "|" + QString(20, u'N')
                               + "|20040615|7|0.287|20050407|000000"}));
    // Nothing to show: the report is registered all the same, header only.
    EXPECT_EQ(hallazgos(r.reporte), QStringList());
    EXPECT_EQ(spool().size(), 1);
}

TEST_F(ImportacionRetencion, ElMismoArchivoDosVeces)
{
    const QStringList lineas{retencion("1", "11111111"), retencion("1", "22222222"), retencion("1", "1")};
    auto r = retenciones(lineas);
    EXPECT_EQ(r.adicionados, 2);
    EXPECT_EQ(r.rechazados, 1);
    r = retenciones(lineas);
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 0);
    EXPECT_EQ(r.modificados, 2);
    EXPECT_EQ(r.rechazados, 1);
    EXPECT_EQ(hallazgos(r.reporte),
              (QStringList{"Ya existe el tipo y número de documento. Se está actualizando el existente",
                           "Ya existe el tipo y número de documento. Se está actualizando el existente",
                           "El número de documento es inválido"}));
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 2);
    EXPECT_EQ(spool().size(), 2);

    // Keys compare as the engine compares them: a number differing in case is the same key.
    r = retenciones({retencion("7", "ab12"), retencion("07", "AB12", "3000")});
    EXPECT_EQ(r.adicionados, 1);
    EXPECT_EQ(r.modificados, 1);
    EXPECT_EQ(filas("SELECT nro_doc, mto_imp_base FROM TMPF971REDUIT WHERE tipo_doc=7"), QStringList{"ab12|3000"});
}

TEST_F(ImportacionRetencion, UnArchivoRechazadoNoRegistraNada)
{
    const QString bien = retencion();
    const struct {
        QByteArray bytes;
        QString mensaje;
        int linea;
    } casos[] = {
        {(bien + "\r\n" + bien.chopped(1) + "\r\n").toLatin1(), "Cada línea del archivo debe terminar con el separardor |", 2},
        {(bien.chopped(1) + "  \r\n" + bien + "\r\n").toLatin1(), "Cada línea del archivo debe terminar con el separardor |", 1},
        {(bien + "\r\n\r\n" + bien + "\r\n").toLatin1(), "Cada línea del archivo debe terminar con el separardor |", 2},
        {(bien + "\r\n\r\n").toLatin1(), "Cada línea del archivo debe terminar con el separardor |", 2},
        {(bien + "\r\n" + bien.chopped(9) + "\r\n").toLatin1(),
         "El archivo de Importación no tiene el número de campos correctos", 2},
        {(bien + "x|\r\n").toLatin1(), "El archivo de Importación no tiene el número de campos correctos", 1},
    };
    for (const auto &c : casos) {
        avisos.clear();
        escribe(archivoRetenciones(), c.bytes);
        registros::ReglasRetencion reglas(ruc);
        const auto r = importa(reglas);
        EXPECT_EQ(r.fin, Fin::Rechazada) << c.bytes.constData();
        ASSERT_EQ(avisos.size(), 1u) << c.bytes.constData();
        EXPECT_EQ(avisos[0].text, c.mensaje + "\n" + archivoRetenciones() + " - Línea " + QString::number(c.linea));
        EXPECT_EQ(avisos[0].style, ui::vbCritical);
        EXPECT_EQ(avisos[0].title, QStringLiteral("Titulo"));
    }
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 0);
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivosRpt().isEmpty());
}

TEST_F(ImportacionRetencion, UnSeparadorMasAllaDel255)
{
    // The tenth "|" at character 256.
    const QString larga = linea({"1", "12345678", "", "QUISPE", "", "ANA", QString(208, u'x'), "20040615", "1000",
                                 "20050407"});
    ASSERT_EQ(larga.lastIndexOf(u'|') + 1, 256);
    const auto r = retenciones({retencion(), larga});
    EXPECT_EQ(r.fin, Fin::Fallida);
    EXPECT_EQ(r.error.numero, 6);
    EXPECT_TRUE(avisos.empty()); // the dialog says it
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 0);
    EXPECT_TRUE(spool().isEmpty());

    // At 255 it passes the check.
    const QString justa = linea({"1", "12345678", "", "QUISPE", "", "ANA", QString(207, u'x'), "20040615", "1000",
                                 "20050407"});
    EXPECT_EQ(retenciones({justa}).fin, Fin::Completa);
}

TEST_F(ImportacionRetencion, UnFalloAMitadNoDejaNada)
{
    // A surname over its column's 20 characters stops the run at its third line.
    const auto r = retenciones({retencion("1", "11111111"), retencion("1", "1"),
                                linea({"1", "33333333", "", QString(21, u'A'), "", "ANA", "", "20040615", "1000",
                                       "20050407"}),
                                retencion("1", "44444444")});
    EXPECT_EQ(r.fin, Fin::Fallida);
    EXPECT_EQ(r.error.numero, 3163);
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 0);
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivosRpt().isEmpty()) << qPrintable(archivosRpt().join(u' '));
    EXPECT_EQ(database()->transactionDepth(), 0);

    // The next run starts clean.
    const auto otra = retenciones({retencion("1", "11111111")});
    EXPECT_EQ(otra.fin, Fin::Completa);
    EXPECT_EQ(spool(), QStringList{"RPJ017|000001|" + otra.reporte + u'|' + ruc});
}

TEST_F(ImportacionRetencion, ArchivoVacioUnaPaginaDeCabecera)
{
    const auto r = retenciones({});
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados + r.modificados + r.rechazados, 0);
    const QStringList l = lineas(r.reporte);
    EXPECT_EQ(l.size(), 12); // four tags, seven header lines, the closing tag
    EXPECT_FALSE(l.contains(QStringLiteral("pNuevaHoja")));
}

TEST_F(ImportacionRetencion, ReporteComoSeEspera)
{
    const auto r = retenciones({retencion("55", "ABC"), retencion("1", "12345678", "1000", "20040615", "20050408"),
                                retencion("1", "12345678")});
    ASSERT_EQ(r.fin, Fin::Completa);
    QFile esperado(QStringLiteral(REGISTROS_DATOS "/reporte_retenciones.prn"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    const QString texto = vb::fromCp1252(esperado.readAll()).arg(ruc);
    QFile hecho(rpt(r.reporte));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    EXPECT_EQ(vb::fromCp1252(hecho.readAll()).toStdString(), texto.toStdString());
}

TEST_F(ImportacionRetencion, CuarentaYTresHallazgosYUnaPaginaMas)
{
    QStringList malas;
    for (int i = 0; i < 43; ++i)
        malas << retencion("1", QString::number(i));
    const auto r = retenciones(malas);
    const QStringList l = lineas(r.reporte);
    ASSERT_EQ(hallazgos(r.reporte).size(), 43);
    // The 50th text line turns the page: the second holds its header only.
    const int nueva = int(l.indexOf(QStringLiteral("pNuevaHoja")));
    ASSERT_GT(nueva, 0);
    EXPECT_EQ(l.size() - nueva - 1, 12);
    EXPECT_TRUE(l[nueva - 1].startsWith(QLatin1String("pPos|100|14200|")));
    EXPECT_TRUE(l[nueva - 1].endsWith(QLatin1String("|False|8|0|")));
    EXPECT_EQ(l[nueva + 1], QStringLiteral("<!font!>Courier New<!/font!>"));
    EXPECT_TRUE(l[nueva + 5].startsWith(QLatin1String("pPos|100|970|     15/03/2005")));
    EXPECT_TRUE(l[nueva + 5].endsWith(QLatin1String("Pag . 2|False|8|1|")));
    EXPECT_EQ(l.last(), QStringLiteral("<!/bold!>"));
}

TEST_F(ImportacionRetencion, CadaImportacionEmpiezaEnLaHojaCeroConSusEtiquetas)
{
    // Enough findings for 25 pages, twice in one run of the program: every page keeps its
    // tags and no header of another report slips in.
    QStringList malas;
    for (int i = 0; i < 43 * 25; ++i)
        malas << retencion("1", QString::number(i));
    for (int corrida = 0; corrida < 2; ++corrida) {
        const auto r = retenciones(malas);
        ASSERT_EQ(r.fin, Fin::Completa);
        const QStringList l = lineas(r.reporte);
        EXPECT_EQ(l.count(QStringLiteral("<!nHojas!>1<!/nHojas!>")), 26) << corrida;
        EXPECT_EQ(l.count(QStringLiteral("<!/bold!>")), 26) << corrida;
        EXPECT_EQ(l.count(QStringLiteral("pNuevaHoja")), 25) << corrida;
        EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("KRV RENTA"))) << corrida;
        EXPECT_EQ(l[4].section(u'|', 6, 6), QStringLiteral("0")) << corrida;
        EXPECT_EQ(l[l.size() - 2].section(u'|', 6, 6), QStringLiteral("25")) << corrida;
    }
}

TEST_F(ImportacionRetencion, LoQueNoEsUnArchivoNoSeLeeNiDejaNada)
{
    // Both detail imports, each under its own file name: a FIFO or a link to a device is a
    // missing file; a file over the limit is refused unread, naming it.
    registros::ReglasRetencion deRetenciones(ruc);
    registros::ReglasCasilla deCasilla(ruc, QStringLiteral("335"));
    const struct {
        registros::ReglasImportacion *reglas;
        QString archivo;
    } importaciones[] = {{&deRetenciones, archivoRetenciones()}, {&deCasilla, archivoCasilla(QStringLiteral("335"))}};
    for (const auto &imp : importaciones) {
        for (const especial::Tipo t : especial::kTodos) {
            SCOPED_TRACE(imp.archivo.toStdString() + ": " + especial::nombre(t));
            ASSERT_TRUE(especial::crea(t, imp.archivo));
            avisos.clear();
            registros::ImportacionDetalle::Resultado r;
            {
                especial::Plazo plazo(especial::nombre(t));
                r = importa(*imp.reglas);
            }
            if (t == especial::Tipo::Grande) {
                EXPECT_EQ(r.fin, Fin::Rechazada);
                ASSERT_EQ(avisos.size(), 1u);
                EXPECT_EQ(avisos[0].text, core::ImportacionTexto::TextoArchivoGrande(imp.archivo));
                EXPECT_EQ(avisos[0].style, ui::vbCritical);
                EXPECT_EQ(avisos[0].title, QStringLiteral("Titulo"));
            } else {
                EXPECT_EQ(r.fin, Fin::SinArchivo);
                EXPECT_EQ(r.error.numero, 53);
                EXPECT_TRUE(avisos.empty()); // the dialog says it
            }
            EXPECT_TRUE(r.reporte.isEmpty());
            LockHolder otro(databasePath(), QStringLiteral("BEGIN IMMEDIATE"));
            EXPECT_TRUE(otro.ok());
            QFile::remove(imp.archivo);
        }
    }
    EXPECT_EQ(cuenta("TMPF971REDUIT"), 0);
    EXPECT_EQ(cuenta("TMPF971CASEF"), 0);
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(archivosRpt().isEmpty()) << qPrintable(archivosRpt().join(u' '));
}
