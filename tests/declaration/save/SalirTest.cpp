// Salir: the stored header marked incomplete when the tax shown differs from the stored one, the
// question to save, the placeholder headers of every declarant chosen removed, and the close.

#include "tests/declaration/save/GrabarFixture.h"

namespace {
using llena::kRazon;
using llena::kRuc;
const QString kOtroRuc = QStringLiteral("20600987659");
const QString kPregunta = QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?");
// The five tables a placeholder leaves rows in.
const QStringList kProvisionales = {QStringLiteral("CAB"), QStringLiteral("DET"), QStringLiteral("ACTA"),
                                    QStringLiteral("F971MOV_IME"), QStringLiteral("F971MOVDA_IME")};
} // namespace

class Salir : public GrabarFixture {
protected:
    // What an annex assistant accepted before the first save leaves behind.
    void provisional(const QString &ruc)
    {
        database()->Execute(QStringLiteral("INSERT INTO CAB (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CNUMERO) "
                                           "VALUES ('%1', 6, '2004', '0971', '0')")
                                .arg(ruc),
                            db::dbFailOnError);
        grabaCasilla(ruc, QStringLiteral("520"), QStringLiteral("1500"));
        database()->Execute(QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, "
                                           "tipo_asist, saluti, factor, cnumero) VALUES (6, '%1', '2004', '0971', "
                                           "'200401', '4', '100', 1, '000000')")
                                .arg(ruc),
                            db::dbFailOnError);
        host::addDetailRows(*database(), QStringLiteral("F971MOV_IME"), ruc, 2);
        host::addDetailRows(*database(), QStringLiteral("F971MOVDA_IME"), ruc, 2);
    }

    void salir(Frm869 &f)
    {
        mensajes.clear();
        f.CmdCancelar->click();
    }

    QString estado(const QString &ruc) const
    {
        return campo(QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D='") + ruc + u'\'').toString();
    }
};

TEST_F(Salir, RemarcaLaCabeceraCuandoCambioLaRenta)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("113"), QStringLiteral("4200"));
    grabaCasilla(kRuc, QStringLiteral("803"), QStringLiteral("0"));
    core::giOpcionMenu = 1;
    bool cerrado = false;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.setBoxText(113, QStringLiteral("4,500"));
        respuestas = {ui::vbNo};
        salir(f);
        EXPECT_EQ(textos(), QStringList{kPregunta});
        EXPECT_EQ(mensajes[0].style, ui::vbYesNo + ui::vbQuestion);
        cerrado = !f.isVisible();
    });
    EXPECT_TRUE(cerrado);
    EXPECT_EQ(estado(kRuc), QStringLiteral("9"));
    esperaCNumeros(QStringLiteral("CAB"), core::ColumnasCNumero::CAB);
    EXPECT_EQ(barraRuc(), QString());
    EXPECT_EQ(core::gsUbigeo, QString());

    // Exonerated, or opened through Nueva: no re-marking.
    database()->Execute(QStringLiteral("UPDATE CAB SET ESTADO=0"));
    database()->Execute(QStringLiteral("UPDATE DET SET I_VALOR='1' WHERE CASILLA='803'"));
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.setBoxText(113, QStringLiteral("4,500"));
        respuestas = {ui::vbNo};
        salir(f);
    });
    EXPECT_EQ(estado(kRuc), QStringLiteral("0"));
}

// Only a stored declaration opened through Modificar is re-marked: not its sent copy, whose order
// number was all that could change, nor one opened by another menu operation.
TEST_F(Salir, NiUnaEnviadaNiFueraDeModificarRemarcan)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("113"), QStringLiteral("4200"));
    grabaCasilla(kRuc, QStringLiteral("803"), QStringLiteral("0"));
    grabaCabecera(kRuc, QStringLiteral("001"));
    grabaCasilla(kRuc, QStringLiteral("113"), QStringLiteral("4500"), QStringLiteral("001"));
    grabaCasilla(kRuc, QStringLiteral("803"), QStringLiteral("0"), QStringLiteral("001"));
    database()->Execute(QStringLiteral("UPDATE CAB SET ESTADO=0"));
    const struct {
        const char *nombre;
        int opcion;
        bool historico;
    } casos[] = {{"sent copy", 1, true}, {"stored, menu operation 0", 0, false}, {"stored, menu operation 2", 2, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        core::giOpcionMenu = c.opcion;
        abre(1, {kRuc, kRazon, c.historico, QStringLiteral("001"), QStringLiteral("12345678")}, [&](Frm869 &f) {
            ASSERT_TRUE(f.OptTipoCont->seleccionado(0));
            if (!c.historico)
                f.setBoxText(113, QStringLiteral("4,500"));
            ASSERT_NE(f.boxText(113), QStringLiteral("4,200")); // what would re-mark the stored header
            respuestas = {ui::vbNo};
            salir(f);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(estado(kRuc), QStringLiteral("0"));
    }
}

// The tax recomputed on opening differs from the stored one: the header is re-marked first,
// then the question is asked.
TEST_F(Salir, PreguntaTrasUnaAperturaQueCambio113)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("113"), QStringLiteral("4200"));
    grabaCasilla(kRuc, QStringLiteral("803"), QStringLiteral("0"));
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        ASSERT_NE(f.boxText(113), QStringLiteral("4,200"));
        EXPECT_TRUE(f.AlgunCambio);
        respuestas = {ui::vbNo};
        salir(f);
        EXPECT_EQ(textos(), QStringList{kPregunta});
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(estado(kRuc), QStringLiteral("9"));
}

