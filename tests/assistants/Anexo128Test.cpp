// The box-128 assistant: fifteen months of payments on account, each actualised by its
// price-index factor, kept in the working copy's monthly rows.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo128.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/store/TextoCasilla.h"

#include <QLabel>
#include <cmath>

class Anexo128 : public AsistentesFixture {
protected:
    void sql(const QString &sentencia) { database()->Execute(sentencia, db::dbFailOnError); }

    void mensual(const QString &periodo, const QString &saluti, const QString &compen = QStringLiteral(" "),
                 const QString &otrcre = QStringLiteral(" "), const QString &pago = QStringLiteral(" "))
    {
        sql(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor) "
                           "VALUES ('%1', '%2', '%3', '%4', '%5', '4', 1)")
                .arg(periodo, saluti, compen, otrcre, pago));
    }

    // A new declaration of the declarant with boxes 481 and 483 as given; `antes` runs before
    // the assistant opens (rows of the working copy), `guion` while it is shown.
    double abre128(const QString &c481, const QString &c483, const std::function<void(Frm869 &)> &antes,
                   const std::function<void(FrmAnexo128 &)> &guion)
    {
        double total = -1;
        abre(0, {}, [&](Frm869 &f) {
            eligeDeclarante(f, QString::fromLatin1(kRuc));
            f.setBoxText(481, c481);
            f.setBoxText(483, c483);
            if (antes)
                antes(f);
            total = asistente<FrmAnexo128>(f, 128, guion);
            caja128 = f.boxText(128);
        });
        return total;
    }
    QString caja128;
};

TEST_F(Anexo128, FactoresConLosIndicesInstalados)
{
    const double total = abre128(QString(), QStringLiteral("(1,500)"), nullptr, [&](FrmAnexo128 &a) {
        EXPECT_EQ(a.windowTitle(), QStringLiteral("Asistente de Cálculo de Casilla 128"));
        EXPECT_EQ(a.lblA131.at(0)->text(), QStringLiteral("01 - 2004"));
        EXPECT_EQ(a.lblA131.at(14)->text(), QStringLiteral("03 - 2005"));
        EXPECT_EQ(a.TxtTotalImp->text(), QString());
        struct Caso {
            int fila;
            const char *actualizado;
        };
        // February 1.030, November 0.997, December 1, the months of 2005 1.
        const Caso casos[] = {{2, "1,030"}, {11, "997"}, {12, "1,000"}, {13, "1,000"}, {15, "1,000"}};
        for (const Caso &c : casos) {
            escribe(a.TxtPagos.at(c.fila), QStringLiteral("1000"));
            EXPECT_EQ(a.TxtTotal.at(c.fila)->text(), QStringLiteral("1,000"));
            EXPECT_EQ(a.TxtActual.at(c.fila)->text(), QString::fromLatin1(c.actualizado)) << c.fila;
        }
        escribe(a.TxtUtilSaldo.at(1), QStringLiteral("1500"));
        EXPECT_EQ(a.TxtUtilSaldo.at(1)->text(), QStringLiteral("1500"));
        enfocaControl(a.TxtCompen.at(1));
        EXPECT_EQ(a.TxtUtilSaldo.at(1)->text(), QStringLiteral("1,500"));
        EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("6,592")); // 1,030 + 997 + 3 x 1,000 + 1,500 x 1.043
        a.CmdGrabar->click();
    });
    EXPECT_EQ(total, 6592);
    EXPECT_EQ(caja128, QStringLiteral("(6,592)"));
    const QStringList m = meses();
    ASSERT_EQ(m.size(), 15);
    EXPECT_EQ(m[0], QStringLiteral("200401|1500| | | |1.043"));
    EXPECT_EQ(m[1], QStringLiteral("200402| | | |1000|1.03"));
    EXPECT_EQ(m[2], QStringLiteral("200403| | | | |1.02")); // a blank month: four single blanks and its factor
    EXPECT_EQ(m[10], QStringLiteral("200411| | | |1000|0.997"));
    EXPECT_EQ(m[14], QStringLiteral("200503| | | |1000|1"));
}

