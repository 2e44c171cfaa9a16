// Snapshots and dynasets: navigation, fields, the edit buffer, writes and
// transactions.

#include "DbFixture.h"

#include <sqlite3.h>

using namespace dbtest;
using db::DataType;
using db::Variant;

namespace {

// Each test gets a SPOOL table keyed on Archivo with three rows. Two rows share CodRep 'RPJ015'
// and all three have TIP_DOC_D 6, which later tests filter on.
class Recordsets : public DbTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so that db and exec are ready before the table is created.
        DbTest::SetUp();
        // Text(n) sizes and the Archivo key declared here are what the field-too-small and
        // duplicate-key checks below run against.
        exec("CREATE TABLE SPOOL (CodRep Text(6), Secuencia Text(6), Archivo Text(12), Fecha Date, "
             "Usuario Text(20), TIP_DOC_D Byte, Doc_id_d Text(15), CONSTRAINT PK_SPOOL PRIMARY KEY (Archivo))");
        // Only this row has a time of day. Date literals use # delimiters in month/day/year order:
        // #05/14/2004 10:30:00# reads back as 14 May 2004 10:30.
        exec("INSERT INTO SPOOL VALUES ('RPJ015', '000001', '00000001.PRN', #05/14/2004 10:30:00#, 'JUAN', 6, '20100066603')");
        exec("INSERT INTO SPOOL VALUES ('RPJ015', '000002', '00000002.PRN', #05/15/2004#, 'JUAN', 6, '20100066603')");
        exec("INSERT INTO SPOOL VALUES ('RPJ017', '000001', '00000003.PRN', #05/16/2004#, 'ANA', 6, '20100066604')");
    }
};

TEST_F(Recordsets, NavigationAndRecordCountAsDao)
{
    // Ordering by Archivo makes the positions follow 00000001, 00000002 and 00000003.
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL ORDER BY Archivo", db::dbOpenSnapshot);
    EXPECT_FALSE(rs->BOF());
    EXPECT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->RecordCount(), 1); // rows visited so far
    rs->MoveNext();
    EXPECT_EQ(rs->RecordCount(), 2);
    // MoveLast is what brings RecordCount to the full 3. A caller that needs the total of a
    // snapshot must move last first.
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->field("Archivo").toString(), QString("00000003.PRN"));
    // Moving past the last row sets EOF. After that, another MoveNext and any field read both
    // raise NoCurrentRecord rather than giving an empty value.
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), db::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->field(0); }), db::err::NoCurrentRecord);
    rs->MoveFirst();
    // MovePrevious from the first row lands on BOF, the mirror of the EOF case.
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    rs->MoveFirst();
    // AbsolutePosition is zero-based, so the first row is 0.
    EXPECT_EQ(rs->AbsolutePosition(), 0);

    // A query that matches nothing opens with BOF and EOF both true and a count of 0. Even
    // MoveLast raises on it.
    auto empty = db->OpenRecordset("SELECT * FROM SPOOL WHERE CodRep='NADA'", db::dbOpenSnapshot);
    EXPECT_TRUE(empty->BOF());
    EXPECT_TRUE(empty->EOF_());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { empty->MoveLast(); }), db::err::NoCurrentRecord);

    // A table recordset, unlike the snapshot above, reports all 3 rows without any move. It is
    // updatable and keeps its table's name.
    auto table = db->OpenRecordset("SPOOL", db::dbOpenTable); // a table's name opens the whole table
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_TRUE(table->updatable());
    EXPECT_EQ(table->tableName(), QString("SPOOL"));
    // An unknown name raises TableNotFound instead of opening an empty set.
    EXPECT_EQ(errorOf([&] { db->OpenRecordset("NADA"); }), db::err::TableNotFound);
}

