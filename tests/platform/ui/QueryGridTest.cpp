#include "platform/db/Database.h"
#include "platform/db/JetError.h"
#include "platform/ui/QueryGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QueryGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = db::Database::create(dir.filePath(QStringLiteral("grid.db")));
        database->Execute("CREATE TABLE T (RUC TEXT(15), PERI TEXT(6), FACTOR TEXT(20), FEC DATE, N DOUBLE, "
                          "ESTADO SHORT, CORREL TEXT(3))");
        database->Execute("INSERT INTO T VALUES ('20512345671', '122004', '1.0625', '2005-03-31 10:20:00', 5, 9, '002')");
        database->Execute("INSERT INTO T VALUES ('20600987659', '012004', '0.5', NULL, NULL, 0, '001')");
        database->Execute("INSERT INTO T VALUES ('20451877233', '062004', 'x', '2005-01-02 00:00:00', 0, 1, '001')");
        QPixmap cruz(23, 16);
        cruz.fill(Qt::red);
        grid.setColumns({{"RUC", "ruc"},
                         {"Mes", "PERI", "0#/####"},
                         {"Factor", "FACTOR", "##.000"},
                         {"Fecha", "FEC", "dd/mm/yyyy"},
                         {"N", "N"},
                         {QString(), "ESTADO", QString(), false, {{QStringLiteral("9"), cruz}}},
                         {"Correl", "CORREL", QString(), true}});
    }

    QTemporaryDir dir;
    std::shared_ptr<db::Database> database;
    ui::QueryGrid grid;
};

} // namespace

TEST_F(QueryGridTest, CellsByPositionThroughTheirPatternsHiddenOnesToo)
{
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.currentRow(), 0);
    const QStringList esperadas[] = {
        {"20451877233", "06/2004", "x", "02/01/2005", "0", "1", "001"},
        {"20512345671", "12/2004", "1.063", "31/03/2005", "5", "9", "002"},
        {"20600987659", "01/2004", ".500", "", "", "0", "001"},
    };
    for (int r = 0; r < 3; ++r) {
        grid.setCurrentRow(r);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(grid.text(c), esperadas[r][c]) << r << ',' << c;
    }
    EXPECT_TRUE(grid.isColumnHidden(6));
    EXPECT_TRUE(grid.value(4).isNull());

    // The picture column shows a picture for the values that have one, and no text.
    auto *m = grid.queryModel();
    EXPECT_TRUE(m->data(m->index(1, 5), Qt::DecorationRole).isValid());
    EXPECT_FALSE(m->data(m->index(0, 5), Qt::DecorationRole).isValid());
    EXPECT_FALSE(m->data(m->index(1, 5), Qt::DisplayRole).isValid());
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Factor"));
}

TEST_F(QueryGridTest, CurrentRowByOrdinalStaysInsideTheRows)
{
    QSignalSpy cambios(&grid, &ui::QueryGrid::rowColChange);
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    grid.setCurrentRow(2);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_GE(cambios.count(), 2);

    // A list that shrank: the remembered position past its end takes the last row.
    database->Execute("DELETE FROM T WHERE RUC='20600987659'");
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    grid.setCurrentRow(2);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.text(0), QStringLiteral("20512345671"));

    // Empty: no current row, empty cells, nothing raised.
    grid.setRecordSource(*database, "SELECT * FROM T WHERE RUC='nadie'");
    EXPECT_EQ(grid.rowCount(), 0);
    grid.setCurrentRow(0);
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_EQ(grid.text(0), QString());
}

TEST_F(QueryGridTest, AFailingQueryLeavesTheRowsAsTheyWere)
{
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    grid.setCurrentRow(1);
    EXPECT_THROW(grid.setRecordSource(*database, "SELECT * FROM NoTable"), db::JetError);
    EXPECT_THROW(grid.setRecordSource(*database, "SELECT RUC FROM T"), db::JetError); // lacks the other columns
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0), QStringLiteral("20512345671"));
}

