// One table over the rule catalogue: every rule that Validar's or Grabar's order table runs has a
// fixture where it fails, with the exact list Validar writes and Grabar's answer, both through the
// real order tables; the rules whose edge a slip would move have a fixture where they pass. The
// rule's own predicate says that the failure is its own, and no rule only Grabar runs ahead of it
// failed instead.

#include "tests/declaration/validation/CasosConsistencia.h"

#include "declaration/calc/Uit.h"
#include "declaration/validation/OrdenReglas.h"
#include "declaration/validation/Reglas.h"
#include "platform/util/Utilitarios.h"

#include <QGroupBox>
#include <set>

namespace {

using declaracion::IdRegla;
using Cambio = std::function<void(Frm869 &)>;

// One row of the catalogue: the rule, whether this fixture makes it fail, the change applied to
// the valid declaration, the list Validar must write, and Grabar's answer. Rows of the same rule
// with opposite `falla` bracket the rule's edge.
struct Entrada {
    IdRegla id;
    // True when the rule's own predicate must return a message on the changed form, false when it
    // must return none.
    bool falla;
    // Applied to the valid declaration before the checks run. A null change, as in CO1's row, is
    // passed on to porCaso as it stands.
    Cambio cambia;
    std::optional<QStringList> lista; // Validar's list; nullopt: a format check stops Validar first
    std::optional<bool> completa = std::nullopt; // Grabar's answer; by default false when the rule
                                                 // fails, else true when Validar lists nothing
    bool activo = true;
};

// Message of the paired-box rules. %1 is the historical box and %2 its adjusted twin, filled from
// the rule's `a` and `b`. For example, kPar.arg(331).arg(431) names boxes 331 and 431.
const QString kPar = QStringLiteral("Estados Financieros : Ingrese valor en las casillas %1 y %2");
// Filled with arg(r.a).arg(r.b).arg(r.c), so %1 is a, %2 is b and %3 is c, and the text reads "a y
// (c o b)".
const QString kTerna = QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las casillas %1 y (%3 o %2)");
const QString kPP = QStringLiteral("Estados Financieros-Pasivo y Patrimonio : ");
// Followed by the computed limit, 20% of (106 − 108). With 106 = 12,347 and 108 = 0 the limit is
// 2469.4, so 2,470 fails and 2,469 passes.
const QString kLimite150 = QStringLiteral("Impuesto a la Renta : El valor de la casilla 150 no podrá ser mayor al 20% de "
                                          "la casilla 106 - casilla 108 : monto = ");
const QString kIc2 = kInv + QStringLiteral("Ingrese el Monto Invertido");
const QString kIc15 = kCompl + QStringLiteral("Debe consignar información de los principales socios, asociados, "
                                              "participacionistas y otros.");
const QString kEf3 = kPP + QStringLiteral("Ingrese información en el Pasivo y/o Patrimonio");
const QString kEf56 = QStringLiteral("Debe ingresar algun valor en Estado de Ganancias y Pérdidas");

// A declarant whose RUC does not begin with "20".
QString rucPersona() { return Utilitarios().AgregaDigitoControl(QStringLiteral("1040123456")); }

// Types each text, read as UTF-8, into its box in the given order through setBoxText, so each
// box's change handling runs. The pairs are captured by value, so the change can run after this
// call returns.
Cambio cajas(std::vector<std::pair<int, const char *>> valores)
{
    return [valores](Frm869 &f) {
        for (const auto &[n, t] : valores)
            f.setBoxText(n, QString::fromUtf8(t));
    };
}

// Chains two changes, a before b, so b sees everything a set or recomputed.
Cambio y(Cambio a, Cambio b)
{
    return [a, b](Frm869 &f) {
        a(f);
        b(f);
    };
}

// A box set with its change handling held back (nothing else recomputed).
Cambio sola(int n, const char *texto)
{
    return [n, texto](Frm869 &f) {
        // Holds back the box's signals until the lambda returns, so handlers tied to its change do
        // not recompute other boxes.
        const QSignalBlocker bloqueo(f.box(n));
        f.setBoxText(n, QString::fromLatin1(texto));
    };
}

// The Amazon page shown, under its law, the domicile there and the registry filled but one field.
Cambio registro(CajaTexto *Frm869::*falta)
{
    // Every registry field is set to "1" except the one `falta` points to, which is emptied.
    // Passing nullptr empties none, which gives AM9's passing fixture.
    return [falta](Frm869 &f) {
        Frm869::setTabVisible(f.SSTab2, 2, true);
        f.OptLeyAmazonia->selecciona(1);
        f.OptDomFiscal->selecciona(1);
        // Pointers to members, so one list drives the five fields and the comparison with `falta`
        // picks the empty one.
        for (CajaTexto *Frm869::*campo :
             {&Frm869::TxtOfReg, &Frm869::TxtFicha, &Frm869::TxtFolio, &Frm869::TxtAsiento, &Frm869::TxtActFijAmazonia})
            (f.*campo)->setText(campo == falta ? QString() : QStringLiteral("1"));
    };
}

// Box 108 is what its assistant's rows make it: typed here with its change handling held back,
// and 150 too, whose change would compute 108 again.
Cambio limite150(const char *c106, const char *c108, const char *c150)
{
    // Captures the three text pointers by value; the callers pass string literals.
    return [=](Frm869 &f) {
        // Box 230 is raised to 9,999 so that EF6's rule, which refuses a 230 below 150, does not
        // fail when 150 is typed. Up to 2,470 stays under it.
        cajas({{106, c106}, {230, "9,999"}})(f);
        sola(108, c108)(f);
        sola(150, c150)(f);
        // Confirms that typing 108 and 150 left 106 as typed, so the expected limit rests on the
        // typed value. On failure the assertion leaves the lambda.
        ASSERT_EQ(f.boxText(106), QString::fromLatin1(c106));
    };
}

// Collects the rule ids of the Regla and Sino steps of an order table and skips the other step
// types. Being a set, a rule that appears twice counts once.
std::set<int> reglasDe(const std::vector<declaracion::Paso> &orden)
{
    std::set<int> ids;
    for (const declaracion::Paso &p : orden)
        if (p.tipo == declaracion::Paso::Regla || p.tipo == declaracion::Paso::Sino)
            ids.insert(p.valor);
    return ids;
}

} // namespace

