// Loading the working copy from the stored or sent tables.

#include "declaration/store/CopiaTrabajo.h"

#include "platform/db/Recordset.h"
#include "tests/core/CoreInstalacion.h"

#include <map>

namespace {
// Tests declaracion::CargaCopiaTrabajo, which fills the TMP working tables from the stored tables,
// or from the H tables for a sent copy filtered by its correlative. agrega() inserts one row
// through a dynaset, while clave() and con() build the key columns and merge extra ones.
// declaracion() writes one row to each source table, two to ACTA, putting a mark in the columns
// soloDe() reads back. soloDe() asserts that each working table holds only rows of one RUC with
// that mark, which shows that a second load replaces the first rather than adding to it.
const QString kA = QStringLiteral("20512345671");
const QString kB = QStringLiteral("20600987659");

using Valores = std::map<QString, db::Variant>;
} // namespace

class CopiaTrabajo : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        // These match the PERIODO and FORMULARIO that clave() writes, so the rows written below
        // belong to the declaration being loaded.
        core::gsPeriodo = QStringLiteral("2004");
        core::gsFormulario = QStringLiteral("0971");
    }

    void agrega(const QString &tabla, const Valores &valores)
    {
        // The whole table is opened only to add one row; columns missing from the map are not set.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla, db::dbOpenDynaset);
        rs->AddNew();
        for (const auto &[columna, valor] : valores)
            rs->setField(columna, valor);
        rs->Update();
    }
    // The declaration key, and the sent copy's correlative when there is one.
    static Valores clave(const QString &ruc, const QString &correl = {}, bool semana = true)
    {
        // The document type is 6 with the RUC as DOC_ID_D. SEMANA is left out when semana is
        // false, as for ACTA and F971BALANCE, and CORREL is added only for a sent copy.
        Valores v = {{"TIP_DOC_D", 6}, {"DOC_ID_D", ruc}, {"PERIODO", "2004"}, {"FORMULARIO", "0971"}};
        if (semana)
            v["SEMANA"] = 0;
        if (!correl.isEmpty())
            v["CORREL"] = correl;
        return v;
    }
    static Valores con(Valores v, const Valores &mas)
    {
        // Entries of mas overwrite those of v with the same column, so a case can replace a key
        // value as well as add columns.
        for (const auto &[c, x] : mas)
            v[c] = x;
        return v;
    }
    // A declaration with one row in every source table, its values marked by `marca`.
    void declaracion(const QString &ruc, const QString &marca, const QString &correl = {})
    {
        // An empty correl writes the stored tables; any other correl writes the H tables of that
        // sent copy.
        const QString h = correl.isEmpty() ? QString() : QStringLiteral("H");
        // Two monthly rows, told apart by TIPO_ASIST 4 and 7, carry the mark in SALUTI and in
        // PAGO_R; soloDe reads each one by that type.
        agrega(h + "ACTA", con(clave(ruc, correl, false), {{"PER_PAG", "200401"}, {"SALUTI", marca}, {"TIPO_ASIST", "4"},
                                                          {"FACTOR", 1.5}, {"CNUMERO", "123456"}}));
        agrega(h + "ACTA", con(clave(ruc, correl, false), {{"PER_PAG", "200402"}, {"PAGO_R", marca}, {"TIPO_ASIST", "7"}, {"FACTOR", 1.0},
                                                          {"CNUMERO", "123456"}}));
        // The detail rows carry CNUMERO 999999, which the working copy is expected to show as
        // 000000.
        agrega(h + "F971CASEF", con(clave(ruc, correl), {{"CASILLA", "303"}, {"TIPO_DOC", 6}, {"NRO_DOC", marca},
                                                          {"TIPO_DES", "0"}, {"DES_RAZON", "EMPRESA " + marca},
                                                          {"SALDO", "100"}, {"CNUMERO", "999999"}}));
        agrega(h + "F971REDUIT", con(clave(ruc, correl), {{"TIPO_DOC", 1}, {"NRO_DOC", marca}, {"TIPO_DES", "1"},
                                                           {"DES_APELLIDO_P", "PEREZ"}, {"DES_NOMBRES", "ANA"},
                                                           {"FEC_DIST_DIV", QDate(2004, 5, 31)},
                                                           {"FEC_PAGO", QDate(2004, 6, 15)}, {"MTO_RETENC", "41"},
                                                           {"CNUMERO", "999999"}}));
        agrega(h + "F971GNDOMRRTA", con(clave(ruc, correl), {{"TIPO_DOC", "7"}, {"NRO_DOC", marca}, {"COD_DENOM", "01"},
                                                              {"MTO_BASE", "500"}, {"CNUMERO", "999999"}}));
        agrega(h + "F971VEHIC", con(clave(ruc, correl), {{"COD_CATEG", "A1"}, {"DES_PLACA", marca}, {"DES_MARCA", "X"},
                                                          {"CNUMERO", "999999"}}));
        // The balance row uses the first account of the chart so that a working row exists for it.
        Valores balance = clave(ruc, correl, false);
        balance["CODIGO"] = primeraCuenta();
        balance["SUMMAY_D"] = marca;
        balance["REI_H"] = marca;
        balance["CNUMERO"] = "999999";
        agrega(h + "F971BALANCE", balance);
    }
    QString primeraCuenta()
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT CODIGO FROM F971BALCUEN ORDER BY CODIGO"),
                                            db::dbOpenSnapshot);
        // Reads the first row with no EOF check, so the chart F971BALCUEN must hold at least one
        // account.
        return rs->field(0).toString();
    }
    long cuenta(const QString &sql)
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        return long(rs->field(0).toDouble());
    }
    db::Variant valor(const QString &sql)
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        // An empty result gives a default Variant instead of reading past the end.
        return rs->EOF_() ? db::Variant() : rs->field(0);
    }
    // Every working row names `ruc` and holds its mark.
    void soloDe(const QString &ruc, const QString &marca)
    {
        // Each detail table must hold exactly one row, and none for another RUC.
        for (const char *t : {"TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC"}) {
            const QString tabla = QLatin1String(t);
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM " + tabla), 1) << t;
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM " + tabla + " WHERE DOC_ID_D<>'" + ruc + "'"), 0) << t;
        }
        EXPECT_EQ(valor("SELECT NRO_DOC FROM TMPF971CASEF").toString(), marca);
        EXPECT_EQ(valor("SELECT DES_PLACA FROM TMPF971VEHIC").toString(), marca);
        // The monthly table is checked by its two rows and their marks, and the balance only at
        // the account declaracion() wrote.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPACTA"), 2);
        EXPECT_EQ(valor("SELECT SALUTI FROM TMPACTA WHERE TIPO_ASIST='4'").toString(), marca);
        EXPECT_EQ(valor("SELECT PAGO_R FROM TMPACTA WHERE TIPO_ASIST='7'").toString(), marca);
        EXPECT_EQ(valor("SELECT SUMMAY_D FROM TMPF971BALANCE WHERE CODIGO='" + primeraCuenta() + "'").toString(), marca);
    }
};

