// Opening the rich stored declaration (every identification answer and list, partners, the
// Amazon regime, a rectification with ITF lines) with every other box filled and a working copy
// of a few hundred rows (every account of the trial balance with its amounts, 15 monthly rows,
// detail rows): from AbreDeclaracion to the end of the form's Load event, offscreen. Median of
// 15 openings after one warm-up; limit 100 ms. Its floor, timed in turn with it: the same form
// built, filled with the same texts and lists with signals blocked and shown, the same reads
// run once each and the same working-copy rows written, by raw prepared statements in one
// transaction.

#include "bench/ArranqueVentanas.h"
#include "bench/SueloCrudo.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "declaration/store/ListaCasillas.h"
#include "host/DemoDeclarations.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/OpcionPar.h"
#include "tests/declaration/DeclaracionRica.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString kRuc = rica::kRuc;

const char *const kCopia[] = {"TMPACTA", "TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC",
                              "TMPF971BALANCE"};

// One widget of the opened form, as the floor builds it again: its plain Qt class, its parent
// (an index into the list, -1 the dialog), its place, its text and, for a list, its items.
struct Pieza {
    enum Clase { Caja, Lista, Etiqueta, Pulsador, Opcion, Marca, Grupo, Pestanas, Pagina, Grilla, Barra, Otro } clase;
    // A page of a tab set is a plain widget or, for a tab set of pages within pages, a tab set.
    int padre;
    QRect lugar;
    bool oculta;
    QString texto;
    QStringList items;
    int actual = -1;
};

// Every widget the form made (a page of a tab set as its page; the parts Qt makes inside a
// list, a tab set, a box or a grid left to Qt), parents first.
std::vector<Pieza> piezas(Frm869 &f)
{
    std::vector<Pieza> l;
    QHash<const QWidget *, int> indice;
    indice.insert(&f, -1);
    for (QWidget *w : f.findChildren<QWidget *>()) {
        QWidget *padre = w->parentWidget();
        bool pagina = false;
        if (qobject_cast<QStackedWidget *>(padre) && qobject_cast<QTabWidget *>(padre->parentWidget())) {
            padre = padre->parentWidget();
            pagina = true;
        }
        const int i = indice.value(padre, -2);
        if (i == -2 || (!pagina && i >= 0 && l[size_t(i)].clase != Pieza::Otro && l[size_t(i)].clase != Pieza::Grupo
                        && l[size_t(i)].clase != Pieza::Pagina))
            continue; // inside a widget Qt builds
        Pieza p{Pieza::Otro, i, w->geometry(), w->isHidden(), {}, {}, -1};
        if (pagina && !qobject_cast<QTabWidget *>(w)) {
            auto *pestanas = static_cast<QTabWidget *>(padre);
            p.clase = Pieza::Pagina;
            p.texto = pestanas->tabText(pestanas->indexOf(w));
        } else if (auto *caja = qobject_cast<QLineEdit *>(w)) {
            p.clase = Pieza::Caja;
            p.texto = caja->text();
        } else if (auto *lista = qobject_cast<QComboBox *>(w)) {
            p.clase = Pieza::Lista;
            for (int i = 0; i < lista->count(); ++i)
                p.items << lista->itemText(i);
            p.actual = lista->currentIndex();
        } else if (auto *etiqueta = qobject_cast<QLabel *>(w)) {
            p.clase = Pieza::Etiqueta;
            p.texto = etiqueta->text();
        } else if (auto *boton = qobject_cast<QAbstractButton *>(w)) {
            p.clase = qobject_cast<QRadioButton *>(w) ? Pieza::Opcion : qobject_cast<QCheckBox *>(w) ? Pieza::Marca : Pieza::Pulsador;
            p.texto = boton->text();
            p.actual = boton->isChecked();
        } else if (auto *grupo = qobject_cast<QGroupBox *>(w)) {
            p.clase = Pieza::Grupo;
            p.texto = grupo->title();
        } else if (qobject_cast<QTabWidget *>(w)) {
            p.clase = Pieza::Pestanas;
            if (pagina)
                p.texto = static_cast<QTabWidget *>(padre)->tabText(static_cast<QTabWidget *>(padre)->indexOf(w));
            p.actual = pagina;
        } else if (qobject_cast<QAbstractItemView *>(w)) {
            p.clase = Pieza::Grilla;
        } else if (qobject_cast<QScrollBar *>(w)) {
            p.clase = Pieza::Barra;
        } else if (qobject_cast<QStackedWidget *>(w)) {
            continue; // a tab set's own
        }
        indice.insert(w, int(l.size()));
        l.push_back(std::move(p));
    }
    return l;
}

