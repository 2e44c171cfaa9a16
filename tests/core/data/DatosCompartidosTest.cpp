/*
 * Exercises the shared lookups and helpers of core against the test installation's PARAM, CLAVES
 * and CONT tables. These cover document-number rules, parameter captions, the user's type and the
 * declarant query built from it, and statement execution with and without a message. Date,
 * separator and step helpers that need no database are also checked. Every message a call would
 * show lands in the fixture's mensajes list, so a test can tell which calls show something and
 * which stay quiet.
 */
#include "core/data/DatosCompartidos.h"
#include "platform/db/JetError.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "tests/core/CoreInstalacion.h"

class DatosCompartidos : public CoreInstalacion {
protected:
    // Counts rows by walking a snapshot to its end, so it works on any query text, including those
    // built by ArmaSQLContribuyentes.
    long cuenta(const QString &sql)
    {
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        long n = 0;
        for (; !rs->EOF_(); rs->MoveNext())
            ++n;
        return n;
    }
};

TEST_F(DatosCompartidos, ValidaNumDocAppliesTheLengthAndCharacterRuleOfTheType)
{
    const struct {
        const char *tipo, *numero;
        bool esperado;
    } casos[] = {
        {"06", "2051234567", false},      // RUC: exactly 11
        {"06", "20512345671", true},
        {"6", "20512345671", true},
        {"06", "2051234567A", false},     // digits only
        {"06", "20512345671 ", false},    // trimmed length passes, the blank fails the digit rule
        {"01", "12345678", true},         // DNI: exactly 8 digits
        {"01", "1234567", false},
        {"07", "AB-123456", true},        // passport: at most 12, letters, digits, "-"
        {"07", "AB-123456789", true},     // exactly 12
        {"07", "AB-1234567890", false},
        {"07", "AB 12", false},
        {"-", "ABC", true},               // "-" reads as 0: OTROS, at most 15
        {"-", "ABCDEFGHIJKLMNO", true},   // exactly 15
        {"-", "ABCDEFGHIJKLMNOP", false},
        {"", "123", false},
        {"  ", "123", false},
        {"06", "   ", false},
        {"55", "123", false},             // no such type
    };
    for (const auto &c : casos)
        EXPECT_EQ(core::ValidaNumDoc(QString::fromUtf8(c.tipo), QString::fromUtf8(c.numero)), c.esperado)
            << c.tipo << " / '" << c.numero << "'";
}

TEST_F(DatosCompartidos, DescParamCutsFuncionAndHidesOtrosOfTheDocumentTypesOnly)
{
    // The caption is padded or cut to the given width, so "RUC" comes back as 12 characters; keys
    // 0 and 77 under 044 give an empty text.
    EXPECT_EQ(core::DescParam("044", "6", 12, 32), QStringLiteral("RUC         "));
    EXPECT_EQ(core::DescParam("044", "0", 12, 32), QString());
    EXPECT_EQ(core::DescParam("044", "77", 12, 32), QString());
    EXPECT_EQ(core::DescParam("976", "9589", 20, 1), QStringLiteral("PERU                "));
    EXPECT_EQ(core::DescParam("976", "95'89", 20, 1), QString()); // an apostrophe is a key like any other

    // A caption that begins with OTROS under another parameter number is still returned, cut here
    // to five characters.
    database()->Execute(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) "
                                       "VALUES ('900', '1', 'OTROS TIPOS', '')"));
    EXPECT_EQ(core::DescParam("900", "1", 5, 1), QStringLiteral("OTROS"));
}

TEST_F(DatosCompartidos, ExisteTipoDocLooksAtTheFlagWhenAsked)
{
    // The key is trimmed, so " 6 " matches. With a nonzero second argument the answer also depends
    // on that value: 52 finds the type and 49 does not.
    EXPECT_TRUE(core::ExisteTipoDoc(" 6 ", 0));
    EXPECT_TRUE(core::ExisteTipoDoc("6", 52));
    EXPECT_FALSE(core::ExisteTipoDoc("6", 49));
    EXPECT_FALSE(core::ExisteTipoDoc("06", 0));      // the key as given, not as a number
    // The apostrophe stays part of the key, so the OR text finds no row rather than every row.
    EXPECT_FALSE(core::ExisteTipoDoc("6' OR '1'='1", 0));
}

