// The rule catalogue, and its first part: general data, exoneration and agreements, the Amazon
// regime, the trial balance and the first income-tax rule.

#include "declaration/validation/CatalogoReglas.h"

#include "declaration/form/Frm869.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "trialbalance/Totales.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <stdexcept>

namespace declaracion {

// Binds the rules to the form being checked; conMensaje travels with the evaluation for the rules
// and their caller.
Evaluacion::Evaluacion(Frm869 &frm_, Reglas &reglas_, bool conMensaje_)
    : frm(frm_), reglas(reglas_), n(frm_), conMensaje(conMensaje_)
{
}

// Asks the form for its vehicle rows only on the first call and keeps the count, so later rules
// reuse it.
long Evaluacion::filasVehiculos()
{
    if (!m_vehiculos)
        m_vehiculos = frm.filasVehiculos();
    return *m_vehiculos;
}

// The table is built on the first lookup, in one static initialisation, by the four filler
// functions; each fills its own entries by id.
const Regla &regla(IdRegla id)
{
    static const auto tabla = [] {
        auto t = std::make_unique<Regla[]>(size_t(IdRegla::kCantidad));
        ReglasIdentificacion(t.get());
        ReglasEstados(t.get());
        ReglasDeuda(t.get());
        ReglasCompletitud(t.get());
        // Every position must have a test and carry its own id, so a rule left out by the fillers,
        // or placed under the wrong id, raises on the first lookup instead of failing later.
        for (int i = 0; i < int(IdRegla::kCantidad); ++i)
            if (!t[i].falla || t[i].id != IdRegla(i))
                throw std::logic_error("rule catalogue incomplete");
        return t;
    }();
    return tabla[size_t(id)];
}

// Amounts kept as ten-thousandths shown with only the decimals they need: 12345000 gives "1234.5",
// 10000 gives "1", -50 gives "-0.005".
QString TextoDecimal(qint64 diezmilesimas)
{
    const bool negativo = diezmilesimas < 0;
    // The negation is done in unsigned arithmetic so that even the smallest qint64 gets its
    // magnitude without overflow.
    const quint64 valor = negativo ? quint64(0) - quint64(diezmilesimas) : quint64(diezmilesimas);
    QString texto = QString::number(valor / 10000);
    QString decimales = QStringLiteral("%1").arg(valor % 10000, 4, 10, QLatin1Char('0'));
    // Trailing zeros are cut, and the point is written only when a decimal digit is left.
    while (decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);
    if (!decimales.isEmpty())
        texto += QLatin1Char('.') + decimales;
    return negativo ? QLatin1Char('-') + texto : texto;
}

namespace {

using R = std::optional<QString>;

// Prefixes that name the form page in each message of its rules.
const QString kDatosGenerales = QStringLiteral("Identificación-Datos Generales : ");
const QString kExoneracion = QStringLiteral("Identificación-Exoneración, Convenios, Otros : ");
const QString kAmazonia = QStringLiteral("Identificación-Régimen de la Amazonía y Frontera : ");

// The telephone, untrimmed.
QString telefono(const Evaluacion &ev)
{
    // Untrimmed on purpose: blanks count in the length tests of DG1 to DG3.
    return ev.frm.TxtTelefono->text();
}

// The Amazon page is shown among the identification pages.
bool amazoniaVisible(const Evaluacion &ev)
{
    return Frm869::tabVisible(ev.frm.SSTab2, 2);
}

// Located in the Amazon or under its law.
bool enAmazonia(const Evaluacion &ev)
{
    return Notacion::elegida(ev.frm.OptLeyAmazonia, 1) || Notacion::elegida(ev.frm.OptUbicAmazonia, 1);
}

// The registry data are required: also while the fiscal-domicile question is unanswered.
bool registroRequerido(const Evaluacion &ev)
{
    // Not choosing option 0 covers both option 1 and no answer, so the registry data are asked for
    // before the domicile question is answered.
    return amazoniaVisible(ev) && enAmazonia(ev) && !Notacion::elegida(ev.frm.OptDomFiscal, 0);
}

// An order number of exactly 8 characters that reads as 0.
bool ordenCero(const CajaTexto *orden)
{
    // "00000000" is caught here; a shorter zero is left to ordenIncorrecto.
    return orden->text().size() == 8 && Notacion::numero(orden->text()) == 0;
}

bool ordenIncorrecto(const CajaTexto *orden)
{
    // Blank, or any length other than 8.
    return Notacion::enBlanco(orden->text()) || orden->text().size() != 8;
}

// Two totals of the trial balance that must agree, and the message naming both.
R totalesDistintos(const Evaluacion &ev, const QString &inicio, balance::Columna uno, const QString &medio,
                   balance::Columna otro)
{
    // The two totals are compared exactly and, when they differ, both are written through
    // TextoDecimal, that is as ten-thousandths.
    const auto &a = ev.frm.aTotBalance;
    if (a[uno] == a[otro])
        return std::nullopt;
    return inicio + TextoDecimal(a[uno]) + medio + TextoDecimal(a[otro]);
}

qint64 moneda(double valor)
{
    // Amounts to ten-thousandths, halves rounded away from zero: 1.23456 gives 12346.
    return std::llround(valor * 10000.0);
}

} // namespace

// Each pon registers a rule's id, code, test and, where given, its fixed message. A test returns
// no text when the rule holds, as the trial-balance and income-tax tests show.
void ReglasIdentificacion(Regla *t)
{
    // ---- General data: the telephone ----------------------------------------------------------
    pon(t, IdRegla::DG1, "DG1", [](Evaluacion &ev, const Regla &r) -> R {
        // An empty telephone is not caught by this length test.
        const qsizetype n = telefono(ev).size();
        return si(n >= 1 && n <= 5, r);
    }, kDatosGenerales + QStringLiteral("Ingrese su número de teléfono o un número de referencia"));
    pon(t, IdRegla::DG2, "DG2", [](Evaluacion &ev, const Regla &r) -> R {
        const QString tel = telefono(ev);
        // Eight characters are allowed only for a number starting with 9: "12345678" fails.
        return si(tel.size() == 8 && tel.at(0) != u'9', r);
    }, kDatosGenerales + QStringLiteral("El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos"));
    pon(t, IdRegla::DG3, "DG3", [](Evaluacion &ev, const Regla &r) -> R {
        const QString tel = telefono(ev);
        // A number starting with 9 needs at least 7 characters: "912345" fails; a 6-character
        // number without 9 passes all three rules.
        return si(tel.startsWith(u'9') && tel.size() < 7, r);
    }, kDatosGenerales + QStringLiteral("El celular debe ser de 8 ó 7 dígitos"));

    // ---- Exoneration, agreements, others ----------------------------------------------------------
    pon(t, IdRegla::EX1, "EX1", [](Evaluacion &ev, const Regla &r) -> R {
        // Unanswered counts only while its first option is enabled, so a disabled question is not
        // asked.
        return si(Notacion::sinRespuesta(ev.frm.OptAgraria) && Notacion::habilitado(ev.frm.OptAgraria->boton(0)), r);
    }, kExoneracion + QStringLiteral("Indique si esta acogido o no a la ley de prom. agraria"));
    pon(t, IdRegla::EX2, "EX2", [](Evaluacion &ev, const Regla &r) -> R {
        // Acceptance chosen but the period date still shows the empty mask.
        return si(Notacion::elegida(ev.frm.OptAgraria, 1)
                      && Frm869::dateText(ev.frm.MkePeriodo) == ui::MaskedDateBox::emptyText(),
                  r);
    }, kExoneracion + QStringLiteral("Registre la fecha de presentación del formulario de acogimiento al Sector Agrario"));
    pon(t, IdRegla::EX3, "EX3", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::sinRespuesta(ev.frm.OptTipoCont) && Notacion::habilitado(ev.frm.OptTipoCont->boton(0)), r);
    }, kExoneracion + QStringLiteral("Indique si esta exonerado totalmente del impuesto a la renta."));
    pon(t, IdRegla::EX4, "EX4", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::elegida(ev.frm.OptTipoCont, 1) && Notacion::enBlanco(ev.frm.TxtBaseLegal->text()), r);
    }, kExoneracion + QStringLiteral("Registre la base legal."));
    pon(t, IdRegla::EX5, "EX5", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::elegida(ev.frm.OptTipoCont, 1) && Notacion::habilitado(ev.frm.TxtNumOrdenF3847)
                      && ordenIncorrecto(ev.frm.TxtNumOrdenF3847),
                  r);
    }, kExoneracion
           + QStringLiteral("Registre correctamente el número de orden del formulario de Exoneración al Imp. a la Renta."));
    pon(t, IdRegla::EX6, "EX6", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::elegida(ev.frm.OptTipoCont, 1) && ordenCero(ev.frm.TxtNumOrdenF3847), r);
    }, kExoneracion
           + QStringLiteral("El número de orden del formulario de Exoneración al Imp. a la Renta no puede ser 0."));
    pon(t, IdRegla::EX7, "EX7", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::sinRespuesta(ev.frm.OptConvEstab) && Notacion::habilitado(ev.frm.OptConvEstab->boton(0)),
                  r);
    }, kExoneracion + QStringLiteral("Especifique si tiene convenio de estabilidad."));
    pon(t, IdRegla::EX8, "EX8", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::elegida(ev.frm.OptConvEstab, 1) && ordenIncorrecto(ev.frm.TxtNumOrdenF3859), r);
    }, kExoneracion
           + QStringLiteral("Registre correctamente el número de orden del formulario del Convenio de Estabilidad."));
    pon(t, IdRegla::EX9, "EX9", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::elegida(ev.frm.OptConvEstab, 1) && ordenCero(ev.frm.TxtNumOrdenF3859), r);
    }, kExoneracion + QStringLiteral("El número de orden del formulario de Convenio de estabilidad no puede ser 0."));
    pon(t, IdRegla::EX10, "EX10", [](Evaluacion &ev, const Regla &r) -> R {
        // Unlike EX1, EX3 and EX7, this question is required whether or not it is enabled.
        return si(Notacion::sinRespuesta(ev.frm.OptDomiciliado), r);
    }, kExoneracion + QStringLiteral("Indique la condición de domicilio."));

    // ---- Amazon regime ----------------------------------------------------------------------------
    pon(t, IdRegla::AM1, "AM1", [](Evaluacion &ev, const Regla &r) -> R {
        // Any answer on the zone makes the Ubigeo required.
        return si(!Notacion::sinRespuesta(ev.frm.OptZona) && Notacion::enBlanco(ev.frm.TxtUbigeo->text()), r);
    }, kAmazonia + QStringLiteral("Registre el Ubigeo"));
    pon(t, IdRegla::AM2, "AM2", [](Evaluacion &ev, const Regla &r) -> R {
        return si(Notacion::habilitado(ev.frm.Frame21) && amazoniaVisible(ev)
                      && Notacion::sinRespuesta(ev.frm.OptUbicAmazonia),
                  r);
    }, kAmazonia + QStringLiteral("Señale si esta ubicado en la amazonía"));
    pon(t, IdRegla::AM3, "AM3", [](Evaluacion &ev, const Regla &r) -> R {
        return si(amazoniaVisible(ev) && Notacion::elegida(ev.frm.OptUbicAmazonia, 0)
                      && Notacion::sinRespuesta(ev.frm.OptLeyAmazonia),
                  r);
    }, kAmazonia + QStringLiteral("Señale si esta ubicado en la amazonia"));
    pon(t, IdRegla::AM4, "AM4", [](Evaluacion &ev, const Regla &r) -> R {
        return si(amazoniaVisible(ev) && enAmazonia(ev) && Notacion::sinRespuesta(ev.frm.OptDomFiscal), r);
    }, kAmazonia
           + QStringLiteral("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar "
                            "donde tiene su administración y contabilidad."));
    pon(t, IdRegla::AM5, "AM5", [](Evaluacion &ev, const Regla &r) -> R {
        return si(registroRequerido(ev) && Notacion::enBlanco(ev.frm.TxtOfReg->text()), r);
    }, kAmazonia + QStringLiteral("Ingrese la oficina registral de registros publicos"));
    pon(t, IdRegla::AM6, "AM6", [](Evaluacion &ev, const Regla &r) -> R {
        return si(registroRequerido(ev) && Notacion::enBlanco(ev.frm.TxtFicha->text()), r);
    }, kAmazonia + QStringLiteral("Ingrese el tomo o ficha de registros publicos"));
    pon(t, IdRegla::AM7, "AM7", [](Evaluacion &ev, const Regla &r) -> R {
        return si(registroRequerido(ev) && Notacion::enBlanco(ev.frm.TxtFolio->text()), r);
    }, kAmazonia + QStringLiteral("Ingrese el folio de registros publicos"));
    pon(t, IdRegla::AM8, "AM8", [](Evaluacion &ev, const Regla &r) -> R {
        return si(registroRequerido(ev) && Notacion::enBlanco(ev.frm.TxtAsiento->text()), r);
    }, kAmazonia + QStringLiteral("Ingrese el asiento de registros publicos"));
    pon(t, IdRegla::AM9, "AM9", [](Evaluacion &ev, const Regla &r) -> R {
        return si(registroRequerido(ev) && Notacion::enBlanco(ev.frm.TxtActFijAmazonia->text()), r);
    }, kAmazonia + QStringLiteral("Ingrese el monto de activos fijos ubicados en la amazonía"));

    // ---- Trial balance: its presence, then its totals by pairs -----------------------------------
    pon(t, IdRegla::BC1, "BC1", [](Evaluacion &ev, const Regla &r) -> R { return si(!ev.hayDatosBalance, r); },
        QStringLiteral("Debe ingresar información en el balance de comprobación histórico"));
    // The trial-balance pair rules give pon no fixed message: the message is built with both
    // totals.
    pon(t, IdRegla::BC2, "BC2", [](Evaluacion &ev, const Regla &) -> R {
        return totalesDistintos(ev, QStringLiteral("El total sumas del mayor no son iguales. Debe = "), balance::summay_d,
                                QStringLiteral(" y Haber = "), balance::summay_h);
    });
    pon(t, IdRegla::BC3, "BC3", [](Evaluacion &ev, const Regla &) -> R {
        return totalesDistintos(ev, QStringLiteral("El total saldos al 31/12/2004 no son iguales. Deudor = "),
                                balance::saldos_d, QStringLiteral(" Acreedor = "), balance::saldos_a);
    });
    pon(t, IdRegla::BC4, "BC4", [](Evaluacion &ev, const Regla &) -> R {
        return totalesDistintos(ev, QStringLiteral("El total transferencias y cancelaciones no son iguales. Debe = "),
                                balance::trancan_d, QStringLiteral(" Haber = "), balance::trancan_h);
    });
    pon(t, IdRegla::BC5, "BC5", [](Evaluacion &ev, const Regla &) -> R {
        return totalesDistintos(ev, QStringLiteral("El total cuentas de balance no son iguales. Activo = "),
                                balance::cuebal_a, QStringLiteral(" Pasivo = "), balance::cuebal_p);
    });
    pon(t, IdRegla::BC6, "BC6", [](Evaluacion &ev, const Regla &) -> R {
        return totalesDistintos(ev, QStringLiteral("El total resultados por naturaleza no son iguales. Pérdidas = "),
                                balance::resnat_p, QStringLiteral(" Ganancias = "), balance::resnat_g);
    });
    pon(t, IdRegla::BC7, "BC7", [](Evaluacion &ev, const Regla &) -> R {
        return totalesDistintos(ev, QStringLiteral("El total Determinación del REI no son iguales. Debe = "),
                                balance::rei_d, QStringLiteral(" Haber = "), balance::rei_h);
    });

    // ---- Income tax: box 150 at most 20% of 106 - 108, in currency ------------------------------
    pon(t, IdRegla::IR1, "IR1", [](Evaluacion &ev, const Regla &) -> R {
        // Box 150 may not exceed 20% of |106| - |108|, all in ten-thousandths; for 1000 and 300
        // the difference is 7,000,000 and the limit 1,400,000, shown as "140".
        const qint64 diferencia = moneda(std::fabs(ev.n.importe(106)) - std::fabs(ev.n.importe(108)));
        // x 0.2 in ten-thousandths, halves to even as currency rounds.
        qint64 limite = diferencia * 2 / 10;
        // The remainder of the x 0.2 division rounds the limit: a difference of 9 gives 18/10 = 1,
        // remainder 8, so the limit becomes 2.
        const qint64 resto = diferencia * 2 % 10;
        if (std::llabs(resto) > 5 || (std::llabs(resto) == 5 && limite % 2 != 0))
            limite += resto > 0 ? 1 : -1;
        // When |108| exceeds |106| the limit is 0, so any nonzero box 150 fails.
        if (limite < 0)
            limite = 0;
        // The sign of box 150 is ignored; only its size is held against the limit.
        if (moneda(std::fabs(ev.n.importe(150))) <= limite)
            return std::nullopt;
        return QStringLiteral("Impuesto a la Renta : El valor de la casilla 150 no podrá ser mayor al 20% de la casilla "
                              "106 - casilla 108 : monto = ")
               + TextoDecimal(limite);
    });
}

} // namespace declaracion
