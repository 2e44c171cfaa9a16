#pragma once
// A one-line caption that fits the room its layout gives it: cut with "…" when longer, the whole
// text then in its tooltip.

#include <QLabel>

namespace ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    // The whole text, however it shows.
    QString fullText() const { return m_text; }
    void setFullText(const QString &text);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    // The whole text's advance, measured once until the text, font or resolution changes.
    int anchoTexto() const;
    QString m_text;
    mutable int m_ancho = -1;
    mutable int m_dpi = 0;
};

} // namespace ui
