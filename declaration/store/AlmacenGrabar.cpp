// Grabar: the pre-save checks, the header row, the box rows by the rectification scope, the
// identification boxes, the commit of the working copy and the closing messages. Everything
// between the first write and the commit is one transaction.

#include "declaration/store/Almacen.h"

#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/FactorActualizacion.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/ChequeosGrabar.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "declaration/store/CopiaTrabajo.h"
#include "declaration/store/MuestraFallo.h"
#include "declaration/store/TextoCasilla.h"
#include "declaration/validation/Notacion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <functional>
#include <vector>

namespace declaracion {

namespace {

// "1" for the option of index 1, "0" for index 0, "" when neither is selected.
QString respuesta(const OpcionPar *par)
{
    // Index 1 is tested first.
    if (par->seleccionado(1))
        return QStringLiteral("1");
    if (par->seleccionado(0))
        return QStringLiteral("0");
    return QString();
}

// The ITF boxes: 155 to 165, 181 and 565, the same set ajustesIniciales and the rectification
// branches handle.
bool esCasillaItf(int n)
{
    return (n >= 155 && n <= 165) || n == 181 || n == 565;
}

// A name from the declarant list starts with the blanks that follow the RUC in CmbRuc.
QString sinBlancosIniciales(const QString &texto)
{
    // Only spaces are skipped, so "   NAME" gives "NAME"; a tab stays.
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == u' ')
        ++i;
    return texto.mid(i);
}

} // namespace

void Almacen::CmdGrabar_Click()
{
    grabar();
}

// giEstadoDecl is saved because grabaCabecera changes it before later steps can still fail; the
// catch puts it back.
bool Almacen::grabar()
{
    Frm869 &f = m_frm;
    const int estadoAntes = core::giEstadoDecl;
    try {
        const QString periodo = core::gsPeriodo;
        const QString ruc = claveCarga();
        QString exito;
        {
            const ui::Hourglass ocupado;
            if (f.bHistorico)
                return registraNumeroOrden(ruc, periodo);
            // A failed check returns before the transaction opens, so nothing is written.
            if (!ChequeosGrabar(f, ruc).pasan())
                return false;
            db::Transaction transaccion(*core::gdbDatos);
            grabaDeclaracion(ruc, periodo);
            // The success text is read inside the transaction and shown only after the hourglass
            // block ends.
            exito = core::MensajeError(151);
            transaccion.commit();
        }
        mensajesFinales(exito);
        return true;
    } catch (...) {
        // grabaDeclaracion may throw while retention is on, so the catch switches it off.
        f.motor().retenFallos(false);
        core::giEstadoDecl = estadoAntes;
        MuestraFallo(std::current_exception());
        return false;
    }
}

// The order is header, bulk delete of box rows, rectification scope, listed boxes, Amazonia
// clearing, identification boxes, then the working copy.
void Almacen::grabaDeclaracion(const QString &ruc, const QString &periodo)
{
    Frm869 &f = m_frm;
    Motor &motor = f.motor();
    // A failing recalculation of a box cleared below fails the save.
    motor.retenFallos(true);
    grabaCabecera(periodo);
    borraCasillas(periodo);

    const bool rectifica = f.OptRectifica->seleccionado(1);
    const bool renta = f.ChkRenta->isChecked();
    const bool itf = f.ChkITF->isChecked();
    if (rectifica && !renta) {
        // The ITF alone: the annex-owned rows go too.
        core::gsSQL = QStringLiteral("DELETE * FROM DET") + CondicionClave(f.sRuc, periodo)
                      + QStringLiteral(" AND ((VAL(CASILLA) < 155 OR VAL(CASILLA) > 165)")
                      + QStringLiteral(" AND (VAL(CASILLA) <> 565)") + QStringLiteral(" AND (VAL(CASILLA) <> 181) )");
        core::gdbDatos->Execute(core::gsSQL, db::dbInconsistent);
    } else if (rectifica && renta && !itf) {
        // A Renta-only rectification empties the ITF boxes on the form, so grabaListaCasillas
        // finds them blank and writes no rows for them.
        for (int n : {155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181})
            f.setBoxText(n, QString());
    }
    // Raises any failure retained while those boxes were cleared, before any box row is written.
    motor.relanzaFallo();

    grabaListaCasillas(ruc, periodo);
    const bool declaraRenta = Notacion(f).G1();
    // The Amazonia fields are cleared before grabaIdentificacion reads them, so their boxes are
    // written blank or skipped.
    if (declaraRenta && !Frm869::tabVisible(f.SSTab2, 2))
        limpiaAmazonia();
    motor.relanzaFallo();
    motor.retenFallos(false);

    grabaIdentificacion(ruc, periodo);
    // Runs after the identification rows, with the update flag derived from boxes 481 and 483.
    ConfirmaCopiaTrabajo(*core::gdbDatos, ruc, periodo, declaraRenta,
                         AplicaActualizacion(f.boxText(481), f.boxText(483)));
}

