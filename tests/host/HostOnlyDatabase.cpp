/*
 * Creates a fresh host-only database in a temporary folder before each test and closes it after
 * the test.
 */
#include "tests/host/HostOnlyDatabase.h"

#include "host/HostRows.h"
#include "host/HostSchema.h"

void HostOnlyDatabase::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_database = db::Database::create(m_dir.filePath("host.db"));
    host::createHostTables(*m_database);
    host::addMissingRows(*m_database, host::hostRows());
}

void HostOnlyDatabase::TearDown()
{
    if (m_database)
        m_database->Close();
    m_database.reset();
}
