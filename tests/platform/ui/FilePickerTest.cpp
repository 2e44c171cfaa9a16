/*
 * Checks the folder-browsing widget against a small tree that is built fresh in a temporary folder
 * for each test. The fixture creates two visible subfolders, one hidden subfolder, one nested
 * subfolder and three empty files. It also installs the widget's folder-failure hook so that every
 * failure is recorded in order. Each test first opens a folder with setPath and then reads the
 * drive list, the folder list, the file names and the current file. Along the way it exercises
 * patterns, refresh, mouse navigation and the failure paths.
 */
#include "platform/ui/FilePicker.h"

#include "tests/support/ArchivosEspeciales.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// One call of the folder-failure hook: the folder that was asked for, the error number and the
// description.
struct Fallo {
    QString carpeta;
    int numero;
    QString descripcion;
};

class FilePickerTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body. The hook is installed last, so nothing done during
    // setup can reach it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // cleanPath drops any trailing slash, so this string can be compared directly with
        // picker.path().
        raiz = QDir::cleanPath(dir.path());
        for (const char *sub : {"beta", "Alfa", ".oculta", "beta/honda"})
            ASSERT_TRUE(QDir(raiz).mkpath(QLatin1String(sub)));
        for (const char *f : {"0971205123456712004.TXT", "otro.txt", "beta/datos.ZIP"})
            escribe(QLatin1String(f));
        // The hook appends every failure, so tests can check both how many failures came and the
        // last error number.
        picker.setFolderFailure([this](const QString &c, int n, const QString &d) { fallos.push_back({c, n, d}); });
    }

    // Creates an empty file, which is closed when the QFile goes out of scope. An ASSERT in a
    // helper returns only from the helper, so the calling test goes on.
    void escribe(const QString &nombre)
    {
        QFile f(raiz + u'/' + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // The item texts are trimmed so that the comparisons ignore any blanks around the folder
    // names.
    QStringList carpetas() const
    {
        QStringList l;
        for (int i = 0; i < picker.folderList()->count(); ++i)
            l << picker.folderList()->item(i)->text().trimmed();
        return l;
    }

    // Members are destroyed in reverse order, so the picker goes before the temporary folder and
    // its contents are removed.
    QTemporaryDir dir;
    QString raiz;
    ui::FilePicker picker;
    std::vector<Fallo> fallos;
};

TEST_F(FilePickerTest, LaUnidadEsLaRaizYLasCarpetasSonAncestrosYSubcarpetas)
{
    // Before any folder is opened, there is one drive and the file list is disabled.
    ASSERT_EQ(picker.driveList()->count(), 1);
    EXPECT_EQ(picker.driveList()->itemText(0), QStringLiteral("/"));
    EXPECT_FALSE(picker.fileList()->isEnabled());

    QSignalSpy cambios(&picker, &ui::FilePicker::pathChanged);
    // A trailing slash is normalised away, and the first successful open emits pathChanged exactly
    // once.
    ASSERT_TRUE(picker.setPath(raiz + QStringLiteral("/")));
    EXPECT_EQ(picker.path(), raiz);
    ASSERT_EQ(cambios.count(), 1);
    EXPECT_EQ(cambios[0][0].toString(), raiz);

    const QStringList l = carpetas();
    // For example, a root of "/tmp/x1" has two slashes, so niveles is 3 ("/", "tmp", "x1"). The
    // list then holds 5 items, and the current row is 2.
    const int niveles = raiz.count(u'/') + 1; // "/" and each component
    ASSERT_EQ(l.size(), niveles + 2) << l.join(u',').toStdString();
    EXPECT_EQ(l.first(), QStringLiteral("/"));
    EXPECT_EQ(l[niveles - 1], raiz.section(u'/', -1));
    // Subfolders sorted ignoring case; hidden ones left out.
    EXPECT_EQ(l.mid(niveles), (QStringList{"Alfa", "beta"}));
    EXPECT_EQ(picker.folderList()->currentRow(), niveles - 1);

    // The same folder again changes nothing.
    ASSERT_TRUE(picker.setPath(raiz));
    EXPECT_EQ(cambios.count(), 1);
}

TEST_F(FilePickerTest, ElPatronIgnoraMayusculas)
{
    ASSERT_TRUE(picker.setPath(raiz));
    EXPECT_EQ(picker.fileNames(), (QStringList{"0971205123456712004.TXT", "otro.txt"}));
    // Matching ignores case, and a single match becomes the current file.
    picker.setPattern(QStringLiteral("0971205123456712004.txt"));
    EXPECT_EQ(picker.fileNames(), QStringList{"0971205123456712004.TXT"});
    EXPECT_EQ(picker.currentFile(), QStringLiteral("0971205123456712004.TXT"));
    // A semicolon separates alternative patterns. Here only "otro.txt" matches, through "OTRO.*".
    picker.setPattern(QStringLiteral("*.zip;OTRO.*"));
    EXPECT_EQ(picker.fileNames(), QStringList{"otro.txt"});
    // The pattern is kept when the folder changes, so "*.zip" picks up "datos.ZIP" in beta.
    ASSERT_TRUE(picker.setPath(raiz + QStringLiteral("/beta")));
    EXPECT_EQ(picker.currentFile(), QStringLiteral("datos.ZIP"));
    EXPECT_EQ(picker.currentFilePath(), raiz + QStringLiteral("/beta/datos.ZIP"));

    // A file written later shows after a refresh.
    picker.setPattern(QStringLiteral("nuevo.zip"));
    // When nothing matches, both the name and the full path of the current file are empty.
    EXPECT_EQ(picker.currentFile(), QString());
    EXPECT_EQ(picker.currentFilePath(), QString());
    escribe(QStringLiteral("beta/NUEVO.zip"));
    // The folder is read again only on refresh, so the file written just before appears now.
    picker.refresh();
    EXPECT_EQ(picker.currentFile(), QStringLiteral("NUEVO.zip"));
}

TEST_F(FilePickerTest, SoloSeListanArchivosRegulares)
{
    // A FIFO, a link to a device and a broken link are no files to import; a link to a
    // regular file is one.
    ASSERT_TRUE(especial::crea(especial::Tipo::Fifo, raiz + QStringLiteral("/fifo.txt")));
    ASSERT_TRUE(especial::crea(especial::Tipo::EnlaceACero, raiz + QStringLiteral("/cero.txt")));
    // "nada.txt" does not exist, so this link is broken.
    ASSERT_TRUE(QFile::link(raiz + QStringLiteral("/nada.txt"), raiz + QStringLiteral("/roto.txt")));
    ASSERT_TRUE(QFile::link(raiz + QStringLiteral("/otro.txt"), raiz + QStringLiteral("/enlace.txt")));
    ASSERT_TRUE(picker.setPath(raiz));
    // The link to a regular file is listed under its own name, sorted among the other files.
    EXPECT_EQ(picker.fileNames(), (QStringList{"0971205123456712004.TXT", "enlace.txt", "otro.txt"}));
    // A pattern that names only the special entries leaves no current file.
    picker.setPattern(QStringLiteral("cero.txt;fifo.txt"));
    EXPECT_EQ(picker.currentFile(), QString());
}

TEST_F(FilePickerTest, DobleClicAbreLaCarpeta)
{
    ASSERT_TRUE(picker.setPath(raiz));
    // The list must be shown and given a size before visualItemRect gives usable coordinates for
    // the clicks.
    picker.resize(400, 300);
    picker.show();
    QListWidget *lista = picker.folderList();
    // The subfolders come last and are sorted as Alfa, beta, so the last row is beta.
    QListWidgetItem *beta = lista->item(lista->count() - 1);
    ASSERT_EQ(beta->text().trimmed(), QStringLiteral("beta"));
    const QPoint centro = lista->visualItemRect(beta).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    // A single click comes before the double click, as it would with a real mouse.
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
    EXPECT_EQ(picker.path(), raiz + QStringLiteral("/beta"));
    EXPECT_EQ(carpetas().last(), QStringLiteral("honda"));
    // A single click only selects.
    QListWidgetItem *arriba = lista->item(0);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(arriba).center());
    EXPECT_EQ(picker.path(), raiz + QStringLiteral("/beta"));
}