void Almacen::grabaCabecera(const QString &periodo)
{
    Frm869 &f = m_frm;
    core::gsSQL = QStringLiteral("SELECT * FROM CAB") + CondicionClave(f.sRuc, periodo);
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // A recordset that is both EOF and BOF has no header yet, so a new one is added with its key.
    if (rs->EOF_() && rs->BOF()) {
        rs->AddNew();
        rs->setField(QStringLiteral("DOC_ID_D"), f.sRuc);
        rs->setField(QStringLiteral("TIP_DOC_D"), 6);
        rs->setField(QStringLiteral("PERIODO"), periodo);
        rs->setField(QStringLiteral("FORMULARIO"), core::gsFormulario);
    } else {
        rs->Edit();
    }
    rs->setField(QStringLiteral("fec_pro"), vb::Format(vb::Today(), QStringLiteral("dd/mm/yyyy")));

    const QString saldo = SaldoDeudaTrib(f);
    const QString deuda = saldo.isEmpty() ? QStringLiteral(" ") : vb::Format(saldo, kPatronImporte);
    const QString blanco = QStringLiteral(" ");
    // A cheque payment puts the debt in cheque and blanks efectivo. Any other payment does the
    // reverse and blanks the bank and the cheque number.
    if (f.tipoPago() == QLatin1String("C")) {
        rs->setField(QStringLiteral("bcolibrad"), f.banco());
        rs->setField(QStringLiteral("nrocheque"), f.nroCheque());
        rs->setField(QStringLiteral("cheque"), deuda);
        rs->setField(QStringLiteral("efectivo"), blanco);
    } else {
        rs->setField(QStringLiteral("bcolibrad"), blanco);
        rs->setField(QStringLiteral("nrocheque"), blanco);
        rs->setField(QStringLiteral("cheque"), blanco);
        rs->setField(QStringLiteral("efectivo"), deuda);
    }

    const bool completa = f.DeclaracionCompleta();
    // A complete declaration stores ESTADO 0 and state 1; an incomplete one stores 9 and state 3,
    // which mensajesFinales reports.
    rs->setField(QStringLiteral("ESTADO"), completa ? 0 : 9);
    core::giEstadoDecl = completa ? 1 : 3;
    rs->setField(QStringLiteral("rectifica"), respuesta(f.OptRectifica));
    // Computed after every other field so the check number covers them.
    rs->setField(QStringLiteral("cnumero"), core::CalculaCNumero(*rs, core::ColumnasCNumero::CAB));
    rs->Update();
    rs->Close();
}

// The excluded ranges survive, so box 530 or 879 is kept while box 113 is deleted and then
// rewritten.
void Almacen::borraCasillas(const QString &periodo)
{
    // Every box row of the declaration but those the annex assistants own.
    core::gsSQL = QStringLiteral("DELETE * FROM DET") + CondicionClave(m_frm.sRuc, periodo)
                  + QStringLiteral(" AND ((VAL(CASILLA) < 520 OR VAL(CASILLA) > 552)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 318 OR VAL(CASILLA) > 319)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 321 OR VAL(CASILLA) > 324)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 395 OR VAL(CASILLA) > 397)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 418 OR VAL(CASILLA) > 419)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 421 OR VAL(CASILLA) > 424)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 495 OR VAL(CASILLA) > 497)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 555 OR VAL(CASILLA) > 559)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 594 OR VAL(CASILLA) > 597)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 655 OR VAL(CASILLA) > 659)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 694 OR VAL(CASILLA) > 697)")
                  + QStringLiteral(" AND  (VAL(CASILLA) < 881 OR VAL(CASILLA) > 888)")
                  + QStringLiteral(" AND  (VAL(CASILLA) <> 879) )");
    core::gdbDatos->Execute(core::gsSQL, db::dbInconsistent);
}