TEST_F(Recordsets, FieldsByNameAndByOrdinalWithTypeAndSize)
{
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL ORDER BY Archivo", db::dbOpenSnapshot);
    // SELECT * keeps the declared column order, so the ordinals 0 to 6 follow the CREATE TABLE
    // list.
    ASSERT_EQ(rs->fieldCount(), 7);
    const char *names[] = {"CodRep", "Secuencia", "Archivo", "Fecha", "Usuario", "TIP_DOC_D", "Doc_id_d"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rs->fieldInfo(i).name, QString::fromUtf8(names[i]));
    // ordinalOf ignores case and gives -1 for an unknown name. field() raises ItemNotFound
    // instead, both for an unknown name and for ordinal 7, one past the last.
    EXPECT_EQ(rs->ordinalOf("tip_doc_d"), 5);
    EXPECT_EQ(rs->ordinalOf("nada"), -1);
    EXPECT_EQ(rs->fieldInfo(2).type, DataType::Text);
    // The size is the declared length from Text(12).
    EXPECT_EQ(rs->fieldInfo(2).size, 12);
    EXPECT_EQ(rs->fieldInfo(5).type, DataType::Byte);
    EXPECT_EQ(rs->fieldInfo(3).type, DataType::Date);
    // A value carries its column's declared type, so a Byte column reads back as Byte, not as a
    // wider integer.
    EXPECT_EQ(rs->field("TIP_DOC_D").type(), DataType::Byte);
    EXPECT_EQ(rs->field(5).toLongLong(), 6);
    EXPECT_EQ(rs->field("fecha").type(), DataType::Date);
    // Lookup by name ignores case here too, and the date keeps the 10:30 time it was inserted
    // with.
    EXPECT_EQ(rs->field("FECHA").toDateTime(), QDateTime(QDate(2004, 5, 14), QTime(10, 30)));
    // operator[] is another read by name that also ignores case.
    EXPECT_EQ((*rs)["codrep"].toString(), QString("RPJ015"));
    EXPECT_EQ(errorOf([&] { rs->field("nada"); }), db::err::ItemNotFound);
    EXPECT_EQ(errorOf([&] { rs->field(7); }), db::err::ItemNotFound);

    // Expression columns take the type of their values.
    auto ex = db->OpenRecordset("SELECT count(*) AS n, max(Archivo) AS m, 1.5 * 2 AS r FROM SPOOL", db::dbOpenSnapshot);
    // count(*) gives Long and max over a text column gives Text. 1.5 * 2 gives Double even though
    // its value, 3, is whole.
    EXPECT_EQ(ex->fieldInfo(0).type, DataType::Long);
    EXPECT_EQ(ex->fieldInfo(1).type, DataType::Text);
    EXPECT_EQ(ex->fieldInfo(2).type, DataType::Double);
    EXPECT_EQ(ex->field("n").toLongLong(), 3);
}

TEST_F(Recordsets, SnapshotIsReadOnly)
{
    // The updatable check comes before the edit-state check: on a snapshot, setField raises
    // NotUpdatable, not UpdateWithoutEdit.
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL", db::dbOpenSnapshot);
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(errorOf([&] { rs->AddNew(); }), db::err::NotUpdatable);
    EXPECT_EQ(errorOf([&] { rs->Edit(); }), db::err::NotUpdatable);
    EXPECT_EQ(errorOf([&] { rs->Delete(); }), db::err::NotUpdatable);
    EXPECT_EQ(errorOf([&] { rs->setField("Usuario", "X"); }), db::err::NotUpdatable);

    // A join, even as a dynaset, is read-only.
    auto join = db->OpenRecordset("SELECT A.Archivo, B.Usuario FROM SPOOL AS A, SPOOL AS B WHERE A.Archivo = B.Archivo");
    EXPECT_FALSE(join->updatable());
    EXPECT_EQ(errorOf([&] { join->AddNew(); }), db::err::NotUpdatable);
}