TEST_F(CopiaTrabajo, NuevaDeclaracionSoloElPlanDeCuentas)
{
    declaracion(kA, "A");
    // An empty RUC loads no stored rows. Every working table ends empty except the balance, which
    // gets one blank row per chart account.
    declaracion::CargaCopiaTrabajo(*database(), QString(), false, QString());
    for (const char *t : {"TMPACTA", "TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 0) << t;
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971BALANCE"), cuenta("SELECT COUNT(*) FROM F971BALCUEN"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971BALANCE WHERE SUMMAY_D IS NOT NULL OR REI_H IS NOT NULL "
                     "OR INDICA IS NOT NULL"),
              0);
}

TEST_F(CopiaTrabajo, UnaDeclaracionTrasOtraNoDejaFilasDeLaPrimera)
{
    declaracion(kA, "A");
    declaracion(kB, "B");
    // Loading B after A must leave only B's rows, so the load has to empty each working table
    // before filling it.
    declaracion::CargaCopiaTrabajo(*database(), kA, false, QString());
    soloDe(kA, "A");
    declaracion::CargaCopiaTrabajo(*database(), kB, false, QString());
    soloDe(kB, "B");
    // Accounts without a stored row keep every amount empty.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971BALANCE WHERE SUMMAY_D IS NOT NULL"), 1);
}

