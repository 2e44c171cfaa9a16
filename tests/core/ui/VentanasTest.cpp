/*
 * Tests the helpers that place dialogs, fill the status bar and size combo-box lists, all measured
 * from a main window at (100, 50), 648 by 488 pixels. Lengths given in twips come out at 15 per
 * pixel in the expected positions.
 */
#include "core/ui/MDIFrm.h"
#include "core/ui/Ventanas.h"
#include "platform/components/KRVStatBar.h"
#include "platform/ui/ListaDesplegable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

class Ventanas : public ::testing::Test {
protected:
    void SetUp() override
    {
        principal.setGeometry(100, 50, 648, 488);
    }
    core::MDIFrm principal;
};

TEST_F(Ventanas, CentraFormularioCountsFromTheMainWindowAndLiftsTheDeclarationForm)
{
    QDialog dialogo;
    dialogo.resize(301, 200);
    core::CentraFormulario(&dialogo);
    // Example: (648 - 301) / 2 = 173.5, kept as 173; (488 - 200) / 2 = 144.
    EXPECT_EQ(dialogo.pos(), QPoint(100 + 173, 50 + 144));

    // 240 twips higher, even above the main window's top.
    QDialog declaracion;
    declaracion.setObjectName(QStringLiteral("Frm869"));
    declaracion.resize(600, 600);
    core::CentraFormulario(&declaracion);
    // Example: (648 - 600) / 2 = 24 and (488 - 600) / 2 = -56; the form named Frm869 goes 240 / 15
    // = 16 pixels higher.
    EXPECT_EQ(declaracion.pos(), QPoint(100 + 24, 50 - 56 - 16));

    // The same over a given window, with no exception for the declaration form.
    core::CentraEnMDI(&principal, &declaracion);
    // Here -56 stands, with no lift for Frm869.
    EXPECT_EQ(declaracion.pos(), QPoint(100 + 24, 50 - 56));
}

TEST_F(Ventanas, PosicionaFormularioRestoresTheWindowThenPlacesIt)
{
    QDialog dialogo;
    dialogo.setWindowState(Qt::WindowMaximized);
    // Example: -60 / 15 = -4, 9720 / 15 = 648 and 7320 / 15 = 488, as checked below.
    core::PosicionaFormulario(&dialogo, -60, -60, 7320, 9720);
    EXPECT_EQ(dialogo.windowState(), Qt::WindowNoState);
    EXPECT_EQ(dialogo.pos(), QPoint(-4, -4));
    EXPECT_EQ(dialogo.size(), QSize(648, 488));
}

TEST_F(Ventanas, ActualizaBarraEstadoShowsDeclarantPeriodAndForm)
{
    KRVStatBar *barra = principal.BarradeEstadoKRV1();
    // Set to "0" first, so the call must be what sets it to "1".
    barra->setEsruc(QStringLiteral("0"));
    core::ActualizaBarraEstado(QStringLiteral("20512345671"), QStringLiteral("COMERCIAL LOS ANDES S.A.C."),
                               QStringLiteral("2004"), QStringLiteral("0971"));
    EXPECT_EQ(barra->esruc(), QStringLiteral("1"));
    EXPECT_EQ(barra->numdoc(), QStringLiteral("20512345671"));
    EXPECT_EQ(barra->razonsocial(), QStringLiteral("COMERCIAL LOS ANDES S.A.C."));
    EXPECT_EQ(barra->periodo_ejercicio(), QStringLiteral("2004"));
    EXPECT_EQ(barra->formulario(), QStringLiteral("0971"));

    // Empty strings clear the declarant and the name, and the period stays.
    core::ActualizaBarraEstado(QString(), QString(), QStringLiteral("2004"), QStringLiteral("0971"));
    EXPECT_EQ(barra->numdoc(), QString());
    EXPECT_EQ(barra->razonsocial(), QString());
    EXPECT_EQ(barra->periodo_ejercicio(), QStringLiteral("2004"));
}

TEST_F(Ventanas, AnchoComboIsTwoCharactersLessThanAsked)
{
    QComboBox combo(&principal);
    const int letra = core::AnchoCaracter(&principal);
    EXPECT_GT(letra, 0);
    // 65 characters ask for 63 character widths.
    core::AnchoCombo(&principal, &combo, 65);
    EXPECT_EQ(combo.view()->minimumWidth(), 63 * letra);
    // 2 characters give 0, not a negative width.
    core::AnchoCombo(&principal, &combo, 2);
    EXPECT_EQ(combo.view()->minimumWidth(), 0);
}

// A list of the program's own builds no popup for its width: the width waits for the popup to
// open, or goes on a popup already built.
TEST_F(Ventanas, AnchoComboWaitsForThePopupOfAProgramList)
{
    const int letra = core::AnchoCaracter(&principal);
    ui::ListaDesplegable lista(&principal);
    lista.addItems({QStringLiteral("01"), QStringLiteral("02")});
    // Before its popup exists, the width of 40 - 2 = 38 characters is kept in anchoLista.
    core::AnchoCombo(&principal, &lista, 40);
    EXPECT_EQ(lista.findChild<QAbstractItemView *>(), nullptr);
    EXPECT_EQ(lista.anchoLista(), 38 * letra);
    principal.show();
    lista.showPopup();
    // Opening the popup applies the kept width to the new view.
    EXPECT_EQ(lista.view()->minimumWidth(), 38 * letra);
    lista.hidePopup();
    // With the view already built, 10 - 2 = 8 characters go straight onto it.
    core::AnchoCombo(&principal, &lista, 10);
    EXPECT_EQ(lista.view()->minimumWidth(), 8 * letra);
}
