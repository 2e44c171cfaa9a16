// The financial-statement box assistant: its list, total and buttons.

#include "platform/ui/QueryGrid.h"
#include "registers/ImportadorTexto.h"
#include "registers/ValoresTipoDoc.h"
#include "registers/frmAsisCasillasEF.h"
#include "registers/frmAsisCasillasEFIng.h"
#include "tests/registers/DialogoFixture.h"

#include <QLabel>
#include <QLineEdit>

using registros::frmAsisCasillasEF;
using A = frmAsisCasillasEF;

// Fixture for the box assistant. Each test scripts the assistant through a callback stored in
// `guiones`, and can also script the dialogs the assistant opens in turn.
class AsisCasillasEF : public Dialogos {
protected:
    // Opens "frasiscasillasefing"'s parent, "frasiscasillasef", in mode 1 with the box and the
    // list heading as key. `historico` is passed on to the opener; in
    // DeclaracionEnviadaSoloSeMuestra it turns the assistant into a read-only view. The script is
    // stored under the assistant's class name, replacing any earlier one.
    QVariant abreAsis(const QString &casilla, const std::function<void(A &)> &guion, bool historico = false)
    {
        bool visto = false;
        guiones[QStringLiteral("frmAsisCasillasEF")] = [&](QDialog *d) {
            visto = true;
            guion(*static_cast<A *>(d));
        };
        // The script runs inside this call. `r` is the opener's result after the assistant closes,
        // which the tests compare with the total text.
        const QVariant r = abre(QStringLiteral("frasiscasillasef"), 1,
                                {casilla, QStringLiteral("Ingrese el Detalle de Clientes : ")}, historico);
        // Fails the test when the assistant never showed, for example when the opener refused the
        // name.
        EXPECT_TRUE(visto);
        return r;
    }
    // Reads the total box's text as is, so an empty total and a zero can be told apart.
    static QString total(const A &a) { return a.TxtTotalImp->text(); }
};

TEST_F(AsisCasillasEF, TotalYResultado)
{
    // Three rows fall in box 301: 12000 + 2500 + 0 for "abc" = 14500, shown as "14,500". The 303
    // row is counted in neither the three rows nor the sum.
    contraparte("301", 1, "11111111", "UNO", "12000");
    contraparte("301", 1, "22222222", "DOS", "2500");
    contraparte("301", 1, "33333333", "TRES", "abc");    // not a number: counts 0
    contraparte("303", 1, "44444444", "OTRA CASILLA", "99999");
    const QVariant r = abreAsis("301", [&](A &a) {
        EXPECT_EQ(a.windowTitle(), QStringLiteral("Asistente de la Casilla 301"));
        EXPECT_EQ(a.lblTitulo->text(), QStringLiteral("Ingrese el Detalle de Clientes : "));
        EXPECT_EQ(a.lblDesTot->text(), QStringLiteral("Total Casilla 301 : "));
        EXPECT_EQ(a.HelpContextID(), 1033);
        EXPECT_EQ(a.grdDetalleCasilla->rowCount(), 3);
        EXPECT_EQ(a.grdDetalleCasilla->currentRow(), 0);
        // The current row is row 0, and column 8 shows its balance with a thousands separator.
        EXPECT_EQ(a.grdDetalleCasilla->text(8), QStringLiteral("12,000"));
        for (int c = 0; c < 5; ++c)
            EXPECT_TRUE(a.grdDetalleCasilla->isColumnHidden(c)) << c;
        EXPECT_EQ(total(a), QStringLiteral("14,500"));
        // cmdAccion[3] closes the assistant. The opener then returns the total text as it stood.
        a.cmdAccion[3]->click();
        EXPECT_FALSE(a.isVisible());
    });
    EXPECT_EQ(r.toString(), QStringLiteral("14,500"));

    // A box without rows: an empty total, not a zero; so the box entry empties the box.
    const QVariant vacia = abreAsis("337", [&](A &a) {
        // Help ids differ by box: box 301 gives 1033, box 337 gives 1035.
        EXPECT_EQ(a.HelpContextID(), 1035);
        EXPECT_EQ(total(a), QString());
        a.cmdAccion[3]->click();
    });
    EXPECT_EQ(vacia.toString(), QString());
    // `avisos` collects every message box shown; empty means none appeared in either session.
    EXPECT_TRUE(avisos.empty());
}

TEST_F(AsisCasillasEF, ListaDeTiposPorNombreCorto)
{
    // Checks the list of document types: first value 0, last 99, every text padded to ten
    // characters, and RUC under value 6.
    const auto tipos = registros::TiposDocCasilla();
    ASSERT_FALSE(tipos.empty());
    EXPECT_EQ(tipos.front().valor, 0);
    EXPECT_EQ(tipos.back().valor, 99);
    bool ruc = false;
    for (const auto &t : tipos) {
        EXPECT_EQ(t.texto.size(), 10);
        ruc = ruc || (t.valor == 6 && t.texto == QStringLiteral("RUC       "));
    }
    EXPECT_TRUE(ruc);
}

