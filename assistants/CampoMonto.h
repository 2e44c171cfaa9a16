#pragma once
// The amount field of the box assistants: a right-aligned box holding one whole amount. With
// the focus it shows the plain number under its edit pattern and typing limit; without it, the
// number under its display pattern and limit (the limit only stops typing, so a longer display
// survives focus changes); a blank stays blank both ways. Its key handler runs the Enter action
// first (a Tab unless set), then passes every key, Enter included, through its key filter (the
// utility component's digits and Backspace unless set), so Enter never reaches the dialog.
// Nothing can be pasted into it. A locked field keeps its text as it is.

#include "platform/ui/CajaTexto.h"

#include <QString>
#include <functional>

class CampoMonto : public CajaTexto {
    Q_OBJECT
public:
    struct Formato {
        QString edicion = QStringLiteral("#########0");
        int limiteEdicion = 10;
        QString muestra = QStringLiteral("#,###,###,##0");
        int limiteMuestra = 13;
    };

    explicit CampoMonto(QWidget *parent = nullptr);
    CampoMonto(const Formato &formato, QWidget *parent);

    const Formato &formato() const { return m_formato; }

    // The amount the text denotes, in whole units, as the formulas read a box ("2,500" and
    // "2500" are 2500, "(1,500)" is -1500); a blank counts 0.
    qint64 valor() const { return Valor(text()); }
    static qint64 Valor(const QString &texto);

    // What Enter does before the key filter runs.
    std::function<void()> alEnter;
    // The key filter: a key code in (13 Enter, 8 Backspace), the key to keep out, 0 drops it.
    std::function<int(int)> filtro;

    // The text as it shows with and without the focus; a blank stays as it is.
    virtual QString textoEdicion(const QString &texto) const;
    virtual QString textoMuestra(const QString &texto) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Formato m_formato;
};
