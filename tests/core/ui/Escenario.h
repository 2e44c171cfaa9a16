#pragma once
// The shell's widget tests: the core installation, a main window (for the
// status bar), every message recorded and answered from a queue, every modal
// dialog shown and handed to the script of its class, and a scripted
// declaration form registered as Frm869.

#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/MDIFrm.h"
#include "platform/components/KRVStatBar.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "tests/core/CoreInstalacion.h"
#include "tests/support/DialogosGuion.h"

#include <QDialog>
#include <QHash>
#include <deque>
#include <functional>
#include <memory>

class Escenario : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        core::gsPeriodo = QStringLiteral("2004");
        core::gsFormulario = QStringLiteral("0971");
        core::giOpcionMenu = 0;
        principal = std::make_unique<core::MDIFrm>();
        principal->setAttribute(Qt::WA_DeleteOnClose, false);
        ui::setResponder([this](const ui::MessageRecord &m) {
            avisos.push_back(m);
            if (respuestas.empty())
                return int(ui::vbOK);
            const int r = respuestas.front();
            respuestas.pop_front();
            return r;
        });
        ui::setModalInterceptor([this](QDialog *d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className());
            abiertos << clase;
            d->show();
            if (auto guion = guiones.value(clase))
                guion(d);
            d->hide();
            return d->result();
        });
        core::RegistraFormulario(QStringLiteral("Frm869"), [](QWidget *p) { return new DeclaracionGuion(p); });
    }

    void TearDown() override
    {
        ui::setModalInterceptor({});
        ui::setResponder({});
        core::BorraRegistroFormularios();
        principal.reset();
        CoreInstalacion::TearDown();
    }

    KRVStatBar *barra() const { return principal->BarradeEstadoKRV1(); }
    long cuenta(const QString &sql)
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        return rs->EOF_() ? 0 : long(rs->field(0).toDouble());
    }

    std::unique_ptr<core::MDIFrm> principal;
    std::vector<ui::MessageRecord> avisos;
    std::deque<int> respuestas;
    QStringList abiertos;                                       // classes shown, in order
    QHash<QString, std::function<void(QDialog *)>> guiones;      // what the user does in each
};
