// The detail lists of the complementary-information tab: retentions, vehicles and
// non-domiciled beneficiaries, on the real form and a real database.

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/QueryGrid.h"
#include "registers/ListaNoDomiciliados.h"
#include "registers/ListasDetalle.h"
#include "registers/RegistroRegistros.h"
#include "tests/declaration/FormFixture.h"
#include "tests/declaration/form/Identificacion.h"

#include <QLineEdit>
#include <sqlite3.h>
#include <QPushButton>

namespace {
// Tests the complementary tab's three detail lists (retentions, vehicles, non-domiciled
// beneficiaries) against the real form and database. Each test seeds rows with plain SQL, opens
// the stored or sent declaration of kRuc, enters the tab and drives its buttons. It then checks
// the grids, the rows left in the tables, the messages shown and the dialogs requested. Every
// dialog goes through the `dialogo` seam, which records the dialog's name and the key properties
// it carries and closes it without running it, so the test sees exactly which record each button
// hands over.
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
} // namespace

class ListasDetalle : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The register forms must be registered before any list button runs, or the list dialogs
        // could not be opened by name.
        registros::RegistraFormulariosRegistros();
        // A dialog the lists open: its name and members recorded, closed at once.
        dialogo = [this](QDialog *d) {
            // One line per dialog: its name, then each listed property it has, in this order.
            // Absent properties are skipped, so a dialog with none records just its name (as
            // frmImportarU41 does); present but empty ones leave empty fields, as in
            // "frmRetDistribucionUtil|1||||".
            QStringList m{d->objectName()};
            for (const char *p : {"iAccion", "sTipoDoc", "sNumDoc", "sFecDist", "sFecPago", "sCategoria", "sPlaca"})
                if (d->metaObject()->indexOfProperty(p) >= 0)
                    m << (p == QLatin1String("iAccion") ? QString::number(d->property(p).toInt())
                                                         : d->property(p).toString());
            abiertos << m.join(u'|');
            // Rejected, so each list treats the dialog as cancelled and the test goes on without a
            // modal loop.
            return int(QDialog::Rejected);
        };
    }
    // dbFailOnError makes a bad seed statement fail the test instead of passing silently.
    void ejecuta(const QString &sql) { database()->Execute(sql, db::dbFailOnError); }
    // Out of the layer's dialect: the engine's own rename.
    void renombra(const char *de, const char *a)
    {
        const QByteArray sql = QByteArray("ALTER TABLE ") + de + " RENAME TO " + a;
        // Goes past the database layer to the sqlite handle. Being an ASSERT inside a helper, a
        // failure ends only this helper, not the calling test.
        ASSERT_EQ(sqlite3_exec(database()->handle(), sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    QStringList filas(const QString &sql) const
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        QStringList r;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList c;
            // Every column of the result, in select order, joined with '|'; rows in the order the
            // query returns them.
            for (int i = 0; i < rs->fieldCount(); ++i)
                c << rs->field(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
    void retencion(const QString &ruc, const QString &periodo, const QString &form, int tipo, const QString &numero,
                   const QString &dist, const QString &pago)
    {
        // Only ruc, period, form, document type, number and the two dates vary; the other columns
        // are fixed, so rows differ only where a test means them to.
        ejecuta(QStringLiteral("INSERT INTO TMPF971REDUIT VALUES (6,'%1','%2','%3',0,%4,'%5','1','N','P','M','N','',"
                               "'%6','1000','41','%7','000000')")
                    .arg(ruc, periodo, form)
                    .arg(tipo)
                    .arg(numero, dist, pago));
    }
    void vehiculo(const QString &ruc, const QString &categ, const QString &placa)
    {
        ejecuta(QStringLiteral("INSERT INTO TMPF971VEHIC VALUES (6,'%1','2004','0971',0,'%2','%3','KIA','2001','10.00',"
                               "'000000')")
                    .arg(ruc, categ, placa));
    }
    void beneficiario(const QString &tabla, const QString &ruc, const QString &tipo, const QString &numero,
                      const QString &nombre, const QString &pais, const QString &sin, const QString &con,
                      const QString &correl = {})
    {
        // `%3` is the correl column with its trailing comma, or nothing: the sent tables take an
        // extra column there. Example: correl "001" gives "…,0,'001','4','X1',…", and no correl
        // gives "…,0,'4','X1',…".
        ejecuta(QStringLiteral("INSERT INTO %1 VALUES (6,'%2','2004','0971',0,%3'%4','%5','%6','%7','DIR','%8','%9','1',"
                               "'000000')")
                    .arg(tabla, ruc, correl.isEmpty() ? QString() : QStringLiteral("'%1',").arg(correl), tipo, numero,
                         nombre, pais, sin, con));
    }
    void lineaGasto(const QString &tabla, const QString &tipo, const QString &numero, const QString &cod)
    {
        // Expense lines always belong to kRuc, period 2004 and form 0971; only the document and
        // the code vary.
        ejecuta(QStringLiteral("INSERT INTO %1 VALUES (6,'%2','2004','0971',0,'%3','%4','%5','7','70','1000','21',"
                               "'000000')")
                    .arg(tabla, kRuc, tipo, numero, cod));
    }
    // Opens the stored declaration of kRuc on its complementary tab.
    void abreGuardada(const std::function<void(Frm869 &)> &mientras)
    {
        // The header row must exist before opening, or there is no stored declaration to open.
        grabaCabecera(kRuc);
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            // The identification answers go first: without them the gate keeps the other tabs
            // closed.
            respondeIdentificacion(f);
            mientras(f);
        });
    }
    static void entraComplementaria(Frm869 &f)
    {
        // Selects the sixth main tab, then runs its focus handler directly. The lists are read
        // after this call, and a tab entry with rows is what sets AlgunCambio.
        Frm869::setTabCurrent(f.SSTab1, 5);
        f.SSTab1_GotFocus();
    }
    QStringList textosMensajes() const
    {
        QStringList t;
        for (const auto &m : mensajes)
            t << m.text;
        return t;
    }
    QStringList abiertos;
};

TEST_F(ListasDetalle, RetencionesEliminarSoloSuFilaYPosiciones)
{
    abreGuardada([&](Frm869 &f) {
        // Empty list: refusals under "Error", nothing opened.
        entraComplementaria(f);
        f.cmdDistribucion[1]->click();
        f.cmdDistribucion[2]->click();
        // The refusals come in click order: Modificar's, then Eliminar's.
        EXPECT_EQ(textosMensajes(), (QStringList{"No existen datos para modificar.", "No existen datos para eliminar."}));
        EXPECT_EQ(mensajes.back().title, QStringLiteral("Error"));
        EXPECT_TRUE(abiertos.empty());
        // Nuevo marks the declaration changed though the empty list moves no cell.
        f.AlgunCambio = false;
        f.cmdDistribucion[0]->click();
        EXPECT_TRUE(f.AlgunCambio);

        retencion(kRuc, "2004", "0971", 1, "111", "2004-06-15 00:00:00", "2005-01-10 00:00:00");
        retencion(kRuc, "2004", "0971", 1, "111", "2004-06-15 00:00:00", "2005-02-10 00:00:00"); // another payment date
        // Seven rows are seeded; only the four of kRuc, 2004 and 0971 may be listed. The other
        // RUC, period and form must be filtered out.
        retencion(kRuc, "2004", "0971", 6, "111", "2004-06-15 00:00:00", "2005-01-10 00:00:00"); // another type
        retencion(kRuc, "2004", "0971", 9, "222", "2004-07-01 00:00:00", "2005-01-10 00:00:00"); // a type not flagged
        retencion("20100066603", "2004", "0971", 1, "111", "2004-06-15 00:00:00", "2005-01-10 00:00:00");
        retencion(kRuc, "2003", "0971", 1, "111", "2004-06-15 00:00:00", "2005-01-10 00:00:00");
        retencion(kRuc, "2004", "0972", 1, "111", "2004-06-15 00:00:00", "2005-01-10 00:00:00");
        f.AlgunCambio = false;
        entraComplementaria(f);
        EXPECT_TRUE(f.AlgunCambio) << qPrintable(core::gsSQL) << qPrintable(textosMensajes().join('|')); // a tab entry with rows moves the current cell
        ui::QueryGrid *g = f.grdDistribucion;
        // Four rows: the first, its second payment date, type 6 and type 9.
        ASSERT_EQ(g->rowCount(), 4);
        EXPECT_EQ(g->queryModel()->columnCount(), 11);
        // The four key columns stay in the model for the key handed to the dialogs, but are not
        // shown.
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(g->isColumnHidden(c));
        EXPECT_EQ(g->queryModel()->text(0, 4), QStringLiteral("L.E / DNI   "));
        EXPECT_EQ(g->queryModel()->text(2, 4), QStringLiteral("RUC         "));
        // Type 9 has no label, so the raw code shows, while the stored value behind a label stays
        // numeric (1.0).
        EXPECT_EQ(g->queryModel()->text(3, 4), QStringLiteral("9"));
        EXPECT_EQ(g->queryModel()->value(0, 4).toDouble(), 1.0);

        // Modificar the third row: its key as text, then the third row again.
        g->setCurrentRow(2);
        f.AlgunCambio = false;
        f.cmdDistribucion[1]->click();
        // Modificar passes iAccion 2 and the row's key, with both dates turned into dd/mm/yyyy.
        EXPECT_EQ(abiertos.back(), QStringLiteral("frmRetDistribucionUtil|2|6|111|15/06/2004|10/01/2005"));
        EXPECT_EQ(g->currentRow(), 2);
        EXPECT_TRUE(f.AlgunCambio);

        // Eliminar the second row: only it goes; style 4 under the form's caption.
        g->setCurrentRow(1);
        mensajes.clear();
        respuestas = {ui::vbNo};
        f.cmdDistribucion[2]->click();
        // Declining still moves the current row back to the first.
        EXPECT_EQ(g->currentRow(), 0);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("¿ Esta seguro de eliminar el registro ? "));
        EXPECT_EQ(mensajes[0].style, int(ui::vbYesNo));
        EXPECT_EQ(mensajes[0].title, Frm869::caption());
        g->setCurrentRow(1);
        respuestas = {ui::vbYes};
        f.cmdDistribucion[2]->click();
        EXPECT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->currentRow(), 0);
        // Seven seeded rows, one deleted: six remain, and the rows outside the key are untouched.
        EXPECT_EQ(filas("SELECT COUNT(*) FROM TMPF971REDUIT"), QStringList{"6"});
        // The kept type-1 row is the January payment, so row 1 was the February one. Only the
        // chosen row goes, not every row sharing its type and number.
        EXPECT_EQ(filas("SELECT format(fec_pago,'dd/mm/yyyy') FROM TMPF971REDUIT WHERE doc_id_d='" + kRuc
                        + "' AND periodo='2004' AND formulario='0971' AND tipo_doc=1"),
                  QStringList{"10/01/2005"});

        // Nuevo and Importar: the dialogs by name, the first row current, the flag set.
        g->setCurrentRow(2);
        f.AlgunCambio = false;
        f.cmdDistribucion[0]->click();
        // Nuevo passes iAccion 1 and an empty key.
        EXPECT_EQ(abiertos.back(), QStringLiteral("frmRetDistribucionUtil|1||||"));
        EXPECT_EQ(g->currentRow(), 0);
        EXPECT_TRUE(f.AlgunCambio);
        f.cmdDistribucion[3]->click();
        EXPECT_EQ(abiertos.back(), QStringLiteral("frmImportarU41"));

        // A double click is Modificar.
        f.listasDetalle().grdDistribucion_DblClick();
        EXPECT_TRUE(abiertos.back().startsWith(QStringLiteral("frmRetDistribucionUtil|2|")));
        respuestas = {ui::vbNo};
        f.CmdCancelar->click();
    });
}

