/*
 * Loads the department, province and district lists into memory once. It rebuilds the three
 * cascading combos from them whenever a zone selection or mask changes. Each combo change refills
 * the level below: fillProvincias and fillDistritos each call the next fill, ending in
 * distritoChosen, which copies the district name into m_descripcion. A department or province is
 * listed only when some district under its code prefix passes offered, so all filtering rests on
 * the district rows' zone flags. Setting codigoubigeo walks the combos top-down, so each level is
 * filled before it is searched.
 */
#include "platform/components/KRVUbigeo.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/ListaDesplegable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace {

QString currentCode(const QComboBox *combo)
{
    // The item's data, not its shown text, is the code. With nothing chosen the result is empty.
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

// A selection "A" lets a district pass when its flags hold "1" wherever the mask does.
bool passes(const QString &seleccion, const QString &mascara, const QString &zonas)
{
    // Any selection other than exactly "A" lets every district through, whatever the mask.
    if (seleccion != QLatin1String("A"))
        return true;
    // Only the first ten mask characters count. Flags shorter than the mask fail wherever the mask
    // holds "1" past their end. For example, mask "0100000000" passes zones "0100000000" and fails
    // zones "0000000000".
    for (int i = 0; i < qMin(10, int(mascara.size())); ++i)
        if (mascara.at(i) == QLatin1Char('1') && (i >= zonas.size() || zonas.at(i) != QLatin1Char('1')))
            return false;
    return true;
}

} // namespace

