// The box-103 assistant and what the family shares: typed amounts stored as box rows, the
// total handed back, paging, keys and captions.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo103.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QScrollBar>

class Anexo103 : public AsistentesFixture {};

// Field i of TxtMonto holds box 520 + i, so the stored boxes 520, 545 and 530 land in fields 0, 25
// and 10, and the typed fields 1 and 2 become boxes 521 and 522.
TEST_F(Anexo103, MontosTecleadosGuardadosYMostrados)
{
    const QString ruc = QString::fromLatin1(kRuc);
    grabaCasilla(ruc, QStringLiteral("520"), QStringLiteral("1500"));
    grabaCasilla(ruc, QStringLiteral("545"), QStringLiteral("250"));
    grabaCasilla(ruc, QStringLiteral("530"), QStringLiteral("99"));
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, ruc);
        const double total = asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Asistente de Cálculo de Casilla 103"));
            // Stored amounts are shown with a thousands separator as soon as they are loaded.
            EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("1,500"));
            EXPECT_EQ(a.TxtMonto.at(25)->text(), QStringLiteral("250"));
            // 1,849 is 1,500 + 250 + 99, with the 99 coming from box 530 in field 10.
            EXPECT_EQ(a.TxtTotal->text(), QStringLiteral("1,849"));
            // Clearing with setText takes fields 10 and 0 out of the total without any typing, so
            // Grabar deletes their rows 530 and 520.
            a.TxtMonto.at(10)->setText(QString());
            a.TxtMonto.at(0)->setText(QString());
            escribe(a.TxtMonto.at(1), QStringLiteral("2500"));
            // While the field still has focus, the typed digits stay unformatted.
            EXPECT_EQ(a.TxtMonto.at(1)->text(), QStringLiteral("2500"));
            escribe(a.TxtMonto.at(2), QStringLiteral("0"));
            // Moving from field 1 to field 2 reformats field 1 with the separator; focusing it
            // again below brings back the raw digits for editing.
            EXPECT_EQ(a.TxtMonto.at(1)->text(), QStringLiteral("2,500"));
            enfocaControl(a.TxtMonto.at(1));
            EXPECT_EQ(a.TxtMonto.at(1)->text(), QStringLiteral("2500"));
            // 2,750 is 2,500 from field 1, plus 0 from field 2, plus 250 from field 25.
            EXPECT_EQ(a.TxtTotal->text(), QStringLiteral("2,750"));
            a.CmdGrabar->click();
            EXPECT_FALSE(a.isVisible());
        });
        // The value handed back equals the total, and box 103 on the form takes its formatted
        // text.
        EXPECT_EQ(total, 2750);
        EXPECT_EQ(f.boxText(103), QStringLiteral("2,750"));
    });
    // A blank field has no row; a typed 0 has one.
    EXPECT_EQ(casillas(520, 545), (QStringList{"521=2500", "522=0", "545=250"}));
}

TEST_F(Anexo103, VacioDaCeroYCancelarNoGuarda)
{
    const QString ruc = QString::fromLatin1(kRuc);
    grabaCasilla(ruc, QStringLiteral("530"), QStringLiteral("99"));
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, ruc);
        // Cancelar after typing: nothing stored, 0 handed back, the box back to its rows' total.
        double total = asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            // The typed 700 raises the total only inside the assistant, and Cancelar discards it.
            escribe(a.TxtMonto.at(3), QStringLiteral("700"));
            a.CmdCancelar->click();
        });
        EXPECT_EQ(total, 0);
        // The box is reset to 99, the sum of the rows still stored, rather than showing the typed
        // 700.
        EXPECT_EQ(f.boxText(103), QStringLiteral("99"));
        EXPECT_EQ(casillas(520, 545), QStringList{"530=99"});

        // The reopened assistant reloads box 530 into field 10; clearing it gives a total of 0,
        // which is shown as "0" rather than blank.
        total = asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            a.TxtMonto.at(10)->setText(QString());
            EXPECT_EQ(a.TxtTotal->text(), QStringLiteral("0"));
            a.CmdGrabar->click();
        });
        EXPECT_EQ(total, 0);
        EXPECT_EQ(f.boxText(103), QStringLiteral("0"));
    });
    // Saving with the field blank removed the 530 row, so no row is left between 520 and 545.
    EXPECT_TRUE(casillas(520, 545).isEmpty());
}

