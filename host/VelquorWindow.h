#pragma once
// The host window "Velquor": the installation it serves, and the sending step
// for the stored declarations.

#include <QString>
#include <QWidget>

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

    // Refills the list of stored declarations that can be sent.
    void refresh();
    // Sends the chosen declaration and runs quenor for it; shows the control and
    // order numbers and the summary's text file, or the failure.
    void sendChosen();

    QComboBox *declarations() const { return m_declarations; }
    QPushButton *sendButton() const { return m_send; }
    // The result of the last sending, as shown.
    QString lastResult() const;

private:
    QString m_folder;
    QString m_databasePath;
    QComboBox *m_declarations;
    QPushButton *m_send;
    QLabel *m_result;
};

} // namespace host
