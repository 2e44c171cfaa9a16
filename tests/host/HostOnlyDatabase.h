#pragma once
// A database holding the host's tables and sample rows and nothing else: what the host
// leaves before the table installer runs.

#include "platform/db/Database.h"
#include "tests/support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class HostOnlyDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::shared_ptr<db::Database> &database() const { return m_database; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<db::Database> m_database;
};
