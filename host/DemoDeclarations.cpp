#include "host/DemoDeclarations.h"

#include "core/data/CNumero.h"
#include "host/Envio.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/TableDefs.h"
#include "platform/vb/Runtime.h"

namespace host {

namespace {

const QString kPeriodo = QStringLiteral("2004");
const QString kFormulario = QStringLiteral("0971");

// A value of the field's type for row i: different rows, different values.
db::Variant sampleValue(const db::FieldInfo &f, int i)
{
    switch (f.type) {
    case db::DataType::Boolean: return false;
    case db::DataType::Byte: return i % 250;
    case db::DataType::Integer:
    case db::DataType::Long: return i;
    case db::DataType::Single:
    case db::DataType::Double:
    case db::DataType::Currency: return double(i) + 0.5;
    case db::DataType::Date: return QDate(2004, 1, 1).addDays(i % 366);
    default: break;
    }
    const QString text = QString::number(i + 1);
    return f.size > 0 ? text.right(f.size) : text;
}

bool isField(const db::FieldInfo &f, const char *name)
{
    return f.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

void addDeclarant(db::Database &database, const QString &ruc, const QString &name, const QString &user)
{
    auto rs = database.OpenRecordset(QStringLiteral("SELECT * FROM CONT WHERE TIP_DOC_D=6 AND DOC_ID_D=")
                                     + db::sqlQuote(ruc));
    if (!rs->EOF_())
        return;
    rs->AddNew();
    rs->setField("TIP_DOC_D", 6);
    rs->setField("DOC_ID_D", ruc);
    rs->setField("USUARIO", user);
    rs->setField("NOMBRE", name);
    rs->Update();
}

void addStoredDeclaration(db::Database &database, const QString &ruc, int state, const Boxes &boxes)
{
    db::Transaction tx(database);
    auto cab = database.OpenRecordset(QStringLiteral("SELECT * FROM CAB WHERE 1=0"));
    cab->AddNew();
    cab->setField("DOC_ID_D", ruc);
    cab->setField("TIP_DOC_D", 6);
    cab->setField("PERIODO", kPeriodo);
    cab->setField("FORMULARIO", kFormulario);
    cab->setField("FEC_PRO", vb::Format(vb::Today(), QStringLiteral("dd/mm/yyyy")));
    cab->setField("BCOLIBRAD", QStringLiteral(" "));
    cab->setField("NROCHEQUE", QStringLiteral(" "));
    cab->setField("CHEQUE", QStringLiteral(" "));
    cab->setField("EFECTIVO", QStringLiteral(" "));
    cab->setField("ESTADO", state);
    cab->setField("RECTIFICA", QStringLiteral("0"));
    cab->setField("CNUMERO", core::CalculaCNumero(*cab, core::ColumnasCNumero::CAB));
    cab->Update();

    auto det = database.OpenRecordset(QStringLiteral("SELECT * FROM DET WHERE 1=0"));
    for (const auto &[box, value] : boxes) {
        det->AddNew();
        det->setField("DOC_ID_D", ruc);
        det->setField("TIP_DOC_D", 6);
        det->setField("PERIODO", kPeriodo);
        det->setField("FORMULARIO", kFormulario);
        det->setField("CASILLA", box);
        det->setField("I_VALOR", value);
        det->setField("IDCASILLA", (box == QLatin1String("180") || box == QLatin1String("181")) ? QStringLiteral("05")
                                                                                               : QStringLiteral("01"));
        det->setField("CNUMERO", core::CalculaCNumero(*det, core::ColumnasCNumero::DET));
        det->Update();
    }
    tx.commit();
}

void addDetailRows(db::Database &database, const QString &table, const QString &ruc, int count, const QString &correl)
{
    const std::vector<db::FieldInfo> fields = database.tableDefs().fields(table);
    db::Transaction tx(database);
    auto rs = database.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table));
    for (int i = 0; i < count; ++i) {
        rs->AddNew();
        for (const db::FieldInfo &f : fields) {
            db::Variant v;
            if (isField(f, "tip_doc_d"))
                v = 6;
            else if (isField(f, "doc_id_d"))
                v = ruc;
            else if (isField(f, "periodo"))
                v = kPeriodo;
            else if (isField(f, "formulario"))
                v = kFormulario;
            else if (isField(f, "semana"))
                v = 0;
            else if (isField(f, "correl"))
                v = correl;
            else
                v = sampleValue(f, i);
            rs->setField(f.name, v);
        }
        rs->Update();
    }
    tx.commit();
}

bool addDemoDeclarations(db::Database &database)
{
    if (!database.OpenRecordset(QStringLiteral("SELECT * FROM CAB"), db::dbOpenSnapshot)->EOF_())
        return false;
    db::Transaction tx(database);
    // Two more declarants of the demo user: one with a declaration, one free for a new one.
    addDeclarant(database, QStringLiteral("20135792463"), QStringLiteral("AGROINDUSTRIAS SAN LUCAS S.A."), kDemoUser);
    addDeclarant(database, QStringLiteral("20488642139"), QStringLiteral("CONSTRUCTORA PACHACAMAC S.R.L."), kDemoUser);

    const Boxes completa = {{"028", "4215566"}, {"100", "1500000"}, {"106", "1500000"}, {"110", "250000"},
                            {"113", "75000"},   {"802", "0"},       {"807", "1"},       {"878", "0"}};
    addStoredDeclaration(database, QStringLiteral("20512345671"), 0, completa);
    addStoredDeclaration(database, QStringLiteral("20600987659"), 9, {{"028", "2718080"}, {"100", "830000"}});
    addStoredDeclaration(database, QStringLiteral("20135792463"), 1,
                         {{"028", "5512020"}, {"100", "96000"}, {"110", "12000"}, {"113", "3600"}});
    addStoredDeclaration(database, QStringLiteral("20451877233"), 0, completa);
    EnviaDeclaracion(database, QStringLiteral("20512345671"));
    tx.commit();
    return true;
}

} // namespace host