TEST_F(Recordsets, AddNewFillsAnEditBufferReadableBeforeUpdate)
{
    // The default open type gives a recordset that is updatable over this single table.
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL");
    ASSERT_TRUE(rs->updatable());
    // MoveLast first, so that before is the full 3 rather than the 1 visited row. After Update it
    // must be 4.
    rs->MoveLast();
    const long before = rs->RecordCount();
    rs->AddNew();
    EXPECT_TRUE(rs->editing());
    rs->setField("CodRep", "RPJ020");
    rs->setField("Secuencia", "000001");
    // setField matches names regardless of case, like field(). The ordinal 6 used below is
    // Doc_id_d.
    rs->setField("archivo", "00000004.PRN");
    // Seconds are included so that the raw check below can see the full stored text "2004-06-01
    // 08:05:09".
    rs->setField("Fecha", QDateTime(QDate(2004, 6, 1), QTime(8, 5, 9)));
    rs->setField("TIP_DOC_D", "6");        // a text into a Byte gives the number
    rs->setField(6, "20100066605");
    // The row check number reads the buffer before Update.
    EXPECT_EQ(rs->field("TIP_DOC_D").type(), DataType::Byte);
    EXPECT_EQ(rs->field("TIP_DOC_D").toLongLong(), 6);
    EXPECT_EQ(rs->field(2).toString(), QString("00000004.PRN"));
    EXPECT_TRUE(rs->field("Usuario").isNull());
    EXPECT_EQ(rs->field("Fecha").type(), DataType::Date);
    // Update writes the buffer and leaves edit mode. The count grows by one without any move.
    rs->Update();
    EXPECT_FALSE(rs->editing());
    EXPECT_EQ(rs->RecordCount(), before + 1);

    // format(Fecha,'dd/mm/yyyy') gives 01/06/2004. The empty last cell after "6|" is the Null
    // Usuario.
    EXPECT_EQ(rows("SELECT CodRep, Archivo, format(Fecha,'dd/mm/yyyy'), TIP_DOC_D, Usuario FROM SPOOL WHERE TIP_DOC_D=6 "
                   "AND CodRep='RPJ020'"),
              QStringList{"RPJ020|00000004.PRN|01/06/2004|6|"});
    // Dates are stored as ISO text.
    sqlite3_stmt *raw = nullptr;
    // This reads the column through the SQLite API directly, past the recordset layer, to see the
    // text actually stored.
    sqlite3_prepare_v2(db->handle(), "SELECT Fecha FROM SPOOL WHERE Archivo='00000004.PRN'", -1, &raw, nullptr);
    ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(raw, 0)), "2004-06-01 08:05:09");
    sqlite3_finalize(raw);
    // Reading through a recordset converts that stored text back into the same QDateTime.
    auto reread = db->OpenRecordset("SELECT Fecha FROM SPOOL WHERE Archivo='00000004.PRN'");
    EXPECT_EQ(reread->field(0).toDateTime(), QDateTime(QDate(2004, 6, 1), QTime(8, 5, 9)));
}

TEST_F(Recordsets, EditUpdateAndDelete)
{
    // A dynaset over the two RPJ015 rows, 00000001.PRN first.
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL WHERE CodRep='RPJ015' ORDER BY Archivo");
    // Before Edit or AddNew, both setField and Update raise UpdateWithoutEdit.
    EXPECT_EQ(errorOf([&] { rs->setField("Usuario", "X"); }), db::err::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs->Update(); }), db::err::UpdateWithoutEdit);
    rs->Edit();
    rs->setField("Usuario", "PEDRO");
    EXPECT_EQ(rs->field("Usuario").toString(), QString("PEDRO"));
    rs->Update();
    // After Update the current row shows the new value, and the table confirms that only the first
    // row changed.
    EXPECT_EQ(rs->field("Usuario").toString(), QString("PEDRO"));
    EXPECT_EQ(rows("SELECT Usuario FROM SPOOL ORDER BY Archivo"), (QStringList{"PEDRO", "JUAN", "ANA"}));

    // An edit left without Update is dropped by a move.
    rs->Edit();
    rs->setField("Usuario", "NADIE");
    // Moving away and back drops the unsaved buffer. The row still shows the value from the
    // earlier Update.
    rs->MoveNext();
    rs->MovePrevious();
    EXPECT_EQ(rs->field("Usuario").toString(), QString("PEDRO"));

    // Delete leaves the position on the deleted row: reading it raises RecordDeleted, EOF stays
    // false, and MoveNext reaches the next row.
    rs->Delete();
    EXPECT_EQ(errorOf([&] { rs->field("Usuario"); }), db::err::RecordDeleted);
    EXPECT_FALSE(rs->EOF_());
    rs->MoveNext();
    EXPECT_EQ(rs->field("Archivo").toString(), QString("00000002.PRN"));
    rs->Delete();
    // After the second and last RPJ015 row is deleted, MoveNext reaches EOF. Only the RPJ017 row
    // remains in the table.
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(rows("SELECT Archivo FROM SPOOL"), QStringList{"00000003.PRN"});
}

