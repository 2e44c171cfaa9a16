#pragma once
// A stored declaration with every box of the form filled (one box of each exclusive pair), every
// identification answer, five partners, the annex rows and every detail list: what the save
// tests and the Grabar benchmark open, change and store again. The values pass Grabar's checks.

#include "core/data/CNumero.h"
#include "declaration/store/ListaCasillas.h"
#include "host/DemoDeclarations.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/util/Utilitarios.h"
#include "tests/declaration/FilasDeclaracion.h"

#include <QString>
#include <algorithm>
#include <map>
#include <vector>

namespace llena {

inline const QString kRuc = QStringLiteral("20512345671");
inline const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");

// A valid RUC other than the declarant's, from its first ten digits.
inline QString rucValido(const char *diez)
{
    return Utilitarios().AgregaDigitoControl(QString::fromLatin1(diez));
}

inline QString tresDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Box number -> stored value, for the declaration's DET rows.
inline std::map<int, QString> casillas()
{
    std::map<int, QString> c;
    // Filled by the load's own settings (840-853 emptied), one box of each exclusive pair.
    const std::vector<int> fuera = {212, 353, 355, 453, 455, 483, 260, 261, 262, 263};
    int i = 0;
    for (qint16 n : declaracion::TablaListaCasillas()) {
        if ((n >= 840 && n <= 853) || std::find(fuera.begin(), fuera.end(), n) != fuera.end())
            continue;
        c[n] = QString::number(1000 + 37 * i++);
    }
    c[208] = rucValido("1040506070");
    c[209] = QStringLiteral("15");
    c[211] = QStringLiteral("4521");
    c[225] = QStringLiteral("01");
    c[226] = QStringLiteral("40123456");
    c[230] = QStringLiteral("900000");
    c[234] = QStringLiteral("1500");
    c[235] = QStringLiteral("2500");
    c[231] = rucValido("2011122233");
    c[232] = rucValido("2044455566");
    for (int k = 0; k < 5; ++k) {
        // Partners 1 to 4 are persons of the country with a DNI; partner 5 is from abroad.
        c[240 + k] = k < 4 ? QStringLiteral("01") : QStringLiteral("03");
        c[245 + k] = QStringLiteral("01");
        c[250 + k] = QStringLiteral("4412345%1").arg(k);
        c[255 + k] = QStringLiteral("1970061%1").arg(k);
        c[270 + k] = QStringLiteral("2000020%1").arg(k + 1);
    }
    c[264] = QStringLiteral("9013");
    const char *const nombres[5][2] = {{"ABCDEFGHIJKLMNO", "PQRSTUVWXYZABCD"}, {"QUISPE MAMANI J", "UAN"},
                                       {"ROJAS ", "PEREZ ANA"},              {"SOCIO CUATRO", ""},
                                       {"JOHN SMITH", ""}};
    for (int k = 0; k < 5; ++k) {
        c[518 - 2 * k] = QString::fromLatin1(nombres[k][0]);
        if (*nombres[k][1])
            c[519 - 2 * k] = QString::fromLatin1(nombres[k][1]);
    }
    const std::pair<int, const char *> otras[] = {
        {2, "20512345671"}, {5, "0"},      {12, "123456"},  {15, "01"},      {28, "4412345"},   {223, "250000"},
        {280, "LIMA"},      {281, "7788"}, {282, "12"},     {283, "A1"},     {599, "C"},        {721, "1.0"},
        {801, "COMERCIAL LOS"}, {802, "0"}, {803, "0"},     {804, "0"},      {805, "0"},        {807, "1"},
        {808, "1"},         {809, "1"},    {810, "1"},      {811, "1"},      {812, "160101"},   {814, "CARLOS"},
        {815, "GOMEZ RUIZ"}, {817, "TORRES"}, {818, "LUIS"}, {821, "1"},      {860, "1"},        {871, "0"},
        {878, "1"},         {880, "0"},
        // Rows of the annex assistants.
        {520, "5200"},      {546, "5460"}, {879, "0"},      {881, "8810"},   {885, "8850"},
    };
    for (const auto &[n, v] : otras)
        c[n] = QString::fromLatin1(v);
    return c;
}

// The header as the store leaves it, with the cheque the payment control shows.
inline void cabecera(db::Database &base, const QString &ruc)
{
    filas::Cabecera(base, ruc);
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM CAB WHERE DOC_ID_D='") + ruc + QStringLiteral("'"),
                                 db::dbOpenDynaset);
    rs->Edit();
    rs->setField(QStringLiteral("BCOLIBRAD"), QStringLiteral("01"));
    rs->setField(QStringLiteral("NROCHEQUE"), QStringLiteral("123456"));
    rs->setField(QStringLiteral("CNUMERO"), core::CalculaCNumero(*rs, core::ColumnasCNumero::CAB));
    rs->Update();
}

