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
#include <utility>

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

void addStoredDeclaration(db::Database &database, const QString &ruc, int state, const Boxes &boxes,
                          const QString &cash)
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
    cab->setField("EFECTIVO", cash);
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

void addMonthlyPayments(db::Database &database, const QString &ruc, const std::vector<qint64> &paid)
{
    db::Transaction tx(database);
    auto acta = database.OpenRecordset(QStringLiteral("SELECT * FROM ACTA WHERE 1=0"));
    for (int k = 1; k <= kPaymentMonths; ++k) {
        const qint64 amount = size_t(k) <= paid.size() ? paid[size_t(k - 1)] : 0;
        // 200401 to 200412, then 200501 to 200503.
        const QString month =
            QStringLiteral("%1%2").arg(k <= 12 ? 2004 : 2005).arg((k - 1) % 12 + 1, 2, 10, QChar(u'0'));
        acta->AddNew();
        acta->setField("TIP_DOC_D", 6);
        acta->setField("DOC_ID_D", ruc);
        acta->setField("PERIODO", kPeriodo);
        acta->setField("FORMULARIO", kFormulario);
        acta->setField("PER_PAG", month);
        acta->setField("TIPO_ASIST", QStringLiteral("4"));
        acta->setField("SALUTI", QStringLiteral(" "));
        acta->setField("COMPEN", QStringLiteral(" "));
        acta->setField("OTRCRE", QStringLiteral(" "));
        acta->setField("PAGO_R", amount ? QString::number(amount) : QStringLiteral(" "));
        // Without the adjustment for inflation every month's factor is 1.
        acta->setField("FACTOR", 1.0);
        acta->setField("CNUMERO", core::CalculaCNumero(*acta, core::ColumnasCNumero::ACTA));
        acta->Update();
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

    // Each declaration is one the program could have stored: what the user typed, what the form
    // computes from it (the test of the demo declarations recalculates every one in the form and
    // finds them equal), deductions negative, and box 128 the total of its monthly payments.
    //
    // Typed, complete under the program's rules: every identification answer, the financial
    // statements' lines, the payment in cash of what is owed, the legal representative, the
    // vehicles' figures and a partner.
    const Boxes typed = {
        {"028", "4215566"},                                              // telephone
        {"802", "0"}, {"803", "0"}, {"804", "0"}, {"805", "0"}, {"807", "1"}, {"808", "0"},
        {"809", "0"}, {"810", "0"}, {"821", "0"}, {"871", "0"}, {"878", "0"}, // answers
        {"005", "0"}, {"721", "1.0"},                                    // as every save writes them
        {"300", "180000"}, {"400", "180000"}, {"305", "320000"}, {"405", "320000"},          // assets
        {"331", "0"}, {"431", "0"}, {"332", "75000"}, {"432", "75000"},                      // liabilities
        {"344", "300000"}, {"444", "300000"}, {"354", "125000"}, {"454", "125000"},          // equity
        {"461", "1500000"}, {"464", "-1200000"}, {"468", "-60000"}, {"469", "-40000"},       // profit and loss
        {"180", "12000"}, {"599", "E"},                                                      // paid in cash
        {"225", "01"}, {"226", "40123456"}, {"817", "TORRES"}, {"818", "LUIS"},              // representative
        {"876", "1500000"}, {"877", "0"},
        {"240", "01"}, {"245", "01"}, {"250", "44123450"}, {"255", "19700610"}, {"265", "100"},  // a partner
        {"270", "20000201"}, {"518", "ROJAS PEREZ ANA"},
    };
    // Computed by the form from them.
    const Boxes computed = {
        {"317", "0"}, {"328", "0"}, {"330", "500000"},                                       // balance sheet,
        {"342", "75000"}, {"356", "425000"}, {"358", "500000"},                              // historical
        {"417", "0"}, {"428", "0"}, {"430", "500000"}, {"442", "75000"}, {"456", "425000"},  // and adjusted
        {"458", "500000"},
        {"463", "1500000"}, {"466", "300000"}, {"467", "0"}, {"470", "200000"}, {"471", "0"}, // profit and loss
        {"484", "200000"}, {"485", "0"}, {"487", "200000"}, {"489", "0"}, {"492", "200000"}, {"493", "0"},
        {"100", "200000"}, {"101", "0"}, {"103", "0"}, {"105", "0"}, {"106", "200000"},     // the tax: 30 %
        {"107", "0"}, {"108", "0"}, {"110", "200000"}, {"111", "0"}, {"113", "60000"},
        {"504", "60000"}, {"128", "-48000"}, {"138", "0"}, {"139", "12000"}, {"505", "12000"}, // less the
        {"146", "12000"},                                                                     // payments
    };
    // Box 128: 4,000 paid on account each month of 2004.
    const std::vector<qint64> monthly(12, 4000);
    // The header's payment in cash: box 180.
    const QString cash = QStringLiteral("12000");

    // The declarant's rows every save writes: its RUC and the first 15 characters of its name.
    const auto declarant = [&database](const QString &ruc) {
        auto cont = database.OpenRecordset(QStringLiteral("SELECT NOMBRE FROM CONT WHERE TIP_DOC_D=6 AND DOC_ID_D=")
                                               + db::sqlQuote(ruc),
                                           db::dbOpenSnapshot);
        return Boxes{{"002", ruc}, {"801", cont->EOF_() ? QString() : cont->field(0).toString().left(15)}};
    };
    // The declaration of a declarant: these rows with some values changed, a null value leaving
    // the row out.
    using Changes = std::initializer_list<std::pair<const char *, const char *>>;
    const auto store = [&](const char *ruc, int state, Changes changes) {
        const QString r = QString::fromLatin1(ruc);
        Boxes b = declarant(r);
        for (const Boxes *part : {&typed, &computed})
            for (const auto &[box, value] : *part) {
                const auto change = std::find_if(changes.begin(), changes.end(),
                                                 [&key = box](const auto &c) { return key == QLatin1String(c.first); });
                if (change == changes.end())
                    b.push_back({box, value});
                else if (change->second)
                    b.push_back({box, QString::fromLatin1(change->second)});
            }
        addStoredDeclaration(database, r, state, b, cash);
        addMonthlyPayments(database, r, monthly);
    };
    store("20512345671", 0, {});
    // Incomplete: no form of payment ("X", none chosen) and no legal representative, which Validar lists.
    store("20600987659", 9, {{"028", "2718080"}, {"599", "X"}, {"225", nullptr}, {"226", nullptr}, {"817", nullptr},
                             {"818", nullptr}});
    store("20135792463", 1, {{"028", "5512020"}});
    store("20451877233", 0, {{"028", "4459901"}});
    EnviaDeclaracion(database, QStringLiteral("20512345671"));
    tx.commit();
    return true;
}

} // namespace host