TEST_F(Recordsets, RefusedUpdateRaisesAndKeepsTheEdit)
{
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL");
    rs->AddNew();
    rs->setField("Archivo", "00000001.prn"); // the key ignores case
    // A refused Update raises DuplicateKey but stays in edit mode, so the caller can correct the
    // buffer and call Update again.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), db::err::DuplicateKey);
    EXPECT_TRUE(rs->editing());
    // setField checks each value at once. 'DEMASIADO' has 9 characters for a Text(6) column,
    // "seis" does not convert to a number, and 300 does not fit a Byte.
    EXPECT_EQ(errorOf([&] { rs->setField("CodRep", "DEMASIADO"); }), db::err::FieldTooSmall);
    EXPECT_EQ(errorOf([&] { rs->setField("TIP_DOC_D", "seis"); }), db::err::ConversionError);
    EXPECT_EQ(errorOf([&] { rs->setField("TIP_DOC_D", 300); }), db::err::NumericOverflow);
    rs->setField("Archivo", "00000009.PRN");
    // An empty string passes setField. The zero-length rule is only applied at Update.
    rs->setField("CodRep", "");
    EXPECT_EQ(errorOf([&] { rs->Update(); }), db::err::ZeroLength);
    // CancelUpdate drops the buffer. None of the attempts wrote, so the table still has 3 rows.
    rs->CancelUpdate();
    EXPECT_FALSE(rs->editing());
    EXPECT_EQ(count("SPOOL"), 3);
}

TEST_F(Recordsets, AddNewOnAnEmptyDynasetAndOnASelectionOfColumns)
{
    // The key is (per_pag, tipo_asist). The recordset below selects three of the four columns in
    // another order and leaves factor out.
    exec("CREATE TABLE TMPACTA (per_pag Text(6), saluti Text(15), tipo_asist Text(1), factor Double, "
         "CONSTRAINT PK_TMPACTA PRIMARY KEY (per_pag, tipo_asist))");
    // No row has tipo_asist '4' yet, so the recordset opens empty, with BOF and EOF both true.
    auto rs = db->OpenRecordset("Select per_pag, tipo_asist, saluti from TMPACTA where tipo_asist='4'");
    EXPECT_TRUE(rs->EOF_() && rs->BOF());
    for (int m = 1; m <= 3; ++m) {
        rs->AddNew();
        // As m runs from 1 to 3, per_pag becomes 200401, 200402 and 200403.
        rs->setField("per_pag", QStringLiteral("20040%1").arg(m));
        rs->setField("tipo_asist", 4);         // a number into a text field
        // 100.5 * m gives 100.5, 201 and 301.5. They land in a Text(15) column as "100.5", "201"
        // and "301.5", without a trailing ".0".
        rs->setField("saluti", 100.5 * m);
        rs->Update();
    }
    EXPECT_TRUE(rs->EOF_());                   // the position stays where it was
    // The added rows are visible to this recordset: MoveFirst finds one and MoveLast counts 3.
    rs->MoveFirst();
    EXPECT_EQ(rs->field("saluti").toString(), QString("100.5"));
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 3);
    // factor was not selected, so it stays Null and shows as the empty last cell.
    EXPECT_EQ(rows("SELECT * FROM TMPACTA ORDER BY per_pag"),
              (QStringList{"200401|100.5|4|", "200402|201|4|", "200403|301.5|4|"}));
}

