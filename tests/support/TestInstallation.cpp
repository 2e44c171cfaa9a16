/*
 * SetUp saves WINDIR, points it into the temporary folder, builds the installation and opens its
 * database; TearDown closes the database and restores WINDIR as it was, unset included.
 */
#include "tests/support/TestInstallation.h"

#include <QDir>

void TestInstallation::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_hadWindir = qEnvironmentVariableIsSet("WINDIR");
    m_oldWindir = qgetenv("WINDIR");
    const QString root = m_dir.path() + QStringLiteral("/inst");
    qputenv("WINDIR", QDir(root).filePath(QStringLiteral("windows")).toLocal8Bit());
    try {
        m_inst = host::DemoInstallation::build(root);
        m_database = db::Database::open(m_inst.databasePath);
    } catch (const std::exception &e) {
        FAIL() << "building the test installation failed: " << e.what();
    }
}

void TestInstallation::TearDown()
{
    if (m_database)
        m_database->Close();
    m_database.reset();
    if (m_hadWindir)
        qputenv("WINDIR", m_oldWindir);
    else
        qunsetenv("WINDIR");
}
