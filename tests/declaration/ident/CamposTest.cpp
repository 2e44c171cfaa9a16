// The plain text fields of the identification: key rules, lengths, Enter, paste guards and the
// dirty flag; and the legal representative's document type.

#include "tests/declaration/FormFixture.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

const QString kRuc = QStringLiteral("20512345671");
const QString kCopiado = QStringLiteral("PEGADO");

bool menuConPegar(QLineEdit *campo)
{
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), campo->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(campo, &evento);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false; // the box's own menu opens through exec: none here means Qt's, with Paste
    bool pegar = false;
    for (QAction *a : menu->actions())
        pegar = pegar || a->text().contains(QStringLiteral("Paste"));
    menu->close();
    // The form is the active window again, its box focused.
    QApplication::setActiveWindow(campo->window());
    campo->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return pegar;
}

} // namespace

class Campos : public FormFixture {
protected:
    // Every field of the table opened: exonerated, under an agreement, in the Amazon regime, and
    // the order number of a sent declaration shown.
    static void abreCampos(Frm869 &f)
    {
        eligeDeclarante(f, kRuc);
        f.OptTipoCont->selecciona(1);
        f.OptConvEstab->selecciona(1);
        f.OptUbicAmazonia->selecciona(1);
        f.fraNOrden->show();
    }
};

