/*
 * Keeps one document open at a time for the process-wide printer. The document is made on the
 * first Print or Line through begin(). It goes to doc<N>.pdf in a test folder when one is set,
 * else to the PDF or print queue that ZAVIN.INI's Options/Impresora names. NewPage only marks a
 * page as asked for; the next drawing or NewPage starts it. EndDoc ends the painter, checks a PDF
 * for completeness and puts it in place, and KillDoc aborts. In tests, each drawing is also
 * recorded.
 */
#include "platform/print/Printer.h"

#include "platform/files/Files.h"
#include "platform/print/Canvas.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/vb/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace print {

namespace {

// The scale is resolution / 1440: for example, 1200 dpi gives about 0.833 device units per twip.
constexpr double kTwipsPerInch = 1440.0;

// A non-empty folder sends every document there. noPrinter makes begin() fail. A non-zero
// endFailure makes the next EndDoc throw that number, once.
struct TestState {
    QString folder;
    bool noPrinter = false;
    int endFailure = 0;
    std::vector<PrintedDocument> documents;
};

TestState &test()
{
    static TestState t;
    return t;
}

[[noreturn]] void printerError(const QString &description = QStringLiteral("Printer error"))
{
    throw vb::RuntimeError(482, description);
}

[[noreturn]] void pathError(const QString &path)
{
    throw vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + path);
}

// "RPT/Mens.pdf", then "RPT/Mens-2.pdf", "RPT/Mens-3.pdf", ...
QString numbered(const QString &path, int n)
{
    if (n == 1)
        return path;
    // For example, "RPT/Mens.pdf" with n = 3 gives completeBaseName "Mens" and suffix "pdf", so
    // "RPT/Mens-3.pdf".
    const QFileInfo info(path);
    return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
}

// Puts the finished temporary, one that must replace no other file, in place and answers
// where: at the first of path, path-2, path-3, ... that no file holds.
QString putUnderFreeName(files::WholeFile &pdf, const QString &path)
{
    // commitNew returns false with no failure when the name is already taken, so the loop tries
    // the next number. A real failure is thrown at once, and 9999 taken names end in a path error.
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = numbered(path, n);
        if (pdf.commitNew(candidate))
            return candidate;
        if (pdf.failure().failed())
            throw pdf.failure().runtimeError();
    }
    pathError(path);
}

QPageLayout::Orientation layoutOrientation(int orientation)
{
    // Any value but landscape is portrait.
    return orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

// The destructor ends the painter first, so the PDF engine has finished writing the temporary
// before the WholeFile removes it.
struct Printer::Document {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    std::unique_ptr<Canvas> canvas;
    QString pdfPath;       // a PDF target: the file, and the temporary it is drawn into
    std::unique_ptr<files::WholeFile> pdf;
    PdfName pdfName = PdfName::Replace;
    // Points into test().documents, into the entry pushed for this document.
    PrintedDocument *record = nullptr;   // in tests

    ~Document()
    {
        if (painter.isActive())
            painter.end();
        pdf.reset();   // removes a temporary not put in place
    }
};

Printer::Printer() = default;

Printer::~Printer()
{
    KillDoc();
}

void Printer::setDocument(const QString &name, const QString &pdfPath, PdfName pdfName)
{
    m_docName = name;
    m_pdfPath = pdfPath;
    m_pdfName = pdfName;
}

// An empty setting gives the default Target, which begin() sends to the system's default printer.
// "PDF", in any case, means the file named by setDocument. Any other value names a queue.
Target Printer::target() const
{
    const QString impresora = settings::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("Impresora"),
                                                                QString(), QStringLiteral("ZAVIN.INI"));
    if (impresora.isEmpty())
        return {};
    if (impresora.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0)
        return {Target::PdfFile, m_pdfPath};
    return {Target::Queue, impresora};
}

void Printer::setOrientation(int orientation)
{
    m_orientation = orientation == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
}