TEST_F(Recordsets, TransactionsRollBackUnlessCommitted)
{
    {
        // A Transaction that is never committed rolls back when it leaves scope.
        db::Transaction t(*db);
        // DELETE * is the engine's dialect. Inside the open transaction the table already reads as
        // empty.
        exec("DELETE * FROM SPOOL");
        EXPECT_EQ(count("SPOOL"), 0);
    } // not committed
    EXPECT_EQ(count("SPOOL"), 3);
    {
        db::Transaction t(*db, true);
        exec("DELETE * FROM SPOOL WHERE CodRep='RPJ017'");
        db->BeginTrans(); // nested: a savepoint
        exec("DELETE * FROM SPOOL");
        // Rollback of the nested level undoes only the inner DELETE. The depth returns to 1 and
        // the two rows left by the RPJ017 delete remain.
        db->Rollback();
        EXPECT_EQ(db->transactionDepth(), 1);
        EXPECT_EQ(count("SPOOL"), 2);
        // The commit keeps the single RPJ017 deletion, and closing the block brings the depth back
        // to 0.
        t.commit();
    }
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(count("SPOOL"), 2);
    // CommitTrans or Rollback with no transaction open raise NoTransaction.
    EXPECT_EQ(errorOf([&] { db->CommitTrans(); }), db::err::NoTransaction);
    EXPECT_EQ(errorOf([&] { db->Rollback(); }), db::err::NoTransaction);

    // A failed statement inside a transaction leaves the rest to the caller.
    db->BeginTrans();
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL");
    rs->AddNew();
    rs->setField("Archivo", "00000007.PRN");
    rs->Update();
    EXPECT_EQ(errorOf([&] { exec("INSERT INTO SPOOL (Archivo) VALUES ('00000007.PRN')"); }), db::err::DuplicateKey);
    db->Rollback();
    EXPECT_EQ(count("SPOOL"), 2);
}

TEST_F(Recordsets, RollbackActionsRunWithTheTransactionTheyBelongTo)
{
    QStringList ran;
    // action builds a closure that appends its name to ran, so ran records which rollback actions
    // ran and in what order.
    auto action = [&](const char *name) { return [&ran, name] { ran << QString::fromLatin1(name); }; };
    // This action is registered with no transaction open, and it never appears in ran in any check
    // below.
    db->onRollback(action("outside")); // no transaction: nothing to undo
    {
        db::Transaction outer(*db);
        db::Transaction inner(*db);
        // Registered while inner is open. After inner.commit it stays pending with outer.
        db->onRollback(action("inner"));
        inner.commit(); // now the outer transaction's
        {
            // A savepoint opened after inner's commit and rolled back on its own does not run
            // inner's action.
            db::Transaction sibling(*db);
        } // a later savepoint's rollback is not its
        EXPECT_TRUE(ran.isEmpty());
    } // the outer rolls back
    // The outer rollback runs the inherited action exactly once.
    EXPECT_EQ(ran, QStringList{"inner"});

    ran.clear();
    {
        db::Transaction outer(*db);
        {
            db::Transaction inner(*db);
            // The action is registered on the savepoint. When inner leaves scope uncommitted, the
            // action runs at once, while outer is still open.
            db->onRollback(action("savepoint"));
        } // the savepoint alone rolls back
        EXPECT_EQ(ran, QStringList{"savepoint"});
        db->onRollback(action("kept"));
        // Committing outer discards "kept" without running it.
        outer.commit();
    }
    EXPECT_EQ(ran, QStringList{"savepoint"});
    // A later transaction does not inherit "kept": committing it leaves ran unchanged.
    db::Transaction again(*db);
    again.commit(); // a committed action is forgotten, not run later
    EXPECT_EQ(ran, QStringList{"savepoint"});

    db->BeginTrans();
    db->onRollback(action("closed"));
    // Close with a transaction open rolls it back and runs that transaction's actions.
    db->Close(); // closing undoes the open transaction
    EXPECT_EQ(ran, (QStringList{"savepoint", "closed"}));
}

