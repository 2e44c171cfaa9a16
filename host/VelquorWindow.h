#pragma once
// The host window "Velquor": the installation it serves, and the sending step
// for the stored declarations.

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace host {

class VelquorWindow : public QWidget {
    Q_OBJECT
public:
    // databasePath: the installation's shared database, opened for each sending only.
    VelquorWindow(const QString &folder, const QString &settingsPath, const QString &databasePath,
                  QWidget *parent = nullptr);

    // Refills the list of stored declarations that can be sent, the chosen one kept when it is
    // still there. The list is read again each time it opens and after each sending.
    void refresh();
    // While it answers true (tarvin runs), closing the window is refused with a message.
    void setBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    // Sends the chosen declaration and runs quenor for it; shows the control and
    // order numbers and the summary's text file, or the failure.
    void sendChosen();

    QComboBox *declarations() const { return m_declarations; }
    QPushButton *sendButton() const { return m_send; }
    // The result of the last sending, as shown.
    QString lastResult() const;

    // What the refusal says.
    static QString busyMessage();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<bool()> m_busy;
    QString m_folder;
    QString m_databasePath;
    QComboBox *m_declarations;
    QPushButton *m_send;
    QLabel *m_result;
};

} // namespace host
