/*
 * Gives the save's tests a fixture on top of ValidacionFixture: the form's expected caption and
 * messages, helpers that read tables back, and one that reads the form's screen. filas turns each
 * row into one pipe-joined string and sorts the strings, so whole tables compare as string lists
 * with row order ignored. todas does the same for every table in kTablas, for before-and-after
 * checks. grabar clears the captured messages before clicking Grabar, so textos and mensajes hold
 * only that save's messages. estado turns the form's visible values into name=value lines, so a
 * screen can be compared before and after an action.
 */
#pragma once
// The save's tests: the form fixture with the rules' valid declaration, and the stored rows read
// back whole, to compare a table before and after an action or check its check numbers.

#include "tests/declaration/save/DeclaracionLlena.h"
#include "tests/declaration/validation/ValidacionFixture.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <map>

// The Grabar and Salir test fixtures both derive from this class and share its helpers.
class GrabarFixture : public ValidacionFixture {
protected:
    // The title expected on the form's message boxes.
    static inline const QString kCaption = Frm869::caption();
    // The tests compare this and kInconsistente with the captured message text character for
    // character, so any change to the form's wording breaks them.
    static inline const QString kExito = QStringLiteral("La declaración ha sido grabada satisfactoriamente.");
    static inline const QString kInconsistente =
        QStringLiteral("La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá "
                       "ser enviada a ZARFO.");
    // Every table the save, Salir and the registration write.
    static inline const QStringList kTablas = {
        QStringLiteral("CAB"),           QStringLiteral("DET"),          QStringLiteral("ACTA"),
        QStringLiteral("F971CASEF"),     QStringLiteral("F971REDUIT"),   QStringLiteral("F971GNDOMRRTA"),
        QStringLiteral("F971BALANCE"),   QStringLiteral("F971VEHIC"),    QStringLiteral("F971MOV_IME"),
        QStringLiteral("F971MOVDA_IME"), QStringLiteral("TMPACTA"),      QStringLiteral("HCAB"),
        QStringLiteral("HDET")};

