/*
 * Implements the shared grid behind the fixed-asset assistants: the constructor builds the widgets
 * from a Diseno, Form_Load picks the historical or adjusted layout from sCasilla481 and fills the
 * rows from the movement table, the total methods recompute a row, its charges and the column
 * totals, and CmdGrabar_Click writes the boxes and the nine movement rows through graba. The mode
 * follows only from comparing sCasilla481 with the Diseno's two box numbers, so sCasilla481 must
 * be set before Form_Load. m_columnas runs parallel to m_diseno.columnas: index k of one is index
 * k of the other throughout.
 */
#include "assistants/ResumenMovimiento.h"

#include "assistants/CampoMonto.h"
#include "assistants/CampoRetiro.h"
#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/Formulas.h"
#include "declaration/store/FilaCasilla.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <stdexcept>

namespace {

// kTotal is the displayed form with separators; kDigitos the plain digits written to the table.
const QString kTotal = QStringLiteral("##,###,###,##0");
const QString kDigitos = QStringLiteral("##########0");

// The sum of a column's amounts, never below 0, as the column total shows it.
template <class Cajas>
QString sumaColumna(const Cajas &cajas)
{
    qint64 s = 0;
    for (const auto &[fila, caja] : cajas)
        s += CampoMonto::Valor(caja->text());
    // For example row totals 1200, 0 and 300 give 1,500; a negative sum shows as 0.
    return vb::Format(double(s < 0 ? 0 : s), kTotal);
}

} // namespace

ResumenMovimiento::ResumenMovimiento(QWidget *parent, const Diseno &diseno)
    : AsistenteCalculo(parent), m_diseno(diseno), m_columnas(diseno.columnas.size())
{
    construye();
}

ResumenMovimiento::Columna &ResumenMovimiento::columna(const char *control)
{
    // Linear search by name; the reference points into m_columnas, so it holds only while that
    // vector is not resized.
    for (size_t k = 0; k < m_diseno.columnas.size(); ++k)
        if (qstrcmp(m_diseno.columnas[k].control, control) == 0)
            return m_columnas[k];
    // An unknown name is a programming error, raised instead of returning an empty column.
    throw std::logic_error(std::string("no column ") + control);
}

void ResumenMovimiento::Form_Load()
{
    const bool hist = historico();
    // The historical box sets hist; any other box must be this Diseno's adjusted one.
    if (!hist && sCasilla481 != QLatin1String(m_diseno.ajustada))
        throw std::logic_error("no asset box " + sCasilla481.toStdString());

    Label3->setText(QString::fromUtf8(hist ? m_diseno.valorHistorico : m_diseno.valorAjustado));
    Label1[0]->setText(QStringLiteral("Total casilla ") + sCasilla481);
    if (hist) {
        Frame3->hide();
        Label4->hide();
        Label1[1]->hide();
    } else {
        // The adjusted layout has one column, so the window shrinks and the scrolled frame and bar
        // are hidden; positions are in twips.
        dimensiona(1700, 1485, 5520, 6465);
        ui::placeTwips(Label3, 980, m_diseno.label3TopAjustado, 4420, 255);
        Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label2->hide();
        Frame2->hide();
        HScroll1->hide();
        Frame1->move(ui::twipsToPixels(740), ui::twipsToPixels(m_diseno.frameTopAjustado));
        Frame3->move(ui::twipsToPixels(2900), ui::twipsToPixels(m_diseno.frameTopAjustado));
        CmdGrabar->move(ui::twipsToPixels(1800), CmdGrabar->y());
        cmdCerrar->move(ui::twipsToPixels(3135), cmdCerrar->y());
    }
    // Maximum, page and step of 45 give the bar just two stops, 0 and 45, the left and right
    // halves used by HScroll1_Change and alEnter.
    HScroll1->setMaximum(45);
    HScroll1->setPageStep(45);
    HScroll1->setSingleStep(45);

    // When bHistorico is set the table name gets an H prefix; this flag is separate from
    // historico(), which follows the box number.
    core::gsSQL = QStringLiteral("SELECT * FROM ") + (bHistorico ? QStringLiteral("H") : QString())
                  + QLatin1String(m_diseno.tabla) + condicionMovimientos();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        // A class outside 1-9 (a sent row the host filled) has no row, as in the box's formula.
        if (const int clase = declaracion::ClaseActivo(rs->field(QStringLiteral("ClaseAct")).toString()))
            cargaFila(*rs, clase);
    }
    rs->Close();

    // Rows read from the H table are shown locked and Aceptar is hidden, so they cannot be written
    // back.
    if (bHistorico) {
        for (Columna &col : m_columnas)
            for (auto &[fila, campo] : col) {
                ui::setBloqueadaGris(campo);
            }
        for (auto &[fila, campo] : TxtTotalA) {
            ui::setBloqueadaGris(campo);
        }
        CmdGrabar->hide();
    }
}

