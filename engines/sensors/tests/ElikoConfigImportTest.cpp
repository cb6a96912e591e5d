/*
 * Runs YAML documents through the import on a small show and compares the whole result as one
 * string. The fixture records that string before any import, and tests that import several
 * documents return to it, by undo or because a refused document applied nothing, so one show
 * serves them all. Feedback and log lines are collected beside it: a refusal gives exactly one
 * error message and leaves the undo stack as it was. The file tests add what happens before
 * parsing, such as the kind and the size of the file.
 */
#include "engines/sensors/ElikoConfigImport.h"

#include "commands/ShowCommandStack.h"
#include "model/logs/LogEntryModel.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/show/UwbTagList.h"
#include "replication/command/Command.h"

#include "common/qt/PrintableExcerpt.h"
#include "common/testing/FifoRescue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

// Tags A1 (described, track uid 5) and B1; targets Ana (wearing "old"), Bob and a second Ana.
struct ImportFixture : ::testing::Test {
    // B1 gets a serial and nothing else, so its defaults show in the state as "2:B1|||invalid|0".
    // The second Ana is there to show which of two equal names an import picks.
    ImportFixture()
    {
        UwbTagList& tags = *show.uwbObject()->tags();
        UwbTag& a1 = *tags.insert(1);
        a1.setSerial(QStringLiteral("A1"));
        a1.setAvatarPath(QStringLiteral("/avatars/a.png"));
        a1.setKitName(QStringLiteral("K"));
        a1.setColor(QColor(Qt::red));
        a1.setTrackUid(5);
        tags.insert(2)->setSerial(QStringLiteral("B1"));
        TargetList& targets = *show.targetList();
        targets.insert(1)->setName(QStringLiteral("Ana"));
        targets.item(1)->setUwbTagSerials({QStringLiteral("old")});
        targets.insert(2)->setName(QStringLiteral("Bob"));
        targets.insert(3)->setName(QStringLiteral("Ana"));
        stack.setRoot(&show);
        stack.setUserUid(1);
        // The tests read the log straight after an import, with no turn of the event loop between.
        log.setLogsAppendPeriod(0);
        import.show = &show;
        import.stack = &stack;
        import.log = &log;
        import.feedback = [this](int level, const QString& message) { feedback.emplace_back(level, message); };
        // Taken last, once the tags and targets are complete: this is the string the tests expect
        // back after an undo or a refusal.
        initial = state();
    }

    // True also for a document that changes nothing; false means it was refused and nothing was
    // applied.
    bool run(const std::string& yaml) { return importElikoConfigFromYaml(import, yaml); }

    // Every tag (serial, avatar, kit, colour, track uid) and target (name, serials) in list order.
    QString state() const
    {
        // A1 of the fixture reads "1:A1|/avatars/a.png|K|#ff0000|5". The uid fills %1, the call
        // with four strings fills %2 to %5 in one pass, and the track uid fills the %6 that is
        // left.
        QStringList parts;
        for (const auto& row : show.uwbObject()->tags()->rows()) {
            const UwbTag& tag = *row.item;
            parts << QStringLiteral("%1:%2|%3|%4|%5|%6")
                         .arg(row.uid)
                         .arg(tag.serial(), tag.avatarPath(), tag.kitName(),
                             tag.color().isValid() ? tag.color().name() : QStringLiteral("invalid"))
                         .arg(tag.trackUid());
        }
        // A target without tags still gives its name and the sign, as in "Bob=", so a lost
        // association shows as well as a new one.
        for (const auto& row : show.targetList()->rows())
            parts << row.item->name() + QLatin1Char('=') + row.item->uwbTagSerials().join(QLatin1Char(','));
        return parts.join(QLatin1Char(' '));
    }

    bool logged(const QString& line) const
    {
        // The start of a line is enough, so a case may leave out how the line goes on. An empty
        // log gives false whatever is asked.
        for (int row = 0; row < log.count(); ++row) {
            if (log.getLog(row).startsWith(line))
                return true;
        }
        return false;
    }

    // Declared before `import`, which holds pointers to the show, the stack and the log, so that
    // they are destroyed after it.
    Show show;
    ShowCommandStack stack;
    LogEntryModel log;
    std::vector<std::pair<int, QString>> feedback;
    ElikoConfigImport import;
    QString initial;
};

// The tag half of the initial state. A case that changes only targets adds its own target half,
// such as " Ana= Bob=A1 Ana=".
const char* const UNCHANGED_TAGS = "1:A1|/avatars/a.png|K|#ff0000|5 2:B1|||invalid|0";

