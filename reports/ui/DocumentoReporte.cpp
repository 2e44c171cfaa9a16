/*
 * Parses a text report file line by line into Elemento items, then selects which of them each
 * preview page or print run uses. lee hands every line to leeLinea, which reads the command token
 * and its "|"-ended fields; a Danada thrown by the field readers stops reading and is recorded in
 * danada, and the items read before it are kept. While reading, lee sets ultimaHoja, which bounds
 * paginas, which groups drawn items by sheet for the preview. impresion gives the ordered list
 * that printing replays, new sheets and orientation included.
 */
#include "reports/ui/DocumentoReporte.h"

#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <QFile>
#include <cmath>
#include <limits>

namespace reportes {

namespace {

// The error number and text thrown by the field readers; only lee catches it.
struct Danada {
    int numero;
    QString descripcion;
};

const QString kSep = QStringLiteral("|");

// Where the token of a line ends: just after its first "|", "!>" or "aHoja";
// -1 when the line ends first. The token is what stands before that end
// (the "|" dropped), trimmed.
qsizetype finDelToken(const QString &linea, QString &token)
{
    // The first end marker met wins: "pPos|1|…" gives token "pPos", and "<!Orientacion!>H" gives
    // "<!Orientacion!>".
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QChar c = linea[i];
        if (c == u'|') {
            token = linea.left(i).trimmed();
            return i + 1;
        }
        if (c == u'>' && i >= 1 && linea[i - 1] == u'!') {
            token = linea.left(i + 1).trimmed();
            return i + 1;
        }
        // This lets "pNuevaHoja" end its token with no "|" after it.
        if (c == u'a' && linea.mid(i, 5) == QLatin1String("aHoja")) {
            token = linea.left(i + 5).trimmed();
            return i + 5;
        }
    }
    return -1;
}

// The n fields after the token, each ended by "|".
QStringList campos(const QString &linea, qsizetype desde, int n)
{
    // Fields are not trimmed here; text after the n-th field is ignored, and a missing "|" throws
    // error 5.
    QStringList out;
    qsizetype inicio = desde;
    for (int i = 0; i < n; ++i) {
        const qsizetype fin = linea.indexOf(u'|', inicio);
        if (fin < 0)
            throw Danada{5, QStringLiteral("Invalid procedure call or argument: a field without its final \"|\"")};
        out << linea.mid(inicio, fin - inicio);
        inicio = fin + 1;
    }
    return out;
}

// A field quoted in a message: short, and without control characters (a NUL would end the text).
QString cita(const QString &campo)
{
    QString t = campo.left(40);
    for (QChar &c : t)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = u'?';
    return t;
}

// Reads an optional sign and digits by hand; the running value is capped at 1000000, so a long
// digit string cannot overflow and still fails the range test. For example "" or "-" or "12a"
// throw 13, and "40000" throws 6.
int entero(const QString &campo, int minimo = std::numeric_limits<qint16>::min())
{
    const QString t = campo.trimmed();
    const bool negativo = t.startsWith(u'-');
    qsizetype i = (negativo || t.startsWith(u'+')) ? 1 : 0;
    if (i >= t.size())
        throw Danada{13, QStringLiteral("Type mismatch: \"%1\" is not a whole number").arg(cita(t))};
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            throw Danada{13, QStringLiteral("Type mismatch: \"%1\" is not a whole number").arg(cita(t))};
        v = qMin<qint64>(v * 10 + (c - u'0'), 1000000);
    }
    if (negativo)
        v = -v;
    // The range is minimo to 32767; sheets pass 0 as minimo, so a negative sheet throws 6.
    if (v < minimo || v > std::numeric_limits<qint16>::max())
        throw Danada{6, QStringLiteral("Overflow: %1").arg(cita(t))};
    return int(v);
}

// The field's numeric value rounded half to even; what cannot be a size is
// kept as a size that will be passed over.
double tamano(const QString &campo)
{
    double v = 0;
    try {
        v = vb::Val(campo);
    } catch (const vb::RuntimeError &) {
        return -1;
    }
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return -1;
    // A failed Val, a non-finite value or one beyond 1e9 all give -1; otherwise 8.5 gives 8 and
    // 9.5 gives 10.
    return std::nearbyint(v);
}

