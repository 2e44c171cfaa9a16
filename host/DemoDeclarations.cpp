#include "host/DemoDeclarations.h"

#include "core/data/CNumero.h"
#include "host/Envio.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/TableDefs.h"
#include "platform/vb/Runtime.h"

#include <algorithm>
#include <initializer_list>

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

    // Complete under the program's rules: every identification answer, the financial statements,
    // the tax, the payment in cash, the legal representative, the vehicles' figures and a partner.
    const Boxes completa = {
        {"028", "4215566"},                                              // telephone
        {"802", "0"}, {"803", "0"}, {"804", "0"}, {"805", "0"}, {"807", "1"}, {"808", "0"},
        {"809", "0"}, {"810", "0"}, {"821", "0"}, {"871", "0"}, {"878", "0"}, {"880", "0"}, // answers
        {"300", "180000"}, {"400", "180000"}, {"305", "320000"}, {"405", "320000"},          // assets
        {"331", "0"}, {"431", "0"}, {"332", "75000"}, {"432", "75000"},                      // liabilities
        {"344", "300000"}, {"444", "300000"}, {"354", "125000"}, {"454", "125000"},          // equity
        {"461", "1500000"}, {"464", "1200000"}, {"468", "60000"}, {"469", "40000"},          // profit and loss
        {"100", "200000"}, {"106", "200000"}, {"110", "200000"}, {"113", "60000"},
        {"128", "60000"}, {"180", "0"}, {"181", "0"}, {"599", "E"},                          // tax and payment
        {"225", "01"}, {"226", "40123456"}, {"817", "TORRES"}, {"818", "LUIS"},              // representative
        {"876", "1500000"}, {"877", "0"},
        {"240", "01"}, {"245", "01"}, {"250", "44123450"}, {"255", "19700610"}, {"265", "100"},  // a partner
        {"270", "20000201"}, {"518", "ROJAS PEREZ ANA"},
    };
    // The same with another telephone; without some boxes (the incomplete one).
    const auto variante = [&completa](const char *telefono, std::initializer_list<const char *> sin) {
        Boxes b;
        for (const auto &[box, value] : completa) {
            if (std::find_if(sin.begin(), sin.end(), [&](const char *n) { return box == QLatin1String(n); })
                != sin.end())
                continue;
            b.push_back({box, box == QLatin1String("028") ? QString::fromLatin1(telefono) : value});
        }
        return b;
    };
    addStoredDeclaration(database, QStringLiteral("20512345671"), 0, completa);
    // Incomplete: no form of payment and no legal representative, which Validar lists.
    addStoredDeclaration(database, QStringLiteral("20600987659"), 9,
                         variante("2718080", {"599", "225", "226", "817", "818"}));
    addStoredDeclaration(database, QStringLiteral("20135792463"), 1, variante("5512020", {}));
    addStoredDeclaration(database, QStringLiteral("20451877233"), 0, variante("4459901", {}));
    EnviaDeclaracion(database, QStringLiteral("20512345671"));
    tx.commit();
    return true;
}

} // namespace host
