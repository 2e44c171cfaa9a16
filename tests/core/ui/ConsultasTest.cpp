/*
 * Tests the read-only lookup dialogs: the price index list, the bank, country and UIT list chosen
 * by core::giOpcionMenu, and the ubigeo picker. Each dialog is opened through ui::showModal, which
 * the Escenario fixture intercepts: it looks up a script in guiones by the dialog's class name and
 * runs it while the dialog is shown. lista installs such a script to copy the grid's rows and
 * caption and then close the dialog. The ubigeo test drives the accept and cancel buttons itself,
 * then checks the global core::gsUbigeo and the recorded messages.
 */
#include "core/data/Globales.h"
#include "core/ui/FrmConsFac.h"
#include "core/ui/FrmConsultas.h"
#include "core/ui/frmUbigeo.h"
#include "platform/components/KRVUbigeo.h"
#include "platform/ui/QueryGrid.h"
#include "tests/core/ui/Escenario.h"

#include <QPushButton>

namespace {

class Consultas : public Escenario {
protected:
    // The rows a lookup shows, "code|value", and its caption.
    template <class Dialogo>
    QStringList lista(QString *titulo = nullptr, bool *habilitada = nullptr)
    {
        QStringList filas;
        // The key must equal the interceptor's metaObject()->className(), which is
        // namespace-qualified, e.g. "core::FrmConsFac".
        const QString clase = QString::fromLatin1(Dialogo::staticMetaObject.className());
        // Capturing locals by reference is sound because showModal runs the script synchronously,
        // before lista returns.
        guiones[clase] = [&](QDialog *d) {
            auto *c = static_cast<Dialogo *>(d);
            if (titulo)
                *titulo = c->windowTitle();
            if (habilitada)
                *habilitada = c->grdBancos()->isEnabled();
            auto *m = c->grdBancos()->queryModel();
            for (int r = 0; r < m->rowCount(); ++r)
                filas << m->text(r, 0) + QLatin1Char('|') + m->text(r, 1).trimmed();
            // Closing from inside the script lets the interceptor hide the dialog and return its
            // result.
            c->CmdSalir_Click();
        };
        Dialogo d(principal.get());
        ui::showModal(&d);
        return filas;
    }
};

} // namespace

TEST_F(Consultas, PriceIndicesOfTheYear)
{
    QString titulo;
    bool habilitada = false;
    const QStringList filas = lista<core::FrmConsFac>(&titulo, &habilitada);
    EXPECT_EQ(titulo, QStringLiteral("Número Indice Base 1994"));
    EXPECT_TRUE(habilitada);
    // One row per month of the 2004 period. The regex wants month 01 to 12, year 2004 and a value
    // with exactly three decimals; "\d*" also admits ".500".
    ASSERT_EQ(filas.size(), 12);
    for (const QString &f : filas)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^(0[1-9]|1[0-2])/2004\\|\\d*\\.\\d{3}$")).match(f).hasMatch())
            << f.toStdString();

    // Without the rows of 2004, an empty grid that takes no focus.
    database()->Execute("DELETE FROM PARAM WHERE Numero='975'");
    // This overwrites the same guiones entry; titulo is null, so only the enabled state is read.
    EXPECT_TRUE(lista<core::FrmConsFac>(nullptr, &habilitada).isEmpty());
    EXPECT_FALSE(habilitada);
}

TEST_F(Consultas, BanksCountriesAndUitInARowAreThreeLists)
{
    QStringList titulos;
    std::vector<QStringList> listas;
    for (int opcion : {1, 2, 3}) {
        // Set before each dialog is built, so each instance sees its own option.
        core::giOpcionMenu = opcion;
        QString titulo;
        listas.push_back(lista<core::FrmConsultas>(&titulo));
        titulos << titulo;
    }
    EXPECT_EQ(titulos, (QStringList{"Bancos", "Paises", "UIT"}));
    // Banks never show "00".
    ASSERT_FALSE(listas[0].isEmpty());
    for (const QString &f : listas[0])
        EXPECT_FALSE(f.startsWith(QStringLiteral("00|")));
    EXPECT_EQ(listas[0].first(), QStringLiteral("01|BANCO CONDOR DEL PERU"));
    // Countries by name.
    EXPECT_EQ(listas[1].first(), QStringLiteral("9013|ALEMANIA"));
    // UIT: day/month/year and the value as a number, newest first.
    ASSERT_GE(listas[2].size(), 5);
    // Dates come out day/month/year with the value as an integer; the first and last rows prove
    // newest-first order.
    EXPECT_EQ(listas[2].first(), QStringLiteral("01/01/2004|3200"));
    EXPECT_EQ(listas[2].last(), QStringLiteral("01/01/2000|2900"));
}

TEST_F(Consultas, UitColumnCaptions)
{
    core::giOpcionMenu = 3;
    QStringList captions;
    // No CmdSalir_Click here; the interceptor still hides the dialog after the script returns, so
    // showModal ends.
    guiones[QStringLiteral("core::FrmConsultas")] = [&](QDialog *d) {
        auto *m = static_cast<core::FrmConsultas *>(d)->grdBancos()->queryModel();
        captions << m->headerData(0, Qt::Horizontal).toString() << m->headerData(1, Qt::Horizontal).toString();
    };
    core::FrmConsultas d(principal.get());
    ui::showModal(&d);
    EXPECT_EQ(captions, (QStringList{"Fecha", "Valor"}));
}

TEST_F(Consultas, UbigeoRefusesAnEmptyCodeAndCancelLeavesIt)
{
    core::gsZonaUbigeo = QStringLiteral("1");
    core::gsUbigeo = QStringLiteral("150101"); // not in zone 1: nothing chosen
    int resultado = -1;
    guiones[QStringLiteral("core::frmUbigeo")] = [&](QDialog *d) {
        auto *u = static_cast<core::frmUbigeo *>(d);
        // The preset code is outside zone 1, so the picker starts with no code chosen.
        EXPECT_EQ(u->UbigeoKRV1()->codigoubigeo(), QString());
        // Button 0 with an empty code raises a critical message, keeps the dialog open and clears
        // gsUbigeo.
        u->cmdAccion_Click(0);
        EXPECT_TRUE(u->isVisible()) << "stays open";
        EXPECT_EQ(core::gsUbigeo, QString());
        // Button 1 cancels; the result 0 is read before the interceptor hides the dialog.
        u->cmdAccion_Click(1);
        resultado = u->result();
    };
    core::frmUbigeo u(principal.get());
    u.setWindowTitle(QStringLiteral("Ubigeo Zona 1"));
    ui::showModal(&u);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(core::gsUbigeo, QString());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("Debe seleccionar un código de ubicación geográfica."));
    EXPECT_EQ(avisos[0].style, ui::vbCritical);
    // The message title comes from the window title set on the dialog.
    EXPECT_EQ(avisos[0].title, QStringLiteral("Ubigeo Zona 1"));

    // A code of the zone is preset and accepted.
    core::gsUbigeo = QStringLiteral("160101");
    guiones[QStringLiteral("core::frmUbigeo")] = [](QDialog *d) { static_cast<core::frmUbigeo *>(d)->cmdAccion_Click(0); };
    core::frmUbigeo otro(principal.get());
    // A preset code inside the zone is accepted as is, so showModal returns 1 and gsUbigeo keeps
    // it.
    EXPECT_EQ(ui::showModal(&otro), 1);
    EXPECT_EQ(core::gsUbigeo, QStringLiteral("160101"));
}
