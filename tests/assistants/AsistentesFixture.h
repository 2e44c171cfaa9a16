#pragma once
// The assistants' tests: the save's fixture (a real declaration form over a fresh installation,
// its messages and dialogs scripted) with the assistants registered. An assistant is opened
// from its box as the user opens it, shown offscreen, scripted, and its result read as the
// opener reads it.

#include "tests/declaration/save/GrabarFixture.h"

#include "assistants/AsistenteCalculo.h"
#include "assistants/CampoMonto.h"
#include "assistants/RegistroAsistentes.h"
#include "platform/ui/CajaTexto.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <functional>

class AsistentesFixture : public GrabarFixture {
protected:
    void SetUp() override
    {
        GrabarFixture::SetUp();
        if (HasFatalFailure())
            return;
        asistentes::RegistraAsistentes();
    }
    void TearDown() override
    {
        if (!m_carpetaAnterior.isEmpty())
            QDir::setCurrent(m_carpetaAnterior);
        GrabarFixture::TearDown();
    }

    // The payment import's setting: the installation as the current and the program folder,
    // its TMP folder, the declarant's RUC and no import yet. The current folder comes back at
    // the end of the test.
    void preparaImportacion()
    {
        m_carpetaAnterior = QDir::currentPath();
        QDir::setCurrent(folder());
        core::gsRutaSistema = folder();
        core::gsRutaTmp = folder() + QStringLiteral("TMP/");
        core::gsRuc = QString::fromLatin1(kRuc);
        core::gbImportado = false;
    }

    // Opens the assistant of a box with a key (Enter unless given), runs `guion` while it is
    // shown and answers the dTotal the opener reads when it closes (-1 when none opened).
    template <class A>
    double asistente(Frm869 &f, int casilla, const std::function<void(A &)> &guion, int tecla = Qt::Key_Return)
    {
        double total = -1;
        dialogo = [&](QDialog *d) {
            auto *a = qobject_cast<A *>(d);
            if (!a) {
                if (otroDialogo)
                    return otroDialogo(d);
                ADD_FAILURE() << "another dialog: " << d->metaObject()->className();
                return int(QDialog::Rejected);
            }
            a->show();
            QApplication::setActiveWindow(a);
            EXPECT_TRUE(QTest::qWaitForWindowActive(a));
            QApplication::processEvents();
            guion(*a);
            QApplication::processEvents();
            total = a->dTotal;
            const int r = a->result();
            a->hide();
            return r;
        };
        enfocaControl(f.box(casilla));
        QTest::keyClick(f.box(casilla), Qt::Key(tecla));
        QApplication::processEvents();
        dialogo = nullptr;
        return total;
    }

    // A dialog the assistant shows (the payment import), scripted by the test.
    std::function<int(QDialog *)> otroDialogo;

    // Types into a field as the user does: it takes the focus, then the keys.
    static void escribe(QWidget *campo, const QString &texto)
    {
        enfocaControl(campo);
        teclea(campo, texto);
    }

    // The declaration's stored box rows from..to, each "box=value", in box order.
    QStringList casillas(int desde, int hasta, const QString &ruc = QString::fromLatin1(kRuc)) const
    {
        auto rs = database()->OpenRecordset(
            QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE DOC_ID_D='%1' AND CASILLA >= '%2' AND CASILLA <= '%3' "
                           "ORDER BY CASILLA")
                .arg(ruc)
                .arg(desde)
                .arg(hasta),
            db::dbOpenSnapshot);
        QStringList r;
        for (; !rs->EOF_(); rs->MoveNext())
            r << rs->field(0).toString() + u'=' + rs->field(1).toString();
        return r;
    }

    // The working copy's monthly rows of a kind, each "per_pag|saluti|compen|otrcre|pago_r|factor".
    QStringList meses(const char *tipo = "4") const
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT per_pag, saluti, compen, otrcre, pago_r, factor FROM "
                                                           "TMPACTA WHERE tipo_asist='%1' ORDER BY per_pag")
                                                .arg(QLatin1String(tipo)),
                                            db::dbOpenSnapshot);
        QStringList r;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList v;
            for (int i = 0; i < 6; ++i)
                v << (rs->field(i).isNull() ? QStringLiteral("<null>") : rs->field(i).toString());
            r << v.join(u'|');
        }
        return r;
    }

    // A box row of the declaration ("<none>" without one).
    QString fila(int casilla, const QString &ruc = QString::fromLatin1(kRuc)) const
    {
        return valor(QString::number(casilla), ruc);
    }

private:
    QString m_carpetaAnterior;
};