TEST_F(AsisCasillasEF, NuevoModificarYSusPosiciones)
{
    contraparte("304", 1, "11111111", "UNO", "12000");
    contraparte("304", 1, "22222222", "DOS", "20000");
    contraparte("304", 1, "33333333", "TRES", "30000");
    QStringList claves;
    // Records mode|box|type|number for each opening of the entry dialog. Mode 1 types a new person
    // with balance 10000; mode 2 only sets the balance to 25000. Each opening then saves with
    // cmdAccion[0] and closes with cmdAccion[1].
    guiones[QStringLiteral("frmAsisCasillasEFIng")] = [&](QDialog *d) {
        auto &f = *static_cast<registros::frmAsisCasillasEFIng *>(d);
        claves << QString::number(f.iAccion) + u'|' + f.sCasilla + u'|' + f.sTipoDoc + u'|' + f.sNumDoc;
        if (f.iAccion == 1) {
            eligeTipo(f.documento, "01");
            f.documento->TxtNumDoc->setText("00000001");
            nombra(f.documento, "ALFA", "", "BETA");
            f.txtSaldo->setText("10000");
        } else {
            f.txtSaldo->setText("25000");
        }
        f.cmdAccion[0]->click();
        f.cmdAccion[1]->click();
    };
    abreAsis("304", [&](A &a) {
        // Modificar: the stored code goes to the dialog; the same row is current again.
        a.grdDetalleCasilla->setCurrentRow(1);
        // Modifies row 1 (22222222, 20000) to 25000, so the total becomes 12000 + 25000 + 30000 =
        // 67000.
        a.cmdAccion[1]->click();
        EXPECT_EQ(a.grdDetalleCasilla->currentRow(), 1);
        EXPECT_EQ(total(a), QStringLiteral("67,000"));
        // Nuevo: the first row is current, not the new one.
        a.grdDetalleCasilla->setCurrentRow(2);
        // The new row of 10000 brings the grid to four rows and the total to 77000.
        a.cmdAccion[0]->click();
        EXPECT_EQ(a.grdDetalleCasilla->rowCount(), 4);
        EXPECT_EQ(a.grdDetalleCasilla->currentRow(), 0);
        EXPECT_EQ(total(a), QStringLiteral("77,000"));
        // A double click is Modificar.
        a.grdDetalleCasilla->setCurrentRow(3);
        // A double click opens the entry dialog in mode 2, like Modificar. Which document sits in
        // row 3 depends on the grid's order.
        emit a.grdDetalleCasilla->doubleClicked(a.grdDetalleCasilla->currentIndex());
        EXPECT_EQ(a.grdDetalleCasilla->currentRow(), 3);
        a.cmdAccion[3]->click();
    });
    // Modificar passes type "1" and the stored number, while Nuevo passes an empty type and
    // number. The third number is read back from the recorded key, since the grid order decides
    // it.
    EXPECT_EQ(claves, (QStringList{"2|304|1|22222222", "1|304||", "2|304|1|" + claves.value(2).section(u'|', 3)}));
    EXPECT_TRUE(avisos.empty()) << qPrintable(textos().join(u'\n'));
}

TEST_F(AsisCasillasEF, EliminarSoloLaFilaDeEstaCasilla)
{
    // The same RUC appears in boxes 335 and 337, so the deletion in 335 must leave 337's row
    // alone.
    contraparte("335", 6, "20100066603", "ACME", "40000");
    contraparte("335", 1, "11111111", "UNO", "12000");
    contraparte("337", 6, "20100066603", "ACME", "50000");
    abreAsis("335", [&](A &a) {
        // `respuestas` holds the answers given to the next message boxes. Answering vbNo refuses
        // the deletion.
        respuestas = {ui::vbNo};
        a.grdDetalleCasilla->setCurrentRow(1);
        a.cmdAccion[2]->click();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, QStringLiteral("¿ Esta seguro de eliminar el registro ? "));
        EXPECT_EQ(avisos[0].style, ui::vbYesNo + ui::vbQuestion);
        EXPECT_EQ(avisos[0].title, QStringLiteral("Asistente de la Casilla 335"));
        EXPECT_EQ(a.grdDetalleCasilla->rowCount(), 2);
        EXPECT_EQ(a.grdDetalleCasilla->currentRow(), 0); // No too makes the first row current

        respuestas = {ui::vbYes};
        // Column 6 of the current row holds the document number; the query that follows filters
        // nro_doc by it.
        const QString numero = a.grdDetalleCasilla->value(6).toString();
        a.cmdAccion[2]->click();
        EXPECT_EQ(a.grdDetalleCasilla->rowCount(), 1);
        EXPECT_NE(a.grdDetalleCasilla->value(6).toString(), numero);
        // Confirms the row is gone from the working table, not just from the grid.
        EXPECT_EQ(database()->OpenRecordset("SELECT * FROM TMPF971CASEF WHERE casilla='335' AND nro_doc='" + numero + "'",
                                            db::dbOpenSnapshot)->EOF_(), true);
        a.cmdAccion[3]->click();
    });
    const QStringList quedan = filas("SELECT casilla, nro_doc FROM TMPF971CASEF ORDER BY casilla, nro_doc");
    ASSERT_EQ(quedan.size(), 2);
    // Either 335 row may remain, because the grid order decided which one was row 0.
    EXPECT_TRUE(quedan[0] == "335|11111111" || quedan[0] == "335|20100066603") << qPrintable(quedan[0]);
    EXPECT_EQ(quedan[1], QStringLiteral("337|20100066603"));
}

