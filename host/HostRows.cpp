/*
 * Builds sample rows of the host's tables and inserts the ones whose key is not there yet. Each
 * HostRow is a table name with column/value pairs. hostRows appends groups in a fixed order: PARAM
 * rows for geography and parameter lists, then ERROR, then CLAVES and CONT. addMissingRows walks
 * that list and reloads the existing keys and a writer recordset each time the table name changes.
 * Keeping each table's rows adjacent means each table is read once. Key text is compared
 * upper-cased through keyOf.
 */
#include "host/HostRows.h"

#include "host/HostSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QSet>
#include <stdexcept>

namespace host {

namespace {

// Pads with spaces and, with truncate set, cuts longer text, so a field fills exactly its
// positions: pad("LIMA", 25) is "LIMA" followed by 21 spaces.
QString pad(const QString &text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }

HostRow param(const char *list, const QString &key, const QString &funcion)
{
    // Correl_param gets the empty text, which the PARAM schema allows for that column.
    return {QStringLiteral("PARAM"),
            {{"Numero", QString::fromLatin1(list)}, {"Argumento", key}, {"Funcion", funcion}, {"Correl_param", ""}}};
}

// List 001: name in positions 1-30, then the ten zone flags.
HostRow district(const char *code, const QString &name, int zone = 0)
{
    // Zone values 31 to 40 map to indexes 0 to 9: AmazonZone1 (31) sets the first flag and
    // BorderZone (33) the third. Zone 0 leaves all ten flags "0", so Funcion is always 30 + 10 =
    // 40 characters.
    QString flags(10, QLatin1Char('0'));
    if (zone)
        flags[zone - 31] = QLatin1Char('1');
    return param("001", QString::fromLatin1(code), pad(name, 30) + flags);
}

void addGeography(std::vector<HostRow> &rows)
{
    // Departments (list 030): name in positions 1-25.
    const std::pair<const char *, const char *> departments[] = {
        {"01", "AMAZONAS"}, {"04", "AREQUIPA"}, {"15", "LIMA"}, {"16", "LORETO"},
        {"17", "MADRE DE DIOS"}, {"22", "SAN MARTIN"}, {"23", "TACNA"}, {"25", "UCAYALI"},
    };
    for (const auto &[code, name] : departments)
        rows.push_back(param("030", code, pad(QString::fromLatin1(name), 25)));

    // Provinces (list 031): name in positions 1-30.
    const std::pair<const char *, const char *> provinces[] = {
        {"0101", "CHACHAPOYAS"}, {"0401", "AREQUIPA"}, {"1501", "LIMA"}, {"1601", "MAYNAS"},
        {"1701", "TAMBOPATA"}, {"2201", "MOYOBAMBA"}, {"2301", "TACNA"}, {"2501", "CORONEL PORTILLO"},
    };
    for (const auto &[code, name] : provinces)
        rows.push_back(param("031", code, pad(QString::fromLatin1(name), 30)));

    // Each district code begins with a province code listed above, and that province code begins
    // with a department code.
    rows.push_back(district("010101", "CHACHAPOYAS", AmazonZone2));
    rows.push_back(district("040101", "AREQUIPA"));
    rows.push_back(district("040103", "CAYMA"));
    rows.push_back(district("150101", "LIMA"));
    rows.push_back(district("150122", "MIRAFLORES"));
    rows.push_back(district("150131", "SAN ISIDRO"));
    rows.push_back(district("160101", "IQUITOS", AmazonZone1));
    rows.push_back(district("160108", "PUNCHANA", AmazonZone1));
    rows.push_back(district("170101", "TAMBOPATA", AmazonZone1));
    rows.push_back(district("220101", "MOYOBAMBA", AmazonZone2));
    rows.push_back(district("230101", "TACNA", BorderZone));
    rows.push_back(district("250101", "CALLERIA", AmazonZone1));
}

void addParameterLists(std::vector<HostRow> &rows)
{
    // Banks (list 004): long name in positions 1-36, short name in 38-49. Code "00" is no bank;
    // the bank list leaves it out.
    const std::pair<const char *, QString> banks[] = {
        {"00", "NINGUNO"},
        {"01", "BANCO CONDOR DEL PERU"},
        {"02", "BANCO INTERANDINO DE FOMENTO"},
        {"03", QStringLiteral("BANCO VICUÑA DE AHORROS")},
        {"04", "BANCO TOTORA COMERCIAL"},
        {"05", "BANCO CHASQUI INTERNACIONAL"},
    };
    // Short names pair with banks by index, so both arrays must stay the same length and order.
    // The 36-character name, a space and 12 characters put the short name at positions 38 to 49.
    const QString shortNames[] = {"NINGUNO", "B. CONDOR", "B. INTERAND.", QStringLiteral("B. VICUÑA"), "B. TOTORA",
                                  "B. CHASQUI"};
    for (size_t i = 0; i < std::size(banks); ++i)
        rows.push_back(param("004", banks[i].first, pad(banks[i].second, 36) + QLatin1Char(' ') + pad(shortNames[i], 12)));

    // Countries (list 976): four-character code, name from position 1. "9589" is the home
    // country, which the beneficiary dialog leaves out.
    const std::pair<const char *, QString> countries[] = {
        {"9013", "ALEMANIA"}, {"9063", "ARGENTINA"}, {"9105", "BRASIL"},      {"9149", "CANADA"},
        {"9169", "COLOMBIA"}, {"9211", "CHILE"},     {"9239", "ECUADOR"},     {"9245", QStringLiteral("ESPAÑA")},
        {"9249", "ESTADOS UNIDOS DE AMERICA"},       {"9275", "FRANCIA"},     {"9493", "MEXICO"},
        {"9589", "PERU"},     {"9628", "REINO UNIDO"},
    };
    for (const auto &[code, name] : countries)
        rows.push_back(param("976", code, pad(name, 40)));

    // Partner types (list 978): description in positions 1-36. Types 03 and 04 are
    // non-domiciled and ask for a country; type 02 holds a RUC.
    const std::pair<const char *, const char *> partners[] = {
        {"01", "PERSONA NATURAL DOMICILIADA"},
        {"02", "PERSONA JURIDICA DOMICILIADA"},
        {"03", "PERSONA NATURAL NO DOMICILIADA"},
        {"04", "PERSONA JURIDICA NO DOMICILIADA"},
    };
    for (const auto &[code, name] : partners)
        rows.push_back(param("978", code, pad(QString::fromLatin1(name), 36)));

    // Tax units of earlier years (list 404); the installer adds the one of 2004.
    const std::pair<const char *, const char *> uits[] = {
        {"20000101", "00002900.00"}, {"20010101", "00003000.00"},
        {"20020101", "00003100.00"}, {"20030101", "00003100.00"},
    };
    // Each date is the Argumento; its value is stored as the eleven-character text shown.
    for (const auto &[date, value] : uits)
        rows.push_back(param("404", date, value));
}

void addErrorTexts(std::vector<HostRow> &rows)
{
    const std::pair<const char *, QString> errors[] = {
        {"0001", QStringLiteral("El número de RUC no es válido.")},
        {"0008", QStringLiteral("Debe ingresar el apellido paterno y el nombre.")},
        {"0009", QStringLiteral("Debe seleccionar el tipo de documento.")},
        {"0010", QStringLiteral("El número de documento no es válido.")},
        {"0039", QStringLiteral("Debe seleccionar un código de ubicación geográfica.")},
        {"0151", QStringLiteral("La declaración ha sido grabada satisfactoriamente.")},
    };
    // CodError is the four-digit code, the key of ERROR.
    for (const auto &[code, text] : errors)
        rows.push_back({QStringLiteral("ERROR"), {{"CodError", QString::fromLatin1(code)}, {"DescError", text}}});
}

void addUsersAndDeclarants(std::vector<HostRow> &rows)
{
    // Tipo "0" for the supervisor, "1" for the other two users.
    const std::pair<QString, const char *> users[] = {{kSupervisor, "0"}, {kDemoUser, "1"}, {kOtherUser, "1"}};
    for (const auto &[user, type] : users)
        rows.push_back({QStringLiteral("CLAVES"), {{"Usuario", user}, {"Tipo", QString::fromLatin1(type)}}});

    const std::pair<const char *, QString> declarants[] = {
        {"20512345671", QStringLiteral("COMERCIAL LOS ANDES S.A.C.")},
        {"20600987659", QStringLiteral("MINERA CAÑAVERAL S.A.")},
        {"20451877233", QStringLiteral("TRANSPORTES RÍO BLANCO E.I.R.L.")},
    };
    // Pairs with declarants by index: the first two belong to kDemoUser, the third to kOtherUser.
    // TIP_DOC_D is 6, the document type that EnviaDeclaracion's clause also uses.
    const QString owners[] = {kDemoUser, kDemoUser, kOtherUser};
    for (size_t i = 0; i < std::size(declarants); ++i)
        rows.push_back({QStringLiteral("CONT"),
                        {{"TIP_DOC_D", 6},
                         {"DOC_ID_D", QString::fromLatin1(declarants[i].first)},
                         {"USUARIO", owners[i]},
                         {"NOMBRE", declarants[i].second}}});
}

// Matches column names ignoring case, so a row may spell a key column differently from the table
// definition. A row without a key column throws, since it could not be checked against the table.
const db::Variant &valueOf(const HostRow &row, const QString &column)
{
    for (const auto &[name, value] : row.values)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return value;
    throw std::logic_error(("sample row of " + row.table + " lacks its key column " + column).toStdString());
}

// Keys compare as the engine does: text ignoring case.
QString keyOf(const std::vector<db::Variant> &values)
{
    // The 0x1f separator keeps ("AB", "C") apart from ("A", "BC"); Numero "001" with Argumento
    // "lima" gives "001", 0x1f, "LIMA".
    QStringList parts;
    for (const db::Variant &v : values)
        parts << v.toString().toUpper();
    return parts.join(QChar(0x1f));
}

} // namespace

std::vector<HostRow> hostRows()
{
    std::vector<HostRow> rows;
    addGeography(rows);
    addParameterLists(rows);
    addErrorTexts(rows);
    addUsersAndDeclarants(rows);
    return rows;
}

int addMissingRows(db::Database &database, const std::vector<HostRow> &rows)
{
    // Every row goes in one transaction, committed only after the whole list.
    db::Transaction tx(database);
    int added = 0;
    QString currentTable;
    QSet<QString> existing;
    std::unique_ptr<db::Recordset> writer;
    const HostTable *table = nullptr;
    for (const HostRow &row : rows) {
        // On each change of table: look it up, read its existing keys afresh and open a new
        // writer.
        if (row.table.compare(currentTable, Qt::CaseInsensitive) != 0) {
            table = hostTable(row.table);
            if (!table)
                throw std::logic_error(("sample row of unknown table " + row.table).toStdString());
            currentTable = row.table;
            existing.clear();
            // Only the key columns are selected, in table->key order, so field i lines up with the
            // key built for each row below in the same order.
            auto keys = database.OpenRecordset(
                QStringLiteral("SELECT %1 FROM %2").arg(table->key.join(QStringLiteral(", ")), table->name),
                db::dbOpenSnapshot);
            for (; !keys->EOF_(); keys->MoveNext()) {
                std::vector<db::Variant> values;
                for (int i = 0; i < keys->fieldCount(); ++i)
                    values.push_back(keys->field(i));
                existing.insert(keyOf(values));
            }
            writer = database.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table->name), db::dbOpenDynaset);
        }
        std::vector<db::Variant> key;
        for (const QString &column : table->key)
            key.push_back(valueOf(row, column));
        const QString k = keyOf(key);
        // Rows already present are skipped, never updated, even when their other columns differ.
        if (existing.contains(k))
            continue;
        writer->AddNew();
        // Only the row's listed columns are set; the others keep the table's defaults.
        for (const auto &[column, value] : row.values)
            writer->setField(column, value);
        writer->Update();
        // Recording the new key stops a duplicate later in the list from being added twice.
        existing.insert(k);
        ++added;
    }
    // The writer is closed before the commit; with an empty list it is already null, the commit
    // runs on nothing and 0 is returned.
    writer.reset();
    tx.commit();
    return added;
}

} // namespace host
