#pragma once
// A picture of an opened declaration form as text, one line a control: every box's text,
// enabled flag, lock and background, every answer, list, option, tab and grid, the form's own
// values and the run-time values the opening sets; the rows of the tables a save writes; and
// where Tab and Enter take the focus from each input control. Tests compare pictures to see
// that a change of how the work is done changed nothing a user or a stored file can tell.

#include "core/data/Globales.h"
#include "declaration/form/Frm869.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/db/Database.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/QueryGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <sqlite3.h>

namespace retrato {

inline QString si(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The widget's name: its own, or its nearest named ancestor's, its class and its place among
// the unnamed widgets of that class under that ancestor.
class Nombres {
public:
    explicit Nombres(QWidget *raiz)
    {
        std::map<std::pair<QString, QString>, int> cuenta;
        for (QWidget *w : raiz->findChildren<QWidget *>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                m_nombre[w] = w->objectName();
                continue;
            }
            QString ancestro = QStringLiteral("Frm869");
            for (QWidget *p = w->parentWidget(); p && p != raiz; p = p->parentWidget())
                if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
                    ancestro = p->objectName();
                    break;
                }
            const QString clase = QString::fromLatin1(w->metaObject()->className());
            const int i = cuenta[{ancestro, clase}]++;
            m_nombre[w] = ancestro + u'/' + clase + u'[' + QString::number(i) + u']';
        }
    }
    QString operator()(const QWidget *w) const
    {
        if (!w)
            return QStringLiteral("(none)");
        const auto it = m_nombre.find(w);
        return it == m_nombre.end() ? QString::fromLatin1(w->metaObject()->className()) : it->second;
    }

private:
    std::map<const QWidget *, QString> m_nombre;
};

// Every control of the form and what the form holds beside them.
inline QStringList Formulario(Frm869 &f)
{
    QStringList l;
    const Nombres nombre(&f);
    for (QWidget *w : f.findChildren<QWidget *>()) {
        const QString n = nombre(w);
        const QString comun = QStringLiteral(" E") + si(Frm869::enabledFlag(w)) + QStringLiteral(" H") + si(w->isHidden());
        if (auto *fecha = qobject_cast<ui::MaskedDateBox *>(w)) {
            l << n + comun + QStringLiteral(" [") + fecha->Text() + u']';
        } else if (auto *caja = qobject_cast<QLineEdit *>(w)) {
            if (n.contains(QLatin1String("/QLineEdit"))) // a combo's own editor
                continue;
            const auto *c = qobject_cast<CajaTexto *>(w);
            l << n + comun + QStringLiteral(" RO") + si(caja->isReadOnly()) + QStringLiteral(" L")
                     + QString::number(c ? c->limite() : caja->maxLength()) + QStringLiteral(" C")
                     + ui::backColor(w).name() + QStringLiteral(" [") + caja->text() + u']';
        } else if (auto *lista = qobject_cast<QComboBox *>(w)) {
            l << n + comun + QStringLiteral(" #") + QString::number(lista->count()) + QStringLiteral(" @")
                     + QString::number(lista->currentIndex()) + QStringLiteral(" [") + lista->currentText() + u']';
        } else if (auto *boton = qobject_cast<QAbstractButton *>(w)) {
            auto *pulsador = qobject_cast<QPushButton *>(w);
            l << n + comun + QStringLiteral(" K") + si(boton->isChecked())
                     + (pulsador ? QStringLiteral(" D") + si(pulsador->isDefault()) : QString()) + QStringLiteral(" [")
                     + boton->text() + u']';
        } else if (auto *pestanas = qobject_cast<QTabWidget *>(w)) {
            QString t;
            for (int i = 0; i < pestanas->count(); ++i)
                t += QStringLiteral(" %1:V%2E%3").arg(i).arg(si(pestanas->isTabVisible(i)), si(pestanas->isTabEnabled(i)));
            l << n + comun + QStringLiteral(" @") + QString::number(pestanas->currentIndex()) + t;
        } else if (auto *barra = qobject_cast<QScrollBar *>(w)) {
            if (n.contains(QLatin1String("/QScrollBar"))) // a grid's or a list's own
                continue;
            l << n + comun
                     + QStringLiteral(" %1 %2..%3 %4/%5")
                           .arg(barra->value())
                           .arg(barra->minimum())
                           .arg(barra->maximum())
                           .arg(barra->pageStep())
                           .arg(barra->singleStep());
        } else if (auto *grilla = qobject_cast<ui::QueryGrid *>(w)) {
            l << n + comun + QStringLiteral(" rows ") + QString::number(grilla->model() ? grilla->model()->rowCount() : -1)
                     + QStringLiteral(" cols ") + QString::number(grilla->model() ? grilla->model()->columnCount() : -1);
        } else if (qobject_cast<QGroupBox *>(w) || (qobject_cast<QLabel *>(w) && !n.contains(u'/'))
                   || (!n.contains(u'/') && !qobject_cast<QStackedWidget *>(w))) {
            auto *etiqueta = qobject_cast<QLabel *>(w);
            l << n + comun + (etiqueta ? QStringLiteral(" [") + etiqueta->text() + u']' : QString());
        }
    }
    l << QStringLiteral("focus ") + nombre(QApplication::focusWidget());
    l << QStringLiteral("AlgunCambio ") + si(f.AlgunCambio) + QStringLiteral(" bCargando ") + si(f.bCargando)
             + QStringLiteral(" iTabActual ") + QString::number(f.iTabActual) + QStringLiteral(" sDeclNueva [")
             + f.sDeclNueva + QStringLiteral("] sCasilla113 [") + f.sCasilla113 + u']';
    const std::pair<const char *, QString Frm869::*> respuestas[] = {
        {"802", &Frm869::sResp802}, {"803", &Frm869::sResp803}, {"804", &Frm869::sResp804}, {"805", &Frm869::sResp805},
        {"807", &Frm869::sResp807}, {"808", &Frm869::sResp808}, {"809", &Frm869::sResp809}, {"810", &Frm869::sResp810},
        {"811", &Frm869::sResp811}, {"821", &Frm869::sResp821}, {"860", &Frm869::sResp860}, {"878", &Frm869::sResp878},
        {"880", &Frm869::sResp880}};
    QString r = QStringLiteral("sResp");
    for (const auto &[casilla, miembro] : respuestas)
        r += u' ' + QLatin1String(casilla) + u'[' + f.*miembro + u']';
    l << r;
    l << QStringLiteral("pago tipo [%1] banco [%2] cheque [%3] importe [%4]")
             .arg(f.tipoPago(), f.banco(), f.nroCheque(), f.importe());
    l << QStringLiteral("gsTasaRenta [%1] gsAceptaConsist [%2] giEstadoDecl %3 gsIndiceDiciembre [%4] gsUbigeo [%5]")
             .arg(core::gsTasaRenta, core::gsAceptaConsist)
             .arg(core::giEstadoDecl)
             .arg(core::gsIndiceDiciembre, core::gsUbigeo);
    return l;
}

