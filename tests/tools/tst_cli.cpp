// SPDX-License-Identifier: MIT
#include "meterframe.h"
#include "recordarchive.h"
#include "recordjson.h"
#include "recordstore.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LUMETRA_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

TestRecord sample(uint16_t number)
{
    TestRecord record;
    record.recordNumber = number;
    record.thresholdCentiDb = 50;
    record.headerByte4 = 4;
    record.headerByte5 = 1;
    record.wavelengthCode = 1;
    record.polarityCode = 3;
    record.headerByte8 = 1;
    for (int k = 0; k < 12; ++k) {
        record.channels[k].referenceDbm = -19.75f;
        record.channels[k].powerDbm = -20.25f + 0.1f * float(k);
        record.channels[k].channelByte = uint8_t(k);
    }
    record.channels[1].powerDbm = -19.95f;
    record.channels[2].powerDbm = 100.0f;
    return record;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The rows a real CSV reader finds, as a spreadsheet would.
QVector<QStringList> csvRows(const QByteArray &csv)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        { "-c",
            "import csv, io, json, sys\n"
            "text = sys.stdin.buffer.read().decode('utf-8-sig')\n"
            "print(json.dumps(list(csv.reader(io.StringIO(text, newline='')))))" });
    python.write(csv);
    python.closeWriteChannel();
    QVector<QStringList> rows;
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        rows << row.toVariant().toStringList();
    return rows;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

QJsonObject parseObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jsonNumbers_data();
    void jsonNumbers();
    void dumpJson();
    void dumpCsv();
    void csvForSpreadsheets();
    void historyCsvOfALargeStore();
    void decodeCapture_data();
    void decodeCapture();
    void decodeWritesArchive();
    void badInput_data();
    void badInput();
    void help();
    void historyOnlyReads();
    void historyCountsDamagedRows();
    void passwordsAppearNowhere();
    void reportInUserLanguage();

private:
    QTemporaryDir dir;
    QString archivePath;
};

void TestCli::initTestCase()
{
    QVERIFY(dir.isValid());
    archivePath = dir.filePath(QStringLiteral("two.mrf"));
    ReportHeaderTexts first;
    first.companyName = QStringLiteral("Fibre \"Works\", Łódź");
    first.testDate = QLatin1String("");
    first.noteHtml = QStringLiteral("<p>ok</p>");
    QVERIFY(RecordArchive::save(
        archivePath, { sample(7), sample(1234) }, { first, ReportHeaderTexts() }));
}

void TestCli::jsonNumbers_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("json");
    QTest::newRow("exact") << -20.25f << "-20.25";
    QTest::newRow("single precision shows") << -19.95f << "-19.9500008";
    QTest::newRow("missing reading") << 100.0f << "100";
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "\"nan\"";
    QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "\"inf\"";
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << "\"-inf\"";
}

void TestCli::jsonNumbers()
{
    QFETCH(float, value);
    QTEST(jsonFloat(value), "json");
    if (std::isfinite(value))
        QCOMPARE(jsonFloat(value).toFloat(), value);
}