bool negrita(const QString &campo)
{
    // Only "true" in any case, after trimming; "1" or "yes" is not bold.
    return campo.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The value of a tag: from after it up to its closing tag (the whole rest of
// the line when that is missing).
QString valorEtiqueta(const QString &linea, qsizetype desde, const QString &nombre)
{
    // The search starts at desde, so a closing tag earlier in the line is not taken.
    const qsizetype cierre = linea.indexOf(QStringLiteral("<!/") + nombre + QStringLiteral("!>"), desde);
    return cierre < 0 ? linea.mid(desde) : linea.mid(desde, cierre - desde);
}

void leeLinea(const QString &linea, Elemento &e, bool &reconocida)
{
    QString token;
    const qsizetype fin = finDelToken(linea, token);
    // Set first and cleared on each path that yields no item.
    reconocida = true;
    if (fin < 0) {
        reconocida = false;
        return;
    }
    if (token == QLatin1String("pPos") || token == QLatin1String("pPosVerti")) {
        const QStringList f = campos(linea, fin, 6);
        e.tipo = token == QLatin1String("pPos") ? Elemento::Texto : Elemento::Vertical;
        e.x = entero(f[0]);
        e.y = entero(f[1]);
        e.texto = f[2];
        e.negrita = negrita(f[3]);
        e.tamano = tamano(f[4]);
        // A size of 0 becomes 8 only for plain text; a vertical text keeps 0.
        if (e.tipo == Elemento::Texto && e.tamano == 0)
            e.tamano = 8;
        e.hoja = entero(f[5], 0);
    } else if (token == QLatin1String("pCuadro")) {
        const QStringList f = campos(linea, fin, 5);
        e.tipo = Elemento::Cuadro;
        e.x = entero(f[0]);
        e.y = entero(f[1]);
        e.x2 = entero(f[2]);
        e.y2 = entero(f[3]);
        e.hoja = entero(f[4], 0);
    } else if (token == QLatin1String("pNuevaHoja")) {
        e.tipo = Elemento::NuevaHoja;
    } else if (token == QLatin1String("<!Orientacion!>")) {
        e.tipo = Elemento::Orientacion;
        e.texto = valorEtiqueta(linea, fin, QStringLiteral("Orientacion")).trimmed();
    } else if (token == QLatin1String("<!Color!>")) {
        // The value stops one character short of its closing tag ("&H00FFFFC0&" gives "&H00FFFFC0").
        QString valor = valorEtiqueta(linea, fin, QStringLiteral("Color"));
        valor.chop(1);
        double v = 0;
        try {
            v = vb::Val(valor.trimmed());
        } catch (const vb::RuntimeError &) {
            reconocida = false;
            return;
        }
        e.tipo = Elemento::Color;
        // The value is truncated, reduced modulo 2^32 and masked, so negative values wrap: -1
        // gives 0xFFFFFFFF.
        e.color = quint32(qint64(std::fmod(std::trunc(v), 4294967296.0)) & 0xFFFFFFFF);
    } else {
        // The font and page-count tags change nothing here; any other line is skipped.
        reconocida = false;
    }
}

} // namespace

DocumentoReporte DocumentoReporte::lee(const QString &ruta)
{
    DocumentoReporte d;
    d.ruta = ruta;
    QStringList lineas;
    d.legible = files::readLines(ruta, lineas);
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        Elemento e;
        // Numbered before parsing, so a damage record can name the line.
        e.linea = int(n + 1);
        bool reconocida = false;
        try {
            leeLinea(lineas[n], e, reconocida);
        } catch (const Danada &x) {
            d.danada = LineaDanada{e.linea, x.numero,
                                   x.descripcion + QStringLiteral(" (%1, line %2)").arg(ruta).arg(e.linea)};
            // Reading stops here; the items already pushed stay in elementos.
            break;
        }
        if (!reconocida)
            continue;
        // Only drawn items raise ultimaHoja, so a file with nothing but new-sheet lines keeps -1.
        if (e.dibujo())
            d.ultimaHoja = qMax(d.ultimaHoja, e.hoja);
        d.elementos.push_back(std::move(e));
    }
    return d;
}

DocumentoReporte::Paginas DocumentoReporte::paginas(bool rango, int desde, int hasta) const
{
    Paginas p;
    int primera = 0;
    int ultima = ultimaHoja;
    if (rango) {
        // Pages count from 1: desde 2 and hasta 3 select sheets 1 and 2; a desde below 1 counts as
        // 1, and hasta is clipped to ultimaHoja.
        primera = qMax(desde, 1) - 1;
        ultima = qMin(hasta - 1, ultimaHoja);
    }
    for (int h = primera; h <= ultima; ++h)
        p.hojas.push_back(h);
    // A range past the last sheet, or a file without drawn items, still yields one blank picture
    // of sheet primera.
    if (p.hojas.empty())
        p.hojas.push_back(primera);
    p.elementos.resize(p.hojas.size());
    const int base = p.hojas.front();
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento &e = elementos[i];
        if (!e.dibujo())
            continue;
        // The sheets are consecutive from base, so an item's picture index is its sheet minus
        // base; items on other sheets are dropped.
        const int n = e.hoja - base;
        if (n >= 0 && n < int(p.hojas.size()) && p.hojas[size_t(n)] == e.hoja)
            p.elementos[size_t(n)].push_back(int(i));
    }
    return p;
}

std::vector<int> DocumentoReporte::impresion(bool rango, int desde, int hasta) const
{
    // A page is its sheet + 1; without a range nothing is outside.
    auto fuera = [&](int hoja) { return rango && (hoja + 1 > hasta || hoja + 1 < desde); };
    std::vector<int> out;
    // Starts at 0, so a new sheet before any drawn item is judged as if the last sheet were 0.
    int ultimaLeida = 0;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento &e = elementos[i];
        switch (e.tipo) {
        case Elemento::Texto:
        case Elemento::Cuadro:
        case Elemento::Vertical:
            ultimaLeida = e.hoja;
            if (!fuera(e.hoja))
                out.push_back(int(i));
            break;
        case Elemento::NuevaHoja:
            // A new sheet is kept only while the last drawn item's sheet is in range, so skipped
            // sheets produce no blank pages.
            if (!fuera(ultimaLeida))
                out.push_back(int(i));
            break;
        case Elemento::Orientacion:
            // Orientation tags are always kept, so landscape changes replay even when their sheet
            // lies outside the range; colour tags are never drawn.
            out.push_back(int(i));
            break;
        case Elemento::Color:
            break;
        }
    }
    return out;
}

} // namespace reportes
