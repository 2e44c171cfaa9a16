#pragma once
// The declaration form's tests: the shared installation with the program's tables, the
// run-time values pointing at it, the form registered with the dialog opener, and every
// message, dialog and help request recorded and answered by the test.

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "host/HostRows.h"
#include "platform/ui/Help.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "tests/support/TestInstallation.h"

#include <QDialog>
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