// Each case starts from the fixture's state, as the undo at the end of the loop restores it.
TEST_F(ImportFixture, DocumentsAndWhatTheyLeave)
{
    struct Case {
        const char* label;
        std::string yaml;
        QString state; // "" when the document changes nothing
        const char* line; // a line the import logs
    };
    const QString tags = QString::fromLatin1(UNCHANGED_TAGS);
    // Two rules run through the expected states. A `targets` sequence replaces the associations of
    // the whole show, so Ana loses "old" even where only Bob is named, while a document without
    // that sequence leaves "Ana=old". Track uids are read in YAML's integer forms: 0x10 gives 16,
    // 010 gives 8, and 2147483647, which is 2^31 - 1, is the largest accepted.
    const Case cases[] = {
        {"an existing serial is updated, a new one appended",
            "tags:\n  - {serial: A1, kit: K2}\n  - {serial: N1, avatarPath: /img/n.png, color: \"#00ff00\"}\n",
            "1:A1|/avatars/a.png|K2|#ff0000|5 2:B1|||invalid|0 3:N1|/img/n.png||#00ff00|0 Ana=old Bob= Ana=", ""},
        {"a serial alone changes nothing", "tags: [{serial: A1}]", "", ""},
        {"the last entry of a serial wins", "tags: [{serial: N1, kit: a}, {serial: N1, kit: b, color: navy}]",
            tags + " 3:N1||b|#000080|0 Ana=old Bob= Ana=", ""},
        {"targets missing from the file lose their tags", "targets: [{name: Bob, tags: [A1, N9]}]",
            tags + " Ana= Bob=A1,N9 Ana=", "Associate A1,N9 to target Bob"},
        {"the first target of a name takes the tags", "targets: [{name: Ana, tags: [B1]}]",
            tags + " Ana=B1 Bob= Ana=", "Associate B1 to target Ana"},
        {"an unknown target still gives its track uid", "targets: [{name: Zed, tags: [B1], track_uid: 9}]",
            "1:A1|/avatars/a.png|K|#ff0000|5 2:B1|||invalid|9 Ana= Bob= Ana=", "Fail to find target Zed, ignore it"},
        {"a track uid reaches tags the same file adds",
            "tags: [{serial: N1}]\ntargets: [{name: Ana, tags: [N1, A1], track_uid: 0x10}]",
            "1:A1|/avatars/a.png|K|#ff0000|16 2:B1|||invalid|0 3:N1|||invalid|16 Ana=N1,A1 Bob= Ana=", ""},
        {"octal and the largest uid", "targets: [{tags: [A1], track_uid: 010}, {tags: [B1], track_uid: 2147483647}]",
            "1:A1|/avatars/a.png|K|#ff0000|8 2:B1|||invalid|2147483647 Ana= Bob= Ana=", ""},
        {"a tag that is not an object", "tags: [5]", "", "Found a tag that isn't an object"},
        {"a tag without serial", "tags: [{kit: x}, {serial: [1]}]", "", "Found a tag without serial, ignore it."},
        {"a target that is not an object", "targets: [7]", tags + " Ana= Bob= Ana=", "Found a target that isn't an object"},
        {"a serial that is not a scalar", "targets: [{name: Bob, tags: [A1, [x], {y: 1}]}]",
            tags + " Ana= Bob=A1 Ana=", "Tag should be scalar"},
        {"tags that are not a sequence count as none", "targets: [{name: Bob, tags: A1}]", tags + " Ana= Bob= Ana=", ""},
        {"a network avatar is skipped", "tags: [{serial: B1, avatarPath: \"http://host/x.png\", kit: K3}]",
            "1:A1|/avatars/a.png|K|#ff0000|5 2:B1||K3|invalid|0 Ana=old Bob= Ana=",
            "Skip avatarPath http://host/x.png of tag B1"},
        {"a file avatar is kept", "tags: [{serial: B1, avatarPath: \"file:///x.png\"}]",
            "1:A1|/avatars/a.png|K|#ff0000|5 2:B1|file:///x.png||invalid|0 Ana=old Bob= Ana=", ""},
        {"an unknown colour is invalid", "tags: [{serial: A1, color: notacolour}]",
            "1:A1|/avatars/a.png|K|invalid|5 2:B1|||invalid|0 Ana=old Bob= Ana=", ""},
        {"non-sequence roots are skipped", "tags: {serial: A1}\ntargets: x\nother: [1]", "", ""},
        {"an empty document", "", "", "Load eliko config from : \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log.clear();
        ASSERT_TRUE(run(c.yaml));
        // An empty `state` stands for the initial one, so such a case need not repeat the string.
        EXPECT_EQ(state(), c.state.isEmpty() ? initial : c.state);
        // However many tags and targets a document changes, it makes one undo step; one that
        // changes nothing makes none, so the operator never undoes an empty step.
        EXPECT_EQ(stack.count(), c.state.isEmpty() ? 0 : 1);
        // An empty `line` means the case expects no particular log line.
        if (*c.line) {
            EXPECT_TRUE(logged(QString::fromUtf8(c.line)));
        }
        // Feedback stays empty even where entries were skipped: skipped entries are told in the
        // log only.
        EXPECT_TRUE(feedback.empty());
        // For a case that pushed nothing the stack is empty here, and the state has to be the
        // initial one all the same.
        stack.undo();
        ASSERT_EQ(state(), initial);
        // Drops the undone step too, so that the count of the next case starts from 0.
        stack.clear();
    }
}

// The stack is neither undone nor cleared between the cases: a document that applied anything
// would also fail the cases after it.
TEST_F(ImportFixture, ARefusedDocumentChangesNothing)
{
    // Each has valid entries before the fault: none of them is applied.
    const std::string before = "tags: [{serial: N1, kit: k}]\ntargets: [{name: Bob, tags: [A1]}";
    // `before` leaves the `targets` sequence open, and each case that uses it adds one faulty end.
    // 2147483648 is 2^31, one past the largest signed value. 4294967296 is 2^32, which would
    // become 0 if it were cut to 32 bits, so it shows that the range is checked on the wider
    // number. The last case nests 10000 sequences, to test the depth a parser may be driven to.
    const std::pair<const char*, std::string> cases[] = {
        {"negative track uid", before + ", {tags: [A1], track_uid: -1}]"},
        {"word track uid", before + ", {tags: [A1], track_uid: abc}]"},
        {"track uid above the signed range", before + ", {tags: [A1], track_uid: 2147483648}]"},
        {"track uid above 32 bits", before + ", {tags: [A1], track_uid: 4294967296}]"},
        {"syntax error", before + ", {tags: [A1]"},
        {"a scalar root", "hello"},
        {"deep nesting", std::string(10000, '[') + std::string(10000, ']')},
    };
    for (const auto& [label, yaml] : cases) {
        SCOPED_TRACE(label);
        // Emptied for each document, so that the size of 1 below counts this refusal alone.
        feedback.clear();
        EXPECT_FALSE(run(yaml));
        EXPECT_EQ(state(), initial);
        EXPECT_EQ(stack.count(), 0);
        // Stops the test here, since the next lines index the first entry.
        ASSERT_EQ(feedback.size(), 1u);
        EXPECT_EQ(feedback[0].first, ElikoConfigImport::ERROR_LEVEL);
        // The document only as its printable excerpt.
        EXPECT_TRUE(feedback[0].second.startsWith(
            QStringLiteral("Fail to parse ") + common::qt::printableExcerpt(QString::fromStdString(yaml)) + " : "));
    }
}

TEST_F(ImportFixture, OneUndoStepRevertsTheWholeImport)
{
    // One document that touches everything at once: A1 is updated, N1 and N2 are added, Bob takes
    // two tags, and track uid 3 goes to both of them. A1 therefore changes from 5 to 3, while N2,
    // which no target names, keeps 0.
    const std::string yaml = "tags: [{serial: A1, kit: K2, color: blue}, {serial: N1}, {serial: N2, kit: n}]\n"
                             "targets: [{name: Bob, tags: [N1, A1], track_uid: 3}]";
    ASSERT_TRUE(run(yaml));
    const QString imported = state();
    EXPECT_EQ(imported,
        "1:A1|/avatars/a.png|K2|#0000ff|3 2:B1|||invalid|0 3:N1|||invalid|3 4:N2||n|invalid|0 Ana= Bob=N1,A1 Ana=");
    EXPECT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(state(), initial);
    // The state holds the list uids as well, so the redo has to bring N1 and N2 back as 3 and 4,
    // not as new entries with higher uids.
    stack.redo();
    EXPECT_EQ(state(), imported);
}

// A stack that may not apply edits, as on a station that is not the master.
class RefusingStack : public netrep::command::IStack {
public:
    // The stack owns a command from the push on, so one that is refused is deleted here. The count
    // tells a refused push from a push that was never tried.
    void push(netrep::command::Command* command) override { delete command; ++pushed; }
    bool hasAuthority() const override { return false; }
    int pushed = 0;
};

TEST_F(ImportFixture, WithoutAuthorityNothingIsPushed)
{
    RefusingStack refusing;
    import.stack = &refusing;
    // The document is valid and would change Bob and Ana, so the false can only come from the
    // missing authority.
    EXPECT_FALSE(run("targets: [{name: Bob, tags: [A1]}]"));
    // Zero means the import asked for the authority first, instead of pushing and leaving the
    // refusal to the stack.
    EXPECT_EQ(refusing.pushed, 0);
    EXPECT_EQ(state(), initial);
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].first, ElikoConfigImport::ERROR_LEVEL);
}