void ResumenMovimiento::cargaFila(const db::Recordset &rs, int clase)
{
    // Filling each field runs its change handling; the row's final balance comes last, as stored.
    const auto guardado = [&](const char *campo) { return rs.field(QLatin1String(campo)).toString(); };
    // The adjusted mode reads only SaldoFin into that class's single box; the movement fields are
    // ignored.
    if (!historico()) {
        CampoMonto *campo = TxtTotalA[clase];
        campo->setText(campo->textoMuestra(guardado("SaldoFin")));
        return;
    }
    for (size_t k = 0; k < m_diseno.columnas.size(); ++k) {
        CampoMonto *campo = m_columnas[k][clase];
        // textoMuestra turns the stored text into the box's display form before setText runs its
        // change handling.
        campo->setText(campo->textoMuestra(guardado(m_diseno.columnas[k].campo)));
    }
    TxtTotal[clase]->setText(vb::Format(guardado("SaldoFin"), kTotal));
}

// ---- Totals -----------------------------------------------------------------------------------

void ResumenMovimiento::CalcularTotal(int Index)
{
    qint64 total = 0;
    for (size_t k = 0; k < m_diseno.columnas.size(); ++k) {
        const CampoMonto *campo = m_columnas[k][Index];
        // Retirements enter through deduccion(), added as it stands; Porcentaje and TotalCargos
        // are skipped so the rate and the already counted charges are not added again.
        switch (m_diseno.columnas[k].tipo) {
        case Tipo::Monto:
        case Tipo::Cargo:
            total += campo->valor();
            break;
        case Tipo::Retiro:
            total += static_cast<const CampoRetiro *>(campo)->deduccion();
            break;
        case Tipo::Porcentaje:
        case Tipo::TotalCargos:
            break;
        }
    }
    // A negative total shows as 0; a sum of -250 displays 0.
    TxtTotal[Index]->setText(vb::Format(double(total < 0 ? 0 : total), kTotal));
}

void ResumenMovimiento::CalcularTotCarPer(int Index)
{
    qint64 cargos = 0;
    CampoMonto *total = nullptr;
    for (size_t k = 0; k < m_diseno.columnas.size(); ++k) {
        // Only Cargo columns are summed into the row's TotalCargos box; with no such column
        // nothing is written, and unlike the row total it is not clamped.
        if (m_diseno.columnas[k].tipo == Tipo::Cargo)
            cargos += m_columnas[k][Index]->valor();
        else if (m_diseno.columnas[k].tipo == Tipo::TotalCargos)
            total = m_columnas[k][Index];
    }
    if (total)
        total->setText(vb::Format(double(cargos), kTotal));
}

void ResumenMovimiento::totalHistorico()
{
    // Adds the displayed row totals, so each row's CalcularTotal must have run first.
    TxtTotalCas->setText(sumaColumna(TxtTotal));
}

void ResumenMovimiento::totalAjustado()
{
    TxtTotalCasA->setText(sumaColumna(TxtTotalA));
}

// ---- The bar and Enter ------------------------------------------------------------------------

void ResumenMovimiento::HScroll1_Change()
{
    const int v = HScroll1->value();
    Label1[0]->setVisible(v != 0);
    // At 0 the frame stands 23 % of the inner width in, beside the class captions.
    const int w = v == 0 ? -23 : v;
    // For example with a width of 800, v=45 gives x=-360 and v=0 gives x=184.
    Frame2->move(qRound(-double(width()) * w / 100.0), Frame2->y());
}

void ResumenMovimiento::alEnter(size_t k, int fila)
{
    // The first column, in Diseno order, of the given tab block in row f; null when the block has
    // none.
    const auto primera = [this](int bloque, int f) -> CampoMonto * {
        for (size_t j = 0; j < m_diseno.columnas.size(); ++j)
            if (m_diseno.columnas[j].bloque == bloque)
                return m_columnas[j][f];
        return nullptr;
    };
    // For example Enter in row 3's Derecha column shows the right half and focuses row 3's first
    // block-1 column; in row 9, SiguienteFila falls through to a Tab.
    switch (m_diseno.columnas[k].enter) {
    case Enter::Derecha:
        HScroll1->setValue(45);
        primera(1, fila)->setFocus(Qt::OtherFocusReason);
        return;
    case Enter::SiguienteFila:
        if (fila < 9) {
            HScroll1->setValue(0);
            primera(0, fila + 1)->setFocus(Qt::OtherFocusReason);
            return;
        }
        break;
    case Enter::Tab:
        break;
    }
    // Every case not handled above acts as a Tab keystroke.
    ui::EnviaTecla(QStringLiteral("TAB"));
}

// ---- Aceptar and Cancelar ---------------------------------------------------------------------

void ResumenMovimiento::CmdGrabar_Click()
{
    // Read before saving; dTotal is set only after graba succeeds, so a failed save leaves it
    // unchanged and the dialog open.
    const qint64 total = CampoMonto::Valor((historico() ? TxtTotalCas : TxtTotalCasA)->text());
    if (!graba([this] {
            grabaCasillas();
            grabaMovimientos();
        }))
        return;
    dTotal = double(total);
    accept();
}

