// The partners: what a partner type and a document type do to the rest of the row, the
// country, the birth and joining dates, and the name boxes.

#include "tests/declaration/FormFixture.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/CajaTexto.h"
#include "platform/vb/Runtime.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace {

// RUC constant; these tests do not read it.
const QString kRuc = QStringLiteral("20512345671");
const QString kFechaNoValida = QStringLiteral("La Fecha no es Válida.");
const QString kIngreso = QStringLiteral("La Fecha en que se constituye como socio, asociado, participacionista u otro "
                                        "no puede ser menor que la fecha de nacimiento.");
// Blank mask shown by an empty date box.
const QString kVacia = QStringLiteral("__/__/____");
constexpr int kPaises = 13; // list 976 of the host's sample rows

} // namespace

// Fixture for the partner rows. Row k's boxes follow from k: type 240+k, document type 245+k,
// number 250+k, country 260+k.
class Socios : public FormFixture {
protected:
    // Row k's type, then its document type, as the user chooses them.
    static void tipo(Frm869 &f, int k, const char *codigo) { eligeItem(f.cboTipoSocio(k), QLatin1String(codigo)); }
    static void documento(Frm869 &f, int k, const char *codigo) { eligeItem(f.CmbTipDoc(k), QLatin1String(codigo)); }
};

