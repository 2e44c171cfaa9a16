// The seed corpora of the two imports' line parsers, each seed run once through a whole import
// (check pass, cutting, record rules, store, report) as RevisaImportacion checks it.

#include "core/data/Mensaje.h"
#include "tests/registers/ImportacionFixture.h"
#include "tests/registers/RevisaImportacion.h"

class Semillas : public Importaciones {
protected:
    void corre(const QString &subcarpeta, const QString &casilla)
    {
        // The windowless path: refusals go to the message function, not a box.
        core::setFuncionMensaje([](const QString &, int, const QString &) { return 1; });
        const QDir semillas(QStringLiteral(REGISTROS_SEMILLAS "/") + subcarpeta);
        const QStringList nombres = semillas.entryList(QDir::Files, QDir::Name);
        ASSERT_GE(nombres.size(), 8);
        for (const QString &n : nombres) {
            QFile f(semillas.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(n);
            EXPECT_EQ(revisa::RevisaImportacion(*database(), carpeta, ruc, casilla, f.readAll()), QString())
                << qPrintable(n);
        }
    }
};

TEST_F(Semillas, Retenciones)
{
    corre(QStringLiteral("retenciones"), QString());
}

TEST_F(Semillas, Casillas)
{
    corre(QStringLiteral("casillas"), QStringLiteral("303"));
}