class Catalogo : public CasosConsistencia {
protected:
    void SetUp() override
    {
        // The base fixture's setup must run first, so the extra row below lands in the database it
        // prepared.
        CasosConsistencia::SetUp();
        // A second declarant of the demo user, a person's RUC.
        ejecuta(QStringLiteral("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, USUARIO, NOMBRE) VALUES (6, '") + rucPersona()
                + QStringLiteral("', '") + host::kDemoUser + QStringLiteral("', 'PERSONA NATURAL')"));
    }

    // The balanced trial balance and one more row.
    Cambio balanceCon(const char *columna, const char *valor)
    {
        // The two rows balance debit and credit at 250.75 each, so only the third row unbalances a
        // column. For example, BC2 adds 5 to the debit: 255.75 against 250.75.
        return balance(true, {{"summay_d, summay_h", "'1011', '250.75', NULL"},
                              {"summay_d, summay_h", "'4011', NULL, '250.75'"},
                              {columna, valor}});
    }

    Cambio detalle301(const char *saldo)
    {
        // Ignores the form and rewrites the temporary detail table. It deletes every row, then
        // inserts one row for box 301 with the given balance. EF9 fails with 9600 and passes with
        // 9601, so its edge lies between them.
        return [this, saldo](Frm869 &) {
            ejecuta(QStringLiteral("DELETE * FROM TMPF971CASEF"));
            ejecuta(QStringLiteral("INSERT INTO TMPF971CASEF (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, casilla, "
                                   "tipo_doc, nro_doc, saldo) VALUES (6, '")
                    + QString::fromLatin1(kRuc) + QStringLiteral("', '2004', '0971', 0, '301', 6, '1', '")
                    + QString::fromLatin1(saldo) + QStringLiteral("')"));
        };
    }

    std::vector<Entrada> tabla();

    // The rule's own answer on the form as it stands, after every lookup the runs make.
    static std::optional<QString> responde(Frm869 &f, IdRegla id)
    {
        declaracion::Reglas reglas(f);
        declaracion::Evaluacion ev(f, reglas, true);
        ev.ruc = ev.n.rucDeclarante();
        ev.hayDatosBalance = f.HayDatosBalance();
        f.TotalesBalance();
        f.motor().uit().CargaUIT();
        f.motor().uit().CargaUITEjercicio(QStringLiteral("2003"));
        // Runs only the predicate of the rule asked for. It returns a message when the rule fails
        // and nullopt when it passes.
        const declaracion::Regla &r = declaracion::regla(id);
        return r.falla(ev, r);
    }