KRVUbigeo::KRVUbigeo(std::shared_ptr<db::Database> database, QWidget *parent)
    : QWidget(parent), m_departamentos(new ui::ListaDesplegable(this)), m_provincias(new ui::ListaDesplegable(this)),
      m_distritos(new ui::ListaDesplegable(this))
{
    m_departamentos->setObjectName(QStringLiteral("departamentos"));
    m_provincias->setObjectName(QStringLiteral("provincias"));
    m_distritos->setObjectName(QStringLiteral("distritos"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Departamento:"), m_departamentos);
    form->addRow(QStringLiteral("Provincia:"), m_provincias);
    form->addRow(QStringLiteral("Distrito:"), m_distritos);

    if (database) {
        m_allDepartamentos = readList(*database, QStringLiteral("030"), 25);
        m_allProvincias = readList(*database, QStringLiteral("031"), 30);
        // Without a database all three lists stay empty, and so does every combo.
        m_allDistritos = readList(*database, QStringLiteral("001"), 30);
    }
    // These fire on user choices and on the setCurrentIndex calls in setCodigoubigeo. fillLevel
    // blocks them only while a combo is being cleared and refilled.
    connect(m_departamentos, &QComboBox::currentIndexChanged, this, [this] { fillProvincias(); });
    connect(m_provincias, &QComboBox::currentIndexChanged, this, [this] { fillDistritos(); });
    connect(m_distritos, &QComboBox::currentIndexChanged, this, [this] { distritoChosen(); });
    // The combos are filled once here; the property setters later refill them through the same
    // path.
    refill();
}

QList<KRVUbigeo::Lugar> KRVUbigeo::readList(db::Database &database, const QString &numero, int largoNombre)
{
    QList<Lugar> list;
    auto rs = database.OpenRecordset(QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ")
                                         + db::sqlQuote(numero) + QStringLiteral(" ORDER BY Argumento"),
                                     db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString funcion = rs->field(QStringLiteral("Funcion")).toString();
        // Names are cut to largoNombre characters, but the zone flags are always read from
        // characters 31 to 40 of Funcion, whatever the name width. A Funcion of 30 characters or
        // fewer gives empty flags.
        list.append({rs->field(QStringLiteral("Argumento")).toString().trimmed(),
                     funcion.left(largoNombre).trimmed(), funcion.mid(30, 10)});
    }
    return list;
}

bool KRVUbigeo::offered(const Lugar &distrito) const
{
    // Only six-character codes are districts, and a district must pass both the Amazon and the
    // frontier tests.
    return distrito.codigo.size() == 6 && passes(m_selAmazonia, m_maskAmazonia, distrito.zonas)
        && passes(m_selFrontera, m_maskFrontera, distrito.zonas);
}

bool KRVUbigeo::hasOffered(const QString &prefijo) const
{
    // fillLevel calls this for every candidate row, so each refill scans the district list once
    // per department or province.
    for (const Lugar &d : m_allDistritos)
        if (d.codigo.startsWith(prefijo) && offered(d))
            return true;
    return false;
}

void KRVUbigeo::setSelamazonia(const QString &value) { m_selAmazonia = value; refill(); }
void KRVUbigeo::setSelfrontera(const QString &value) { m_selFrontera = value; refill(); }
void KRVUbigeo::setRegionamazonia(const QString &value) { m_maskAmazonia = value; refill(); }
void KRVUbigeo::setZonafrontera(const QString &value) { m_maskFrontera = value; refill(); }

void KRVUbigeo::refill()
{
    // The chosen district stays chosen while it is still offered.
    const QString keep = codigoubigeo();
    // Departments take the empty parent, so every two-character code with an offered district is
    // listed.
    fillLevel(m_departamentos, m_allDepartamentos, QString(), 2);
    fillProvincias();
    // The district chosen before the refill is reapplied afterwards. If it is no longer offered,
    // setCodigoubigeo leaves nothing chosen.
    if (!keep.isEmpty())
        setCodigoubigeo(keep);
}

void KRVUbigeo::fillProvincias()
{
    const QString departamento = currentCode(m_departamentos);
    // With no department chosen, the province combo is filled from an empty list, which empties
    // it.
    fillLevel(m_provincias, departamento.isEmpty() ? QList<Lugar>() : m_allProvincias, departamento, 4);
    fillDistritos();
}

void KRVUbigeo::fillDistritos()
{
    const QString provincia = currentCode(m_provincias);
    fillLevel(m_distritos, provincia.isEmpty() ? QList<Lugar>() : m_allDistritos, provincia, 6);
    distritoChosen();
}

void KRVUbigeo::fillLevel(QComboBox *combo, const QList<Lugar> &lugares, const QString &padre, int largo)
{
    // Refilled with nothing chosen; the caller refills the next level itself.
    const QSignalBlocker block(combo);
    combo->clear();
    // A row is kept when its code has exactly the level's length, starts with the parent's code
    // and has an offered district under it. For example, province "1501" is kept under department
    // "15".
    for (const Lugar &l : lugares)
        if (l.codigo.size() == largo && l.codigo.startsWith(padre) && hasOffered(l.codigo))
            combo->addItem(l.nombre, l.codigo);
}

void KRVUbigeo::distritoChosen()
{
    // The name is taken from the combo text, so it is the trimmed, length-cut name from readList.
    m_descripcion = m_distritos->currentIndex() < 0 ? QString() : m_distritos->currentText();
}

QString KRVUbigeo::codigoubigeo() const
{
    return currentCode(m_distritos);
}

void KRVUbigeo::setCodigoubigeo(const QString &value)
{
    // The trimmed code must match an offered district exactly. " 150101" finds "150101", but a
    // five-character code never matches.
    const QString code = value.trimmed();
    bool known = false;
    for (const Lugar &d : m_allDistritos)
        if (d.codigo == code && offered(d))
            known = true;
    if (!known) {
        m_departamentos->setCurrentIndex(-1); // clears the province and district lists
        return;
    }
    // Each step refills the next list.
    m_departamentos->setCurrentIndex(m_departamentos->findData(code.left(2)));
    m_provincias->setCurrentIndex(m_provincias->findData(code.left(4)));
    m_distritos->setCurrentIndex(m_distritos->findData(code));
}
