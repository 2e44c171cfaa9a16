#pragma once
// The tests of the declaration form and its subsystems: the shared installation with the
// program's tables, the run-time values pointing at it, the form registered with the dialog
// opener, and every message, dialog and help request recorded and answered by the test.
// Header only, so that each test folder of the declaration uses it as it stands.

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "host/HostRows.h"
#include "platform/ui/Help.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "tests/declaration/FilasDeclaracion.h"
#include "tests/support/TestInstallation.h"

#include "core/ui/MDIFrm.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "platform/components/KRVStatBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <QDialog>
#include <QStackedWidget>
#include <memory>
#include <deque>
#include <functional>
#include <vector>

class FormFixture : public TestInstallation {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the form through the opener; `mientras` runs while it is shown (loaded and
    // activated), with the form; the form is closed and released afterwards.
    void abre(qint16 iAccion, const QVariantList &parametros, const std::function<void(Frm869 &)> &mientras);
    // A box row of a stored (or, with correl, sent) declaration, with its check number.
    void grabaCasilla(const QString &ruc, const QString &casilla, const QString &valor, const QString &correl = {});
    void grabaCabecera(const QString &ruc, const QString &correl = {}, const QString &periodo = QStringLiteral("2004"));
    // Chooses the declarant of a new declaration in CmbRuc, as the user does.
    static void eligeDeclarante(Frm869 &f, const QString &ruc);
    // Chooses the first item of a list that begins with `codigo`, as the user does.
    static void eligeItem(QComboBox *lista, const QString &codigo);
    // Shows the pages a control lies on and gives it the focus, as a click in it does.
    static void enfocaControl(QWidget *control);
    // Types a text key by key, any character of the code page (QTest's key clicks take ASCII only).
    static void teclea(QWidget *control, const QString &texto);
    // The main window's status bar: declarant's RUC and name.
    QString barraRuc() const;
    QString barraNombre() const;

    // Messages shown, in order; each answered by the next of `respuestas` (OK when none is left).
    std::vector<ui::MessageRecord> mensajes;
    std::deque<int> respuestas;
    std::vector<int> ayudas;
    // Dialogs other than the form, shown through the modal seam; the test scripts them here.
    std::function<int(QDialog *)> dialogo;

private:
    std::unique_ptr<QWidget> m_principal; // the main window: status bar, parent of the dialogs
};

inline void FormFixture::SetUp()
{
    TestInstallation::SetUp();
    if (HasFatalFailure())
        return;
    core::gdbDatos = database();
    core::goUtil = std::make_unique<Utilitarios>(core::Mensaje);
    core::gsUsuario = host::kDemoUser;
    core::gsPeriodo = QStringLiteral("2004");
    core::gsFormulario = QStringLiteral("0971");
    core::gsRutaBD = databasePath();
    core::gsUbigeo.clear();
    core::gsTasaRenta.clear();
    ui::setResponder([this](const ui::MessageRecord &m) {
        // A message waits for the user: no transaction may hold the database meanwhile.
        EXPECT_EQ(database()->transactionDepth(), 0) << "a transaction is open at: " << m.text.toStdString();
        mensajes.push_back(m);
        if (respuestas.empty())
            return int(ui::vbOK);
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    });
    core::setFuncionMensaje(ui::MsgBox);
    ui::setHelpHandler([this](int contexto) { ayudas.push_back(contexto); });
    declaracion::RegistraFormulariosDeclaracion();
    m_principal = std::make_unique<core::MDIFrm>();
    m_principal->setAttribute(Qt::WA_DeleteOnClose, false);
}

inline void FormFixture::TearDown()
{
    ui::setModalInterceptor({});
    ui::setResponder({});
    ui::setHelpHandler({});
    core::setFuncionMensaje({});
    core::BorraRegistroFormularios();
    m_principal.reset();
    core::gdbDatos.reset();
    core::goUtil.reset();
    TestInstallation::TearDown();
}

inline void FormFixture::abre(qint16 iAccion, const QVariantList &parametros, const std::function<void(Frm869 &)> &mientras)
{
    bool mostrado = false;
    ui::setModalInterceptor([&](QDialog *d) {
        auto *frm = qobject_cast<Frm869 *>(d);
        if (!frm)
            return dialogo ? dialogo(d) : int(QDialog::Rejected);
        mostrado = true;
        frm->show();
        QApplication::setActiveWindow(frm);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm));
        QApplication::processEvents();
        mientras(*frm);
        frm->hide();
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(core::AbreDeclaracion(iAccion, parametros));
    ASSERT_TRUE(mostrado);
}

inline void FormFixture::grabaCasilla(const QString &ruc, const QString &casilla, const QString &valor, const QString &correl)
{
    filas::Casilla(*database(), ruc, casilla, valor, correl);
}

inline void FormFixture::grabaCabecera(const QString &ruc, const QString &correl, const QString &periodo)
{
    filas::Cabecera(*database(), ruc, correl, periodo);
}

inline void FormFixture::eligeDeclarante(Frm869 &f, const QString &ruc)
{
    for (int i = 0; i < f.CmbRuc->count(); ++i) {
        if (f.CmbRuc->itemText(i).startsWith(ruc)) {
            f.CmbRuc->setCurrentIndex(i);
            return;
        }
    }
    ADD_FAILURE() << "declarant not listed: " << ruc.toStdString();
}

inline void FormFixture::eligeItem(QComboBox *lista, const QString &codigo)
{
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->itemText(i).startsWith(codigo)) {
            lista->setCurrentIndex(i);
            return;
        }
    }
    ADD_FAILURE() << "no item " << codigo.toStdString();
}

inline void FormFixture::enfocaControl(QWidget *control)
{
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        if (auto *pila = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pila->setCurrentWidget(p);
    }
    QApplication::setActiveWindow(control->window());
    control->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
}

inline void FormFixture::teclea(QWidget *control, const QString &texto)
{
    for (const QChar c : texto) {
        const int tecla = c.isLetter() && c.toUpper().unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent abajo(QEvent::KeyPress, c.unicode() == ' ' ? int(Qt::Key_Space) : tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &abajo);
        QKeyEvent arriba(QEvent::KeyRelease, abajo.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &arriba);
    }
}

inline QString FormFixture::barraRuc() const
{
    return static_cast<core::MDIFrm *>(m_principal.get())->BarradeEstadoKRV1()->numdoc();
}

inline QString FormFixture::barraNombre() const
{
    return static_cast<core::MDIFrm *>(m_principal.get())->BarradeEstadoKRV1()->razonsocial();
}
