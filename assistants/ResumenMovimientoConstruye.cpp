// Building the asset grids: the class captions in Frame1, the historical columns under their
// headings in the wide Frame2, the adjusted column in Frame3, the bar and the buttons.

#include "assistants/CampoMonto.h"
#include "assistants/CampoPorcentaje.h"
#include "assistants/CampoRetiro.h"
#include "assistants/ResumenMovimiento.h"
#include "core/ui/MuestraFallo.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The nine class captions, class c at index c - 1; construye writes them down Frame1 in this
// order, one per row of m_diseno.filas.
const char *const kClases[9] = {"Terrenos",
                                "Edificios y otras construcciones",
                                "Maquinaria y equipo y otras unidades de explotación",
                                "Unidades de transporte",
                                "Muebles y enseres",
                                "Equipos diversos",
                                "Unidades de reemplazo",
                                "Unidades por recibir",
                                "Trabajos en curso"};
// Classes 2 and 3 hold long captions: their rows are taller in every column.
constexpr int kAltos[9] = {285, 555, 675, 285, 285, 285, 285, 285, 285};
// Width in twips of every totals column: Frame2's row totals, their heading and total, and
// Frame3's adjusted column.
constexpr int kAncho = 1335;
// Height of the total row, used for its caption and for both total boxes.
constexpr int kAlto = 285;

// Digits and Backspace only; every other key, Enter included, goes.
int soloDigitos(int tecla)
{
    // A filter keeps a key by returning it unchanged and drops it by returning 0; 8 is the
    // Backspace code.
    return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
}

// Works on a copy, so the caller's font keeps its family. Bold is always overwritten, so a call
// without negrita clears bold rather than leaving it.
QFont tamano(QFont f, double puntos, bool negrita = false)
{
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// A heading: bordered, its words at the bottom.
QLabel *encabezado(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFrameShape(QFrame::Box);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setFont(tamano(l->font(), 7));
    return l;
}

// The balances take eleven digits, the movements ten.
CampoMonto::Formato formatoMonto(bool once)
{
    // With once, the edit mask takes eleven digits and the display mask 14 characters: eleven
    // digit places plus three separators. Without it, CampoMonto's default Formato applies.
    if (once)
        return {QStringLiteral("##########0"), 11, QStringLiteral("##,###,###,##0"), 14};
    return {};
}

} // namespace

int ResumenMovimiento::altoFila(int clase) const
{
    const int i = clase - 1;
    // The height is capped by the gap to the next row's top so that a tall row never overlaps the
    // one below. For example, class 2 asks for 555; if filas[2] - filas[1] is 540, it gets 540.
    // Class 9 has no next row (i is 8), so it keeps its designed height. Callers pass 1 to 9.
    return i < 8 ? qMin(kAltos[i], m_diseno.filas[i + 1] - m_diseno.filas[i]) : kAltos[i];
}

