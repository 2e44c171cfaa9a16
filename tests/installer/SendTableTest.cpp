// The send-table map envio_t, loaded from TMP/env971.txt.

#include "tests/installer/InstallerFixture.h"

#include "host/SendTableMap.h"
#include "installer/InstallError.h"
#include "tests/support/ArchivosEspeciales.h"

#include <functional>

namespace {

class SendTableTest : public InstallerFixture {
protected:
    QString row(const QString &origin)
    {
        return value(QStringLiteral("SELECT formulario & '|' & tabla_o & '|' & tabla_d & '|' & tabla_ext & '|' & "
                                    "indice & '|' & obliga & '|' & c_tip_doc_d & '|' & c_doc_id_d & '|' & "
                                    "c_Formulario & '|' & c_periodo & '|' & c_estado & '|' & c_envio & '|' & "
                                    "c_semana FROM envio_t WHERE formulario='0971' AND tabla_o='%1'")
                         .arg(origin));
    }
    long rows() { return count("SELECT COUNT(*) FROM envio_t"); }
};

TEST_F(SendTableTest, LoadsEveryLineOfTheFile)
{
    const QStringList lines = host::sendTableMapLines();
    ASSERT_EQ(install(), QStringList());
    EXPECT_EQ(rows(), lines.size());
    EXPECT_EQ(row("CAB") + "|", lines[0]);
}

// Fields are cut at "|": field 1 and whatever follows the 13th are not used,
// fields 2 and 4 are trimmed, field 3 is kept as it is (one blank when empty),
// 5 to 7 are rounded half to even, a later line overwrites an earlier one,
// and the first blank line ends the file.
TEST_F(SendTableTest, CutsAndConvertsTheFieldsOfEachLine)
{
    writeSendTable({
        "0971|  CAB |HCAB|  EXT |1|1|2|3|4|5|6|7|8|",
        "0999|DET|||2.5|3.5|0.5|1.5|2|3|4|5|6|extra|campo|",
        "0971|ACTA| HACTA ||3|0|1|2|3|4|5|6|7|14",
        "0971|CAB|HCAB2||9|9|9|9|9|9|9|9|9|",
        "0971|O'BRIEN|D'X|E'Y|1|1|1|1|1|1|1|1|1|",
        "   ",
        "0971|SPOOL|HSPOOL||1|1|1|1|1|1|1|1|1|",
    });
    ASSERT_EQ(install(), QStringList());
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(row("CAB"), "0971|CAB|HCAB2||9|9|9|9|9|9|9|9|9");
    EXPECT_EQ(row("DET"), "0971|DET| ||2|4|0|1.5|2|3|4|5|6");
    EXPECT_EQ(row("ACTA"), "0971|ACTA| HACTA ||3|0|1|2|3|4|5|6|7");
    EXPECT_EQ(row("O''BRIEN"), "0971|O'BRIEN|D'X|E'Y|1|1|1|1|1|1|1|1|1");
    EXPECT_EQ(row("SPOOL"), "<none>");
}

TEST_F(SendTableTest, AnEmptyFileWritesNothing)
{
    writeSendTable({});
    EXPECT_EQ(install(), QStringList());
    EXPECT_EQ(rows(), 0);
}

// A malformed line stops the run with the file and the line named; the rows
// written before it stay, and so does everything the earlier steps wrote.
TEST_F(SendTableTest, AMalformedLineStopsTheRunKeepingWhatWasWritten)
{
    struct Case { const char *line, *reason; };
    const Case cases[] = {
        {"0971|DET|HDET||2|1|1|2|3|4|5|6|", "separadores"},   // 12 separators
        {"0971|DET|HDET||256|1|1|2|3|4|5|6|7|", "campo 5"},
        {"0971|DET|HDET||1|-1|1|2|3|4|5|6|7|", "campo 6"},
        {"0971|DET|HDET||1|1|x|2|3|4|5|6|7|", "campo 7"},
        {"0971|DET|HDET||1|1|1||3|4|5|6|7|", "campo 8"},
        {"0971|DET|HDET||1|1|1|2|3|4|5|6|siete|", "campo 13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        db->Execute("DELETE * FROM envio_t");
        writeSendTable({"0971|CAB|HCAB||1|1|1|2|3|4|5|6|7|", c.line, "0971|ACTA|HACTA||1|1|1|2|3|4|5|6|7|"});
        try {
            install();
            ADD_FAILURE() << "the run did not stop";
        } catch (const installer::InstallError &e) {
            EXPECT_TRUE(e.text().contains("env971.txt, línea 2")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(c.reason)) << e.text().toStdString();
            EXPECT_TRUE(e.line().startsWith("Error de Instalación: "));
        }
        EXPECT_EQ(rows(), 1);
        EXPECT_NE(row("CAB"), "<none>");
        EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);
    }
}

// So does a FIFO or a link to a device under its name (read as missing, at once), and a file
// over the read limit (refused unread).
TEST_F(SendTableTest, AMissingFileStopsTheRunBeforeTheMap)
{
    const QString path = folder + "TMP/env971.txt";
    const struct {
        const char *what;
        std::function<bool()> prepare;
        const char *says;
    } cases[] = {
        {"removed", [&] { return QFile::remove(path); }, "no se encuentra el archivo"},
        {"FIFO", [&] { return especial::crea(especial::Tipo::Fifo, path); }, "no se encuentra el archivo"},
        {"link to /dev/zero", [&] { return especial::crea(especial::Tipo::EnlaceACero, path); },
         "no se encuentra el archivo"},
        {"too large", [&] { return especial::crea(especial::Tipo::Grande, path); }, "es demasiado grande (más de 64 MB)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.prepare());
        try {
            // The whole installation runs before the map: a deadline for it, not for a read.
            const especial::Plazo plazo(c.what, 120);
            install();
            ADD_FAILURE() << "the run did not stop";
        } catch (const installer::InstallError &e) {
            EXPECT_TRUE(e.text().contains("env971.txt")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.says))) << e.text().toStdString();
        }
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);
    }
}

} // namespace