    // The rows of a table (of one declarant when `ruc` is given), each as the text of its values
    // in column order, sorted. Columns named in `sin` are left out.
    QStringList filas(const QString &tabla, const QString &ruc = QString(), const QStringList &sin = {}) const
    {
        // Without a ruc the whole table is read; with one, DOC_ID_D is matched as quoted text.
        QString sql = QStringLiteral("SELECT * FROM ") + tabla;
        if (!ruc.isEmpty())
            sql += QStringLiteral(" WHERE DOC_ID_D='") + ruc + QStringLiteral("'");
        // A snapshot recordset is enough, since these helpers only read.
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        QStringList r;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                // The match ignores case, so {"cnumero"} also drops a column named CNUMERO.
                if (sin.contains(rs->fieldInfo(i).name, Qt::CaseInsensitive))
                    continue;
                const db::Variant v = rs->field(i);
                // A null becomes "<null>", so a null value and an empty string give different row
                // text.
                valores << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            // Values are joined with '|', so callers pick a column by its position, as GrabarTest
            // does with section(u'|', 4, 4) on DET rows.
            r << valores.join(u'|');
        }
        // Sorting makes the list independent of the order in which the recordset returns rows.
        r.sort();
        return r;
    }

    // Reads every table in kTablas for all declarants with no column left out, so check numbers
    // are compared too.
    std::map<QString, QStringList> todas() const
    {
        std::map<QString, QStringList> t;
        for (const QString &tabla : kTablas)
            t[tabla] = filas(tabla);
        return t;
    }

    // Each stored check number equals the one computed again over its row.
    void esperaCNumeros(const QString &tabla, qint16 n) const
    {
        // Unlike filas, this reads every declarant's rows, not just one declarant's.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla, db::dbOpenSnapshot);
        int filas = 0;
        // Counting rows lets the check below fail on an empty table, instead of passing with
        // nothing compared.
        for (; !rs->EOF_(); rs->MoveNext(), ++filas)
            EXPECT_EQ(rs->field(QStringLiteral("cnumero")).toString(), core::CalculaCNumero(*rs, n)) << tabla.toStdString();
        EXPECT_GT(filas, 0) << tabla.toStdString();
    }

    // The stored value of a box, "<none>" without a row.
    QString valor(const QString &casilla, const QString &ruc = llena::kRuc) const
    {
        // Only the first matching DET row is read, and its I_VALOR is returned as text.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT I_VALOR FROM DET WHERE DOC_ID_D='") + ruc
                                                + QStringLiteral("' AND CASILLA='") + casilla + QStringLiteral("'"),
                                            db::dbOpenSnapshot);
        return rs->EOF_() ? QStringLiteral("<none>") : rs->field(0).toString();
    }

    db::Variant campo(const QString &sql) const
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        // A default-constructed db::Variant is returned when the query yields no row.
        return rs->EOF_() ? db::Variant() : rs->field(0);
    }

    void grabar(Frm869 &f)
    {
        // Cleared first, so textos and mensajes.back reflect only this save.
        mensajes.clear();
        // Clicking the button runs the same handler a user's click would.
        f.CmdGrabar->click();
    }

    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : mensajes)
            t << m.text;
        return t;
    }

    // Everything the form shows of a declaration, one "name=value" a line.
    static QStringList estado(Frm869 &f)
    {
        QStringList e;
        // Boxes are listed in ListaCasillas order, each with the text the form shows.
        for (qint16 n : f.ListaCasillas)
            e << QStringLiteral("%1=%2").arg(n).arg(f.boxText(n));
        const std::pair<const char *, OpcionPar *> pares[] = {
            {"OptRectifica", f.OptRectifica},       {"OptITF", f.OptITF},           {"OptAgraria", f.OptAgraria},
            {"OptTipoCont", f.OptTipoCont},         {"OptIngAnual", f.OptIngAnual}, {"OptConvEstab", f.OptConvEstab},
            {"OptUbicAmazonia", f.OptUbicAmazonia}, {"OptLeyAmazonia", f.OptLeyAmazonia},
            {"OptDomFiscal", f.OptDomFiscal},       {"OptActEco", f.OptActEco},     {"OptDomiciliado", f.OptDomiciliado},
            {"OptZona", f.OptZona},                 {"OptArrastre2004", f.OptArrastre2004}};
        for (const auto &[nombre, par] : pares)
            e << QStringLiteral("%1=%2").arg(QLatin1String(nombre)).arg(par->seleccion());
        e << QStringLiteral("ChkRenta=%1").arg(f.ChkRenta->isChecked()) << QStringLiteral("ChkITF=%1").arg(f.ChkITF->isChecked());
        const std::pair<const char *, QLineEdit *> campos[] = {
            {"TxtTelefono", f.TxtTelefono},     {"TxtBaseLegal", f.TxtBaseLegal}, {"TxtNumOrdenF3847", f.TxtNumOrdenF3847},
            {"TxtNumOrdenF3859", f.TxtNumOrdenF3859}, {"TxtActFijAmazonia", f.TxtActFijAmazonia},
            {"TxtOfReg", f.TxtOfReg},           {"TxtFicha", f.TxtFicha},         {"TxtFolio", f.TxtFolio},
            {"TxtAsiento", f.TxtAsiento},       {"TxtNombreN", f.TxtNombreN},     {"TxtNombreA", f.TxtNombreA},
            {"txtApellidoRL", f.txtApellidoRL}, {"txtNombreRL", f.txtNombreRL},   {"TxtUbigeo", f.TxtUbigeo}};
        for (const auto &[nombre, campo] : campos)
            e << QStringLiteral("%1=%2").arg(QLatin1String(nombre), campo->text());
        // Five partner rows; their action text sits at TxtAccion indices 10 to 14.
        for (int k = 0; k < 5; ++k)
            e << QStringLiteral("socio%1=%2|%3|%4|%5")
                     .arg(k)
                     .arg(f.TxtAccion.at(10 + k)->text(), f.cboTipoSocio(k)->currentText(), f.CmbTipDoc(k)->currentText(),
                          f.cboPais(k)->currentText());
        // Dates come from MaskEdBox entries 1 to 10; entry 0 is not read.
        for (int i = 1; i <= 10; ++i)
            e << QStringLiteral("fecha%1=%2").arg(i).arg(Frm869::dateText(f.MaskEdBox.at(i)));
        // The payment type, bank and cheque number are joined with '|' into a single line.
        e << QStringLiteral("MkePeriodo=") + Frm869::dateText(f.MkePeriodo)
          << QStringLiteral("CmbZona=") + f.CmbZona->currentText()
          << QStringLiteral("cboTipDocRepLegal=") + f.cboTipDocRepLegal->currentText()
          << QStringLiteral("pago=") + f.tipoPago() + u'|' + f.banco() + u'|' + f.nroCheque();
        return e;
    }
};
