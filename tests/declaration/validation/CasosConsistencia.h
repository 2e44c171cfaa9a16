/*
 * Builds the case tables that the ValidacionFixture tests go through. Each Caso names a situation,
 * holds a change to make on an opened Frm869 (nullptr in one case) and lists the messages it
 * expects, and a few add flags. Each casos method starts an empty vector, appends literal tables
 * through agrega and returns it, so each call yields fresh cases. Most changes set boxes or
 * options on the form. balance, vehiculos, detalle and sinUit2003 instead write the database
 * through ejecuta when the change runs. Expected texts join a section prefix such as kDeuda to the
 * rule's own words.
 */
#pragma once
// The tables of cases of the consistency rules, group by group: what Validar lists for each,
// and, by the same cases, what Grabar's completeness check answers.

#include "tests/declaration/validation/ValidacionFixture.h"

#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "platform/db/Database.h"

#include <QGroupBox>

namespace {

// Section prefixes of the expected messages: an expected text is prefix plus rule, as in kDeuda +
// "Indique la forma de pago.". Texts of the ITF and trial-balance rules carry no prefix.
const QString kTelefono = QStringLiteral("Identificación-Datos Generales : ");
const QString kExo = QStringLiteral("Identificación-Exoneración, Convenios, Otros : ");
const QString kAma = QStringLiteral("Identificación-Régimen de la Amazonía y Frontera : ");
const QString kCompl = QStringLiteral("Información Complementaria : ");
const QString kInv = QStringLiteral("Información Complementaria-Inversión en la Amazonía : ");
const QString kDeuda = QStringLiteral("Determinación de la Deuda : ");

} // namespace

// Adds case builders to ValidacionFixture. Cambio is the edit a case makes to the form, and Filas
// pairs an SQL column list with the matching values list.
class CasosConsistencia : public ValidacionFixture {
protected:
    using Cambio = std::function<void(Frm869 &)>;
    using Filas = std::vector<std::pair<const char *, const char *>>;

    // Runs raw SQL on the fixture's database. Callers paste values into the text, so each value
    // brings its own quotes, as in '1011', and NULL is written bare.
    void ejecuta(const QString &sql) { database()->Execute(sql); }

    // The working trial balance replaced by these rows (columns after codigo, and their values),
    // its page shown or hidden. The opening seeds it: the rows are written afterwards.
    Cambio balance(bool visible, Filas filas)
    {
        // filas is captured by copy, so the change still holds the rows when the fixture applies
        // it after balance has returned. The delete runs before the inserts.
        return [this, visible, filas](Frm869 &f) {
            ejecuta(QStringLiteral("DELETE * FROM TMPF971BALANCE"));
            // Each pair holds the columns after codigo and a values list that begins with codigo.
            // {"summay_d", "'1011', '5'"} becomes INSERT INTO TMPF971BALANCE (codigo, summay_d)
            // VALUES ('1011', '5').
            for (const auto &[columnas, valores] : filas)
                ejecuta(QStringLiteral("INSERT INTO TMPF971BALANCE (codigo, ") + QString::fromLatin1(columnas)
                        + QStringLiteral(") VALUES (") + QString::fromLatin1(valores) + QStringLiteral(")"));
            // With tab 3 of SSTab3 hidden, the "page hidden" case expects no message even though a
            // summay_d row exists.
            Frm869::setTabVisible(f.SSTab3, 3, visible);
        };
    }

    // The working vehicle list replaced by n rows of the declarant, and boxes 876 and 877. The
    // opening loads it: the rows are written afterwards.
    Cambio vehiculos(int filas, const char *c876, const char *c877)
    {
        // c876 and c877 are captured as raw pointers and read when the change runs. Every caller
        // here passes string literals, which last for the whole program.
        return [this, filas, c876, c877](Frm869 &f) {
            ejecuta(QStringLiteral("DELETE * FROM TMPF971VEHIC"));
            // Each row belongs to the declarant kRuc for 2004, form 0971, category A2, with plates
            // P-0, P-1 and so on. So n rows count as n vehicles against box 877.
            for (int i = 0; i < filas; ++i)
                ejecuta(QStringLiteral("INSERT INTO TMPF971VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, "
                                       "cod_categ, des_placa) VALUES (6, '")
                        + QString::fromLatin1(kRuc) + QStringLiteral("', '2004', '0971', 0, 'A2', 'P-")
                        + QString::number(i) + QStringLiteral("')"));
            // Box 876 holds the prior year's net income: left empty it yields ic10. Box 877 holds
            // the vehicle total: empty yields ic12, and a total unequal to the row count yields
            // ic13.
            f.setBoxText(876, QString::fromLatin1(c876));
            f.setBoxText(877, QString::fromLatin1(c877));
        };
    }
    // Appends a group's cases after those already gathered, in the table's order.
    static void agrega(std::vector<Caso> &todos, const std::vector<Caso> &tabla)
    {
        todos.insert(todos.end(), tabla.begin(), tabla.end());
    }