TEST_F(ImportFixture, FileVariantReportsSuccessOnlyAfterAnAppliedImport)
{
    QTemporaryDir dir;
    // The file is closed when the lambda returns, so the import that follows reads the whole
    // content.
    const auto write = [&](const char* name, const QByteArray& content) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path.toStdString();
    };
    const std::string good = write("good.yaml", "targets: [{name: Bob, tags: [A1]}]");
    EXPECT_TRUE(importElikoConfigFromYamlFile(import, good));
    EXPECT_EQ(state(), QString::fromLatin1(UNCHANGED_TAGS) + " Ana= Bob=A1 Ana=");
    ASSERT_EQ(feedback.size(), 1u);
    // This message comes from the file variant only: the same kind of document given as text
    // leaves the feedback empty.
    EXPECT_EQ(feedback[0], std::make_pair(ElikoConfigImport::INFO_LEVEL, "Success load " + QString::fromStdString(good)));

    feedback.clear();
    EXPECT_FALSE(importElikoConfigFromYamlFile(import, write("bad.yaml", "targets: [")));
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_TRUE(feedback[0].second.startsWith(QStringLiteral("Fail to parse ")));

    feedback.clear();
    // A name in a fresh directory that no one creates, so the opening itself fails.
    const std::string missing = dir.filePath(QStringLiteral("missing.yaml")).toStdString();
    EXPECT_FALSE(importElikoConfigFromYamlFile(import, missing));
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].first, ElikoConfigImport::ERROR_LEVEL);
    EXPECT_TRUE(feedback[0].second.startsWith("Fail to open " + QString::fromStdString(missing) + " : "));
}

