/*
 * Implements what the box assistants share: the first-show Load under the busy pointer with
 * failures caught, the all-or-nothing write behind Aceptar, the key condition and row queries on
 * the box tables, and builders for computed boxes, buttons and twip geometry. Each query writes
 * its text into core::gsSQL before opening or executing it.
 */
#include "assistants/AsistenteCalculo.h"

#include "assistants/CabeceraProvisional.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/MuestraFallo.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"

#include <QPushButton>
#include <QTimer>

AsistenteCalculo::AsistenteCalculo(QWidget *parent) : core::DialogoFijo(parent)
{
    setSizeGripEnabled(false);
}

void AsistenteCalculo::Form_Cargar()
{
    // Selects and writes trim the RUC; so do the deletes, or stale rows would stay.
    sRuc = core::Trim(sRuc);
    // Atrapa answers true only when the lambda finished without a failure; the busy pointer ends
    // with the lambda, before Form_Cargado runs.
    const bool cargado = core::Atrapa([this] {
        const ui::Hourglass reloj;
        Form_Load();
    });
    if (!cargado) {
        dTotal = 0;
        // Closing is queued for the next event-loop turn instead of done inside the show that ran
        // the Load; the opener then reads dTotal as 0.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    // A failure of Form_Cargado is shown but leaves the dialog open.
    core::Atrapa([this] { Form_Cargado(); });
}

bool AsistenteCalculo::graba(const std::function<void()> &escritura)
{
    return core::Atrapa([&] {
        const ui::Hourglass reloj;
        db::Transaction transaccion(*core::gdbDatos, true);
        // The placeholder header is written inside the same transaction, so when escritura raises
        // and commit is never reached it goes with the assistant's rows.
        if (iAccion == 0)
            asistentes::CabeceraProvisional(sRuc);
        escritura();
        transaccion.commit();
    });
}

QString AsistenteCalculo::clave() const
{
    QString c = declaracion::CondicionClave(sRuc, core::gsPeriodo);
    if (bHistorico)
        c += QStringLiteral(" AND CORREL='") + db::sqlEscape(sCorrel) + QStringLiteral("'");
    return c;
}

std::unique_ptr<db::Recordset> AsistenteCalculo::filasCasilla(const QString &rango) const
{
    core::gsSQL = (bHistorico ? QStringLiteral("SELECT * FROM HDET") : QStringLiteral("SELECT * FROM DET")) + clave()
                  + rango;
    return core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
}

void AsistenteCalculo::borraCasillas(const QString &rango) const
{
    // Deletes always target DET with the plain key, never HDET or CORREL; rango must start with "
    // AND ", e.g. " AND (VAL(CASILLA) >= 520 AND VAL(CASILLA) <= 545)".
    core::gsSQL = QStringLiteral("DELETE * FROM DET") + declaracion::CondicionClave(sRuc, core::gsPeriodo) + rango;
    core::gdbDatos->Execute(core::gsSQL, db::dbFailOnError);
}

CajaTexto *AsistenteCalculo::cajaCalculada(QWidget *parent)
{
    auto *caja = new CajaTexto(parent);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setEnabled(false);
    ui::setBackColor(caja, ui::buttonFaceColor());
    ui::PasteGuard::install(caja);
    return caja;
}

QPushButton *AsistenteCalculo::boton(const QString &caption, int left, int top, int width, int height)
{
    auto *b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    b->setDefault(false);
    ui::placeTwips(b, left, top, width, height);
    return b;
}

void AsistenteCalculo::dimensiona(int left, int top, int width, int height)
{
    move(ui::twipsToPixels(left), ui::twipsToPixels(top));
    setFixedSize(ui::twipsToPixels(width), ui::twipsToPixels(height));
}
