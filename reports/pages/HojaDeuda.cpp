// Sheet 2: tax, credits, debt, payment form and ITF; the payment form's lookups.
#include "core/data/ConceptosCasilla.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"

namespace reportes {

namespace {

// Single-box rows: segunda and texto keep their defaults, so filasAnchas prints each one with
// FilaAncha.
const Renglon kImpuesto[] = {
    {100}, {101}, {103}, {105}, {106}, {107}, {108}, {150}, {110}, {111}, {113},
};

// Rows with box 0 are captions, printed as plain text lines between the box groups.
const Renglon kCreditos[] = {
    {0, 0, "Créditos sin devolución"},
    {123},
    {136},
    {134},
    {125},
    {504},
    {0, 0, "Créditos con devolución"},
    {127},
    {128},
    {129},
};

// Labelled by the income-tax box's concept.
struct FilaDeuda {
    int renta;
    int itf;                // 0: none
    bool destacada = false; // the amount to pay: its label centred and bold
};

// Each income-tax box is paired with its ITF box. 141 has none, and 180's row is the highlighted
// one.
const FilaDeuda kDeuda[] = {
    {505, 565}, {141, 0}, {144, 163}, {145, 164}, {146, 165}, {180, 181, true},
};

const Renglon kItf[] = {
    {155}, {156}, {157}, {158}, {159}, {160},
};

// N comes from the array reference, so each table is passed whole, without a count.
template <size_t N>
void filasAnchas(HojaDeclaracion &h, const Renglon (&filas)[N])
{
    // A row without a box is a line of text.
    for (const Renglon &f : filas) {
        if (f.casilla)
            h.FilaAncha(core::EtiquetaCasilla(f.casilla), f.casilla);
        else
            h.FilaAncha(QString::fromUtf8(f.texto));
    }
}

// The balance to regularise: three lines whose frames cross them, ending with
// the two tall frames that bound the label column of the debt rows below.
void bloqueSaldo(HojaDeclaracion &h)
{
    const EstadoReporte &e = Estado();
    // Captured once: the first line's texts and all the tall frames are placed from these starting
    // values, not from the moving cursors.
    const int y = h.xLinea();
    const int c = h.xCuadro();
    h.Texto(300, y, QStringLiteral(" SALDO POR"));
    h.Cuadro(150, c, 1500, c + 810);
    h.Texto(1600, y, QStringLiteral(" A FAVOR DEL"));
    h.Texto(3300, y, QStringLiteral("1.- Devolución"));
    h.Cuadro(3200, c, 4950, c + 540);
    // Box numbers and values sit 100 below the first line, inside the 540-high frames that cover
    // the first two lines.
    h.Texto(5000, y + 100, QStringLiteral("137"));
    h.Cuadro(3200, c, 5350, c + 540);
    h.Texto(5200, y + 100, CeldaTexto(e.gaValCasilla[137], 5));
    h.Cuadro(6400, c, 8500, c + 540);
    h.Texto(6050, y + 100, QStringLiteral("138"));
    h.Cuadro(5350, c, 6000, c + 540);
    h.Texto(6500, y + 100, CeldaMonto(138));
    h.Cuadro(6000, c, 11000, c + 540);
    h.Cuadro(8500, c, 8900, c + 540);
    // Only the text line moves for the second line, because the frames drawn above already cover
    // it.
    h.avanzaLinea(270);
    h.Texto(300, QStringLiteral("REGULARIZAR"));
    h.Texto(1600, QStringLiteral("CONTRIBUYENTE"));
    h.Texto(3300, QStringLiteral("2.- Aplic. F. P."));
    h.avanzaLinea(270);
    // The frame cursor catches up here, so both cursors are 540 below the start for the third
    // line's frames.
    h.avanzaCuadro(540);
    h.Texto(1600, QStringLiteral(" A FAVOR DEL FISCO"));
    h.Cuadro(1500, 6000);
    h.Cuadro(1500, 6400);
    h.Texto(6050, QStringLiteral("139"));
    h.Cuadro(8500, 8900);
    h.Texto(6500, CeldaMonto(139));
    h.Cuadro(8900, 11000);
    h.Texto(8550, QStringLiteral("161"));
    h.Texto(9000, CeldaMonto(161));
    // Both frames start at the first row after this block and are 1890 high, which is seven 270
    // rows.
    h.Cuadro(150, h.xCuadro() + 270, 6400, h.xCuadro() + 2160);
    h.Cuadro(150, h.xCuadro() + 270, 6000, h.xCuadro() + 2160);
    h.avanza(270);
}

// Label, its frame across, the income-tax box and value with the ITF cells'
// frames, then the ITF box and value without frames of their own.
void filaDeuda(HojaDeclaracion &h, const FilaDeuda &f)
{
    // A highlighted row moves its label to 3300 and makes it bold.
    h.Texto(f.destacada ? 3300 : 300, core::EtiquetaCasilla(f.renta), f.destacada);
    h.Cuadro(150, 11000);
    h.Texto(6050, NumeroCasilla(f.renta));
    h.Cuadro(8500, 8900);
    h.Texto(6500, CeldaMonto(f.renta));
    h.Cuadro(8900, 11000);
    // With itf 0 no ITF cell is printed, only the frames drawn above.
    if (f.itf) {
        h.Texto(8550, NumeroCasilla(f.itf));
        h.Texto(9000, CeldaMonto(f.itf));
    }
    h.avanza(270);
}

void formaDePago(HojaDeclaracion &h)
{
    const EstadoReporte &e = Estado();
    h.Texto(300, QStringLiteral("Forma de Pago"));
    h.Cuadro(150, 6000);
    h.Cuadro(6000, 6400);
    h.Texto(6500, QStringLiteral("EFECTIVO"));
    h.Cuadro(6400, 8500);
    h.Cuadro(8500, 8900);
    h.Texto(9000, QStringLiteral("CHEQUE"));
    h.Cuadro(8900, 11000);
    // fCargaPago also loads the bank code and cheque number used below, so it has to run before
    // they are read.
    if (!fCargaPago()) {
        h.Texto(6050, QStringLiteral(" X "));
        // Cash ends on a single row with no advance; pHoja3's avanza(540) follows it.
        return;
    }
    h.Texto(8550, QStringLiteral(" X "));
    h.avanza(270);
    h.Texto(300, QStringLiteral("Número de Cheque"));
    h.Cuadro(150, 6000);
    h.Texto(8550, QStringLiteral("012"));
    h.Cuadro(8500, 8900);
    h.Texto(9000, CeldaTexto(e.gsNroCheque));
    h.Cuadro(8900, 11000);
    h.avanza(270);
    h.Texto(300, QStringLiteral("Banco"));
    h.Cuadro(150, 6000);
    h.Texto(6050, QStringLiteral("015"));
    h.Cuadro(6000, 6400);
    h.Texto(6500, CeldaTexto(e.gsCodBanco));
    h.Cuadro(6400, 8500);
    // GetBanco returns the bank name, or an empty text when the code is not in list 004.
    h.Texto(9000, CeldaTexto(GetBanco(e.gsCodBanco)));
    h.Cuadro(8500, 11000);
}

} // namespace

void pHoja3()
{
    // Sheet 2 is opened with the new-sheet command before anything is drawn on it.
    HojaDeclaracion h(2);
    h.NuevaHoja();
    h.Titulo(QStringLiteral("2.-  DETERMINACION DEL IMPUESTO A LA RENTA"));
    filasAnchas(h, kImpuesto);
    // A blank row between sections.
    h.avanza(270);
    h.Titulo(QStringLiteral("3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA"));
    filasAnchas(h, kCreditos);
    h.avanza(270);
    // The two column captions stand over their columns in the fixed-pitch font.
    h.Titulo(QStringLiteral("4.- DEUDA TRIBUTARIA") + vb::Space(40) + QStringLiteral("Imp. Renta 3ra.") + vb::Space(15)
             + QStringLiteral("ITF"));
    bloqueSaldo(h);
    for (const FilaDeuda &f : kDeuda)
        filaDeuda(h, f);
    formaDePago(h);
    h.avanza(540);
    h.Titulo(QStringLiteral("5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS"));
    filasAnchas(h, kItf);
}

bool fCargaPago()
{
    EstadoReporte &e = Estado();
    const bool enviada = core::gbHistorico;
    // HCAB when gbHistorico is set, with the CORREL filter added below; CAB otherwise. Every
    // quoted value passes through db::sqlEscape.
    core::gsSQL = (enviada ? QStringLiteral("select * from HCAB") : QStringLiteral("select * from CAB"))
                  + QStringLiteral(" where DOC_ID_D ='") + db::sqlEscape(core::gsRuc) + QStringLiteral("'")
                  + QStringLiteral(" and TIP_DOC_D=6") + QStringLiteral(" and PERIODO ='")
                  + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'") + QStringLiteral(" and FORMULARIO = '")
                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    if (enviada)
        core::gsSQL += QStringLiteral(" AND CORREL ='") + db::sqlEscape(core::gsCorrel) + QStringLiteral("' ");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // Only the first matching record is read.
    if (!rs->EOF_()) {
        const db::Variant banco = rs->field(QStringLiteral("bcolibrad"));
        // A Null or single-blank bank leaves both stored values as they were.
        if (!banco.isNull() && banco.toString() != QLatin1String(" ")) {
            e.gsCodBanco = banco.toString();
            // A Null cheque number is a blank cell, not a failure.
            e.gsNroCheque = rs->field(QStringLiteral("nrocheque")).toString();
        }
    }
    rs->Close();
    // The result reads the stored code, so a code kept from an earlier call also counts as payment
    // by cheque.
    return !e.gsCodBanco.isEmpty();
}

QString GetBanco(const QString &pCodBanco)
{
    core::gsSQL = QStringLiteral("SELECT * FROM PARAM WHERE Numero='004' AND Argumento='") + db::sqlEscape(pCodBanco)
                  + QStringLiteral("'");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    QString nombre;
    // BOF and EOF together mean there is no record. The name is the 12 characters from position 38
    // of Funcion, trimmed.
    if (!(rs->BOF() && rs->EOF_()))
        nombre = core::Trim(vb::Mid(rs->field(QStringLiteral("Funcion")).toString(), 38, 12));
    rs->Close();
    return nombre;
}

} // namespace reportes
