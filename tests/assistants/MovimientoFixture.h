#pragma once
// The asset grids' tests: an assistant opened from its box of a new declaration, and the
// stored movement rows of a box read back.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/ResumenMovimiento.h"
#include "platform/ui/Twips.h"

#include <QScrollBar>
#include <sqlite3.h>

class MovimientoFixture : public AsistentesFixture {
protected:
    // Opens the assistant of `casilla` on the declarant's declaration: a new one, or the one an
    // earlier Aceptar left stored; `antes` runs on the form first. Answers the assistant's
    // dTotal; the box's text stays in `caja`.
    template <class A>
    double activo(int casilla, const std::function<void(A &)> &guion, const std::function<void(Frm869 &)> &antes = {})
    {
        double total = -1;
        const QString ruc = QString::fromLatin1(kRuc);
        const bool guardada = !filas(QStringLiteral("CAB"), ruc).isEmpty();
        abre(guardada ? 1 : 0, guardada ? QVariantList{ruc, llena::kRazon, false} : QVariantList{}, [&](Frm869 &f) {
            if (!guardada)
                eligeDeclarante(f, ruc);
            if (antes)
                antes(f);
            total = asistente<A>(f, casilla, guion);
            caja = f.boxText(casilla);
        });
        return total;
    }

    // A box's movement rows, ClaseAct and the value columns joined by "|", by class.
    QStringList movimientos(const char *tabla, const char *casilla) const
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE DOC_ID_D='%2' AND CASILLA='%3' "
                                                           "ORDER BY ClaseAct")
                                                .arg(QLatin1String(tabla), QLatin1String(kRuc), QLatin1String(casilla)),
                                            db::dbOpenSnapshot);
        QStringList r;
        const int desde = rs->ordinalOf(QStringLiteral("ClaseAct"));
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList v;
            for (int i = desde; i < rs->fieldCount() - 1; ++i)
                v << (rs->field(i).isNull() ? QStringLiteral("<null>") : rs->field(i).toString());
            r << v.join(u'|');
        }
        return r;
    }

    void sqlite(const char *sentencia)
    {
        ASSERT_EQ(sqlite3_exec(database()->handle(), sentencia, nullptr, nullptr, nullptr), SQLITE_OK) << sentencia;
    }

    // Enter on a field, and the Tab it posts delivered.
    static void enter(QWidget *campo)
    {
        QTest::keyClick(campo, Qt::Key_Return);
        QApplication::processEvents();
    }
    static void tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Frame2's left at a value of the bar: -inner width x w / 100, w = -23 at 0.
    static int izquierda(const ResumenMovimiento &a, int valor)
    {
        return qRound(-double(a.width()) * (valor == 0 ? -23 : valor) / 100.0);
    }

    QString caja;
};