void Almacen::grabaListaCasillas(const QString &ruc, const QString &periodo)
{
    Frm869 &f = m_frm;
    // A rectification writes the boxes of the taxes it covers.
    const bool rectifica = f.OptRectifica->seleccionado(1);
    const bool renta = f.ChkRenta->isChecked();
    const bool itf = f.ChkITF->isChecked();
    for (qint16 n : f.ListaCasillas) {
        // Without rectification, or with both taxes, every box is written. ITF alone writes only
        // ITF boxes, and Renta alone only the others. A rectification with neither box checked
        // writes none, so box 160 is skipped under Renta alone.
        const bool admitida = !rectifica || (renta && itf) || (itf && esCasillaItf(n)) || (renta && !esCasillaItf(n));
        if (admitida)
            GrabarCasilla(QString::number(n), core::Trim(f.boxText(n)), ruc, periodo);
    }
}

void Almacen::limpiaAmazonia()
{
    Frm869 &f = m_frm;
    for (OpcionPar *par : {f.OptLeyAmazonia, f.OptUbicAmazonia, f.OptDomFiscal, f.OptZona})
        par->limpia();
    for (CajaTexto *t : {f.TxtUbigeo, f.TxtOfReg, f.TxtFicha, f.TxtFolio, f.TxtAsiento, f.TxtActFijAmazonia})
        t->setText(QString());
}

void Almacen::grabaIdentificacion(const QString &ruc, const QString &periodo)
{
    Frm869 &f = m_frm;
    enum Cuando { Siempre, Renta, Arrastre, Cheque };
    struct Fila {
        const char *casilla;
        Cuando cuando;
        std::function<QString()> valor;
    };
    // Each row reads its widget lazily when it is written, after limpiaAmazonia has run.
    const auto texto = [](const QLineEdit *t) { return [t] { return core::Trim(t->text()); }; };
    const auto quince = [](const QLineEdit *t) { return [t] { return vb::Left(t->text(), 15); }; };
    const auto opcion = [](const OpcionPar *p) { return [p] { return respuesta(p); }; };
    const auto fecha = [](const ui::MaskedDateBox *d) { return [d] { return FechaGuardada(Frm869::dateText(d)); }; };
    const auto mitad = [](const QLineEdit *t, int desde) { return [t, desde] { return vb::Mid(t->text(), desde, 15); }; };
    const bool rectifica = f.OptRectifica->seleccionado(1);

    std::vector<Fila> filas = {
        {"002", Siempre, [&f] { return f.sRuc; }},
        {"801", Siempre, [&f] { return vb::Left(sinBlancosIniciales(f.TxtRazon->text()), 15); }},
        {"805", Siempre, opcion(f.OptRectifica)},
        {"871", Siempre,
         [&f, rectifica] {
             // "0" without rectification; otherwise two flags, Renta then ITF, so Renta alone
             // gives "10".
             if (!rectifica)
                 return QStringLiteral("0");
             return QString(f.ChkRenta->isChecked() ? u'1' : u'0') + QString(f.ChkITF->isChecked() ? u'1' : u'0');
         }},
        {"005", Siempre, [rectifica] { return rectifica ? QStringLiteral("1") : QStringLiteral("0"); }},
        {"028", Siempre, texto(f.TxtTelefono)},
        {"802", Renta, opcion(f.OptAgraria)},
        {"200", Renta, fecha(f.MkePeriodo)},
        {"803", Renta, opcion(f.OptTipoCont)},
        {"808", Renta, opcion(f.OptIngAnual)},
        {"210", Renta, texto(f.TxtBaseLegal)},
        {"220", Renta, texto(f.TxtNumOrdenF3847)},
        {"804", Renta, opcion(f.OptConvEstab)},
        {"224", Renta, texto(f.TxtNumOrdenF3859)},
        {"807", Renta, opcion(f.OptDomiciliado)},
        {"809", Renta, opcion(f.OptUbicAmazonia)},
        {"810", Renta, opcion(f.OptLeyAmazonia)},
        {"860", Renta, opcion(f.OptDomFiscal)},
        {"811", Renta, opcion(f.OptZona)},
        {"812", Renta, texto(f.TxtUbigeo)},
        {"821", Renta, opcion(f.OptActEco)},
        {"878", Siempre, opcion(f.OptITF)},
        {"880", Arrastre, opcion(f.OptArrastre2004)},
        {"280", Renta, texto(f.TxtOfReg)},
        {"281", Renta, texto(f.TxtFicha)},
        {"282", Renta, texto(f.TxtFolio)},
        {"283", Renta, texto(f.TxtAsiento)},
        {"223", Renta, texto(f.TxtActFijAmazonia)},
    };
    // Partner names, untrimmed halves: partner 1 in 518 and 519, partner 5 in 510 and 511.
    static const char *const nombres[5][2] = {{"518", "519"}, {"516", "517"}, {"514", "515"}, {"512", "513"}, {"510", "511"}};
    // Each 30-character name is split into 15-character halves at positions 1 and 16. A
    // 20-character name puts 15 characters in the first box and 5 in the second.
    for (int k = 0; k < 5; ++k) {
        filas.push_back({nombres[k][0], Renta, mitad(f.TxtAccion.at(10 + k), 1)});
        filas.push_back({nombres[k][1], Renta, mitad(f.TxtAccion.at(10 + k), 16)});
    }
    static const char *const fechas[10] = {"255", "256", "257", "258", "259", "270", "271", "272", "273", "274"};
    for (int i = 0; i < 10; ++i)
        filas.push_back({fechas[i], Renta, fecha(f.MaskEdBox.at(1 + i))});
    filas.insert(filas.end(), {
        {"599", Siempre, [&f] { return f.tipoPago(); }},
        {"012", Siempre, [&f] { return f.nroCheque(); }},
        {"015", Cheque, [&f] { return f.banco(); }},
        {"721", Siempre, [] { return QStringLiteral("1.0"); }},
        {"815", Renta, quince(f.TxtNombreA)},
        {"814", Renta, quince(f.TxtNombreN)},
        {"817", Renta, quince(f.txtApellidoRL)},
        {"818", Renta, quince(f.txtNombreRL)},
    });

    const bool renta = Notacion(f).G1();
    const bool cheque = f.tipoPago() == QLatin1String("C");
    // The frame's own flag: the tab that holds it need not be showing.
    const bool arrastre = renta && !f.FrameArrastre2004->isHidden();
    for (const Fila &fila : filas) {
        // Siempre rows are always written, Renta rows when G1 holds, Arrastre rows when G1 holds
        // and the frame is not hidden, and Cheque rows only for a cheque payment.
        const bool escribe = fila.cuando == Siempre || (fila.cuando == Renta && renta)
                             || (fila.cuando == Arrastre && arrastre) || (fila.cuando == Cheque && cheque);
        if (!escribe)
            continue;
        const QString casilla = QLatin1String(fila.casilla);
        // Box 599 is keyed by claveCarga's RUC; every other row uses sRuc.
        GrabarCasilla(casilla, fila.valor(), casilla == QLatin1String("599") ? ruc : f.sRuc, periodo);
    }
}