    std::vector<Caso> casosRectificacionSoloDelITF();
    std::vector<Caso> casosTelefono();
    std::vector<Caso> casosExoneracionYConvenios();
    std::vector<Caso> casosRegimenDeLaAmazonia();
    std::vector<Caso> casosBalanceDeComprobacion();
    std::vector<Caso> casosLimiteDeLaCasilla150();
    std::vector<Caso> casosEstadosFinancieros();
    std::vector<Caso> casosSinActivoAjustado();
    std::vector<Caso> casosCasillasParesYAlternas();
    std::vector<Caso> casosDetalleContra3UIT();
    std::vector<Caso> casosDeuda();
    std::vector<Caso> casosInformacionComplementaria();
    std::vector<Caso> casosVehiculosYSocios();
    std::vector<Caso> casosITF();
};

// The change blanks more than its four messages cover. Clearing OptDomiciliado or emptying box 226
// each brings a message in other groups, yet neither is expected here.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosRectificacionSoloDelITF()
{
    std::vector<Caso> todos;
    // Only the general data, the payment, box 181 and the ITF are looked at.
    agrega(todos, {{"ITF alone",
            [](Frm869 &f) {
                // Option 1 of OptRectifica, Renta unchecked and ITF checked together make the
                // combination this case calls ITF alone.
                f.OptRectifica->selecciona(1);
                f.ChkRenta->setChecked(false);
                f.ChkITF->setChecked(true);
                // A five-digit number, which casosTelefono shows brings the first telephone
                // message.
                f.TxtTelefono->setText(QStringLiteral("12345"));
                // Box 181 is enabled and blank, which casosDeuda shows asks for 181. Box 180 is
                // blank too, but no 180 message is expected.
                f.setBoxEnabled(181, true);
                f.setBoxText(181, QString());
                f.setBoxText(180, QString());
                // X is no form of payment, as the first case of casosDeuda shows.
                f.setTipoPago(QStringLiteral("X"));
                f.OptDomiciliado->limpia();
                f.setBoxText(226, QString());
                // Option 1 of OptITF with box 155 blank brings the 155 message, as in casosITF.
                f.OptITF->selecciona(1);
                f.setBoxText(155, QString());
            },
            {kTelefono + QStringLiteral("Ingrese su número de teléfono o un número de referencia"),
             kDeuda + QStringLiteral("Indique la forma de pago."),
             kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 181)"),
             QStringLiteral("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).")}}});
    return todos;
}

// The expected lists trace the rules by length and first digit. 12345 gives dg1 and 91234 gives
// dg1 and dg3. 912345 gives dg3 only and 81234567 gives dg2. 91234567, 1234567 and an empty field
// give nothing.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosTelefono()
{
    std::vector<Caso> todos;
    const QString dg1 = kTelefono + QStringLiteral("Ingrese su número de teléfono o un número de referencia");
    const QString dg2 =
        kTelefono + QStringLiteral("El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos");
    const QString dg3 = kTelefono + QStringLiteral("El celular debe ser de 8 ó 7 dígitos");
    // tel returns a change that types the given literal into TxtTelefono when it runs.
    const auto tel = [](const char *t) { return [t](Frm869 &f) { f.TxtTelefono->setText(QString::fromLatin1(t)); }; };
    agrega(todos, {{"12345", tel("12345"), {dg1}},
           {"91234", tel("91234"), {dg1, dg3}},
           {"912345", tel("912345"), {dg3}},
           {"81234567", tel("81234567"), {dg2}},
           {"91234567", tel("91234567"), {}},
           {"1234567", tel("1234567"), {}},
           {"empty", tel(""), {}}});
    return todos;
}

