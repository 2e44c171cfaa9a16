/*
 * Tests the main window's menus, toolbar and commands on the Escenario fixture. The lists abiertos
 * and avisos and the map guiones of scripts run per dialog come from Escenario. Principal adds a
 * factory so FrmTipPrnR opens ImpresionGuion, and a help handler that records each context in
 * ayudas instead of showing help. Commands are reached through the menu bar's actions by their
 * exact texts, or through Boton(i). Tests then check giOpcionMenu, gbHistorico, the status bar's
 * name and which dialogs opened.
 */
#include "core/ui/ConsultaParametros.h"
#include "core/ui/FrmContAbrir.h"
#include "core/ui/frmAcercade.h"
#include "platform/ui/Help.h"
#include "platform/ui/QueryGrid.h"
#include "tests/core/ui/Escenario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

class Principal : public Escenario {
protected:
    void SetUp() override
    {
        Escenario::SetUp();
        if (HasFatalFailure())
            return;
        // Registered so the print commands have a dialog to open;
        // PrintCommandsTellThePrintSideWhichDeclarations removes it again.
        core::RegistraFormulario(QStringLiteral("FrmTipPrnR"), [](QWidget *p) { return new ImpresionGuion(p); });
        ui::setHelpHandler([this](int contexto) { ayudas << contexto; });
    }
    void TearDown() override
    {
        ui::setHelpHandler({});
        Escenario::TearDown();
    }

    // Texts must match exactly, mnemonic ampersands included, and the first match wins.
    QAction *comando(const QString &menu, const QString &item)
    {
        for (QAction *m : principal->menuBar()->actions())
            if (m->text() == menu)
                for (QAction *a : m->menu()->actions())
                    if (a->text() == item)
                        return a;
        // A missing command fails the test but lets it go on; ejecuta then does nothing.
        ADD_FAILURE() << "no command " << menu.toStdString() << " / " << item.toStdString();
        return nullptr;
    }
    void ejecuta(const QString &menu, const QString &item)
    {
        if (QAction *a = comando(menu, item))
            a->trigger();
    }
    void mueve(QWidget *w, QPoint p)
    {
        // A plain move with no button held, at p inside w and the same point on screen.
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QList<int> ayudas;
};

} // namespace

