#pragma once
// Nothing can be pasted into a guarded box: Shift+Insert, Ctrl+V (any paste key), the middle
// button and the context menu's Paste paste nothing, and drops are refused. The clipboard
// is left as it is: what the user copied stays available everywhere else.

#include <QObject>

class QLineEdit;

namespace ui {

class PasteGuard : public QObject {
    Q_OBJECT
public:
    // Installs the guard on the box, which owns it.
    static PasteGuard *install(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PasteGuard(QLineEdit *edit);
    void showMenuWithoutPaste(QLineEdit *edit, const QPoint &globalPos);
};

} // namespace ui