// The floor: as many widgets of the same kinds built, filled with signals blocked and shown,
// the reads once each and the working copy written, raw, in one transaction.
double mideSuelo(sqlite3 *db, const std::vector<std::string> &lecturas, const std::vector<suelo::Filas> &copia,
                 const std::vector<Pieza> &forma, long *control)
{
    QElapsedTimer reloj;
    reloj.start();
    auto dialogo = std::make_unique<QDialog>();
    dialogo->resize(455, 641); // 6825 x 9615 twips
    std::vector<QWidget *> hechas;
    hechas.reserve(forma.size());
    suelo::ejecuta(db, "BEGIN IMMEDIATE");
    *control += suelo::lee(db, lecturas);
    for (const suelo::Filas &t : copia) {
        suelo::ejecuta(db, "DELETE FROM \"" + t.tabla + "\"");
        suelo::inserta(db, t);
    }
    suelo::ejecuta(db, "COMMIT");
    for (const Pieza &p : forma) {
        QWidget *padre = p.padre < 0 ? dialogo.get() : hechas[size_t(p.padre)];
        QWidget *w = nullptr;
        switch (p.clase) {
        case Pieza::Caja: w = new QLineEdit(padre); break;
        case Pieza::Lista: w = new QComboBox(padre); break;
        case Pieza::Etiqueta: w = new QLabel(padre); break;
        case Pieza::Pulsador: w = new QPushButton(padre); break;
        case Pieza::Opcion: w = new QRadioButton(padre); break;
        case Pieza::Marca: w = new QCheckBox(padre); break;
        case Pieza::Grupo: w = new QGroupBox(padre); break;
        case Pieza::Pestanas: w = p.actual == 1 ? new QTabWidget : new QTabWidget(padre); break;
        case Pieza::Grilla: w = new QTableView(padre); break;
        case Pieza::Barra: w = new QScrollBar(padre); break;
        case Pieza::Pagina: w = new QWidget; break;
        case Pieza::Otro: w = new QWidget(padre); break;
        }
        const QSignalBlocker bloqueo(w);
        if (p.clase == Pieza::Pagina || (p.clase == Pieza::Pestanas && p.actual == 1))
            static_cast<QTabWidget *>(padre)->addTab(w, p.texto);
        else
            w->setGeometry(p.lugar);
        switch (p.clase) {
        case Pieza::Caja: static_cast<QLineEdit *>(w)->setText(p.texto); break;
        case Pieza::Lista:
            static_cast<QComboBox *>(w)->addItems(p.items);
            static_cast<QComboBox *>(w)->setCurrentIndex(p.actual);
            break;
        case Pieza::Etiqueta: static_cast<QLabel *>(w)->setText(p.texto); break;
        case Pieza::Pulsador:
        case Pieza::Opcion:
        case Pieza::Marca:
            static_cast<QAbstractButton *>(w)->setText(p.texto);
            static_cast<QAbstractButton *>(w)->setChecked(p.actual == 1);
            break;
        case Pieza::Grupo: static_cast<QGroupBox *>(w)->setTitle(p.texto); break;
        default: break;
        }
        if (p.oculta)
            w->hide();
        hechas.push_back(w);
    }
    dialogo->show();
    const double ms = reloj.nsecsElapsed() / 1e6;
    dialogo->hide();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    // The program's font, which the form's boxes and captions are measured in.
    QApplication::setFont(ui::formFont());
    rica::GrabaCompleta(*core::gdbDatos);
    const int filasCopia = rica::GrabaListasDetalle(*core::gdbDatos);
    declaracion::RegistraFormulariosDeclaracion();
    int mensajes = 0;
    ui::setResponder([&](const ui::MessageRecord &) { ++mensajes; return int(ui::vbOK); });

    QElapsedTimer reloj;
    qint64 cargado = 0;
    int casillasLlenas = 0;
    bool comoSeGuardo = false;
    std::vector<Pieza> mostrado;
    ui::setModalInterceptor([&](QDialog *d) {
        d->show(); // the Load runs here, before the form shows
        cargado = reloj.nsecsElapsed();
        auto *f = static_cast<Frm869 *>(d);
        if (mostrado.empty())
            mostrado = piezas(*f);
        casillasLlenas = int(std::count_if(f->ListaCasillas.begin(), f->ListaCasillas.end(),
                                           [f](qint16 n) { return !f->boxText(n).isEmpty(); }));
        // A few of the identification's selections, to know the opening did them.
        comoSeGuardo = f->OptLeyAmazonia->seleccionado(1) && f->OptZona->seleccionado(0)
                       && f->CmbZona->currentText().endsWith(QStringLiteral("15"))
                       && f->cboTipoSocio(2)->currentText().startsWith(QStringLiteral("04"));
        d->hide();
        return 0;
    });

    sqlite3 *db = core::gdbDatos->handle();
    std::vector<std::string> lecturas;
    {
        const suelo::Traza traza(db);
        core::AbreDeclaracion(1, {kRuc, rica::kRazon, false});
        lecturas = traza.lecturas();
    }
    QApplication::processEvents();
    std::vector<suelo::Filas> copia;
    for (const char *t : kCopia)
        copia.push_back(suelo::copia(db, t));

    std::vector<double> tiempos, suelos;
    long control = 0;
    for (int v = 0; v < 16; ++v) {
        reloj.start();
        core::AbreDeclaracion(1, {kRuc, rica::kRazon, false});
        if (v > 0)
            tiempos.push_back(cargado / 1e6);
        QApplication::processEvents();
        const double s = mideSuelo(db, lecturas, copia, mostrado, &control);
        if (v > 0)
            suelos.push_back(s);
        QApplication::processEvents();
    }
    long copiadas = 0;
    for (const char *tabla : {"TMPACTA", "TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC"})
        copiadas += cuentaBench(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla));
    copiadas += cuentaBench(QStringLiteral("SELECT COUNT(*) FROM TMPF971BALANCE WHERE SUMMAY_D IS NOT NULL"));
    std::sort(tiempos.begin(), tiempos.end());
    std::sort(suelos.begin(), suelos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    const double medianaSuelo = suelos[suelos.size() / 2];
    // Every box shows a value but the wealth boxes 840 to 853, which every opening empties, the
    // number of the foreign company (partner type "04"), and 141 and 145, which the negative
    // balance of these credits closes.
    const int esperadas = int(declaracion::TablaListaCasillas().size()) - 14 - 3;
    const bool bien = mediana < 100 && casillasLlenas == esperadas && comoSeGuardo && copiadas == filasCopia
                      && mensajes == 0 && control > 0;
    std::printf("opening the rich stored declaration, %d of %d boxes filled, %d rows in the working copy: median "
                "%.1f ms, best %.1f ms over %zu openings (limit 100 ms) %s\n",
                casillasLlenas, esperadas, filasCopia, mediana, tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    std::printf("floor (%zu widgets of the same kinds built, filled with signals blocked and shown; %zu reads once "
                "each and the working copy written raw, one transaction): median %.1f ms; ratio %.2f (target 2.5)\n",
                mostrado.size(), lecturas.size(), medianaSuelo, mediana / medianaSuelo);
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