void ResumenMovimiento::construye()
{
    dimensiona(90, 1485, 9405, 6465);
    setWindowTitle(QStringLiteral(" "));

    Label2 = new QLabel(QString::fromUtf8(m_diseno.titulo2), this);
    Label4 = new QLabel(QString::fromUtf8(m_diseno.titulo4), this);
    for (QLabel *l : {Label2, Label4}) {
        l->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    ui::placeTwips(Label2, 60, 45, 9285, 255);
    // Label4 reaches down to label3TopAjustado, so its height follows the design.
    ui::placeTwips(Label4, 120, 45, 5280, m_diseno.label3TopAjustado - 45);
    // One line, as designed: a wider face than the original's gets a smaller size.
    QFont f = Label2->font();
    // Each step takes off half a point and stops at 6 pt even if the title still overflows; a 9 pt
    // title takes at most six steps.
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(Label2->text()) > Label2->width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    Label2->setFont(f);
    Label3 = new QLabel(this);
    Label3->setFont(tamano(Label3->font(), 8.25, true));
    Label3->setAlignment(Qt::AlignCenter);
    ui::placeTwips(Label3, 120, m_diseno.label3Top, 9165, 255);

    // Frame1 stays in front of the frame the bar moves under it.
    Frame2 = new QWidget(this);
    // Qt stacks later siblings above earlier ones, so creating Frame2 first keeps Frame1 over it,
    // and Frame3, made last, lies above both.
    Frame1 = new QWidget(this);
    Frame3 = new QWidget(this);
    // Without a filled background, Frame2's boxes would show through Frame1 as the bar moves
    // Frame2 under it.
    for (QWidget *f : {Frame1, Frame2, Frame3})
        f->setAutoFillBackground(true);
    ui::placeTwips(Frame1, 0, m_diseno.frameTop, m_diseno.frame1Ancho, m_diseno.frameAlto);
    ui::placeTwips(Frame2, 2100, m_diseno.frameTop, m_diseno.frame2Ancho, m_diseno.frameAlto);
    ui::placeTwips(Frame3, 2900, m_diseno.frameTopAjustado, 1575, m_diseno.frameAlto);

    // Every heading ends 15 twips above the first row. Its top comes from a level in
    // m_diseno.niveles, so deeper levels give shorter headings.
    const int abajo = m_diseno.filas[0] - 15; // where the headings end
    lblA131A[0] = encabezado(QString::fromUtf8(m_diseno.encabezadoClase), Frame1);
    ui::placeTwips(lblA131A[0], 75, m_diseno.niveles[0], 1965, abajo - m_diseno.niveles[0]);
    for (int c = 1; c <= 9; ++c) {
        QLabel *l = new QLabel(QString::fromUtf8(kClases[c - 1]), Frame1);
        l->setFrameShape(QFrame::Box);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(tamano(l->font(), 7.5));
        // Class c's caption goes to lblA131A[c + 2], which fills slots 3 to 11; slot 0 holds the
        // class heading.
        lblA131A[c + 2] = l;
        ui::placeTwips(l, 75, m_diseno.filas[c - 1], 1965, altoFila(c));
    }
    Label1[1] = new QLabel(QStringLiteral("Total casilla ") + QString::fromLatin1(m_diseno.ajustada), Frame1);
    Label1[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(Label1[1], 75, m_diseno.totalTop, 1905, kAlto);

    // Frame2 must exist first. construyeOrden, called at the end, reads the m_columnas boxes this
    // fills.
    construyeColumnas();

    lblA131A[22] = encabezado(QStringLiteral("SALDOS FINALES al 31/12/2004"), Frame3);
    ui::placeTwips(lblA131A[22], 120, m_diseno.niveles[0], kAncho, abajo - m_diseno.niveles[0]);
    for (int c = 1; c <= 9; ++c) {
        auto *campo = new CampoMonto(formatoMonto(true), Frame3);
        campo->setObjectName(QStringLiteral("TxtTotalA_%1").arg(c));
        campo->filtro = soloDigitos;
        TxtTotalA[c] = campo;
        ui::placeTwips(campo, 120, m_diseno.filas[c - 1], kAncho, altoFila(c));
        // Any edit in the adjusted column recomputes its total through totalAjustado.
        connect(campo, &QLineEdit::textChanged, this, [this] { core::Atrapa([this] { totalAjustado(); }); });
    }
    TxtTotalCasA = cajaCalculada(Frame3);
    TxtTotalCasA->setObjectName(QStringLiteral("TxtTotalCasA"));
    ui::placeTwips(TxtTotalCasA, 120, m_diseno.totalTop, kAncho, kAlto);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    // StrongFocus gives the bar a place in the tab chain, between Aceptar and Cancelar.
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    ui::placeTwips(HScroll1, 1320, 5700, 8040, 255);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { core::Atrapa([this] { HScroll1_Change(); }); });

    CmdGrabar = boton(QStringLiteral("&Aceptar"), 6700, 6045);
    cmdCerrar = boton(QStringLiteral("&Cancelar"), 8035, 6045);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

    // Comes last because the chain links every box, the bar and both buttons.
    construyeOrden();
}

CampoMonto *ResumenMovimiento::nuevoCampo(const ColumnaMovimiento &c, QWidget *padre)
{
    // The column's tipo chooses the box. Retiro and the plain amounts take digits only, Porcentaje
    // keeps CampoPorcentaje's own handling, and TotalCargos is a locked eleven-digit box.
    switch (c.tipo) {
    case Tipo::Retiro: {
        auto *campo = new CampoRetiro(padre);
        campo->filtro = soloDigitos;
        return campo;
    }
    case Tipo::Porcentaje:
        return new CampoPorcentaje(padre);
    case Tipo::TotalCargos: {
        auto *campo = new CampoMonto(formatoMonto(true), padre);
        ui::setBloqueadaGris(campo);
        // With alEnter cleared, conectaCampo installs no Enter handler for these boxes.
        campo->alEnter = nullptr;
        // Every key moves on: nothing is typed into the computed charges.
        campo->filtro = [](int) {
            // The 0 keeps the key itself out of the box; only the TAB moves focus on.
            ui::EnviaTecla(QStringLiteral("TAB"));
            return 0;
        };
        return campo;
    }
    case Tipo::Monto:
    case Tipo::Cargo:
        break;
    }
    // Monto and Cargo columns reach here; c.once picks the eleven-digit format or the default.
    auto *campo = new CampoMonto(formatoMonto(c.once), padre);
    campo->filtro = soloDigitos;
    return campo;
}

void ResumenMovimiento::construyeColumnas()
{
    const auto &columnas = m_diseno.columnas;
    const int abajo = m_diseno.filas[0] - 15;
    for (size_t k = 0; k < columnas.size(); ++k) {
        const ColumnaMovimiento &c = columnas[k];
        QLabel *l = encabezado(QString::fromUtf8(c.titulo), Frame2);
        lblA131A[c.indice] = l;
        // The heading runs from its column's level down to abajo, so columns on deeper levels sit
        // under a spanning heading.
        const int top = m_diseno.niveles[c.nivel];
        ui::placeTwips(l, c.left, top, c.width, abajo - top);
        for (int fila = 1; fila <= 9; ++fila) {
            CampoMonto *campo = nuevoCampo(c, Frame2);
            // Named "<control>_<fila>", with rows numbered 1 to 9.
            campo->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(c.control)).arg(fila));
            m_columnas[k][fila] = campo;
            ui::placeTwips(campo, c.left, m_diseno.filas[fila - 1], c.width, altoFila(fila));
            // Must follow the store into m_columnas, because conectaCampo reads the box back from
            // there.
            conectaCampo(k, fila);
        }
    }
    // A tramo heading spans from column desde to column hasta, both named by control; if a name
    // matches more than one column, the last match is kept.
    for (const Tramo &t : m_diseno.tramos) {
        const ColumnaMovimiento *desde = nullptr, *hasta = nullptr;
        for (const ColumnaMovimiento &c : columnas) {
            if (qstrcmp(c.control, t.desde) == 0)
                desde = &c;
            if (qstrcmp(c.control, t.hasta) == 0)
                hasta = &c;
        }
        QLabel *l = encabezado(QString::fromUtf8(t.titulo), Frame2);
        l->setAlignment(Qt::AlignCenter);
        lblA131A[t.indice] = l;
        // The width runs from desde's left edge to hasta's right edge: desde at 0, and hasta at
        // 2000 with width 1000, give 3000. The height fills one level, from niveles[nivel] to
        // niveles[nivel + 1].
        ui::placeTwips(l, desde->left, m_diseno.niveles[t.nivel], hasta->left + hasta->width - desde->left,
                       m_diseno.niveles[t.nivel + 1] - m_diseno.niveles[t.nivel]);
    }

    // The row totals under the last column, the column total under them.
    const int x = m_diseno.totalLeft;
    lblA131A[m_diseno.indiceTotal] = encabezado(QStringLiteral("SALDOS FINALES al 31/12/2004"), Frame2);
    ui::placeTwips(lblA131A[m_diseno.indiceTotal], x, m_diseno.niveles[0], kAncho, abajo - m_diseno.niveles[0]);
    for (int fila = 1; fila <= 9; ++fila) {
        auto *caja = new CajaTexto(Frame2);
        caja->setObjectName(QStringLiteral("TxtTotal_%1").arg(fila));
        caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Locked row totals also join the tab chain in construyeOrden; the disabled ones take no
        // focus.
        if (m_diseno.totalBloqueado) {
            ui::setBloqueadaGris(caja);
        } else {
            caja->setEnabled(false);
            ui::setBackColor(caja, QColor(0xC0, 0xC0, 0xC0));
            // The dimmed text of a disabled box, readable on light grey.
            QPalette p = caja->palette();
            p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
            caja->setPalette(p);
        }
        TxtTotal[fila] = caja;
        ui::placeTwips(caja, x, m_diseno.filas[fila - 1], kAncho, altoFila(fila));
        // Each change to a row total recomputes the column total through totalHistorico.
        connect(caja, &QLineEdit::textChanged, this, [this] { core::Atrapa([this] { totalHistorico(); }); });
    }
    TxtTotalCas = cajaCalculada(Frame2);
    TxtTotalCas->setObjectName(QStringLiteral("TxtTotalCas"));
    ui::placeTwips(TxtTotalCas, x, m_diseno.totalTop, kAncho, kAlto);
    Label1[0] = new QLabel(Frame2);
    Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Left at x - 2655 with width 2595, the label ends 60 twips before the total column.
    ui::placeTwips(Label1[0], x - 2655, m_diseno.totalTop, 2595, kAlto);
    Label1[0]->hide();
}

