// The program's SQL texts run as they stand, on a real file.

#include "DbFixture.h"

#include <algorithm>

using namespace dbtest;

namespace {

// A parameter row's Funcion: text placed at 1-based positions.
QString funcion(std::initializer_list<std::pair<int, QString>> pieces)
{
    // The 140 spaces cover every 1-based position used here (the last is 130). replace writes
    // text.size() characters in place, so the length stays 140 as long as each piece ends inside
    // it. For example, {46, "11"} overwrites indices 45 and 46.
    QString f(140, QLatin1Char(' '));
    for (const auto &[pos, text] : pieces)
        f.replace(pos - 1, text.size(), text);
    return f;
}

// Lays out a document-type row: the name from column 1, the length at 46, an order key at 56, the
// flag at 82, and fixed "1" and "0" at 128 and 130. The '044' query reads these columns back with
// mid. It keeps only rows whose column 82 is "1", so of the four rows seeded below only the
// identity card and the tax register come back.
QString docType(const QString &name, const QString &length, const QString &order, const QString &flag82)
{
    return funcion({{1, name.leftJustified(30)}, {46, length}, {56, order}, {82, flag82}, {128, "1"}, {130, "0"}});
}

class SqlTexts : public DbTest {
protected:
    // The base SetUp runs before *db is used for the transaction. Every table and row below is
    // created inside that one transaction and committed together at the end.
    void SetUp() override
    {
        DbTest::SetUp();
        db::Transaction seed(*db);
        // Column types use the engine's own names (Text(n), Byte, Short, Date). Funcion is 255
        // wide, so the 140-column rows fit. PARAM's key is (Numero, Argumento), so each param()
        // call below must use a new pair.
        const char *ddl[] = {
            "CREATE TABLE PARAM (Numero Text(3), Argumento Text(20), Funcion Text(255), Correl_param Text(3), "
            "CONSTRAINT PK_PARAM PRIMARY KEY (Numero, Argumento))",
            "CREATE TABLE CONT (TIP_DOC_D Byte, DOC_ID_D Text(15), USUARIO Text(20), NOMBRE Text(100), "
            "CONSTRAINT PK_CONT PRIMARY KEY (TIP_DOC_D, DOC_ID_D))",
            "CREATE TABLE CAB (DOC_ID_D Text(15), TIP_DOC_D Byte, PERIODO Text(6), FORMULARIO Text(4), "
            "ESTADO Short, CNUMERO Text(6), CONSTRAINT PK_CAB PRIMARY KEY (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO))",
            "CREATE TABLE SPOOL (CodRep Text(6), Secuencia Text(6), Archivo Text(12), Fecha Date, Usuario Text(20), "
            "TIP_DOC_D Byte, Doc_id_d Text(15))",
            "CREATE TABLE F971NODOMIC (tip_doc_d Byte, doc_id_d Text(15), Periodo Text(6), formulario Text(4), "
            "Semana Byte, tipo_doc Text(15), nro_doc Text(15), Beneficiario Text(25), cod_pais Text(5), "
            "direccion Text(30), No_retencion Text(15), retencion Text(15), mto_retenido Text(15), cnumero Text(6))",
            "CREATE TABLE F971VEHIC (tip_doc_d Byte, doc_id_d Text(15), periodo Text(6), formulario Text(4), "
            "semana Byte, cod_categ Text(2), des_placa Text(20), des_marca Text(40), cnumero Text(6))",
            "CREATE TABLE F971REDUIT (tip_doc_d Byte, doc_id_d Text(15), tipo_doc Byte, nro_doc Text(15), "
            "fec_dist_div Date, fec_pago Date)",
        };
        for (const char *sql : ddl)
            exec(QString::fromUtf8(sql));

        // Every value goes through sqlQuote, so padded texts go in as single literals.
        // Correl_param is not set, so it stays Null; later cases depend on that ('x' &
        // Correl_param & 'y' gives "xy", and nz gives "-").
        auto param = [&](const QString &numero, const QString &arg, const QString &fn) {
            exec(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (%1, %2, %3)")
                     .arg(db::sqlQuote(numero), db::sqlQuote(arg), db::sqlQuote(fn)));
        };
        // Two of the three '975' periods start with 2004, so the first query's
        // left(argumento,4)='2004' filter keeps exactly two rows.
        param("975", "200401", "100.5");
        param("975", "200412", "123.45");
        param("975", "200312", "99");
        // The rows go in as 6, 1, 7, 10, with order keys 02, 01, 03, 04. As text, the arguments
        // would sort 1, 10, 6, 7. So ORDER BY mid(Funcion,56,2) and ORDER BY val(argumento) are
        // each checked against an order that differs from both insert order and text order.
        param("044", "6", docType("REGISTRO UNICO DE CONTRIBUYENTE", "11", "02", "1"));
        param("044", "1", docType("DOC NACIONAL DE IDENTIDAD", "08", "01", "1"));
        param("044", "7", docType("PASAPORTE", "12", "03", "0"));
        param("044", "10", docType("OTROS", "15", "04", "0"));
        // 9589 is inserted first but sorts last by name, so ORDER BY 2 gives ALEMANIA, BRASIL,
        // PERU.
        param("976", "9589", "PERU");
        param("976", "0001", "ALEMANIA");
        param("976", "0002", "BRASIL");
        // The '404' arguments are yyyymmdd. The queries rebuild dd/mm/yyyy from them, so 20040101
        // becomes 01/01/2004, and ORDER BY 1 DESC puts 2004 first.
        param("404", "20040101", "3200");
        param("404", "20030101", "3100");
        param("030", "15", "LIMA");

        exec("INSERT INTO CONT VALUES (6, '20100066603', 'JUAN', 'EMPRESA UNO')");
        // Both 20100066604 rows are later expected with TIP_DOC_D=6, so the text '6' must be
        // stored as the number 6.
        exec("INSERT INTO CONT VALUES ('6', '20100066604', 'PEDRO', 'EMPRESA DOS')"); // a text into the Byte
        // This id has 8 characters, so len(trim(Doc_id_d))=11 leaves it out. JUAN appears twice
        // among the users, and the DISTINCTROW case expects it once.
        exec("INSERT INTO CONT VALUES (1, '12345678', 'JUAN', 'PERSONA')");
        // The two 2004 rows differ in ESTADO for the join cases. The 2003 row must be dropped by
        // PERIODO='2004'. SELECT * must return CNUMERO '000000' unchanged as text.
        exec("INSERT INTO CAB VALUES ('20100066603', 6, '2004', '0971', 1, '000000')");
        exec("INSERT INTO CAB VALUES ('20100066604', 6, '2004', '0971', 0, '000000')");
        exec("INSERT INTO CAB VALUES ('20100066604', 6, '2003', '0971', 0, '0')");
        // The literals are #mm/dd/yyyy#. The first row carries 10:30 on 14 May, so Fecha >=
        // #05/15/2004# counts only the second. max(left(Archivo,8)) gives "00000010".
        exec("INSERT INTO SPOOL VALUES ('RPJ015', '000001', '00000009.PRN', #05/14/2004 10:30:00#, 'JUAN', 6, '20100066603')");
        exec("INSERT INTO SPOOL VALUES ('RPJ017', '000001', '00000010.PRN', #05/15/2004#, 'JUAN', 6, '20100066603')");
        // Two rows are in week 0 and one in week 1. The week-0 pair drives the country join and
        // the sums: No_retencion 100 + 250.5 = 350.5 and Retencion 0 + 0 = 0. count(*) sees all 3.
        const char *nodomic[] = {
            "(6, '20100066603', '2004', '0971', 0, '1', 'X1', 'ZETA SA', '0002', 'CALLE 1', '100', '0', '1', '0')",
            "(6, '20100066603', '2004', '0971', 0, '1', 'X2', 'ALFA GMBH', '0001', 'STRASSE 2', '250.5', '0', '2', '0')",
            "(6, '20100066603', '2004', '0971', 1, '1', 'X3', 'OTRA SEMANA', '0001', 'X', '7', '0', '3', '0')",
        };
        for (const char *row : nodomic)
            exec(QStringLiteral("INSERT INTO F971NODOMIC VALUES ") + QString::fromUtf8(row));
        // Two vehicles belong to 20100066603 and one to 20100066604. The delete test removes them
        // one at a time.
        exec("INSERT INTO F971VEHIC VALUES (6, '20100066603', '2004', '0971', 0, 'A3', 'AB1234', 'TOYOTA', '0')");
        exec("INSERT INTO F971VEHIC VALUES (6, '20100066603', '2004', '0971', 0, 'A3', 'CD5678', 'NISSAN', '0')");
        exec("INSERT INTO F971VEHIC VALUES (6, '20100066604', '2004', '0971', 0, 'A3', 'EF9012', 'KIA', '0')");
        // fec_dist_div is given as ISO text here and as a # literal below. Both must read back as
        // 30/04/2004, and only N1 has fec_pago 15/05/2004.
        exec("INSERT INTO F971REDUIT VALUES (6, '20100066603', 6, 'N1', '2004-04-30 00:00:00', #05/15/2004#)");
        exec("INSERT INTO F971REDUIT VALUES (6, '20100066603', 6, 'N2', #04/30/2004#, #06/01/2004#)");
        seed.commit();
    }
};

// One SQL text with the rows that rows() must return for it.
struct QueryCase {
    const char *sql;
    QStringList expected;  // rows, fields joined by "|"
    bool ordered = true;   // false: compared as a set
};

TEST_F(SqlTexts, QueriesRunAsTheyStand)
{
    // leftJustified pads shorter names but does not cut longer ones. This name has 31 characters,
    // so only its first 30 are expected, as mid(Funcion,1,30) returns.
    const QString ruc = docType("REGISTRO UNICO DE CONTRIBUYENTE", "11", "02", "1").left(30);
    const QString dni = docType("DOC NACIONAL DE IDENTIDAD", "08", "01", "1").left(30);
    // The texts run as written, including leading spaces, a trailing "; " and mixed-case names.
    // Comparisons ignore case ('juan' finds JUAN). max over no rows gives one empty row. + binds
    // before &, so 1 + 2 & 3 gives "33". clng rounds halves to even (2.5 gives 2, 3.5 gives 4).
    // val('12abc') / 5 gives 2.4.
    const QueryCase cases[] = {
        {"SELECT right(argumento,2) & left(argumento, 4) as PERI , funcion as FACTOR FROM PARAM "
         "WHERE numero='975' and left(argumento, 4)='2004'",
         {"012004|100.5", "122004|123.45"}, false},
        {" SELECT format(trim(Par1.Argumento),'00') as Codigo,mid(Par1.Funcion,1,30) as TipoDoc, "
         "mid(Par1.Funcion,46,2) as LenDoc , mid(Par1.Funcion,128,1) as TipoDato, mid(Par1.Funcion,130,1) as "
         "TipoLongitud FROM Param as Par1  WHERE Par1.Numero = '044' and mid(Funcion,82,1)='1'  Order By mid(Funcion,56,2)",
         {"01|" + dni + "|08|1|0", "06|" + ruc + "|11|1|0"}},
        {" Select Argumento,mid(Funcion,1,10) as Func From Param  Where Numero = '976' and Argumento Like '*' "
         "and Argumento <>'9589' Order By 2",
         {"0001|ALEMANIA", "0002|BRASIL"}},
        {"SELECT MID(ARGUMENTO,1,4) as codigo,mid(FUNCION,1,36) as descrip FROM PARAM WHERE NUMERO='976' ORDER BY 2",
         {"0001|ALEMANIA", "0002|BRASIL", "9589|PERU"}},
        {"SELECT mid(ARGUMENTO,7,2) & '/' & mid(ARGUMENTO,5,2)& '/' & left(ARGUMENTO,4) as codigo, "
         "val(mid(FUNCION,1,12)) as descrip FROM PARAM WHERE NUMERO='404' ORDER BY 1 DESC",
         {"01/01/2004|3200", "01/01/2003|3100"}},
        {"SELECT max(left(Archivo,8)) as SecRep FROM SPOOL", {"00000010"}},
        {"SELECT max(Secuencia) as SecTipo FROM SPOOL Where CodRep = 'RPJ099'", {""}},
        {"SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO FROM CAB AS A, CONT AS B"
         " WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND A.PERIODO='2004' AND"
         " A.FORMULARIO='0971'  ORDER BY A.DOC_ID_D ASC",
         {"20100066603|EMPRESA UNO|2004|0971|1", "20100066604|EMPRESA DOS|2004|0971|0"}},
        {"SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO FROM CAB AS A, CONT AS B"
         " WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND A.PERIODO='2004' AND"
         " A.FORMULARIO='0971'  AND B.USUARIO='juan' ORDER BY A.DOC_ID_D ASC",
         {"20100066603|EMPRESA UNO|2004|0971|1"}},
        {"SELECT A.Beneficiario, A.cod_pais, A.direccion, A.tipo_doc, A.nro_doc, A.No_retencion, A.retencion, "
         "A.mto_retenido, MID(B.FUNCION,1,30) AS PAIS FROM F971NODOMIC AS A, PARAM AS B  WHERE "
         "DOC_ID_D='20100066603' AND TIP_DOC_D=6 AND PERIODO='2004' AND FORMULARIO='0971' AND SEMANA=0 AND "
         "B.NUMERO='976' AND B.ARGUMENTO = cod_pais  ORDER BY A.Beneficiario",
         {"ALFA GMBH|0001|STRASSE 2|1|X2|250.5|0|2|ALEMANIA", "ZETA SA|0002|CALLE 1|1|X1|100|0|1|BRASIL"}},
        {"SELECT argumento, funcion FROM PARAM WHERE numero='030' ; ", {"15|LIMA"}},
        {"SELECT argumento FROM PARAM WHERE numero='030';", {"15"}},
        {"SELECT DOC_ID_D FROM CONT WHERE len(trim(Doc_id_d))=11 ORDER BY DOC_ID_D",
         {"20100066603", "20100066604"}},
        {"SELECT * FROM CAB WHERE TIP_DOC_D=6 and DOC_ID_D='20100066604' AND PERIODO='2004' AND FORMULARIO='0971'",
         {"20100066604|6|2004|0971|0|000000"}},
        {"SELECT NOMBRE FROM CONT WHERE NOMBRE='empresa uno'", {"EMPRESA UNO"}},
        {"SELECT count(*) as NumReg FROM F971NODOMIC", {"3"}},
        {"SELECT sum(val(No_retencion) * 1) as NoRetencion, sum(val(Retencion) * 1) as SiRetencion FROM "
         "F971NODOMIC WHERE TIP_DOC_D=6 AND DOC_ID_D='20100066603'  AND PERIODO='2004' AND FORMULARIO='0971' "
         "AND SEMANA=0",
         {"350.5|0"}},
        {"Select argumento From param Where numero='044' Order by val(argumento)", {"1", "6", "7", "10"}},
        {"SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS UIT FROM PARAM WHERE numero='404' AND "
         "MID(ARGUMENTO,1,4)<= '2004' order by MID(ARGUMENTO,1,4)",
         {"2003|3100", "2004|3200"}},
        {" Select Argumento,mid(Funcion,1,5) as Func From Param  Where Numero = '976' and Argumento Like '000?' "
         "and Argumento <>'9589' Order By 2",
         {"0001|ALEMA", "0002|BRASI"}},
        {"SELECT nro_doc FROM F971REDUIT WHERE TIP_DOC_D=6 and DOC_ID_D='20100066603' AND tipo_doc=6 "
         "AND format(fec_dist_div,'dd/mm/yyyy')='30/04/2004' AND format(fec_pago,'dd/mm/yyyy')='15/05/2004'",
         {"N1"}},
        {"SELECT count(*) FROM SPOOL WHERE Fecha >= #05/15/2004#", {"1"}},
        {"SELECT Numero FROM PARAM WHERE Numero & Argumento = '03015'", {"030"}},
        {"SELECT 1 + 2 & 3 AS a, 'x' & Correl_param & 'y' AS b, Correl_param & Correl_param AS c FROM PARAM "
         "WHERE Numero='030'",
         {"33|xy|"}},
        {"SELECT nz(Correl_param,'-'), ucase('abc'), lcase('ABC'), cstr(12.5), cdbl('1.5') / 2, clng(2.5), "
         "clng(3.5), instr('abcabc','c'), instr(4,'abcabc','c'), iif(1=1,'y','n'), trim('  a  '), len(123), "
         "val('12abc') / 5, format(1234.5,'###,##0.00') FROM PARAM WHERE Numero='030'",
         {"-|ABC|abc|12.5|0.75|2|4|3|6|y|a|3|2.4|1,234.50"}},
        {"SELECT \"it's\" & ' ok' FROM PARAM WHERE Numero='030'", {"it's ok"}},
        {"SELECT DISTINCTROW USUARIO FROM CONT ORDER BY USUARIO", {"JUAN", "PEDRO"}},
    };
    // SCOPED_TRACE names the SQL in any failure. ASSERT_NO_THROW ends the test at the first text
    // the engine rejects, since the comparison would mean nothing after it.
    for (const QueryCase &c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        QStringList expected = c.expected;
        SCOPED_TRACE(sql.toStdString());
        QStringList got;
        ASSERT_NO_THROW(got = rows(sql));
        // The first case has no ORDER BY, so both lists are sorted and only the rows and their
        // count are compared.
        if (!c.ordered) {
            got.sort();
            expected.sort();
        }
        EXPECT_EQ(got, expected);
    }
}

TEST_F(SqlTexts, ValAndConcatenationGiveTheirTypes)
{
    // ORDER BY 1 sorts the numeric val results, so the first row is 3100, not 3200.
    auto rs = db->OpenRecordset("SELECT val(mid(FUNCION,1,12)) as descrip, Correl_param & Correl_param AS c, "
                                "Correl_param & '' AS d FROM PARAM WHERE NUMERO='404' ORDER BY 1",
                                db::dbOpenSnapshot);
    // val yields a Double, not text. The next line shows that field lookup ignores the case of the
    // name.
    EXPECT_EQ(rs->field("descrip").type(), db::DataType::Double);
    EXPECT_EQ(rs->field("DESCRIP").toDouble(), 3100.0);
    EXPECT_TRUE(rs->field("c").isNull());   // Null & Null stays Null
    EXPECT_TRUE(rs->field("d").isText());   // Null & "" is the empty text
    EXPECT_EQ(rs->field("d").toString(), QString());
}

TEST_F(SqlTexts, DeleteStarFromRunsWithItsCondition)
{
    // Each condition is wider than the last. The first matches only AB1234. The second then finds
    // only CD5678 for 20100066603. The third takes the KIA row of 20100066604. So each step
    // affects one row and leaves 2, 1, 0.
    const char *deletes[] = {
        "DELETE * FROM F971VEHIC WHERE TIP_DOC_D=6 and DOC_ID_D='20100066603' AND PERIODO='2004' AND "
        "FORMULARIO='0971' AND cod_categ='A3'  AND des_placa='AB1234'",
        "Delete * from F971VEHIC  WHERE TIP_DOC_D=6 and DOC_ID_D='20100066603' AND PERIODO='2004'",
        "DELETE * FROM F971VEHIC",
    };
    const long affected[] = {1, 1, 1};
    const long left[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(deletes[i]);
        // RecordsAffected is read right after each Execute, so it reflects that statement alone.
        db->Execute(QString::fromUtf8(deletes[i]), db::dbInconsistent);
        EXPECT_EQ(db->RecordsAffected(), affected[i]);
        EXPECT_EQ(count("F971VEHIC"), left[i]);
    }
    // WHERE 1=0 can match nothing, yet the missing table still raises TableNotFound. This shows
    // the table is resolved before the condition matters.
    EXPECT_EQ(errorOf([&] { db->Execute("DELETE * FROM NO_EXISTE WHERE 1=0", db::dbInconsistent); }),
              db::err::TableNotFound);
}

TEST_F(SqlTexts, LikeUsesTheEngineWildcards)
{
    // Each LIKE becomes the WHERE of a query on the single '030' row, so count(*) is 1 or 0. '*'
    // matches any run, even an empty one. '?' matches one character and '#' one digit. [!..]
    // negates a set and [*] is a literal star. % and _ are plain characters. Matching ignores
    // case.
    struct Case {
        const char *text, *pattern;
        bool matches;
    } cases[] = {
        {"abc", "*", true},       {"", "*", true},          {"abc", "a*", true},      {"abc", "A?C", true},
        {"a1c", "a#c", true},     {"abc", "a#c", false},    {"b", "[a-c]", true},     {"d", "[!a-c]", true},
        {"b", "[!a-c]", false},   {"a*c", "a[*]c", true},   {"abc", "a[*]c", false},  {"abc", "a%", false},
        {"a%", "a%", true},       {"a_c", "a_c", true},     {"abc", "a_c", false},    {"0971", "09*", true},
        {"ABCD", "*cd", true},    {"abcd", "*c", false},    {"aXbXc", "a*b*c", true}, {"ab", "a*b*c", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        // Text and pattern are both quoted with sqlQuote, so the pattern reaches the engine as a
        // literal.
        const QStringList got = rows(QStringLiteral("SELECT count(*) FROM PARAM WHERE Numero='030' AND %1 LIKE %2")
                                         .arg(db::sqlQuote(QString::fromUtf8(c.text)),
                                              db::sqlQuote(QString::fromUtf8(c.pattern))));
        EXPECT_EQ(got, QStringList{c.matches ? "1" : "0"});
    }
}

TEST_F(SqlTexts, QuotingHelperDoublesApostrophes)
{
    // sqlEscape only doubles each apostrophe. sqlQuote also wraps the result in single quotes.
    EXPECT_EQ(db::sqlEscape("O'Brien"), QString("O''Brien"));
    EXPECT_EQ(db::sqlQuote("D'Onofrio's"), QString("'D''Onofrio''s'"));
    EXPECT_EQ(db::sqlQuote("plain"), QString("'plain'"));
    // Inside a quoted literal, & is text, not concatenation. The lowercase lookup then finds the
    // name because text comparison ignores case.
    exec("INSERT INTO CONT VALUES (6, '20999999999', 'ANA', " + db::sqlQuote("O'BRIEN & CIA") + ")");
    EXPECT_EQ(rows("SELECT NOMBRE FROM CONT WHERE NOMBRE=" + db::sqlQuote("o'brien & cia")),
              QStringList{"O'BRIEN & CIA"});
}

} // namespace
