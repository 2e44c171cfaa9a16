#pragma once
// A tabbed dialog (the original's tab control) on TabbedDialogBar. tabChosen() tells every tab
// change the user makes, on the strip or with Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgUp and Ctrl+PgDn;
// a change made by code (setCurrentIndex) is not told. An access key or one of these keys gives
// the strip the focus (Qt::ShortcutFocusReason) before the page turns, as a click does.

#include <QTabWidget>

namespace ui {

class TabbedDialogBar;

class TabbedDialog : public QTabWidget {
    Q_OBJECT
public:
    explicit TabbedDialog(QWidget *parent = nullptr);

    TabbedDialogBar *strip() const { return m_strip; }
    // The lines of caption the tabs have room for.
    void setCaptionLines(int lines);

signals:
    void tabChosen(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TabbedDialogBar *m_strip;
};

} // namespace ui
