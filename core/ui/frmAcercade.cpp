/*
 * Builds the fixed-size about dialog. It is a vertical stack of centred lines (emblem, titles, a
 * sunken rule, version and a last line) with an Aceptar button that closes it with result 0.
 * Form_Cargar centres it over the main window and fills in the version text.
 */
#include "core/ui/frmAcercade.h"

#include "core/ui/Dibujos.h"
#include "core/ui/MDIFrm.h"
#include "core/ui/Ventanas.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

namespace {

QLabel *linea(const QString &texto, double puntos, bool negrita)
{
    auto *l = new QLabel(texto);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    // A size of 0 keeps the label's default font size; only the weight is changed.
    if (puntos > 0)
        f.setPointSizeF(puntos);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

} // namespace

frmAcercade::frmAcercade(QWidget *parent)
    : DialogoFijo(parent), m_version(linea(QString(), 0, false)), m_aceptar(new QPushButton(QStringLiteral("&Aceptar")))
{
    setObjectName(QStringLiteral("frmAcercade"));
    setWindowTitle(QStringLiteral("Velquor"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("core--frmAcercade { background-color: #d4d4d4; }"));
    m_version->setObjectName(QStringLiteral("lblVersion"));

    auto *layout = new QVBoxLayout(this);
    auto *emblema = new QLabel;
    emblema->setPixmap(Emblema());
    emblema->setAlignment(Qt::AlignCenter);
    layout->addWidget(emblema);
    QLabel *familia = linea(QStringLiteral("Velquor"), 12, true);
    // The title line reserves two text lines of height, leaving space around it.
    familia->setMinimumHeight(2 * familia->fontMetrics().height());
    layout->addWidget(familia);
    layout->addWidget(linea(QStringLiteral("Renta Anual 2004 3ra Categoría"), 9.75, true));
    auto *regla = new QFrame;
    regla->setFrameShape(QFrame::HLine);
    regla->setFrameShadow(QFrame::Sunken);
    layout->addWidget(regla);
    layout->addWidget(m_version);
    layout->addWidget(linea(QStringLiteral("ZARFO"), 0, false));
    layout->addSpacing(8);
    layout->addWidget(m_aceptar, 0, Qt::AlignHCenter);
    // SetFixedSize locks the dialog to the size its layout needs, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { done(0); });
}

void frmAcercade::Form_Cargar()
{
    // Centring happens at load time, when the layout has its final size.
    CentraEnMDI(MDIFrm::instance(), this);
    m_version->setText(QStringLiteral("Versión 1.0"));
}

} // namespace core
