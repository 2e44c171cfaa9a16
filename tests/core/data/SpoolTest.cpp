/*
 * Checks core::RegistraSpool, which adds a SPOOL row for a report code and returns its file name:
 * the name's number follows the largest Archivo over every code, while Secuencia follows the
 * largest for that same code. The fixture inserts rows directly with agrega, counts them with
 * filas, and clears the fixed clock in TearDown because tests set it. A failure must add no row
 * and leave no transaction open, two processes registering at once must get distinct names, and a
 * type given as text is converted by the column.
 */
#include "core/data/Spool.h"
#include "platform/db/JetError.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "tests/core/CoreInstalacion.h"

#include <QProcess>
#include <QSet>

class Spool : public CoreInstalacion {
protected:
    void TearDown() override
    {
        // Clears the clock a test may have fixed, so it does not reach later tests.
        vb::setClock(QDateTime());
        CoreInstalacion::TearDown();
    }

    void agrega(const char *codigo, const char *secuencia, const char *archivo)
    {
        // Rows written straight into SPOOL, bypassing RegistraSpool, so a test can start from any
        // sequence and file number.
        database()->Execute(QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, "
                                           "Doc_id_d) VALUES ('%1', '%2', '%3', '2004-05-01 00:00:00', 'HOST', 6, "
                                           "'20512345671')")
                                .arg(QLatin1String(codigo), QLatin1String(secuencia), QLatin1String(archivo)));
    }

    long filas()
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM SPOOL"), db::dbOpenSnapshot);
        long n = 0;
        for (; !rs->EOF_(); rs->MoveNext())
            ++n;
        return n;
    }
};

TEST_F(Spool, FirstRegistrationOfAnEmptyTable)
{
    const QDateTime ahora(QDate(2005, 3, 14), QTime(9, 26, 53));
    vb::setClock(ahora);
    // On an empty table the file number is 1, written as eight digits plus .PRN, and the sequence
    // is 000001.
    EXPECT_EQ(core::RegistraSpool("RPJ014", 6, "20512345671"), QStringLiteral("00000001.PRN"));

    auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM SPOOL"), db::dbOpenSnapshot);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->field("CodRep").toString(), QStringLiteral("RPJ014"));
    EXPECT_EQ(rs->field("Secuencia").toString(), QStringLiteral("000001"));
    EXPECT_EQ(rs->field("Archivo").toString(), QStringLiteral("00000001.PRN"));
    // Fecha takes the clock set above, to the second.
    EXPECT_EQ(rs->field("Fecha").toDateTime(), ahora);
    EXPECT_EQ(rs->field("Usuario").toString(), host::kDemoUser);
    EXPECT_EQ(rs->field("TIP_DOC_D").toLongLong(), 6);
    EXPECT_EQ(rs->field("Doc_id_d").toString(), QStringLiteral("20512345671"));
}

TEST_F(Spool, SequencePerCodeFileNumberOverEveryCode)
{
    agrega("RPJ015", "000007", "00000041.PRN"); // written by the summary program
    agrega("RPJ014", "000003", "00000012.PRN");
    // The largest file number over every code is 41, so RPJ017 gets 42 and, having no earlier row,
    // sequence 000001.
    EXPECT_EQ(core::RegistraSpool("RPJ017", 6, "20512345671"), QStringLiteral("00000042.PRN"));
    // RPJ014 had sequence 000003, so it gets 000004 with the next file number, 43.
    EXPECT_EQ(core::RegistraSpool("RPJ014", 6, "20512345671"), QStringLiteral("00000043.PRN"));

    auto rs = database()->OpenRecordset(
        QStringLiteral("SELECT Secuencia FROM SPOOL WHERE Archivo IN ('00000042.PRN', '00000043.PRN') ORDER BY Archivo"),
        db::dbOpenSnapshot);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->field(0).toString(), QStringLiteral("000001"));
    rs->MoveNext();
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->field(0).toString(), QStringLiteral("000004"));
}

