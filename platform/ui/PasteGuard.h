#pragma once
// Nothing can be pasted into a guarded box: Shift+Insert, Ctrl+V (any paste key), the middle
// button and the context menu's Paste paste nothing, and drops are refused; a guard may close
// only some of these routes. The clipboard is left as it is: what the user copied stays
// available everywhere else.

#include <QObject>

class QLineEdit;

namespace ui {

class PasteGuard : public QObject {
    Q_OBJECT
public:
    // The ways into a box that a guard closes.
    enum Route : int {
        ShiftInsert = 0x01,
        CtrlV = 0x02,        // and any other paste key but Shift+Insert
        ContextMenu = 0x04,  // shown without its Paste
        MiddleButton = 0x08, // the X selection
        Drops = 0x10,
        AllRoutes = 0x1f,
    };

    // Installs the guard on the box, which owns it.
    static PasteGuard *install(QLineEdit *edit, int routes = AllRoutes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PasteGuard(QLineEdit *edit, int routes);
    int m_routes;
    void showMenuWithoutPaste(QLineEdit *edit, const QPoint &globalPos);
};

} // namespace ui
