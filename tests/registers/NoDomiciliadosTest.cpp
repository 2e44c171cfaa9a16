// The non-domiciled beneficiary dialog, its expense-lines assistant and the expense-line dialog.

#include "core/data/CNumero.h"
#include "platform/ui/ComboCodigo.h"
#include "platform/ui/QueryGrid.h"
#include "registers/frmAsistGastosSujRet.h"
#include "registers/frmGastosNoDomDet.h"
#include "registers/frmNoDomic.h"
#include "tests/registers/DialogoFixture.h"
#include "tests/support/TooltipDeLinea.h"

#include <QLabel>
#include <QScreen>

using registros::frmAsistGastosSujRet;
using registros::frmGastosNoDomDet;
using registros::frmNoDomic;
using G = frmGastosNoDomDet;
using A = frmAsistGastosSujRet;
using N = frmNoDomic;

// Fixture for the non-domiciled dialogs, all working on the beneficiary key "4"/"X123". Its
// helpers open the expense-line dialog, read the lines table back as text, choose a service, type
// an expense, and store lines directly without going through a dialog.
class NoDomiciliados : public Dialogos {
protected:
    // The base setup runs first; then ruc goes into core::gsNoDomRuc. Rows that linea writes carry
    // the same ruc, so they sit under the declaration key that NuevoBeneficiarioConSusLineas
    // expects: 6|ruc|2004|0971.
    void SetUp() override
    {
        Dialogos::SetUp();
        core::gsNoDomRuc = ruc;
    }
    // The parameters are document type, document number and service code. An empty service goes
    // with accion 0, a new line; a stored code such as "02" goes with accion 1, modify. The
    // dialog's result is returned after guion has run.
    QVariant abreLinea(quint8 accion, const QString &servicio, const std::function<void(G &)> &guion)
    {
        return abreCon<G>(QStringLiteral("frmGastosNoDomDet"), accion, {"4", "X123", servicio}, guion);
    }
    // Each row comes back as its columns joined by "|", for example
    // "4|X123|01|7|10000|700.00|210.00|000000". Ordering by document and service code makes
    // comparisons independent of the order in which rows were stored.
    QStringList lineas() const
    {
        return filas(QStringLiteral("SELECT tipo_doc, nro_doc, cod_denom, mto_tasa, mto_gasto_costo, mto_base, "
                                    "mto_retenc, cnumero FROM TMPF971GNDOMRRTA ORDER BY tipo_doc, nro_doc, cod_denom"));
    }
    // Selects the first item whose text starts with the code; items begin with their service code.
    // If nothing matches, a non-fatal failure is recorded and the current selection stays as it
    // was.
    static void eligeServicio(G &f, const QString &codigo)
    {
        for (int i = 0; i < f.cboGastos->count(); ++i) {
            if (f.cboGastos->itemText(i).startsWith(codigo)) {
                f.cboGastos->setCurrentIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no service " << qPrintable(codigo);
    }
    // The field is focused and emptied before escribe, so the amount replaces the previous one
    // instead of being appended to it.
    static void gasto(G &f, const QString &monto)
    {
        f.txtGastoCosto->setFocus();
        f.txtGastoCosto->clear();
        escribe(f.txtGastoCosto, monto);
    }
    // The two captions differ only in the case of "no domiciliados deducibles". The first is the
    // line dialog's, the second the beneficiary dialog's, and rechazo checks message titles
    // against them.
    const QString captionLinea = QStringLiteral("Gastos Realizados con No Domiciliados Deducibles de la Renta Bruta");
    const QString captionNoDomic = QStringLiteral("Gastos Realizados con no domiciliados deducibles de la Renta Bruta");
    // A line of the beneficiary "4"/"X123" stored directly.
    void linea(const QString &tipo, const QString &numero, const QString &cod, const QString &base, const QString &ret)
    {
        // Rate "7" and expense "1000" are fixed here; only base and retention vary. The columns
        // are selected by name, so lineas shows them as "4|X123|01|7|1000|10.40|3.12|000000".
        database()->Execute(QStringLiteral("INSERT INTO TMPF971GNDOMRRTA VALUES (6,'%1','2004','0971',0,'%2','%3','%4',"
                                           "'7','%5','1000','%6','000000')")
                                .arg(ruc, tipo, numero, cod, base, ret));
    }
};

TEST_F(NoDomiciliados, CalculoDeLaLineaPorServicio)
{
    abreLinea(0, "", [&](G &f) {
        EXPECT_EQ(f.windowTitle(), captionLinea);
        // Items have a fixed width of 164 characters, and the percentage sits at position 147:
        // "007.00" for the first service.
        EXPECT_EQ(f.cboGastos->itemText(0).size(), 164);
        EXPECT_EQ(f.cboGastos->itemText(0).mid(147, 6), QStringLiteral("007.00"));
        // Service 01: fixed 7 % at 30 %.
        eligeServicio(f, "01");
        EXPECT_EQ(f.txtTasa->text(), QStringLiteral("7"));
        EXPECT_FALSE(f.txtTasa->isEnabled());
        EXPECT_EQ(f.txtBaseImp->text(), QStringLiteral("0.00"));
        gasto(f, "10000");
        // Worked through: expense 10000 at 7 % gives a base of 700.00, and 30 % of 700.00 gives
        // the 210.00 tribute.
        EXPECT_EQ(f.txtBaseImp->text(), QStringLiteral("700.00"));
        EXPECT_EQ(f.txtTributo->text(), QStringLiteral("210.00"));
        EXPECT_FALSE(f.txtTributo->isEnabled());
        // In new mode, Aceptar stores the line silently and leaves the dialog open, with focus
        // back on the service list for the next line.
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'|'));
        EXPECT_EQ(f.focusWidget(), f.cboGastos);

        // Service 02: 60 % at 10 % of the base rounded to units.
        eligeServicio(f, "02");
        gasto(f, "1001");
        // 60 % of 1001 is 600.60; that base rounds to 601, and 10 % of 601 gives 60.10.
        EXPECT_EQ(f.txtBaseImp->text(), QStringLiteral("600.60"));
        EXPECT_EQ(f.txtTributo->text(), QStringLiteral("60.10"));
        // Qt delivers focus changes only in the active window, so without this the focus move
        // below would not reach the expense field.
        QApplication::setActiveWindow(&f);
        f.cmdAccion[1]->setFocus(); // leaving the expense groups its digits
        EXPECT_EQ(f.txtGastoCosto->text(), QStringLiteral("1,001"));
        f.cmdAccion[0]->click();

        // Service 99: percentage and tribute typed.
        eligeServicio(f, "99");
        // Service 99 has no fixed percentage: the field is editable and the base stays blank until
        // a percentage is typed.
        EXPECT_TRUE(f.txtTasa->isEnabled());
        EXPECT_EQ(f.txtBaseImp->text(), QString());
        gasto(f, "5000");
        f.txtTasa->setFocus();
        escribe(f.txtTasa, "150");
        // Typing 150 leaves 100, so the field never holds more than 100.
        EXPECT_EQ(f.txtTasa->text(), QStringLiteral("100"));
        f.txtTasa->setText("0");
        // A percentage of 0 passes the typing but is refused on Aceptar, with focus sent to the
        // percentage field.
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("El porcentaje debe ser de 1 a 100."), f.txtTasa, captionLinea));
        f.txtTasa->setText("40");
        // 40 % of 5000 is 2000, shown with grouping and two decimals.
        EXPECT_EQ(f.txtBaseImp->text(), QStringLiteral("2,000.00"));
        // With the tribute still empty, the next rule in order refuses the line.
        f.cmdAccion[0]->click();
        EXPECT_TRUE(rechazo(QStringLiteral("Debe ingresar el Tributo correctamente."), f.txtTributo, captionLinea));
        // Tribute: 10 characters without a point, 13 with one, one point.
        f.txtTributo->setFocus();
        f.txtTributo->clear();
        escribe(f.txtTributo, "123456789012");
        // Of twelve digits only the first ten stay, since there is no point.
        EXPECT_EQ(f.txtTributo->text(), QStringLiteral("1234567890"));
        f.txtTributo->clear();
        escribe(f.txtTributo, "1234.5.6");
        // The second point is dropped along with nothing else, so "1234.5.6" becomes "1234.56".
        EXPECT_EQ(f.txtTributo->text(), QStringLiteral("1234.56"));
        f.txtTributo->setText("1,234.00"); // the grouped text is numeric
        f.cmdAccion[0]->click();
        // The count of recorded messages shows this Aceptar added no refusal, so the service 99
        // line was stored.
        EXPECT_EQ(avisos.size(), 2u) << qPrintable(textos().join(u'|'));

