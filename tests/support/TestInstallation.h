#pragma once
// The shared fixture: a fresh installation in a temporary folder, built by the same
// function as the demo, with WINDIR pointing at its Windows directory for the test.
//
//   class MyTest : public TestInstallation {};
//   TEST_F(MyTest, Something) { auto rs = database()->OpenRecordset("SELECT * FROM CONT"); … }

#include "host/DemoInstallation.h"
#include "platform/db/Database.h"
#include "tests/support/QtPrinters.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TestInstallation : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const QString &folder() const { return m_inst.folder; }             // ends with "/"
    const QString &settingsPath() const { return m_inst.settingsPath; } // ZAVIN.INI
    const QString &databasePath() const { return m_inst.databasePath; }
    const std::shared_ptr<db::Database> &database() const { return m_database; }

private:
    QTemporaryDir m_dir;
    host::DemoInstallation m_inst;
    std::shared_ptr<db::Database> m_database;
    QByteArray m_oldWindir;
    bool m_hadWindir = false;
};