// Every box in a column other than Porcentaje recomputes its row total on each edit, and Cargo and
// TotalCargos boxes also recompute CalcularTotCarPer. The Enter handler is replaced only where one
// exists, so TotalCargos boxes get none.
void ResumenMovimiento::conectaCampo(size_t k, int fila)
{
    CampoMonto *campo = m_columnas[k][fila];
    if (campo->alEnter)
        campo->alEnter = [this, k, fila] { alEnter(k, fila); };
    const Tipo tipo = m_diseno.columnas[k].tipo;
    if (tipo == Tipo::Porcentaje)
        return; // the rate enters no total
    const bool cargos = tipo == Tipo::Cargo || tipo == Tipo::TotalCargos;
    connect(campo, &QLineEdit::textChanged, this, [this, fila, cargos] {
        core::Atrapa([this, fila, cargos] {
            CalcularTotal(fila);
            if (cargos)
                CalcularTotCarPer(fila);
        });
    });
}

// Tab order: the nine adjusted boxes, then block 0 row by row across its columns, then block 1 the
// same way. The row totals follow when locked, then Aceptar, the bar and Cancelar. Columns whose
// bloque is neither 0 nor 1 stay out of the chain.
void ResumenMovimiento::construyeOrden()
{
    std::vector<QWidget *> orden;
    for (int fila = 1; fila <= 9; ++fila)
        orden.push_back(TxtTotalA[fila]);
    for (int bloque : {0, 1})
        for (int fila = 1; fila <= 9; ++fila)
            for (size_t k = 0; k < m_diseno.columnas.size(); ++k)
                if (m_diseno.columnas[k].bloque == bloque)
                    orden.push_back(m_columnas[k][fila]);
    if (m_diseno.totalBloqueado)
        for (int fila = 1; fila <= 9; ++fila)
            orden.push_back(TxtTotal[fila]);
    for (QWidget *w : {static_cast<QWidget *>(CmdGrabar), static_cast<QWidget *>(HScroll1),
                       static_cast<QWidget *>(cmdCerrar)})
        orden.push_back(w);
    // Each widget is linked to the next, so the chain follows the vector's order exactly.
    for (size_t i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
}
