#include "platform/print/Printer.h"

#include "platform/vb/Runtime.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440.0;

struct TestState {
    QString folder;
    bool noPrinter = false;
    std::vector<PrintedDocument> documents;
};

TestState &test()
{
    static TestState t;
    return t;
}

[[noreturn]] void printerError()
{
    throw vb::RuntimeError(482, QStringLiteral("Printer error"));
}

} // namespace

struct Printer::Document {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    PrintedDocument *record = nullptr;   // in tests

    double toDevice(int twips) const { return twips * printer->resolution() / kTwipsPerInch; }
    double toTwips(double device) const { return device * kTwipsPerInch / printer->resolution(); }
};

Printer::Printer() = default;

Printer::~Printer()
{
    KillDoc();
}

void Printer::setFontName(const QString &name)
{
    m_fontName = name;
    applyFont();
}

void Printer::setFontSize(double size)
{
    m_fontSize = size;
    applyFont();
}

void Printer::setFontBold(bool bold)
{
    m_fontBold = bold;
    applyFont();
}

void Printer::setDrawWidth(int width)
{
    m_drawWidth = width < 1 ? 1 : width;
}

void Printer::applyFont()
{
    if (!m_doc)
        return;
    QFont font(m_fontName);
    font.setPointSizeF(m_fontSize);
    font.setBold(m_fontBold);
    m_doc->painter.setFont(font);
}

void Printer::begin()
{
    if (m_doc)
        return;
    auto doc = std::make_unique<Document>();
    TestState &t = test();
    if (!t.folder.isEmpty()) {
        if (t.noPrinter)
            printerError();
        doc->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        doc->printer->setOutputFormat(QPrinter::PdfFormat);
        doc->printer->setOutputFileName(
            QDir(t.folder).filePath(QStringLiteral("doc%1.pdf").arg(t.documents.size() + 1)));
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            printerError();
        doc->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    doc->printer->setFullPage(true);
    if (!doc->painter.begin(doc->printer.get()))
        printerError();
    if (!t.folder.isEmpty()) {
        PrintedDocument record;
        record.pdfPath = doc->printer->outputFileName();
        const QRectF paper = doc->printer->pageLayout().fullRect(QPageLayout::Point);
        record.paperTwips = QSizeF(paper.width() * 20, paper.height() * 20);
        t.documents.push_back(record);
        doc->record = &t.documents.back();
    }
    m_doc = std::move(doc);
    m_page = 1;
    applyFont();
}

void Printer::Print(const QString &text)
{
    begin();
    const QFontMetricsF metrics(m_doc->painter.font(), m_doc->printer.get());
    m_doc->painter.drawText(QPointF(m_doc->toDevice(m_x), m_doc->toDevice(m_y) + metrics.ascent()), text);
    if (m_doc->record)
        m_doc->record->drawn.push_back(
            {Drawn::Text, m_page, m_x, m_y, 0, 0, text, m_fontName, m_fontSize, m_fontBold, m_drawWidth});
    m_x = 0;
    m_y += int(m_doc->toTwips(metrics.height()) + 0.5);
}

void Printer::Line(int x1, int y1, int x2, int y2)
{
    begin();
    QPen pen(Qt::black);
    pen.setWidth(m_drawWidth);
    m_doc->painter.setPen(pen);
    m_doc->painter.drawLine(QPointF(m_doc->toDevice(x1), m_doc->toDevice(y1)),
                            QPointF(m_doc->toDevice(x2), m_doc->toDevice(y2)));
    if (m_doc->record)
        m_doc->record->drawn.push_back(
            {Drawn::Line, m_page, x1, y1, x2, y2, QString(), m_fontName, m_fontSize, m_fontBold, m_drawWidth});
    m_x = x2;
    m_y = y2;
}

void Printer::NewPage()
{
    begin();
    if (!m_doc->printer->newPage())
        printerError();
    ++m_page;
    m_x = 0;
    m_y = 0;
    if (m_doc->record)
        m_doc->record->drawn.push_back(
            {Drawn::NewPage, m_page, 0, 0, 0, 0, QString(), m_fontName, m_fontSize, m_fontBold, m_drawWidth});
}

std::unique_ptr<Printer::Document> Printer::takeDocument()
{
    m_page = 0;
    m_x = 0;
    m_y = 0;
    return std::move(m_doc);
}

void Printer::EndDoc()
{
    if (!m_doc)
        return;
    const std::unique_ptr<Document> doc = takeDocument();
    const bool ok = doc->painter.end();
    if (doc->printer->printerState() == QPrinter::Aborted)
        throw vb::RuntimeError(20545, QStringLiteral("Printing cancelled"));
    if (!ok)
        printerError();
    if (doc->record)
        doc->record->ended = true;
}

void Printer::KillDoc()
{
    if (!m_doc)
        return;
    const std::unique_ptr<Document> doc = takeDocument();
    doc->printer->abort();
    doc->painter.end();
    if (doc->record)
        doc->record->killed = true;
}

Printer &printer()
{
    static Printer p;
    return p;
}

void setTestOutput(const QString &folder)
{
    printer().KillDoc();
    test().folder = folder;
    test().documents.clear();
    if (folder.isEmpty())
        test().noPrinter = false;
}

void setTestNoPrinter(bool none)
{
    test().noPrinter = none;
}

const std::vector<PrintedDocument> &testDocuments()
{
    return test().documents;
}

} // namespace print