void TestCli::dumpJson()
{
    const CliRun run = runCli({ QStringLiteral("dump"), archivePath });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(run.out.contains("\"powerDbm\":-19.9500008"));
    const QJsonArray records = parseObject(run.out).value("records").toArray();
    QCOMPARE(records.size(), 2);

    const QJsonObject first = records.at(0).toObject();
    QCOMPARE(first.value("recordNumber").toInt(), 7);
    QCOMPARE(first.value("recordNumberText").toString(), QStringLiteral("007"));
    QCOMPARE(first.value("thresholdCentiDb").toInt(), 50);
    QCOMPARE(first.value("thresholdText").toString(), QStringLiteral("0.5"));
    QCOMPARE(first.value("headerByte4").toInt(), 4);
    QCOMPARE(first.value("wavelengthNm").toInt(), 1310);
    QCOMPARE(first.value("polarity").toString(), QStringLiteral("40G"));
    const QJsonArray channels = first.value("channels").toArray();
    QCOMPARE(channels.size(), 12);
    QCOMPARE(channels.at(0).toObject().value("lossText").toString(), QStringLiteral(" 0.50"));
    QCOMPARE(channels.at(0).toObject().value("verdictText").toString(), QStringLiteral("FAIL"));
    QCOMPARE(channels.at(2).toObject().value("powerText").toString(), QStringLiteral("---"));
    QCOMPARE(channels.at(2).toObject().value("verdictText").toString(), QStringLiteral("---"));
    QCOMPARE(channels.at(11).toObject().value("channelByte").toInt(), 11);

    const QJsonObject headers = first.value("headers").toObject();
    QCOMPARE(headers.value("companyName").toString(), QStringLiteral("Fibre \"Works\", Łódź"));
    QVERIFY(headers.value("operatorName").isNull());
    QVERIFY(headers.value("testDate").isString());
    QCOMPARE(headers.value("testDate").toString(), QString());
    QCOMPARE(headers.value("noteHtml").toString(), QStringLiteral("<p>ok</p>"));
    QCOMPARE(records.at(1).toObject().value("recordNumberText").toString(), QStringLiteral("1234"));
}

void TestCli::dumpCsv()
{
    const CliRun run = runCli({ QStringLiteral("dump"), archivePath, QStringLiteral("--csv") });
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 2 * 12);
    QVERIFY(lines.first().startsWith("recordNumber,"));
    QVERIFY(lines.first().endsWith(",verdictText,companyName,operatorName,testDevice,testDate,"
                                   "serialNumber,exportTime,note,job,cable_id"));
    QCOMPARE(QString(lines.at(1)),
        QStringLiteral("7,007,50,0.5,1310,40G,1,-19.75,-20.25,0,-20.25, 0.50,FAIL,\"Fibre "
                       "\"\"Works\"\", Łódź\",,,,,,"
                       "ok,,"));
    QVERIFY(lines.at(13).startsWith("1234,1234,"));
}

// Read by a real CSV reader: a text a spreadsheet would run keeps its
// apostrophe, the note is its plain text, numbers are as they were, a lone
// comma, quote or line break is quoted; the file and standard output agree.
void TestCli::csvForSpreadsheets()
{
    const QString archive = dir.filePath(QStringLiteral("formulas.mrf"));
    ReportHeaderTexts formulas;
    formulas.companyName = QStringLiteral("=HYPERLINK(\"http://x.example\",\"y\")");
    formulas.operatorName = QStringLiteral("+1");
    formulas.testDevice = QStringLiteral("-2");
    formulas.testDate = QStringLiteral("@SUM(A1)");
    formulas.serialNumber = QStringLiteral("\t3");
    formulas.exportTime = QStringLiteral("\r4");
    formulas.noteHtml = QStringLiteral(
        "<html><head><style>p { white-space: pre-wrap; }</style></head><body>\n"
        "<p>=2*3 &amp; &lt;b&gt;</p>\n<p><br /></p>\n<p>tab\there<br />next  line</p></body></html>");
    ReportHeaderTexts lone;
    lone.companyName = QStringLiteral(",");
    lone.operatorName = QStringLiteral("\"");
    lone.testDevice = QStringLiteral("\n");
    lone.noteHtml = QStringLiteral("<p>-</p>");
    QVERIFY(RecordArchive::save(archive, { sample(7), sample(8) }, { formulas, lone }));

    const CliRun run = runCli({ QStringLiteral("dump"), archive, QStringLiteral("--csv") });
    QCOMPARE(run.exitCode, 0);
    const QString file = dir.filePath(QStringLiteral("formulas.csv"));
    QCOMPARE(runCli({ "dump", archive, "--csv", "-o", file }).exitCode, 0);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QVector<QStringList> rows = csvRows(run.out);
    QCOMPARE(csvRows(written.readAll()), rows);
    QCOMPARE(rows.size(), 1 + 24);
    QCOMPARE(rows.first().mid(19), QStringList({ "note", "job", "cable_id" }));
    QCOMPARE(rows.at(1).mid(13, 7),
        QStringList({ "'=HYPERLINK(\"http://x.example\",\"y\")", "'+1", "'-2", "'@SUM(A1)", "'\t3",
            "'\r4", "'=2*3 & <b>\n\ntab\there\nnext  line" }));
    QCOMPARE(rows.at(1).mid(7, 2), QStringList({ "-19.75", "-20.25" }));
    QCOMPARE(rows.at(13).mid(13, 7), QStringList({ ",", "\"", "\n", "", "", "", "'-" }));
}

