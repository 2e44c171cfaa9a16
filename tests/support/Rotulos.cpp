#include "tests/support/Rotulos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace {

// The text as shown: the access-key marks taken out.
QString visible(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString nombre(const QWidget *w)
{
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
    for (const QWidget *p = w; p && p != ventana; p = p->parentWidget())
        if (admitidos.contains(p->objectName()))
            return true;
    return false;
}

// Whether the widget lies whole inside every widget around it, up to the window.
bool entero(const QWidget *w, const QWidget *ventana)
{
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

} // namespace

QStringList rotulosCortados(const QWidget *ventana, const QStringList &recortesAdmitidos)
{
    QStringList cortados;
    for (const QWidget *w : ventana->findChildren<const QWidget *>()) {
        if (!w->isVisible() || qobject_cast<const QScrollBar *>(w))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        const bool recorte = dentroDeRecorte(w, ventana, recortesAdmitidos);
        QString texto;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            texto = visible(l->text());
            if (texto.isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
                continue;
            if (!l->toolTip().isEmpty() && l->toolTip() != texto) {
                // Cut on purpose: the tooltip holds the whole text.
                if (!l->toolTip().startsWith(texto.chopped(1)))
                    cortados << QStringLiteral("%1 \"%2\": its tooltip \"%3\" is not the whole text")
                                    .arg(nombre(w), texto, l->toolTip());
                continue;
            }
            const QRect c = l->contentsRect();
            if (l->wordWrap()) {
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
            if (texto.isEmpty() || qobject_cast<const QTabBar *>(w->parentWidget()))
                continue;
            int ancho = fm.horizontalAdvance(texto);
            if (qobject_cast<const QPushButton *>(b))
                ancho += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                         + (b->icon().isNull() ? 0 : b->iconSize().width());
            else if (qobject_cast<const QToolButton *>(b))
                ancho += (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 4;
            else
                ancho = b->minimumSizeHint().width();
            if (ancho > b->width())
                cortados << falta(w, texto, ancho, b->width());
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            texto = visible(g->title());
            if (texto.isEmpty())
                continue;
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
            continue;
        } else if (const auto *v = qobject_cast<const QTableView *>(w)) {
            const QHeaderView *h = v->horizontalHeader();
            if (!h->isVisible() || !v->model())
                continue;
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
            if (v->horizontalScrollBar()->maximum() > 0)
                cortados << QStringLiteral("%1: its columns need sideways scrolling (%2 pixels more)")
                                .arg(nombre(w))
                                .arg(v->horizontalScrollBar()->maximum());
            continue;
        } else {
            continue;
        }
        if (!recorte && !entero(w, ventana))
            cortados << QStringLiteral("%1 \"%2\" lies partly outside the widgets around it").arg(nombre(w), texto);
    }
    return cortados;
}
