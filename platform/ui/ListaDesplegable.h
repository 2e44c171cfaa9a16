#pragma once
// A drop-down list whose popup's minimum width is kept until the popup first opens: Qt builds
// a list's popup when its view is first asked for, and a form with many lists need not build
// popups the user may never open.
//
// Its closed face shows the chosen item's text as Qt paints it, or, when given a face, what the
// face takes of the item (the code of a fixed-layout item, say, without the data that lies
// past its visible part); a face wider than the list's room shows cut with "…" and whole in
// the tooltip.
//
// A list the program fills chooses nothing: Qt chooses the first item added to an empty list
// and signals it, so a handler would run on an item nobody chose. The list has a blank
// placeholder, which stops that; the program or the user chooses an item afterwards. A
// placeholder given instead does the same; an empty one would bring Qt's choice back.

#include <QComboBox>
#include <functional>

namespace ui {

class ListaDesplegable : public QComboBox {
    Q_OBJECT
public:
    explicit ListaDesplegable(QWidget *parent = nullptr);

    // The popup's minimum width in pixels: set on the view now when it exists, else when the
    // popup opens.
    void setAnchoLista(int ancho);
    int anchoLista() const { return m_anchoLista; }

    // What the face shows of an item's text; none to paint the item as it stands.
    using Cara = std::function<QString(const QString &item)>;
    void setCara(Cara cara);
    // The face of a fixed-layout item whose first n characters are what it shows (its code, or
    // its code and name), trimmed.
    static Cara primeros(int n);
    // The face of a fixed-layout item whose code takes its first n characters and whose name
    // follows after blanks: the code and the name with one blank between them.
    static Cara codigoYNombre(int largoCodigo);
    // The chosen item's whole face (without a face, its text), trailing blanks left out; "" when
    // none is chosen.
    QString cara() const;
    // What each line of the open list shows of its item (the data an item carries past its name
    // stays out of view); none to show the items as they stand. The items keep their text. A
    // face may part its line into columns with tabs: the open list lines them up, each column as
    // wide as its widest cell. The open list is as wide as the faces need (never narrower than
    // the list nor than anchoLista); where the screen leaves it less, the widest column shows
    // cut with "…" and a line so cut is whole in its tooltip, its cells one blank apart.
    void setCaraLineas(Cara cara);
    QString caraLinea(const QString &item) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The face as it fits the room, and the tooltip that goes with it.
    QString caraEnSuSitio() const;
    void actualizaTooltip();
    void ponDelegado();
    int m_anchoLista = -1; // none given
    Cara m_cara;
    Cara m_caraLineas;
};

} // namespace ui
