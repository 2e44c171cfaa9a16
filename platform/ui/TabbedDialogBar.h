#pragma once
// The tab strip of a tabbed dialog as the original's: the tabs share the strip's width equally,
// each caption word-wrapped inside its tab (over as many lines as the longest needs), so every
// tab shows whole without scroll arrows. It tells apart the tab changes that the user's own input
// makes (click, arrow keys, access key) from those made by code. The wheel turns no tab.

#include <QTabBar>

class QStylePainter;

namespace ui {

class TabbedDialogBar : public QTabBar {
    Q_OBJECT
public:
    explicit TabbedDialogBar(QWidget *parent = nullptr);

    // As wide as the dialog, whatever the captions; as high as the tabs' wrapped captions.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user's input on the strip made this tab the current one.
    void tabChosen(int index);

protected:
    bool event(QEvent *event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int visibleTabs() const;
    // The width the tabs share: the tab dialog's, as the strip spans it.
    int stripWidth() const;
    int textWidth(int tabWidth) const;
    void paintTab(QStylePainter &painter, int index);
};

} // namespace ui
