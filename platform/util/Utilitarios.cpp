/*
 * Implements the shared form helpers: input checks, key filters, padding and the message call. The
 * checks build on a few local helpers: allOf for whole-text character tests, readDate for fixed
 * dd/mm/yyyy dates, and DigitoControl, whose weighted mod-11 digit serves both ValidaRuc and
 * ValidaNumeroOrden. MuestraMensaje goes through the injected message function when there is one.
 */
#include "platform/util/Utilitarios.h"

#include "platform/files/Files.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdio>

namespace {

constexpr int kBackspace = 8;
constexpr int kMessageOkExclamation = 48; // OK button, exclamation icon

bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool allOf(const QString &text, bool (*ok)(QChar))
{
    // Empty text fails every allOf check, so ValidaNumerico and ValidaAlfanumerico reject an empty
    // field.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!ok(c))
            return false;
    return true;
}

bool digitsOnly(const QString &text)
{
    return allOf(text, [](QChar c) { return isDigit(c.unicode()); });
}

// The plain letter of an accented one (code page 1252 codes), or 0 when it has none.
int plainLetter(int code)
{
    // 192..255: ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ
    static const char upper[] = "AAAAAA\0CEEEEIIII\0NOOOOO\0OUUUUY\0\0";
    static const char lower[] = "aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y";
    switch (code) {
    case 138: return 'S'; // Š
    case 154: return 's'; // š
    case 142: return 'Z'; // Ž
    case 158: return 'z'; // ž
    case 159: return 'Y'; // Ÿ
    default: break;
    }
    // The tables are indexed by the code's offset from 192 or 224; a \0 entry gives 0, so that
    // code has no plain letter.
    if (code >= 192 && code < 224)
        return upper[code - 192];
    if (code >= 224 && code <= 255)
        return lower[code - 224];
    return 0;
}

QDate readDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return QDate();
    // The captures are taken as year, month and day; an impossible day such as 31 in month 02
    // gives an invalid QDate.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool writable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe_XXXXXX")));
    // Opening creates a real file in the folder, which QTemporaryFile removes when probe goes out
    // of scope.
    return probe.open();
}

} // namespace

Utilitarios::Utilitarios(Mensajero mensajero) : m_mensajero(std::move(mensajero)) {}

