/*
 * Builds the concept assistant's layout in twips from a concept table and a design: two headings,
 * page frames of porPagina rows each holding a caption and an amount field, the total, and the two
 * buttons, then wires loading, totalling and saving through the box-assistant base. Only the first
 * frame starts visible; turning pages is left to subclasses.
 */
#include "assistants/AsistenteConceptos.h"

#include "assistants/CampoMonto.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPaso = 420;       // row pitch
constexpr int kAltoFila = 405;
constexpr int kAnchoConcepto = 7755;
constexpr int kIzquierdaMonto = 7770;
constexpr int kAnchoMonto = 1305;

QLabel *encabezado(const QString &texto, QWidget *parent)
{
    auto *l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setFrameShape(QFrame::Box);
    return l;
}

QLabel *leyenda(const Concepto &c, QWidget *parent)
{
    QString texto = QString::fromUtf8(c.texto);
    if (c.base)
        texto += QLatin1Char('\n') + QString::fromUtf8(c.base);
    auto *l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Serif")});
    f.setPointSizeF(6.75);
    l->setFont(f);
    l->setFrameShape(QFrame::Box);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

AsistenteConceptos::AsistenteConceptos(QWidget *parent, int primera, const std::vector<Concepto> &conceptos,
                                       const DisenoConceptos &d)
    : AsistenteCasillas(parent, primera, int(conceptos.size()))
{
    setWindowTitle(QString::fromUtf8(d.caption));
    dimensiona(45, 330, d.ancho, d.alto);

    // A concept whose lbl117 is 9 or 10 would replace a heading's pointer in this map.
    lbl117[9] = encabezado(QString::fromUtf8(d.tipo), this);
    lbl117[9]->setAlignment(Qt::AlignCenter);
    // The headings sit 360 twips above the frames: with marcoTop 600 they are at 240.
    ui::placeTwips(lbl117[9], 60, d.marcoTop - 360, kAnchoConcepto, 330);
    lbl117[10] = encabezado(QStringLiteral("      Monto"), this);
    ui::placeTwips(lbl117[10], 60 + kIzquierdaMonto, d.marcoTop - 360, kAnchoMonto, 330);

    // Rounds up: 26 concepts at 13 a page give (26 + 12) / 13 = 2 frames.
    const int paginas = (m_cuantas + d.porPagina - 1) / d.porPagina;
    for (int p = 0; p < paginas; ++p) {
        auto *marco = new QWidget(this);
        ui::placeTwips(marco, 60, d.marcoTop, d.marcoAncho, d.porPagina * kPaso);
        marco->setVisible(p == 0);
        m_paginas.push_back(marco);
    }
    for (int i = 0; i < m_cuantas; ++i) {
        QWidget *marco = m_paginas[size_t(i / d.porPagina)];
        // Row i goes to frame i / porPagina at height (i % porPagina) * 420; the field's left of
        // 7770 inside a frame at 60 puts it at 7830, under the Monto heading and above the total.
        const int top = (i % d.porPagina) * kPaso;
        QLabel *l = leyenda(conceptos[size_t(i)], marco);
        lbl117[conceptos[size_t(i)].lbl117] = l;
        ui::placeTwips(l, 0, top, kAnchoConcepto, kAltoFila);
        ui::placeTwips(nuevoMonto(i, marco), kIzquierdaMonto, top, kAnchoMonto, kAltoFila);
    }

    // Below the frames: with marcoTop 600 and 13 rows, 600 + 5460 + 60 = 6120.
    const int abajo = d.marcoTop + d.porPagina * kPaso + 60;
    Label1[0] = new QLabel(QString::fromUtf8(d.etiquetaTotal), this);
    Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::placeTwips(Label1[0], kIzquierdaMonto - 2700, abajo, 2600, 375);
    TxtTotal = cajaCalculada(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    ui::placeTwips(TxtTotal, 60 + kIzquierdaMonto, abajo, kAnchoMonto, 375);

    // The buttons on the total's line, at the left.
    CmdGrabar = boton(QStringLiteral("&Aceptar"), 60, abajo);
    CmdCancelar = boton(QStringLiteral("&Cancelar"), 60 + 1305 + 120, abajo);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

void AsistenteConceptos::Form_Load()
{
    cargaCasillas();
    if (bHistorico) {
        bloqueaCampos();
        CmdGrabar->hide();
    }
    // Called once directly, so the total is shown even when no stored row changed a field.
    TxtMonto_Change(0);
}

void AsistenteConceptos::TxtMonto_Change(int)
{
    TxtTotal->setText(suma(0, m_cuantas - 1));
}

void AsistenteConceptos::CmdGrabar_Click()
{
    if (!graba([this] { grabaCasillas(); }))
        return;
    // dTotal is read from the total box only after the write committed; on failure the dialog
    // stays open and dTotal keeps its value.
    dTotal = double(CampoMonto::Valor(TxtTotal->text()));
    accept();
}

void AsistenteConceptos::CmdCancelar_Click()
{
    reject();
}