TEST_F(Anexo128, SinAjusteCadaMesEsSuTotal)
{
    abre128(QStringLiteral("0"), QString(),
            [&](Frm869 &) {
                mensual(QStringLiteral("200403"), QStringLiteral("ABC"), QStringLiteral("2500"));
                mensual(QStringLiteral("200405"), QStringLiteral(" "), QStringLiteral(" "));
            },
            [&](FrmAnexo128 &a) {
                // A stored text that is no number shows as it is and counts 0.
                EXPECT_EQ(a.TxtUtilSaldo.at(3)->text(), QStringLiteral("ABC"));
                EXPECT_EQ(a.TxtCompen.at(3)->text(), QStringLiteral("2,500"));
                EXPECT_EQ(a.TxtTotal.at(3)->text(), QStringLiteral("2,500"));
                EXPECT_EQ(a.TxtActual.at(3)->text(), QStringLiteral("2,500"));
                // A stored month of blanks: blank boxes, totals of 0.
                EXPECT_EQ(a.TxtTotal.at(5)->text(), QStringLiteral("0"));
                EXPECT_EQ(a.TxtActual.at(5)->text(), QStringLiteral("0"));
                EXPECT_EQ(a.TxtTotal.at(4)->text(), QString()); // no row at all
                escribe(a.TxtPagos.at(2), QStringLiteral("1000"));
                EXPECT_EQ(a.TxtActual.at(2)->text(), QStringLiteral("1,000"));
                EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("3,500"));
            });
}

TEST_F(Anexo128, SumaNegativaDaCero)
{
    const double total = abre128(QString(), QString(),
                                 [&](Frm869 &) {
                                     mensual(QStringLiteral("200402"), QStringLiteral("-5000"), QStringLiteral("100"));
                                     mensual(QStringLiteral("200403"), QStringLiteral("1000"));
                                 },
                                 [&](FrmAnexo128 &a) {
                                     EXPECT_EQ(a.TxtUtilSaldo.at(2)->text(), QStringLiteral("-5,000"));
                                     EXPECT_EQ(a.TxtTotal.at(2)->text(), QStringLiteral("-4,900"));
                                     EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("0"));
                                     a.CmdGrabar->click();
                                 });
    EXPECT_EQ(total, 0);
    EXPECT_EQ(caja128, QStringLiteral("(0)"));
    EXPECT_EQ(meses()[1], QStringLiteral("200402|-5000|100| | |1"));
}

TEST_F(Anexo128, PrimeraAperturaYCancelar)
{
    // Box 126's monthly rows share the working copy: Aceptar replaces only its own.
    const auto filas126 = [&](Frm869 &) {
        sql(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor) "
                           "VALUES ('200401', '7', '7', '7', '7', '7', 1), ('200402', '8', ' ', ' ', ' ', '7', 1)"));
    };
    double total = abre128(QString(), QString(), filas126, [&](FrmAnexo128 &a) {
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(a.TxtUtilSaldo.at(i)->text(), QString());
            EXPECT_EQ(a.TxtTotal.at(i)->text(), QString());
            EXPECT_EQ(a.TxtActual.at(i)->text(), QString());
        }
        a.CmdGrabar->click();
    });
    EXPECT_EQ(total, 0);
    EXPECT_EQ(meses().size(), 15);
    EXPECT_EQ(meses()[7], QStringLiteral("200408| | | | |1"));
    EXPECT_EQ(meses("7"), (QStringList{QStringLiteral("200401|7|7|7|7|1"), QStringLiteral("200402|8| | | |1")}));

    total = abre128(QString(), QString(), [&](Frm869 &) { mensual(QStringLiteral("200406"), QStringLiteral("700")); },
                    [&](FrmAnexo128 &a) {
                        escribe(a.TxtPagos.at(6), QStringLiteral("300"));
                        EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("1,000"));
                        a.cmdCerrar->click();
                    });
    EXPECT_EQ(total, 0);
    EXPECT_EQ(caja128, QStringLiteral("(700)"));
    EXPECT_EQ(meses(), QStringList{QStringLiteral("200406|700| | | |1")});
}

TEST_F(Anexo128, ActivarEnfocaElPrimerMes)
{
    abre128(QString(), QString(), nullptr, [&](FrmAnexo128 &a) {
        EXPECT_EQ(QApplication::focusWidget(), a.TxtUtilSaldo.at(1));
        enfocaControl(a.TxtPagos.at(9));
        // Another window active for a moment, then this one again.
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        QApplication::setActiveWindow(&a);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), a.TxtUtilSaldo.at(1));
        // Enter moves on and never accepts.
        QTest::keyClick(a.TxtUtilSaldo.at(1), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), a.TxtCompen.at(1));
        EXPECT_TRUE(a.isVisible());
        a.cmdCerrar->click();
    });
}

