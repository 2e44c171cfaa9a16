/*
 * Drives core::ImportacionTexto over a file written per test into a one-column table seeded with
 * 'ANTES', so each test can tell whether the run's reset stood or was undone. A run first applies
 * its passes of line checks, then the Etapas steps: antes empties the table, linea writes each
 * line, and trasChequeos and alFinal hook in around the end. The tests cover a completed run, a
 * check's refusal with its message, a missing file, a handler that stops, an engine error, a
 * failing last step, and names that are not regular files while another program holds the write
 * lock.
 */
#include "core/data/ImportacionTexto.h"
#include "platform/db/JetError.h"
#include "platform/db/Sql.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "tests/core/CoreInstalacion.h"
#include "tests/support/ArchivosEspeciales.h"
#include "tests/support/LockHolder.h"

#include <QDir>
#include <QFile>

namespace {

// Fixture over CoreInstalacion, which supplies database(), folder() and the recorded mensajes;
// ruta is the data file that archivo writes and most runs read.
class ImportacionTexto : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        // After a fatal failure in the base setup there may be no usable database, so the setup
        // stops before creating the table.
        if (HasFatalFailure())
            return;
        // The column takes at most 40 characters; the engine-error test relies on that limit with
        // a 51-character line.
        database()->Execute(QStringLiteral("CREATE TABLE PRUEBA (N TEXT(40))"));
        // Every undone run must leave this seed row behind, and a completed run's reset removes
        // it.
        database()->Execute(QStringLiteral("INSERT INTO PRUEBA VALUES ('ANTES')"));
        ruta = folder() + QStringLiteral("DATOS.TXT");
    }

    void archivo(const QByteArray &bytes)
    {
        // Opening write-only replaces what the file held, so each call leaves exactly these bytes;
        // an empty array leaves an empty file.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QStringList filas() const
    {
        QStringList l;
        // Sorted by N so comparisons do not depend on insert order: 'uno|', 'Determinación|',
        // 'tres|' come back as Determinación|, tres|, uno|.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT N FROM PRUEBA ORDER BY N"), db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            l << rs->field(0).toString();
        return l;
    }

    // Empties the table, then writes each line: the shape of an import's reset and load.
    core::ImportacionTexto::Etapas carga(QStringList *vistas = nullptr)
    {
        core::ImportacionTexto::Etapas e;
        // Both statements pass dbFailOnError so that a refused write surfaces as an error, as the
        // third-line test expects of a 51-character value.
        e.antes = [this] { database()->Execute(QStringLiteral("DELETE * FROM PRUEBA"), db::dbFailOnError); };
        // When vistas is given each line is logged as 'number:text', numbered from 1, so tests see
        // which lines reached loading; returning true lets the run go on.
        e.linea = [this, vistas](int n, const QString &l) {
            if (vistas)
                vistas->append(QString::number(n) + u':' + l);
            database()->Execute(QStringLiteral("INSERT INTO PRUEBA VALUES (") + db::sqlQuote(l) + u')',
                                db::dbFailOnError);
            return true;
        };
        return e;
    }

    static core::ReglaArchivo termina(const QString &texto)
    {
        // Accepts a line whose trimmed text ends in '|'; a refusal uses texto with style 16.
        // 'a|b|x' fails it, 'a|b| ' passes.
        return {[](const QString &l) { return l.trimmed().endsWith(u'|'); }, texto, 16, QStringLiteral("Termina")};
    }
    static core::ReglaArchivo dos(const QString &texto)
    {
        // CuentaSeparadores stops one past its limit, so == 2 means exactly two separators: 'a|b|'
        // and 'a|b|x' pass, while 'a|b|c|' (counted 3) and an empty line (0) are refused with
        // style 48.
        return {[](const QString &l) { return core::CuentaSeparadores(l, 2) == 2; }, texto, 48, QStringLiteral("Dos")};
    }

    QString ruta;
};