// What is no regular file is refused before it is opened, so nothing waits for a writer; the
// text of a file that is no document reaches the log and the snack bar only as a short,
// printable excerpt.
TEST_F(ImportFixture, OnlyRegularFilesAreReadAndTheirTextIsShownBounded)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tags.fifo"));
    // Opening a FIFO for reading blocks until someone opens it for writing, which nobody does
    // here: an import that opened it first would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A directory with the usual extension, so the name alone cannot make it pass.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tags.yaml")));
    for (const QString& path : {fifo, dir.filePath(QStringLiteral("tags.yaml"))}) {
        SCOPED_TRACE(path.toStdString());
        const common::testing::FifoRescue rescue(fifo);
        feedback.clear();
        EXPECT_FALSE(importElikoConfigFromYamlFile(import, path.toStdString()));
        EXPECT_EQ(state(), initial);
        EXPECT_EQ(stack.count(), 0);
        ASSERT_EQ(feedback.size(), 1u);
        EXPECT_EQ(feedback[0], std::make_pair(ElikoConfigImport::ERROR_LEVEL,
                                   QStringLiteral("Fail to open %1 : not a regular file").arg(path)));
    }

    // 100000 escape characters behind a start that looks like a document, with two more control
    // characters in it.
    QByteArray binary(100000, '\x1b');
    binary.prepend("tags: [\x01\x02");
    const QString blob = dir.filePath(QStringLiteral("blob.yaml"));
    QFile file(blob);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(binary) == binary.size());
    // Closed before the import, so that no byte is still in the buffer of this QFile.
    file.close();
    feedback.clear();
    log.clear();
    EXPECT_FALSE(importElikoConfigFromYamlFile(import, blob.toStdString()));
    ASSERT_EQ(feedback.size(), 1u);
    // The two control characters after the bracket come out as one replacement character each.
    EXPECT_TRUE(feedback[0].second.startsWith(QStringLiteral("Fail to parse tags: [\uFFFD\uFFFD")));
    // A limit of 500 for a file of 100 kB: the message may quote only a small part of it.
    EXPECT_LT(feedback[0].second.size(), 500);
    EXPECT_FALSE(feedback[0].second.contains(QChar(0x1b)));
    ASSERT_GT(log.count(), 0);
    for (int row = 0; row < log.count(); ++row)
        EXPECT_LT(log.getLog(row).size(), 500);
}