// The monthly rows: the fifteen months of assistant type "4", three of type "7".
inline int mensuales(db::Database &base, const QString &ruc)
{
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM ACTA WHERE 1=0"), db::dbOpenDynaset);
    int filas = 0;
    const auto fila = [&](const QString &mes, const char *tipo, int i) {
        rs->AddNew();
        rs->setField(QStringLiteral("TIP_DOC_D"), 6);
        rs->setField(QStringLiteral("DOC_ID_D"), ruc);
        rs->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
        rs->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
        rs->setField(QStringLiteral("PER_PAG"), mes);
        rs->setField(QStringLiteral("TIPO_ASIST"), QString::fromLatin1(tipo));
        rs->setField(QStringLiteral("SALUTI"), QString::number(1000 + i));
        rs->setField(QStringLiteral("COMPEN"), QString::number(10 + i));
        rs->setField(QStringLiteral("OTRCRE"), QStringLiteral("20"));
        rs->setField(QStringLiteral("PAGO_R"), QString::number(20 * i));
        rs->setField(QStringLiteral("FACTOR"), 1.0);
        rs->setField(QStringLiteral("CNUMERO"), QStringLiteral("000000"));
        rs->Update();
        ++filas;
    };
    for (int m = 0; m < 15; ++m)
        fila(QString::number(m < 12 ? 200401 + m : 200501 + m - 12), "4", m);
    for (int m : {2, 6, 11})
        fila(QString::number(200401 + m), "7", m);
    return filas;
}

// One trial-balance row per account of the chart, every amount filled.
inline int balance(db::Database &base, const QString &ruc)
{
    auto cuentas = base.OpenRecordset(QStringLiteral("SELECT CODIGO FROM F971BALCUEN"), db::dbOpenSnapshot);
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM F971BALANCE WHERE 1=0"), db::dbOpenDynaset);
    const char *const importes[] = {"summay_d", "summay_h", "saldos_d", "saldos_a",  "trancan_d",   "trancan_h", "cuebal_a",
                                    "cuebal_p", "resnat_p", "resnat_g", "adiciones", "deducciones", "rei_d",     "rei_h"};
    int filas = 0;
    for (; !cuentas->EOF_(); cuentas->MoveNext(), ++filas) {
        rs->AddNew();
        rs->setField(QStringLiteral("TIP_DOC_D"), 6);
        rs->setField(QStringLiteral("DOC_ID_D"), ruc);
        rs->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
        rs->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
        rs->setField(QStringLiteral("CODIGO"), cuentas->field(0));
        for (const char *columna : importes)
            rs->setField(QLatin1String(columna), QString::number(100 + filas));
        rs->setField(QStringLiteral("CNUMERO"), QStringLiteral("000000"));
        rs->Update();
    }
    return filas;
}

// Writes the whole declaration of kRuc; answers the rows of its detail lists.
inline int escribe(db::Database &base, int detalles = 20)
{
    db::Transaction t(base);
    cabecera(base, kRuc);
    for (const auto &[n, v] : casillas())
        filas::Casilla(base, kRuc, tresDigitos(n), v);
    int filas = mensuales(base, kRuc) + balance(base, kRuc);
    t.commit();
    for (const char *tabla : {"F971CASEF", "F971REDUIT", "F971GNDOMRRTA", "F971VEHIC", "F971MOV_IME", "F971MOVDA_IME"}) {
        host::addDetailRows(base, QLatin1String(tabla), kRuc, detalles);
        filas += detalles;
    }
    return filas;
}

} // namespace llena
