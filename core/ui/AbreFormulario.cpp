/*
 * Keeps a registry that maps class names to dialog factories and opens dialogs by name.
 * AbreFormulario looks the caller's name up in a fixed table; each row gives the class, the
 * members to set in order and how to read the result. crea builds the dialog through its
 * registered factory under an owning pointer, and asigna sets each declared property. The dialog
 * is then shown modally, and its result is read after it closes. The other openers follow the same
 * create, set and show path, each for one fixed class.
 */
#include "core/ui/AbreFormulario.h"

#include "core/ui/MDIFrm.h"
#include "platform/ui/Modal.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMetaProperty>
#include <memory>
#include <stdexcept>
#include <vector>

namespace core {

namespace {

// A function-local static, built on first use and shared by every registration and every opener.
QHash<QString, FabricaFormulario> &registro()
{
    static QHash<QString, FabricaFormulario> r;
    return r;
}

// Where a member's value comes from: one of the common arguments, or an item.
enum class Fuente { sRuc, iAccion, sCasilla481, sCasilla483, bHistorico, sCorrel, Item };
// Byte hands iAccion over as quint8 after a range check; Entero hands it over unchanged as qint16.
enum class Accion { Byte, Entero };
// Vacio answers an empty text, Total the dTotal property, Texto the text of one control, and
// DosEtiquetas the two label captions side by side.
enum class Resultado { Vacio, Total, Texto, DosEtiquetas };

struct Miembro {
    const char *nombre;
    Fuente fuente;
    // Index into ParametrosFormulario, used only when fuente is Item.
    int item = -1;
};

struct Fila {
    const char *nombre;   // as the callers pass it
    const char *clase;    // the registered dialog class
    std::vector<Miembro> miembros; // in the order they are set; no others
    Accion accion;        // how iAccion is handed over, when it is a member
    Resultado resultado;
    const char *control = nullptr; // the box read for Resultado::Texto
};

Miembro m(const char *nombre, Fuente f) { return {nombre, f}; }
Miembro item(const char *nombre, int i) { return {nombre, Fuente::Item, i}; }

const Miembro ruc = m("sRuc", Fuente::sRuc);
const Miembro acc = m("iAccion", Fuente::iAccion);
const Miembro c481 = m("sCasilla481", Fuente::sCasilla481);
const Miembro c483 = m("sCasilla483", Fuente::sCasilla483);
const Miembro his = m("bHistorico", Fuente::bHistorico);
const Miembro cor = m("sCorrel", Fuente::sCorrel);

// Rows are matched by exact name, and each row's members are set in the listed order, so
// frasiscasillasefimp gets sCasilla before sRuc.
const std::vector<Fila> &tabla()
{
    static const std::vector<Fila> t = {
        {"frmDetVehiculos", "frmDetVehiculos", {ruc, acc, his, cor, item("sCategoria", 0), item("sPlaca", 1)},
         Accion::Byte, Resultado::Vacio},
        {"frmGastosNoDomDet", "frmGastosNoDomDet",
         {ruc, acc, his, cor, item("sTipoDoc", 0), item("sNumeroDoc", 1), item("sCodServ", 2)}, Accion::Byte,
         Resultado::Vacio},
        {"frmAsistGastosSujRet", "frmAsistGastosSujRet",
         {ruc, acc, his, cor, item("sTipoDoc", 0), item("sNumeroDoc", 1)}, Accion::Entero, Resultado::DosEtiquetas},
        {"frmNoDomic", "frmNoDomic", {ruc, acc, his, cor}, Accion::Entero, Resultado::Vacio},
        {"frmImportarU41", "frmImportarU41", {ruc}, Accion::Entero, Resultado::Vacio},
        {"frmRetDistribucionUtil", "frmRetDistribucionUtil",
         {ruc, acc, his, cor, item("sTipoDoc", 0), item("sNumDoc", 1), item("sFecDist", 2), item("sFecPago", 3)},
         Accion::Entero, Resultado::Texto, "txtNumDoc"},
        {"frasiscasillasefimp", "frmImportarCasEF", {item("sCasilla", 0), ruc}, Accion::Byte, Resultado::Vacio},
        {"frasiscasillasefing", "frmAsisCasillasEFIng",
         {ruc, acc, item("sCasilla", 0), his, cor, item("sTipoDoc", 1), item("sNumDoc", 2)}, Accion::Byte,
         Resultado::Texto, "txtSaldo"},
        {"frasiscasillasef", "frmAsisCasillasEF", {ruc, acc, item("sCasilla", 0), item("sTitulo", 1), his, cor},
         Accion::Byte, Resultado::Texto, "TxtTotalImp"},
        {"frmanexo131", "FrmAnexo128", {ruc, acc, c481, c483, his, cor}, Accion::Entero, Resultado::Total},
        {"frmAnexo103", "FrmAnexo103", {ruc, acc, c481, c483, his, cor}, Accion::Entero, Resultado::Total},
        {"frmAnexo105", "FrmAnexo105", {ruc, acc, his, cor}, Accion::Entero, Resultado::Total},
        {"frmAnexo108", "FrmAnexo108", {ruc, acc, his, cor}, Accion::Entero, Resultado::Total},
        {"frmanexo317A", "FrmAnexo317A", {ruc, acc, c481, c483, his, cor}, Accion::Entero, Resultado::Total},
        {"frmanexo328B", "FrmAnexo328B", {ruc, acc, c481, c483, his, cor}, Accion::Entero, Resultado::Total},
    };
    return t;
}

// The parent of a new dialog: the modal dialog on top, else the main window.
QWidget *padre()
{
    // A dialog opened from inside another modal dialog is parented to that dialog, so it is placed
    // over it rather than over the main window.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return MDIFrm::instance();
}

struct Liberador {
    // Deleting through the owning pointer releases the dialog on every exit, including when an
    // exception leaves the opener.
    void operator()(QDialog *d) const { delete d; }
};
using Dialogo = std::unique_ptr<QDialog, Liberador>;

Dialogo crea(const QString &clase)
{
    const auto it = registro().constFind(clase);
    // An unregistered class, an empty factory or a factory that returns null all give null, and
    // nothing is shown.
    if (it == registro().constEnd() || !*it)
        return nullptr;
    Dialogo d((*it)(padre()));
    // With delete-on-close turned off, closing leaves the dialog alive for reading its results,
    // and the owning pointer stays its only deleter.
    if (d)
        d->setAttribute(Qt::WA_DeleteOnClose, false);
    return d;
}

void asigna(QDialog &d, const char *miembro, const QVariant &valor)
{
    // This check comes first because setProperty with an undeclared name would quietly add a
    // dynamic property instead of failing.
    if (d.metaObject()->indexOfProperty(miembro) < 0)
        throw std::logic_error(QStringLiteral("%1 has no member %2")
                                   .arg(QString::fromLatin1(d.metaObject()->className()), QString::fromLatin1(miembro))
                                   .toStdString());
    d.setProperty(miembro, valor);
}

QVariant itemDe(const ParametrosFormulario &p, int i)
{
    // Raises runtime error 9 for an item the caller did not pass.
    if (i < 0 || i >= p.size())
        throw vb::RuntimeError(9, QStringLiteral("Subscript out of range"));
    return p.at(i);
}

// The item as the member's type wants it: a Boolean member reads a Boolean, any other a text.
QVariant comoMiembro(const QDialog &d, const char *miembro, const QVariant &v)
{
    const int i = d.metaObject()->indexOfProperty(miembro);
    // A bool member gets v.toBool(); every other member, whatever its declared type, is handed a
    // string.
    if (i >= 0 && d.metaObject()->property(i).metaType().id() == QMetaType::Bool)
        return v.toBool();
    return v.toString();
}

QVariant accionComo(Accion a, qint16 iAccion)
{
    if (a == Accion::Byte) {
        // For example, 256 or -1 raises runtime error 6 before any member of the dialog is
        // touched.
        if (iAccion < 0 || iAccion > 255)
            throw vb::RuntimeError(6, QStringLiteral("Overflow"));
        return QVariant::fromValue<quint8>(quint8(iAccion));
    }
    return QVariant::fromValue<qint16>(iAccion);
}

QString texto(const QDialog &d, const char *nombre)
{
    // A declared property comes first; only then is a child line edit searched for by that object
    // name, and after it a child label.
    if (d.metaObject()->indexOfProperty(nombre) >= 0)
        return d.property(nombre).toString();
    const QString n = QString::fromLatin1(nombre);
    if (auto *e = d.findChild<QLineEdit *>(n))
        return e->text();
    if (auto *l = d.findChild<QLabel *>(n))
        return l->text();
    throw std::logic_error(QStringLiteral("%1 gives no result %2")
                               .arg(QString::fromLatin1(d.metaObject()->className()), n)
                               .toStdString());
}

} // namespace

void RegistraFormulario(const QString &clase, FabricaFormulario fabrica)
{
    if (fabrica)
        registro().insert(clase, std::move(fabrica));
    else
        registro().remove(clase);
}

bool FormularioRegistrado(const QString &clase)
{
    return registro().contains(clase);
}

void BorraRegistroFormularios()
{
    registro().clear();
}

QVariant AbreFormulario(const QString &sRuc, qint16 iAccion, const QString &nombre, const QString &sCasilla481,
                        const QString &sCasilla483, bool bHistorico, const QString &sCorrel,
                        const ParametrosFormulario &parametros)
{
    const Fila *fila = nullptr;
    // A linear, case-sensitive search; the first row whose name matches is used.
    for (const Fila &f : tabla()) {
        if (nombre == QLatin1String(f.nombre)) {
            fila = &f;
            break;
        }
    }
    // An unknown name answers an invalid QVariant, which callers can tell apart from the empty
    // text that Vacio gives.
    if (!fila)
        return {};
    Dialogo d = crea(QString::fromLatin1(fila->clase));
    if (!d)
        return {};

    for (const Miembro &mi : fila->miembros) {
        QVariant v;
        switch (mi.fuente) {
        case Fuente::sRuc: v = sRuc; break;
        case Fuente::iAccion: v = accionComo(fila->accion, iAccion); break;
        case Fuente::sCasilla481: v = sCasilla481; break;
        case Fuente::sCasilla483: v = sCasilla483; break;
        case Fuente::bHistorico: v = bHistorico; break;
        case Fuente::sCorrel: v = sCorrel; break;
        // Items are converted to the declared member's type before they are set; the other sources
        // go in as the caller passed them.
        case Fuente::Item: v = comoMiembro(*d, mi.nombre, itemDe(parametros, mi.item)); break;
        }
        asigna(*d, mi.nombre, v);
    }

    // Results are read only after showModal returns, from the dialog that is still owned here.
    ui::showModal(d.get());

    switch (fila->resultado) {
    case Resultado::Vacio:
        return QString();
    case Resultado::Total:
        return d->property("dTotal").toDouble();
    case Resultado::Texto:
        return texto(*d, fila->control);
    case Resultado::DosEtiquetas: {
        const Utilitarios util;
        // The base caption comes first, then the withheld amount caption, each passed through
        // RellenaTexto to 30 characters.
        return util.RellenaTexto(texto(*d, "lblTotBase"), 30) + util.RellenaTexto(texto(*d, "lblTotMtoRet"), 30);
    }
    }
    return {};
}

bool MuestraFormulario(const QString &clase)
{
    Dialogo d = crea(clase);
    if (!d)
        return false;
    ui::showModal(d.get());
    return true;
}

bool AbreDeclaracion(qint16 iAccion, const ParametrosFormulario &parametros)
{
    Dialogo d = crea(QStringLiteral("Frm869"));
    if (!d)
        return false;
    asigna(*d, "iAccion", QVariant::fromValue<qint16>(iAccion));
    // Only action 1 passes the identity items; any other action sets iAccion alone.
    if (iAccion == 1) {
        asigna(*d, "sRuc", itemDe(parametros, 0).toString());
        asigna(*d, "sRazon", itemDe(parametros, 1).toString());
        asigna(*d, "bHistorico", itemDe(parametros, 2).toBool());
        // The form's own bHistorico, as set from item 2, decides whether items 3 and 4 are read;
        // when it is false they may be absent.
        if (d->property("bHistorico").toBool()) {
            asigna(*d, "sCorrel", itemDe(parametros, 3).toString());
            asigna(*d, "sNumControl", itemDe(parametros, 4).toString());
        }
    }
    ui::showModal(d.get());
    return true;
}

bool AbreImpresion(bool bHistorico)
{
    Dialogo d = crea(QStringLiteral("FrmTipPrnR"));
    if (!d)
        return false;
    asigna(*d, "bHistorico", bHistorico);
    ui::showModal(d.get());
    return true;
}

bool AbrePreview(const QString &archivo, const QString &modo)
{
    Dialogo d = crea(QStringLiteral("frmPreview"));
    if (!d)
        return false;
    asigna(*d, "sRut", archivo);
    // An exact, case-sensitive compare: "vprevia" takes the print path.
    if (modo == QLatin1String("Vprevia")) {
        ui::showModal(d.get());
    } else if (!QMetaObject::invokeMethod(d.get(), "pDesencripta", Qt::DirectConnection, Q_ARG(QString, archivo),
                                          Q_ARG(QString, modo))) {
        throw std::logic_error("frmPreview has no pDesencripta(QString, QString)");
    }
    return true;
}

} // namespace core
