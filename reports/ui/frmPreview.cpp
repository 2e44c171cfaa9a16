/*
 * Shows a report file's sheets in a scrolled picture, or sends the file to the printer.
 * Form_Cargar runs pDesencripta on sRut in preview mode. That call reads the file under
 * core::gsRutaRpt, splits it into sheets for the optional page range, and shows the first sheet.
 * The toolbar steps through the sheets with pMostrar. Its print button calls pDesencripta again
 * with sObject set to IMPRIMIR, which rereads the file and passes it to imprime.
 */
#include "reports/ui/frmPreview.h"

#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/ErrorImpresion.h"
#include "platform/files/Files.h"
#include "platform/print/Printer.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "reports/ui/DibujoReporte.h"
#include "reports/ui/PaginaPrevia.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QScrollBar>
#include <QToolBar>

namespace reportes {

namespace {

const QString kPresPrevia = QStringLiteral("PresPrevia");
constexpr int kIzquierdaPagina = -100; // twips

// A colour tag's value: blue, green, red from the low byte up; &H80... a system colour.
QColor colorDe(quint32 valor, const QPalette &paleta)
{
    // Example: 0x00123456 gives red 0x56, green 0x34 and blue 0x12. With the top bit set, a low
    // byte of 5 gives the palette's Base colour and any other value gives Window.
    if (valor & 0x80000000u)
        return (valor & 0xFF) == 5 ? paleta.color(QPalette::Base) : paleta.color(QPalette::Window);
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

} // namespace

frmPreview::frmPreview(QWidget *parent)
    : core::DialogoFijo(parent), m_fondo(new QWidget(this)), m_pagina(new PaginaPrevia(m_fondo)),
      m_vsb(new QScrollBar(Qt::Vertical, this)), m_hsb(new QScrollBar(Qt::Horizontal, this)),
      m_barra(new QToolBar(this))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Presentación Preliminar"));
    const int ancho = ui::twipsToPixels(9510);
    const int alto = ui::twipsToPixels(5760);
    setFixedSize(ancho, alto);

    m_barra->setObjectName(QStringLiteral("tlbPrevia"));
    m_barra->setMovable(false);
    m_barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList textos = {QStringLiteral("Pag Anterior"), QStringLiteral("Pag Sgt"), QStringLiteral("Imprimir"),
                                QStringLiteral("Salir")};
    for (int i = 0; i < textos.size(); ++i) {
        QAction *a = m_barra->addAction(textos[i]);
        a->setObjectName(QStringLiteral("tlbPrevia_%1").arg(i + 2));
        // The actions are numbered 2 to 5, so tlbPrevia_ButtonClick and boton share indexes: 2
        // goes back, 3 goes forward, 4 prints and 5 quits.
        connect(a, &QAction::triggered, this, [this, i] { tlbPrevia_ButtonClick(i + 2); });
    }
    const int altoBarra = m_barra->sizeHint().height();
    const int grosor = m_vsb->sizeHint().width();
    // The toolbar takes the bottom strip and the horizontal bar sits above it. The vertical bar
    // runs down the right, and picFondo fills the rest, clipping the page widget inside it.
    m_barra->setGeometry(0, alto - altoBarra, ancho, altoBarra);
    m_hsb->setGeometry(0, alto - altoBarra - grosor, ancho - grosor, grosor);
    m_vsb->setGeometry(ancho - grosor, 0, grosor, alto - altoBarra - grosor);
    m_fondo->setGeometry(0, 0, ancho - grosor, alto - altoBarra - grosor);
    m_fondo->setObjectName(QStringLiteral("picFondo"));
    m_fondo->setAutoFillBackground(true);
    QPalette blanco = m_fondo->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    m_fondo->setPalette(blanco);
    m_pagina->setObjectName(QStringLiteral("picPrevia"));

