#pragma once
// For the tests that run a dialog in its real modal loop: runs an action once, in the event
// loop, after the first showing of the watched window (its script, once it is on screen).
//
//   AlMostrarse alMostrarse([d] { ...; d->done(0); });
//   d->installEventFilter(&alMostrarse);
//   d->exec();

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class AlMostrarse : public QObject {
public:
    explicit AlMostrarse(std::function<void()> accion) : m_accion(std::move(accion)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_accion)
            QTimer::singleShot(0, watched, std::exchange(m_accion, {}));
        return false;
    }

private:
    std::function<void()> m_accion;
};
