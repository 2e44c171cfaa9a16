// A sent declaration: opened locked but for its order number, which Grabar checks against the
// control number and writes into the sent header and the sent row of box 806.

#include "tests/declaration/save/GrabarFixture.h"

#include "platform/ui/BackColor.h"

#include <QRadioButton>
#include <sqlite3.h>

namespace {
using llena::kRazon;
using llena::kRuc;
// Given to abre as the sent declaration's correlative and control number; grabaCabecera and
// grabaCasilla store rows under the same correlative.
const QString kCorrel = QStringLiteral("001");
const QString kControl = QStringLiteral("12345678");
const QString kRegistrado = QStringLiteral("El número de orden fue registrado satisfactoriamente.");
const QString kRechazado = QStringLiteral("Número de Orden Ingresado No corresponde a la declaración enviada.");

// The second part that the check accepts for a first part.
QString digito(const QString &parte1)
{
    // Pads parte1 to ten digits, puts kControl in front, appends the check digit and keeps only
    // that digit; for "98" the digit is computed over kControl followed by "0000000098".
    return Utilitarios().AgregaDigitoControl(kControl + parte1.rightJustified(10, QLatin1Char('0'))).right(1);
}
} // namespace

class Enviada : public GrabarFixture {
protected:
    // Option 1 with the sent flag true opens the stored declaration as sent, carrying kCorrel and
    // kControl.
    void abreEnviada(const std::function<void(Frm869 &)> &mientras)
    {
        core::giOpcionMenu = 1;
        abre(1, {kRuc, kRazon, true, kCorrel, kControl}, mientras);
    }

    // Types both parts and presses Grabar; answers whether the form closed.
    bool registra(Frm869 &f, const QString &parte1, const QString &parte2)
    {
        // Both parts go in as typed, spaces included, so the registration's own handling of them
        // is what the tests exercise.
        f.TxtNumOrdenE.at(0)->setText(parte1);
        f.TxtNumOrdenE.at(1)->setText(parte2);
        grabar(f);
        return !f.isVisible();
    }

    // Each case empties HCAB and HDET first, so these read only the rows of the current case.
    db::Variant norden() const { return campo(QStringLiteral("SELECT NORDEN FROM HCAB")); }
    QStringList fila806() const
    {
        return filas(QStringLiteral("HDET WHERE CASILLA='806'"));
    }
};

TEST_F(Enviada, BloqueadaSalvoElNumeroDeOrden)
{
    grabaCabecera(kRuc, kCorrel);
    abreEnviada([&](Frm869 &f) {
        // These boxes are skipped by the lock check; of them, only 103, 105, 108 and 128 are then
        // required to be unlocked.
        const std::vector<int> asistentes = {103, 105, 108, 128, 301, 303, 304, 335, 337};
        for (qint16 n : f.ListaCasillas) {
            if (std::find(asistentes.begin(), asistentes.end(), n) != asistentes.end())
                continue;
            // Every other box must be locked and painted in the button face colour.
            EXPECT_TRUE(f.boxLocked(n)) << n;
            EXPECT_EQ(f.boxBackColor(n), ui::buttonFaceColor()) << n;
        }
        for (int n : {103, 105, 108, 128})
            EXPECT_FALSE(f.boxLocked(n)) << n;
        // Read through Frm869::enabledFlag for each of these widgets.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.TxtTelefono, f.Frame17, f.frame1.at(4), f.Frame6, f.Frame7, f.Frame8, f.Frame12, f.Frame14, f.Frame15,
                 f.Frame19, f.Frame21, f.Frame22, f.Frame25, f.Frame28, f.Frame5, f.TxtNombreA, f.TxtNombreN, f.CmbZona,
                 f.cboTipDocRepLegal, f.txtApellidoRL, f.txtNombreRL, f.CmdValidar,
                 static_cast<QWidget *>(f.OptRectifica->boton(0)), static_cast<QWidget *>(f.OptRectifica->boton(1))})
            EXPECT_FALSE(Frm869::enabledFlag(w)) << w->objectName().toStdString();
        // Each button in the four button maps, reported by its key on failure.
        for (auto *botones : {&f.cmdPerdida, &f.cmdNoDomic, &f.cmdVehiculos, &f.cmdDistribucion})
            for (auto &[i, b] : *botones)
                EXPECT_FALSE(Frm869::enabledFlag(b)) << i;
        // Only the two order number parts and the Grabar and Cancelar buttons stay enabled.
        for (QWidget *w : std::initializer_list<QWidget *>{f.TxtNumOrdenE.at(0), f.TxtNumOrdenE.at(1), f.CmdGrabar,
                                                            f.CmdCancelar})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    });
}

