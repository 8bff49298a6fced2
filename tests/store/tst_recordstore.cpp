// SPDX-License-Identifier: MIT
#include "recordkeeper.h"
#include "recordstore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// A store written by a newer Lumetra is refused as a whole, and not one of
// its bytes changes; what arrives meanwhile waits aside.
class TestRecordStore : public QObject
{
    Q_OBJECT

private slots:
    void newerSchemaIsRefusedAndLeftAlone();
    void serverUrls();
};

namespace {
StoredRecord storedRecord(uint16_t number, const QString &company)
{
    StoredRecord row;
    row.record.recordNumber = number;
    row.record.thresholdCentiDb = 150;
    row.headers.companyName = company;
    row.sourceKind = QStringLiteral("port");
    row.source = QStringLiteral("/dev/ttyUSB0");
    row.receivedAtMs = 1700000000000 + number;
    return row;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}
} // namespace

void TestRecordStore::newerSchemaIsRefusedAndLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.sqlite"));
    {
        RecordStore store(StoreLocation::parse(path));
        QVERIFY2(store.open(), qPrintable(store.errorString()));
        QVERIFY(store.write({ storedRecord(7, QStringLiteral("Fibre Works")) }));
        // What a later Lumetra would have made of it.
        QVERIFY(QSqlQuery(store.database())
                    .exec(QStringLiteral("UPDATE lumetra_meta SET value = '2'"
                                         " WHERE name = 'schema_version'")));
        QVERIFY(QSqlQuery(store.database())
                    .exec(QStringLiteral("ALTER TABLE lumetra_records ADD COLUMN later TEXT")));
    }
    const QByteArray before = digestOf(path);
    QVERIFY(!before.isEmpty());
    const QString why = QStringLiteral("this records store was written by a newer Lumetra "
                                       "(records store version 2; this Lumetra knows version 1); "
                                       "it is left as it is");

    RecordStore store(StoreLocation::parse(path));
    QVERIFY(!store.open());
    QCOMPARE(store.status(), RecordStore::Status::NewerSchema);
    QCOMPARE(store.errorString(), why);
    {
        RecordKeeper keeper(StoreLocation::parse(path));
        keeper.startSession();
        QVERIFY(!keeper.keep({ storedRecord(8, QStringLiteral("Later Ltd")) }));
        QVERIFY(!keeper.isKeeping());
        QCOMPARE(keeper.problem(), why);
    }

    QProcess cli;
    cli.start(QStringLiteral(LUMETRA_CLI), { "history", "--database", path });
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 2);
    QCOMPARE(QString::fromLocal8Bit(cli.readAllStandardError()),
        QStringLiteral("lumetra-cli: ") + path + QStringLiteral(": ") + why + QLatin1Char('\n'));
    QCOMPARE(digestOf(path), before);

    // Record 8 waited beside it, whole, for a Lumetra that can write there.
    RecordStore aside(StoreLocation::parse(path + QStringLiteral(".pending")));
    QVERIFY(aside.open());
    QVector<StoredRecord> waiting;
    QVector<StoreSession> sessions;
    QVERIFY(aside.readEverything(&waiting, &sessions));
    QCOMPARE(waiting.size(), 1);
    QCOMPARE(waiting.first().record.recordNumber, uint16_t(8));
    QCOMPARE(waiting.first().headers.companyName, QStringLiteral("Later Ltd"));
    QCOMPARE(sessions.size(), 1);
    QVERIFY(sessions.first().endedAtMs > 0);
}

void TestRecordStore::serverUrls()
{
    // A password may hold any character, percent-encoded; the name shown never has it.
    const StoreLocation team = StoreLocation::parse("postgresql://ana:p%40ss%3A1@db.lan:6543/team");
    QCOMPARE(QStringList({ team.user, team.password, team.host, team.database }),
        QStringList({ "ana", "p@ss:1", "db.lan", "team" }));
    QCOMPARE(team.port, 6543);
    QCOMPARE(team.displayName(), QStringLiteral("postgresql://ana@db.lan:6543/team"));
    const StoreLocation socket = StoreLocation::parse("postgres://ana@%2Frun%2Fpg/team");
    QCOMPARE(socket.host, QStringLiteral("/run/pg"));
    QCOMPARE(socket.port, 5432);
    QCOMPARE(StoreLocation::parse("postgresql://db.lan:http/team").error,
        QStringLiteral("http is not a port number"));
}

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