// CortaCampos keeps the text before each '|' and drops what follows the last one; maximo 0 sets no
// limit, 2 stops after two fields, and a line without '|' yields none.
TEST(CortaCampos, ElTextoAntesDeCadaSeparador)
{
    struct Caso {
        const char *linea;
        int maximo;
        QStringList campos;
    } casos[] = {
        {"a|b|c|", 0, {"a", "b", "c"}},
        {"a|b|c|resto", 0, {"a", "b", "c"}},
        {"|| x |", 0, {"", "", " x "}},
        {"a|b|c|d|", 2, {"a", "b"}},
        {"sin", 0, {}},
        {"", 0, {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(core::CortaCampos(QLatin1String(c.linea), c.maximo), c.campos) << c.linea;
    // With limit 9 the true count 3 is reported; with limit 2, '||||' reports 3, one past the
    // limit, not 4.
    EXPECT_EQ(core::CuentaSeparadores(QStringLiteral("|||"), 9), 3);
    EXPECT_EQ(core::CuentaSeparadores(QStringLiteral("||||"), 2), 3);
    EXPECT_EQ(core::CuentaSeparadores(QString(), 2), 0);
}

TEST_F(ImportacionTexto, UnaCorridaCompletaConfirmaYLeeComoElSistema)
{
    // CR LF and LF mixed, code page 1252, a final line end adds no line; the name ignores case.
    archivo("uno|\r\nDeterminaci\xf3n|\ntres|\r\n");
    QStringList vistas;
    core::ImportacionTexto imp(*database(), folder() + QStringLiteral("datos.txt"));
    imp.agregaPasada({termina(QStringLiteral("x"))});
    bool chequeado = false;
    auto e = carga(&vistas);
    // Records that the step after the checks ran; a completed run must call it.
    e.trasChequeos = [&] { chequeado = true; };
    const auto r = imp.ejecuta(e);
    EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::Completa);
    // Three lines, not four: the trailing CR LF ends the third line without opening another.
    EXPECT_EQ(r.lineas, 3);
    EXPECT_TRUE(chequeado);
    // Each line reaches linea without its CR or LF, numbered from 1.
    EXPECT_EQ(vistas, (QStringList{"1:uno|", QStringLiteral("2:Determinación|"), "3:tres|"}));
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("Determinación|"), "tres|", "uno|"}));
    EXPECT_TRUE(mensajes.empty());

    // An empty file is a completed run too: the reset stands.
    archivo("");
    // antes still runs on an empty file, so the three rows loaded above are removed and nothing
    // replaces them.
    EXPECT_EQ(imp.ejecuta(carga()).fin, core::ImportacionTexto::Fin::Completa);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(ImportacionTexto, UnRechazoDeshaceAntesDelMensajeQueNombraArchivoYLinea)
{
    struct Caso {
        QByteArray contenido;
        int linea;
        const char *texto;
        int estilo;
    } casos[] = {
        // Each pass reads the whole file before the next one starts.
        {"a|b|\r\na|b|x\r\na|b|c|\r\n", 3, "dos separadores", 48},
        {"a|b|\r\na|b|x\r\n", 2, "termina", 16},
        {"a|b|\r\n\r\n", 2, "dos separadores", 48},
    };
    for (const Caso &c : casos) {
        archivo(c.contenido);
        mensajes.clear();
        QStringList vistasEnMensaje;
        // The message function snapshots the table at the moment the message shows, which lets the
        // test prove the rollback came first.
        core::setFuncionMensaje([&](const QString &texto, int estilo, const QString &titulo) {
            mensajes.push_back({texto, estilo, titulo});
            vistasEnMensaje = filas();
            return 1;
        });
        core::ImportacionTexto imp(*database(), ruta);
        // Passes run in the order added: the separator count, then the line ending.
        imp.agregaPasada({dos(QStringLiteral("dos separadores"))});
        imp.agregaPasada({termina(QStringLiteral("termina"))});
        QStringList vistas;
        const auto r = imp.ejecuta(carga(&vistas));
        EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::Rechazada) << c.contenido.constData();
        EXPECT_EQ(r.lineaRechazada, c.linea) << c.contenido.constData();
        // No line reaches linea when a check refuses, since checking ends before any loading.
        EXPECT_TRUE(vistas.isEmpty());
        ASSERT_EQ(mensajes.size(), 1u);
        // The message is the check's text, a line break, the path as given, then ' - Línea ' and
        // the 1-based number, e.g. 'termina', break, ruta, ' - Línea 2'.
        EXPECT_EQ(mensajes[0].texto, QLatin1String(c.texto) + QStringLiteral("\n") + ruta + QStringLiteral(" - Línea ")
                                         + QString::number(c.linea));
        EXPECT_EQ(mensajes[0].estilo, c.estilo);
        // The reset was undone before the message showed.
        EXPECT_EQ(vistasEnMensaje, QStringList{"ANTES"});
    }
}

