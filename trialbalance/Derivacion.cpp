/*
 * Derives an account's balance and target pairs from its four sums, and prints currency values
 * held in ten-thousandths as plain number text.
 */
#include "trialbalance/Derivacion.h"

#include "trialbalance/Totales.h"

namespace balance {

namespace {

// Wide enough that no sum of four currency values overflows, whatever a stored text holds.
using Ancho = __int128;

QString texto(Ancho v)
{
    const bool negativo = v < 0;
    if (negativo)
        v = -v;
    // Example: 125000 gives enteros 12 and fraccion 5000; the text "5000" loses its trailing zeros
    // to become "5", and the result is "12.5".
    const Ancho enteros = v / 10000;
    int fraccion = int(v % 10000);
    QString digitos;
    Ancho e = enteros;
    do {
        digitos.prepend(QChar(u'0' + int(e % 10)));
        e /= 10;
    } while (e > 0);
    if (fraccion != 0) {
        QString f = QString::number(fraccion).rightJustified(4, u'0');
        while (f.endsWith(u'0'))
            f.chop(1);
        digitos += u'.' + f;
    }
    return negativo ? u'-' + digitos : digitos;
}

} // namespace

QString TextoMoneda(qint64 diezmilesimos)
{
    return texto(diezmilesimos);
}

std::array<QString, 4> DerivaPares(const QString &debe, const QString &haber, const QString &transDebe,
                                   const QString &transHaber)
{
    const Ancho a = Moneda(debe), b = Moneda(haber), c = Moneda(transDebe), d = Moneda(transHaber);
    const Ancho deudor = a > b ? a - b : 0;
    const Ancho acreedor = a > b ? 0 : b - a;
    // Example: debe 100, haber 40, transDebe 10 and transHaber 5 give a balance of 60 / 0, then X
    // = 60 + 10 - 5 = 65, so the target is 65 / 0.
    const Ancho x = (deudor - acreedor) + c - d;
    return {texto(deudor), texto(acreedor), texto(x >= 0 ? x : 0), texto(x >= 0 ? 0 : -x)};
}

} // namespace balance
