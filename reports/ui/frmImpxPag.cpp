/*
 * Builds the page-range dialog at fixed twip positions and checks its two page boxes before it
 * opens the viewer. The first line of the message holds a blank gap. The read-only txtTotPaginas
 * box is laid over that gap, so the caller's total reads inside the sentence. cmdAccion_Click
 * reads the boxes with valor and rejects a bad range with a message. Otherwise it stores the range
 * in core::giPagDesde and giPagHasta and opens the viewer on Tag.
 */
#include "reports/ui/frmImpxPag.h"

#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace reportes {

namespace {

// A box's numeric value; a number too large to read is simply large.
double valor(const QLineEdit *caja)
{
    // vb::Val can raise on a number it cannot hold. Returning 1e308 instead makes the checks below
    // treat that number as beyond every other page.
    try {
        return vb::Val(caja->text());
    } catch (const vb::RuntimeError &) {
        return 1e308;
    }
}

// A page number: 16 bits at most, so "99999" reads as 32767.
qint16 pagina(double v)
{
    // Clamping before CInt means no input makes it raise: 1e308 becomes 32767 and -40000 becomes
    // -32768.
    return vb::CInt(qBound(-32768.0, v, 32767.0));
}

// Returns the key itself for backspace (8), a dot, a space or a digit. It returns 0 for anything
// else, and also for an Enter that ui::AvanzaConEnter takes.
int teclaDePagina(int tecla)
{
    if (ui::AvanzaConEnter(tecla))
        return 0;
    if (tecla == 8 || tecla == '.' || tecla == ' ' || (tecla >= '0' && tecla <= '9'))
        return tecla;
    return 0;
}

// Places the label at twip coordinates inside padre and makes it the buddy of companero, so the
// label's & mnemonic moves focus to that box.
QLabel *rotulo(const QString &texto, QWidget *padre, int x, int y, QWidget *companero)
{
    auto *l = new QLabel(texto, padre);
    l->move(ui::twipsToPixels(x), ui::twipsToPixels(y));
    l->setBuddy(companero);
    return l;
}

} // namespace