TEST_F(Socios, CascadaPorTipo)
{
    struct Caso {
        const char *nombre;
        std::vector<const char *> tipos; // chosen in turn; a country after each "03" or "04"
        const char *documento;           // box 245+k
        bool documentoBloqueado, documentoHabilitado, numeroHabilitado;
        bool paisHabilitado;
        int paises;                      // items of the country list
        const char *pais, *nombrePais;   // C and P
    };
    // Row "04" gets a country list of kPaises + 1 = 14 items, a blank first item plus the 13
    // countries. Row "02" gets document type 06, locked but enabled.
    const Caso casos[] = {
        {"02", {"02"}, "06", true, true, true, false, 0, "", ""},
        {"04", {"04"}, "  ", true, false, false, true, kPaises + 1, "9249", "ESTADOS UNIDOS DE AMERICA"},
        // Still on the blank document type; the refill leaves no country selected, C and P as they were.
        {"03 after 04", {"04", "03"}, "  ", false, true, false, true, kPaises + 1, "9249", "ESTADOS UNIDOS DE AMERICA"},
        // A type without a country forgets the one chosen before, so it is not saved.
        {"01 after 03 with a country", {"03", "01"}, "01", false, true, true, false, 0, "", ""},
        {"blank after 03 with a country", {"03", " "}, "01", false, true, true, false, 0, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        abre(0, {}, [&](Frm869 &f) {
            // With k = 2 the row's boxes are 242 (type), 247 (document type), 252 (number) and 262
            // (country).
            const int k = 2;
            documento(f, k, "01");
            // The number is typed first so each case can show whether a type keeps or empties it.
            f.setBoxText(252, QStringLiteral("12345678"));
            for (const char *t : c.tipos) {
                tipo(f, k, t);
                // After "03" or "04" the list is refilled with no selection and a blank first
                // item. A country is picked only if none is saved, so "03 after 04" keeps the 9249
                // chosen under "04".
                if (QByteArray(t) == "03" || QByteArray(t) == "04") {
                    EXPECT_EQ(f.cboPais(k)->currentIndex(), -1);
                    EXPECT_TRUE(f.cboPais(k)->itemText(0).trimmed().isEmpty());
                    if (f.boxText(262).isEmpty())
                        eligeItem(f.cboPais(k), QStringLiteral("9249"));
                }
            }
            // Box 242 holds the first two characters of the chosen type's text.
            EXPECT_EQ(f.boxText(242), vb::Left(f.cboTipoSocio(k)->currentText(), 2));
            EXPECT_EQ(f.boxText(247), QString::fromLatin1(c.documento));
            EXPECT_EQ(f.CmbTipDoc(k)->bloqueado(), c.documentoBloqueado);
            EXPECT_EQ(Frm869::enabledFlag(f.CmbTipDoc(k)), c.documentoHabilitado);
            EXPECT_EQ(f.boxEnabled(252), c.numeroHabilitado);
            // The number survives only while its box stays enabled; a disabled number box is
            // emptied.
            EXPECT_EQ(f.boxText(252), c.numeroHabilitado ? QStringLiteral("12345678") : QString());
            EXPECT_EQ(f.cboPais(k)->isEnabled(), c.paisHabilitado);
            EXPECT_EQ(f.cboPais(k)->count(), c.paises);
            EXPECT_EQ(f.boxText(262), QString::fromLatin1(c.pais));
            EXPECT_EQ(f.txtPais[k]->text(), QString::fromLatin1(c.nombrePais));
            // The birth date only for a DNI.
            EXPECT_EQ(f.MaskEdBox[3]->isEnabled(), QByteArray(c.documento) == "01");
            // The other rows are not touched.
            EXPECT_EQ(f.boxText(241), QString());
            // Row 1's document type is neither disabled nor locked by row 2's choices.
            EXPECT_TRUE(f.CmbTipDoc(1)->isEnabled() && !f.CmbTipDoc(1)->bloqueado());
        });
    }
}

TEST_F(Socios, TiposDeDocumento)
{
    abre(0, {}, [&](Frm869 &f) {
        f.AlgunCambio = false;
        documento(f, 0, "01");
        EXPECT_EQ(f.boxText(245), QStringLiteral("01"));
        // A DNI ("01") limits the number to 8 characters, and document type "06" to 11. The birth
        // date opens only for the DNI.
        EXPECT_EQ(f.boxMaxLength(250), 8);
        EXPECT_TRUE(f.MaskEdBox[1]->isEnabled());
        EXPECT_TRUE(f.AlgunCambio);
        Frm869::setDateText(f.MaskEdBox[1], QStringLiteral("15/06/1970"));
        f.setBoxText(250, QStringLiteral("12345678"));

        // The longer limit keeps the number; another document type takes the birth date away.
        documento(f, 0, "06");
        EXPECT_EQ(f.boxText(250), QStringLiteral("12345678"));
        EXPECT_EQ(f.boxMaxLength(250), 11);
        EXPECT_EQ(Frm869::dateText(f.MaskEdBox[1]), kVacia);
        EXPECT_FALSE(f.MaskEdBox[1]->isEnabled());

        // A shorter limit keeps a longer number too: it only limits typing.
        f.setBoxText(250, QStringLiteral("20100066603"));
        documento(f, 0, "01");
        EXPECT_EQ(f.boxText(250), QStringLiteral("20100066603"));

        // The blank document type stores two spaces, empties and disables the number, and keeps
        // the birth date off.
        eligeItem(f.CmbTipDoc(0), QStringLiteral("  "));
        EXPECT_EQ(f.boxText(245), QStringLiteral("  "));
        EXPECT_EQ(f.boxText(250), QString());
        EXPECT_FALSE(f.boxEnabled(250));
        EXPECT_FALSE(f.MaskEdBox[1]->isEnabled());
    });
}

TEST_F(Socios, Pais)
{
    abre(0, {}, [&](Frm869 &f) {
        // Type "03" is chosen first; it is what enables row 4's country list.
        tipo(f, 4, "03");
        f.AlgunCambio = false;
        eligeItem(f.cboPais(4), QStringLiteral("9245"));
        EXPECT_EQ(f.boxText(264), QStringLiteral("9245"));
        EXPECT_EQ(f.txtPais[4]->text(), QStringLiteral("ESPAÑA"));
        EXPECT_TRUE(f.AlgunCambio);
        // Index 0 is the blank item. Choosing it stores four spaces in box 264 and clears the
        // country name.
        f.cboPais(4)->setCurrentIndex(0);
        EXPECT_EQ(f.boxText(264), QStringLiteral("    "));
        EXPECT_EQ(f.txtPais[4]->text(), QString());
    });
}

TEST_F(Socios, ListaDePaisesIlegible)
{
    abre(0, {}, [&](Frm869 &f) {
        // Without PARAM the country list cannot be read, so the refill leaves only the blank item.
        database()->Execute(QStringLiteral("DROP TABLE PARAM"));
        tipo(f, 0, "04");
        EXPECT_EQ(f.cboPais(0)->count(), 1);
        EXPECT_TRUE(f.cboPais(0)->itemText(0).trimmed().isEmpty());
        EXPECT_TRUE(f.cboPais(0)->isEnabled());
        // The rest of the choice holds.
        EXPECT_EQ(f.boxText(240), QStringLiteral("04"));
        EXPECT_TRUE(f.CmbTipDoc(0)->bloqueado());
    });
    // mensajes is checked after abre returns: the one error came from the failed list read.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(mensajes[0].text.contains(QStringLiteral("(3078)"))) << mensajes[0].text.toStdString();
}

TEST_F(Socios, FechasDeNacimiento)
{
    vb::setClock(QDateTime(QDate(2005, 3, 15), QTime(10, 0)));
    // With the clock at 15/03/2005, 01/01/1850 and today pass. 31/12/1849, tomorrow (16/03/2005)
    // and impossible days or months are refused.
    const std::pair<const char *, bool> casos[] = {
        {"31/02/1980", false}, {"01/01/1850", true}, {"15/03/2005", true},
        {"31/12/1849", false}, {"16/03/2005", false}, {"10/13/1980", false},
    };
    for (const auto &[fecha, valida] : casos) {
        SCOPED_TRACE(fecha);
        abre(0, {}, [&](Frm869 &f) {
            documento(f, 0, "01");
            // The date box holds focus and tab 0 is current, so a rejection can be seen moving to
            // tab 5 and keeping focus on the box.
            enfocaControl(f.MaskEdBox[1]);
            Frm869::setTabCurrent(f.SSTab1, 0);
            mensajes.clear();
            f.AlgunCambio = false;
            Frm869::setDateText(f.MaskEdBox[1], QString::fromLatin1(fecha));
            EXPECT_EQ(Frm869::dateText(f.MaskEdBox[1]), QString::fromLatin1(fecha));
            EXPECT_EQ(f.AlgunCambio, valida);
            if (valida) {
                EXPECT_TRUE(mensajes.empty());
                return;
            }
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].text, kFechaNoValida);
            EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbCritical);
            EXPECT_EQ(mensajes[0].title, Frm869::caption());
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 5);
            EXPECT_EQ(QApplication::focusWidget(), f.MaskEdBox[1]);
        });
    }
    vb::setClock(QDateTime());
}

