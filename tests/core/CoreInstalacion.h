#pragma once
// The core tests' fixture: the shared test installation with the program's
// tables and rows, the run-time values pointing at it, and every message
// recorded instead of shown.

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/TableDefs.h"
#include "tests/support/TestInstallation.h"

#include <vector>

struct Mensajito {
    QString texto;
    int estilo;
    QString titulo;
};

class CoreInstalacion : public TestInstallation {
protected:
    void SetUp() override
    {
        TestInstallation::SetUp();
        if (HasFatalFailure())
            return;
        core::gdbDatos = database();
        core::goUtil = std::make_unique<Utilitarios>(core::Mensaje);
        core::gsUsuario = host::kDemoUser;
        core::setFuncionMensaje([this](const QString &texto, int estilo, const QString &titulo) {
            mensajes.push_back({texto, estilo, titulo});
            return 1;
        });
    }

    void TearDown() override
    {
        core::setFuncionMensaje({});
        core::gdbDatos.reset();
        core::goUtil.reset();
        core::gsUsuario.clear();
        TestInstallation::TearDown();
    }

    std::vector<Mensajito> mensajes;
};