TEST_F(ImportacionTexto, SinArchivoDetenidaYFallidaDejanTodoComoEstaba)
{
    // The folder NOHAY does not exist, so the file cannot open; the run ends SinArchivo and the
    // seed row stays.
    core::ImportacionTexto sinArchivo(*database(), folder() + QStringLiteral("NOHAY/DATOS.TXT"));
    auto r = sinArchivo.ejecuta(carga());
    EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::SinArchivo);
    EXPECT_EQ(r.error.numero, 53);
    EXPECT_EQ(filas(), QStringList{"ANTES"});

    archivo("a|\nb|\nc|\n");
    core::ImportacionTexto imp(*database(), ruta);
    auto e = carga();
    // Keeps the original writer so the wrapper can count lines and still insert them.
    const auto escribe = e.linea;
    int leidas = 0;
    e.linea = [&](int n, const QString &l) {
        ++leidas;
        escribe(n, l);
        // Returning false stops the run: the first data line returns true, the second false, so
        // two lines are read, the third never is, and both inserts are undone.
        return n < 2;
    };
    r = imp.ejecuta(e);
    EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::Detenida);
    EXPECT_EQ(leidas, 2);
    EXPECT_EQ(filas(), QStringList{"ANTES"});

    // A value too long for its column at the third line: the engine's error, all undone.
    archivo("a|\nb|\n" + QByteArray(50, 'x') + "|\n");
    r = imp.ejecuta(carga());
    EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::Fallida);
    // The result carries the engine's own error number.
    EXPECT_EQ(r.error.numero, db::err::FieldTooSmall);
    EXPECT_EQ(filas(), QStringList{"ANTES"});

    // The last step before the commit can still undo the run.
    archivo("a|\n");
    e = carga();
    // The number 75 thrown here must come back unchanged in r.error.
    e.alFinal = [] { throw vb::RuntimeError(75, QStringLiteral("Path/File access error")); };
    r = imp.ejecuta(e);
    EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::Fallida);
    EXPECT_EQ(r.error.numero, 75);
    EXPECT_EQ(filas(), QStringList{"ANTES"});
    EXPECT_TRUE(mensajes.empty());
    // No transaction is left open after any of the failures above.
    EXPECT_EQ(database()->transactionDepth(), 0);
}

TEST_F(ImportacionTexto, LoQueNoEsUnArchivoSeJuzgaAntesDeTomarLaBase)
{
    // Another program holds the write lock all along: what stands under the name is judged
    // before the run asks for the lock, so it answers at once and none of its steps run.
    for (const especial::Tipo t : especial::kTodos) {
        SCOPED_TRACE(especial::nombre(t));
        // especial::crea puts an object of kind t under ruta before each run.
        ASSERT_TRUE(especial::crea(t, ruta));
        mensajes.clear();
        core::ImportacionTexto imp(*database(), ruta);
        imp.agregaPasada({termina(QStringLiteral("termina"))});
        // Sets the title of the too-large message, checked below.
        imp.tituloArchivoGrande(QStringLiteral("Importar"));
        QStringList pasos;
        core::ImportacionTexto::Etapas e;
        e.antes = [&] { pasos << QStringLiteral("antes"); };
        e.linea = [&](int, const QString &) { pasos << QStringLiteral("linea"); return true; };
        core::ImportacionTexto::Resultado r;
        {
            // Another connection holds the write lock throughout the run; the braces release it
            // before the checks.
            LockHolder otro(databasePath(), QStringLiteral("BEGIN IMMEDIATE"));
            ASSERT_TRUE(otro.ok());
            especial::Plazo plazo(especial::nombre(t));
            r = imp.ejecuta(e);
        }
        if (t == especial::Tipo::Grande) {
            // Refused unread, as a whole-file check refuses, naming the file.
            EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::Rechazada);
            // Zero marks a refusal of the whole file rather than of a numbered line.
            EXPECT_EQ(r.lineaRechazada, 0);
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].texto,
                      QStringLiteral("El archivo es demasiado grande para importarlo (más de 64 MB).\n") + ruta);
            EXPECT_EQ(mensajes[0].estilo, 16);
            EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Importar"));
        } else {
            // Anything but a regular file is a missing file.
            EXPECT_EQ(r.fin, core::ImportacionTexto::Fin::SinArchivo);
            EXPECT_EQ(r.error.numero, 53);
            EXPECT_TRUE(mensajes.empty());
        }
        EXPECT_TRUE(pasos.isEmpty()) << pasos.join(u',').toStdString();
        EXPECT_EQ(database()->transactionDepth(), 0);
        // Nothing held afterwards: another program writes.
        LockHolder despues(databasePath(), QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_TRUE(despues.ok());
    }
    EXPECT_EQ(filas(), QStringList{"ANTES"});
}

} // namespace
