#include "core/ui/Ventanas.h"

#include "core/ui/MDIFrm.h"
#include "platform/components/KRVStatBar.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/ListaDesplegable.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLayout>
#include <QMargins>
#include <QWidget>

namespace core {

namespace {

// A form's declaration lifts it 240 twips above the centre.
constexpr int kElevacionFrm869 = 240;

// The frame a window manager draws around the form: the form's own once shown, else taken as the
// main window's.
QMargins bordes(const QWidget *principal, const QWidget *form)
{
    const auto de = [](const QWidget *w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    const QMargins propios = de(form);
    return propios.isNull() ? de(principal) : propios;
}

void centra(const QWidget *principal, QWidget *form, int elevacionTwips)
{
    // The size the form will show with: its layout applied.
    if (QLayout *l = form->layout())
        l->activate();
    const QMargins m = bordes(principal, form);
    const QRect marco = principal->frameGeometry();
    const QSize exterior = form->size().grownBy(m);
    const int left = (marco.width() - exterior.width()) / 2;
    const int top = (marco.height() - exterior.height()) / 2 - ui::twipsToPixels(elevacionTwips);
    // Placed by its inside: a window not shown yet has no frame to place.
    form->setGeometry(QRect(QPoint(marco.x() + left + m.left(), marco.y() + top + m.top()), form->size()));
}

} // namespace

void CentraFormulario(QWidget *form)
{
    const MDIFrm *principal = MDIFrm::instance();
    if (!principal || !form)
        return;
    const bool declaracion = form->inherits("Frm869") || form->objectName() == QLatin1String("Frm869");
    centra(principal, form, declaracion ? kElevacionFrm869 : 0);
}

void CentraEnMDI(QWidget *principal, QWidget *form)
{
    if (principal && form)
        centra(principal, form, 0);
}

void PosicionaFormulario(QWidget *form, qint16 left, qint16 top, qint16 height, qint16 width)
{
    form->setWindowState(Qt::WindowNoState);
    form->move(ui::twipsToPixels(left), ui::twipsToPixels(top));
    form->resize(ui::twipsToPixels(width), ui::twipsToPixels(height));
}

void ActualizaBarraEstado(const QString &ruc, const QString &nombre, const QString &periodo,
                          const QString &formulario)
{
    MDIFrm *principal = MDIFrm::instance();
    if (!principal)
        return;
    KRVStatBar *barra = principal->BarradeEstadoKRV1();
    barra->setEsruc(QStringLiteral("1"));
    barra->setNumdoc(ruc);
    barra->setRazonsocial(nombre);
    barra->setPeriodo_ejercicio(periodo);
    barra->setFormulario(formulario);
}

int AnchoCaracter(QWidget *form)
{
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return ui::anchoTextoFijo(QFontDatabase::systemFont(QFontDatabase::GeneralFont), form, letras) / 52;
}

void AnchoCombo(QWidget *form, QComboBox *combo, qint16 n)
{
    const int ancho = std::max(0, AnchoCaracter(form) * (n - 2));
    if (auto *lista = qobject_cast<ui::ListaDesplegable *>(combo))
        lista->setAnchoLista(ancho); // its popup is built when it first opens
    else
        combo->view()->setMinimumWidth(ancho);
}

} // namespace core