// Box 806 added, edited or deleted by the second part; the first part as a number, Null for 0.
TEST_F(Enviada, RegistraElNumeroDeOrden)
{
    struct Caso {
        const char *nombre;
        // nullptr stores no box 806 row before opening.
        const char *guardado;   // box 806 before; nullptr: no row
        QString parte1, parte2; // as typed
        db::Variant norden;
        QString i_valor;        // empty: no row after
    };
    // "edited" surrounds the parts with spaces yet expects the bare number and digit; "first part
    // 0" stores Null in NORDEN but still writes the row; both parts empty delete the row or leave
    // none.
    const Caso casos[] = {
        {"edited", "4", QStringLiteral(" 123456 "), QStringLiteral(" ") + digito(QStringLiteral("123456")),
         db::Variant(123456.0), digito(QStringLiteral("123456"))},
        {"added", nullptr, QStringLiteral("98"), digito(QStringLiteral("98")), db::Variant(98.0), digito(QStringLiteral("98"))},
        {"first part 0", nullptr, QStringLiteral("0"), digito(QStringLiteral("0")), db::Variant(), digito(QStringLiteral("0"))},
        {"both empty, row deleted", "4", QString(), QString(), db::Variant(), QString()},
        {"both empty, no row", nullptr, QString(), QString(), db::Variant(), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        database()->Execute(QStringLiteral("DELETE * FROM HCAB"));
        database()->Execute(QStringLiteral("DELETE * FROM HDET"));
        grabaCabecera(kRuc, kCorrel);
        if (c.guardado)
            grabaCasilla(kRuc, QStringLiteral("806"), QLatin1String(c.guardado), kCorrel);
        // Read before the save, because storing the order number must leave the header's CNUMERO
        // unchanged.
        const QString cnumeroCab = campo(QStringLiteral("SELECT CNUMERO FROM HCAB")).toString();
        bool cerrado = false;
        abreEnviada([&](Frm869 &f) {
            cerrado = registra(f, c.parte1, c.parte2);
            // Every case, including both parts empty, shows only the registration message, as OK
            // with exclamation under the title "Mensaje".
            EXPECT_EQ(textos(), QStringList{kRegistrado});
            EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbExclamation);
            EXPECT_EQ(mensajes[0].title, QStringLiteral("Mensaje"));
        });
        EXPECT_TRUE(cerrado);
        EXPECT_EQ(norden(), c.norden);
        EXPECT_EQ(campo(QStringLiteral("SELECT CNUMERO FROM HCAB")).toString(), cnumeroCab);
        const QStringList fila = fila806();
        if (c.i_valor.isEmpty()) {
            EXPECT_TRUE(fila.isEmpty());
        } else {
            ASSERT_EQ(fila.size(), 1);
            // The first nine '|'-separated fields of the row, with the second part stored as the
            // box value.
            EXPECT_EQ(fila[0].section(u'|', 0, 8), QStringLiteral("6|20512345671|2004|0971|001|806|%1|01|0").arg(c.i_valor));
            esperaCNumeros(QStringLiteral("HDET"), core::ColumnasCNumero::HDET);
        }
    }
}

// A refused number, a missing sent header or a failure between the two writes: nothing is
// written and the form stays open with the typed parts.
TEST_F(Enviada, NadaSeEscribeSiNoSeRegistra)
{
    // Adds an sqlite trigger that aborts any insert into HDET, so the box 806 write fails after
    // the header write.
    const auto inyectaFallo = [this] {
        ASSERT_EQ(sqlite3_exec(database()->handle(),
                               "CREATE TRIGGER falla BEFORE INSERT ON HDET BEGIN SELECT RAISE(ABORT, 'falla'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    };
    struct Caso {
        const char *nombre;
        QString parte2;
        std::function<void()> prepara;
        QString mensaje, titulo;
    };
    const std::vector<Caso> casos = {
        {"refused", QStringLiteral("x"), nullptr, kRechazado, Frm869::caption()},
        {"no sent header", digito(QStringLiteral("77")),
         [this] { database()->Execute(QStringLiteral("DELETE * FROM HCAB")); },
         QStringLiteral("No existe la declaración enviada."), Frm869::caption()},
        {"box 806 refused", digito(QStringLiteral("77")), inyectaFallo, QString(), QStringLiteral("Error")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        database()->Execute(QStringLiteral("DELETE * FROM HCAB"));
        grabaCabecera(kRuc, kCorrel);
        abreEnviada([&](Frm869 &f) {
            // Runs after the form has opened, so the form saw the header even in the case that
            // then deletes it.
            if (c.prepara)
                c.prepara();
            // Snapshot taken after prepara, so the comparison covers only what registra writes.
            const auto antes = todas();
            EXPECT_FALSE(registra(f, QStringLiteral("77"), c.parte2));
            ASSERT_EQ(mensajes.size(), 1u) << textos().join(u'\n').toStdString();
            if (!c.mensaje.isEmpty())
                EXPECT_EQ(mensajes[0].text, c.mensaje);
            EXPECT_EQ(mensajes[0].title, c.titulo);
            // The typed first part stays in the form after the failure.
            EXPECT_EQ(f.TxtNumOrdenE.at(0)->text(), QStringLiteral("77"));
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            // Every table is unchanged; in the trigger case that includes the header, so its
            // earlier write was undone as well.
            EXPECT_TRUE(todas() == antes);
        });
    }
}

// Salir after typing the number asks to save; Yes registers it and closes the form.
TEST_F(Enviada, SalirConSiRegistra)
{
    grabaCabecera(kRuc, kCorrel);
    abreEnviada([&](Frm869 &f) {
        f.TxtNumOrdenE.at(0)->setText(QStringLiteral("55"));
        f.TxtNumOrdenE.at(1)->setText(digito(QStringLiteral("55")));
        ASSERT_TRUE(f.AlgunCambio);
        // Yes is queued for the save question, and earlier messages are cleared so textos lists
        // just the question and the registration.
        respuestas = {ui::vbYes};
        mensajes.clear();
        f.CmdCancelar->click();
        EXPECT_EQ(textos(), (QStringList{QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?"),
                                         kRegistrado}));
        EXPECT_FALSE(f.isVisible());
    });
    // Read after the form has closed: Yes stored 55 as the order number.
    EXPECT_EQ(norden(), db::Variant(55.0));
}
