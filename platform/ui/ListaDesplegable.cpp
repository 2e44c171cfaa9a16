#include "platform/ui/ListaDesplegable.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace ui {

ListaDesplegable::ListaDesplegable(QWidget *parent) : QComboBox(parent)
{
    setPlaceholderText(QStringLiteral(" "));
    // A new choice, or a new text of the chosen item.
    connect(this, &QComboBox::currentTextChanged, this, &ListaDesplegable::actualizaTooltip);
}

void ListaDesplegable::setAnchoLista(int ancho)
{
    m_anchoLista = ancho;
    if (findChild<QAbstractItemView *>())
        view()->setMinimumWidth(ancho);
}

void ListaDesplegable::showPopup()
{
    if (m_anchoLista >= 0)
        view()->setMinimumWidth(m_anchoLista);
    QComboBox::showPopup();
}

void ListaDesplegable::setCara(Cara cara)
{
    m_cara = std::move(cara);
    actualizaTooltip();
    update();
}

ListaDesplegable::Cara ListaDesplegable::primeros(int n)
{
    return [n](const QString &item) { return item.left(n).trimmed(); };
}

ListaDesplegable::Cara ListaDesplegable::codigoYNombre(int largoCodigo)
{
    return [largoCodigo](const QString &item) {
        return (item.left(largoCodigo).trimmed() + QLatin1Char(' ') + item.mid(largoCodigo).trimmed()).trimmed();
    };
}

QString ListaDesplegable::cara() const
{
    if (currentIndex() < 0)
        return {};
    QString texto = m_cara ? m_cara(currentText()) : currentText();
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

QString ListaDesplegable::caraEnSuSitio() const
{
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    // The style draws the face one pixel in from each side of its field.
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, this).width() - 2;
    const QString texto = cara();
    return fontMetrics().horizontalAdvance(texto) <= room ? texto
                                                          : fontMetrics().elidedText(texto, Qt::ElideRight, qMax(0, room));
}

void ListaDesplegable::actualizaTooltip()
{
    // A hidden list (a form still loading) measures nothing: it does so when it shows.
    if (!m_cara || !isVisible())
        return;
    const QString texto = cara();
    setToolTip(caraEnSuSitio() == texto ? QString() : texto.trimmed());
}

void ListaDesplegable::paintEvent(QPaintEvent *event)
{
    if (!m_cara) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    p.drawComplexControl(QStyle::CC_ComboBox, opcion);
    opcion.currentText = caraEnSuSitio();
    p.drawControl(QStyle::CE_ComboBoxLabel, opcion);
}

void ListaDesplegable::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    actualizaTooltip();
}

void ListaDesplegable::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    actualizaTooltip();
}

void ListaDesplegable::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        actualizaTooltip();
}

} // namespace ui
