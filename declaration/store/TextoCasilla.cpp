/*
 * Thin wrappers that turn box texts into numbers and back through the vb Format and Val helpers
 * with the shared patterns. They also swap dates between the stored and shown forms, give the save
 * its empty-value test and sum the debt boxes 180 and 181.
 */
#include "declaration/store/TextoCasilla.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/form/Frm869.h"
#include "platform/vb/Runtime.h"

#include <cmath>

namespace declaracion {

QString FormaImporte(const QString &texto)
{
    return vb::Format(texto, kPatronImporte);
}

double NumeroInicial(const QString &texto)
{
    return vb::Val(texto);
}

double ImporteCasilla(const QString &texto)
{
    return vb::Val(FormaImporte(texto));
}

double ImporteAgrupado(const QString &texto)
{
    return vb::IsNumeric(texto) ? vb::CDbl(texto) : 0.0;
}

QString TextoPlano(double valor)
{
    return vb::Format(valor, kPatronPlano);
}

QString TextoDeduccion(double valor)
{
    return vb::Format(std::fabs(valor), kPatronDeduccion);
}

QString TextoConSigno(double valor)
{
    return vb::Format(valor, kPatronConSigno);
}

QString ImporteMostrado(const QString &guardado)
{
    return vb::Format(guardado, kPatronPlano);
}

QString DeduccionMostrada(const QString &guardado)
{
    // Stored amounts are plain, so the leading number is the whole value: "-5000" gives -5000,
    // then "(5,000)".
    return TextoDeduccion(NumeroInicial(guardado));
}

QString ConSignoMostrado(const QString &guardado)
{
    return TextoConSigno(NumeroInicial(guardado));
}

QString RucMostrado(const QString &guardado)
{
    return vb::Format(std::fabs(NumeroInicial(guardado)), kPatronRuc);
}

QString FechaMostrada(const QString &guardado)
{
    // "20041231" takes "31", "12" from position 5 and "2004", giving "31/12/2004".
    return vb::Right(guardado, 2) + u'/' + vb::Mid(guardado, 5, 2) + u'/' + vb::Left(guardado, 4);
}

QString FechaGuardada(const QString &mostrada)
{
    // "31/12/2004" takes "2004", "12" from position 4 and "31", giving "20041231".
    return core::Trim(vb::Right(mostrada, 4)) + vb::Mid(mostrada, 4, 2) + core::Trim(vb::Left(mostrada, 2));
}

bool ValorVacio(const QString &valor)
{
    // The single control characters are tested on the untrimmed text, before any trimming.
    if (valor == u"\t" || valor == u"\n" || valor == u"\r")
        return true;
    const QString recortado = core::Trim(valor);
    return recortado.isEmpty() || recortado == QLatin1String("________");
}

QString SaldoDeudaTrib(const QString &casilla180, const QString &casilla181)
{
    // Only both blank gives ""; one blank box beside a filled one still goes through the sum.
    if (EnBlanco(casilla180) && EnBlanco(casilla181))
        return QString();
    return TextoPlano(ImporteCasilla(casilla180) + ImporteCasilla(casilla181));
}

QString SaldoDeudaTrib(const Frm869 &frm)
{
    return SaldoDeudaTrib(frm.boxText(180), frm.boxText(181));
}

} // namespace declaracion