// Thousands of records in the store: one header line, every fiber's row,
// the same cells as dump writes.
void TestCli::historyCsvOfALargeStore()
{
    const QString path = dir.filePath(QStringLiteral("large.sqlite"));
    constexpr int count = 3000;
    {
        RecordStore store(StoreLocation::parse(path));
        QVERIFY2(store.open(), qPrintable(store.errorString()));
        QVector<StoredRecord> rows(count);
        for (int i = 0; i < count; ++i) {
            rows[i].record = sample(uint16_t(i + 1));
            rows[i].headers.companyName = QStringLiteral("=1+%1").arg(i);
            rows[i].sourceKind = QStringLiteral("archive");
            rows[i].receivedAtMs = 1700000000000 + i;
        }
        QVERIFY(store.write(rows));
    }
    const CliRun run = runCli({ "history", "--database", path, "--csv" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count("recordNumber,"), 1);
    const QVector<QStringList> rows = csvRows(run.out);
    QCOMPARE(rows.size(), 1 + count * 12);
    QCOMPARE(rows.last().at(0), QString::number(count));
    QCOMPARE(rows.last().at(13), QStringLiteral("'=1+%1").arg(count - 1));
}

void TestCli::decodeCapture_data()
{
    QTest::addColumn<QByteArray>("capture");
    QTest::addColumn<int>("records");
    QTest::addColumn<QVariant>("major");
    QTest::addColumn<QVariant>("minor");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("pending");

    QByteArray many;
    for (int i = 0; i < 5; ++i)
        many += encodeFrame(sample(uint16_t(i + 1)));
    QTest::newRow("five and 2.1") << many + encodeVersionTrailer(2, 1) << 5 << QVariant(2)
                                  << QVariant(1) << 0 << 0;
    QTest::newRow("old meter") << many + encodeVersionTrailer(2, 0) << 5 << QVariant(2)
                               << QVariant(0) << 1 << 0;
    QTest::newRow("no trailer") << many << 5 << QVariant() << QVariant() << 1 << 0;
    QTest::newRow("cut short") << many.left(300) << 2 << QVariant() << QVariant() << 1 << 66;
    QTest::newRow("empty capture") << QByteArray() << 0 << QVariant() << QVariant() << 1 << 0;
}

void TestCli::decodeCapture()
{
    QFETCH(QByteArray, capture);
    QFETCH(QVariant, major);
    QFETCH(QVariant, minor);
    QFETCH(int, pending);
    const QString path = dir.filePath(QStringLiteral("capture.bin"));
    QVERIFY(writeFile(path, capture));

    const CliRun run = runCli({ QStringLiteral("decode"), path });
    QCOMPARE(run.exitCode, 0);
    const QJsonObject result = parseObject(run.out);
    QTEST(result.value("records").toArray().size(), "records");
    // JSON null where no trailer arrived.
    QCOMPARE(result.value("meterVersionMajor").isNull(), !major.isValid());
    QCOMPARE(result.value("meterVersionMinor").isNull(), !minor.isValid());
    if (major.isValid()) {
        QCOMPARE(result.value("meterVersionMajor").toInt(), major.toInt());
        QCOMPARE(result.value("meterVersionMinor").toInt(), minor.toInt());
    }
    QTEST(result.value("verdict").toInt(), "verdict");
    QCOMPARE(result.value("pendingBytes").toInt(), pending);
    QCOMPARE(run.err.isEmpty(), pending == 0);
}

void TestCli::decodeWritesArchive()
{
    TestRecord odd = sample(42);
    odd.channels[5].powerDbm = std::numeric_limits<float>::quiet_NaN();
    const QString capture = dir.filePath(QStringLiteral("odd.bin"));
    QVERIFY(writeFile(
        capture, encodeFrame(odd) + encodeFrame(sample(43)) + encodeVersionTrailer(3, 0)));
    const QString out = dir.filePath(QStringLiteral("decoded.mrf"));

    const CliRun run = runCli({ QStringLiteral("decode"), capture, QStringLiteral("-o"), out });
    QCOMPARE(run.exitCode, 0);
    const QJsonObject fiber6 = parseObject(run.out)
                                   .value("records")
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value("channels")
                                   .toArray()
                                   .at(5)
                                   .toObject();
    QCOMPARE(fiber6.value("powerDbm").toString(), QStringLiteral("nan"));
    QCOMPARE(fiber6.value("verdictText").toString(), QStringLiteral("---"));

    const RecordArchive::ReadResult archive = RecordArchive::load(out);
    QCOMPARE(int(archive.status), int(RecordArchive::ReadStatus::Ok));
    QCOMPARE(archive.records.size(), 2);
    QCOMPARE(archive.records.at(1).recordNumber, uint16_t(43));
    QCOMPARE(archive.records.at(1).channels[1].powerDbm, -19.95f);
    QVERIFY(archive.headers.at(0) == ReportHeaderTexts());
}

void TestCli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no command") << QStringList() << "Usage";
    QTest::newRow("unknown command") << QStringList { "print" } << "unknown command print";
    QTest::newRow("missing archive")
        << QStringList { "dump", "/nonexistent/a.mrf" } << "/nonexistent/a.mrf: cannot read file";
    QTest::newRow("not an archive")
        << QStringList { "dump", "@capture" } << "@capture: not a record archive";
    QTest::newRow("damaged archive") << QStringList { "dump", "@damaged" }
                                     << "@damaged: damaged archive: record count 2 is more than";
    QTest::newRow("unknown option")
        << QStringList { "dump", "@archive", "--xml" } << "unknown option --xml";
    QTest::newRow("missing capture")
        << QStringList { "decode", "/nonexistent/c.bin" } << "/nonexistent/c.bin: cannot read file";
    QTest::newRow("-o without value")
        << QStringList { "decode", "@capture", "-o" } << "-o needs a value";
    QTest::newRow("unwritable output") << QStringList { "decode", "@capture", "-o",
        "/nonexistent/dir/x.mrf" } << "/nonexistent/dir/x.mrf: cannot write archive";
    // Known by what it holds, not by its name.
    QTest::newRow("archive as output")
        << QStringList { "dump", "@archive", "--csv", "-o", "@kept" }
        << "@kept: is a record archive (.mrf); it is not overwritten: choose another output file";
}

