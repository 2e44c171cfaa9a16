/*
 * Builds the payment control from two radio buttons in one exclusive group, a bank combo filled
 * once from the database, and two line edits. The payment type and bank code are kept as plain
 * strings beside the widgets. User clicks flow through the toggled and currentIndexChanged
 * handlers into m_tipoPago and m_banco. The setters write the same strings and then move the
 * widgets while m_setting is raised, so the handlers ignore the changes they cause. The cheque
 * number and amount live only in their line edits.
 */
#include "platform/components/KRVFormaDePago.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

KRVFormaDePago::KRVFormaDePago(std::shared_ptr<db::Database> database, QWidget *parent)
    : QWidget(parent), m_cheque(new QRadioButton(QStringLiteral("Cheque"), this)),
      m_efectivo(new QRadioButton(QStringLiteral("Efectivo"), this)), m_bancos(new QComboBox(this)),
      m_nroCheque(new QLineEdit(this)), m_importe(new QLineEdit(this)), m_tipos(new QButtonGroup(this))
{
    m_tipos->addButton(m_cheque);
    m_tipos->addButton(m_efectivo);
    // The amount changes only through setImporte; the user cannot type into it.
    m_importe->setReadOnly(true);
    m_bancos->setPlaceholderText(QStringLiteral("(ninguno)"));

    auto *tipos = new QHBoxLayout;
    tipos->addWidget(m_cheque);
    tipos->addWidget(m_efectivo);
    tipos->addStretch();
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(1);
    form->addRow(QStringLiteral("Forma de pago:"), tipos);
    form->addRow(QStringLiteral("Banco:"), m_bancos);
    form->addRow(QStringLiteral("N° Cheque:"), m_nroCheque);
    form->addRow(QStringLiteral("Importe:"), m_importe);

    if (database)
        loadBanks(*database);
    // No bank starts chosen, so the placeholder shows. This runs before the handler below is
    // connected, so m_banco stays empty.
    m_bancos->setCurrentIndex(-1);

    // Only a button being switched on counts. Turning one on switches the other off, and that
    // second toggled(false) must not overwrite the type. setTipoPago is reused so that the stored
    // letter and the buttons agree.
    auto chosen = [this](const QString &tipo, bool on) {
        if (m_setting || !on)
            return;
        setTipoPago(tipo);
    };
    connect(m_cheque, &QRadioButton::toggled, this, [chosen](bool on) { chosen(QStringLiteral("C"), on); });
    connect(m_efectivo, &QRadioButton::toggled, this, [chosen](bool on) { chosen(QStringLiteral("E"), on); });
    // An index of -1 leaves m_banco as it was rather than clearing it.
    connect(m_bancos, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_setting && index >= 0)
            m_banco = m_bancos->itemData(index).toString();
    });
}

void KRVFormaDePago::loadBanks(db::Database &database)
{
    auto rs = database.OpenRecordset(QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ")
                                         + db::sqlQuote(QStringLiteral("004")) + QStringLiteral(" ORDER BY Argumento"),
                                     db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Codes are trimmed and then cut to two characters, e.g. " 07 " becomes "07", so setBanco
        // must be given that two-character code to find the item.
        const QString code = rs->field(QStringLiteral("Argumento")).toString().trimmed().left(2);
        if (code.isEmpty() || code == QLatin1String("00"))
            continue; // "00" stands for no bank
        // The name is cut to 36 characters before trimming, so any text in Funcion beyond that
        // width is dropped.
        const QString name = rs->field(QStringLiteral("Funcion")).toString().left(36).trimmed();
        m_bancos->addItem(code + QStringLiteral(" - ") + name, code);
    }
}

void KRVFormaDePago::setTipoPago(const QString &value)
{
    m_tipoPago = value;
    // m_setting stops the toggled handlers from calling back into this method while the buttons
    // are set.
    m_setting = true;
    // "X" (or anything else) shows neither button chosen, which an exclusive group cannot do.
    m_tipos->setExclusive(false);
    m_cheque->setChecked(value == QLatin1String("C"));
    m_efectivo->setChecked(value == QLatin1String("E"));
    // Exclusivity comes back only after both buttons hold their new state. With "X" both stay
    // unchecked until the user clicks one.
    m_tipos->setExclusive(true);
    m_setting = false;
}

void KRVFormaDePago::setBanco(const QString &value)
{
    m_banco = value;
    m_setting = true;
    // An unknown code finds -1 and shows no bank, yet m_banco keeps the given value untrimmed, so
    // Banco() reads back exactly what was set.
    m_bancos->setCurrentIndex(m_bancos->findData(value.trimmed()));
    m_setting = false;
}

QString KRVFormaDePago::NroCheque() const
{
    return m_nroCheque->text();
}

void KRVFormaDePago::setNroCheque(const QString &value)
{
    m_nroCheque->setText(value);
}

QString KRVFormaDePago::Importe() const
{
    return m_importe->text();
}

void KRVFormaDePago::setImporte(const QString &value)
{
    m_importe->setText(value);
}