// An import that brings only some months: the reload blanks the months the file did not bring.
TEST_F(Anexo128, ImportarRecargaLosMesesDelArchivo)
{
    QString rucImportado;
    core::RegistraFormulario(QStringLiteral("FrmImportar"), [](QWidget *p) { return new QDialog(p); });
    abre128(QString(), QString(), nullptr, [&](FrmAnexo128 &a) {
        escribe(a.TxtPagos.at(4), QStringLiteral("900"));
        escribe(a.TxtPagos.at(7), QStringLiteral("100"));
        otroDialogo = [&](QDialog *) {
            rucImportado = core::gsRuc;
            sql(QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist='4'"));
            mensual(QStringLiteral("200407"), QStringLiteral("250"));
            core::gbImportado = true;
            return int(QDialog::Accepted);
        };
        a.CmdImportar->click();
        EXPECT_EQ(a.TxtPagos.at(4)->text(), QString());
        EXPECT_EQ(a.TxtTotal.at(4)->text(), QString());
        EXPECT_EQ(a.TxtActual.at(4)->text(), QString());
        EXPECT_EQ(a.TxtPagos.at(7)->text(), QStringLiteral(" "));
        EXPECT_EQ(a.TxtUtilSaldo.at(7)->text(), QStringLiteral("250"));
        EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("250"));

        // An import that refuses its file reloads nothing.
        escribe(a.TxtPagos.at(1), QStringLiteral("5"));
        otroDialogo = [&](QDialog *) { return int(QDialog::Rejected); };
        a.CmdImportar->click();
        EXPECT_FALSE(core::gbImportado);
        EXPECT_EQ(a.TxtPagos.at(1)->text(), QStringLiteral("5"));
        a.cmdCerrar->click();
    });
    EXPECT_EQ(rucImportado, QString::fromLatin1(kRuc));
}

TEST_F(Anexo128, SinImportacionRegistradaNadaSeMuestra)
{
    core::RegistraFormulario(QStringLiteral("FrmImportar"), {});
    abre128(QString(), QString(), nullptr, [&](FrmAnexo128 &a) {
        escribe(a.TxtPagos.at(1), QStringLiteral("5"));
        core::gbImportado = true;
        bool mostrado = false;
        otroDialogo = [&](QDialog *) {
            mostrado = true;
            return int(QDialog::Rejected);
        };
        a.CmdImportar->click();
        EXPECT_FALSE(mostrado);
        EXPECT_FALSE(core::gbImportado);
        EXPECT_EQ(a.TxtPagos.at(1)->text(), QStringLiteral("5"));
        a.cmdCerrar->click();
    });
}

// No usable index while adjusting: the assistant says so once with the form, shows no
// actualised amount for the months without one and no total, stores the amounts without a
// factor there, and box 128 keeps its text.
TEST_F(Anexo128, IndiceInutilizableDejaLaCasilla)
{
    const QString ruc = QString::fromLatin1(kRuc);
    sql(QStringLiteral("UPDATE PARAM SET Funcion='0' WHERE Numero='975' AND Argumento='200412'"));
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, ruc);
        f.setBoxText(481, QStringLiteral("100"));
        f.setBoxText(128, QStringLiteral("(5,000)"));
        EXPECT_EQ(f.boxText(128), QStringLiteral("(5,000)"));
        mensual(QStringLiteral("200403"), QStringLiteral("400"));
        mensual(QStringLiteral("200501"), QStringLiteral("300"));
        const double total = asistente<FrmAnexo128>(f, 128, [&](FrmAnexo128 &a) {
            EXPECT_EQ(a.TxtTotal.at(3)->text(), QStringLiteral("400"));
            EXPECT_EQ(a.TxtActual.at(3)->text(), QString());
            EXPECT_EQ(a.TxtActual.at(13)->text(), QStringLiteral("300"));
            EXPECT_EQ(a.TxtTotalImp->text(), QString());
            a.CmdGrabar->click();
        });
        EXPECT_EQ(total, 0);
        // The box keeps its amount, in whichever form its focus shows it.
        EXPECT_EQ(std::fabs(declaracion::ImporteCasilla(f.boxText(128))), 5000);
        // The form's own message is the same one: it does not show again.
        f.setBoxText(481, QStringLiteral("200"));
        EXPECT_EQ(std::fabs(declaracion::ImporteCasilla(f.boxText(128))), 5000);
    });
    // The form said it when box 481 changed; neither the assistant nor a later change says it again.
    const QString texto = QStringLiteral("No se puede actualizar la casilla 128: el índice de precios del periodo "
                                         "200412 no existe o es cero.");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, texto);
    EXPECT_EQ(mensajes[0].style, ui::vbExclamation);
    const QStringList m = meses();
    ASSERT_EQ(m.size(), 15);
    EXPECT_EQ(m[2], QStringLiteral("200403|400| | | |<null>"));
    EXPECT_EQ(m[12], QStringLiteral("200501|300| | | |1"));

    // Without a declaration form open the assistant says it under its own caption.
    mensajes.clear();
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        QApplication::processEvents();
        d->hide();
        return int(QDialog::Rejected);
    });
    core::AbreFormulario(ruc, 1, QStringLiteral("frmanexo131"), QStringLiteral("100"), QString(), false, QString());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, texto);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Asistente de Cálculo de Casilla 128"));
}