// Every row of the tables, in their stored order, each value as SQLite holds it.
inline QStringList Tablas(db::Database &base, const QStringList &tablas)
{
    QStringList l;
    for (const QString &tabla : tablas) {
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabla).toUtf8();
        if (sqlite3_prepare_v2(base.handle(), sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
            l << tabla + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(base.handle()));
            continue;
        }
        QString cabeza = tabla + u':';
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            cabeza += u' ' + QString::fromUtf8(sqlite3_column_name(s, c));
        l << cabeza;
        while (sqlite3_step(s) == SQLITE_ROW) {
            QString fila;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                fila += u'|';
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_NULL: fila += QStringLiteral("N"); break;
                case SQLITE_INTEGER: fila += u'i' + QString::number(sqlite3_column_int64(s, c)); break;
                case SQLITE_FLOAT: fila += u'r' + QString::number(sqlite3_column_double(s, c), 'g', 17); break;
                default:
                    fila += u't' + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)),
                                                     sqlite3_column_bytes(s, c));
                }
            }
            l << fila;
        }
        sqlite3_finalize(s);
    }
    return l;
}

// The tables a save writes and the working copy.
inline QStringList TablasDeclaracion()
{
    return {QStringLiteral("CAB"),           QStringLiteral("DET"),           QStringLiteral("HCAB"),
            QStringLiteral("HDET"),          QStringLiteral("ACTA"),          QStringLiteral("F971CASEF"),
            QStringLiteral("F971REDUIT"),    QStringLiteral("F971GNDOMRRTA"), QStringLiteral("F971BALANCE"),
            QStringLiteral("F971VEHIC"),     QStringLiteral("TMPACTA"),       QStringLiteral("TMPF971CASEF"),
            QStringLiteral("TMPF971REDUIT"), QStringLiteral("TMPF971GNDOMRRTA"), QStringLiteral("TMPF971VEHIC"),
            QStringLiteral("TMPF971BALANCE")};
}

// Shows the pages a control lies on and gives it the focus, as a click in it does.
inline bool Enfoca(QWidget *control)
{
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget())
        if (auto *pila = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pila->setCurrentWidget(p);
    QApplication::processEvents();
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return QApplication::focusWidget() == control;
}

// Where Tab and Enter take the focus from each input control the user can reach (text and
// date boxes, lists, options and ticks), in the order of the form. `eventos` gives what the
// keys made happen meanwhile (messages, dialogs), emptied after each control.
inline QStringList Recorrido(Frm869 &f, const std::function<QString()> &eventos)
{
    QStringList l;
    const Nombres nombre(&f);
    const auto tecla = [&](QWidget *desde, Qt::Key k) {
        if (!Enfoca(desde))
            return QStringLiteral("(no focus: %1)").arg(nombre(QApplication::focusWidget()));
        QTest::keyClick(desde, k);
        QApplication::processEvents();
        QApplication::processEvents();
        return nombre(QApplication::focusWidget());
    };
    for (QWidget *w : f.findChildren<QWidget *>()) {
        const bool entrada = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                             || (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QPushButton *>(w));
        if (!entrada || !(w->focusPolicy() & Qt::TabFocus) || nombre(w).contains(QLatin1String("/QLineEdit")))
            continue;
        if (!w->isEnabled() || w->isHidden() || !f.isVisible()) {
            l << nombre(w) + QStringLiteral(" -");
            continue;
        }
        const QString tab = tecla(w, Qt::Key_Tab);
        const QString tras = eventos();
        const QString enter = tecla(w, Qt::Key_Return);
        l << nombre(w) + QStringLiteral(" Tab->") + tab + tras + QStringLiteral(" Enter->") + enter + eventos();
    }
    return l;
}

} // namespace retrato