// Once saved, the tax shown is the one stored: leaving unchanged asks nothing and writes nothing.
TEST_F(Salir, SinCambiosNoPreguntaNiEscribe)
{
    grabaCabecera(kRuc);
    // Domiciled, agrarian-promotion law: the tax is 15 % of box 110.
    for (const auto &[casilla, v] : {std::pair{"110", "12345"}, {"113", "1852"}, {"802", "1"}, {"803", "0"},
                                     {"804", "0"}, {"807", "1"}, {"878", "0"}})
        grabaCasilla(kRuc, QLatin1String(casilla), QLatin1String(v));
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) { grabar(f); });
    std::map<QString, QStringList> antes;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_FALSE(f.AlgunCambio);
        antes = todas();
        salir(f);
        EXPECT_TRUE(mensajes.empty()) << textos().join(u'\n').toStdString();
        EXPECT_FALSE(f.isVisible());
    });
    const auto despues = todas();
    for (const auto &[tabla, filasAntes] : antes)
        EXPECT_TRUE(despues.at(tabla) == filasAntes) << tabla.toStdString();
}

// Every placeholder of a declarant chosen in the form goes with its rows in the five tables;
// a placeholder of a declarant not chosen and a stored declaration stay.
TEST_F(Salir, QuitaLosProvisionalesDeLosDeclarantesElegidos)
{
    // A declarant the user does not see, never chosen.
    const QString ajeno = QStringLiteral("20451877233");
    provisional(ajeno);
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        // Each declarant chosen, then an annex accepted for it.
        eligeDeclarante(f, kRuc);
        provisional(kRuc);
        eligeDeclarante(f, kOtroRuc);
        provisional(kOtroRuc);
        respuestas = {ui::vbNo};
        salir(f);
        EXPECT_FALSE(f.isVisible());
    });
    for (const QString &t : kProvisionales) {
        EXPECT_TRUE(filas(t, kRuc).isEmpty()) << t.toStdString();
        EXPECT_TRUE(filas(t, kOtroRuc).isEmpty()) << t.toStdString();
        EXPECT_FALSE(filas(t, ajeno).isEmpty()) << t.toStdString();
    }
}

// Yes with a save that succeeds: the saved declarant keeps its rows, the other placeholder goes.
TEST_F(Salir, SiConGuardadoQuitaLosDemas)
{
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kOtroRuc);
        provisional(kOtroRuc);
        eligeDeclarante(f, kRuc);
        provisional(kRuc);
        declaracionValida(f);
        respuestas = {ui::vbYes};
        salir(f);
        EXPECT_EQ(textos(), (QStringList{kPregunta, kExito}));
        EXPECT_FALSE(f.isVisible());
    });
    for (const QString &t : kProvisionales)
        EXPECT_TRUE(filas(t, kOtroRuc).isEmpty()) << t.toStdString();
    EXPECT_NE(campo(QStringLiteral("SELECT CNUMERO FROM CAB WHERE DOC_ID_D='20512345671'")).toString(), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("520")), QStringLiteral("1500"));
    EXPECT_FALSE(filas(QStringLiteral("F971MOV_IME"), kRuc).isEmpty());
}

// Yes with a save that a check refuses: the form stays open with what was typed.
TEST_F(Salir, SiConGuardadoRechazadoNoCierra)
{
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        declaracionValida(f);
        provisional(kRuc);
        elige(f.cboTipDocRepLegal, QStringLiteral("01"));
        f.setBoxText(226, QStringLiteral("123"));
        f.TxtTelefono->setText(QStringLiteral("4410000"));
        respuestas = {ui::vbYes};
        salir(f);
        EXPECT_EQ(textos(), (QStringList{kPregunta, QStringLiteral("El DNI o LE debe ser de 8 dígitos.")}));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.AlgunCambio);
        EXPECT_EQ(f.TxtTelefono->text(), QStringLiteral("4410000"));
        EXPECT_EQ(f.boxText(226), QStringLiteral("123"));
    });
    EXPECT_EQ(campo(QStringLiteral("SELECT CNUMERO FROM CAB")).toString(), QStringLiteral("0"));
}
