// The programs' open of the shared database (tarvin's and quenor's): a page damaged
// anywhere in the installed file, one the program would read or one it never reads, is
// refused at the open with the connection's message, and the file is left as it is.

#include "core/data/Configuracion.h"
#include "platform/db/JetError.h"
#include "tests/core/CoreInstalacion.h"
#include "tests/support/DamagedFile.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

namespace {

// The pages of the file's free list: nothing reads them, so damage there harms nothing.
QSet<int> paginasLibres(const QByteArray &archivo)
{
    auto entero = [&](qint64 en) {
        return en + 4 <= archivo.size() ? int(qFromBigEndian<quint32>(archivo.constData() + en)) : 0;
    };
    QSet<int> libres;
    for (int tronco = entero(32); tronco > 0 && !libres.contains(tronco);
         tronco = entero(qint64(tronco - 1) * damaged::kPageSize)) {
        libres << tronco;
        const qint64 inicio = qint64(tronco - 1) * damaged::kPageSize;
        for (int i = 0; i < entero(inicio + 4); ++i)
            libres << entero(inicio + 8 + 4 * i);
    }
    return libres;
}

class Conexion : public CoreInstalacion {};

TEST_F(Conexion, UnaPaginaDanadaEnCualquierLugarSeRechazaAlAbrir)
{
    database()->Close();
    core::gdbDatos.reset();
    const QString sana = folder() + QStringLiteral("sana.db");
    ASSERT_TRUE(QFile::copy(databasePath(), sana));
    const QByteArray original = damaged::bytes(sana);
    const int paginas = int(original.size() / damaged::kPageSize);
    const QSet<int> libres = paginasLibres(original);
    ASSERT_GT(paginas, 50);
    core::gsRutaBD = folder() + QStringLiteral("danada.db");
    const QString texto = db::standardText(db::err::Damaged, {core::gsRutaBD}) + QStringLiteral("\n 3049");
    int probadas = 0;
    // Every page but the free ones; the first keeps the file's header, which the open reads.
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (libres.contains(pagina))
            continue;
        SCOPED_TRACE(pagina);
        QFile::remove(core::gsRutaBD);
        ASSERT_TRUE(QFile::copy(sana, core::gsRutaBD));
        ASSERT_TRUE(damaged::overwritePage(core::gsRutaBD, pagina, pagina == 1 ? 100 : 0));
        const QByteArray antes = damaged::bytes(core::gsRutaBD);
        mensajes.clear();
        EXPECT_FALSE(core::ConectaBaseDatos());
        EXPECT_EQ(core::gdbDatos, nullptr);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Error de Conección"));
        EXPECT_EQ(mensajes[0].texto, texto);
        EXPECT_EQ(damaged::bytes(core::gsRutaBD), antes);
        ++probadas;
    }
    EXPECT_GT(probadas, paginas / 2);

    // The sound file opens.
    core::gsRutaBD = sana;
    mensajes.clear();
    EXPECT_TRUE(core::ConectaBaseDatos());
    EXPECT_TRUE(mensajes.empty());
    core::gdbDatos.reset();
}

} // namespace