// Each case breaks one exoneration field. Two spaces in TxtBaseLegal count as no legal basis and
// also bring ic15, the partners' message.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosExoneracionYConvenios()
{
    std::vector<Caso> todos;
    const QString ic15 = kCompl
                         + QStringLiteral("Debe consignar información de los principales socios, asociados, "
                                          "participacionistas y otros.");
    // Eight zeros are refused as zero, while seven digits are refused as badly entered, so value
    // and length get different messages.
    agrega(todos, {{"eight zeros",
            [](Frm869 &f) { f.TxtNumOrdenF3847->setText(QStringLiteral("00000000")); },
            {kExo + QStringLiteral("El número de orden del formulario de Exoneración al Imp. a la Renta no puede ser 0.")}},
           {"seven digits",
            [](Frm869 &f) { f.TxtNumOrdenF3847->setText(QStringLiteral("1234567")); },
            {kExo + QStringLiteral("Registre correctamente el número de orden del formulario de Exoneración al Imp. a "
                                   "la Renta.")}},
           {"agrarian unanswered",
            [](Frm869 &f) {
                f.OptAgraria->limpia();
                // The case both clears OptAgraria and enables its option 0 before expecting the
                // unanswered message.
                f.OptAgraria->setHabilitado(0, true);
            },
            {kExo + QStringLiteral("Indique si esta acogido o no a la ley de prom. agraria")}},
           {"agrarian without date",
            [](Frm869 &f) {
                f.OptAgraria->selecciona(1);
                // Option 1 with an empty date in MkePeriodo asks for the filing date of the
                // agrarian form.
                Frm869::setDateText(f.MkePeriodo, QString());
            },
            {kExo + QStringLiteral("Registre la fecha de presentación del formulario de acogimiento al Sector "
                                   "Agrario")}},
           {"no legal basis",
            [](Frm869 &f) { f.TxtBaseLegal->setText(QStringLiteral("  ")); },
            {kExo + QStringLiteral("Registre la base legal."), ic15}},
           {"agreement without order",
            [](Frm869 &f) {
                // Option 1 of OptConvEstab with eight zeros in TxtNumOrdenF3859 matches the first
                // case, but for the stability agreement's form.
                f.OptConvEstab->selecciona(1);
                f.TxtNumOrdenF3859->setText(QStringLiteral("00000000"));
            },
            {kExo + QStringLiteral("El número de orden del formulario de Convenio de estabilidad no puede ser 0.")}},
           {"domicile unanswered",
            [](Frm869 &f) { f.OptDomiciliado->limpia(); },
            {kExo + QStringLiteral("Indique la condición de domicilio.")}}});
    return todos;
}

// Only cases that show page 2 of SSTab2 expect the located and law messages. The same unanswered
// OptUbicAmazonia with that page hidden expects nothing. The zone case sets no visibility.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosRegimenDeLaAmazonia()
{
    std::vector<Caso> todos;
    // visible shows page 2 of SSTab2, and the cases capture it by copy.
    const auto visible = [](Frm869 &f) { Frm869::setTabVisible(f.SSTab2, 2, true); };
    // The five registry texts are expected when OptDomFiscal is unanswered or at option 1. At
    // option 0 none is expected.
    const QStringList registro = {kAma + QStringLiteral("Ingrese la oficina registral de registros publicos"),
                                  kAma + QStringLiteral("Ingrese el tomo o ficha de registros publicos"),
                                  kAma + QStringLiteral("Ingrese el folio de registros publicos"),
                                  kAma + QStringLiteral("Ingrese el asiento de registros publicos"),
                                  kAma + QStringLiteral("Ingrese el monto de activos fijos ubicados en la amazonía")};
    const QString am4 = kAma
                        + QStringLiteral("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide "
                                         "con el lugar donde tiene su administración y contabilidad.");
    agrega(todos, {{"zone without geographic code",
            [](Frm869 &f) {
                // Option 0 of OptZona with an empty TxtUbigeo asks for the geographic code.
                f.OptZona->selecciona(0);
                f.TxtUbigeo->setText(QString());
            },
            {kAma + QStringLiteral("Registre el Ubigeo")}},
           {"located unanswered",
            [=, this](Frm869 &f) {
                visible(f);
                f.Frame21->setEnabled(true);
                f.OptUbicAmazonia->limpia();
            },
            {kAma + QStringLiteral("Señale si esta ubicado en la amazonía")}},
           {"located unanswered, page hidden",
            [](Frm869 &f) {
                Frm869::setTabVisible(f.SSTab2, 2, false);
                f.OptUbicAmazonia->limpia();
            },
            {}},
           {"law unanswered",
            [=, this](Frm869 &f) {
                visible(f);
                // This text differs from the located one only in the accent of amazonía, so each
                // case shows which rule fired.
                f.OptUbicAmazonia->selecciona(0);
                f.OptLeyAmazonia->limpia();
            },
            {kAma + QStringLiteral("Señale si esta ubicado en la amazonia")}},
           {"under the law, domicile unanswered",
            [=, this](Frm869 &f) {
                visible(f);
                // With the domicile unanswered under the law, am4 comes first and the five
                // registry texts follow.
                f.OptLeyAmazonia->selecciona(1);
                f.OptDomFiscal->limpia();
            },
            QStringList{am4} + registro},
           {"domicile there, registry blank",
            [=, this](Frm869 &f) {
                visible(f);
                f.OptLeyAmazonia->selecciona(1);
                f.OptDomFiscal->selecciona(1);
            },
            registro},
           {"domicile elsewhere",
            [=, this](Frm869 &f) {
                visible(f);
                f.OptLeyAmazonia->selecciona(1);
                f.OptDomFiscal->selecciona(0);
            },
            {}}});
    return todos;
}