TEST_F(Campos, ReglasDeTeclas)
{
    struct Caso {
        CajaTexto *Frm869::*campo;
        const char *tecleado, *queda;
        bool enterAvanza;
        bool sucioPorTecla;  // a refused key marks the declaration changed
        bool shiftInsert;    // Shift+Insert is guarded
    };
    // Texts in code page 1252 where the table needs accents.
    const Caso casos[] = {
        {&Frm869::TxtTelefono, "44-12a 3456789", "44123456", true, true, false},
        {&Frm869::TxtBaseLegal, "ley 27.037/\xe9-a", "LEY27037-A", true, true, true},
        {&Frm869::TxtNumOrdenF3847, "12a34567890", "12345678", false, true, true},
        {&Frm869::TxtNumOrdenF3859, "1.2-3", "123", false, true, true},
        {&Frm869::TxtActFijAmazonia, "1,250.5a", "12505", true, true, false},
        {&Frm869::TxtOfReg, "Lima-Norte 1. Sede", "Lima-Norte1Sede", true, true, false},
        {&Frm869::TxtAsiento, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO", true, true, false},
        {&Frm869::TxtNombreA, "P\xe9rez-D\xed" "az Ortiz", "PerezDiaz Ortiz", true, true, false},
        {&Frm869::txtNombreRL, "Ana. Mar\xed" "a", "Ana Maria", true, true, false},
        {&Frm869::txtApellidoRL, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", true, true, false},
    };
    QGuiApplication::clipboard()->setText(kCopiado);
    abre(0, {}, [&](Frm869 &f) {
        abreCampos(f);
        for (const Caso &c : casos) {
            CajaTexto *campo = f.*c.campo;
            SCOPED_TRACE(campo->objectName().toStdString());
            enfocaControl(campo);
            teclea(campo, QString::fromLatin1(c.tecleado));
            EXPECT_EQ(campo->text(), QString::fromLatin1(c.queda));

            f.AlgunCambio = false;
            campo->clear();
            teclea(campo, QStringLiteral("#"));
            EXPECT_EQ(campo->text(), QString());
            EXPECT_EQ(f.AlgunCambio, c.sucioPorTecla);

            // Nothing is pasted by Ctrl+V or the context menu; Shift+Insert only where guarded.
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(campo->text(), QString());
            EXPECT_FALSE(menuConPegar(campo));
            QTest::keyClick(campo, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(campo->text(), c.shiftInsert ? QString() : kCopiado);
            campo->clear();

            QTest::keyClick(campo, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget() != campo, c.enterAvanza);
            EXPECT_EQ(campo->text(), QString());
        }
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kCopiado);
}

TEST_F(Campos, NumeroDeOrdenDeLaEnviada)
{
    QGuiApplication::clipboard()->setText(kCopiado);
    abre(0, {}, [&](Frm869 &f) {
        abreCampos(f);
        CajaTexto *parte = f.TxtNumOrdenE[0];
        enfocaControl(parte);
        f.AlgunCambio = false;
        teclea(parte, QStringLiteral("a"));
        EXPECT_FALSE(f.AlgunCambio); // a refused key changes nothing
        teclea(parte, QStringLiteral("12a3"));
        EXPECT_EQ(parte->text(), QStringLiteral("123"));
        EXPECT_TRUE(f.AlgunCambio); // its change does
        f.AlgunCambio = false;
        f.TxtNumOrdenE[1]->setText(QStringLiteral("45"));
        EXPECT_TRUE(f.AlgunCambio);
        // No guard of its own: the context menu pastes.
        EXPECT_TRUE(menuConPegar(parte));
        QTest::keyClick(parte, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), parte);
    });
}

TEST_F(Campos, TipoDeDocumentoDelRepresentante)
{
    abre(0, {}, [&](Frm869 &f) {
        f.AlgunCambio = false;
        eligeItem(f.cboTipDocRepLegal, QStringLiteral("06"));
        EXPECT_EQ(f.boxText(225), QStringLiteral("06"));
        EXPECT_EQ(f.lblocul->text(), QStringLiteral("06"));
        EXPECT_EQ(f.boxMaxLength(226), 11);
        EXPECT_TRUE(f.AlgunCambio);
        f.setBoxText(226, QStringLiteral("20100066603"));

        // The same type again (a click on the chosen item) keeps the number.
        f.cboTipDocRepLegal_Click();
        EXPECT_EQ(f.boxText(226), QStringLiteral("20100066603"));

        eligeItem(f.cboTipDocRepLegal, QStringLiteral("01"));
        EXPECT_EQ(f.boxText(226), QString());
        EXPECT_EQ(f.boxMaxLength(226), 8);
        EXPECT_EQ(f.boxText(225), QStringLiteral("01"));

        f.setBoxText(226, QStringLiteral("12345678"));
        f.cboTipDocRepLegal->setCurrentIndex(0); // the blank item
        EXPECT_EQ(f.boxText(226), QString());
        EXPECT_EQ(f.boxMaxLength(226), 0);
        EXPECT_EQ(f.boxText(225), QStringLiteral("  "));
    });
    // The RUC check of box 226 did not run on an emptied box.
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Campos, RepresentanteGuardadoConservaSuNumero)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("225"), QStringLiteral("06"));
    grabaCasilla(kRuc, QStringLiteral("226"), QStringLiteral("20100066603"));
    core::giOpcionMenu = 1;
    abre(1, {kRuc, QStringLiteral("COMERCIAL LOS ANDES S.A.C."), false}, [&](Frm869 &f) {
        EXPECT_TRUE(f.cboTipDocRepLegal->currentText().startsWith(QStringLiteral("06")));
        EXPECT_EQ(f.boxText(226), QStringLiteral("20100066603"));
        EXPECT_EQ(f.boxMaxLength(226), 11);
    });
}

TEST_F(Campos, EnterEnLasListasYLaFechaAgraria)
{
    abre(0, {}, [&](Frm869 &f) {
        f.OptAgraria->selecciona(1);
        for (QWidget *w : std::initializer_list<QWidget *>{f.CmbZona, f.MkePeriodo, f.cboTipDocRepLegal}) {
            enfocaControl(w);
            f.AlgunCambio = false;
            QTest::keyClick(w, Qt::Key_Return);
            QApplication::processEvents();
            // The legal representative's list has no key handler of its own.
            EXPECT_EQ(QApplication::focusWidget() != w, w != f.cboTipDocRepLegal) << w->objectName().toStdString();
            // Every key in the filing date marks the declaration changed.
            EXPECT_EQ(f.AlgunCambio, w == f.MkePeriodo) << w->objectName().toStdString();
        }
    });
}