TEST_F(Socios, OrdenDeLasFechas)
{
    struct Caso {
        const char *nombre;
        const char *primera, *segunda; // the row's dates, in the order typed: birth "N", joining "I"
        int cajaPrimera, cajaSegunda;
        bool rechazada;
    };
    // Birth in box 2 (row 2), joining in box 7.
    const Caso casos[] = {
        {"joining before birth, joining last", "10/05/1980", "09/05/1980", 2, 7, true},
        {"joining before birth, birth last", "09/05/1980", "10/05/1980", 7, 2, true},
        {"joining on the birth date", "10/05/1980", "10/05/1980", 2, 7, false},
        {"birth half typed", "10/05/19", "09/05/1980", 2, 7, false},
        {"joining half typed", "09/05/19", "10/05/1980", 7, 2, false},
        {"the other empty", "", "10/05/1980", 7, 2, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        abre(0, {}, [&](Frm869 &f) {
            documento(f, 1, "01");
            // Focus sits on the second box before anything is typed, so the first date is entered
            // while another box has focus.
            enfocaControl(f.MaskEdBox[c.cajaSegunda]);
            // Typed before messages and the dirty flag are cleared, so only the second date's
            // effect is measured.
            Frm869::setDateText(f.MaskEdBox[c.cajaPrimera], QString::fromLatin1(c.primera));
            mensajes.clear();
            f.AlgunCambio = false;
            Frm869::setDateText(f.MaskEdBox[c.cajaSegunda], QString::fromLatin1(c.segunda));
            EXPECT_EQ(Frm869::dateText(f.MaskEdBox[c.cajaSegunda]), QString::fromLatin1(c.segunda));
            EXPECT_EQ(f.AlgunCambio, !c.rechazada);
            // Only a complete pair with joining earlier than birth is refused. An equal date, a
            // half-typed date or an empty other box raises nothing.
            ASSERT_EQ(mensajes.size(), c.rechazada ? 1u : 0u);
            if (c.rechazada) {
                EXPECT_EQ(mensajes[0].text, kIngreso);
                EXPECT_EQ(QApplication::focusWidget(), f.MaskEdBox[c.cajaSegunda]);
            }
        });
    }
}

TEST_F(Socios, Nombres)
{
    // Clipboard filled beforehand so any paste would show up in the box, and any change to the
    // clipboard would show too.
    QGuiApplication::clipboard()->setText(QStringLiteral("PEGADO"));
    abre(0, {}, [&](Frm869 &f) {
        CajaTexto *nombre = f.TxtAccion[11];
        // The box has no length limit until it gains focus; then the limit is 30.
        EXPECT_EQ(nombre->limite(), 0);
        enfocaControl(nombre);
        EXPECT_EQ(nombre->limite(), 30);
        f.AlgunCambio = false;
        teclea(nombre, QStringLiteral("José-Luis O. Ñandú"));
        // Accents are stripped (é→e, Ñ→N), and the hyphen and the dot are dropped.
        EXPECT_EQ(nombre->text(), QStringLiteral("JoseLuis O Nandu"));
        EXPECT_TRUE(f.AlgunCambio);
        teclea(nombre, QStringLiteral(" ABCDEFGHIJKLMNOPQRSTU"));
        // The box already holds 16 characters and 22 more are typed, for 38; the text stops at 30.
        EXPECT_EQ(nombre->text().size(), 30);

        // Ctrl+V and the context menu paste nothing; what was copied stays.
        QTest::keyClick(nombre, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(nombre->text().size(), 30);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("PEGADO"));
        // Emptied so the Enter check at the end can show that Enter typed nothing.
        nombre->clear();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), nombre->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(nombre, &menu);
        // The context menu opened by the event is found as the active popup.
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup);
        for (QAction *a : popup->actions())
            EXPECT_FALSE(a->text().contains(QStringLiteral("Paste"))) << a->text().toStdString();
        popup->close();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("PEGADO"));

        // Enter moves on and types nothing.
        enfocaControl(nombre);
        QTest::keyClick(nombre, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), nombre);
        EXPECT_EQ(nombre->text(), QString());
    });
}

TEST_F(Socios, EnterEnListasYFechas)
{
    abre(0, {}, [&](Frm869 &f) {
        documento(f, 0, "01");
        // Type "03" enables row 0's country list, so Enter can be tried there as well.
        tipo(f, 0, "03");
        for (QWidget *w : std::initializer_list<QWidget *>{f.cboTipoSocio(0), f.CmbTipDoc(0), f.cboPais(0),
                                                          f.MaskEdBox[1], f.MaskEdBox[6]}) {
            enfocaControl(w);
            QTest::keyClick(w, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), w) << w->objectName().toStdString();
        }
        // The selections stay.
        EXPECT_EQ(f.boxText(240), QStringLiteral("03"));
        EXPECT_EQ(Frm869::dateText(f.MaskEdBox[1]), kVacia);
    });
}