void TestCli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const QString capture = dir.filePath(QStringLiteral("plain.bin"));
    QVERIFY(writeFile(capture, encodeFrame(sample(1))));
    QFile archive(archivePath);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    const QString damaged = dir.filePath(QStringLiteral("damaged.mrf"));
    QVERIFY(writeFile(damaged, archive.readAll().left(400)));
    const QString kept = dir.filePath(QStringLiteral("kept.csv"));
    QFile::remove(kept);
    QVERIFY(QFile::copy(archivePath, kept));
    const QMap<QString, QString> files = { { "@capture", capture }, { "@damaged", damaged },
        { "@archive", archivePath }, { "@kept", kept } };
    for (QString &argument : arguments)
        argument = files.value(argument, argument);
    for (auto it = files.begin(); it != files.end(); ++it)
        message.replace(it.key(), it.value());

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    if (!arguments.isEmpty())
        QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(RecordArchive::load(kept).records.size(), 2);
}

void TestCli::help()
{
    const CliRun run = runCli({ QStringLiteral("--help") });
    QCOMPARE(run.exitCode, 0);
    for (const char *word :
        { "dump FILE.mrf", "decode CAPTURE", "--csv", "-o OUT.mrf", "Exit status" })
        QVERIFY2(run.out.contains(word), word);
}

