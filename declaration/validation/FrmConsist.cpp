/*
 * Shows the inconsistency list file in a modal dialog. The constructor places its widgets in
 * twips, wires the two buttons and then calls Form_Load, which reads core::gsArchivoRep into a
 * read-only text box. Imprimir passes the work to ImprimeInconsistencias. Aceptar sets
 * core::gsAceptaConsist to "A" and closes the dialog as accepted, and reject is overridden so that
 * nothing else closes it.
 */
#include "declaration/validation/FrmConsist.h"

#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "declaration/validation/ImprimeInconsistencias.h"
#include "platform/files/Files.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace declaracion {

FrmConsist::FrmConsist(QWidget *parent) : core::DialogoFijo(parent)
{
    setObjectName(QStringLiteral("FrmConsist"));
    setWindowTitle(QStringLiteral("Inconsistencias detectadas"));
    setModal(true);
    core::PosicionaFormulario(this, 390, 1950, 4125, 8250);

    Label1 = new QLabel(QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"), this);
    ui::placeTwips(Label1, 285, 120, 5010, 285);
    // As wide as its text needs in this font: the heading shows whole.
    Label1->resize(qMax(Label1->width(), Label1->sizeHint().width()), Label1->height());

    TxtPreliminar = new QPlainTextEdit(this);
    ui::placeTwips(TxtPreliminar, 240, 480, 7800, 2580);
    TxtPreliminar->setFrameShape(QFrame::NoFrame);
    TxtPreliminar->setReadOnly(true);
    // A fixed-pitch font with no wrapping keeps each line of the file on one row, so any columns
    // in it stay aligned; the scroll bars are always shown.
    TxtPreliminar->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtPreliminar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtPreliminar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    TxtPreliminar->setFont(courier);

    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    ui::placeTwips(cmdImprimir, 5410, 3615, 1305, 375);
    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    ui::placeTwips(CmdGrabar, 6740, 3615, 1305, 375);
    // With autoDefault off neither button becomes the default, so Enter does not press Aceptar or
    // Imprimir.
    cmdImprimir->setAutoDefault(false);
    CmdGrabar->setAutoDefault(false);

    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });

    // This runs last in the constructor, because Form_Load writes into TxtPreliminar, which must
    // already exist.
    Form_Load();
}

void FrmConsist::Form_Load()
{
    m_punteroNormal.emplace();
    // The whole file as it stands, line ends included; the validation has just written it, and
    // one that cannot be read shows empty.
    QByteArray bytes;
    files::readFile(core::gsArchivoRep, bytes);
    QString texto = vb::fromCp1252(bytes);
    // CR LF pairs become single line ends, so each line of the file is one line in the box.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TxtPreliminar->setPlainText(texto);
}

void FrmConsist::cmdImprimir_Click()
{
    ImprimeInconsistencias();
}

void FrmConsist::CmdGrabar_Click()
{
    // The caller reads this flag to learn that the list was accepted.
    core::gsAceptaConsist = QStringLiteral("A");
    done(QDialog::Accepted);
}

// QDialog sends both Esc and the close button to reject(), so with this empty body neither of them
// closes the window.
void FrmConsist::reject()
{
    // Aceptar is the only way out.
}

} // namespace declaracion
