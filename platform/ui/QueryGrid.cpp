#include "platform/ui/QueryGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <vector>

namespace ui {

QueryGrid::QueryGrid(QWidget *parent) : QTableView(parent), m_model(new QueryGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The current row shows by its selection; row numbers would only take width from the columns.
    verticalHeader()->hide();
    // The last column takes the room the others leave (fitColumns).
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    // The original's RowColChange: a move to another row or to another column.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                if (now.row() != before.row() || now.column() != before.column())
                    emit rowColChange();
            });
    // A vertical scroll bar coming or going changes the width the columns share.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitColumns(); });
    const auto forget = [this] { m_contentWidths.clear(); };
    connect(m_model, &QAbstractItemModel::modelReset, this, forget);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(m_model, &QAbstractItemModel::dataChanged, this, forget);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, forget);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, forget);
}

void QueryGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_contentWidths.clear();
    QTableView::changeEvent(event);
}

int QueryGrid::contentWidth(int column)
{
    // Beyond the header's precision Qt measures only the rows around those shown: no reuse.
    if (m_model->rowCount() > horizontalHeader()->resizeContentsPrecision())
        return sizeHintForColumn(column);
    if (m_contentWidths.size() != size_t(m_model->columnCount()))
        m_contentWidths.assign(size_t(m_model->columnCount()), -1);
    int &width = m_contentWidths[size_t(column)];
    if (width < 0)
        width = sizeHintForColumn(column);
    return width;
}

void QueryGrid::fitColumns()
{
    QHeaderView *header = horizontalHeader();
    // A column given its width keeps it; the others fit their content and share what is left.
    const QList<QueryColumn> &given = m_model->columns();
    const auto fixed = [&](int c) { return c < given.size() && given[c].width > 0; };
    std::vector<int> columns;
    int total = 0;
    int fixedTotal = 0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        if (fixed(c)) {
            fixedTotal += columnWidth(c);
            continue;
        }
        // What resizeColumnToContents does, with the rows measured once.
        setColumnWidth(c, qMax(contentWidth(c), header->sectionSizeHint(c)));
        columns.push_back(c);
        total += columnWidth(c);
    }
    const int available = viewport()->width() - fixedTotal;
    if (columns.empty())
        return;
    if (total <= available) {
        setColumnWidth(columns.back(), columnWidth(columns.back()) + available - total);
        return;
    }
    // The widest columns are cut to one width L, the largest that lets all fit; none goes below
    // its caption's width.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    // A header that wraps its captions needs, of each, the narrowest width at which its lines
    // fit the header's height (at least its longest word).
    const bool wraps = header->defaultAlignment() & Qt::TextWordWrap;
    const QFontMetrics metrics = header->fontMetrics();
    const auto caption = [&](int c) {
        const QString text = m_model->headerData(c, Qt::Horizontal).toString();
        const int whole = metrics.horizontalAdvance(text);
        if (!wraps)
            return whole + margin;
        int widest = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, metrics.horizontalAdvance(word));
        const auto fits = [&](int width) {
            return metrics.boundingRect(QRect(0, 0, width, header->height()), Qt::AlignCenter | Qt::TextWordWrap, text)
                       .height()
                   <= header->height();
        };
        int low = widest, high = qMax(widest, whole);
        while (low < high) {
            const int mid = (low + high) / 2;
            if (fits(mid))
                high = mid;
            else
                low = mid + 1;
        }
        return low + margin;
    };
    // Each column's content and caption widths, measured once for the search below.
    std::vector<int> content, captions;
    for (int c : columns) {
        content.push_back(columnWidth(c));
        captions.push_back(caption(c));
    }
    const auto width = [&](size_t i, int level) { return qMax(qMin(content[i], level), captions[i]); };
    const auto sum = [&](int level) {
        int s = 0;
        for (size_t i = 0; i < columns.size(); ++i)
            s += width(i, level);
        return s;
    };
    int low = 0, high = 0;
    for (int w : content)
        high = qMax(high, w);
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (sum(mid) <= available)
            low = mid;
        else
            high = mid - 1;
    }
    for (size_t i = 0; i < columns.size(); ++i)
        setColumnWidth(columns[i], width(i, low));
}

void QueryGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void QueryGrid::setColumns(const QList<QueryColumn> &columns)
{
    m_model->setColumns(columns);
    for (int c = 0; c < columns.size(); ++c) {
        setColumnHidden(c, columns[c].hidden);
        if (columns[c].width > 0)
            setColumnWidth(c, columns[c].width);
    }
}

void QueryGrid::setRecordSource(db::Database &database, const QString &sql)
{
    m_model->load(database, sql);
    fitColumns();
    if (rowCount() > 0)
        setCurrentRow(0);
}

void QueryGrid::clear()
{
    m_model->clear();
}

int QueryGrid::rowCount() const
{
    return m_model->rowCount();
}

int QueryGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void QueryGrid::setCurrentRow(int ordinal)
{
    const int n = rowCount();
    if (n == 0)
        return;
    const int row = qBound(0, ordinal, n - 1);
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    while (column < m_model->columnCount() - 1 && isColumnHidden(column))
        ++column;
    const QModelIndex i = m_model->index(row, column);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

QString QueryGrid::text(int column) const
{
    return m_model->text(currentRow(), column);
}

db::Variant QueryGrid::value(int column) const
{
    return m_model->value(currentRow(), column);
}

} // namespace ui