    m_vsb->setObjectName(QStringLiteral("vsbPic"));
    // Scroll values are in twips, and ubicaPagina turns them into the page's negative offset.
    m_vsb->setRange(0, 11000);
    m_vsb->setSingleStep(400);
    m_vsb->setPageStep(400);
    m_hsb->setObjectName(QStringLiteral("HScroll1"));
    m_hsb->setRange(0, 8000);
    m_hsb->setSingleStep(45);
    m_hsb->setPageStep(45);
    connect(m_vsb, &QScrollBar::valueChanged, this, [this] { ubicaPagina(); });
    connect(m_hsb, &QScrollBar::valueChanged, this, [this] { ubicaPagina(); });
    m_pagina->move(ui::twipsToPixels(kIzquierdaPagina), 0);
}

frmPreview::~frmPreview() = default;

QAction *frmPreview::boton(int Index) const
{
    const QList<QAction *> acciones = m_barra->actions();
    // Index 2 maps to the first action. Any index outside the added actions gives null.
    return Index >= 2 && Index - 2 < acciones.size() ? acciones[Index - 2] : nullptr;
}

int frmPreview::hojaDePagina(int n) const
{
    return n >= 0 && n < int(m_paginas.hojas.size()) ? m_paginas.hojas[size_t(n)] : -1;
}

void frmPreview::Form_Cargar()
{
    setHelpContextID(1016);
    sObject = kPresPrevia;
    // A failed read is reported and the form still opens. After a damaged file's error the
    // readable sheets are already set up, so pMostrar(0) shows the first one; after any other
    // failure it shows nothing.
    try {
        pDesencripta(sRut, sObject);
    } catch (const std::exception &e) {
        const core::ErrorEjecucion error = core::ErrorDe(e);
        ui::MsgBox(QStringLiteral("Error tecnico: ") + vb::Str(error.numero) + QChar(10) + error.descripcion
                       + QChar(10) + QStringLiteral("Intente nuevamente por favor."),
                   ui::vbCritical, QStringLiteral("Error"));
    }
    pMostrar(0);
}

void frmPreview::pDesencripta(QString sNombreArchivo, QString sTipo)
{
    if (sTipo != kPresPrevia)
        sObject = QStringLiteral("IMPRIMIR");
    const QString ruta = files::resolvePath(core::gsRutaRpt + u'/' + sNombreArchivo);
    if (!files::fileExists(ruta)) {
        ui::MsgBox(QStringLiteral("Archivo Físico del Reporte no Existe"), ui::vbCritical,
                   QStringLiteral("Error al Imprimir"));
        return;
    }
    const ui::Hourglass reloj;
    DocumentoReporte documento = DocumentoReporte::lee(ruta);
    // An unreadable file raises error 75 for the caller to show. A damaged but readable file is
    // displayed first and raises only after the page is set up; when printing, imprime refuses it
    // before printing anything.
    if (!documento.legible)
        throw vb::RuntimeError(75, QStringLiteral("Path/File access error: ") + ruta);
    if (sObject != kPresPrevia) {
        imprime(documento);
        return;
    }
    m_documento = std::move(documento);
    m_paginas = m_documento.paginas(core::gbRangoPag, core::giPagDesde, core::giPagHasta);
    iTotHojas = int(m_paginas.hojas.size());
    iNroHoja = 0;
    // Every colour tag is applied in turn, so the last one in the file sets the background.
    for (const Elemento &e : m_documento.elementos)
        if (e.tipo == Elemento::Color)
            m_pagina->setFondo(colorDe(e.color, palette()));
    m_pagina->muestra(&m_documento, &m_paginas.elementos.front());
    if (m_documento.danada)
        throw vb::RuntimeError(m_documento.danada->numero, m_documento.danada->descripcion);
}

void frmPreview::imprime(const DocumentoReporte &documento)
{
    // A damaged file prints nothing.
    if (documento.danada)
        throw vb::RuntimeError(documento.danada->numero, documento.danada->descripcion);
    print::Printer &p = print::printer();
    // Its PDF, when the settings ask for one, stands beside the report: 00000012.PRN gives 00000012.pdf.
    const QFileInfo archivo(documento.ruta);
    p.setDocument(archivo.fileName(), archivo.dir().filePath(archivo.completeBaseName() + QStringLiteral(".pdf")));
    p.setOrientation(print::vbPRORPortrait);
    // Items come in print order for the range. A NuevaHoja starts a page, and an Orientacion tag
    // switches to portrait (V) or landscape for the items that follow. Every other item is drawn.
    try {
        for (int i : documento.impresion(core::gbRangoPag, core::giPagDesde, core::giPagHasta)) {
            const Elemento &e = documento.elementos[size_t(i)];
            if (e.tipo == Elemento::NuevaHoja) {
                p.NewPage();
            } else if (e.tipo == Elemento::Orientacion) {
                sOrientacion = e.texto;
                p.setOrientation(sOrientacion == QLatin1String("V") ? print::vbPRORPortrait : print::vbPRORLandscape);
            } else {
                DibujaElemento(p, e);
            }
        }
        p.EndDoc();
    } catch (...) {
        p.KillDoc();
        p.setOrientation(print::vbPRORPortrait);
        throw;
    }
    p.setOrientation(print::vbPRORPortrait);
}

void frmPreview::pMostrar(int Nrohoja)
{
    // Nrohoja 0 shows the first sheet, -2 the previous one and -1 the next. At either end the
    // sheet stays put, and every call scrolls back to the top. Example: with 3 sheets and index 2
    // showing, -1 stays at 2.
    int n = iNroHoja;
    if (Nrohoja == 0)
        n = 0;
    else if (Nrohoja == -2 && iNroHoja > 0)
        n = iNroHoja - 1;
    else if (Nrohoja == -1 && iTotHojas != iNroHoja + 1)
        n = iNroHoja + 1;
    if (n >= 0 && n < int(m_paginas.elementos.size())) {
        iNroHoja = n;
        m_pagina->muestra(&m_documento, &m_paginas.elementos[size_t(n)]);
    }
    m_vsb->setValue(0);
    ubicaPagina();
}

void frmPreview::ubicaPagina()
{
    // Example: a value of 0 places the page at -100 twips, 45 places it at -45, and 8000 places it
    // at -8000.
    const int izquierda = m_hsb->value() == 0 ? kIzquierdaPagina : -m_hsb->value();
    m_pagina->move(ui::twipsToPixels(izquierda), ui::twipsToPixels(-m_vsb->value()));
}

void frmPreview::tlbPrevia_ButtonClick(int Index)
{
    switch (Index) {
    case 2:
        pMostrar(-2);
        break;
    case 3:
        pMostrar(-1);
        break;
    case 4:
        // Printing rereads the file from disk. Any failure discards the printer job and is shown
        // through MuestraErrorImpresion, and the preview stays open.
        sObject = QStringLiteral("IMPRIMIR");
        try {
            pDesencripta(sRut, sObject);
        } catch (const std::exception &e) {
            print::printer().KillDoc();
            const core::ErrorEjecucion error = core::ErrorDe(e);
            core::MuestraErrorImpresion(error.numero, error.descripcion, true);
        }
        break;
    case 5:
        done(0);
        break;
    default:
        break;
    }
}

} // namespace reportes