// history reads a store as it finds it: it makes none, and changes no byte
// of another program's database.
void TestCli::historyOnlyReads()
{
    const QString missing = dir.filePath(QStringLiteral("missing.sqlite"));
    CliRun run = runCli({ "history", "--database", missing });
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "lumetra-cli: " + missing.toUtf8() + ": no records store there\n");
    QVERIFY(!QFileInfo::exists(missing));

    const QString empty = dir.filePath(QStringLiteral("empty.sqlite"));
    QVERIFY(writeFile(empty, {}));
    run = runCli({ "history", "--database", empty });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("{\"records\":[]}\n"));
    QCOMPARE(run.err, "lumetra-cli: " + empty.toUtf8() + ": the records store holds no records\n");
    QCOMPARE(QFileInfo(empty).size(), 0);

    const QString foreign = dir.filePath(QStringLiteral("inventory.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "foreign");
        db.setDatabaseName(foreign);
        QVERIFY(db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE TABLE parts (name TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    const QByteArray before = digestOf(foreign);
    run = runCli({ "history", "--database", foreign });
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("not a Lumetra records store"), run.err.constData());
    QCOMPARE(digestOf(foreign), before);
}

// Rows damaged two ways, a frame cut short and one that no longer matches
// its key: both counted, the intact ones listed.
void TestCli::historyCountsDamagedRows()
{
    const QString path = dir.filePath(QStringLiteral("damaged.sqlite"));
    {
        RecordStore store(StoreLocation::parse(path));
        QVERIFY2(store.open(), qPrintable(store.errorString()));
        QVector<StoredRecord> rows(4);
        for (int i = 0; i < 4; ++i) {
            rows[i].record = sample(uint16_t(21 + i));
            rows[i].receivedAtMs = 1700000000000 + i;
        }
        QVERIFY(store.write(rows));
        QSqlQuery query(store.database());
        QVERIFY(query.exec(QStringLiteral("UPDATE lumetra_records SET frame_hex ="
                                          " substr(frame_hex, 3) WHERE record_number = 22")));
        QVERIFY(query.exec(QStringLiteral("UPDATE lumetra_records SET frame_hex = replace("
                                          "frame_hex, '0', '1') WHERE record_number = 24")));
    }
    const CliRun run = runCli({ "history", "--database", path });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err,
        "lumetra-cli: " + path.toUtf8()
            + ": 2 stored records could not be read: their data is damaged\n");
    QJsonArray numbers;
    for (const QJsonValue &record : parseObject(run.out).value("records").toArray())
        numbers << record["recordNumber"];
    QCOMPARE(numbers, QJsonArray({ 21, 23 }));
}

void TestCli::passwordsAppearNowhere()
{
    // Addresses as they get mistyped, each with the password Xyzzy (or a
    // piece of it around a character that should have been encoded).
    const QStringList addresses = { "postgressql://ann:Xyzzy@db.example/records",
        "mysql://ann:Xyzzy@db.example/records", "postgresql:/ann:Xyzzy@db.example/records",
        "postgres:ann:Xyzzy@db.example/records", "postgresql//ann:Xyzzy@db.example/records",
        "ann:Xyzzy@db.example/records", "postgresql://ann:Xy/zzy@db.example/records",
        "postgresql://ann:Xy?zzy@db.example/records", "postgresql://ann:Xy#zzy@db.example/x",
        "postgresql://ann:Xyzzy/records", "postgresql://ann:Xyzzy@127.0.0.1:1/records" };
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const auto run = [&](const QStringList &arguments, const QString &database) {
        QProcess process;
        process.setWorkingDirectory(home.path());
        QProcessEnvironment withDatabase = environment;
        if (!database.isEmpty())
            withDatabase.insert(QStringLiteral("LUMETRA_DATABASE"), database);
        process.setProcessEnvironment(withDatabase);
        process.start(QStringLiteral(LUMETRA_CLI), arguments);
        CliRun result;
        if (process.waitForFinished(30000))
            result = { process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError() };
        return result;
    };
    for (const QString &address : addresses) {
        for (const CliRun &result :
            { run({ "history", "--database", address }, QString()),
                run({ "history" }, address),
                run({ "receive", "/nonexistent/ttyX", "--timeout", "1", "--database", address },
                    QString()) }) {
            QCOMPARE(result.exitCode, 2);
            QVERIFY2(!result.err.isEmpty() && !result.err.toLower().contains("zzy"),
                qPrintable(address + QLatin1String(": ") + QString::fromUtf8(result.err)));
        }
    }
    QDirIterator files(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QVERIFY2(!path.toLower().contains(QLatin1String("zzy")), qPrintable(path));
        QFile file(path);
        if (files.fileInfo().isFile() && file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().toLower().contains("zzy"), qPrintable(path));
    }

    // Windows paths are files, named back as typed.
    for (const QString path : { "C:/jobs/x.sqlite", "C:\\jobs\\x.sqlite" }) {
        const CliRun result = run({ "history", "--database", path }, QString());
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(QString::fromUtf8(result.err).contains(path), result.err.constData());
    }
}

// The certification report is written in the system's language, as the window
// is: German and Chinese (its glyphs from an embedded CJK font), French from
// LANG alone, English for LANGUAGE=en whatever LANG says. Verdicts, record
// numbers and the CLI's own output stay as they are.
void TestCli::reportInUserLanguage()
{
    const auto report = [this](const QString &language, const QString &lang) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.remove(QStringLiteral("LANGUAGE"));
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), lang);
        const QString pdf = dir.filePath(language + lang + QStringLiteral(".pdf"));
        const CliRun run = runCli({ QStringLiteral("report"), archivePath, "-o", pdf }, environment);
        if (run.exitCode != 0 || !run.out.endsWith(" pages\n"))
            return QString::fromUtf8(run.out + run.err);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        text.waitForFinished(30000);
        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), { pdf });
        fonts.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput() + fonts.readAllStandardOutput())
            .simplified();
    };

    const QString german = report(QStringLiteral("de"), QStringLiteral("en_US.UTF-8"));
    for (const char *text : { "Abnahmebericht", "Gesamtergebnis FAIL", "Firma", "Messung 007",
             "Messung 1234", "Seite 1 von", "Kleinste Reserve" })
        QVERIFY2(german.contains(QLatin1String(text)), qPrintable(text + (": " + german)));
    QVERIFY2(!german.contains(QLatin1String("Certification Report")), qPrintable(german));

    const QString chinese = report(QStringLiteral("zh_CN"), QStringLiteral("en_US.UTF-8"));
    for (const char *text : { "认证报告", "总体判定", "记录 007", "公司" })
        QVERIFY2(chinese.contains(QString::fromUtf8(text)), qPrintable(text + (": " + chinese)));
    // pdffonts: embedded, with its Unicode map.
    QVERIFY2(chinese.contains(QRegularExpression(
                 "NotoSansCJK\\S* CID TrueType Identity-H yes (yes|no) yes")),
        qPrintable(chinese));

    const QString french = report(QString(), QStringLiteral("fr_FR.UTF-8"));
    QVERIFY2(french.contains(QLatin1String("Rapport de certification")), qPrintable(french));
    const QString english = report(QStringLiteral("en"), QStringLiteral("de_DE.UTF-8"));
    QVERIFY2(english.contains(QLatin1String("Certification Report")), qPrintable(english));
    QVERIFY2(english.contains(QLatin1String("Overall verdict FAIL")), qPrintable(english));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