TEST_F(FilePickerTest, UnaCarpetaQueNoSeAbreVaAlGanchoYLasListasVuelven)
{
    ASSERT_TRUE(picker.setPath(raiz + QStringLiteral("/beta")));
    QSignalSpy cambios(&picker, &ui::FilePicker::pathChanged);

    // Gone meanwhile: the hook has 76, the lists show the folder opened last.
    ASSERT_TRUE(QDir(raiz + QStringLiteral("/beta/honda")).removeRecursively());
    // The list no longer contains honda, so the folder that was open is read again from disk after
    // the failure.
    EXPECT_FALSE(picker.setPath(raiz + QStringLiteral("/beta/honda")));
    ASSERT_EQ(fallos.size(), 1u);
    EXPECT_EQ(fallos[0].carpeta, raiz + QStringLiteral("/beta/honda"));
    EXPECT_EQ(fallos[0].numero, ui::FilePicker::PathNotFound);
    EXPECT_EQ(picker.path(), raiz + QStringLiteral("/beta"));
    EXPECT_FALSE(carpetas().contains(QStringLiteral("honda")));
    // A failed open emits no pathChanged.
    EXPECT_EQ(cambios.count(), 0);

    // A file is no folder.
    EXPECT_FALSE(picker.setPath(raiz + QStringLiteral("/otro.txt")));
    EXPECT_EQ(fallos.back().numero, ui::FilePicker::PathNotFound);

    if (geteuid() != 0) { // root reads every folder
        const QString cerrada = raiz + QStringLiteral("/Alfa");
        // Removing every permission makes the folder unreadable. The permissions are restored for
        // the owner once the failure has been checked.
        QFile::setPermissions(cerrada, QFile::Permissions());
        EXPECT_FALSE(picker.setPath(cerrada));
        EXPECT_EQ(fallos.back().numero, ui::FilePicker::AccessError);
        QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // After all these failures, the folder that was open before is still the current one.
    EXPECT_EQ(picker.path(), raiz + QStringLiteral("/beta"));
}

} // namespace
