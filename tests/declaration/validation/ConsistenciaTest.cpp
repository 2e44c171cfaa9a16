// Validar's consistency rules: the list they write, group by group, on a real form.

#include "tests/declaration/validation/CasosConsistencia.h"

#include <QDir>

class Consistencia : public CasosConsistencia {};

TEST_F(Consistencia, UnaDeclaracionSinFallasDejaLaListaVacia)
{
    // A single case with no change and no expected lines: the untouched valid declaration must
    // leave the list file empty.
    casos({{"valid", nullptr, {}}});
}

TEST_F(Consistencia, SinDeclaranteParaYAvisa)
{
    // Opened with 0 and an empty entry, so no contributor is chosen and ValidaDeclaracion stops at
    // its first check.
    abre(0, {}, [&](Frm869 &f) {
        // Preset to 1 so that the later check for 0 shows the flag is reset even when validation
        // stops at the declarant.
        core::giHayErrores = 1;
        mensajes.clear();
        EXPECT_FALSE(f.ValidaDeclaracion());
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("Debe seleccionar un Contribuyente."));
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("0971 Declaración Pago Anual Impuesto a la Renta e ITF"));
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc);
        EXPECT_EQ(mens(), QByteArray());
        EXPECT_EQ(core::giHayErrores, 0);
        // The report path already points at Mens.txt in the test folder, so it is set before the
        // declarant check ends the run.
        EXPECT_EQ(core::gsArchivoRep, folder() + QStringLiteral("Mens.txt"));
    });
}

TEST_F(Consistencia, UnaDeclaracionGuardadaNoPasaPorElDeclarante)
{
    // The header is saved before opening. Clearing the CmbRuc selection afterwards must still
    // yield an empty list, with no declarant message.
    grabaCabecera(QString::fromLatin1(kRuc));
    abre(1, {QString::fromLatin1(kRuc), QStringLiteral("COMERCIAL LOS ANDES S.A.C."), false}, [&](Frm869 &f) {
        declaracionValida(f);
        f.CmbRuc->setCurrentIndex(-1);
        esperaLista(f, {});
    });
}

TEST_F(Consistencia, RectificacionSoloDelITF)
{
    casos(casosRectificacionSoloDelITF());
}

TEST_F(Consistencia, Telefono)
{
    casos(casosTelefono());
}

TEST_F(Consistencia, ExoneracionYConvenios)
{
    casos(casosExoneracionYConvenios());
}

TEST_F(Consistencia, RegimenDeLaAmazonia)
{
    casos(casosRegimenDeLaAmazonia());
}

TEST_F(Consistencia, BalanceDeComprobacion)
{
    casos(casosBalanceDeComprobacion());
}

TEST_F(Consistencia, LimiteDeLaCasilla150)
{
    casos(casosLimiteDeLaCasilla150());
}

TEST_F(Consistencia, EstadosFinancieros)
{
    casos(casosEstadosFinancieros());
}

TEST_F(Consistencia, SinActivoAjustado)
{
    casos(casosSinActivoAjustado());
}

TEST_F(Consistencia, CasillasParesYAlternas)
{
    casos(casosCasillasParesYAlternas());
}

TEST_F(Consistencia, DetalleContra3UIT)
{
    casos(casosDetalleContra3UIT());
}

TEST_F(Consistencia, Deuda)
{
    casos(casosDeuda());
}

TEST_F(Consistencia, InformacionComplementaria)
{
    casos(casosInformacionComplementaria());
}

TEST_F(Consistencia, VehiculosYSocios)
{
    casos(casosVehiculosYSocios());
}

TEST_F(Consistencia, ITF)
{
    casos(casosITF());
}

TEST_F(Consistencia, UnaFallaDeLaBaseParaLaCorridaConSuMensaje)
{
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        // Removing this table makes a later query fail, so the run stops with one critical SQL
        // error message instead of a list.
        ejecuta(QStringLiteral("DROP TABLE TMPF971CASEF"));
        EXPECT_FALSE(valida(f));
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_TRUE(mensajes[0].text.startsWith(QStringLiteral("Error Número : "))) << mensajes[0].text.toStdString();
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        // The list is closed with what was written before the failure.
        EXPECT_EQ(mens(), QByteArray());
    });
}

TEST_F(Consistencia, UnaListaQueNoSePuedeEscribirSeDice)
{
    // A directory named Mens.txt takes the list file's path, so opening that path for writing
    // fails and validation reports it.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Mens.txt")));
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        EXPECT_FALSE(valida(f));
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("No se puede escribir el archivo ") + folder()
                                        + QStringLiteral("Mens.txt."));
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
    });
}

TEST_F(Consistencia, UnApostrofoEnElRucNoRompeLasConsultas)
{
    // A RUC containing an apostrophe must still give an empty list. The queries built from it must
    // therefore survive the quote.
    const QString ruc = QStringLiteral("20512'45671");
    abre(1, {ruc, QStringLiteral("X"), false}, [&](Frm869 &f) {
        declaracionValida(f);
        ASSERT_EQ(f.rucDeclarante(), ruc);
        esperaLista(f, {});
    });
}