// The expected totals show each pair of columns summed over all rows, and each unequal pair is
// reported with both sums.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosBalanceDeComprobacion()
{
    std::vector<Caso> todos;
    const QString bc1 = QStringLiteral("Debe ingresar información en el balance de comprobación histórico");
    // Row 1011 holds the debits and row 4011 the matching credits: summay 250.75 and trancan 10 on
    // each side, so every pair matches and saldos stay 0 against 0. Four column names take five
    // values because codigo comes first.
    const Filas cuadrado = {{"summay_d, summay_h, trancan_d, trancan_h", "'1011', '250.75', NULL, '10', NULL"},
                            {"summay_d, summay_h, trancan_d, trancan_h", "'4011', NULL, '250.75', NULL, '10'"}};
    Filas descuadrado = cuadrado;
    // Adding row 6011 gives the expected totals. summay: Debe 250.75 + 749.75 = 1000.5 against
    // 250.75. saldos: 0.5 against 0. trancan: Debe 10 + 7 = 17 against 10. The row also gives
    // Activo -3, Ganancias 2.25 and REI Debe 7. Its adiciones value 99 shows in no message.
    descuadrado.push_back({"summay_d, saldos_d, trancan_d, cuebal_a, resnat_g, adiciones, rei_d",
                           "'6011', '749.75', '0.5', '7', '-3', '2.25', '99', '7'"});

    // With the page hidden, a row that is data yields nothing. With the page shown and no rows,
    // bc1 appears.
    agrega(todos, {{"page hidden", balance(false, {{"summay_d", "'1011', '5'"}}), {}},
           {"page shown, balance empty", balance(true, {}), {bc1}},
           {"balanced", balance(true, cuadrado), {}},
           {"unequal totals",
            balance(true, descuadrado),
            {QStringLiteral("El total sumas del mayor no son iguales. Debe = 1000.5 y Haber = 250.75"),
             QStringLiteral("El total saldos al 31/12/2004 no son iguales. Deudor = 0.5 Acreedor = 0"),
             QStringLiteral("El total transferencias y cancelaciones no son iguales. Debe = 17 Haber = 10"),
             QStringLiteral("El total cuentas de balance no son iguales. Activo = -3 Pasivo = 0"),
             QStringLiteral("El total resultados por naturaleza no son iguales. Pérdidas = 0 Ganancias = 2.25"),
             QStringLiteral("El total Determinación del REI no son iguales. Debe = 7 Haber = 0")}},
           // Derived columns alone are no data.
           {"derived columns only", balance(true, {{"saldos_d, saldos_a", "'1011', '12.3456', '12.3456'"}}), {bc1}}});
    return todos;
}

// The limit is 20% of 106 minus 108, printed with its decimals. 12,347 x 0.2 = 2469.4, so 2469
// passes and 2470 fails. With 106 at 0 the limit is 0, and 5 fails.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosLimiteDeLaCasilla150()
{
    std::vector<Caso> todos;
    const auto prefijo = QStringLiteral("Impuesto a la Renta : El valor de la casilla 150 no podrá ser mayor al 20% de "
                                        "la casilla 106 - casilla 108 : monto = ");
    const auto caso = [](const char *c106, const char *c150) {
        return [c106, c150](Frm869 &f) {
            f.setBoxText(106, QString::fromLatin1(c106));
            f.setBoxText(150, QString::fromLatin1(c150));
            // Box 230 at 9,999 stays above every 150 here, so the rule that 230 may not be below
            // 150 adds no message.
            f.setBoxText(230, QStringLiteral("9,999"));
            // The asserts confirm 106 keeps the typed text and 108 reads 0, so the limit rests on
            // 106 alone. A failing ASSERT leaves the change early.
            ASSERT_EQ(f.boxText(106), QString::fromLatin1(c106));
            ASSERT_EQ(vb::Val(vb::Format(f.boxText(108), QStringLiteral("###########0"))), 0);
        };
    };
    agrega(todos, {{"2469 passes", caso("12,347", "2,469"), {}},
           {"2470 fails", caso("12,347", "2,470"), {prefijo + QStringLiteral("2469.4")}},
           {"limit 0", caso("0", "5"), {prefijo + QStringLiteral("0")}}});
    return todos;
}