        // The same service again is refused, its blank kept.
        eligeServicio(f, "01");
        gasto(f, "5");
        f.cmdAccion[0]->click();
        // A second 01 for the same document is refused without moving focus anywhere.
        EXPECT_TRUE(rechazo(QStringLiteral("El servicio ya se encuentra registrado "), nullptr, captionLinea));
        // The answer queued for the question that Cancelar raises; No closes the dialog without
        // storing the pending blank.
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
    // The tribute typed as "1,234.00" is stored as 1234.00, and the base of 2000 is stored
    // ungrouped.
    EXPECT_EQ(lineas(), (QStringList{"4|X123|01|7|10000|700.00|210.00|000000", "4|X123|02|60|1001|600.60|60.10|000000",
                                    "4|X123|99|40|5000|2000.00|1234.00|000000"}));

    // Modifying: the service stays, the stored tribute shows.
    abreLinea(1, "02", [&](G &f) {
        // In modify mode the service is the line's key, so it cannot be changed.
        EXPECT_FALSE(f.cboGastos->isEnabled());
        EXPECT_EQ(f.txtBaseImp->text(), QStringLiteral("600.60"));
        EXPECT_EQ(f.txtTributo->text(), QStringLiteral("60.10"));
        gasto(f, "2000");
        f.cmdAccion[0]->click();
        // Unlike new mode, Aceptar in modify mode closes the dialog. The new expense 2000 gives a
        // base of 1200.00, 60 %, and a tribute of 120.00, 10 %.
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(lineas().at(1), QStringLiteral("4|X123|02|60|2000|1200.00|120.00|000000"));
}

// The open service list shows each service as its code, description, percentage and rate in
// columns, no wider than they need (not the 164 characters of an item, which keeps its text:
// the dialog reads it by position). A line the screen cuts is whole in its tooltip.
TEST_F(NoDomiciliados, ListaDeServiciosEnColumnas)
{
    // Opens a new line dialog with the service popup shown. processEvents lets the popup lay out
    // before guion measures it.
    const auto abre = [&](const std::function<void(ui::ComboCodigo &)> &guion) {
        abreLinea(0, "", [&](G &f) {
            f.cboGastos->showPopup();
            QApplication::processEvents();
            guion(*f.cboGastos);
            f.cboGastos->hidePopup();
        });
    };
    // Row of the service whose item text starts with the code.
    const auto fila = [](QComboBox &lista, const QString &codigo) { return lista.findText(codigo, Qt::MatchStartsWith); };
    abre([&](ui::ComboCodigo &lista) {
        const struct {
            QString codigo, cara;
        } casos[] = {
            {"01", "01\tACTIVIDADES DE SEGUROS\t007.00\t030.00"},
            {"04", "04\tSERVICIO DE TELECOMUNICACIONES ENTRE LA REPUBLICA Y EL EXTRANJERO\t005.00\t030.00"},
            {"16", "16\tINTERESES CREDITOS EXTERNOS\t100.00\t004.99"},
            {"99", "99\tOTROS\t\t"},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.codigo.toStdString());
            // The item keeps its full 164-character text, while caraLinea gives the tab-separated
            // face the popup shows. Service 99 has neither percentage nor rate, so its last two
            // columns are empty.
            const QString item = lista.itemText(fila(lista, c.codigo));
            EXPECT_EQ(item.size(), 164);
            EXPECT_EQ(lista.caraLinea(item), c.cara);
            // A line that fits on screen has no tooltip.
            EXPECT_EQ(tooltipDeLinea(lista, fila(lista, c.codigo)), QString());
        }
        // Widths add up as 2 + 15 + 22 + 108 + 6 + 5 + 6 = 164, with the code, description,
        // percentage and rate each at a fixed position.
        EXPECT_EQ(lista.itemText(0), QStringLiteral("01") + QString(15, u' ') + QStringLiteral("ACTIVIDADES DE SEGUROS")
                                         + QString(48 + 60, u' ') + QStringLiteral("007.00") + QString(5, u' ')
                                         + QStringLiteral("030.00"));
        // The popup frame is at least as wide as the columns need, and narrower than both the
        // screen and the raw item text of service 04.
        const QWidget *marco = lista.view()->parentWidget();
        EXPECT_GE(marco->width(), lista.anchoLista());
        EXPECT_LT(marco->width(), std::min(lista.screen()->availableGeometry().width(),
                                           lista.fontMetrics().horizontalAdvance(lista.itemText(fila(lista, "04")))));
    });

    const QString larga(70, u'W');
    // Adds a service 20 whose 70-character description is followed by its percentage and rate. Its
    // face is too wide for the screen.
    database()->Execute(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('930', '20', '%1')")
                            .arg(larga + QStringLiteral("100.00 030.00")));
    abre([&](ui::ComboCodigo &lista) {
        // The popup width stops at the screen's available width.
        ASSERT_EQ(lista.view()->parentWidget()->width(), lista.screen()->availableGeometry().width())
            << "the screen holds the long description whole";
        EXPECT_EQ(tooltipDeLinea(lista, fila(lista, "01")), QString());
        // Only the cut line gets a tooltip: its face with the columns joined by single spaces.
        EXPECT_EQ(tooltipDeLinea(lista, fila(lista, "20")), QStringLiteral("20 ") + larga + QStringLiteral(" 100.00 030.00"));
    });
    // Hides the tooltip left up, so it does not reach later tests.
    QToolTip::hideText();
}

// Opened new, the country and the service lists have nothing chosen and nothing beside them: no
// handler has shown an item nobody chose, and Aceptar asks for the country. A choice shows its
// name; the list emptied of its choice (refilled) shows none again, nor the service's amounts.
TEST_F(NoDomiciliados, AbiertosSinNadaElegido)
{
    // New line: nothing chosen, and the label and the three amounts are blank.
    abreLinea(0, "", [&](G &f) {
        EXPECT_GT(f.cboGastos->count(), 1);
        EXPECT_EQ(f.cboGastos->currentIndex(), -1);
        EXPECT_EQ(f.cboGastos->cara(), QString());
        for (const QString &texto : {f.lblGastos->text(), f.txtTasa->text(), f.txtBaseImp->text(), f.txtTributo->text()})
            EXPECT_EQ(texto, QString());
        eligeServicio(f, "01");
        gasto(f, "10000");
        EXPECT_EQ(f.lblGastos->text().trimmed(), QStringLiteral("ACTIVIDADES DE SEGUROS"));
        EXPECT_EQ(f.txtBaseImp->text(), QStringLiteral("700.00"));
        // Deselecting the service empties the label and every amount again.
        f.cboGastos->setCurrentIndex(-1);
        for (const QString &texto : {f.lblGastos->text(), f.txtTasa->text(), f.txtBaseImp->text(), f.txtTributo->text()})
            EXPECT_EQ(texto, QString());
        // No to the closing question leaves nothing stored.
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });

    // The beneficiary dialog in new mode takes no parameters; its country list starts with nothing
    // chosen, just like the service list.
    abreCon<N>(QStringLiteral("frmNoDomic"), 0, {}, [&](N &f) {
        EXPECT_GT(f.cboPais->count(), 1);
        EXPECT_EQ(f.cboPais->currentIndex(), -1);
        EXPECT_EQ(f.cboPais->cara(), QString());
        EXPECT_EQ(f.lblPais->text(), QString());
        f.txtTipoDoc->setText("4");
        f.txtNumDoc->setText("X123");
        f.TxtBeneficiario->setText("ACME LTD");
        f.txtDireccion->setText("MAIN ST 1");
        f.txtSinRetencion->setText("1234");
        f.cmdAccion[1]->setFocus();
        f.cmdAccion[0]->click();
        // Every other field is filled, so the missing country is the rule that refuses.
        EXPECT_TRUE(rechazo(QStringLiteral("Ingrese el País."), f.cboPais, captionNoDomic));
        f.cboPais->setCurrentIndex(f.cboPais->findText("9249", Qt::MatchStartsWith));
        // The label shows the name of the chosen country code 9249.
        EXPECT_EQ(f.lblPais->text(), QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
        f.cboPais->setCurrentIndex(-1);
        EXPECT_EQ(f.lblPais->text(), QString());
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
    // Neither dialog stored anything.
    EXPECT_EQ(cuenta("F971NODOMIC"), 0);
    EXPECT_TRUE(lineas().isEmpty());
}

// Each case leaves one line rule unmet, and exactly one refusal is expected, naming that rule and
// focusing its field.
TEST_F(NoDomiciliados, ValidaDeLaLineaEnSuOrden)
{
    // Each case breaks one rule only: the rest of the line would pass.
    const struct Caso {
        const char *nombre;
        QString servicio; // empty: none chosen
        QString gasto;
        QString mensaje;
        // Returns the widget expected to have focus after the refusal.
        std::function<QWidget *(G &)> foco;
        QString tasa = QString(); // typed for service 99
    } casos[] = {
        {"sin servicio", "", "5000", QStringLiteral("Debe seleccionar el servicio."),
         [](G &f) -> QWidget * { return f.cboGastos; }},
        {"sin gasto", "01", " ", QStringLiteral("Debe ingresar el Monto de Gasto-Costo."),
         [](G &f) -> QWidget * { return f.txtGastoCosto; }},
        {"gasto cero", "01", "000", QStringLiteral("El Monto Gasto-Costo debe ser mayor a 0."),
         [](G &f) -> QWidget * { return f.txtGastoCosto; }},
        {"sin porcentaje", "99", "5000", QStringLiteral("Debe ingresar el Porcentaje."),
         [](G &f) -> QWidget * { return f.txtTasa; }},
        // 100 is still a percentage: the next rule, the tribute's, is the one met.
        {"porcentaje 100", "99", "5000", QStringLiteral("Debe ingresar el Tributo correctamente."),
         [](G &f) -> QWidget * { return f.txtTributo; }, QStringLiteral("100")},
    };
    abreLinea(0, "", [&](G &f) {
        for (const Caso &c : casos) {
            // Index -1 means no service chosen.
            if (c.servicio.isEmpty())
                f.cboGastos->setCurrentIndex(-1);
            else
                eligeServicio(f, c.servicio);
            // The percentage is written only for service 99; the "sin porcentaje" case keeps its
            // default, empty.
            if (c.servicio == QLatin1String("99"))
                f.txtTasa->setText(c.tasa);
            // " " counts as no expense, while "000" is an expense of zero, which a different
            // message refuses.
            f.txtGastoCosto->setText(c.gasto);
            f.cmdAccion[1]->setFocus();
            // Cleared before each Aceptar so that a case raising more than one message fails the
            // count.
            avisos.clear();
            f.cmdAccion[0]->click();
            EXPECT_TRUE(rechazo(c.mensaje, c.foco(f), captionLinea)) << c.nombre;
            EXPECT_EQ(avisos.size(), 1u) << c.nombre;
        }
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
    });
    // Every case was refused and the dialog closed with No, so the table stays empty.
    EXPECT_TRUE(lineas().isEmpty()) << qPrintable(lineas().join(u'\n'));
}

TEST_F(NoDomiciliados, ValidaDelBeneficiarioEnSuOrden)
{
    // Fills a beneficiary that would pass, with only the no-retention amount given. Each case
    // refills first, so one case's break does not carry into the next.
    const auto llena = [](N &f) {
        f.txtTipoDoc->setText("4");
        f.txtNumDoc->setText("X123");
        f.TxtBeneficiario->setText("ACME LTD");
        f.cboPais->setCurrentIndex(f.cboPais->findText("9249", Qt::MatchStartsWith));
        f.txtDireccion->setText("MAIN ST 1");
        f.txtSinRetencion->setText("1234");
        f.txtConRetencion->clear();
    };
    const struct Caso {
        const char *nombre;
        // Breaks exactly one field of the filled set.
        std::function<void(N &)> cambia;
        QString mensaje;
        std::function<QWidget *(N &)> foco;
    } casos[] = {
        {"sin tipo", [](N &f) { f.txtTipoDoc->setText("  "); }, QStringLiteral("Ingrese el tipo de documento."),
         [](N &f) -> QWidget * { return f.txtTipoDoc; }},
        {"sin número", [](N &f) { f.txtNumDoc->clear(); }, QStringLiteral("Ingrese el número de documento."),
         [](N &f) -> QWidget * { return f.txtNumDoc; }},
        {"sin beneficiario", [](N &f) { f.TxtBeneficiario->setText(" "); }, QStringLiteral("Ingrese el beneficiario."),
         [](N &f) -> QWidget * { return f.TxtBeneficiario; }},
        // A row without a country would be left out of the list's join, yet summed in its totals.
        {"sin país", [](N &f) { f.cboPais->setCurrentIndex(-1); }, QStringLiteral("Ingrese el País."),
         [](N &f) -> QWidget * { return f.cboPais; }},
        {"sin dirección", [](N &f) { f.txtDireccion->setText(" "); }, QStringLiteral("Ingrese la dirección."),
         [](N &f) -> QWidget * { return f.txtDireccion; }},
        {"sin ninguna cantidad", [](N &f) { f.txtSinRetencion->setText(" "); },
         QStringLiteral("Debe ingresar por lo menos una de las dos cantidades, No sujeto a retención o Sujeto a "
                        "retención."),
         [](N &f) -> QWidget * { return f.txtSinRetencion; }},
    };
    abreCon<N>(QStringLiteral("frmNoDomic"), 0, {}, [&](N &f) {
        for (const Caso &c : casos) {
            llena(f);
            c.cambia(f);
            f.cmdAccion[1]->setFocus();
            avisos.clear();
            f.cmdAccion[0]->click();
            EXPECT_TRUE(rechazo(c.mensaje, c.foco(f), captionNoDomic)) << c.nombre;
            EXPECT_EQ(avisos.size(), 1u) << c.nombre;
            // A refusal keeps the dialog open.
            EXPECT_TRUE(f.isVisible()) << c.nombre;
        }
        EXPECT_EQ(cuenta("F971NODOMIC"), 0);
        // A "0" counts as entered; the empty amounts are stored as "0".
        llena(f);
        // "0" as the only amount is accepted; the retention left empty is stored as "0".
        f.txtSinRetencion->setText("0");
        f.cmdAccion[1]->setFocus();
        avisos.clear();
        f.cmdAccion[0]->click();
        EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'|'));
        EXPECT_FALSE(f.isVisible());
    });
    // Both amounts and the retained amount are stored as 0.
    EXPECT_EQ(filas(QStringLiteral("SELECT tipo_doc, nro_doc, cod_pais, No_retencion, retencion, mto_retenido "
                                   "FROM F971NODOMIC")),
              QStringList{"4|X123|9249|0|0|0"});
}

// Drives the assistant's buttons: modify, delete and close, checking totals and the returned text.
TEST_F(NoDomiciliados, AsistenteTotalesYEliminar)
{
    // No lines: 60 blanks.
    QVariant r = abreCon<A>(QStringLiteral("frmAsistGastosSujRet"), 0, {"4", "X123"}, [&](A &a) {
        // With no lines, the total label is blank and modify reports there is nothing to change.
        EXPECT_EQ(a.lblTotBase->text(), QString());
        a.cmdAccion[1]->click();
        EXPECT_EQ(textos(), QStringList{"No existen datos para modificar."});
        a.cmdAccion[3]->click();
    });
    // The result holds two 30-character fields, the base and retention totals; with no lines, both
    // are blank.
    EXPECT_EQ(r.toString(), QString(60, u' '));

    linea("4", "X123", "01", "10.40", "3.12");
    linea("4", "X123", "02", "10.40", "1.04");
    // The assistant shows only rows of the document it was given.
    linea("4", "OTRO", "03", "999", "99"); // another beneficiary: never counted nor deleted
    r = abreCon<A>(QStringLiteral("frmAsistGastosSujRet"), 0, {"4", "X123"}, [&](A &a) {
        EXPECT_EQ(a.grdPerdidaTributaria->rowCount(), 2);
        // Column 6 shows the service's description, and its value is the code.
        EXPECT_EQ(a.grdPerdidaTributaria->text(6).trimmed(), QStringLiteral("ACTIVIDADES DE SEGUROS"));
        EXPECT_EQ(a.grdPerdidaTributaria->value(6).toString(), QStringLiteral("01"));
        // Totals are rounded to units: base 10.40 + 10.40 = 20.80 shows "21", and retention 3.12 +
        // 1.04 = 4.16 shows "4".
        EXPECT_EQ(a.lblTotBase->text(), QStringLiteral("21"));
        EXPECT_EQ(a.lblTotMtoRet->text(), QStringLiteral("4"));
        // No: nothing deleted, totals again; Yes: only the current line.
        respuestas = {ui::vbNo};
        a.cmdAccion[2]->click();
        // Delete asks a Yes/No question titled with the assistant's name.
        EXPECT_EQ(avisos.back().style, int(ui::vbYesNo));
        EXPECT_EQ(avisos.back().title, QStringLiteral("Asistente de Gastos Sujetos a Retención"));
        respuestas = {ui::vbYes};
        a.cmdAccion[2]->click();
        // Yes removes the current row, service 01, leaving 02 as row 0 and a base total of 10.40,
        // shown as "10".
        EXPECT_EQ(a.grdPerdidaTributaria->rowCount(), 1);
        EXPECT_EQ(a.grdPerdidaTributaria->currentRow(), 0);
        EXPECT_EQ(a.lblTotBase->text(), QStringLiteral("10"));
        a.cmdAccion[3]->click();
    });
    // The remaining line's totals, 10.40 and 1.04, are returned rounded, each padded to 30
    // characters.
    EXPECT_EQ(r.toString(), QStringLiteral("10").leftJustified(30) + QStringLiteral("1").leftJustified(30));
    EXPECT_EQ(cuenta("TMPF971GNDOMRRTA"), 2);
}

TEST_F(NoDomiciliados, NuevoBeneficiarioConSusLineas)
{
    // The assistant: two lines, 01 and 02, through the expense-line dialog.
    guiones[QStringLiteral("frmAsistGastosSujRet")] = [&](QDialog *d) {
        auto &a = *static_cast<A *>(d);
        a.cmdAccion[0]->click();
        a.cmdAccion[3]->click();
    };
    guiones[QStringLiteral("frmGastosNoDomDet")] = [&](QDialog *d) {
        auto &g = *static_cast<G *>(d);
        eligeServicio(g, "01");
        gasto(g, "10000");
        g.cmdAccion[0]->click();
        eligeServicio(g, "02");
        gasto(g, "1001");
        g.cmdAccion[0]->click();
        g.cmdAccion[1]->click();
    };
    abreCon<N>(QStringLiteral("frmNoDomic"), 0, {}, [&](N &f) {
        EXPECT_EQ(f.windowTitle(), captionNoDomic);
        // The dialog's help context is 1036.
        EXPECT_EQ(f.HelpContextID(), 1036);
        // Countries without the home one; the label shows the name.
        for (int i = 0; i < f.cboPais->count(); ++i)
            EXPECT_FALSE(f.cboPais->itemText(i).startsWith("9589"));
        // Before the document: the message, nothing opened.
        f.txtConRetencion->setFocus();
        // Until type and number are given, a key typed in the retention field raises this message
        // and nothing opens.
        escribe(f.txtConRetencion, "1");
        EXPECT_TRUE(rechazo(QStringLiteral("Antes de ingresar el detalle debe registrar el Tipo y Número de Documento"),
                            nullptr, captionNoDomic));
        f.txtTipoDoc->setFocus();
        escribe(f.txtTipoDoc, "4 a-");
        // The trailing "-" is dropped from the type.
        EXPECT_EQ(f.txtTipoDoc->text(), QStringLiteral("4 a"));
        f.txtTipoDoc->setText("4");
        f.txtNumDoc->setFocus();
        escribe(f.txtNumDoc, "X1 23");
        // The space is dropped from the number.
        EXPECT_EQ(f.txtNumDoc->text(), QStringLiteral("X123"));
        f.TxtBeneficiario->setText("ACME LTD");
        f.cboPais->setCurrentIndex(f.cboPais->findText("9249", Qt::MatchStartsWith));
        EXPECT_EQ(f.lblPais->text(), QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
        f.txtDireccion->setText("MAIN ST 1");
        f.txtSinRetencion->setText("1234");
        // A letter fixes the key, opens nothing.
        escribe(f.txtConRetencion, "a");
        // The letter enters nothing, but it fixes the document key: the number can no longer be
        // edited.
        EXPECT_FALSE(f.txtNumDoc->isEnabled());
        EXPECT_EQ(f.txtConRetencion->text(), QString());
        escribe(f.txtConRetencion, "1");
        // The assistant's totals come back: base 700.00 + 600.60 = 1300.60 shows "1,301", and
        // tribute 210.00 + 60.10 = 270.10 shows "270".
        EXPECT_EQ(f.txtConRetencion->text(), QStringLiteral("1,301"));
        EXPECT_EQ(f.txtMontoRetenido->text(), QStringLiteral("270"));
        f.cmdAccion[0]->click();
        EXPECT_FALSE(f.isVisible()) << qPrintable(textos().join(u'|'));
    });
    const QStringList fila = filas(QStringLiteral("SELECT tipo_doc, nro_doc, Beneficiario, cod_pais, direccion, "
                                                  "No_retencion, retencion, mto_retenido, cnumero FROM F971NODOMIC"));
    ASSERT_EQ(fila.size(), 1);
    EXPECT_TRUE(fila.at(0).startsWith("4|X123|ACME LTD|9249|MAIN ST 1|1234|1301|270|")) << qPrintable(fila.at(0));
    // The check number is the row's own.
    auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM F971NODOMIC"), db::dbOpenSnapshot);
    // The stored cnumero equals CalculaCNumero worked over the stored row itself with the
    // F971NODOMIC columns.
    EXPECT_EQ(rs->field(QStringLiteral("cnumero")).toString(),
              core::CalculaCNumero(*rs, core::ColumnasCNumero::F971NODOMIC));
    EXPECT_EQ(lineas().size(), 2);
    // Stored under this declaration's key.
    EXPECT_EQ(filas(QStringLiteral("SELECT TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO FROM F971NODOMIC")),
              QStringList{QStringLiteral("6|%1|2004|0971").arg(ruc)});
}

TEST_F(NoDomiciliados, DocumentoGuardadoYSalirSinGrabar)
{
    // A stored document for X123, with No_retencion Null, retencion 21 and mto_retenido 4.
    database()->Execute(QStringLiteral("INSERT INTO F971NODOMIC VALUES (6,'%1','2004','0971',0,'4','X123','ACME',"
                                       "'9249','MAIN',Null,'21','4','000000')")
                            .arg(ruc));
    linea("4", "X123", "01", "10.40", "3.12");
    linea("4", "X123", "02", "10.40", "1.04");
    // Lines of NUEVO, a document not stored in F971NODOMIC.
    linea("4", "NUEVO", "01", "10.40", "3.12");
    linea("4", "NUEVO", "03", "10.40", "1.04");
    // New mode, a stored document: refused before the assistant, its lines kept on No.
    abreCon<N>(QStringLiteral("frmNoDomic"), 0, {}, [&](N &f) {
        f.txtTipoDoc->setText("4");
        f.txtNumDoc->setText("X123");
        f.txtConRetencion->setFocus();
        escribe(f.txtConRetencion, "1");
        // In new mode a key that is already stored is refused; focus goes back to the number,
        // which stays editable.
        EXPECT_TRUE(rechazo(QStringLiteral("Ya se registró el gasto."), f.txtNumDoc, captionNoDomic));
        EXPECT_TRUE(f.txtNumDoc->isEnabled());
        respuestas = {ui::vbNo};
        f.cmdAccion[1]->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The refusal comes before the assistant, which never opened.
    EXPECT_FALSE(abiertos.contains(QStringLiteral("frmAsistGastosSujRet")));
    EXPECT_EQ(lineas().size(), 4);

    // New mode, the key typed: No drops the lines of a document never stored, and only those; the lines of
    // a stored beneficiary whose key was typed again stay.
    const QStringList deX123{"4|X123|01|7|1000|10.40|3.12|000000", "4|X123|02|7|1000|10.40|1.04|000000"};
    // X123 is stored, so all its lines stay; NUEVO was never stored, so its two lines go and only
    // X123's remain.
    const struct {
        QString numero;
        QStringList quedan;
    } salidas[] = {{"X123", lineas()}, {"NUEVO", deX123}};
    for (const auto &s : salidas) {
        abreCon<N>(QStringLiteral("frmNoDomic"), 0, {}, [&](N &f) {
            f.txtTipoDoc->setFocus();
            escribe(f.txtTipoDoc, "4");
            f.txtNumDoc->setFocus();
            escribe(f.txtNumDoc, s.numero);
            avisos.clear();
            respuestas = {ui::vbNo};
            f.cmdAccion[1]->click();
            // Leaving after typing a key asks once, with Yes/No/Cancel and a question icon.
            ASSERT_EQ(textos(), QStringList{"¿Los datos han sido modificados, desea guardar los cambios?"});
            EXPECT_EQ(avisos.at(0).style, int(ui::vbYesNoCancel + ui::vbQuestion));
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(lineas(), s.quedan) << qPrintable(s.numero);
        // The stored document is never touched by these exits.
        EXPECT_EQ(cuenta("F971NODOMIC"), 1);
    }

    // Modify mode: the lines' total no longer the stored one, No is refused.
    core::gsNoDomTipoDoc = "4";
    core::gsNoDomNroDoc = "X123";
    core::gsNoDomBeneficiario = "ACME";
    core::gsNoDomPais = "9249";
    core::gsNoDomDireccion = "MAIN";
    core::gsNoDomNoRetencion = ""; // handed over empty: shown and stored as "0"
    core::gsNoDomRetencion = "21";
    core::gsNoDomMtoRetenido = "4";
    guiones[QStringLiteral("frmAsistGastosSujRet")] = [&](QDialog *d) {
        auto &a = *static_cast<A *>(d);
        respuestas = {ui::vbYes};
        a.cmdAccion[2]->click();
        a.cmdAccion[3]->click();
    };
    // Modify mode reads the globals set above, and its key fields are disabled.
    abreCon<N>(QStringLiteral("frmNoDomic"), 1, {}, [&](N &f) {
        EXPECT_FALSE(f.txtTipoDoc->isEnabled());
        EXPECT_EQ(f.txtSinRetencion->text(), QStringLiteral("0"));
        EXPECT_EQ(f.txtConRetencion->text(), QStringLiteral("21"));
        f.TxtBeneficiario->setText("ACME CORP");
        f.txtConRetencion->setFocus();
        // Return opens the assistant; the retention becomes the remaining line's base, 10.40,
        // shown as "10".
        QTest::keyClick(f.txtConRetencion, Qt::Key_Return);
        EXPECT_EQ(f.txtConRetencion->text(), QStringLiteral("10"));
        EXPECT_EQ(f.TxtBeneficiario->text(), QStringLiteral("ACME CORP")); // not filled again
        avisos.clear();
        respuestas = {ui::vbNo};
        // No is refused: the lines no longer add up to the stored retention, so a second,
        // exclamation message keeps the dialog open.
        f.cmdAccion[1]->click();
        ASSERT_EQ(avisos.size(), 2u);
        EXPECT_EQ(avisos.at(0).text, QStringLiteral("¿Los datos han sido modificados, desea guardar los cambios?"));
        EXPECT_EQ(avisos.at(1).text,
                  QStringLiteral("Se han efectuado cambios en el detalle de No Domiciliados, debe grabar los datos"));
        EXPECT_EQ(avisos.at(1).style, int(ui::vbExclamation));
        EXPECT_TRUE(f.isVisible());
        // Yes stores the edited beneficiary and the new retention of 10.
        respuestas = {ui::vbYes};
        f.cmdAccion[1]->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The empty no-retention amount was stored as 0.
    EXPECT_EQ(filas(QStringLiteral("SELECT Beneficiario, No_retencion, retencion FROM F971NODOMIC")),
              QStringList{"ACME CORP|0|10"});
}