    // The entries of the rules from `desde` to `hasta`, each on the valid declaration.
    void corre(IdRegla desde, IdRegla hasta)
    {
        // Validar's listing order and Grabar's complete order, as sets of rule ids, read once for
        // every row of the range.
        const std::set<int> listado = reglasDe(declaracion::OrdenListado());
        const std::set<int> completo = reglasDe(declaracion::OrdenCompleto());
        int corridas = 0;
        for (const Entrada &e : tabla()) {
            // Keeps only the rows whose rule lies between `desde` and `hasta` inclusive, compared
            // by the enum's integer values. A range therefore follows the enum's order, not the
            // table's.
            if (int(e.id) < int(desde) || int(e.id) > int(hasta))
                continue;
            ++corridas;
            const declaracion::Regla &r = declaracion::regla(e.id);
            SCOPED_TRACE(std::string(r.nombre) + (e.falla ? " fails" : " passes"));
            // Each row becomes a single case named after the rule, with no expected lines of its
            // own. The checks run on the form after the row's change.
            porCaso({{r.nombre, e.cambia, {}, e.activo}}, [&](Frm869 &f, const Caso &) {
                const std::optional<QString> propia = responde(f, e.id);
                // The rule's own predicate must agree with the row. On a mismatch its message is
                // printed.
                EXPECT_EQ(propia.has_value(), e.falla) << (propia ? propia->toStdString() : "");
                if (e.lista) {
                    esperaLista(f, *e.lista);
                    // When Validar runs this rule and it failed, its own message must be one of
                    // the listed lines, so the list's failure is the rule's own.
                    if (propia && listado.count(int(e.id)))
                        EXPECT_TRUE(e.lista->contains(*propia)) << propia->toStdString();
                }
                // Without an explicit answer, Grabar must find the declaration complete only when
                // the rule passes and Validar's list is known and empty. For example, DG1's
                // passing row with an empty list expects true, while a row whose list is nullopt
                // expects false.
                EXPECT_EQ(f.DeclaracionCompleta(), e.completa.value_or(!e.falla && e.lista && e.lista->isEmpty()));
                // The ordering check applies only to failing rows of rules that Grabar's table
                // runs.
                if (!e.falla || !completo.count(int(e.id)))
                    return;
                // No rule of Grabar's own placed before this one fails instead.
                for (const declaracion::Paso &p : declaracion::OrdenCompleto()) {
                    // Walks Grabar's order from the start. It stops at the first step that is not
                    // a rule step, or at this row's rule, so only the steps ahead of it are
                    // examined.
                    if ((p.tipo != declaracion::Paso::Regla && p.tipo != declaracion::Paso::Sino) || p.regla() == e.id)
                        break;
                    // Among those, only rules from CO1 to CO6_5 must pass. Any of these failing
                    // would mean Grabar refused for a reason other than the row's rule.
                    if (int(p.regla()) >= int(IdRegla::CO1) && int(p.regla()) <= int(IdRegla::CO6_5))
                        EXPECT_FALSE(responde(f, p.regla())) << declaracion::regla(p.regla()).nombre;
                }
            });
        }
        // A range that matched no row would otherwise pass without checking anything.
        EXPECT_GT(corridas, 0);
    }
};

