/*
 * Shared helpers for the dialog tests, built on the Registros fixture. abreCon stores a script in
 * `guiones` under the dialog's class name, opens the dialog through the opener and checks that the
 * script ran. The script runs inside that opener call, so anything it captures by reference only
 * has to live until abreCon returns. The other helpers act as the user (picking a document type,
 * filling names, typing keys), insert counterpart rows straight into the working table, and check
 * the last refusal message and where it left the focus.
 */
#pragma once
// The one-record dialogs opened by the opener, scripted: what the user chooses and types.

#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "registers/BloqueDocumento.h"
#include "tests/registers/RegistrosFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

class Dialogos : public Registros {
protected:
    // Opens `nombre` with the mode and key, running the script on the dialog of class T.
    template <class T>
    QVariant abreCon(const QString &nombre, qint16 accion, const QVariantList &clave, const std::function<void(T &)> &guion)
    {
        bool visto = false;
        // Drops the namespace from the class name, so "registros::frmAsisCasillasEFIng" becomes
        // "frmAsisCasillasEFIng". That short name is the key the script is stored under in
        // `guiones`.
        const QString clase = QString::fromLatin1(T::staticMetaObject.className()).section(u':', -1);
        guiones[clase] = [&](QDialog *d) {
            visto = true;
            guion(*static_cast<T *>(d));
        };
        // The script runs during this call, while the dialog is open. `r` is whatever the opener
        // returns once the dialog has closed.
        const QVariant r = abre(nombre, accion, clave);
        EXPECT_TRUE(visto) << qPrintable(nombre);
        return r;
    }

    // The user picks the type whose item starts with the code.
    static void eligeTipo(registros::BloqueDocumento *b, const QString &codigo)
    {
        for (int i = 0; i < b->cboDocumento->count(); ++i) {
            // Picks the first item whose text begins with the code, so "01" selects the item that
            // starts with 01. codigos reads the same two leading characters back.
            if (b->cboDocumento->itemText(i).startsWith(codigo)) {
                b->cboDocumento->setCurrentIndex(i);
                return;
            }
        }
        // ADD_FAILURE records a failure but lets the script go on, with the combo box left where
        // it was.
        ADD_FAILURE() << "no type " << qPrintable(codigo);
    }
    static QStringList codigos(const QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i).left(2);
        return l;
    }
    // A person's names.
    static void nombra(registros::BloqueDocumento *b, const QString &paterno, const QString &materno,
                       const QString &nombres)
    {
        b->TxtApePat->setText(paterno);
        b->txtApeMat->setText(materno);
        b->txtNombre1->setText(nombres);
    }

    // The last message, and the focus it left.
    ::testing::AssertionResult rechazo(const QString &texto, QWidget *foco, const QString &titulo)
    {
        if (avisos.empty())
            return ::testing::AssertionFailure() << "no message, expected " << qPrintable(texto);
        const auto &a = avisos.back();
        // A refusal must match on text, critical style and caption together. Any other message, or
        // an extra message after it, makes the check fail.
        if (a.text != texto || a.style != ui::vbCritical || a.title != titulo)
            return ::testing::AssertionFailure() << "got [" << qPrintable(a.text) << "] style " << a.style << " title ["
                                                 << qPrintable(a.title) << "], expected " << qPrintable(texto);
        // Passing nullptr skips the focus check, which is used for refusals that leave the focus
        // wherever it was.
        if (foco && foco->window()->focusWidget() != foco)
            return ::testing::AssertionFailure() << "focus on " << qPrintable(foco->window()->focusWidget()
                                                                                  ? foco->window()->focusWidget()->objectName()
                                                                                  : QStringLiteral("nothing"))
                                                 << ", expected " << qPrintable(foco->objectName());
        return ::testing::AssertionSuccess();
    }

    // Types the text key by key, as a keyboard would send it (letters outside ASCII too).
    static void escribe(QWidget *w, const QString &texto)
    {
        for (const QChar c : texto) {
            // ASCII letters and digits are sent with their uppercase Qt key code, since Qt::Key_A
            // equals 'A'. Other characters, such as a comma or an accented letter, go as
            // Key_unknown and carry only their text. Filters that read the event text still see
            // them.
            const int tecla = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : Qt::Key_unknown;
            QKeyEvent down(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &down);
            QKeyEvent up(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &up);
        }
    }

    // A counterpart row of the box in the working copy.
    void contraparte(const QString &casilla, int tipo, const QString &numero, const QString &nombre,
                     const QString &saldo)
    {
        // Writes the row directly with period 2004, form 0971, tipo_des '0' and the same name in
        // both name columns. The arguments are spliced into the SQL text, so none of them may
        // contain a single quote.
        database()->Execute(QStringLiteral("INSERT INTO TMPF971CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, "
                                           "casilla, tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, saldo, "
                                           "cnumero) VALUES (6, '%1', '2004', '0971', 0, '%2', %3, '%4', '0', '%5', "
                                           "'%5', '%6', '000000')")
                                .arg(ruc, casilla)
                                .arg(tipo)
                                .arg(numero, nombre, saldo));
    }

    // Appends the check digit to a ten-digit base, so the result passes the dialogs' RUC number
    // check.
    static QString rucValido(const QString &diez) { return Utilitarios().AgregaDigitoControl(diez); }
};
