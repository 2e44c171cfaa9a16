// The box-detail import without its dialog: what differs from the retention import.

#include "tests/registers/ImportacionFixture.h"

using Fin = core::ImportacionTexto::Fin;

namespace {

// The shared tail of the balance-format messages.
const QString kNumerico = QStringLiteral(" Numérico de hasta 12 posiciones sin Decimales ni comas");
const QString kTresUit = QStringLiteral("El Saldo debe ser Mayor a 3 UIT");
const QString kActualiza = QStringLiteral("Ya existe el tipo y número de documento. Se está actualizando el existente");

// Builds type|number|kind|paternal|maternal|names|business name|balance|, with eight fields and a
// closing separator.
QString contraparte(const QString &tipo, const QString &numero, const QString &saldo, const QString &kind = "",
                    const QString &razon = "")
{
    return QStringList{tipo, numero, kind, "ROJAS", "", "LUIS", razon, saldo}.join(u'|') + u'|';
}

} // namespace

class ImportacionCasilla : public Importaciones {
protected:
    QStringList contrapartes() const
    {
        return filas(QStringLiteral("SELECT casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, "
                                    "des_apellido_p, des_nombres, saldo FROM TMPF971CASEF "
                                    "ORDER BY casilla, tipo_doc, nro_doc"));
    }
};

TEST_F(ImportacionCasilla, ReglasYConsolidado)
{
    const struct {
        QString linea;
        QStringList mensajes;
    } casos[] = {
        // A blank type: no number or name lines; the balance rules still run.
        {"||||||||", {"El tipo de documento está en blanco", "Debe registar el Saldo." + kNumerico}},
        {contraparte("55", "12345678", "10000"), {"El tipo de documento no es válido.", "El número de documento es inválido"}},
        // A type beyond any integer's range: refused as any unknown type, its key built all the same.
        {contraparte("1e40", "12345678", "10000"),
         {"El tipo de documento no es válido.", "El número de documento es inválido"}},
        {contraparte("1", "12345678", "9600"), {kTresUit}},
        {contraparte("1", "12345678", "12a"), {"El Saldo debe ser" + kNumerico, kTresUit}},
        {contraparte("1", "12345678", "1234567890123"), {"El Saldo debe ser" + kNumerico}},
        {contraparte("1", "12345678", "9601"), {}},
        // The consolidated row: number and names neither checked nor read, any balance.
        {"99|||||||0|", {}},
        {" 099 | 5 |1|x|y|z|w| 123 |", {kActualiza}},
        {contraparte("1", "87654321", "10000") + "ignorado|", {}},
    };
    QStringList lineas, esperados;
    for (const auto &c : casos) {
        lineas << c.linea;
        esperados << c.mensajes;
    }
    // Ten lines into box 301 give 3 added (the 9601 person, the "99" row and 87654321), 1 modified
    // and 6 rejected.
    const auto r = casilla("301", lineas);
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 3);
    EXPECT_EQ(r.modificados, 1);
    EXPECT_EQ(r.rechazados, 6);
    // `hallazgos` reads the report's messages in order; each refused line contributes its messages
    // in turn.
    EXPECT_EQ(hallazgos(r.reporte), esperados);
    EXPECT_EQ(contrapartes(), (QStringList{"301|1|12345678|1|ROJAS , LUIS||ROJAS|LUIS|9601",
                                           "301|1|87654321|1|ROJAS , LUIS||ROJAS|LUIS|10000",
                                           "301|99|000000000000|0|CONSOLIDADO SALDOS MENORES A 3 UIT|CONSOLIDADO "
                                           "SALDOS MENORES A 3 UIT|||123"}));
}

