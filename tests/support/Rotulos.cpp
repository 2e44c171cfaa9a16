/*
 * Walks every visible descendant of a window and returns one line for each caption that does not
 * show whole. For each widget kind it works out the room the text needs from font and style
 * metrics and compares it with the room the widget gives. A label, closed list or display-only box
 * whose text is cut passes when its tooltip holds the whole text. Tab bars and table views report
 * only on their own sections. Labels, buttons, lists, boxes and group boxes are also checked to
 * lie inside every widget around them, unless one of those widgets has an object name listed as a
 * permitted clip.
 */
#include "tests/support/Rotulos.h"

#include "platform/ui/ListaDesplegable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace {

// The text as shown: the access-key marks taken out.
QString visible(QString text)
{
    // A doubled ampersand is one literal ampersand, so it is parked as \x01 while the single marks
    // go: "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString nombre(const QWidget *w)
{
    // An unnamed widget is reported by its class name.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString falta(const QWidget *w, const QString &texto, int necesita, int tiene, const char *que = "width")
{
    return QStringLiteral("%1 \"%2\": %3 %4 needed, %5 given")
        .arg(nombre(w), texto, QString::fromLatin1(que))
        .arg(necesita)
        .arg(tiene);
}

bool dentroDeRecorte(const QWidget *w, const QWidget *ventana, const QStringList &admitidos)
{
    // The walk starts at the widget itself and stops before the window, so the window's own name
    // never permits a clip.
    for (const QWidget *p = w; p && p != ventana; p = p->parentWidget())
        if (admitidos.contains(p->objectName()))
            return true;
    return false;
}

// Whether the widget lies whole inside every widget around it, up to the window.
bool entero(const QWidget *w, const QWidget *ventana)
{
    // The widget's rect and each ancestor's rect are all taken in window coordinates; the walk
    // ends at the window, whose rect starts at the origin.
    QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect suyo(p == ventana ? QPoint(0, 0) : p->mapTo(ventana, QPoint(0, 0)), p->size());
        if (!suyo.contains(r))
            return false;
        if (p == ventana)
            break;
    }
    return true;
}

QString sinBlancosFinales(QString texto)
{
    // Only trailing blanks go, since leading ones still take room on the face.
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

// What a text cut at `room` pixels still shows: its characters that fit whole.
QString loQueCabe(const QFontMetrics &fm, const QString &texto, int room)
{
    // Grows the prefix one character at a time while it fits: with 10-pixel characters and 25
    // pixels of room, "abcd" gives "ab".
    int n = 0;
    while (n < texto.size() && fm.horizontalAdvance(texto.left(n + 1)) <= room)
        ++n;
    return texto.left(n);
}

// A text that needs more room than it has: whole in the tooltip, or cut. A text whose part in
// view is blank shows nothing at all.
void textoEnSuSitio(QStringList &cortados, const QWidget *w, const QString &texto, int room, const QString &elegido)
{
    const QFontMetrics fm = w->fontMetrics();
    const int ancho = fm.horizontalAdvance(texto);
    if (ancho <= room)
        return;
    // When the part in view is blank, for example a text starting with spaces, nothing is shown,
    // and a tooltip does not count as whole.
    if (loQueCabe(fm, texto, room).trimmed().isEmpty())
        cortados << QStringLiteral("%1 shows nothing of \"%2\" (%3 pixels of room)").arg(nombre(w), elegido).arg(room);
    else if (w->toolTip().isEmpty())
        cortados << falta(w, texto, ancho, room);
    else if (w->toolTip() != texto.trimmed())
        cortados << QStringLiteral("%1 \"%2\": its tooltip \"%3\" is not the whole text")
                        .arg(nombre(w), texto, w->toolTip());
}

} // namespace

QStringList rotulosCortados(const QWidget *ventana, const QStringList &recortesAdmitidos)
{
    QStringList cortados;
    // findChildren searches recursively, so nested widgets are each visited once.
    for (const QWidget *w : ventana->findChildren<const QWidget *>()) {
        if (!w->isVisible() || qobject_cast<const QScrollBar *>(w))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        // Worked out before the type dispatch, because only the containment check at the end uses
        // it.
        const bool recorte = dentroDeRecorte(w, ventana, recortesAdmitidos);
        QString texto;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            texto = visible(l->text());
            // Rich text and pictures are skipped, since the advance of the raw text does not
            // measure what they paint.
            if (texto.isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
                continue;
            // The tooltip only has to start with the text minus its last character, so a shown
            // "Total…" passes with the tooltip "Total amount".
            if (!l->toolTip().isEmpty() && l->toolTip() != texto) {
                // Cut on purpose: the tooltip holds the whole text.
                if (!l->toolTip().startsWith(texto.chopped(1)))
                    cortados << QStringLiteral("%1 \"%2\": its tooltip \"%3\" is not the whole text")
                                    .arg(nombre(w), texto, l->toolTip());
                // A label cut on purpose also skips the containment check at the end.
                continue;
            }
            const QRect c = l->contentsRect();
            if (l->wordWrap()) {
                // A wrapping label is measured by the height it needs at its current width, with
                // one pixel of slack.
                const int alto = l->heightForWidth(l->width());
                if (alto > l->height() + 1)
                    cortados << falta(w, texto, alto, l->height(), "height");
            } else {
                const int ancho = fm.horizontalAdvance(texto);
                if (ancho > c.width())
                    cortados << falta(w, texto, ancho, c.width());
                else if (fm.height() > c.height() + 2)
                    cortados << falta(w, texto, fm.height(), c.height(), "height");
            }
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            texto = visible(b->text());
            // Buttons whose parent is a tab bar are left out.
            if (texto.isEmpty() || qobject_cast<const QTabBar *>(w->parentWidget()))
                continue;
            int ancho = fm.horizontalAdvance(texto);
            // A push button needs its text, the style's button margin on both sides and any icon:
            // 60 pixels of text with a margin of 6 needs 72. A tool button adds its icon plus 4,
            // and 4 more. Check boxes and radio buttons use the style's minimum size hint instead.
            if (qobject_cast<const QPushButton *>(b))
                ancho += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                         + (b->icon().isNull() ? 0 : b->iconSize().width());
            else if (qobject_cast<const QToolButton *>(b))
                ancho += (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 4;
            else
                ancho = b->minimumSizeHint().width();
            if (ancho > b->width())
                cortados << falta(w, texto, ancho, b->width());
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            // The closed list's face: what it paints of the chosen item.
            if (c->isEditable() || c->currentIndex() < 0)
                continue;
            const auto *lista = qobject_cast<const ui::ListaDesplegable *>(c);
            // ListaDesplegable gives its own face text through cara(); any other list shows its
            // current text without trailing blanks.
            texto = lista ? lista->cara() : sinBlancosFinales(c->currentText());
            const QString elegido = c->currentText().trimmed();
            if (texto.trimmed().isEmpty()) {
                // A blank face is a fault only when the chosen item itself has text.
                if (!elegido.isEmpty())
                    cortados << QStringLiteral("%1 shows nothing though \"%2\" is chosen").arg(nombre(w), elegido);
                continue;
            }
            QStyleOptionComboBox opcion;
            opcion.initFrom(c);
            // Asking for the edit field of a non-editable list gives the rect where the style
            // paints the face.
            opcion.editable = false;
            opcion.frame = c->hasFrame();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c);
            // The style draws the face one pixel in from each side of its field.
            textoEnSuSitio(cortados, c, texto, campo.width() - 2, elegido);
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            // A box that only shows what the program put in it: the user cannot scroll it.
            if ((e->isEnabled() && !e->isReadOnly()) || e->echoMode() != QLineEdit::Normal
                || qobject_cast<const QComboBox *>(w->parentWidget())
                || qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
                continue;
            texto = sinBlancosFinales(e->text());
            if (texto.trimmed().isEmpty())
                continue;
            QStyleOptionFrame marco;
            marco.initFrom(e);
            // The frame width counts only for a framed box. The text margins are then taken from
            // the contents rect.
            marco.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &marco, e) : 0;
            const QRect dentro = e->style()->subElementRect(QStyle::SE_LineEditContents, &marco, e)
                                     .marginsRemoved(e->textMargins());
            // The box keeps two pixels clear on each side of its text.
            textoEnSuSitio(cortados, e, texto, dentro.width() - 4, texto.trimmed());
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            texto = visible(g->title());
            if (texto.isEmpty())
                continue;
            // A group box title is allowed one average character width on each side: a 100-pixel
            // title with 7-pixel characters needs 114.
            const int ancho = fm.horizontalAdvance(texto) + 2 * fm.averageCharWidth();
            if (ancho > g->width())
                cortados << falta(w, texto, ancho, g->width());
        } else if (const auto *t = qobject_cast<const QTabBar *>(w)) {
            // A caption may wrap inside its tab: it has to fit the tab's rectangle.
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i))
                    continue;
                const QString tab = visible(t->tabText(i));
                const QRect r = t->tabRect(i);
                // The caption is laid out with word wrap in the tab shrunk by 2 pixels on each
                // side. A tab outside the bar is reported before its caption is measured.
                const QRect dentro = r.adjusted(2, 2, -2, -2);
                const QRect texto = fm.boundingRect(dentro, Qt::AlignCenter | Qt::TextWordWrap, tab);
                if (!t->rect().contains(r))
                    cortados << QStringLiteral("%1 tab \"%2\" lies outside its bar (%3..%4 of %5)")
                                    .arg(nombre(w), tab)
                                    .arg(r.left())
                                    .arg(r.right())
                                    .arg(t->width());
                else if (!r.contains(texto))
                    cortados << QStringLiteral("%1 tab \"%2\": %3x%4 needed, %5x%6 given")
                                    .arg(nombre(w), tab)
                                    .arg(texto.width())
                                    .arg(texto.height())
                                    .arg(dentro.width())
                                    .arg(dentro.height());
            }
            // A tab bar skips the containment check, since each tab was already checked against
            // the bar.
            continue;
        } else if (const auto *v = qobject_cast<const QTableView *>(w)) {
            const QHeaderView *h = v->horizontalHeader();
            if (!h->isVisible() || !v->model())
                continue;
            // The header margin is counted on both sides of each title.
            const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s))
                    continue;
                const QString titulo = v->model()->headerData(s, Qt::Horizontal).toString();
                if (h->defaultAlignment() & Qt::TextWordWrap) {
                    // A title that wraps has to fit the section in both directions.
                    const QRect dentro(0, 0, h->sectionSize(s) - margen, h->height());
                    const QRect texto = h->fontMetrics().boundingRect(dentro, Qt::AlignCenter | Qt::TextWordWrap, titulo);
                    if (texto.width() > dentro.width() || texto.height() > dentro.height())
                        cortados << QStringLiteral("%1 \"%2\": %3x%4 needed, %5x%6 given")
                                        .arg(nombre(w), titulo)
                                        .arg(texto.width() + margen)
                                        .arg(texto.height())
                                        .arg(h->sectionSize(s))
                                        .arg(h->height());
                    continue;
                }
                const int ancho = h->fontMetrics().horizontalAdvance(titulo) + margen;
                if (ancho > h->sectionSize(s))
                    cortados << falta(w, titulo, ancho, h->sectionSize(s));
            }
            // A horizontal scroll bar with a maximum above zero means the columns are wider than
            // the view. The maximum is the number of extra pixels.
            if (v->horizontalScrollBar()->maximum() > 0)
                cortados << QStringLiteral("%1: its columns need sideways scrolling (%2 pixels more)")
                                .arg(nombre(w))
                                .arg(v->horizontalScrollBar()->maximum());
            continue;
        } else {
            // Other widgets carry no caption that is checked.
            continue;
        }
        // Only labels, buttons, lists, boxes and group boxes get here, each with the text it shows
        // in texto.
        if (!recorte && !entero(w, ventana))
            cortados << QStringLiteral("%1 \"%2\" lies partly outside the widgets around it").arg(nombre(w), texto);
    }
    return cortados;
}