// Where a rule needs balanced totals, a case copies 358 into 330 (and 458 into 430), so the totals
// rule adds nothing.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosEstadosFinancieros()
{
    std::vector<Caso> todos;
    const QString pp = QStringLiteral("Estados Financieros-Pasivo y Patrimonio : ");
    const QString ef56 = QStringLiteral("Debe ingresar algun valor en Estado de Ganancias y Pérdidas");
    // vacia copies the initializer_list into a vector, because the list's backing array ends with
    // the call while the change runs later.
    const auto vacia = [](std::initializer_list<int> cajas) {
        return [cajas = std::vector<int>(cajas)](Frm869 &f) {
            for (int n : cajas)
                f.setBoxText(n, QString());
        };
    };
    agrega(todos, {{"354 without profit and loss",
            [](Frm869 &f) {
                // Blank 461 with 354 at 0 gives three messages: the profit-and-loss one, the one
                // pairing 354 with 455 or 454, and ef56.
                f.setBoxText(461, QString());
                f.setBoxText(354, QStringLiteral("0"));
            },
            {pp + QStringLiteral("Si existe la casilla 354 ó 355 debe existir información en el Estado de Ganancias y "
                                 "Perdidas"),
             pp + QStringLiteral("Ingrese valor en las casillas 354 y (455 o 454)"), ef56}},
           {"no liability nor equity",
            vacia({331, 431, 344, 444}),
            {pp + QStringLiteral("Ingrese información en el Pasivo y/o Patrimonio")}},
           {"no equity",
            vacia({344, 444}),
            {pp + QStringLiteral("Ingrese información en el Pasivo y/o Patrimonio")}},
           {"totals differ",
            [](Frm869 &f) {
                // 100 against (100) breaks both the historical and the adjusted totals.
                f.setBoxText(330, QStringLiteral("100"));
                f.setBoxText(430, QStringLiteral("(100)"));
            },
            {pp + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Histórico)"),
             pp + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Ajustado)")}},
           {"230 below 150",
            [](Frm869 &f) {
                // Box 230 at 999 is below 150 at 1,000. The next case, with 150 at -1,000 and 230
                // at 1,000, passes, so the comparison ignores signs.
                f.setBoxText(106, QStringLiteral("100,000"));
                f.setBoxText(150, QStringLiteral("1,000"));
                f.setBoxText(230, QStringLiteral("999"));
            },
            {QStringLiteral("La casilla 230 ubicada en Información Complementaria no puede ser menor a la casilla 150 "
                            "ubicada en Impuesto a la Renta")}},
           {"230 against 150 in absolute values",
            [](Frm869 &f) {
                f.setBoxText(106, QStringLiteral("100,000"));
                f.setBoxText(150, QStringLiteral("-1,000"));
                f.setBoxText(230, QStringLiteral("1,000"));
            },
            {}},
           {"348 and 448 under a special regime",
            [](Frm869 &f) {
                // Filling both 348 and 448 brings the 348 message. 330 takes 358's text so the
                // asset totals add none.
                f.setBoxText(348, QStringLiteral("1"));
                f.setBoxText(448, QStringLiteral("0"));
                f.setBoxText(330, f.boxText(358));
            },
            {pp + QStringLiteral("No debe existir información en la Casilla 348")}},
           {"448 domiciled, no other regime",
            [](Frm869 &f) {
                // Option 0 of OptTipoCont, both totals copied and partner 0 filled by
                // socioCompleto mean neither the totals rule nor ic15 fires. With 448 at 1, no
                // message is left.
                f.OptTipoCont->selecciona(0);
                f.setBoxText(348, QStringLiteral("1"));
                f.setBoxText(448, QStringLiteral("1"));
                f.setBoxText(330, f.boxText(358));
                f.setBoxText(430, f.boxText(458));
                socioCompleto(f, 0);
            },
            {}},
           {"box 113 blank and unlocked",
            [](Frm869 &f) {
                // A blank 113 is asked for only while it is unlocked. The next case locks it and
                // expects nothing.
                f.setBoxText(113, QString());
                f.setBoxLocked(113, false);
            },
            {QStringLiteral("Impuesto a la Renta : Debe ingresar valor en la casilla 113")}},
           {"box 113 blank and locked",
            [](Frm869 &f) {
                f.setBoxText(113, QString());
                f.setBoxLocked(113, true);
            },
            {}}});
    return todos;
}

// The only case with no change (nullptr) and a trailing false flag.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosSinActivoAjustado()
{
    std::vector<Caso> todos;
    // Any change of an asset box fills the asset assistants' boxes again: only a declaration
    // whose assets were never touched has them all empty.
    todos.push_back(
        {"no asset typed", nullptr, {QStringLiteral("Estados Financieros-Activo : Ingrese información en el Activo")}, false});
    return todos;
}