TEST_F(ImportacionCasilla, DosCasillasYSuReporte)
{
    const QString rucBien = Utilitarios().AgregaDigitoControl(QStringLiteral("2060000000"));
    // "acme sac" is stored in upper case.
    const QString empresa = contraparte("6", rucBien, "50000", "0", "acme sac");
    auto r = casilla("303", {empresa});
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 1);
    // The row of box 303 is not this box's: new here, no update said.
    r = casilla("335", {empresa, contraparte("1", "1", "1")});
    ASSERT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 1);
    EXPECT_EQ(r.modificados, 0);
    EXPECT_EQ(r.rechazados, 1);
    EXPECT_EQ(hallazgos(r.reporte), (QStringList{"El número de documento es inválido", kTresUit}));
    EXPECT_EQ(contrapartes(), (QStringList{"303|6|" + rucBien + "|0|ACME SAC|ACME SAC|||50000",
                                           "335|6|" + rucBien + "|0|ACME SAC|ACME SAC|||50000"}));
    const QStringList l = lineas(r.reporte);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"<!font!>Courier New<!/font!>", "<!fontsize!>8<!/fontsize!>", "<!bold!>"}));
    // The fifth report line's fourth field holds the title padded by fifteen blanks, and the bold
    // block ends on the tenth line.
    EXPECT_EQ(l[5].section(u'|', 3, 3),
              QStringLiteral("     ") + QString(10, u' ')
                  + QStringLiteral("ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA 335"));
    EXPECT_EQ(l[10], QStringLiteral("<!/bold!>"));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("nHojas")));
}

TEST_F(ImportacionCasilla, ReimportarCambiaSoloLaFilaDeSuCasilla)
{
    // One document under two boxes; each box imported again, in both orders, changes its own row only.
    ASSERT_EQ(casilla("303", {contraparte("1", "12345678", "10000")}).adicionados, 1);
    ASSERT_EQ(casilla("335", {contraparte("1", "12345678", "20000")}).adicionados, 1);
    const auto enteras = [this] { return filas(QStringLiteral("SELECT * FROM TMPF971CASEF ORDER BY casilla")); };
    const struct {
        QString casilla, saldo;
        // Rows are ordered by box, so 303 is at index 0 and 335 at index 1.
        int otra; // the other box's row, by box
    } casos[] = {{"335", "35000", 0}, {"303", "33000", 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.casilla.toStdString());
        const QStringList antes = enteras();
        ASSERT_EQ(antes.size(), 2);
        // Each reimport modifies its own row only, and the other box's row stays identical in
        // every column.
        const auto r = casilla(c.casilla, {contraparte("1", "12345678", c.saldo)});
        ASSERT_EQ(r.fin, Fin::Completa);
        EXPECT_EQ(r.modificados, 1);
        EXPECT_EQ(r.adicionados, 0);
        const QStringList despues = enteras();
        ASSERT_EQ(despues.size(), 2);
        EXPECT_EQ(despues[c.otra], antes[c.otra]);
        EXPECT_EQ(contrapartes()[1 - c.otra], c.casilla + "|1|12345678|1|ROJAS , LUIS||ROJAS|LUIS|" + c.saldo);
    }
}

TEST_F(ImportacionCasilla, SeparadoresDeMasYDeMenos)
{
    // More than eight pass, the rest not read; seven refuse the file.
    auto r = casilla("304", {contraparte("1", "12345678", "10000") + "a|b|"});
    // Extra fields past the eighth are read no further.
    EXPECT_EQ(r.fin, Fin::Completa);
    EXPECT_EQ(r.adicionados, 1);
    avisos.clear();
    r = casilla("304", {contraparte("1", "11111111", "10000"), "1|22222222||ROJAS||LUIS|10000|"});
    // A line with seven fields refuses the whole file, so nothing from it is kept and the row
    // count stays at 1. The message names the file and the line.
    EXPECT_EQ(r.fin, Fin::Rechazada);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, "El archivo de Importación no tiene el número de campos correctos\n"
                                  + archivoCasilla("304") + " - Línea 2");
    // A line without its closing separator also refuses the file.
    r = casilla("304", {contraparte("1", "11111111", "10000").chopped(1)});
    EXPECT_EQ(r.fin, Fin::Rechazada);
    EXPECT_EQ(avisos.back().text, "Cada línea del archivo debe terminar con el separardor |\n" + archivoCasilla("304")
                                      + " - Línea 1");
    EXPECT_EQ(cuenta("TMPF971CASEF"), 1);
    // After the three imports, one of them complete, the spool holds one entry.
    EXPECT_EQ(spool().size(), 1);
}

TEST_F(ImportacionCasilla, SinUITSoloElSaldoCero)
{
    database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE Numero='404'"));
    // Without a UIT a balance of 0 still gets the 3-UIT message, while 1 is added.
    const auto r = casilla("337", {contraparte("1", "11111111", "0"), contraparte("1", "22222222", "1")});
    EXPECT_EQ(r.adicionados, 1);
    EXPECT_EQ(hallazgos(r.reporte), QStringList{kTresUit});
}