void Almacen::comparaImportePagar()
{
    Frm869 &f = m_frm;
    if (!Notacion(f).G1())
        return;
    const double pagar = ImporteCasilla(f.boxText(180));
    const double saldo = ImporteCasilla(f.boxText(146));
    // Paying 100 against a balance of 80 warns of an excess, and 50 against 80 warns of a payment
    // order. Paying 0 against −50 gives no message, because the exception blocks the first test
    // and the second fails.
    if (pagar > saldo && !(pagar == 0 && saldo < 0))
        ui::MsgBox(QStringLiteral("El importe a pagar es mayor que el saldo definitivo a pagar.")
                       + QStringLiteral(" Se generará un pago en exceso."),
                   ui::vbOKOnly + ui::vbInformation, Frm869::caption());
    else if (pagar < saldo)
        ui::MsgBox(QStringLiteral("El importe a pagar es menor que el saldo definitivo a pagar.") + QStringLiteral(" ")
                       + QStringLiteral("La ZARFO emitirá una Orden de Pago."),
                   ui::vbOKOnly + ui::vbInformation, Frm869::caption());
}

void Almacen::mensajesFinales(const QString &exito)
{
    Frm869 &f = m_frm;
    comparaImportePagar();
    f.AlgunCambio = false;
    // State 3 comes from an incomplete save. After either message the state is reset to 1.
    if (core::giEstadoDecl == 3)
        ui::MsgBox(QStringLiteral("La infomación de la declaración fue grabada con inconsistencias. En estas condiciones "
                                  "no podrá ser enviada a ZARFO."),
                   ui::vbOKOnly + ui::vbExclamation, Frm869::caption());
    else
        ui::MsgBox(exito, ui::vbOKOnly + ui::vbInformation, Frm869::caption());
    core::giEstadoDecl = 1;
}

} // namespace declaracion