TEST_F(AsisCasillasEF, SinDatosOSinFilaActual)
{
    abreAsis("303", [&](A &a) {
        // With no rows, Modificar and Eliminar each show an error. Eliminar still reloads, so the
        // row inserted between the two clicks gives a total of 12,000.
        a.cmdAccion[1]->click();
        // These go on to the total: a row written meanwhile counts.
        contraparte("303", 1, "11111111", "UNO", "12000");
        a.cmdAccion[2]->click();
        EXPECT_EQ(total(a), QStringLiteral("12,000"));
        a.cmdAccion[3]->click();
    });
    // Each refusal through the utility component's box, titled "Error".
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(textos(), (QStringList{"No existen datos para modificar.", "No existen datos para eliminar."}));
    for (const auto &a : avisos)
        EXPECT_EQ(a.title, QStringLiteral("Error"));

    // With rows but none current.
    avisos.clear();
    abreAsis("303", [&](A &a) {
        EXPECT_EQ(total(a), QStringLiteral("12,000"));
        // The row is inserted after the assistant has loaded. With no current row, both refusals
        // leave the grid and total as loaded: one row, 12,000, without the new 1000.
        contraparte("303", 1, "22222222", "DOS", "1000");
        // Clears the current row while rows remain.
        a.grdDetalleCasilla->setCurrentIndex(QModelIndex());
        a.cmdAccion[1]->click();
        a.cmdAccion[2]->click();
        EXPECT_EQ(a.grdDetalleCasilla->rowCount(), 1);
        EXPECT_EQ(total(a), QStringLiteral("12,000"));
        a.cmdAccion[3]->click();
    });
    EXPECT_EQ(textos(), (QStringList{"Tiene que seleccionar el registro a modificar.",
                                     "Tiene que seleccionar registro a eliminar."}));
}

TEST_F(AsisCasillasEF, DeclaracionEnviadaSoloSeMuestra)
{
    contraparte("301", 1, "11111111", "UNO", "12000");
    bool abierto = false;
    // This entry-dialog script only sets `abierto`. `abierto` staying false proves the read-only
    // view opens nothing on a double click.
    guiones[QStringLiteral("frmAsisCasillasEFIng")] = [&](QDialog *) { abierto = true; };
    const QVariant r = abreAsis(
        "301",
        [&](A &a) {
            // In the read-only view, buttons 0, 1, 2 and 4 are disabled and only the close button
            // is enabled.
            for (int i : {0, 1, 2, 4})
                EXPECT_FALSE(a.cmdAccion[size_t(i)]->isEnabled()) << i;
            EXPECT_TRUE(a.cmdAccion[3]->isEnabled());
            emit a.grdDetalleCasilla->doubleClicked(a.grdDetalleCasilla->currentIndex());
            a.cmdAccion[3]->click();
        },
        true);
    EXPECT_FALSE(abierto);
    EXPECT_EQ(r.toString(), QStringLiteral("12,000"));
}

TEST_F(AsisCasillasEF, ImportarAbreLaImportacionDeLaCasilla)
{
    QString casilla, rucImportacion;
    // The import dialog's script records the box and RUC it received and writes a row as an import
    // would. It then cancels, and the assistant still reloads, showing one row and 12,000.
    guiones[QStringLiteral("frmImportarCasEF")] = [&](QDialog *d) {
        auto &imp = *static_cast<registros::ImportadorTexto *>(d);
        casilla = imp.sCasilla;
        rucImportacion = imp.sRuc;
        EXPECT_EQ(imp.windowTitle(), QStringLiteral("Importar Detalle de Casilla 304"));
        EXPECT_EQ(imp.HelpContextID(), 1057);
        contraparte("304", 1, "11111111", "IMPORTADA", "12000");
        imp.cmCancelar->click();
    };
    abreAsis("304", [&](A &a) {
        a.cmdAccion[4]->click();
        EXPECT_EQ(a.grdDetalleCasilla->rowCount(), 1);
        EXPECT_EQ(total(a), QStringLiteral("12,000"));
        a.cmdAccion[3]->click();
    });
    EXPECT_EQ(casilla, QStringLiteral("304"));
    // `ruc` is the fixture's taxpayer. The import dialog receives it along with the box.
    EXPECT_EQ(rucImportacion, ruc);
}
