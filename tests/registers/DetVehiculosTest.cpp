// The vehicle dialog.

#include "registers/frmDetVehiculos.h"
#include "tests/registers/DialogoFixture.h"

#include <QLineEdit>
#include <QRadioButton>

using registros::frmDetVehiculos;
using V = frmDetVehiculos;

class DetVehiculos : public Dialogos {
protected:
    // Opens "frmDetVehiculos" with mode `accion` and a key of category code and plate.
    QVariant abreV(quint8 accion, const QString &categ, const QString &placa, const std::function<void(V &)> &guion)
    {
        return abreCon<V>(QStringLiteral("frmDetVehiculos"), accion, {categ, placa}, guion);
    }
    QStringList vehiculos() const
    {
        // Orders rows by category code then plate. The expected lists show option 0 stored as A2
        // and option 1 as A3.
        return filas(QStringLiteral("SELECT doc_id_d, cod_categ, des_placa, des_marca, anho_adquisic, por_deprec, "
                                    "cnumero FROM TMPF971VEHIC ORDER BY cod_categ, des_placa"));
    }
    const QString caption = QStringLiteral("Detalle de Vehículos");
    // A complete vehicle but for the fields a case changes.
    static void llena(V &f, int categoria, const QString &placa, const QString &marca)
    {
        f.optCategVeh->selecciona(categoria);
        f.txtPlaca->setText(placa);
        f.txtMarca->setText(marca);
    }
    static void anho(V &f, const QString &texto)
    {
        // Empties the masked year box from its start, so the typed digits fill the "____" mask
        // from the first place.
        f.MkeAnho->setFocus();
        f.MkeAnho->selectAll();
        f.MkeAnho->del();
        f.MkeAnho->home(false);
        escribe(f.MkeAnho, texto);
    }
};

TEST_F(DetVehiculos, TeclasDePlacaYPorcentaje)
{
    abreV(1, "", "", [&](V &f) {
        EXPECT_EQ(f.windowTitle(), caption);
        EXPECT_EQ(f.HelpContextID(), 1042);
        // -1 means no category is chosen.
        EXPECT_EQ(f.optCategVeh->seleccion(), -1);
        EXPECT_EQ(f.MkeAnho->displayText(), QStringLiteral("____"));
        // Choosing a category or typing a year marks nothing.
        f.optCategVeh->boton(1)->click();
        anho(f, "2003");
        EXPECT_FALSE(f.cambiado());

        f.txtPlaca->setFocus();
        // The plate is uppercased and the blank dropped: "ab-12 3" becomes "AB-123".
        escribe(f.txtPlaca, "ab-12 3");
        EXPECT_EQ(f.txtPlaca->text(), QStringLiteral("AB-123"));
        EXPECT_TRUE(f.cambiado());

        // The percentage: no fourth digit before the point, one point, above 100 capped.
        f.txtSaldo->setFocus();
        // A fourth digit before the point is refused, turning "0509" into "050". A second point is
        // dropped, turning "12.5.7" into "12.57". A value over 100, such as 150, becomes "100.00"
        // and stays so on leaving.
        escribe(f.txtSaldo, "0509");
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("050"));
        f.txtSaldo->clear();
        escribe(f.txtSaldo, "12.5.7");
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("12.57"));
        f.txtSaldo->clear();
        escribe(f.txtSaldo, "150");
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("100.00"));
        f.txtMarca->setFocus();
        EXPECT_EQ(f.txtSaldo->text(), QStringLiteral("100.00"));
        f.cmdAccion[1]->click();
        EXPECT_EQ(avisos.back().text, QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?"));
    });
}