TEST_F(ListasDetalle, AbrirConFilasNoMarcaCambio)
{
    // The flag after opening is the form's own: the vehicle list bound with a row changes nothing.
    grabaCabecera(kRuc);
    std::vector<bool> tras;
    // The first round opens with no vehicle row, the second with one in the stored table
    // F971VEHIC.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        if (vuelta == 1)
            ejecuta(QStringLiteral("INSERT INTO F971VEHIC VALUES (6,'%1','2004','0971',0,'A2','ABC-123','KIA','2001',"
                                   "'10.00','000000')")
                        .arg(kRuc));
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            // The stored rows reach the grid on opening: zero in the first round, one in the
            // second.
            EXPECT_EQ(f.grdVehiculos->rowCount(), vuelta);
            tras.push_back(f.AlgunCambio);
            respuestas = {ui::vbNo};
            f.CmdCancelar->click();
        });
    }
    ASSERT_EQ(tras.size(), 2u);
    // The two rounds are compared with each other, not with a fixed value, so the form's own flag
    // after opening may be either.
    EXPECT_EQ(tras[0], tras[1]);
}

TEST_F(ListasDetalle, VehiculosMismaPlacaEnDosCategorias)
{
    abreGuardada([&](Frm869 &f) {
        vehiculo(kRuc, "A2", "ABC-123");
        vehiculo(kRuc, "A3", "ABC-123");
        // The doubled quote is SQL escaping, so the stored plate is O'NEIL-1.
        vehiculo(kRuc, "A4", "O''NEIL-1"); // an apostrophe in the plate
        vehiculo("20100066603", "A3", "ABC-123");
        entraComplementaria(f);
        ui::QueryGrid *g = f.grdVehiculos;
        // Three rows: the RUC 20100066603 vehicle is filtered out.
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->queryModel()->text(1, 0), QStringLiteral("A3"));
        EXPECT_EQ(g->queryModel()->text(1, 1), QStringLiteral("De 1,501 a 2,000 cc."));
        EXPECT_EQ(g->queryModel()->text(2, 1), QStringLiteral("Mas de 2,000 cc."));
        EXPECT_EQ(g->queryModel()->text(0, 5), QStringLiteral("10.00"));

        g->setCurrentRow(1);
        f.cmdVehiculos[1]->click();
        EXPECT_EQ(abiertos.back(), QStringLiteral("frmDetVehiculos|2|A3|ABC-123"));
        EXPECT_EQ(g->currentRow(), 1);

        // Two answers for two deletions. Row 1 (A3) is still current after Modificar, and after
        // the first deletion row 1 is the apostrophe plate, which must also delete.
        respuestas = {ui::vbYes, ui::vbYes};
        f.cmdVehiculos[2]->click();
        EXPECT_EQ(mensajes.back().style, int(ui::vbYesNo + ui::vbQuestion));
        g->setCurrentRow(1);
        f.cmdVehiculos[2]->click();
        // What is left is the other RUC's row and kRuc's A2. The same plate in two categories lost
        // only the chosen category, and the quoted plate was matched.
        EXPECT_EQ(filas("SELECT doc_id_d, cod_categ, des_placa FROM TMPF971VEHIC ORDER BY doc_id_d, cod_categ"),
                  (QStringList{"20100066603|A3|ABC-123", kRuc + "|A2|ABC-123"}));
        EXPECT_EQ(g->currentRow(), 0);
        EXPECT_EQ(f.filasVehiculos(), 1);
        respuestas = {ui::vbNo};
        f.CmdCancelar->click();
    });
}