// The canvas lives only as long as the document, so the Printer's font and position are copied
// into it before every drawing.
void Printer::syncFont()
{
    Canvas &c = *m_doc->canvas;
    c.setFontName(m_fontName);
    c.setFontSize(m_fontSize);
    c.setFontBold(m_fontBold);
    c.setDrawWidth(m_drawWidth);
    c.setCurrentX(m_x);
    c.setCurrentY(m_y);
}

// Every drawing call comes through here. With a document already open, it only starts a page that
// NewPage asked for.
void Printer::begin()
{
    if (m_doc) {
        startPage();
        return;
    }
    // The name belongs to this document alone: the next one names itself again.
    const Target target = this->target();
    // Name, PDF path and naming mode are cleared here, so a later document must call setDocument
    // again.
    const QString docName = std::exchange(m_docName, QString());
    const PdfName pdfName = std::exchange(m_pdfName, PdfName::Replace);
    m_pdfPath.clear();
    auto doc = std::make_unique<Document>();
    TestState &t = test();
    if (!t.folder.isEmpty()) {
        if (t.noPrinter)
            printerError();
        doc->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        doc->printer->setOutputFormat(QPrinter::PdfFormat);
        // N is one more than the documents recorded, for example doc1.pdf for the first.
        doc->printer->setOutputFileName(
            QDir(t.folder).filePath(QStringLiteral("doc%1.pdf").arg(t.documents.size() + 1)));
    } else if (target.kind == Target::PdfFile) {
        // Without a name of its own a document would take another's file.
        if (target.name.isEmpty())
            printerError(QStringLiteral("The document has no PDF file named"));
        doc->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        doc->printer->setOutputFormat(QPrinter::PdfFormat);
        doc->pdfPath = target.name;
        doc->pdfName = pdfName;
        const QFileInfo info(target.name);
        // Qt's engine draws into the temporary, through its name.
        doc->pdf = std::make_unique<files::WholeFile>(info.path(), info.fileName());
        // open() removes leftover temporaries of this name and makes a new, locked one in the
        // target's folder.
        if (!doc->pdf->open())
            throw doc->pdf->failure().runtimeError();
        doc->printer->setOutputFileName(doc->pdf->temporary());
    } else {
        // A Queue target names its printer. The default target takes the system default, and an
        // unknown name fails.
        const QPrinterInfo info = target.kind == Target::Queue ? QPrinterInfo::printerInfo(target.name)
                                                                : QPrinterInfo::defaultPrinter();
        if (info.isNull())
            printerError();
        doc->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    doc->printer->setDocName(docName);
    // The locale may default to Letter: the reports are laid out on A4.
    doc->printer->setPageSize(QPageSize(QPageSize::A4));
    doc->printer->setPageOrientation(layoutOrientation(m_orientation));
    // Full-page mode puts the origin at the paper's corner, so twip positions are measured from
    // the paper's edge.
    doc->printer->setFullPage(true);
    if (!doc->painter.begin(doc->printer.get()))
        printerError();
    doc->canvas = std::make_unique<Canvas>(doc->painter, doc->printer->resolution() / kTwipsPerInch);
    if (!t.folder.isEmpty()) {
        PrintedDocument record;
        record.pdfPath = doc->printer->outputFileName();
        record.target = target;
        record.docName = docName;
        const QRectF paper = doc->printer->pageLayout().fullRect(QPageLayout::Point);
        // Points times 20 are twips: A4 portrait, 595 by 842 points, is 11900 by 16840 twips.
        record.paperTwips = QSizeF(paper.width() * 20, paper.height() * 20);
        record.orientations.push_back(m_orientation);
        t.documents.push_back(record);
        doc->record = &t.documents.back();
    }
    m_doc = std::move(doc);
    // The first page is already open once the painter has begun.
    m_page = 1;
    m_pageAsked = false;
}

void Printer::startPage()
{
    if (!m_pageAsked)
        return;
    m_pageAsked = false;
    // Set before newPage() so that the new page takes the orientation asked for last.
    m_doc->printer->setPageOrientation(layoutOrientation(m_orientation));
    if (!m_doc->printer->newPage())
        printerError();
    ++m_page;
    if (m_doc->record) {
        m_doc->record->orientations.push_back(m_orientation);
        m_doc->record->drawn.push_back(
            {Drawn::NewPage, m_page, 0, 0, 0, 0, QString(), m_fontName, m_fontSize, m_fontBold, m_drawWidth});
    }
}

void Printer::Print(const QString &text)
{
    begin();
    syncFont();
    m_doc->canvas->Print(text);
    if (m_doc->record)
        m_doc->record->drawn.push_back(
            {Drawn::Text, m_page, m_x, m_y, 0, 0, text, m_fontName, m_fontSize, m_fontBold, m_drawWidth});
    m_x = m_doc->canvas->CurrentX();
    m_y = m_doc->canvas->CurrentY();
}

void Printer::Line(int x1, int y1, int x2, int y2)
{
    begin();
    syncFont();
    m_doc->canvas->Line(x1, y1, x2, y2);
    if (m_doc->record)
        m_doc->record->drawn.push_back(
            {Drawn::Line, m_page, x1, y1, x2, y2, QString(), m_fontName, m_fontSize, m_fontBold, m_drawWidth});
    m_x = x2;
    m_y = y2;
}

void Printer::NewPage()
{
    // Before anything is drawn the first page is still to come.
    if (!m_doc)
        return;
    // A page asked for and left empty is a blank page of the document.
    startPage();
    // For example, NewPage, NewPage, Print gives pages 2 and 3, with page 2 blank. A NewPage just
    // before EndDoc adds no page.
    m_pageAsked = true;
    m_x = 0;
    m_y = 0;
}

std::unique_ptr<Printer::Document> Printer::takeDocument()
{
    // The state is reset before the document is finished, so even when EndDoc throws, the Printer
    // is left ready for a new document.
    m_page = 0;
    m_x = 0;
    m_y = 0;
    m_pageAsked = false;
    return std::move(m_doc);
}

void Printer::EndDoc()
{
    if (!m_doc)
        return;
    const std::unique_ptr<Document> doc = takeDocument();
    // Ending the painter finishes writing the output. A cancel is reported before any other
    // failure.
    const bool ok = doc->painter.end();
    if (doc->printer->printerState() == QPrinter::Aborted)
        throw vb::RuntimeError(20545, QStringLiteral("Printing cancelled"));
    if (!ok)
        printerError();
    // The test's failure is taken once and reset to zero.
    if (const int failure = std::exchange(test().endFailure, 0)) {
        if (doc->record)
            doc->record->killed = true;
        throw vb::RuntimeError(failure, failure == 20545 ? QStringLiteral("Printing cancelled")
                                                         : QStringLiteral("Printer error"));
    }
    if (doc->pdf) {
        // Qt's PDF engine does not say when its writes fail (a full disk): a file without the
        // PDF's end mark was cut short. Whole, it is synced, then put in place: over an older
        // one of its name, or under a name no file holds.
        files::WholeFile &pdf = *doc->pdf;
        // A PDF whose data does not end in its end mark is taken as cut short, and the failure is
        // thrown.
        if (!pdf.checkFilled(QByteArrayLiteral("%%EOF")))
            throw pdf.failure().runtimeError();
        if (doc->pdfName == PdfName::Replace) {
            if (!pdf.commit(doc->pdfPath))
                throw pdf.failure().runtimeError();
        } else {
            doc->pdfPath = putUnderFreeName(pdf, doc->pdfPath);
        }
    }
    if (doc->record)
        doc->record->ended = true;
}

void Printer::KillDoc()
{
    if (!m_doc)
        return;
    const std::unique_ptr<Document> doc = takeDocument();
    // The document is destroyed at the end of this scope, which also removes a PDF temporary that
    // was not put in place.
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
    // Kills any open document, so that none of its output mixes with the new setting. An empty
    // folder also ends the no-printer case.
    printer().KillDoc();
    test().folder = folder;
    test().documents.clear();
    test().endFailure = 0;
    if (folder.isEmpty())
        test().noPrinter = false;
}

void setTestNoPrinter(bool none)
{
    test().noPrinter = none;
}

void setTestEndFailure(int number)
{
    test().endFailure = number;
}

const std::vector<PrintedDocument> &testDocuments()
{
    return test().documents;
}

} // namespace print
