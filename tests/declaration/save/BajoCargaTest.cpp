// Grabar beside another program that holds the database, and on a full disk: the save waits for
// a short lock, and a lock that lasts or a disk that fills shows the error, writes nothing and
// leaves the form as it was, so that the user can save again.

#include "tests/declaration/save/GrabarFixture.h"
#include "tests/support/LockHolder.h"

#include <QElapsedTimer>
#include <sqlite3.h>

namespace {
using llena::kRazon;
using llena::kRuc;

long pragma(db::Database &base, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(base.handle(), sql, -1, &st, nullptr);
    const long v = sqlite3_step(st) == SQLITE_ROW ? long(sqlite3_column_int64(st, 0)) : -1;
    sqlite3_finalize(st);
    return v;
}
} // namespace

class BajoCarga : public GrabarFixture {
protected:
    // The save refused with `texto` under "Error": nothing written, the form open, dirty and as typed.
    void esperaRechazo(Frm869 &f, const std::map<QString, QStringList> &antes, const QString &texto)
    {
        grabar(f);
        ASSERT_EQ(mensajes.size(), 1u) << textos().join(u'\n').toStdString();
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(mensajes[0].text, texto);
        EXPECT_EQ(mensajes[0].style, ui::vbOKOnly + ui::vbCritical);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.AlgunCambio);
        EXPECT_EQ(f.boxText(300), QStringLiteral("777"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(database()->transactionDepth(), 0);
        EXPECT_TRUE(todas() == antes);
    }

    void esperaGrabado(Frm869 &f)
    {
        grabar(f);
        ASSERT_FALSE(mensajes.empty());
        EXPECT_TRUE(mensajes.back().text == kExito || mensajes.back().text == kInconsistente)
            << textos().join(u'\n').toStdString();
        EXPECT_FALSE(f.AlgunCambio);
    }
};

// The save reads the header before it writes: it takes the write lock first, so a lock held for
// a second is waited for, not refused.
TEST_F(BajoCarga, EsperaElBloqueoBreveDeOtroPrograma)
{
    llena::escribe(*database());
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.setBoxText(300, QStringLiteral("777"));
        LockHolder otro(databasePath(), QStringLiteral("BEGIN IMMEDIATE"), 1000);
        ASSERT_TRUE(otro.ok());
        QElapsedTimer t;
        t.start();
        esperaGrabado(f);
        EXPECT_GE(t.elapsed(), 500);
    });
    EXPECT_EQ(valor(QStringLiteral("300")), QStringLiteral("777"));
}

TEST_F(BajoCarga, UnBloqueoLargoMuestraElErrorYSePuedeReintentar)
{
    llena::escribe(*database());
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.setBoxText(300, QStringLiteral("777"));
        const auto antes = todas();
        database()->setBusyTimeout(300);
        {
            LockHolder otro(databasePath(), QStringLiteral("BEGIN IMMEDIATE"));
            ASSERT_TRUE(otro.ok());
            esperaRechazo(f, antes, QStringLiteral("Could not update; currently locked. (3218)"));
        }
        database()->setBusyTimeout(db::Database::defaultBusyTimeout());
        esperaGrabado(f);
    });
    EXPECT_EQ(valor(QStringLiteral("300")), QStringLiteral("777"));
}

// SQLite answers "full" once the file reaches max_page_count: the save is undone whole.
TEST_F(BajoCarga, DiscoLlenoDeshaceElGuardado)
{
    llena::escribe(*database());
    core::giOpcionMenu = 1;
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        f.setBoxText(300, QStringLiteral("777"));
        // The box rows to write need pages that the file has not got.
        database()->Execute(QStringLiteral("DELETE * FROM DET WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
        ASSERT_EQ(sqlite3_exec(database()->handle(), "VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
        const auto antes = todas();
        const long paginas = pragma(*database(), "PRAGMA page_count");
        pragma(*database(), qPrintable(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas)));
        esperaRechazo(f, antes, QStringLiteral("Not enough space on disk. (3026)"));
        pragma(*database(), "PRAGMA max_page_count = 1073741823");
        esperaGrabado(f);
    });
    EXPECT_EQ(valor(QStringLiteral("300")), QStringLiteral("777"));
}