TEST_F(ListasDetalle, NoDomiciliadosListaTotalesYEliminar)
{
    beneficiario("F971NODOMIC", kRuc, "4", "X1", "BETA", "9249", "1000", "2500");
    beneficiario("F971NODOMIC", kRuc, "1", "X1", "ALFA", "9013", "0", "10");
    // A country of 0000 keeps the row out of the grid, but its amounts still count in the totals.
    beneficiario("F971NODOMIC", kRuc, "7", "Z9", "SIN PAIS", "0000", "5", "0"); // not listed, counted
    beneficiario("F971NODOMIC", "20100066603", "4", "X1", "OTRO", "9249", "9000", "9000");
    for (const char *t : {"TMPF971GNDOMRRTA", "F971GNDOMRRTA"}) {
        lineaGasto(t, "4", "X1", "01");
        lineaGasto(t, "4", "X1", "02");
        lineaGasto(t, "1", "X1", "01");
    }
    abreGuardada([&](Frm869 &f) {
        entraComplementaria(f);
        EXPECT_EQ(f.txtTotalNoSujeto->text(), QString()) << "no tab entry yet";
        Frm869::setTabCurrent(f.SSTab4, 3);
        ui::QueryGrid *g = f.grdGastos;
        ASSERT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->text(0), QStringLiteral("ALFA"));
        EXPECT_EQ(g->queryModel()->text(1, 1).trimmed(), QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
        EXPECT_TRUE(g->isColumnHidden(8));
        // Totals of kRuc's three rows: 1000 + 0 + 5 = 1,005 without, and 2500 + 10 + 0 = 2,510
        // with; the other RUC's 9000s are left out.
        EXPECT_EQ(f.txtTotalNoSujeto->text(), QStringLiteral("1,005"));
        EXPECT_EQ(f.txtTotalSujeto->text(), QStringLiteral("2,510"));

        // Modificar hands the row over in the dialog's run-time values.
        g->setCurrentRow(1);
        f.cmdNoDomic[1]->click();
        EXPECT_EQ(abiertos.back(), QStringLiteral("frmNoDomic|1"));
        // The last value is the fixed '1' column the beneficiario helper writes.
        EXPECT_EQ(QStringList({core::gsNoDomRuc, core::gsNoDomTipoDoc, core::gsNoDomNroDoc, core::gsNoDomBeneficiario,
                               core::gsNoDomPais, core::gsNoDomDireccion, core::gsNoDomNoRetencion,
                               core::gsNoDomRetencion, core::gsNoDomMtoRetenido}),
                  (QStringList{kRuc, "4", "X1", "BETA", "9249", "DIR", "1000", "2500", "1"}));

        // A failure at the last statement: the three tables as they were.
        g->setCurrentRow(1);
        // Renaming the stored expense table makes the deletion's last statement fail. It is
        // renamed back before any ASSERT, so a failure cannot leave the table missing.
        renombra("F971GNDOMRRTA", "F971GNDOMRRTA_APARTE");
        mensajes.clear();
        respuestas = {ui::vbYes};
        f.cmdNoDomic[2]->click();
        renombra("F971GNDOMRRTA_APARTE", "F971GNDOMRRTA");
        ASSERT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(mensajes[0].style, int(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2));
        EXPECT_EQ(mensajes[0].title, Frm869::caption());
        EXPECT_TRUE(mensajes[1].text.startsWith(QStringLiteral("Error Número : "))) << qPrintable(mensajes[1].text);
        EXPECT_EQ(mensajes[1].title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        // All three counts are unchanged, so the statements that ran before the failure were
        // undone too.
        EXPECT_EQ(filas("SELECT COUNT(*) FROM F971NODOMIC"), QStringList{"4"});
        EXPECT_EQ(filas("SELECT COUNT(*) FROM TMPF971GNDOMRRTA"), QStringList{"3"});
        EXPECT_EQ(filas("SELECT COUNT(*) FROM F971GNDOMRRTA"), QStringList{"3"});

        // Confirmed: the row and its lines of both tables, nothing of the same number's other type.
        g->setCurrentRow(1);
        f.AlgunCambio = false;
        respuestas = {ui::vbYes};
        f.cmdNoDomic[2]->click();
        EXPECT_TRUE(f.AlgunCambio);
        // BETA is gone; the type-1 row with the same number stays, and the unlisted Z9 stays.
        EXPECT_EQ(filas("SELECT tipo_doc, nro_doc FROM F971NODOMIC WHERE doc_id_d='" + kRuc + "' ORDER BY tipo_doc"),
                  (QStringList{"1|X1", "7|Z9"}));
        for (const char *t : {"TMPF971GNDOMRRTA", "F971GNDOMRRTA"})
            EXPECT_EQ(filas(QStringLiteral("SELECT tipo_doc, cod_denom FROM %1").arg(t)), QStringList{"1|01"}) << t;
        EXPECT_EQ(f.txtTotalSujeto->text(), QStringLiteral("10"));

        // The last listed row: the totals follow even though no cell moves.
        respuestas = {ui::vbYes};
        // ALFA is row 0 and current. After it goes the grid is empty, yet the totals still
        // recompute.
        f.cmdNoDomic[2]->click();
        EXPECT_EQ(g->rowCount(), 0);
        // Only the unlisted Z9 row is left to total: 5 without, 0 with.
        EXPECT_EQ(f.txtTotalNoSujeto->text(), QStringLiteral("5"));
        EXPECT_EQ(f.txtTotalSujeto->text(), QStringLiteral("0"));
        mensajes.clear();
        f.cmdNoDomic[1]->click();
        f.cmdNoDomic[2]->click();
        // Unlike the retention list, this empty list shows no refusal for Modificar or Eliminar.
        EXPECT_TRUE(mensajes.empty()); // an empty list: nothing shown
        respuestas = {ui::vbNo};
        f.CmdCancelar->click();
    });
}

TEST_F(ListasDetalle, DeclaracionEnviadaSoloMuestra)
{
    // Sent rows under correls 001 and 002, plus a stored row. Only correl 001 belongs to the
    // declaration opened.
    beneficiario("HF971NODOMIC", kRuc, "4", "X1", "ENVIADO", "9249", "300", "0", "001");
    beneficiario("HF971NODOMIC", kRuc, "4", "X2", "OTRO ENVIO", "9249", "999", "0", "002");
    beneficiario("F971NODOMIC", kRuc, "4", "X3", "GUARDADO", "9249", "777", "0");
    grabaCabecera(kRuc, QStringLiteral("001"));
    abre(1, {kRuc, kRazon, true, QStringLiteral("001"), QString()}, [&](Frm869 &f) {
        respondeIdentificacion(f);
        // Each list's action buttons are disabled for a sent declaration.
        for (auto *b : {f.cmdDistribucion[0], f.cmdVehiculos[2], f.cmdNoDomic[0]})
            EXPECT_FALSE(b->isEnabled());
        // A retention row exists, so the double click below has a row to open and is refused only
        // because the declaration was sent.
        retencion(kRuc, "2004", "0971", 1, "111", "2004-06-15 00:00:00", "2005-01-10 00:00:00");
        entraComplementaria(f);
        Frm869::setTabCurrent(f.SSTab4, 3);
        ASSERT_EQ(f.grdGastos->rowCount(), 1);
        EXPECT_EQ(f.grdGastos->text(0), QStringLiteral("ENVIADO"));
        // Only ENVIADO's 300 is totalled; the 999 of correl 002 and the stored 777 are left out.
        EXPECT_EQ(f.txtTotalNoSujeto->text(), QStringLiteral("300"));
        f.listasDetalle().grdDistribucion_DblClick();
        f.listaNoDomiciliados().grdGastos_DblClick();
        // Neither double click opened a dialog.
        EXPECT_TRUE(abiertos.empty());
        respuestas = {ui::vbNo};
        f.CmdCancelar->click();
    });
}