TEST_F(DatosCompartidos, GeographicNamesComeFromTheirListsByCodePrefix)
{
    // Department and province names are found from the leading part of the code and districts from
    // the whole six digits, so the four-digit 1501 finds no district.
    EXPECT_EQ(core::NombreDepartamento("150122"), QStringLiteral("LIMA"));
    EXPECT_EQ(core::NombreProvincia("160108"), QStringLiteral("MAYNAS"));
    EXPECT_EQ(core::NombreDistrito("150122"), QStringLiteral("MIRAFLORES"));
    EXPECT_EQ(core::NombreDistrito("1501"), QString());
    EXPECT_EQ(core::NombreDepartamento(""), QString());
}

TEST_F(DatosCompartidos, TipoUsuarioAndTheDeclarantListFollowTheUser)
{
    const QString conLargo =
        QStringLiteral(" SELECT * FROM CONT  WHERE Tip_doc_d=6  AND len(trim(Doc_id_d))=11 ");

    // The supervisor is type 0 and gets every declarant with an 11-digit RUC, three in the
    // installation.
    core::gsUsuario = host::kSupervisor;
    EXPECT_EQ(core::TipoUsuario(), QStringLiteral("0"));
    EXPECT_EQ(core::ArmaSQLContribuyentes("0971"), conLargo + QStringLiteral(" ORDER BY Tip_doc_d, doc_id_d "));
    EXPECT_EQ(cuenta(core::ArmaSQLContribuyentes("0971")), 3);

    // Type 1 adds a filter on the user's name and leaves two rows. The exact text, including its
    // spacing and the case of ORDER BY, is pinned.
    core::gsUsuario = host::kDemoUser;
    EXPECT_EQ(core::TipoUsuario(), QStringLiteral("1"));
    EXPECT_EQ(core::ArmaSQLContribuyentes("0971"),
              conLargo + QStringLiteral(" AND Usuario ='CONTADOR' Order by Tip_doc_d, doc_id_d "));
    EXPECT_EQ(cuenta(core::ArmaSQLContribuyentes("0971")), 2);

    // A user without a row counts as type "1" and sees only its own declarants.
    core::gsUsuario = QStringLiteral("NADIE");
    EXPECT_EQ(core::TipoUsuario(), QStringLiteral("1"));
    EXPECT_EQ(cuenta(core::ArmaSQLContribuyentes("0971")), 0);

    // An apostrophe in the settings' user is a character of the name.
    core::gsUsuario = QStringLiteral("O'NEILL");
    EXPECT_EQ(core::TipoUsuario(), QStringLiteral("1"));
    EXPECT_EQ(cuenta(core::ArmaSQLContribuyentes("0971")), 0);
    // The doubled apostrophe stores the name O'NEILL; once that row exists, the lookup finds it
    // and the type becomes 0.
    database()->Execute(QStringLiteral("INSERT INTO CLAVES (Usuario, Tipo) VALUES ('O''NEILL', '0')"));
    EXPECT_EQ(core::TipoUsuario(), QStringLiteral("0"));

    // Without the RUC row the length condition is left out.
    database()->Execute(QStringLiteral("DELETE * FROM PARAM WHERE Numero='044' AND Argumento='6'"));
    core::gsUsuario = host::kSupervisor;
    EXPECT_EQ(core::ArmaSQLContribuyentes("0971"),
              QStringLiteral(" SELECT * FROM CONT  WHERE Tip_doc_d=6  ORDER BY Tip_doc_d, doc_id_d "));
    // None of these lookups shows a message.
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(DatosCompartidos, EjecutaSQLSkipsARefusedRowSilentlyAndReportsAStatementThatCannotRun)
{
    const long antes = cuenta(QStringLiteral("SELECT * FROM CLAVES"));
    // CONTADOR already has a row, so the insert is refused: no row is added, no message is shown,
    // and EjecutaSQL still answers true.
    EXPECT_TRUE(core::EjecutaSQL(QStringLiteral("INSERT INTO CLAVES (Usuario, Tipo) VALUES ('CONTADOR', '0')")));
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM CLAVES")), antes);
    EXPECT_EQ(core::TipoUsuario(), QStringLiteral("1")); // the stored row is untouched

    EXPECT_FALSE(core::EjecutaSQL(QStringLiteral("DELETE * FROM NO_EXISTE")));
    ASSERT_EQ(mensajes.size(), 1u);
    // The text is the error number, a line break (code 10) and the engine's description, shown
    // with style 16.
    EXPECT_TRUE(mensajes[0].texto.startsWith(QStringLiteral("Error Número : 3")));
    const QStringList partes = mensajes[0].texto.split(QChar(10));
    ASSERT_EQ(partes.size(), 2);
    EXPECT_FALSE(partes[1].isEmpty());
    EXPECT_EQ(mensajes[0].estilo, 16);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Error al Ejecutar Sentencia SQL"));

    // A statement with bad syntax is reported the same way and adds one more message.
    EXPECT_FALSE(core::EjecutaSQL(QStringLiteral("UPDATE CLAVES SET Tipo = WHERE")));
    EXPECT_EQ(mensajes.size(), 2u);

    // The quiet form answers the same text and shows nothing.
    EXPECT_EQ(core::EjecutaSQLSinMensaje(QStringLiteral("DELETE * FROM NO_EXISTE")), mensajes[0].texto);
    // A statement that runs answers an empty text, even when it touches no row.
    EXPECT_EQ(core::EjecutaSQLSinMensaje(QStringLiteral("DELETE * FROM CLAVES WHERE Usuario='NADIE'")), QString());
    EXPECT_EQ(mensajes.size(), 2u);
}

TEST_F(DatosCompartidos, MensajeErrorAsksForTheFourDigitCode)
{
    EXPECT_EQ(core::MensajeError(39), QStringLiteral("Debe seleccionar un código de ubicación geográfica."));
    EXPECT_EQ(core::MensajeError(151), QStringLiteral("La declaración ha sido grabada satisfactoriamente."));
    // A number with no message gives an empty text.
    EXPECT_EQ(core::MensajeError(2), QString());
}

TEST_F(DatosCompartidos, DatabaseErrorsReachTheCallerOfTheLookups)
{
    // With CLAVES gone, the lookup throws db::JetError to its caller instead of showing a message.
    database()->Execute(QStringLiteral("DROP TABLE CLAVES"));
    EXPECT_THROW(core::TipoUsuario(), db::JetError);
    EXPECT_TRUE(mensajes.empty());
}

TEST(TextoCompartido, FormatoFechaPosicionUltimaAndSumaPaso)
{
    // yyyymmdd becomes dd/mm/yyyy, and empty input gives empty text. 2004 is a leap year, so its
    // 29 February formats, while 29 February 2003 is no date and throws.
    EXPECT_EQ(core::FormatoFecha("20041231"), QStringLiteral("31/12/2004"));
    EXPECT_EQ(core::FormatoFecha("20040229"), QStringLiteral("29/02/2004"));
    EXPECT_EQ(core::FormatoFecha(""), QString());
    EXPECT_THROW(core::FormatoFecha("20030229"), vb::RuntimeError);

    // Answers the 1-based position of the last separator, or 0 when there is none.
    EXPECT_EQ(core::PosicionUltima("a|b|", "|"), 4);
    EXPECT_EQ(core::PosicionUltima("a|bc", "|"), 2);
    EXPECT_EQ(core::PosicionUltima("abcd", "|"), 0);

    // SumaPaso adds the step to the position in place and returns the new value as text. 32700 +
    // 100 = 32800 is above 32767, the qint16 limit, so the call throws instead of wrapping.
    qint16 posicion = 100;
    EXPECT_EQ(core::SumaPaso(posicion, 250), QStringLiteral("350"));
    EXPECT_EQ(posicion, 350);
    EXPECT_EQ(core::SumaPaso(posicion, -400), QStringLiteral("-50"));
    EXPECT_EQ(posicion, -50);
    posicion = 32700;
    EXPECT_THROW(core::SumaPaso(posicion, 100), vb::RuntimeError);
}