std::vector<Entrada> Catalogo::tabla()
{
    using I = IdRegla;
    // DG1's expected message. Its two rows show that 5 digits fail and 6 pass.
    const QString dg1 = kTelefono + QStringLiteral("Ingrese su número de teléfono o un número de referencia");
    const auto tel = [](const char *t) { return [t](Frm869 &f) { f.TxtTelefono->setText(QString::fromLatin1(t)); }; };
    // Leaves an option pair unanswered: it clears the selection and enables only the button at
    // `habilitado`, disabling the other. EX1, EX3 and EX7 fail with 0 and pass with 1.
    const auto sinResponder = [](OpcionPar *Frm869::*par, int habilitado) {
        return [par, habilitado](Frm869 &f) {
            (f.*par)->limpia();
            (f.*par)->setHabilitado(habilitado, true);
            (f.*par)->setHabilitado(1 - habilitado, false);
        };
    };
    // Selects option 1 of the stability agreement and types its order number. EX8 fails with 7
    // digits and passes with 8; EX9 fails on all zeros.
    const auto convenio = [](const char *orden) {
        return [orden](Frm869 &f) {
            f.OptConvEstab->selecciona(1);
            f.TxtNumOrdenF3859->setText(QString::fromLatin1(orden));
        };
    };
    // Shows page 2 of SSTab2 before the rest of the change, so the Amazon rules see that page as
    // shown.
    const auto amazonia = [](Cambio resto) {
        return [resto](Frm869 &f) {
            Frm869::setTabVisible(f.SSTab2, 2, true);
            resto(f);
        };
    };
    // The five registry messages, in the order of the fields that registro fills. AM4 expects all
    // five after the domicile message, and AM5 to AM9 each expect the entry at the index of the
    // field registro empties.
    const QStringList registroEntero = {kAma + QStringLiteral("Ingrese la oficina registral de registros publicos"),
                                        kAma + QStringLiteral("Ingrese el tomo o ficha de registros publicos"),
                                        kAma + QStringLiteral("Ingrese el folio de registros publicos"),
                                        kAma + QStringLiteral("Ingrese el asiento de registros publicos"),
                                        kAma + QStringLiteral("Ingrese el monto de activos fijos ubicados en la amazonía")};
    // Sets payment type, bank and cheque number. DD1 fails on type "X"; CO4 with a cheque fails on
    // bank "XX" and passes on "02".
    const auto pago = [](const char *tipo, const char *banco, const char *cheque) {
        return [=](Frm869 &f) {
            f.setTipoPago(QString::fromLatin1(tipo));
            f.setBanco(QString::fromLatin1(banco));
            f.setNroCheque(QString::fromLatin1(cheque));
        };
    };
    // Selects ITF option 1 and types boxes 155 and 156. IT3 fails when 156 exceeds 155 (1,500 over
    // 1,000) and passes when they are equal.
    const auto itf = [](const char *c155, const char *c156) {
        return [=](Frm869 &f) {
            f.OptITF->selecciona(1);
            f.setBoxText(155, QString::fromLatin1(c155));
            f.setBoxText(156, QString::fromLatin1(c156));
        };
    };

    // Rows list the rule, whether it fails, the change, Validar's list, and optionally Grabar's
    // answer and the case's fourth field. Where a rule has a passing row, it sits on the near side
    // of the edge, e.g. DG3 fails with 912345 and passes with 9123456.
    std::vector<Entrada> t = {
        {I::DG1, true, tel("12345"), QStringList{dg1}},
        {I::DG1, false, tel("123456"), QStringList{}},
        {I::DG2, true, tel("81234567"), QStringList{kTelefono + QStringLiteral("El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos")}},
        {I::DG3, true, tel("912345"), QStringList{kTelefono + QStringLiteral("El celular debe ser de 8 ó 7 dígitos")}},
        {I::DG3, false, tel("9123456"), QStringList{}},

        {I::EX1, true, sinResponder(&Frm869::OptAgraria, 0), QStringList{kExo + QStringLiteral("Indique si esta acogido o no a la ley de prom. agraria")}},
        {I::EX1, false, sinResponder(&Frm869::OptAgraria, 1), QStringList{}},
        {I::EX2, true, [](Frm869 &f) { f.OptAgraria->selecciona(1); Frm869::setDateText(f.MkePeriodo, QString()); },
         QStringList{kExo + QStringLiteral("Registre la fecha de presentación del formulario de acogimiento al Sector Agrario")}},
        // Validar's rule reads the "No" button of the exoneration; not exonerated, partners are asked for.
        {I::EX3, true, sinResponder(&Frm869::OptTipoCont, 0),
         QStringList{kExo + QStringLiteral("Indique si esta exonerado totalmente del impuesto a la renta."), kIc15}},
        {I::EX3, false, sinResponder(&Frm869::OptTipoCont, 1), QStringList{kIc15}, false},
        {I::EX4, true, [](Frm869 &f) { f.TxtBaseLegal->setText(QStringLiteral("  ")); },
         QStringList{kExo + QStringLiteral("Registre la base legal."), kIc15}},
        {I::EX5, true, [](Frm869 &f) { f.TxtNumOrdenF3847->setText(QStringLiteral("1234567")); },
         QStringList{kExo + QStringLiteral("Registre correctamente el número de orden del formulario de Exoneración al Imp. a la Renta.")}},
        {I::EX6, true, [](Frm869 &f) { f.TxtNumOrdenF3847->setText(QStringLiteral("00000000")); },
         QStringList{kExo + QStringLiteral("El número de orden del formulario de Exoneración al Imp. a la Renta no puede ser 0.")}},
        {I::EX7, true, sinResponder(&Frm869::OptConvEstab, 0),
         QStringList{kExo + QStringLiteral("Especifique si tiene convenio de estabilidad.")}},
        {I::EX7, false, sinResponder(&Frm869::OptConvEstab, 1), QStringList{}},
        {I::EX8, true, convenio("1234567"),
         QStringList{kExo + QStringLiteral("Registre correctamente el número de orden del formulario del Convenio de Estabilidad.")}},
        {I::EX8, false, convenio("12345678"), QStringList{}},
        {I::EX9, true, convenio("00000000"),
         QStringList{kExo + QStringLiteral("El número de orden del formulario de Convenio de estabilidad no puede ser 0.")}},
        {I::EX10, true, [](Frm869 &f) { f.OptDomiciliado->limpia(); },
         QStringList{kExo + QStringLiteral("Indique la condición de domicilio.")}},

        {I::AM1, true, [](Frm869 &f) { f.OptZona->selecciona(0); f.TxtUbigeo->setText(QString()); },
         QStringList{kAma + QStringLiteral("Registre el Ubigeo")}},
        {I::AM2, true, amazonia([](Frm869 &f) { f.Frame21->setEnabled(true); f.OptUbicAmazonia->limpia(); }),
         QStringList{kAma + QStringLiteral("Señale si esta ubicado en la amazonía")}},
        {I::AM3, true, amazonia([](Frm869 &f) { f.OptUbicAmazonia->selecciona(0); f.OptLeyAmazonia->limpia(); }),
         QStringList{kAma + QStringLiteral("Señale si esta ubicado en la amazonia")}},
        {I::AM4, true, amazonia([](Frm869 &f) { f.OptLeyAmazonia->selecciona(1); f.OptDomFiscal->limpia(); }),
         QStringList{kAma + QStringLiteral("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide "
                                           "con el lugar donde tiene su administración y contabilidad.")} + registroEntero},
        {I::AM5, true, registro(&Frm869::TxtOfReg), QStringList{registroEntero[0]}},
        {I::AM6, true, registro(&Frm869::TxtFicha), QStringList{registroEntero[1]}},
        {I::AM7, true, registro(&Frm869::TxtFolio), QStringList{registroEntero[2]}},
        {I::AM8, true, registro(&Frm869::TxtAsiento), QStringList{registroEntero[3]}},
        {I::AM9, true, registro(&Frm869::TxtActFijAmazonia), QStringList{registroEntero[4]}},
        {I::AM9, false, registro(nullptr), QStringList{}},

        {I::BC1, true, balance(true, {}), QStringList{QStringLiteral("Debe ingresar información en el balance de comprobación histórico")}},
        {I::BC2, true, balanceCon("summay_d", "'6011', '5'"),
         QStringList{QStringLiteral("El total sumas del mayor no son iguales. Debe = 255.75 y Haber = 250.75")}},
        {I::BC3, true, balanceCon("saldos_d", "'6011', '0.5'"),
         QStringList{QStringLiteral("El total saldos al 31/12/2004 no son iguales. Deudor = 0.5 Acreedor = 0")}},
        {I::BC4, true, balanceCon("trancan_d", "'6011', '7'"),
         QStringList{QStringLiteral("El total transferencias y cancelaciones no son iguales. Debe = 7 Haber = 0")}},
        {I::BC5, true, balanceCon("cuebal_a", "'6011', '-3'"),
         QStringList{QStringLiteral("El total cuentas de balance no son iguales. Activo = -3 Pasivo = 0")}},
        {I::BC6, true, balanceCon("resnat_g", "'6011', '2.25'"),
         QStringList{QStringLiteral("El total resultados por naturaleza no son iguales. Pérdidas = 0 Ganancias = 2.25")}},
        {I::BC7, true, balanceCon("rei_d", "'6011', '7'"),
         QStringList{QStringLiteral("El total Determinación del REI no son iguales. Debe = 7 Haber = 0")}},
        {I::BC7, false, balanceCon("rei_d, rei_h", "'6011', '7', '7'"), QStringList{}},

        {I::IR1, true, limite150("12,347", "(0)", "2,470"), QStringList{kLimite150 + QStringLiteral("2469.4")}},
        {I::IR1, false, limite150("12,347", "(0)", "2,469"), QStringList{}},
        // 108 above 106: the limit is 0, not negative.
        {I::IR1, true, limite150("10,000", "(12,000)", "1"), QStringList{kLimite150 + QStringLiteral("0")}},
        {I::IR1, false, limite150("10,000", "(12,000)", "0"), QStringList{}},

        {I::EF1, true, y(cajas({{354, "0"}, {455, "0"}}), cajas({{461, ""}})),
         QStringList{kPP + QStringLiteral("Si existe la casilla 354 ó 355 debe existir información en el Estado de Ganancias y Perdidas"), kEf56}},
        // The historical assets typed, their change handling held back: the adjusted ones stay empty.
        {I::EF2, true, sola(300, "0"),
         QStringList{QStringLiteral("Estados Financieros-Activo : Ingrese información en el Activo"), kPar.arg(300).arg(400)}, std::nullopt, false},
        {I::EF3_Pasivo, true, cajas({{431, ""}}), QStringList{kEf3, kPar.arg(331).arg(431)}},
        {I::EF3_Patrimonio, true, cajas({{444, ""}}), QStringList{kEf3, kPar.arg(344).arg(444)}},
        {I::EF4, true, cajas({{330, "100"}}), QStringList{kPP + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Histórico)")}},
        {I::EF5, true, cajas({{430, "(100)"}}), QStringList{kPP + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Ajustado)")}},
        {I::EF6, true, cajas({{106, "100,000"}, {150, "1,000"}, {230, "999"}}),
         QStringList{QStringLiteral("La casilla 230 ubicada en Información Complementaria no puede ser menor a la casilla 150 ubicada en Impuesto a la Renta")}},
        {I::EF7, true, [](Frm869 &f) { cajas({{348, "1"}, {448, "0"}})(f); f.setBoxText(330, f.boxText(358)); },
         QStringList{kPP + QStringLiteral("No debe existir información en la Casilla 348")}},
        {I::EF8, true, [](Frm869 &f) { cajas({{348, "0"}, {448, "1"}})(f); f.setBoxText(430, f.boxText(458)); },
         QStringList{kPP + QStringLiteral("No debe existir información en la Casilla 448")}},
        {I::EF8, false, cajas({{348, "0"}, {448, "0"}}), QStringList{}},
        {I::EF9, true, detalle301("9600"),
         QStringList{QStringLiteral("Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que debe ser mayor a 3 UIT.")}},
        {I::EF9, false, detalle301("9601"), QStringList{}},
        {I::EF56, true, cajas({{461, ""}}), QStringList{kEf56}},
        {I::IR2, true, [](Frm869 &f) { f.setBoxText(113, QString()); f.setBoxLocked(113, false); },
         QStringList{QStringLiteral("Impuesto a la Renta : Debe ingresar valor en la casilla 113")}},

        {I::DD1, true, pago("X", "", ""), QStringList{kDeuda + QStringLiteral("Indique la forma de pago.")}},
        // Grabar's own reading of the box refuses it too.
        {I::DD2, true, cajas({{180, ""}}), QStringList{kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 180)")}, false},
        {I::DD2_Vacia, true, cajas({{180, ""}}), QStringList{kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 180)")}},
        // Grabar reads 180 untrimmed.
        {I::DD2_Vacia, false, cajas({{180, "   "}}), QStringList{kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 180)")}, true},
        {I::DD3, true, [](Frm869 &f) { f.setBoxEnabled(181, true); f.setBoxText(181, QString()); },
         QStringList{kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 181)")}},

        {I::IC1, true, cajas({{230, "100"}, {234, "100"}}),
         QStringList{kInv + QStringLiteral("Ingrese el número de RUC de Principales Beneficiarios (casilla 231)")}},
        {I::IC2_231, true, cajas({{231, "20600987659"}}), QStringList{kIc2}},
        {I::IC2_232, true, cajas({{232, "20451877233"}}), QStringList{kIc2}},
        {I::IC3, true, cajas({{230, "100"}, {235, "100"}}), QStringList{kInv + QStringLiteral("Ingrese el número de RUC (casilla 232)")}},
        {I::IC4, true, cajas({{226, ""}}), QStringList{kCompl + QStringLiteral("Ingrese los datos del Representante Legal")}},
        {I::IC5, true, [](Frm869 &f) { f.OptIngAnual->selecciona(1); f.setBoxText(215, QString()); },
         QStringList{kCompl + QStringLiteral("Ingrese total ingresos anuales (casilla 215)")}},
        {I::IC6, true, cajas({{138, "(100)"}, {137, ""}}), QStringList{kDeuda + QStringLiteral("Tiene saldo a favor, indique la opción en la casilla 137")}},
        // Grabar does not ask for the accountant.
        {I::IC7, true, cajas({{208, "20451877233"}, {211, "1234"}}),
         QStringList{kCompl + QStringLiteral("Debe ingresar el código de la zona de colegiatura del contador")}, true},
        {I::IC8, true, cajas({{209, "15"}}), QStringList{kCompl + QStringLiteral("Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador")}, true},
        {I::IC9, true, cajas({{478, "  "}, {477, ""}}),
         QStringList{QStringLiteral("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe ingresar también la casilla 477.")}},
        {I::IC10, true, cajas({{876, ""}}),
         QStringList{kCompl + QStringLiteral("Debe ingresar los Ingresos Netos Anuales del ejercicio anterior (Identificación de Vehículos).")}},
        {I::IC11, true, vehiculos(2, "9,920,000", "2"),
         QStringList{kCompl + QStringLiteral("Debe ingresar como máximo el detalle de 1 vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración ")}},
        {I::IC11, false, vehiculos(2, "9,920,001", "2"), QStringList{}},
        {I::IC12, true, vehiculos(1, "9,920,001", ""),
         QStringList{kCompl + QStringLiteral("Debe ingresar el total de vehículos asignados a actividades de dirección, representación y administración.")}},
        {I::IC13, true, vehiculos(2, "9,920,001", "3"),
         QStringList{kCompl + QStringLiteral("El total de vehículos asignados a actividades de dirección, representación y administración debe ser igual al total de registros ingresados.")}},
        {I::IC14, true, vehiculos(0, "1", "2"),
         QStringList{kCompl + QStringLiteral("El total de vehículos asignados a actividades de dirección, representación y administración debe ser igual al total de registros ingresados."),
                     kCompl + QStringLiteral("Debe ingresar detalle de vehículos.")}},
        {I::IC15, true, [](Frm869 &f) { f.OptTipoCont->selecciona(0); }, QStringList{kIc15}},
        // Partners are asked of a company, whose RUC begins with "20".
        {I::IC15, false, [](Frm869 &f) { declaracionValida(f, true, rucPersona()); f.OptTipoCont->selecciona(0); }, QStringList{}},
        {I::IC16, true, [](Frm869 &f) { for (int k = 0; k < 4; ++k) socioCompleto(f, k, k == 3 ? QStringLiteral("25.5") : QStringLiteral("25")); },
         QStringList{kCompl + QStringLiteral("El Porcentaje de participación sobre el capital debe ser maximo 100% en información de los principales socios, asociados, participacionistas y otros.")}},

        {I::IT1, true, itf("", "2,000"), QStringList{QStringLiteral("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).")}},
        {I::IT2, true, itf("1,000", ""),
         QStringList{QStringLiteral("ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios de Pago (Cas 156).")}},
        {I::IT3, true, itf("1,000", "1,500"), QStringList{QStringLiteral("ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.")}},
        {I::IT3, false, itf("1,000", "1,000"), QStringList{}},

        // Grabar's own rules: Validar lists other rules, or a format check of its stops it first.
        {I::CO1, true, nullptr, QStringList{QStringLiteral("Estados Financieros-Activo : Ingrese información en el Activo")}, std::nullopt, false},
        {I::CO2, true, cajas({{331, ""}}), QStringList{kPar.arg(331).arg(431)}},
        {I::CO3, true, cajas({{344, ""}}), QStringList{kPar.arg(344).arg(444)}},
        {I::CO4, true, pago("C", "XX", "123"), QStringList{}},
        {I::CO4, false, pago("C", "02", "123"), QStringList{}},
        {I::CO5, true, [](Frm869 &f) { f.OptAgraria->selecciona(1); Frm869::setDateText(f.MkePeriodo, QStringLiteral("15/03/2003")); }, std::nullopt},
        {I::CO5, false, [](Frm869 &f) { f.OptAgraria->selecciona(1); Frm869::setDateText(f.MkePeriodo, QStringLiteral("15/03/2004")); }, QStringList{}},
    };
    // CO6_1 to CO6_5 are taken as consecutive ids. Row k types 10 into box 265 + k, so CO6_1 pairs
    // with 265 and CO6_5 with 269. The nullopt list means a format check stops Validar first.
    for (int k = 0; k < 5; ++k)
        t.push_back({IdRegla(int(I::CO6_1) + k), true, cajas({{265 + k, "10"}}), std::nullopt});

    // The historical boxes and their adjusted twins, and the boxes with two alternatives.
    // Set with their change handling held back: a change of an asset box fills the asset
    // assistants' boxes again. Box 431 (444) is the only adjusted liability (equity) typed.
    for (int i = int(I::EF10); i <= int(I::EF47); ++i) {
        // The pair's boxes come from the rule itself. Each row types 0 into the historical box a
        // and empties its adjusted twin b, with the change handling of both held back.
        const declaracion::Regla &r = declaracion::regla(IdRegla(i));
        QStringList lista{kPar.arg(r.a).arg(r.b)};
        // Emptying 431 or 444 leaves no adjusted liability or equity, so Validar lists that
        // message ahead of the pair's own.
        if (r.b == 431 || r.b == 444)
            lista.prepend(kEf3);
        // Every pair row is a failing row; these rules have no passing fixture in the table.
        t.push_back({r.id, true, y(sola(r.a, "0"), sola(r.b, "")), lista});
    }
    for (int i = int(I::EF48); i <= int(I::EF55); ++i) {
        // Only box a is set to 0. Boxes b and c keep the values of the valid declaration, and the
        // expected message names all three.
        const declaracion::Regla &r = declaracion::regla(IdRegla(i));
        t.push_back({r.id, true, [a = r.a](Frm869 &f) { f.setBoxText(a, QStringLiteral("0")); },
                     QStringList{kTerna.arg(r.a).arg(r.b).arg(r.c)}});
    }
    return t;
}

// Every rule of both order tables fails in some fixture of the table.
TEST_F(Catalogo, CadaReglaDeLasTablasDeOrdenTieneSuFalla)
{
    // Ids of the rules that have at least one failing row in the table.
    std::set<int> conFalla;
    for (const Entrada &e : tabla())
        if (e.falla)
            conFalla.insert(int(e.id));
    std::set<int> reglas = reglasDe(declaracion::OrdenListado());
    const std::set<int> completo = reglasDe(declaracion::OrdenCompleto());
    // The union of the rules in Validar's and Grabar's order tables; each must appear among the
    // failing ids, and any that does not is reported by name.
    reglas.insert(completo.begin(), completo.end());
    for (int id : reglas)
        EXPECT_TRUE(conFalla.count(id)) << declaracion::regla(IdRegla(id)).nombre;
}

// Each test runs the rows whose rule falls in its range of the enum. corre fails any range that
// matches no row.
TEST_F(Catalogo, DatosGeneralesExoneracionYAmazonia) { corre(IdRegla::DG1, IdRegla::AM9); }
TEST_F(Catalogo, BalanceDeComprobacionYLimiteDe150) { corre(IdRegla::BC1, IdRegla::IR1); }
TEST_F(Catalogo, EstadosFinancieros) { corre(IdRegla::EF1, IdRegla::EF9); }
// The historical and adjusted pairs are split at EF30/EF31 into two tests.
TEST_F(Catalogo, ParesHistoricoYAjustado) { corre(IdRegla::EF10, IdRegla::EF30); }
TEST_F(Catalogo, ParesHistoricoYAjustadoSegundaMitad) { corre(IdRegla::EF31, IdRegla::EF47); }
TEST_F(Catalogo, CasillasConDosAlternativasY113) { corre(IdRegla::EF48, IdRegla::IR2); }
TEST_F(Catalogo, DeudaEInformacionComplementaria) { corre(IdRegla::DD1, IdRegla::IC9); }
TEST_F(Catalogo, VehiculosSociosEITF) { corre(IdRegla::IC10, IdRegla::IT3); }
TEST_F(Catalogo, LasDeGrabar) { corre(IdRegla::CO1, IdRegla::CO6_5); }