TEST_F(CopiaTrabajo, EnviadaSoloSuCorrelativo)
{
    declaracion(kA, "GUARDADA");
    declaracion(kA, "UNO", QStringLiteral("001"));
    declaracion(kA, "DOS", QStringLiteral("002"));
    // All three copies share RUC, period and form; only the H rows with CORREL 002 reach the
    // working copy.
    declaracion::CargaCopiaTrabajo(*database(), kA, true, QStringLiteral("002"));
    soloDe(kA, "DOS");
}

TEST_F(CopiaTrabajo, ColumnasCopiadasConSuTipo)
{
    declaracion(kA, "A");
    // Box 304 is a person with no maternal surname, and box 305 is a person with three 20-letter
    // name parts.
    agrega("F971CASEF", con(clave(kA), {{"CASILLA", "304"}, {"TIPO_DOC", 1}, {"NRO_DOC", "2"}, {"TIPO_DES", "1"},
                                        {"DES_APELLIDO_P", "QUISPE"}, {"DES_NOMBRES", "ROSA"}}));
    agrega("F971CASEF", con(clave(kA), {{"CASILLA", "305"}, {"TIPO_DOC", 1}, {"NRO_DOC", "3"},
                                        {"DES_APELLIDO_P", QString(20, 'P')}, {"DES_APELLIDO_M", QString(20, 'M')},
                                        {"DES_NOMBRES", QString(20, 'N')}}));
    declaracion::CargaCopiaTrabajo(*database(), kA, false, QString());

    // The name rule: a company by its name, a person "PATERNO MATERNO, NOMBRES" cut to 60.
    EXPECT_EQ(valor("SELECT DES_NOM_RAZON FROM TMPF971CASEF WHERE CASILLA='303'").toString(), QStringLiteral("EMPRESA A"));
    EXPECT_EQ(valor("SELECT DES_NOM_RAZON FROM TMPF971CASEF WHERE CASILLA='304'").toString(),
              QStringLiteral("QUISPE , ROSA"));
    // For 305, 20 P's, a space, 20 M's and ", " make 43 characters, leaving 17 of the 20 N's
    // within 60. For 304, the missing maternal surname still leaves the space before the comma.
    EXPECT_EQ(valor("SELECT DES_NOM_RAZON FROM TMPF971CASEF WHERE CASILLA='305'").toString(),
              QString(20, 'P') + " " + QString(20, 'M') + ", " + QString(17, 'N'));
    EXPECT_EQ(valor("SELECT DES_NOM_RAZON FROM TMPF971REDUIT").toString(), QStringLiteral("PEREZ , ANA"));

    // Every working CNUMERO reads 000000, whatever the stored one was.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971CASEF WHERE CNUMERO<>'000000'"), 0);
    for (const char *t : {"TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC"})
        EXPECT_EQ(valor(QStringLiteral("SELECT CNUMERO FROM ") + QLatin1String(t)).toString(), QStringLiteral("000000"))
            << t;

    auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM TMPF971REDUIT"), db::dbOpenSnapshot);
    // The copied columns keep their types: TIP_DOC_D as Byte and dates as Date, an absent
    // MTO_IMP_BASE stays null, and FACTOR keeps 1.5.
    EXPECT_EQ(rs->field(QStringLiteral("TIP_DOC_D")).type(), db::DataType::Byte);
    EXPECT_EQ(rs->field(QStringLiteral("FEC_DIST_DIV")).type(), db::DataType::Date);
    EXPECT_EQ(rs->field(QStringLiteral("FEC_PAGO")).toDateTime().date(), QDate(2004, 6, 15));
    EXPECT_TRUE(rs->field(QStringLiteral("MTO_IMP_BASE")).isNull());
    EXPECT_EQ(rs->field(QStringLiteral("MTO_RETENC")).toString(), QStringLiteral("41"));
    EXPECT_EQ(valor("SELECT FACTOR FROM TMPACTA WHERE TIPO_ASIST='4'").toDouble(), 1.5);
}

