#include "platform/ui/ListaDesplegable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace ui {

namespace {

// A face's columns: its text between tabs.
QStringList celdas(const QString &cara)
{
    return cara.split(u'\t');
}

// The whole line of a face: its cells with something in them, one blank between them.
QString lineaEntera(const QStringList &celdas)
{
    QStringList llenas;
    for (const QString &c : celdas)
        if (!c.trimmed().isEmpty())
            llenas << c.trimmed();
    return llenas.join(u' ');
}

// The open list's lines with their face as their text, drawn as the list draws its lines: as
// a menu's items where the style opens lists as menus (the chosen one checked), else as a
// view's items. A face's columns line up: each starts where the widest cell of the one before
// it ends, and a gap after. The list measures them before it opens (mide); when the popup is
// narrower than the faces need (the screen bounds it), the widest column gives up the pixels
// missing, its cells cut with "…", and the line whose cut shows is whole in its tooltip.
class DelegadoCara : public QStyledItemDelegate {
public:
    explicit DelegadoCara(ListaDesplegable *lista) : QStyledItemDelegate(lista), m_lista(lista) {}

    // Measures every line's columns in the list's font; gives the popup's width that shows
    // them whole, reckoned as the list reckons its own items' width.
    int mide()
    {
        const QFontMetrics fm(m_lista->font());
        m_anchos.clear();
        for (int i = 0; i < m_lista->count(); ++i) {
            const QStringList c = celdas(m_lista->caraLinea(m_lista->itemText(i)));
            if (c.size() > m_anchos.size())
                m_anchos.resize(c.size(), 0);
            for (qsizetype k = 0; k < c.size(); ++k)
                m_anchos[k] = std::max(m_anchos[k], fm.horizontalAdvance(c[k]));
        }
        m_separacion = m_anchos.size() > 1 ? fm.horizontalAdvance(QStringLiteral("    ")) : 0;
        int total = 0;
        for (int a : m_anchos)
            total += a;
        total += m_separacion * int(std::max<qsizetype>(0, m_anchos.size() - 1));
        QStyleOptionComboBox opcion;
        opcion.initFrom(m_lista);
        const int necesario =
            m_lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, QSize(total, 0), m_lista).width();
        const int lista =
            m_lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxListBoxPopup, m_lista)
                .width();
        m_anchoEntero = lista + std::max(0, necesario - m_lista->width());
        return m_anchoEntero;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStringList c = enSuSitio(celdas(caraDe(index)));
        if (comoMenu())
            painter->fillRect(option.rect, opcionMenu(option, index, QString()).palette.window());
        dibuja(painter, option, index, c.value(0), option.rect);
        // Each further column drawn as a line of its own moved to its place, kept to its own
        // part of the line so that the line's background and frame stay as drawn once.
        int x = 0;
        for (qsizetype k = 1; k < c.size(); ++k) {
            x += ancho(k - 1) + m_separacion;
            painter->save();
            painter->setClipRect(QRect(option.rect.left() + x + 1, option.rect.top(), option.rect.width() - x - 2,
                                       option.rect.height()),
                                 Qt::IntersectClip);
            dibuja(painter, option, index, c[k], option.rect.translated(x, 0));
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!comoMenu())
            return QStyledItemDelegate::sizeHint(option, index);
        const QStyleOptionMenuItem menu = opcionMenu(option, index, caraDe(index));
        return m_lista->style()->sizeFromContents(QStyle::CT_MenuItem, &menu, option.rect.size(), m_lista);
    }
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return lineaEntera(celdas(m_lista->caraLinea(value.toString())));
    }
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            const QStringList c = celdas(caraDe(index));
            if (enSuSitio(c) != c) {
                QToolTip::showText(event->globalPos(), lineaEntera(c), view, option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    QString caraDe(const QModelIndex &index) const
    {
        return m_lista->caraLinea(index.data(Qt::DisplayRole).toString());
    }
    // What the popup lacks of the width that shows every face whole.
    int falta() const
    {
        const QWidget *marco = m_lista->view()->parentWidget();
        return marco ? std::max(0, m_anchoEntero - marco->width()) : 0;
    }
    // Column k's width as drawn: the widest column gives up what the popup lacks.
    int ancho(qsizetype k) const
    {
        if (k >= m_anchos.size())
            return 0;
        const auto mayor = std::max_element(m_anchos.begin(), m_anchos.end()) - m_anchos.begin();
        return k == mayor ? std::max(0, m_anchos[k] - falta()) : m_anchos[k];
    }
    // The cells as they fit their columns: a cell wider than its column cut with "…".
    QStringList enSuSitio(const QStringList &c) const
    {
        if (falta() == 0)
            return c;
        const QFontMetrics fm(m_lista->font());
        QStringList r;
        for (qsizetype k = 0; k < c.size(); ++k)
            r << (fm.horizontalAdvance(c[k]) <= ancho(k) ? c[k] : fm.elidedText(c[k], Qt::ElideRight, ancho(k)));
        return r;
    }
    void dibuja(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, const QString &texto,
                const QRect &rect) const
    {
        if (comoMenu()) {
            QStyleOptionMenuItem menu = opcionMenu(option, index, texto);
            menu.rect = rect;
            menu.menuRect = rect;
            m_lista->style()->drawControl(QStyle::CE_MenuItem, &menu, painter, m_lista);
            return;
        }
        QStyleOptionViewItem vista = option;
        initStyleOption(&vista, index);
        vista.text = texto;
        vista.rect = rect;
        const QWidget *widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &vista, painter, widget);
    }
    bool comoMenu() const
    {
        QStyleOptionComboBox opcion;
        opcion.initFrom(m_lista);
        opcion.editable = m_lista->isEditable();
        return m_lista->style()->styleHint(QStyle::SH_ComboBox_Popup, &opcion, m_lista);
    }
    QStyleOptionMenuItem opcionMenu(const QStyleOptionViewItem &option, const QModelIndex &index,
                                    const QString &texto) const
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
        menu.text = QString(texto).replace(u'&', QStringLiteral("&&"));
        menu.reservedShortcutWidth = 0;
        menu.maxIconWidth = option.decorationSize.width() + 4;
        menu.menuRect = option.rect;
        menu.rect = option.rect;
        menu.font = m_lista->font();
        menu.fontMetrics = QFontMetrics(menu.font);
        return menu;
    }

    ListaDesplegable *m_lista;
    QList<int> m_anchos;     // each column's widest cell
    int m_separacion = 0;    // the gap between two columns
    int m_anchoEntero = 0;   // the popup's width that shows every face whole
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
    // Qt widens the popup to the items' whole text; lines with a face need only the faces'
    // width (never less than the list's own nor than anchoLista).
    QWidget *marco = view()->parentWidget();
    if (auto *delegado = dynamic_cast<DelegadoCara *>(itemDelegate()); delegado && m_caraLineas && marco) {
        const int minimo = marco->layout() ? marco->layout()->totalMinimumSize().width() : 0;
        marco->setMaximumWidth(std::max(delegado->mide(), minimo));
    } else if (marco) {
        marco->setMaximumWidth(QWIDGETSIZE_MAX);
    }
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
