#pragma once
// The launcher's part of velquor: tarvin started beside the host window, in
// the installation's folder, on the X display; its end ends the host.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace host {

// Whether an X display is there to show the windows on (DISPLAY is set).
bool hasXDisplay();
// What velquor says without one: the reason and the command that runs it
// under a virtual X server.
QString noDisplayMessage(const QStringList &arguments);

// tarvin beside velquor when installed together, else the one of this build.
QString tarvinPath();

class Launcher : public QObject {
    Q_OBJECT
public:
    explicit Launcher(QObject *parent = nullptr);
    ~Launcher() override;

    // Starts tarvin in the installation folder with the environment of this
    // process, on X11 (a Wayland session included). False when it could not be
    // started (the reason is in error()).
    bool start(const QString &program, const QString &folder);
    QString error() const { return m_error; }
    // Ends tarvin when it still runs.
    void stop();
    bool running() const { return m_tarvin.state() != QProcess::NotRunning; }

signals:
    // tarvin ended, with its exit status.
    void tarvinEnded(int exitCode);

private:
    QProcess m_tarvin;
    QString m_error;
};

} // namespace host
