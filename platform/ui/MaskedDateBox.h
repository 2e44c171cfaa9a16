#pragma once
// A date box with the mask dd/mm/yyyy and "_" in every place not typed: an empty box reads
// "__/__/____". Text() is what the box shows, prompts included, as the original's masked
// edit gave it; a text set from code is fitted into the mask (a non-digit leaves its place empty).
// No paste guard: pasting a date is allowed.

#include <QLineEdit>

namespace ui {

class MaskedDateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedDateBox(QWidget *parent = nullptr);

    static QString emptyText() { return QStringLiteral("__/__/____"); }

    // The shown text, "_" prompts included.
    QString Text() const { return displayText(); }
    void setText(const QString &text);
    // No "_" left.
    bool isComplete() const { return !Text().contains(QLatin1Char('_')); }
};

} // namespace ui