TEST_F(Spool, AFailureLeavesNoRowAndReachesTheCaller)
{
    agrega("RPJ014", "000001", "00000001.PRN");
    // The number of the document does not fit its column: the insert is refused.
    EXPECT_THROW(core::RegistraSpool("RPJ014", 6, QString(40, QLatin1Char('9'))), db::JetError);
    EXPECT_EQ(filas(), 1);

    // Another program's naming scheme: the largest name does not read as a number.
    agrega("RPJ099", "000001", "ZZZZZZZZ.TXT");
    // With ZZZZZZZZ.TXT as the largest Archivo no next number can be derived, so a RuntimeError is
    // raised and nothing is inserted.
    EXPECT_THROW(core::RegistraSpool("RPJ014", 6, "20512345671"), vb::RuntimeError);
    EXPECT_EQ(filas(), 2);
    EXPECT_EQ(database()->transactionDepth(), 0);
    // The error is thrown, not shown as a message.
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Spool, TwoProgramsRegisteringAtOnceGetDifferentNames)
{
    const int veces = 50;
    QProcess uno, otro;
    for (QProcess *p : {&uno, &otro}) {
        // Each helper opens the test database as user CONTADOR, prints 'listo', then waits for a
        // line before registering 50 reports under RPJ014 and printing each name.
        p->start(QStringLiteral(CORE_AYUDANTE),
                 {QStringLiteral("spool"), databasePath(), QStringLiteral("CONTADOR"), QString::number(veces)});
        ASSERT_TRUE(p->waitForStarted());
        ASSERT_TRUE(p->waitForReadyRead(10000));
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("listo"));
    }
    // Both start at once: QProcess holds written data until asked to send it.
    uno.write("\n");
    otro.write("\n");
    ASSERT_TRUE(uno.waitForBytesWritten(5000));
    ASSERT_TRUE(otro.waitForBytesWritten(5000));
    QSet<QString> nombres;
    for (QProcess *p : {&uno, &otro}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
        for (const QByteArray &linea : p->readAllStandardOutput().split('\n'))
            if (!linea.isEmpty())
                nombres.insert(QString::fromLatin1(linea));
    }
    // One hundred distinct names and rows means no two registrations took the same largest number.
    EXPECT_EQ(nombres.size(), 2 * veces);
    EXPECT_EQ(filas(), 2 * veces);
    // File numbers run 1 to 100 on an empty table, so the highest must appear.
    EXPECT_TRUE(nombres.contains(QStringLiteral("00000100.PRN")));

    auto rs = database()->OpenRecordset(QStringLiteral("SELECT max(Secuencia) AS m FROM SPOOL"), db::dbOpenSnapshot);
    // Every row shares RPJ014, so its sequence also reaches 000100.
    EXPECT_EQ(rs->field(0).toString(), QStringLiteral("000100"));
}

TEST_F(Spool, TheTypeAsATextIsConvertedByTheColumn)
{
    // '06' and '6 ' both become 6 in TIP_DOC_D; the document number keeps its trailing spaces.
    EXPECT_EQ(core::RegistraSpool("RPJ015", QStringLiteral("06"), "20512345671    "), QStringLiteral("00000001.PRN"));
    EXPECT_EQ(core::RegistraSpool("RPJ015", QStringLiteral("6 "), "20512345671"), QStringLiteral("00000002.PRN"));
    // An empty type is stored as null and an empty number as an empty string.
    EXPECT_EQ(core::RegistraSpool("RPJ015", QString(), QString()), QStringLiteral("00000003.PRN"));
    for (const char *refused : {"X6", "-1", "&"})
        EXPECT_THROW(core::RegistraSpool("RPJ015", QString::fromLatin1(refused), "20512345671"), db::JetError) << refused;
    EXPECT_EQ(filas(), 3);

    auto rs = database()->OpenRecordset(QStringLiteral("SELECT TIP_DOC_D, Doc_id_d FROM SPOOL ORDER BY Archivo"),
                                        db::dbOpenSnapshot);
    EXPECT_EQ(rs->field(0).toLongLong(), 6);
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("20512345671    ")) << "the number as given";
    rs->MoveNext();
    EXPECT_EQ(rs->field(0).toLongLong(), 6);
    rs->MoveNext();
    EXPECT_TRUE(rs->field(0).isNull());
    EXPECT_EQ(rs->field(1).toString(), QString());
}