// A box holding 0 counts as filled and an empty one does not: 300 at 0 beside an empty 400, or 449
// at 0 alone, each asks for the pair.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosCasillasParesYAlternas()
{
    std::vector<Caso> todos;
    const QString par = QStringLiteral("Estados Financieros : Ingrese valor en las casillas ");
    agrega(todos, {{"300 with 0, 400 empty",
            [](Frm869 &f) { f.setBoxText(400, QString()); },
            {par + QStringLiteral("300 y 400")}},
           {"order 325, 327, 328, 326",
            [](Frm869 &f) {
                // With 326 and 327 set, the 327 message comes before the 326 one, the order given
                // in the case name.
                f.setBoxText(326, QStringLiteral("0"));
                f.setBoxText(327, QStringLiteral("0"));
            },
            {par + QStringLiteral("327 y 427"), par + QStringLiteral("326 y 426")}},
           {"adjusted alone",
            [](Frm869 &f) { f.setBoxText(449, QStringLiteral("0")); },
            {par + QStringLiteral("349 y 449")}},
           {"352 alone",
            [](Frm869 &f) { f.setBoxText(352, QStringLiteral("0")); },
            {QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las casillas 352 y (453 o 452)")}},
           {"352 with both",
            [](Frm869 &f) {
                // Box 352 with both 452 and 453 filled is refused. With only 453 it passes.
                for (int n : {352, 452, 453})
                    f.setBoxText(n, QStringLiteral("0"));
            },
            {QStringLiteral("Solo debe Ingresar valor en una de las dos casillas (453 o 452)")}},
           {"352 with one",
            [](Frm869 &f) {
                for (int n : {352, 453})
                    f.setBoxText(n, QStringLiteral("0"));
            },
            {}},
           {"455 alone",
            [](Frm869 &f) { f.setBoxText(455, QStringLiteral("0")); },
            {QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las casillas 455 y (354 o 355)")}}});
    return todos;
}

// Box 301 at 9601 passes, while rows of 9600 and 1 bring ef9. Rows of type 99, with a NULL saldo,
// of box 302 or of another RUC add nothing.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosDetalleContra3UIT()
{
    std::vector<Caso> todos;
    // The opening loads the working copy: each case writes its detail rows afterwards.
    struct Fila {
        const char *ruc, *casilla;
        int tipo;
        const char *saldo;
    };
    // detalle copies the rows into the change. It clears TMPF971CASEF first so only these rows
    // exist.
    const auto detalle = [this](std::vector<Fila> filas) {
        return [this, filas](Frm869 &) {
            ejecuta(QStringLiteral("DELETE * FROM TMPF971CASEF"));
            // orden numbers the rows 1, 2 and so on as nro_doc, so each row has its own document
            // number.
            int orden = 0;
            for (const Fila &r : filas)
                ejecuta(QStringLiteral("INSERT INTO TMPF971CASEF (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, "
                                       "casilla, tipo_doc, nro_doc, saldo) VALUES (6, '")
                        + QString::fromLatin1(r.ruc) + QStringLiteral("', '2004', '0971', 0, '")
                        + QString::fromLatin1(r.casilla) + QStringLiteral("', ") + QString::number(r.tipo)
                        + QStringLiteral(", '") + QString::number(++orden) + QStringLiteral("', ")
                        + QString::fromLatin1(r.saldo) + QStringLiteral(")"));
        };
    };
    const QString ef9 = QStringLiteral("Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe "
                                       "información ingresada que debe ser mayor a 3 UIT.");
    // The UIT of 2004 is 3200: 3 UIT are 9600.
    agrega(todos, {{"above 3 UIT, type 99, a null, another box",
            detalle({{kRuc, "301", 6, "'9601'"}, {kRuc, "303", 99, "'100'"}, {kRuc, "335", 1, "NULL"}, {kRuc, "302", 1, "'5'"}}),
            {}},
           {"two rows at or below 3 UIT", detalle({{kRuc, "301", 6, "'9600'"}, {kRuc, "337", 6, "'1'"}}), {ef9}},
           {"another declarant's rows", detalle({{"20600987659", "301", 6, "'1'"}}), {}}});
    return todos;
}

// With payment form E, a blank 180 is asked for. Box 181 is asked for only while it is enabled.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosDeuda()
{
    std::vector<Caso> todos;
    const QString dd2 = kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 180)");
    agrega(todos, {{"no form of payment",
            [](Frm869 &f) { f.setTipoPago(QStringLiteral("X")); },
            {kDeuda + QStringLiteral("Indique la forma de pago.")}},
           {"180 empty",
            [](Frm869 &f) {
                f.setBoxText(180, QString());
                f.setTipoPago(QStringLiteral("E"));
            },
            {dd2}},
           // Grabar reads 180 untrimmed: only spaces pass there.
           {"180 blanks",
            [](Frm869 &f) {
                f.setBoxText(180, QStringLiteral("   "));
                f.setTipoPago(QStringLiteral("E"));
            },
            {dd2},
            true,
            true},
           {"181 enabled and blank",
            [](Frm869 &f) {
                f.setBoxEnabled(181, true);
                f.setBoxText(181, QString());
                f.setTipoPago(QStringLiteral("E"));
            },
            {kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 181)")}},
           {"181 disabled and blank",
            [](Frm869 &f) {
                f.setBoxText(181, QString());
                // Once disabled, the blank 181 brings no message.
                f.setBoxEnabled(181, false);
                f.setTipoPago(QStringLiteral("E"));
            },
            {}},
           {"181 enabled inside a disabled page",
            [](Frm869 &f) {
                f.setBoxEnabled(181, true);
                f.setBoxText(181, QString());
                f.setTipoPago(QStringLiteral("E"));
                // Page 4 of SSTab1 is disabled after 181 is enabled, and the 181 message still
                // comes, so the rule follows the box's own enabled state rather than the page's.
                f.SSTab1->widget(4)->setEnabled(false);
            },
            {kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 181)")}}});
    return todos;
}

// Two spaces in 478 count as entered, unlike the legal basis in casosExoneracionYConvenios. The
// bare 209 and 211 cases show that neither alone asks for the accountant.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosInformacionComplementaria()
{
    std::vector<Caso> todos;
    const QString ic2 = kInv + QStringLiteral("Ingrese el Monto Invertido");
    const QString ic7 = kCompl + QStringLiteral("Debe ingresar el código de la zona de colegiatura del contador");
    const QString ic8 = kCompl + QStringLiteral("Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador");
    // pon copies the pairs into a vector for the same reason as vacia, then types each text into
    // its box. An empty text blanks the box.
    const auto pon = [](std::initializer_list<std::pair<int, const char *>> cajas) {
        return [cajas = std::vector<std::pair<int, const char *>>(cajas)](Frm869 &f) {
            for (const auto &[n, t] : cajas)
                f.setBoxText(n, QString::fromUtf8(t));
        };
    };
    // Boxes 231 and 232 without amounts ask for the amount. 232 with amounts (230 = 200, 234 and
    // 235 at 100) still asks for 231. Amounts alone ask for both RUCs.
    agrega(todos, {{"RUCs without amounts", pon({{231, "20600987659"}, {232, "20451877233"}}), {ic2}},
           {"second RUC without amount", pon({{232, "20451877233"}, {230, "200"}, {235, "100"}, {234, "100"}}),
            {kInv + QStringLiteral("Ingrese el número de RUC de Principales Beneficiarios (casilla 231)")}},
           {"amounts without RUCs", pon({{230, "200"}, {234, "100"}, {235, "100"}}),
            {kInv + QStringLiteral("Ingrese el número de RUC de Principales Beneficiarios (casilla 231)"),
             kInv + QStringLiteral("Ingrese el número de RUC (casilla 232)")}},
           {"representative", pon({{226, ""}}), {kCompl + QStringLiteral("Ingrese los datos del Representante Legal")}},
           {"annual income",
            [](Frm869 &f) {
                // Option 1 of OptIngAnual with 215 empty asks for the annual income.
                f.OptIngAnual->selecciona(1);
                f.setBoxText(215, QString());
            },
            {kCompl + QStringLiteral("Ingrese total ingresos anuales (casilla 215)")}},
           {"balance in favour", pon({{138, "(100)"}, {137, ""}}),
            {kDeuda + QStringLiteral("Tiene saldo a favor, indique la opción en la casilla 137")}},
           {"college zone 26 alone", pon({{209, "26"}}), {}},
           {"C.P.C. alone", pon({{211, "1234"}}), {}},
           // 211 and 212 clear each other: the third clause of the accountant is not reachable by typing.
           // Grabar does not ask for the accountant's data.
           {"accountant's RUC", pon({{208, "20451877233"}}), {ic7, ic8}, true, true},
           {"478 blanks", pon({{478, "  "}, {477, ""}}),
            {QStringLiteral("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla "
                            "478 debe ingresar también la casilla 477.")}}});
    return todos;
}

// With 2003's UIT at 3100, income of 9,920,000 allows one vehicle and 9,920,001 allows two. Empty
// income brings ic10 and the lowest limit.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosVehiculosYSocios()
{
    std::vector<Caso> todos;
    // ingresos only forwards to vehiculos.
    const auto ingresos = [this](int filas, const char *c876, const char *c877) { return vehiculos(filas, c876, c877); };
    // maximo(n) builds the message naming n as the most vehicles allowed. Its text ends in a
    // space.
    const auto maximo = [](int n) {
        return kCompl + QStringLiteral("Debe ingresar como máximo el detalle de ") + QString::number(n)
               + QStringLiteral(" vehículos A2,A3 y A4 asignados a actividades de dirección, representación y "
                                "administración ");
    };
    const QString ic10 = kCompl
                         + QStringLiteral("Debe ingresar los Ingresos Netos Anuales del ejercicio anterior "
                                          "(Identificación de Vehículos).");
    const QString ic12 = kCompl
                         + QStringLiteral("Debe ingresar el total de vehículos asignados a actividades de dirección, "
                                          "representación y administración.");
    const QString ic13 = kCompl
                         + QStringLiteral("El total de vehículos asignados a actividades de dirección, representación "
                                          "y administración debe ser igual al total de registros ingresados.");
    const QString ic14 = kCompl + QStringLiteral("Debe ingresar detalle de vehículos.");

    // The UIT of 2003 in the sample rows is 3100: 3200 x 3100 = 9,920,000.
    agrega(todos, {{"limit 1", ingresos(2, "9,920,000", "2"), {maximo(1)}},
           {"limit 2", ingresos(2, "9,920,001", "2"), {}},
           {"no income", ingresos(2, "", "2"), {ic10, maximo(1)}},
           {"total missing", ingresos(1, "9,920,001", ""), {ic12}},
           {"total differs", ingresos(2, "9,920,001", "3"), {ic13}},
           {"total without rows", ingresos(0, "1", "2"), {ic13, ic14}}});

    // No UIT up to 2003: any income gives the highest limit, none the lowest.
    const auto sinUit2003 = [this](std::function<void(Frm869 &)> cambia) {
        // The PARAM rows before 2004 are removed when the change runs, before the wrapped change
        // writes the vehicles. So the limit sees no UIT for 2003.
        return [this, cambia](Frm869 &f) {
            ejecuta(QStringLiteral("DELETE * FROM PARAM WHERE Numero='404' AND Argumento < '2004'"));
            cambia(f);
        };
    };
    // Six rows exceed both limits, so each expected text shows which limit applied: 5 for income
    // 1, 1 for income 0.
    agrega(todos, {{"U = 0, income 1", sinUit2003(ingresos(6, "1", "6")), {maximo(5)}},
                   {"U = 0, income 0", sinUit2003(ingresos(6, "0", "6")), {maximo(1)}}});

    const QString ic15 = kCompl
                         + QStringLiteral("Debe consignar información de los principales socios, asociados, "
                                          "participacionistas y otros.");
    const QString ic16 = kCompl
                         + QStringLiteral("El Porcentaje de participación sobre el capital debe ser maximo 100% en "
                                          "información de los principales socios, asociados, participacionistas y "
                                          "otros.");
    // acciones gives partner i the share v[i] through socioCompleto, counting from 0.
    const auto acciones = [](std::initializer_list<const char *> valores) {
        return [v = std::vector<const char *>(valores)](Frm869 &f) {
            for (size_t i = 0; i < v.size(); ++i)
                socioCompleto(f, int(i), QString::fromLatin1(v[i]));
        };
    };
    // Shares of 4 x 25 = 100 pass and 100.5 brings ic16. 45.67 + 28.57 + 25.76 = 100.00 passes as
    // well.
    agrega(todos, {{"not exonerated, no partner", [](Frm869 &f) { f.OptTipoCont->selecciona(0); }, {ic15}},
           {"exonerated without order number",
            [](Frm869 &f) { f.TxtNumOrdenF3847->setText(QString()); },
            {kExo + QStringLiteral("Registre correctamente el número de orden del formulario de Exoneración al Imp. "
                                     "a la Renta."),
             ic15}},
           {"shares of 100", acciones({"25", "25", "25", "25"}), {}},
           {"shares of 100.5", acciones({"25", "25", "25", "25.5"}), {ic16}},
           {"shares rounding to 100", acciones({"45.67", "28.57", "25.76"}), {}}});
    return todos;
}

// Each of 155 and 156 is required, 156 may not exceed 155, and equal amounts pass.
inline std::vector<ValidacionFixture::Caso> CasosConsistencia::casosITF()
{
    std::vector<Caso> todos;
    const auto itf = [](const char *c155, const char *c156) {
        return [c155, c156](Frm869 &f) {
            // Every ITF case first selects option 1 of OptITF, as the rectification case does for
            // its 155 message.
            f.OptITF->selecciona(1);
            f.setBoxText(155, QString::fromLatin1(c155));
            f.setBoxText(156, QString::fromLatin1(c156));
        };
    };
    agrega(todos, {{"155 blank", itf("", "2,000"),
            {QStringLiteral("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).")}},
           {"156 blank", itf("1,000", ""),
            {QStringLiteral("ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en "
                            "efectivo o Medios de Pago (Cas 156).")}},
           {"156 above 155", itf("1,000", "1,500"),
            {QStringLiteral("ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.")}},
           {"156 equal to 155", itf("1,000", "1,000"), {}}});
    return todos;
}