frmImpxPag::frmImpxPag(QWidget *parent)
    : core::DialogoFijo(parent), txtTotPaginas(new QLineEdit(this)), txtPagDesde(new QLineEdit),
      txtPagHasta(new QLineEdit), txtMensaje(new QPlainTextEdit(this)),
      cmdAccion{new QPushButton(QStringLiteral("&Preliminar"), this), new QPushButton(QStringLiteral("&Cancelar"), this)}
{
    setObjectName(QStringLiteral("frmImpxPag"));

    txtMensaje->setObjectName(QStringLiteral("txtMensaje"));
    txtMensaje->setReadOnly(true);
    txtMensaje->setFrameShape(QFrame::NoFrame);
    txtMensaje->setFocusPolicy(Qt::NoFocus);
    txtMensaje->viewport()->setAutoFillBackground(false);
    txtMensaje->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMensaje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMensaje->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMensaje->setPlainText(QStringLiteral("El reporte generado contiene                  páginas. \r\n\r\n"
                                            "Si su consulta contiene más de 10 páginas puede\r\n"
                                            "ocasionar la caida del programa debido a la saturación de \r\n"
                                            "la memoria de la computadora.\r\n"
                                            "Se recomienda imprimir en rangos no mayores a 10 páginas."));
    // 5625 twips wide, or as wide as the longest line needs in this system's font.
    const QFontMetrics m(txtMensaje->font());
    int largo = 0;
    for (const QString &l : txtMensaje->toPlainText().split(u'\n'))
        largo = qMax(largo, m.horizontalAdvance(l));
    const int margen = int(txtMensaje->document()->documentMargin());
    const int anchoTexto = qMax(ui::twipsToPixels(5400), largo + 2 * margen + 4);
    // The widest message line, measured in the system font, sets the text width, with a floor of
    // 5400 twips. The dialog is that width plus 225 twips, but never less than 5625 twips. The
    // height stays fixed at 2880 twips.
    setFixedSize(qMax(ui::twipsToPixels(5625), anchoTexto + ui::twipsToPixels(225)), ui::twipsToPixels(2880));
    txtMensaje->setGeometry(ui::twipsToPixels(120), ui::twipsToPixels(90), anchoTexto, ui::twipsToPixels(1500));

    // Over the gap of the first line, a blank left on either side; in the dialog's colour.
    txtTotPaginas->setObjectName(QStringLiteral("txtTotPaginas"));
    txtTotPaginas->setReadOnly(true);
    txtTotPaginas->setFrame(false);
    txtTotPaginas->setAlignment(Qt::AlignCenter);
    txtTotPaginas->setFocusPolicy(Qt::NoFocus);
    QPalette fondo = txtTotPaginas->palette();
    fondo.setColor(QPalette::Base, fondo.color(QPalette::Window));
    txtTotPaginas->setPalette(fondo);
    QFont negrita = txtTotPaginas->font();
    negrita.setBold(true);
    txtTotPaginas->setFont(negrita);
    // hueco covers the words before the gap plus two of its spaces, and the box is 15 spaces wide.
    // Both are measured with the message's metrics m, so the box lines up with the text even
    // though the box itself is bold.
    const int hueco = m.horizontalAdvance(QStringLiteral("El reporte generado contiene  "));
    const QRect primera = txtMensaje->geometry();
    txtTotPaginas->setGeometry(primera.x() + margen + hueco, primera.y() + margen, m.horizontalAdvance(QString(15, u' ')),
                               m.height());
    // txtMensaje was created after this box and would otherwise cover it.
    txtTotPaginas->raise();

    auto *marco = new QGroupBox(QStringLiteral("Imprimir"), this);
    marco->setGeometry(ui::twipsToPixels(120), ui::twipsToPixels(1620), ui::twipsToPixels(3700),
                       ui::twipsToPixels(1080));
    txtPagDesde->setParent(marco);
    txtPagHasta->setParent(marco);
    txtPagDesde->setObjectName(QStringLiteral("txtPagDesde"));
    txtPagHasta->setObjectName(QStringLiteral("txtPagHasta"));
    rotulo(QStringLiteral("&Desde :"), marco, 150, 480, txtPagDesde);
    txtPagDesde->setGeometry(ui::twipsToPixels(900), ui::twipsToPixels(420), ui::twipsToPixels(800),
                             ui::twipsToPixels(330));
    rotulo(QStringLiteral("&Hasta :"), marco, 1900, 480, txtPagHasta);
    txtPagHasta->setGeometry(ui::twipsToPixels(2650), ui::twipsToPixels(420), ui::twipsToPixels(800),
                             ui::twipsToPixels(330));
    for (QLineEdit *caja : {txtPagDesde, txtPagHasta})
        ui::KeyFilter::install(caja, teclaDePagina);

    // The two buttons stack 500 twips apart at the right edge. Each click passes its own index to
    // cmdAccion_Click.
    for (int i = 0; i < 2; ++i) {
        cmdAccion[size_t(i)]->setObjectName(QStringLiteral("cmdAccion_%1").arg(i));
        cmdAccion[size_t(i)]->setGeometry(width() - ui::twipsToPixels(1625), ui::twipsToPixels(1700 + i * 500),
                                          ui::twipsToPixels(1400), ui::twipsToPixels(400));
        connect(cmdAccion[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
    }
    cmdAccion[0]->setDefault(true);
    setTabOrder(txtPagDesde, txtPagHasta);
    setTabOrder(txtPagHasta, cmdAccion[0]);
    setTabOrder(cmdAccion[0], cmdAccion[1]);
}

// Each load starts the range at page 1 and puts focus on Desde. Hasta is not touched here.
void frmImpxPag::Form_Cargar()
{
    txtPagDesde->setText(QStringLiteral("1"));
    txtPagDesde->setFocus();
}

// Index 1 closes with result 0. Index 0 checks, in this order: Desde given, Desde above 0, Desde
// not past the total, Hasta given, Hasta not below Desde. It stops at the first failure and shows
// a message under the caption. Example: with a total of 12, Desde 5 and Hasta 3 fails the last
// check, while Desde 5 and Hasta 99999 passes and asks for pages 5 to 32767.
void frmImpxPag::cmdAccion_Click(int Index)
{
    if (Index == 1) {
        done(0);
        return;
    }
    if (Index != 0)
        return;
    auto rechaza = [this](const QString &texto) { ui::MsgBox(texto, ui::vbCritical, windowTitle()); };
    const double desde = valor(txtPagDesde);
    if (txtPagDesde->text().trimmed().isEmpty())
        return rechaza(QStringLiteral("Ingrese página de inicio."));
    if (!(desde > 0))
        return rechaza(QStringLiteral("Página inicial debe ser a partir de 1."));
    if (valor(txtTotPaginas) < desde)
        return rechaza(QStringLiteral("Página inicial no debe ser mayor a total de páginas del reporte."));
    if (txtPagHasta->text().trimmed().isEmpty())
        return rechaza(QStringLiteral("Ingrese página de Fin."));
    const double hasta = valor(txtPagHasta);
    if (hasta < desde)
        return rechaza(QStringLiteral("Página final no debe ser menor a página inicial."));
    // The range goes into shared globals that frmPreview passes to DocumentoReporte::paginas when
    // core::gbRangoPag is set.
    core::giPagDesde = pagina(desde);
    core::giPagHasta = pagina(hasta);
    core::AbrePreview(Tag, QStringLiteral("Vprevia"));
}

} // namespace reportes