TEST_F(Principal, MenusAndToolbarAsTheProgramShowsThem)
{
    EXPECT_EQ(principal->windowTitle(),
              QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0"));
    QStringList menus;
    for (QAction *m : principal->menuBar()->actions()) {
        QStringList items;
        for (QAction *a : m->menu()->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        menus << m->text() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    EXPECT_EQ(menus, (QStringList{"&Declaraciones: &Nueva, &Modificar, &Eliminar, -, &Imprimir, -, &Salir",
                                  "Declaraciones &Enviadas: &Registrar número de orden, &Eliminar, -, &Imprimir",
                                  "&Consultas: &Número Indice Base 1994, &Bancos, &Paises, &UIT",
                                  "&Ayuda: &Contenido, -, Acerca &de KRV"}));
    QStringList captions;
    // Boton counts from 1, and ten buttons are read.
    for (int i = 1; i <= 10; ++i)
        captions << principal->Boton(i)->text();
    EXPECT_EQ(captions, (QStringList{"Nueva", "Modificar", "Eliminar", "Imprimir", "Salir", "", "Num. Orden", "", "",
                                     "Ayuda"}));
    // Buttons 6, 8 and 9 have no icon, and clicking them opens no dialog and asks no help, as the
    // empty lists below show.
    for (int i : {6, 8, 9}) {
        principal->Boton(i)->click();
        EXPECT_TRUE(principal->Boton(i)->icon().isNull());
    }
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_TRUE(ayudas.isEmpty());
}

TEST_F(Principal, EachCommandSetsTheOperationAndClearsTheName)
{
    struct Caso { const char *menu, *item; int opcion; const char *dialogo; };
    const Caso casos[] = {
        {"&Declaraciones", "&Nueva", 0, "DeclaracionGuion"},
        {"&Declaraciones", "&Modificar", 1, "core::FrmContAbrir"},
        {"&Declaraciones", "&Imprimir", -1, "ImpresionGuion"},
        {"Declaraciones &Enviadas", "&Registrar número de orden", 1, "core::FrmContAbrirEnv"},
        {"Declaraciones &Enviadas", "&Eliminar", 3, "core::FrmContAbrirEnv"},
        {"Declaraciones &Enviadas", "&Imprimir", -1, "ImpresionGuion"},
        {"&Consultas", "&Número Indice Base 1994", -1, "core::FrmConsFac"},
        {"&Consultas", "&Bancos", 1, "core::FrmConsultas"},
        {"&Consultas", "&Paises", 2, "core::FrmConsultas"},
        {"&Consultas", "&UIT", 3, "core::FrmConsultas"},
        {"&Ayuda", "&Contenido", -1, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        // Preset to 7 before each command, so a case with opcion -1 proves the command leaves the
        // operation as it was.
        core::giOpcionMenu = 7;
        barra()->setRazonsocial(QStringLiteral("UN NOMBRE"));
        abiertos.clear();
        ejecuta(QString::fromUtf8(c.menu), QString::fromUtf8(c.item));
        EXPECT_EQ(core::giOpcionMenu, c.opcion < 0 ? 7 : c.opcion);
        EXPECT_EQ(barra()->razonsocial(), QString());
        EXPECT_EQ(abiertos, c.dialogo ? QStringList{QString::fromLatin1(c.dialogo)} : QStringList{});
    }
    // Over all the cases, help was asked once, for the contents, by the Contenido command.
    EXPECT_EQ(ayudas, QList<int>{ui::kHelpContents});

    // Eliminar keeps the operation of the command before it; it asks the list for a deletion.
    int iOpcion = 0;
    // Records the operation that the open list was given.
    guiones[QStringLiteral("core::FrmContAbrir")] = [&iOpcion](QDialog *d) {
        iOpcion = static_cast<core::FrmContAbrir *>(d)->iOpcion;
    };
    // Modificar sets the operation to 1; Eliminar then keeps 1 but asks the list for operation 3.
    principal->Boton(2)->click();
    principal->Boton(3)->click();
    EXPECT_EQ(core::giOpcionMenu, 1);
    EXPECT_EQ(iOpcion, 3);
    // After Nueva the operation is 0, and Eliminar keeps 0.
    principal->Boton(1)->click();
    principal->Boton(3)->click();
    EXPECT_EQ(core::giOpcionMenu, 0);

    // The about box leaves the name.
    barra()->setRazonsocial(QStringLiteral("UN NOMBRE"));
    ejecuta(QStringLiteral("&Ayuda"), QStringLiteral("Acerca &de KRV"));
    EXPECT_EQ(barra()->razonsocial(), QStringLiteral("UN NOMBRE"));
}

TEST_F(Principal, PrintCommandsTellThePrintSideWhichDeclarations)
{
    QList<bool> historicos;
    // Runs while the dialog is open, so it shows that gbHistorico already matches the dialog's
    // bHistorico at that point.
    guiones[QStringLiteral("ImpresionGuion")] = [&historicos](QDialog *d) {
        historicos << static_cast<ImpresionGuion *>(d)->bHistorico;
        EXPECT_EQ(core::gbHistorico, historicos.back());
    };
    ejecuta(QStringLiteral("Declaraciones &Enviadas"), QStringLiteral("&Imprimir"));
    principal->Boton(4)->click();
    // The sent-declarations print comes first and asks for history (true); the toolbar print asks
    // for current declarations (false).
    EXPECT_EQ(historicos, (QList<bool>{true, false}));

    // Until the print dialog and the declaration form register, their commands open nothing.
    core::BorraRegistroFormularios();
    abiertos.clear();
    principal->Boton(1)->click();
    principal->Boton(4)->click();
    EXPECT_TRUE(abiertos.isEmpty());
}

TEST_F(Principal, PointerMovesClearTheNameExceptOverSomeButtons)
{
    // Shown at its real size, so the toolbar's button geometry is laid out.
    principal->resize(648, 488);
    principal->show();
    struct Caso { QWidget *donde; QPoint p; bool conserva; };
    QToolBar *tb = principal->tlbMenu();
    // A point 20 pixels right of the last button falls on bare toolbar.
    const QRect ultimo = principal->Boton(10)->geometry();
    // The name is kept over buttons 2 and 6 only; button 5, button 7, bare toolbar and Picture2
    // all clear it.
    const Caso casos[] = {
        {principal->Boton(2), {3, 3}, true},
        {principal->Boton(6), {2, 2}, true},
        {principal->Boton(5), {3, 3}, false},
        {principal->Boton(7), {3, 3}, false},
        {tb, {ultimo.right() + 20, 5}, false},
        {principal->Picture2(), {10, 10}, false},
    };
    for (const Caso &c : casos) {
        barra()->setRazonsocial(QStringLiteral("UN NOMBRE"));
        mueve(c.donde, c.p);
        EXPECT_EQ(barra()->razonsocial().isEmpty(), !c.conserva) << c.donde->objectName().toStdString();
    }
}

TEST_F(Principal, AboutBox)
{
    QStringList textos;
    QString titulo;
    // Collects every non-empty label, then presses Aceptar, which must hide the box.
    guiones[QStringLiteral("core::frmAcercade")] = [&](QDialog *d) {
        titulo = d->windowTitle();
        for (QLabel *l : d->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                textos << l->text();
        static_cast<core::frmAcercade *>(d)->cmdAceptar()->click();
        EXPECT_FALSE(d->isVisible());
    };
    ejecuta(QStringLiteral("&Ayuda"), QStringLiteral("Acerca &de KRV"));
    EXPECT_EQ(titulo, QStringLiteral("Velquor"));
    EXPECT_EQ(textos, (QStringList{"Velquor", "Renta Anual 2004 3ra Categoría", "Versión 1.0", "ZARFO"}));
}

TEST_F(Principal, HelpContentsAndContextsAndEscDoesNothing)
{
    // Boton 10 asks for the contents.
    principal->Boton(10)->click();
    guiones[QStringLiteral("core::FrmConsultas")] = [](QDialog *d) {
        // In the UIT list, F1 asks for context 1016, and Esc must leave the dialog open.
        for (int tecla : {Qt::Key_F1, Qt::Key_Escape}) {
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(d, &e);
        }
        EXPECT_TRUE(d->isVisible()) << "Esc closes nothing";
        // The dialog is drawn with custom hints and no close button.
        EXPECT_TRUE(d->windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    };
    principal->mnuUIT_Click();
    EXPECT_EQ(ayudas, (QList<int>{ui::kHelpContents, 1016}));
}

TEST_F(Principal, AFailingDialogIsShownNotFatal)
{
    // The script's exception stands in for a failing dialog; it must become one message and not
    // end the test.
    guiones[QStringLiteral("DeclaracionGuion")] = [](QDialog *) { throw db::JetError(db::err::Locked); };
    principal->Boton(1)->click();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].title, QStringLiteral("Error"));
    // The text begins with the error number 3051 and a newline.
    EXPECT_TRUE(avisos[0].text.startsWith(QStringLiteral("3051\n")));
}
