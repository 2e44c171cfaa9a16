#pragma once
// The payment control: payment type, bank, cheque number and amount, as four texts.
// It keeps what it is given or what the user chooses; it validates, formats and signals nothing.

#include <QString>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace db { class Database; }

class KRVFormaDePago : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString TipoPago READ TipoPago WRITE setTipoPago)
    Q_PROPERTY(QString Banco READ Banco WRITE setBanco)
    Q_PROPERTY(QString NroCheque READ NroCheque WRITE setNroCheque)
    Q_PROPERTY(QString Importe READ Importe WRITE setImporte)

public:
    // The banks offered come from the database's bank list; without one the list is empty.
    explicit KRVFormaDePago(std::shared_ptr<db::Database> database = nullptr, QWidget *parent = nullptr);

    // "C" cheque, "E" cash, "X" none chosen.
    QString TipoPago() const { return m_tipoPago; }
    void setTipoPago(const QString &value);
    // The bank's code.
    QString Banco() const { return m_banco; }
    void setBanco(const QString &value);
    QString NroCheque() const;
    void setNroCheque(const QString &value);
    QString Importe() const;
    void setImporte(const QString &value);

private:
    void loadBanks(db::Database &database);

    QString m_tipoPago = QStringLiteral("X");
    QString m_banco;
    bool m_setting = false;
    QRadioButton *m_cheque, *m_efectivo;
    QComboBox *m_bancos;
    QLineEdit *m_nroCheque, *m_importe;
    QButtonGroup *m_tipos;
};
