#include "platform/ui/ListaDesplegable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// The open list's lines with their face as their text, drawn as the list draws its lines: as
// a menu's items where the style opens lists as menus (the chosen one checked), else as a
// view's items.
class DelegadoCara : public QStyledItemDelegate {
public:
    explicit DelegadoCara(ListaDesplegable *lista) : QStyledItemDelegate(lista), m_lista(lista) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!comoMenu()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QStyleOptionMenuItem menu = opcionMenu(option, index);
        painter->fillRect(option.rect, menu.palette.window());
        m_lista->style()->drawControl(QStyle::CE_MenuItem, &menu, painter, m_lista);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!comoMenu())
            return QStyledItemDelegate::sizeHint(option, index);
        const QStyleOptionMenuItem menu = opcionMenu(option, index);
        return m_lista->style()->sizeFromContents(QStyle::CT_MenuItem, &menu, option.rect.size(), m_lista);
    }
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return m_lista->caraLinea(value.toString());
    }

private:
    bool comoMenu() const
    {
        QStyleOptionComboBox opcion;
        opcion.initFrom(m_lista);
        opcion.editable = m_lista->isEditable();
        return m_lista->style()->styleHint(QStyle::SH_ComboBox_Popup, &opcion, m_lista);
    }
    QStyleOptionMenuItem opcionMenu(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionMenuItem menu;
        menu.palette = option.palette.resolve(QApplication::palette("QMenu"));
        menu.state = m_lista->window()->isActiveWindow() ? QStyle::State_Active : QStyle::State_None;
        if ((option.state & QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled))
            menu.state |= QStyle::State_Enabled;
        else
            menu.palette.setCurrentColorGroup(QPalette::Disabled);
        if (option.state & QStyle::State_Selected)
            menu.state |= QStyle::State_Selected;
        menu.checkType = QStyleOptionMenuItem::NonExclusive;
        menu.checked = m_lista->currentIndex() == index.row();
        menu.menuItemType = QStyleOptionMenuItem::Normal;
        menu.text = m_lista->caraLinea(index.data(Qt::DisplayRole).toString()).replace(u'&', QStringLiteral("&&"));
        menu.reservedShortcutWidth = 0;
        menu.maxIconWidth = option.decorationSize.width() + 4;
        menu.menuRect = option.rect;
        menu.rect = option.rect;
        menu.font = m_lista->font();
        menu.fontMetrics = QFontMetrics(menu.font);
        return menu;
    }

    ListaDesplegable *m_lista;
};

} // namespace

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
    ponDelegado();
    QComboBox::showPopup();
}

void ListaDesplegable::setCaraLineas(Cara cara)
{
    m_caraLineas = std::move(cara);
    if (findChild<QAbstractItemView *>())
        ponDelegado();
}

QString ListaDesplegable::caraLinea(const QString &item) const
{
    return m_caraLineas ? m_caraLineas(item) : item;
}

void ListaDesplegable::ponDelegado()
{
    // Only for lines with a face of their own: the others keep the list's own drawing.
    if (m_caraLineas && !dynamic_cast<DelegadoCara *>(itemDelegate()))
        setItemDelegate(new DelegadoCara(this));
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