void ResumenMovimiento::cmdCerrar_Click()
{
    reject();
}

void ResumenMovimiento::grabaCasillas()
{
    // The adjusted mode's class boxes are the historical ones plus 100.
    const int base = historico() ? 0 : 100;
    // The class boxes as runs of consecutive numbers: " AND ( (a) OR (b) … )".
    QStringList rangos;
    // For example 555-559 then 594-597 give two ranges, (555 to 559) OR (594 to 597), each 100
    // higher in the adjusted mode.
    for (int c = 0; c < 9;) {
        int d = c;
        while (d + 1 < 9 && m_diseno.casillas[d + 1] == m_diseno.casillas[d] + 1)
            ++d;
        rangos << QStringLiteral("(VAL(CASILLA) >= %1 AND VAL(CASILLA) <= %2)")
                      .arg(m_diseno.casillas[c] + base)
                      .arg(m_diseno.casillas[d] + base);
        c = d + 1;
    }
    borraCasillas(QStringLiteral(" AND ( ") + rangos.join(QStringLiteral(" OR ")) + QStringLiteral(" )"));
    // All nine boxes are written after the delete, blank totals included.
    for (int c = 1; c <= 9; ++c) {
        const QString valor = historico() ? TxtTotal[c]->text() : TxtTotalA[c]->text();
        declaracion::GrabaFilaCasilla(QString::number(m_diseno.casillas[c - 1] + base), valor, sRuc, core::gsPeriodo,
                                      declaracion::kCasillaAsistente);
    }
}

QString ResumenMovimiento::condicionMovimientos() const
{
    // Escaped because sCasilla481 arrives through a property; the condition limits reading and
    // deleting to this box, so the other box's rows stay untouched.
    return clave() + QStringLiteral(" AND CASILLA='") + db::sqlEscape(sCasilla481) + QStringLiteral("'");
}

QString ResumenMovimiento::guardado(size_t k, int clase) const
{
    // The adjusted mode stores no movement, only SaldoFin.
    if (!historico())
        return QString();
    const CampoMonto *campo = m_columnas[k].at(clase);
    // A blank box stays blank in the table instead of becoming 0.
    if (core::Trim(campo->text()).isEmpty())
        return QString();
    switch (m_diseno.columnas[k].tipo) {
    case Tipo::Porcentaje:
        // The rate keeps two decimals; a retirement is stored as its deduccion, the value the row
        // total adds.
        return vb::Format(campo->text(), QStringLiteral("##0.#0"));
    case Tipo::Retiro:
        return vb::Format(double(static_cast<const CampoRetiro *>(campo)->deduccion()), kDigitos);
    case Tipo::Monto:
    case Tipo::Cargo:
    case Tipo::TotalCargos:
        break;
    }
    return vb::Format(double(campo->valor()), kDigitos);
}

void ResumenMovimiento::grabaMovimientos()
{
    const QString tabla = QLatin1String(m_diseno.tabla);
    // Every row of this box is deleted and rewritten, so a class never gets two rows.
    core::gsSQL = QStringLiteral("DELETE * FROM ") + tabla + condicionMovimientos();
    core::gdbDatos->Execute(core::gsSQL, db::dbFailOnError);
    core::gsSQL = QStringLiteral("SELECT * FROM ") + tabla + condicionMovimientos();
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // All nine classes, blank ones too.
    for (int c = 1; c <= 9; ++c) {
        rs->AddNew();
        rs->setField(QStringLiteral("TIP_DOC_D"), 6);
        rs->setField(QStringLiteral("DOC_ID_D"), sRuc);
        rs->setField(QStringLiteral("PERIODO"), core::gsPeriodo);
        rs->setField(QStringLiteral("FORMULARIO"), core::gsFormulario);
        rs->setField(QStringLiteral("Semana"), 0);
        rs->setField(QStringLiteral("CASILLA"), sCasilla481);
        rs->setField(QStringLiteral("ClaseAct"), QString::number(c));
        for (size_t k = 0; k < m_diseno.columnas.size(); ++k)
            rs->setField(QLatin1String(m_diseno.columnas[k].campo), guardado(k, c));
        const CajaTexto *final = historico() ? TxtTotal[c] : TxtTotalA[c];
        rs->setField(QStringLiteral("SaldoFin"), core::Trim(final->text()).isEmpty()
                                                     ? QString()
                                                     : vb::Format(double(CampoMonto::Valor(final->text())), kDigitos));
        // Computed from the row after all other fields are set, so it must stay the last field
        // before Update.
        rs->setField(QStringLiteral("cnumero"), core::CalculaCNumero(*rs, core::ColumnasCNumero::F971MOV_IME));
        rs->Update();
    }
    rs->Close();
}