TEST_F(Recordsets, ClosedObjectsRaise)
{
    auto rs = db->OpenRecordset("SELECT * FROM SPOOL");
    // A closed recordset raises ObjectClosed on any move.
    rs->Close();
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), db::err::ObjectClosed);
    auto open = db->OpenRecordset("SELECT * FROM SPOOL");
    // Closing the database also affects recordsets opened from it: a later Edit raises
    // ObjectClosed, and so does Execute on the database.
    db->Close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(errorOf([&] { open->Edit(); }), db::err::ObjectClosed);
    EXPECT_EQ(errorOf([&] { db->Execute("DELETE * FROM SPOOL"); }), db::err::ObjectClosed);
}

} // namespace

TEST_F(Recordsets, ParametersBindToTheMarksOfOneText)
{
    // One text for every value, apostrophes and all, in a dynaset that writes back.
    for (const char *archivo : {"00000002.PRN", "O'HARA.PRN"}) {
        // Each ? mark takes the values in list order. The value with an apostrophe is bound as a
        // value, so no quoting is written into the SQL text.
        auto rs = db->OpenRecordset("SELECT * FROM SPOOL WHERE Archivo=? AND TIP_DOC_D=?", db::dbOpenDynaset,
                                    {QString::fromLatin1(archivo), 6});
        // The apostrophe name matches no row, so it is added through AddNew. The other name
        // matches the second seeded row, which is edited.
        if (QLatin1String(archivo) == QLatin1String("O'HARA.PRN")) {
            EXPECT_TRUE(rs->EOF_());
            rs->AddNew();
            rs->setField("CodRep", "RPJ015");
            rs->setField("Archivo", QString::fromLatin1(archivo));
            rs->Update();
        } else {
            ASSERT_FALSE(rs->EOF_());
            EXPECT_EQ(rs->field("Secuencia").toString(), QString("000002"));
            rs->Edit();
            rs->setField("Usuario", "ANA");
            rs->Update();
        }
    }
    // Ordered by Archivo, '00000002.PRN' comes before "O'HARA.PRN" because the digit 0 sorts
    // before the letter O. The added row never got a Usuario, so its value is Null.
    auto hecho = db->OpenRecordset("SELECT Usuario FROM SPOOL WHERE Archivo IN (?, ?) ORDER BY Archivo", db::dbOpenSnapshot,
                                   {QString("00000002.PRN"), QString("O'HARA.PRN")});
    EXPECT_EQ(hecho->field(0).toString(), QString("ANA"));
    hecho->MoveNext();
    EXPECT_TRUE(hecho->field(0).isNull());

    // Only the first seeded row still has CodRep RPJ015 and its original user, so one row is
    // deleted.
    db->Execute("DELETE * FROM SPOOL WHERE CodRep=? AND Usuario=?", db::dbFailOnError, {QString("RPJ015"), QString("JUAN")});
    EXPECT_EQ(db->RecordsAffected(), 1);
    // A value missing or one too many is the engine's "too few parameters".
    EXPECT_EQ(errorOf([&] { db->OpenRecordset("SELECT * FROM SPOOL WHERE Archivo=?", db::dbOpenSnapshot, {1, 2}); }),
              db::err::TooFewParameters);
    EXPECT_EQ(errorOf([&] { db->Execute("DELETE * FROM SPOOL WHERE Archivo=? AND CodRep=?", 0, {1}); }),
              db::err::TooFewParameters);
}