TEST_F(Anexo103, EnterPaginaYNuncaAcepta)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            struct Caso {
                int desde, hacia, pagina;
            };
            // Enter on the last field of a page turns it; elsewhere it moves on.
            const Caso casos[] = {{3, 4, 1}, {12, 13, 2}, {20, 21, 2}, {25, 0, 1}};
            for (const Caso &c : casos) {
                enfocaControl(a.TxtMonto.at(c.desde));
                QTest::keyClick(a.TxtMonto.at(c.desde), Qt::Key_Return);
                // Runs pending events so that focus and frame visibility have settled before they
                // are checked.
                QApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), a.TxtMonto.at(c.hacia)) << c.desde;
                // The scroll bar value is the page number, and only the frame for that page is
                // visible.
                EXPECT_EQ(a.VScroll1->value(), c.pagina);
                EXPECT_EQ(a.fraAdicion01->isVisible(), c.pagina == 1);
                EXPECT_EQ(a.fraAdicion02->isVisible(), c.pagina == 2);
            }
            // The scroll bar turns the page as well, and focuses its first field.
            a.VScroll1->setValue(2);
            EXPECT_EQ(QApplication::focusWidget(), a.TxtMonto.at(13));
            // Neither Enter nor Esc closes the assistant.
            QTest::keyClick(a.TxtMonto.at(13), Qt::Key_Escape);
            QTest::keyClick(&a, Qt::Key_Escape);
            QTest::keyClick(&a, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(a.isVisible());
            // A dTotal of 0 and an empty field 13 show that no key accepted or cleared anything.
            EXPECT_EQ(a.dTotal, 0);
            EXPECT_EQ(a.TxtMonto.at(13)->text(), QString());
            a.CmdCancelar->click();
        });
    });
}

TEST_F(Anexo103, LeyendasYPegado)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            // Concept, line break, legal basis; the captions keep their own spelling.
            EXPECT_EQ(a.lbl117.at(8)->text(),
                      QStringLiteral("La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y "
                                     "otros activos intangibles similares.\nBase Legal :  Inc. g) del Artículo 44 de la "
                                     "Ley del Imp. a la Renta"));
            EXPECT_EQ(a.lbl117.at(5)->text(),
                      QStringLiteral("Agregados para lo señalado en el Artídulo 63 en empresas de construcción o "
                                     "similares.\nBase Legal : Artículo 63 de la Ley del Imp. a la Renta "));
            EXPECT_EQ(a.lbl117.at(27)->text(), QStringLiteral("Otros"));
            EXPECT_EQ(a.lbl117.at(9)->text(), QStringLiteral("Tipo de Adición"));
            EXPECT_EQ(a.lbl117.at(10)->text(), QStringLiteral("      Monto"));
            EXPECT_EQ(a.Label1.at(0)->text(), QStringLiteral("Total Adiciones :"));

            // A paste by any route pastes nothing and leaves the clipboard.
            QApplication::clipboard()->setText(QStringLiteral("999"));
            for (QWidget *caja : {static_cast<QWidget *>(a.TxtMonto.at(0)), static_cast<QWidget *>(a.TxtTotal)}) {
                QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), caja->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(caja, &menu);
                // Closes any menu the context-menu event opened, so it does not hold focus during
                // the steps that follow.
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->inherits("QMenu"))
                        w->close();
            }
            enfocaControl(a.TxtMonto.at(0));
            // Shift+Insert and Ctrl+V are the two keyboard paste routes, and both must leave field
            // 0 empty.
            QTest::keyClick(a.TxtMonto.at(0), Qt::Key_Insert, Qt::ShiftModifier);
            QTest::keyClick(a.TxtMonto.at(0), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(a.TxtMonto.at(0)->text(), QString());
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("999"));
            // With no default or auto-default button, Return on the dialog presses nothing, which
            // is why the dialog stayed open above.
            for (auto *b : a.findChildren<QPushButton *>())
                EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->text().toStdString();
            a.CmdCancelar->click();
        });
    });
}
