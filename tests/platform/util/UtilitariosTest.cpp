/*
 * Checks the Utilitarios helpers with table-driven cases: tax and order number checks, check-digit
 * appending, per-key input filters, character rules, padding to a width, date bounds, the message
 * hook and the installation-folder checks. Most tests share one const instance. The message test
 * builds its own instance with a callback that records what would be shown. The InstallationFolder
 * fixture makes a temporary folder the working directory around the tests that look at files.
 */
#include "platform/util/Utilitarios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shared by every test except the message one, which needs a callback. Because it is const, only
// its const members can be called.
const Utilitarios util;

struct TextCase {
    const char *text;
    bool expected;
};

TEST(Utilitarios, ValidaRucChecksElevenDigitsAndTheirCheckDigit)
{
    // The number must be exactly eleven digits long, a letter in the last place fails, and blanks
    // around the number are not trimmed. 20100047218 is what AgregaDigitoControl makes of its
    // first ten digits in the next test.
    const TextCase cases[] = {
        {"20000000001", true},   {"20000000002", false}, {"20100047218", true},  {"10000000006", true},
        {"2000000000", false},   {"200000000011", false}, {"2000000000A", false}, {"", false},
        {" 20000000001", false}, {"20000000001 ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(util.ValidaRuc(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Utilitarios, AgregaDigitoControlAppendsTheCheckDigit)
{
    // In every row the result is the input plus one trailing character, the empty input included.
    // The first row yields the number ValidaRuc accepts above.
    const std::pair<const char *, const char *> cases[] = {
        {"2010004721", "20100047218"}, // the RUC rule's digit
        {"971", "9717"},
        {"12A", "12A1"},               // a non-digit weighs nothing but takes its place
        {"6", "60"},                   // 11 - 1 gives 10: the digit is 0
        {"0", "01"},
        {"", "1"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(util.AgregaDigitoControl(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(Utilitarios, ValidaNumeroOrdenMatchesTheControlNumber)
{
    // The second part is a single character tied to the control number and the first part. Under
    // control 1234567, 89 passes only with 1, while under 0971000123 it needs 5. Both parts empty
    // passes and one empty fails. The first part takes up to ten digits, zero-filled or not.
    struct Case {
        const char *control, *first, *second;
        bool expected;
    } const cases[] = {
        {"1234567", "", "", true},                 // clearing the number
        {"1234567", "89", "1", true},
        {"1234567", "0000000089", "1", true},      // the first part is zero-filled anyway
        {"1234567", "89", "2", false},
        {"1234567", "1", "7", true},
        {"1234567", "9999999999", "3", true},
        {"0971000123", "89", "5", true},
        {"0971000123", "89", "1", false},          // another declaration's number
        {"1234567", "", "1", false},
        {"1234567", "89", "", false},
        {"1234567", "89", "11", false},
        {"1234567", "99999999999", "3", false},    // eleven digits
        {"1234567", "8A", "1", false},
        {"1234567", "89", "X", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(util.ValidaNumeroOrden(QString::fromLatin1(c.control), QString::fromLatin1(c.first),
                                         QString::fromLatin1(c.second)),
                  c.expected)
            << c.control << " " << c.first << "-" << c.second;
}

TEST(Utilitarios, KeyFilters)
{
    // Each filter returns the key it lets through, or 0 to drop it. FiltraTeclaTexto instead
    // returns a replacement, folding accented letters to plain ones while Æ and × pass as they
    // are. Key codes above 127 are Windows-1252 codes, as the trailing comments name them.
    // Backspace (8) passes every filter it is tried on, and Enter (13) is dropped by all of them
    // except FiltraTeclaTexto.
    enum Filter { Numero, NumeroDecimal, Documento, Nombre, Texto };
    struct Case {
        Filter filter;
        int key, expected;
    } const cases[] = {
        {Numero, '0', '0'},        {Numero, '9', '9'},         {Numero, 8, 8},
        {Numero, '.', 0},          {Numero, 13, 0},            {Numero, 'a', 0},
        {Numero, '-', 0},          {Numero, ',', 0},           {Numero, ' ', 0},
        {NumeroDecimal, '.', '.'}, {NumeroDecimal, '5', '5'},  {NumeroDecimal, ',', 0},
        {Documento, 'a', 'a'},     {Documento, 'Z', 'Z'},      {Documento, '7', '7'},
        {Documento, 8, 8},         {Documento, '-', 0},        {Documento, ' ', 0},
        {Documento, '\'', 0},      {Documento, 209, 0},        {Documento, 13, 0},
        {Nombre, 'A', 'A'},        {Nombre, 209, 209},         {Nombre, 193, 193},   // Ñ, Á
        {Nombre, 220, 220},        {Nombre, '0', '0'},         {Nombre, ' ', ' '},   // Ü
        {Nombre, '.', '.'},        {Nombre, ',', ','},         {Nombre, '&', '&'},
        {Nombre, '-', '-'},        {Nombre, 8, 8},             {Nombre, 'a', 0},
        {Nombre, 241, 0},          {Nombre, '\'', 0},          {Nombre, '/', 0},     // ñ
        {Nombre, 13, 0},
        {Texto, 225, 'a'},         {Texto, 201, 'E'},          {Texto, 252, 'u'},    // á É ü
        {Texto, 209, 'N'},         {Texto, 241, 'n'},          {Texto, 138, 'S'},    // Ñ ñ Š
        {Texto, 'a', 'a'},         {Texto, '-', '-'},          {Texto, 13, 13},
        {Texto, 198, 198},         {Texto, 215, 215},          {Texto, 8, 8},        // Æ ×
    };
    for (const auto &c : cases) {
        // Starts at -1, which no row expects, so a Filter missing from the switch fails its rows.
        int got = -1;
        switch (c.filter) {
        case Numero: got = util.FiltraTeclaNumero(c.key, false, 0, 0); break;
        case NumeroDecimal: got = util.FiltraTeclaNumero(c.key, true, 0, 0); break;
        case Documento: got = util.FiltraTeclaDocumento(c.key, 0, 0); break;
        case Nombre: got = util.FiltraTeclaNombre(c.key, 0); break;
        case Texto: got = util.FiltraTeclaTexto(c.key); break;
        }
        EXPECT_EQ(got, c.expected) << "filter " << c.filter << " key " << c.key;
    }
}

TEST(Utilitarios, CharacterRulesOfTexts)
{
    // Only ASCII digits pass. The texts are read as UTF-8 so that the full-width digits reach the
    // function as real characters.
    const TextCase numericos[] = {{"0123456789", true}, {"", false}, {"12 3", false}, {" 123", false},
                                  {"12.3", false},      {"-12", false}, {"１２", false}};
    for (const auto &c : numericos)
        EXPECT_EQ(util.ValidaNumerico(QString::fromUtf8(c.text), 0, 0, 0), c.expected) << c.text;
    const TextCase alfanumericos[] = {{"AB-12c", true}, {"", false},    {"AB 12", false},
                                      {"AB/12", false}, {"Ñ12", false}, {"-", true}};
    for (const auto &c : alfanumericos)
        EXPECT_EQ(util.ValidaAlfanumerico(QString::fromUtf8(c.text), 0, 0), c.expected) << c.text;
}

TEST(Utilitarios, FillingGivesExactWidths)
{
    // RellenaTexto pads right with blanks and cuts to the width. AlineaNumero pads left but never
    // cuts. RellenaCaracter pads right with its fill and cuts. A width of zero or less gives empty
    // text from the two that cut.
    struct Case {
        const char *text;
        int width;
        const char *relleno, *rellenaTexto, *alineaNumero, *rellenaCaracter;
    } const cases[] = {
        {"ABC", 5, "*", "ABC  ", "  ABC", "ABC**"},
        {"ABCDEF", 3, " ", "ABC", "ABCDEF", "ABC"}, // a longer number is kept whole
        {"", 3, " ", "   ", "   ", "   "},
        {"AB", 2, "0", "AB", "AB", "AB"},
        {"AB", 0, " ", "", "AB", ""},
        {"A", 3, "", "A  ", "  A", "A  "},          // no fill character: a blank
        {"A", -2, " ", "", "A", ""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(util.RellenaTexto(text, c.width), QString::fromLatin1(c.rellenaTexto)) << c.text << c.width;
        EXPECT_EQ(util.AlineaNumero(text, c.width), QString::fromLatin1(c.alineaNumero)) << c.text << c.width;
        EXPECT_EQ(util.RellenaCaracter(text, c.width, QString::fromLatin1(c.relleno)),
                  QString::fromLatin1(c.rellenaCaracter))
            << c.text << c.width;
    }
}

TEST(Utilitarios, ValidaFechaTakesRealDatesWithinInclusiveBounds)
{
    const QString low = QStringLiteral("01/01/1850"), high = QStringLiteral("01/01/2500");
    // Both bounds are accepted themselves, and a day past either one fails. Only the two-digit
    // dd/mm/yyyy shape passes, with no trailing blank, and impossible days such as 31/04 fail.
    const TextCase cases[] = {
        {"01/01/1850", true},  {"01/01/2500", true},  {"31/12/1849", false}, {"02/01/2500", false},
        {"29/02/2004", true},  {"29/02/2003", false}, {"31/04/2004", false}, {"15/13/2004", false},
        {"1/1/2004", false},   {"01-01-2004", false}, {"__/__/____", false}, {"", false},
        {"01/01/2004 ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(util.ValidaFecha(QString::fromLatin1(c.text), low, high), c.expected) << c.text;
    // A bound that is not a date makes the check fail.
    EXPECT_FALSE(util.ValidaFecha(QStringLiteral("01/01/2004"), QStringLiteral("xx"), high));
}

TEST(Utilitarios, MuestraMensajeShowsTheTextWithAnExclamation)
{
    QString text, title;
    int style = -1;
    // The callback receives text, style and title in that order and records them, so no box is
    // shown.
    const Utilitarios withBox([&](const QString &t, int s, const QString &ti) {
        text = t;
        style = s;
        title = ti;
        return 1;
    });
    withBox.MuestraMensaje(QStringLiteral("No existen datos para modificar."), QStringLiteral("Error"), 1, 1, 1);
    EXPECT_EQ(text, QStringLiteral("No existen datos para modificar."));
    EXPECT_EQ(title, QStringLiteral("Error"));
    EXPECT_EQ(style, 48); // OK button, exclamation icon
}

// The temporary folder becomes the working directory for each test, and TearDown restores the
// previous one. TearDown runs before the members are destroyed, so dir is deleted only after it
// has stopped being current.
class InstallationFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

TEST_F(InstallationFolder, VerificaEntornoNeedsTheInstallationWithItsTmpAndRptFolders)
{
    QDir root(dir.path());
    // Fails in the empty folder and with tmp alone, and passes once RPT also exists.
    EXPECT_FALSE(util.VerificaEntorno());
    root.mkdir(QStringLiteral("tmp")); // found whatever its case
    EXPECT_FALSE(util.VerificaEntorno());
    root.mkdir(QStringLiteral("RPT"));
    EXPECT_TRUE(util.VerificaEntorno());
    EXPECT_EQ(root.entryList(QDir::Files).size(), 0) << "the check leaves no file behind";
}

TEST_F(InstallationFolder, ExisteArchivoFindsFilesOnly)
{
    QDir root(dir.path());
    root.mkpath(QStringLiteral("RPT"));
    QFile file(root.filePath(QStringLiteral("RPT/00000001.PRN")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(util.ExisteArchivo(root.filePath(QStringLiteral("RPT/00000001.PRN"))));
    // The same file is found through a lower-case path, while a folder or an empty path is not.
    EXPECT_TRUE(util.ExisteArchivo(root.filePath(QStringLiteral("rpt/00000001.prn"))));
    EXPECT_FALSE(util.ExisteArchivo(root.filePath(QStringLiteral("RPT/00000002.PRN"))));
    EXPECT_FALSE(util.ExisteArchivo(root.filePath(QStringLiteral("RPT"))));
    EXPECT_FALSE(util.ExisteArchivo(QString()));
}

} // namespace
