#pragma once
// The tab strip of a tabbed dialog as the original's: the tabs share the strip's width equally,
// each caption word-wrapped inside its tab over the lines the strip is given (the original's tab
// height), so every tab shows whole without scroll arrows. It tells apart the tab changes that the user's own input
// makes (click, arrow keys, access key) from those made by code. The wheel turns no tab.

#include <QTabBar>

class QStylePainter;

namespace ui {

class TabbedDialogBar : public QTabBar {
    Q_OBJECT
public:
    explicit TabbedDialogBar(QWidget *parent = nullptr);

    // The lines of caption each tab has room for (the original's tab height); 1 at first.
    void setCaptionLines(int lines);
    int captionLines() const { return m_lines; }

    // As wide as the dialog, whatever the captions; as high as the caption lines.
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
    void paintTab(QStylePainter &painter, int index);
    int m_lines = 1;
};

} // namespace ui