TEST_F(QueryGridTest, AlignedUnboundAndFixedColumns)
{
    grid.setColumns({{"RUC", "ruc"},
                     {"N", "N", "###,##0", false, {}, Qt::AlignRight | Qt::AlignVCenter, false, 70},
                     {.unbound = true}});
    grid.setRecordSource(*database, "SELECT RUC, N FROM T ORDER BY RUC");
    // A width given stays; the others fit their content.
    EXPECT_EQ(grid.columnWidth(1), 70);
    EXPECT_NE(grid.columnWidth(0), 70);
    auto *m = grid.queryModel();
    EXPECT_EQ(m->data(m->index(1, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(m->data(m->index(1, 0), Qt::TextAlignmentRole).isValid());
    // Without a data field the column shows nothing, even past the query's columns.
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_TRUE(m->value(1, 2).isNull());
    EXPECT_EQ(m->text(1, 2), QString());
}

TEST_F(QueryGridTest, ColumnsFitTheGridWithoutSidewaysScrolling)
{
    database->Execute("UPDATE T SET FACTOR = 'WWWWWWWWWWWWWWWWWWWW' WHERE PERI = '122004'");
    grid.resize(400, 120);
    grid.show();
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    QHeaderView *h = grid.horizontalHeader();
    const auto contenido = [this](int c) { return static_cast<QAbstractItemView &>(grid).sizeHintForColumn(c); };
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < 6; ++c)
        EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(grid.queryModel()->headerData(c, Qt::Horizontal).toString()))
            << c << ": its caption shows whole";
    // The long text's column gave the room; a short one kept its content's width.
    EXPECT_LT(h->sectionSize(2), contenido(2));
    EXPECT_GE(h->sectionSize(0), contenido(0));

    // Wider, every column shows its content whole again, the last one taking the rest.
    grid.resize(900, 120);
    QApplication::processEvents();
    for (int c = 0; c < 6; ++c)
        EXPECT_GE(h->sectionSize(c), contenido(c)) << c;
    EXPECT_EQ(h->length(), grid.viewport()->width());
}

// A grid too narrow for its columns cuts the widest ones, none below its caption's width.
TEST_F(QueryGridTest, ColumnsCutNoNarrowerThanTheirCaptions)
{
    database->Execute("UPDATE T SET FACTOR = 'WWWWWWWWWWWWWWWWWWWW' WHERE PERI = '122004'");
    grid.resize(160, 120);
    grid.show();
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    QHeaderView *h = grid.horizontalHeader();
    for (int c = 0; c < 6; ++c)
        EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(grid.queryModel()->headerData(c, Qt::Horizontal).toString()))
            << c << ": its caption shows whole";
    EXPECT_LT(h->sectionSize(2), static_cast<QAbstractItemView &>(grid).sizeHintForColumn(2)); // the long text was cut
}

// A header that wraps its captions gives a cut column the width at which its caption's lines
// fit the header's height, whatever that height: its longest word alone would leave lines out.
TEST_F(QueryGridTest, AWrappedCaptionKeepsTheWidthItsLinesNeed)
{
    database->Execute("UPDATE T SET FACTOR = 'WWWWWWWWWWWWWWWWWWWW' WHERE PERI = '122004'");
    const QString titulo = QStringLiteral("Gastos y/o costo anual (sólo mayores a S/. 9,600). No sujeto a retención S/.");
    grid.setColumns({{"RUC", "ruc"}, {titulo, "FACTOR"}, {"Mes", "PERI", "0#/####"}});
    QHeaderView *h = grid.horizontalHeader();
    h->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid.resize(200, 200); // too narrow for the caption's longest word and the other columns
    grid.show();
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int lineas : {4, 5, 6}) {
        SCOPED_TRACE(lineas);
        h->setFixedHeight(h->fontMetrics().lineSpacing() * lineas + 8);
        grid.fitColumns();
        const QRect texto = h->fontMetrics().boundingRect(QRect(0, 0, h->sectionSize(1) - margen, h->height()),
                                                          Qt::AlignCenter | Qt::TextWordWrap, titulo);
        EXPECT_LE(texto.height(), h->height());
        EXPECT_LE(texto.width(), h->sectionSize(1) - margen);
        EXPECT_LT(h->sectionSize(1), static_cast<QAbstractItemView &>(grid).sizeHintForColumn(1)); // still cut
    }
}

// The fit measures each column's rows once, yet follows new rows, new shown texts and a new font.
TEST_F(QueryGridTest, FittedWidthsFollowTheRowsTheirTextsAndTheFont)
{
    grid.resize(1400, 200);
    grid.show();
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    QHeaderView *h = grid.horizontalHeader();
    const auto ajustadas = [&](const char *paso) {
        grid.fitColumns();
        for (int c = 0; c < 5; ++c) // the last shown column takes what is left
            EXPECT_EQ(h->sectionSize(c),
                      qMax(static_cast<QAbstractItemView &>(grid).sizeHintForColumn(c), h->sectionSizeHint(c)))
                << paso << ": " << c;
    };
    ajustadas("loaded");
    const int factor = h->sectionSize(2), ruc = h->sectionSize(0);

    database->Execute("UPDATE T SET FACTOR = 'WWWWWWWWWWWW' WHERE PERI = '122004'");
    grid.setRecordSource(*database, "SELECT * FROM T ORDER BY RUC");
    ajustadas("rows read again");
    EXPECT_GT(h->sectionSize(2), factor);

    ui::ListaValores nombres;
    nombres.agrega(QStringLiteral("20512345671"), QStringLiteral("COMERCIAL LOS ANDES DEL NORTE S.A.C."));
    grid.queryModel()->setValueList(0, nombres);
    ajustadas("a value list");
    EXPECT_GT(h->sectionSize(0), ruc);

    QFont grande = grid.font();
    grande.setPointSize(grande.pointSize() * 2);
    grid.setFont(grande);
    const int antes = h->sectionSize(0);
    ajustadas("a larger font");
    EXPECT_GT(h->sectionSize(0), antes);
}