TEST_F(ImportFixture, EveryTruncationAndByteCorruptionOfASampleIsSafe)
{
    const std::string sample = "tags:\n  - serial: A1\n    avatarPath: /a.png\n    kit: K\n    color: \"#112233\"\n"
                               "  - {serial: N1}\ntargets:\n  - name: Ana\n    tags: [A1, N1]\n    track_uid: 12\n";
    // A damaged document may still be a valid one, so either result is accepted. If it was
    // applied, undoing it has to give the initial state; if it was refused, that state must never
    // have changed. The assertion leaves only this lambda, so the loops go on after a failure.
    const auto check = [&](const std::string& yaml) {
        if (run(yaml)) {
            while (stack.canUndo())
                stack.undo();
            stack.clear();
        }
        ASSERT_EQ(state(), initial) << yaml;
    };
    // Each proper prefix, from the empty text to the sample without its last byte.
    for (std::size_t size = 0; size < sample.size(); ++size)
        check(sample.substr(0, size));
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // YAML's own signs, a quote, a line break, NUL, a plain letter, and 0xff, which is never
        // valid in UTF-8. Each one replaces a single byte, so the length stays the same.
        for (const char value : {'\0', '"', '[', '{', ':', '-', '\n', '\xff', 'z'}) {
            std::string corrupt = sample;
            corrupt[at] = value;
            check(corrupt);
        }
    }
}

// A file or the text its values bring past the bound is refused with the reason, the file from
// its size before it is read; a file at the bound is imported.
TEST_F(ImportFixture, FilesAndTextsPastTheBoundAreRefusedWithTheReason)
{
    QTemporaryDir dir;
    // Widened before the shift, so the product is computed in 64 bits.
    const qint64 bound = qint64(ElikoConfigImport::MAX_SIZE_MIB) << 20;
    // `size` is the final length: the resize fills up with zero bytes whatever the content leaves,
    // so a large file needs no large buffer.
    const auto write = [&](const char* name, const QByteArray& content, qint64 size) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        EXPECT_TRUE(file.resize(size));
        return path;
    };
    const QByteArray document = "targets: [{name: Bob, tags: [A1]}]\n";
    // One text of 200 KiB, repeated by aliases past 1 MiB in a file of 200 KiB.
    const QByteArray repeated =
        "targets: [{name: Bob, tags: [&s " + QByteArray(200 << 10, 'x') + ", *s, *s, *s, *s, *s]}]\n";
    // The two refusals have texts of their own, so a case also shows which check stopped it: the
    // size of the file, or the text its values add up to.
    const QString tooLarge = QStringLiteral("Fail to open a UWB tag file over 1 MiB, the most one may hold: %1");
    const QString tooMuchText = QStringLiteral("its values hold more than 1 MiB of text, the most an import may bring");
    struct Case {
        const char* file;
        QByteArray content;
        qint64 size;
        bool fileRefused; // else the text its values bring
    };
    // The first is a single byte over the bound. The second has a length of 1 GiB around one short
    // line. The third stays near 200 KiB on disk, but the anchor and its five aliases make 6 *
    // 204800 = 1228800 bytes of text, past the 1048576 of 1 MiB.
    const Case cases[] = {
        {"over.yaml", document + "#", bound + 1, true},
        {"sparse.yaml", document, qint64(1) << 30, true},
        {"aliases.yaml", repeated, repeated.size(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        feedback.clear();
        const QString path = write(c.file, c.content, c.size);
        EXPECT_FALSE(importElikoConfigFromYamlFile(import, path.toStdString()));
        EXPECT_EQ(state(), initial);
        ASSERT_EQ(feedback.size(), 1u);
        EXPECT_EQ(feedback[0].first, ElikoConfigImport::ERROR_LEVEL);
        const QString message = c.fileRefused ? tooLarge.arg(path) : tooMuchText;
        EXPECT_TRUE(feedback[0].second.endsWith(message)) << feedback[0].second.toStdString();
    }
    // A serial that fills the file to the bound.
    const QByteArray head = "targets: [{name: Bob, tags: [";
    const QByteArray tail = "]}]";
    // What the bound leaves for the serial once the 29 bytes before it and the 3 after it are
    // taken off: 1048576 - 32 = 1048544 bytes.
    const QByteArray serial(int(bound) - head.size() - tail.size(), 's');
    feedback.clear();
    const QString full = write("full.yaml", head + serial + tail, bound);
    EXPECT_TRUE(importElikoConfigFromYamlFile(import, full.toStdString()));
    // Bob is item 2 of the fixture. The comparison of the whole serial shows that nothing was cut
    // off at the bound.
    EXPECT_EQ(show.targetList()->item(2)->uwbTagSerials(), QStringList{QString::fromLatin1(serial)});
}

} // namespace
} // namespace tesmir