int Utilitarios::DigitoControl(const QString &digitos)
{
    int sum = 0;
    int weight = 2;
    for (int i = digitos.size() - 1; i >= 0; --i) {
        const int c = digitos.at(i).unicode();
        if (isDigit(c))
            sum += (c - '0') * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    // For example, "12" gives 2*2 + 1*3 = 7 and 11 - 7 = 4, so the digit is 4; a sum divisible by
    // 11 gives 11 % 10 = 1, and a remainder of 1 gives 0.
    return (11 - sum % 11) % 10;
}

bool Utilitarios::ExisteArchivo(const QString &ruta) const
{
    return !ruta.isEmpty() && QFileInfo(files::resolvePath(ruta)).isFile();
}

bool Utilitarios::ValidaRuc(const QString &ruc) const
{
    if (ruc.size() != 11 || !digitsOnly(ruc))
        return false;
    // The eleventh digit must equal the check digit of the first ten.
    return ruc.at(10).unicode() - '0' == DigitoControl(ruc.left(10));
}

QString Utilitarios::AgregaDigitoControl(const QString &digitos) const
{
    return digitos + QString::number(DigitoControl(digitos));
}

QString Utilitarios::RellenaTexto(const QString &texto, int ancho) const
{
    return RellenaCaracter(texto, ancho, QStringLiteral(" "));
}

QString Utilitarios::AlineaNumero(const QString &texto, int ancho) const
{
    // A longer text is kept whole: cutting a number would change its value.
    return texto.rightJustified(qMax(ancho, 0), QLatin1Char(' '), false);
}

bool Utilitarios::ValidaFecha(const QString &fecha, const QString &desde, const QString &hasta) const
{
    const QDate d = readDate(fecha), low = readDate(desde), high = readDate(hasta);
    // An unreadable bound fails the check just as an unreadable date does.
    return d.isValid() && low.isValid() && high.isValid() && low <= d && d <= high;
}

bool Utilitarios::ValidaAlfanumerico(const QString &texto, int, int) const
{
    return allOf(texto, [](QChar c) {
        const int u = c.unicode();
        return isDigit(u) || isAsciiLetter(u) || u == '-';
    });
}

int Utilitarios::FiltraTeclaNumero(int tecla, bool decimal, int, int) const
{
    // The decimal point passes only when decimal is true.
    if (isDigit(tecla) || tecla == kBackspace || (decimal && tecla == '.'))
        return tecla;
    return 0;
}

int Utilitarios::FiltraTeclaDocumento(int tecla, int, int) const
{
    return isDigit(tecla) || isAsciiLetter(tecla) || tecla == kBackspace ? tecla : 0;
}

bool Utilitarios::ValidaNumerico(const QString &texto, int, int, int) const
{
    return digitsOnly(texto);
}

QString Utilitarios::RellenaCaracter(const QString &texto, int ancho, const QString &relleno) const
{
    const QChar fill = relleno.isEmpty() ? QLatin1Char(' ') : relleno.at(0);
    // The text is cut to ancho: ("ABCDE", 3) gives "ABC", and ("AB", 4, "0") gives "AB00"; only
    // the first character of relleno is used.
    return texto.leftJustified(qMax(ancho, 0), fill, true);
}

bool Utilitarios::ValidaNumeroOrden(const QString &numControl, const QString &parte1, const QString &parte2) const
{
    if (parte1.isEmpty() && parte2.isEmpty())
        return true; // clears the order number
    // Part one takes up to 10 digits, and part two exactly one check digit.
    if (parte1.size() > 10 || !digitsOnly(parte1) || parte2.size() != 1 || !digitsOnly(parte2))
        return false;
    // Part one is zero-padded to 10 digits after numControl; for example, "12" and "345" give
    // "120000000345" as the digits checked.
    const QString base = numControl + parte1.rightJustified(10, QLatin1Char('0'));
    return parte2.at(0).unicode() - '0' == DigitoControl(base);
}

int Utilitarios::FiltraTeclaTexto(int tecla) const
{
    const int plain = plainLetter(tecla);
    // Letters without a plain form, and all other keys, pass unchanged.
    return plain ? plain : tecla;
}

void Utilitarios::MuestraMensaje(const QString &texto, const QString &titulo, int, int, int) const
{
    if (m_mensajero)
        m_mensajero(texto, kMessageOkExclamation, titulo);
    else
        std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(texto));
}

int Utilitarios::FiltraTeclaNombre(int tecla, int) const
{
    static const QList<int> accentedCapitals = {193, 201, 205, 211, 218, 220}; // ÁÉÍÓÚÜ
    static const QString marks = QStringLiteral(" .,&-");
    // Lowercase letters are dropped; besides capitals, digits and Backspace, only Ñ, the listed
    // accented capitals and the five ASCII marks pass.
    if ((tecla >= 'A' && tecla <= 'Z') || isDigit(tecla) || tecla == kBackspace || tecla == 209 /* Ñ */
        || accentedCapitals.contains(tecla) || (tecla >= 0 && tecla < 128 && marks.contains(QChar(tecla))))
        return tecla;
    return 0;
}

bool Utilitarios::VerificaEntorno() const
{
    const QString base = QDir::currentPath();
    // The TMP and RPT folders are resolved through files::resolvePath; the current folder is used
    // as it is.
    return writable(base) && writable(files::resolvePath(base + QStringLiteral("/TMP")))
        && writable(files::resolvePath(base + QStringLiteral("/RPT")));
}
