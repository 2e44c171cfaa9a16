#pragma once
// The printer seam, shaped like the original's printer object: font name, size and bold, the
// current position, text, lines, line width, orientation, new page and end of document.
// Positions are twips from the paper's top-left corner (A4, the whole sheet); a text's
// position is the top of its line. Drawing goes through print::Canvas, as a window's does.
//
// A document begins with the first thing drawn. A page, the first included, starts with the
// first thing drawn on it: NewPage only asks for one, so a document never ends on a blank
// page (a second NewPage does start the empty one), and an orientation set after NewPage
// applies to the page that starts next. EndDoc
// sends the document (KillDoc abandons it). Failures raise vb::RuntimeError with the
// original's numbers:
//   482   no printer (or no such queue), or the printer refused the document;
//   20545 the job was cancelled;
//   61    a PDF file with no room to be written whole (75 when it cannot be put in place).
//
// Targets: every document goes where the key Impresora of the Options section of ZAVIN.INI
// says, read when the document begins: empty, the default CUPS printer; "PDF", the document's
// own PDF file, written whole (to a temporary beside it, put in place at EndDoc); any other
// text, the CUPS queue of that name. Tests may redirect every document to numbered PDF files
// and keep a record of what was drawn.

#include "platform/print/Surface.h"

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

namespace print {

// Orientation values, as the original's.
enum Orientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

struct Target {
    enum Kind { DefaultPrinter, Queue, PdfFile };
    Kind kind = DefaultPrinter;
    QString name;   // the queue, or the PDF file's path
};

// What a PDF target does with a file of the document's PDF name that is already there.
enum class PdfName {
    Replace,   // a registered report's printout: printing the report again replaces it
    KeepOthers // a print of its own: a name taken gets "-2", "-3", ... before ".pdf"
};

class Printer : public Surface {
public:
    Printer();
    ~Printer() override;
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // For the page that starts next (the first page, before anything is drawn).
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);

    // Names the next document: its name in the queue, and the PDF file it becomes when the
    // target is PDF. Each document is named afresh: the name goes with the document that
    // begins, and a PDF target refuses a document without one (error 482).
    void setDocument(const QString &name, const QString &pdfPath, PdfName pdfName = PdfName::Replace);
    // Where a document that began now would go, from the settings.
    Target target() const;

    void Print(const QString &text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void NewPage();
    void EndDoc();
    // Abandons a document begun; nothing when none is.
    void KillDoc();

    // The page being drawn, 1 for the first; 0 before the document begins.
    int Page() const { return m_page; }

private:
    struct Document;
    void begin();
    // Starts the page asked for by NewPage, when one is.
    void startPage();
    void syncFont();
    std::unique_ptr<Document> takeDocument();

    int m_orientation = vbPRORPortrait;
    int m_page = 0;
    bool m_pageAsked = false;
    QString m_docName;
    QString m_pdfPath;
    PdfName m_pdfName = PdfName::Replace;
    std::unique_ptr<Document> m_doc;
};

// The program's printer.
Printer &printer();

// ---- Tests ----------------------------------------------------------------------------------------

struct Drawn {
    enum Kind { Text, Line, NewPage };
    Kind kind;
    int page;              // from 1
    int x, y;              // twips; the top of a text
    int x2 = 0, y2 = 0;    // a line's end
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    int drawWidth = 0;
};

struct PrintedDocument {
    QString pdfPath;
    Target target;         // where it would have gone: the settings' target and the document's name
    QString docName;
    QSizeF paperTwips;     // width and height of the first page's sheet
    std::vector<Drawn> drawn;
    std::vector<int> orientations; // each page's, from page 1
    bool ended = false;    // EndDoc
    bool killed = false;   // KillDoc
};

// Sends every later document to a PDF file in `folder` (doc1.pdf, doc2.pdf, ...) and records
// it; an empty folder sends documents to their targets again and forgets the record.
void setTestOutput(const QString &folder);
// With the test output: behave as when the system has no printer.
void setTestNoPrinter(bool none);
// With the test output: the next EndDoc raises this error number (20545, 482, ...); 0 none.
void setTestEndFailure(int number);
const std::vector<PrintedDocument> &testDocuments();

} // namespace print