TEST_F(CopiaTrabajo, PlanDeCuentasRecortadoYMontosSobrescritos)
{
    const QString cuenta0 = primeraCuenta();
    // The description gets three spaces before and two after 90 D's; the working copy is expected
    // to trim it and keep 80 characters.
    database()->Execute("UPDATE F971BALCUEN SET DESCRIP='   " + QString(90, 'D') + "  ' WHERE CODIGO='" + cuenta0 + "'");
    // A stored amount row whose account is not in the chart finds no working row.
    agrega("F971BALANCE", con(clave(kA, {}, false), {{"CODIGO", "ZZZZ"}, {"SUMMAY_D", "1"}}));
    // This row sets SUMMAY_H to 20 and INDICA to "X". The working row is expected to get the 20
    // while INDICA and the absent SUMMAY_D stay null.
    agrega("F971BALANCE", con(clave(kA, {}, false), {{"CODIGO", cuenta0}, {"SUMMAY_H", "20"}, {"INDICA", "X"}}));
    declaracion::CargaCopiaTrabajo(*database(), kA, false, QString());

    EXPECT_EQ(valor("SELECT DESCRIP FROM TMPF971BALANCE WHERE CODIGO='" + cuenta0 + "'").toString(), QString(80, 'D'));
    EXPECT_EQ(valor("SELECT SUMMAY_H FROM TMPF971BALANCE WHERE CODIGO='" + cuenta0 + "'").toString(), QStringLiteral("20"));
    EXPECT_TRUE(valor("SELECT SUMMAY_D FROM TMPF971BALANCE WHERE CODIGO='" + cuenta0 + "'").isNull());
    EXPECT_TRUE(valor("SELECT INDICA FROM TMPF971BALANCE WHERE CODIGO='" + cuenta0 + "'").isNull());
    // The ZZZZ row adds nothing, so the balance still has exactly one row per chart account.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971BALANCE WHERE CODIGO='ZZZZ'"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971BALANCE"), cuenta("SELECT COUNT(*) FROM F971BALCUEN"));

    // An amount emptied in the stored row empties the working one.
    database()->Execute("UPDATE TMPF971BALANCE SET SUMMAY_D='7'");
    // A reload overwrites every amount: SUMMAY_H goes back to null from the stored row, and the
    // SUMMAY_D of 7 written into every working row is cleared as well.
    database()->Execute("UPDATE F971BALANCE SET SUMMAY_H=NULL WHERE CODIGO='" + cuenta0 + "'");
    declaracion::CargaCopiaTrabajo(*database(), kA, false, QString());
    EXPECT_TRUE(valor("SELECT SUMMAY_H FROM TMPF971BALANCE WHERE CODIGO='" + cuenta0 + "'").isNull());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971BALANCE WHERE SUMMAY_D IS NOT NULL"), 0);
}

TEST_F(CopiaTrabajo, UnFalloALaMitadDejaLaCopiaComoEstaba)
{
    declaracion(kA, "A");
    declaracion(kB, "B");
    declaracion::CargaCopiaTrabajo(*database(), kA, false, QString());
    // The vehicles come after the monthly rows and three detail tables have been refilled.
    database()->Execute(QStringLiteral("DROP TABLE F971VEHIC"));
    // The failure comes out as db::JetError. A's rows are all still there and no transaction is
    // left open, so the partial refill for B was undone as a whole.
    EXPECT_THROW(declaracion::CargaCopiaTrabajo(*database(), kB, false, QString()), db::JetError);
    soloDe(kA, "A");
    EXPECT_EQ(database()->transactionDepth(), 0);
}

TEST_F(CopiaTrabajo, ApostrofeEnLaClave)
{
    declaracion(kA, "A");
    // A quote in the RUC or the correlative must not break the queries, for either a stored or a
    // sent load; no row matches, so the detail copy stays empty.
    EXPECT_NO_THROW(declaracion::CargaCopiaTrabajo(*database(), QStringLiteral("2051'"), false, QStringLiteral("0'1")));
    EXPECT_NO_THROW(declaracion::CargaCopiaTrabajo(*database(), QStringLiteral("2051'"), true, QStringLiteral("0'1")));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TMPF971CASEF"), 0);
}