TEST_F(DetVehiculos, AnhoYReglasDeValida)
{
    struct Caso {
        const char *anho;
        // True when the year is refused at the moment it is typed.
        bool alEscribir;   // "El año no es válido." while typing
        bool valido;
    };
    // 1799 is refused only on save, 1800 and 2004 pass, and 2005 is refused both while typing and
    // on save.
    const Caso casos[] = {{"1799", false, false}, {"1800", false, true}, {"2004", false, true}, {"2005", true, false}};
    int k = 0;
    for (const Caso &c : casos) {
        abreV(1, "", "", [&](V &f) {
            // `k` gives each case its own plate, so the two valid saves don't collide as
            // duplicates.
            llena(f, 0, QStringLiteral("P-%1").arg(k++), "TOYOTA");
            avisos.clear();
            anho(f, c.anho);
            EXPECT_EQ(!avisos.empty() && avisos.back().text == QStringLiteral("El año no es válido."), c.alEscribir)
                << c.anho;
            EXPECT_EQ(f.MkeAnho->displayText(), QString::fromLatin1(c.anho));
            avisos.clear();
            f.cmdAccion[0]->click();
            if (c.valido)
                EXPECT_TRUE(avisos.empty()) << c.anho << qPrintable(textos().join(u'|'));
            else
                EXPECT_TRUE(rechazo(QStringLiteral("El año de Adquisición no es válido."), f.MkeAnho, caption)) << c.anho;
            // After a good save the form is unmarked and this click closes it. After a refusal it
            // is still marked, so the close asks and vbNo discards.
            f.cmdAccion[1]->click();
            if (f.isVisible())
                respuestas = {ui::vbNo}, f.cmdAccion[1]->click();
        });
    }
    // Only the 1800 and 2004 vehicles were saved.
    EXPECT_EQ(vehiculos().size(), 2);

    abreV(1, "", "", [&](V &f) {
        // The required fields are checked in a fixed order: category, plate, brand, then a
        // percentage above 0 and at most 100.
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Debe Seleccionar la Categoría del Vehículo."), nullptr, caption));
        f.optCategVeh->selecciona(2);
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Debe Ingresar la placa del Vehículo"), f.txtPlaca, caption));
        f.txtPlaca->setText("X-1");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Debe Ingresar la marca del Vehículo"), f.txtMarca, caption));
        f.txtMarca->setText("KIA");
        f.txtSaldo->setText("0");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%."),
                            f.txtSaldo, caption));
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
}

TEST_F(DetVehiculos, MismaPlacaEnOtraCategoriaYModificacion)
{
    abreV(1, "", "", [&](V &f) {
        llena(f, 0, "ABC-123", "TOYOTA");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'|'));
        // Cleared for the next one, nothing marked.
        EXPECT_EQ(f.optCategVeh->seleccion(), -1);
        EXPECT_FALSE(f.cambiado());
        llena(f, 1, "ABC-123", "NISSAN");
        anho(f, "2001");
        f.txtSaldo->setText("12.50");
        f.cmdAccion[0]->click();
        // The same plate is accepted under A3, but refused again under A2.
        llena(f, 0, "ABC-123", "OTRA");
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Ya se registró el dato."), nullptr, caption));
        f.cmdAccion[1]->click();
        ASSERT_TRUE(f.isVisible());
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
    // The first vehicle has no year or percentage, and 12.50 is kept as typed.
    EXPECT_EQ(vehiculos(), (QStringList{QStringLiteral("%1|A2|ABC-123|TOYOTA|||000000").arg(ruc),
                                        QStringLiteral("%1|A3|ABC-123|NISSAN|2001|12.50|000000").arg(ruc)}));

    abreV(2, "A3", "ABC-123", [&](V &f) {
        // In modify mode the key is locked: the plate box and the category buttons are disabled.
        EXPECT_EQ(f.optCategVeh->seleccion(), 1);
        EXPECT_FALSE(f.txtPlaca->isEnabled());
        EXPECT_FALSE(f.optCategVeh->boton(0)->isEnabled());
        EXPECT_EQ(f.MkeAnho->displayText(), QStringLiteral("2001"));
        EXPECT_FALSE(f.cambiado());
        f.txtMarca->setText("  NISSAN SENTRA ");
        f.MkeAnho->clear();
        f.txtSaldo->clear();
        f.cmdAccion[0]->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The brand keeps its blanks, and the cleared year and percentage are stored empty.
    EXPECT_EQ(vehiculos().at(1), QStringLiteral("%1|A3|ABC-123|  NISSAN SENTRA |||000000").arg(ruc));
}

TEST_F(DetVehiculos, NingunCampoFiltradoAceptaPegar)
{
    // Both Shift+Insert and Ctrl+V leave each filtered box empty and the clipboard unchanged.
    QApplication::clipboard()->setText("ñ'x");
    abreV(1, "", "", [&](V &f) {
        for (CajaTexto *c : {f.txtPlaca, f.txtMarca, f.txtSaldo}) {
            c->setFocus();
            QKeyEvent shiftIns(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
            QApplication::sendEvent(c, &shiftIns);
            // The event text carries the control character a keyboard sends with Ctrl+V.
            QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QApplication::sendEvent(c, &ctrlV);
            EXPECT_EQ(c->text(), QString()) << qPrintable(c->objectName());
        }
        f.cmdAccion[1]->click();
    });
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ñ'x"));
}
