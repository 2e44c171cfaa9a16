#pragma once
// A database holding only the host's tables and rows, in an installation folder
// with its settings file and send-table file, for running the installer on.

#include "platform/db/Database.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class InstallerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // installer::install on the open database.
    QStringList install();
    // Module1::Main with the database closed meanwhile; its messages go to err.
    int run(QString &err);

    void writeSendTable(const QStringList &lines);
    void setSetting(const QString &key, const QString &value);

    // First column of the first row, as text ("<none>" when there is no row).
    QString value(const QString &sql);
    long count(const QString &sql);
    // Every table's columns, key and rows, as text, for comparing two states.
    QStringList snapshot(const QStringList &except = {});

    QTemporaryDir dir;
    QString folder;        // the installation folder, ending with "/"
    QString databasePath;
    std::shared_ptr<db::Database> db;

private:
    QByteArray m_oldWindir;
    bool m_hadWindir = false;
};
