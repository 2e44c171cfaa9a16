/*
 * Shows the host window: a heading, the installation's paths, a list of stored declarations with a
 * Send button, and a label for the result. refresh reads the CAB rows of type 6 joined to CONT. It
 * runs at construction, each time the list opens through DeclarationList, and after every sending.
 * sendChosen opens the database with a check, sends through EnviaDeclaracion, runs quenor and
 * writes the outcome into the label. closeEvent asks the busy callback before it lets the window
 * close.
 */
#include "host/VelquorWindow.h"

#include "host/Envio.h"
#include "host/Summary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace host {

namespace {

// A drop-down list that is read again whenever the user opens it.
class DeclarationList : public QComboBox {
public:
    // The callback runs on every opening of the list, before the items are shown.
    explicit DeclarationList(std::function<void()> reload) : m_reload(std::move(reload)) {}
    void showPopup() override
    {
        // Reading before the popup shows rows written by tarvin since the last read.
        m_reload();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_reload;
};

} // namespace

VelquorWindow::VelquorWindow(const QString &folder, const QString &settingsPath, const QString &databasePath,
                             QWidget *parent)
    : QWidget(parent), m_folder(folder), m_databasePath(databasePath),
      m_declarations(new DeclarationList([this] { refresh(); })), m_send(new QPushButton), m_result(new QLabel)
{
    // The programs look for a visible top-level window of exactly this title.
    setWindowTitle(QStringLiteral("Velquor"));
    auto *layout = new QVBoxLayout(this);
    // The title inside the window too: under a bare X server there is no title bar.
    auto *heading = new QLabel(QStringLiteral("Velquor"));
    QFont big = heading->font();
    // The heading is 1.6 times the label's default point size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    heading->setFont(big);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QStringLiteral("Host integrator (stand-in). tarvin runs beside this window; "
                                                "closing tarvin closes it.")));

    auto *installation = new QGroupBox(QStringLiteral("Installation"));
    auto *form = new QFormLayout(installation);
    // Each path is shown with the platform's separators and can be selected for copying.
    for (const auto &[label, path] : {std::pair{"Folder", folder}, {"Settings", settingsPath}, {"Database", databasePath}}) {
        auto *value = new QLabel(QDir::toNativeSeparators(path));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QString::fromLatin1(label) + QLatin1Char(':'), value);
    }
    layout->addWidget(installation);

    auto *sending = new QGroupBox(QStringLiteral("Send a stored declaration to ZARFO"));
    auto *row = new QHBoxLayout(sending);
    m_send->setText(QStringLiteral("&Send"));
    // Stretch factor 1 gives the list the row's spare width; the button keeps its own size.
    row->addWidget(m_declarations, 1);
    row->addWidget(m_send);
    layout->addWidget(sending);
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_result);
    layout->addStretch();

    connect(m_send, &QPushButton::clicked, this, &VelquorWindow::sendChosen);
    // First fill, after every widget exists, so the Send button's state matches the list.
    refresh();
}

void VelquorWindow::refresh()
{
    // The chosen item's key is saved before clearing, so the same declaration can be chosen again
    // after the reload.
    const QVariant chosen = m_declarations->currentData();
    // The blocker keeps the clear and refill from emitting index-change signals.
    const QSignalBlocker quiet(m_declarations);
    m_declarations->clear();
    try {
        auto database = db::Database::open(m_databasePath);
        auto rs = database->OpenRecordset(
            QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO FROM CAB AS A, CONT AS B "
                           "WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 ORDER BY A.DOC_ID_D"),
            db::dbOpenSnapshot);
        // The item's data is the key in the order RUC, PERIODO, FORMULARIO, not the SELECT's
        // column order; sendChosen reads it in that order.
        for (; !rs->EOF_(); rs->MoveNext())
            m_declarations->addItem(rs->field(0).toString() + QStringLiteral("  ") + rs->field(1).toString(),
                                    QStringList{rs->field(0).toString(), rs->field(2).toString(), rs->field(3).toString()});
        database->Close();
    } catch (const std::exception &e) {
        m_result->setText(QStringLiteral("The stored declarations cannot be read: %1").arg(failureText(e)));
    }
    // When no item was chosen or it is gone, findData gives -1 and the list keeps its default
    // choice after the refill.
    const int again = m_declarations->findData(chosen);
    if (again >= 0)
        m_declarations->setCurrentIndex(again);
    // With no declarations the button is off, so a click cannot reach sendChosen without a key.
    m_send->setEnabled(m_declarations->count() > 0);
}

void VelquorWindow::sendChosen()
{
    const QStringList key = m_declarations->currentData().toStringList();
    // An empty list gives no three-part key, and nothing is sent.
    if (key.size() != 3)
        return;
    try {
        // tarvin has written into the file since velquor started: checked again before the send writes.
        auto database = db::Database::openChecked(m_databasePath);
        // key[0] is the RUC, key[1] the period, key[2] the form.
        const Envio envio = EnviaDeclaracion(*database, key[0], key[1], key[2]);
        database->Close();
        QString text = QStringLiteral("Sent %1 as sending %2.\nControl number: %3\nOrder number: %4-%5")
                           .arg(key[0], envio.correl, envio.control, envio.orden, envio.ordenDigito);
        // After the commit, as the host does: the sending summary.
        const SummaryRun summary = runSummary(quenorPath(), m_folder, summaryArgument(key[0], key[2], envio.control));
        // Only status 0 counts as success; -1 means quenor did not run to its end.
        if (summary.exitCode == 0)
            text += QStringLiteral("\nSending summary: %1").arg(QDir::toNativeSeparators(summary.textFile));
        else
            text += QStringLiteral("\nThe sending summary failed (status %1): %2").arg(summary.exitCode).arg(summary.errors);
        m_result->setText(text);
    } catch (const std::exception &e) {
        m_result->setText(QStringLiteral("The declaration was not sent: %1").arg(failureText(e)));
    }
    // Run after success and failure alike, so a sent declaration's state and any new rows show.
    refresh();
}

QString VelquorWindow::busyMessage()
{
    return QStringLiteral("tarvin is still open. Leave it through its Salir first: Velquor closes when tarvin ends.");
}

void VelquorWindow::closeEvent(QCloseEvent *event)
{
    // Closing the host under tarvin would end it and lose what the user typed.
    if (m_busy && m_busy()) {
        // Ignoring the event keeps the window open; the message says why.
        event->ignore();
        ui::MsgBox(busyMessage(), ui::vbExclamation, windowTitle());
        return;
    }
    QWidget::closeEvent(event);
}

QString VelquorWindow::lastResult() const
{
    return m_result->text();
}

} // namespace host
