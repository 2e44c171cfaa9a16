// The demo's declarations as a user meets them after `./scripts/demo`: every tab of each opens,
// and Grabar's completeness check and Validar answer as the state of its header says.

#include "tests/declaration/FormFixture.h"

#include "declaration/store/Almacen.h"
#include "host/DemoDeclarations.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>

namespace {

struct Demo {
    const char *ruc, *razon;
    int estado;         // of its stored header
    const char *correl; // a sending of it; nullptr for the stored one
};
const Demo kDemos[] = {
    {"20512345671", "COMERCIAL LOS ANDES S.A.C.", 0, nullptr},
    {"20451877233", "TRANSPORTES RÍO BLANCO E.I.R.L.", 0, nullptr},
    {"20135792463", "AGROINDUSTRIAS SAN LUCAS S.A.", 1, nullptr},
    {"20600987659", "MINERA CAÑAVERAL S.A.", 9, nullptr},
    {"20512345671", "COMERCIAL LOS ANDES S.A.C.", 0, "001"},
};

} // namespace

class Demostracion : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        core::gsUsuario = host::kSupervisor;
        ASSERT_TRUE(host::addDemoDeclarations(*database()));
    }

    // Clicks every tab and sub-tab that can be chosen; each must open without a message.
    void visita(Frm869 &f, const std::string &quien)
    {
        const auto clic = [](QTabWidget *t, int i) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            QApplication::processEvents();
            QApplication::processEvents();
        };
        for (int t = 0; t < f.SSTab1->count(); ++t) {
            if (!f.SSTab1->isTabVisible(t) || !f.SSTab1->isTabEnabled(t))
                continue;
            clic(f.SSTab1, t);
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), t) << quien << " tab " << t;
            QTabWidget *sub = t == 0 ? f.SSTab2 : t == 1 ? f.SSTab3 : t == 5 ? f.SSTab4 : nullptr;
            for (int s = 0; sub && s < sub->count(); ++s) {
                if (!sub->isTabVisible(s) || !sub->isTabEnabled(s))
                    continue;
                clic(sub, s);
                EXPECT_EQ(sub->currentIndex(), s) << quien << " tab " << t << " sub-tab " << s;
            }
        }
        for (const auto &m : mensajes)
            ADD_FAILURE() << quien << ": " << m.text.toStdString();
        mensajes.clear();
        clic(f.SSTab1, 0);
    }

    // Validar's list.
    QStringList lista(Frm869 &f)
    {
        core::giHayErrores = 0;
        if (!f.ValidaDeclaracion())
            return {QStringLiteral("(a check stopped Validar)")};
        if (core::giHayErrores != 1)
            return {};
        QFile archivo(files::resolvePath(core::gsArchivoRep));
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        return vb::fromCp1252(archivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    int estado(const QString &ruc)
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D='") + ruc
                                                + QStringLiteral("'"),
                                            db::dbOpenSnapshot);
        return rs->EOF_() ? -1 : int(rs->field(0).toDouble());
    }
};

TEST_F(Demostracion, CadaDeclaracionAbreTodasSusPestanasYRespondeComoSuEstado)
{
    for (const Demo &d : kDemos) {
        const QString ruc = QString::fromLatin1(d.ruc);
        const std::string quien = std::string(d.ruc) + (d.correl ? " sent" : " stored");
        const QVariantList parametros =
            d.correl ? QVariantList{ruc, QString::fromUtf8(d.razon), true, QString::fromLatin1(d.correl), QString()}
                     : QVariantList{ruc, QString::fromUtf8(d.razon), false};
        core::gsRutaSistema = folder();
        abre(1, parametros, [&](Frm869 &f) {
            visita(f, quien);
            if (d.correl)
                return;
            const QStringList inconsistencias = lista(f);
            if (d.estado == 0) {
                EXPECT_TRUE(f.DeclaracionCompleta()) << quien;
                EXPECT_EQ(inconsistencias, QStringList()) << quien;
            } else if (d.estado == 9) {
                EXPECT_FALSE(f.DeclaracionCompleta()) << quien;
                EXPECT_FALSE(inconsistencias.isEmpty()) << quien << ": Validar lists why it is incomplete";
            }
            mensajes.clear();
            // Leaving without saving keeps the header's state: the diskette stays on the list.
            // (Entering a box with an amount counts as a change: Salir asks.)
            respuestas = {ui::vbNo};
            f.CmdCancelar->click();
            mensajes.clear();
        });
        if (!d.correl)
            EXPECT_EQ(estado(ruc), d.estado) << quien;
    }
}
