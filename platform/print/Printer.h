#pragma once
// The printer seam, shaped like the original's printer object: font name, size and bold, the
// current position, text, lines, line width, new page and end of document. Positions are
// twips from the paper's top-left corner; a text's position is the top of its line.
//
// A document begins with the first thing drawn and ends with EndDoc (or KillDoc, which
// abandons it). Failures raise vb::RuntimeError with the original's numbers:
//   482   no printer, or the printer refused the document;
//   20545 the job was cancelled.
//
// Tests redirect every document to a PDF file and keep a record of what was drawn.

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

namespace print {

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    QString FontName() const { return m_fontName; }
    void setFontName(const QString &name);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double size);
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold);
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width);   // device pixels

    int CurrentX() const { return m_x; }
    void setCurrentX(int twips) { m_x = twips; }
    int CurrentY() const { return m_y; }
    void setCurrentY(int twips) { m_y = twips; }

    // Prints the text with its top at the current position, then moves to the start of the
    // next line.
    void Print(const QString &text);
    void Line(int x1, int y1, int x2, int y2);
    void NewPage();
    // The document goes to the printer.
    void EndDoc();
    // Abandons a document begun; nothing when none is.
    void KillDoc();

    // 1 on the first page of the document being drawn.
    int Page() const { return m_page; }

private:
    struct Document;
    void begin();
    void applyFont();
    // The document being drawn, handed over; the position and page start again.
    std::unique_ptr<Document> takeDocument();

    QString m_fontName = QStringLiteral("Courier New");
    double m_fontSize = 10;
    bool m_fontBold = false;
    int m_drawWidth = 1;
    int m_x = 0;
    int m_y = 0;
    int m_page = 0;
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
    QSizeF paperTwips;     // width and height of the sheet
    std::vector<Drawn> drawn;
    bool ended = false;    // EndDoc
    bool killed = false;   // KillDoc
};

// Sends every later document to a PDF file in `folder` (doc1.pdf, doc2.pdf, ...) and records
// it; an empty folder restores the default printer and forgets the record.
void setTestOutput(const QString &folder);
// With the test output: behave as when the system has no printer.
void setTestNoPrinter(bool none);
const std::vector<PrintedDocument> &testDocuments();

} // namespace print
