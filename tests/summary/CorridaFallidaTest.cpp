// A run that meets a failure after the database is open: the one line of that
// failure, the exit status 1, and the summary files of an earlier good run as
// they were, with no report registered.

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "tests/summary/ResumenInstalacion.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/LockHolder.h"

#include <functional>
#include <memory>

namespace {

// Declared ahead so that Caso's functions can take a CorridaFallida before the class is defined.
class CorridaFallida;

struct Caso {
    const char *nombre;
    // What goes wrong, done with the database open, just before the summary.
    std::function<void(CorridaFallida &)> falla;
    // The run's one line, or its beginning.
    std::function<QString(CorridaFallida &)> linea;
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// Its helpers are public because the lambdas in kCasos, outside the class, call them.
class CorridaFallida : public ResumenInstalacion, public ::testing::WithParamInterface<Caso> {
public:
    // Another program holds the database with `begin` for as long as the run lasts.
    void bloquea(const char *begin)
    {
        // The holder keeps the database under `begin` until suelta or TearDown resets it.
        m_otro = std::make_unique<LockHolder>(databasePath(), QString::fromLatin1(begin));
        ASSERT_TRUE(m_otro->ok());
    }
    void suelta() { m_otro.reset(); }
    void ejecuta(const QString &sql) { database()->Execute(sql); }
    void danaCasillas()
    {
        // Overwrites the root page of table DET while the database is open, so the box query meets
        // a damaged file.
        ASSERT_TRUE(damaged::overwritePageWhileOpen(databasePath(), damaged::rootPage(databasePath(), QStringLiteral("DET"))));
    }
    void sinCarpetaTmp() { ASSERT_TRUE(QDir(folder() + QStringLiteral("TMP")).removeRecursively()); }
    void trazaImposible()
    {
        ASSERT_TRUE(QFile::remove(traza()));
        // A folder under the trace file's name makes writing the trace fail.
        ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Trace.txt")));
    }
    QString danada() const { return db::standardText(db::err::Damaged, {databasePath()}); }
    using ResumenInstalacion::traza;

protected:
    // Releasing the other hold here also covers a test that stopped before calling suelta.
    void TearDown() override
    {
        m_otro.reset();
        ResumenInstalacion::TearDown();
    }

private:
    std::unique_ptr<LockHolder> m_otro;
};

const QString kBloqueada = QStringLiteral("Could not update; currently locked. (3218)");

// Each case pairs a failure with the start of the line it must produce. The two lock cases differ
// only in `begin`: EXCLUSIVE fails at the header query, and IMMEDIATE fails only when the report
// is registered.
const Caso kCasos[] = {
    {"cabecera_bloqueada", [](CorridaFallida &c) { c.bloquea("BEGIN EXCLUSIVE"); },
     [](CorridaFallida &) { return QStringLiteral("quenor: Consulta de la cabecera: ") + kBloqueada; }},
    {"casillas_danadas", [](CorridaFallida &c) { c.danaCasillas(); },
     [](CorridaFallida &c) { return QStringLiteral("quenor: Consulta de las casillas: ") + c.danada() + QStringLiteral(" (3049)"); }},
    {"casilla_sin_importe", [](CorridaFallida &c) { c.ejecuta(QStringLiteral("UPDATE DET SET I_VALOR='doce mil' WHERE CASILLA='180'")); },
     [](CorridaFallida &) { return QStringLiteral("quenor: Casilla 180: Type mismatch: 'doce mil' (13)"); }},
    {"sin_tabla_de_contribuyentes", [](CorridaFallida &c) { c.ejecuta(QStringLiteral("DROP TABLE CONT")); },
     [](CorridaFallida &) { return QStringLiteral("quenor: Reporte RPJ015, RAZON SOCIAL: "); }},
    {"traza_imposible", [](CorridaFallida &c) { c.trazaImposible(); },
     [](CorridaFallida &c) { return QStringLiteral("quenor: Trace.txt: Path/File access error: ") + c.traza(); }},
    {"registro_bloqueado", [](CorridaFallida &c) { c.bloquea("BEGIN IMMEDIATE"); },
     [](CorridaFallida &) { return QStringLiteral("quenor: Reporte RPJ015: ") + kBloqueada; }},
    {"sin_carpeta_tmp", [](CorridaFallida &c) { c.sinCarpetaTmp(); },
     [](CorridaFallida &) { return QStringLiteral("quenor: Copia en TMP ") + kBase + QStringLiteral(".TXT: Path not found: "); }},
};

// A first, good run leaves one registered report and three files in RPT; the declaration is then
// changed, so an overwrite by the second run would show.
TEST_P(CorridaFallida, DejaElResumenAnteriorComoEstaba)
{
    const Caso &caso = GetParam();
    agregaCabecera(Cabecera());
    agregaCasillas({{"146", "12345"}, {"180", "12000"}, {"165", "37"}, {"181", "36"}});
    ASSERT_EQ(corre(), 0) << textos().join(u'\n').toStdString();
    const QStringList registrados = spool();
    const QStringList enRpt = archivos(folder() + QStringLiteral("RPT"));
    ASSERT_EQ(registrados.size(), 1);
    ASSERT_EQ(enRpt.size(), 3);
    cambiaDeclaracion();

    // The second run, as quenor's entry runs it once the database is open.
    resumen::Estado() = resumen::EstadoResumen();
    // A short busy timeout of 300 makes a locked database fail instead of waiting.
    ASSERT_TRUE(resumen::LeeConfiguracionResumen());
    core::gdbDatos->setBusyTimeout(300);
    caso.falla(*this);
    // An assertion failing inside falla ends the test here, before the run.
    if (HasFatalFailure())
        return;
    // Taken after falla, so what falla itself removed, such as the TMP folder, is not counted as a
    // change made by the run.
    const QStringList antes = salidas();
    const int estado = resumen::CorreResumen(kArgumento);
    // The database is closed and the lock released before the checks, and before TearDown.
    core::gdbDatos.reset();
    suelta();

    EXPECT_EQ(estado, 1);
    EXPECT_EQ(textos().size(), 1) << textos().join(u'\n').toStdString();
    // The guard keeps textos()[0] from being read when the run printed nothing, a case the count
    // check above already reports.
    if (!textos().isEmpty()) {
        EXPECT_TRUE(textos()[0].startsWith(caso.linea(*this))) << textos()[0].toStdString();
    }
    EXPECT_EQ(salidas(), antes);
    EXPECT_EQ(archivos(folder() + QStringLiteral("RPT")), enRpt) << "no report, no temporary";
    EXPECT_EQ(spool(), registrados);
}

// Each instance is named after its case's nombre.
INSTANTIATE_TEST_SUITE_P(Casos, CorridaFallida, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

} // namespace
