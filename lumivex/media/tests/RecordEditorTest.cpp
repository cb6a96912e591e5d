/*
 * Tests editing the device description inside a record file. A helper writes a small record, an
 * editor opens and patches it, and the result is read back through a second editor or the record
 * player, so the checks rest on the file and not on the first editor's memory. Refused patches
 * must leave the file byte for byte as it was. The final test feeds the editor damaged records,
 * each written over the last at one path.
 */
#include "lumivex/media/RecordEditor.h"

#include "lumivex/net/record/Player.h"
#include "lumivex/net/record/Recorder.h"
#include "lumivex/net/record/tests/LegacySamples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace lumivex {
namespace {

using net::testing::Bytes;
using net::testing::TestFiles;
using net::testing::readBytes;
using net::testing::writeBytes;

// A record with a version-1 device 7 (cameras 1 and 2) and three device frames.
std::string recordWithDevice(const TestFiles& files)
{
    const std::string path = files.path("record.lvr");
    net::Recorder recorder;
    EXPECT_TRUE(recorder.open(path, false));
    EXPECT_TRUE(recorder.writeDeprecated(net::testing::device(7, {1, 2})));
    for (std::uint64_t at : {100u, 140u, 180u}) {
        // Each device frame carries one frame from each of the two cameras, so the record holds 3
        // × 2 = 6 camera frames.
        EXPECT_TRUE(recorder.write(*net::testing::deviceFrame(
            7, {net::testing::cameraFrame(1, 1, 7, at), net::testing::cameraFrame(2, 2, 7, at)})));
    }
    // Closed before the path is returned, because the callers read the file straight away.
    EXPECT_TRUE(recorder.close());
    return path;
}

std::size_t framesIn(const std::string& path)
{
    net::Player player;
    EXPECT_TRUE(player.open(path));
    std::size_t frames = 0;
    // The body runs before the first advance, so frames at the position where the player opens are
    // counted too.
    do {
        net::Player::RecordEntry entry;
        if (player.framesAvailable() && player.read(entry)) {
            for (const auto& deviceFrame : entry.deviceFrames)
                frames += deviceFrame->size();
        }
    } while (player.goToNextFramesAvailable());
    return frames;
}

TEST(RecordEditor, patchedDescriptionIsReadBackWithEveryFrame)
{
    TestFiles files;
    const std::string path = recordWithDevice(files);
    const std::size_t frames = framesIn(path);
    ASSERT_EQ(frames, 6u);

    RecordEditor editor;
    QSignalSpy opened(&editor, &RecordEditor::isOpenChanged);
    ASSERT_TRUE(editor.open(QString::fromStdString(path))) << editor.error().toStdString();
    EXPECT_EQ(opened.takeFirst().at(0).toBool(), true);
    const QString json = editor.extractDeviceJson();
    QJsonObject device = QJsonDocument::fromJson(json.toUtf8()).object();
    ASSERT_EQ(device.value("uid").toInt(), 7) << json.toStdString();
    EXPECT_TRUE(json.contains("\n  \"")) << "indent 2, quoted names";

    // Inserting under an existing key replaces its value. The rest of the extracted description
    // goes back unchanged, which is why both cameras are still expected afterwards.
    device.insert("name", "renamed");
    ASSERT_TRUE(editor.patchDevice(QString::fromUtf8(QJsonDocument(device).toJson()))) << editor.error().toStdString();
    // A successful patch leaves the editor open and already showing the new description, with no
    // need to reopen.
    EXPECT_TRUE(editor.isOpen());
    EXPECT_TRUE(editor.extractDeviceJson().contains("renamed"));
    editor.close();

    // A fresh editor has nothing in memory from the patch, so what it shows was read from the
    // file.
    RecordEditor again;
    ASSERT_TRUE(again.open(QString::fromStdString(path)));
    const QJsonObject read = QJsonDocument::fromJson(again.extractDeviceJson().toUtf8()).object();
    EXPECT_EQ(read.value("name").toString(), "renamed");
    EXPECT_EQ(read.value("cameras").toArray().size(), 2);
    // The description may change length, so the frames are counted again to show that they can
    // still be reached.
    EXPECT_EQ(framesIn(path), frames);

    net::Player player;
    ASSERT_TRUE(player.open(path));
    // The record player must also see one device, not the old description beside the new one.
    net::Player::Devices devices;
    ASSERT_TRUE(player.read(devices));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].table->name()->str(), "renamed") << "the uid's entry points at the new block";
    // No working copy may stay beside the record after a successful patch.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path + ".patch~")));
}

TEST(RecordEditor, looseJsonIsAcceptedAndUnknownFieldsDropped)
{
    TestFiles files;
    const std::string path = recordWithDevice(files);
    RecordEditor editor;
    ASSERT_TRUE(editor.open(QString::fromStdString(path)));
    // Names without quotes are accepted. A field the device description does not know is dropped
    // without failing the patch, so `colour` is absent when the text is extracted again.
    ASSERT_TRUE(editor.patchDevice(R"({uid: 7, name: "loose", serial: "s", colour: "red"})"))
        << editor.error().toStdString();
    const QString json = editor.extractDeviceJson();
    EXPECT_TRUE(json.contains("loose"));
    EXPECT_FALSE(json.contains("colour"));
}

TEST(RecordEditor, failedPatchLeavesTheBytesIdentical)
{
    TestFiles files;
    const std::string path = recordWithDevice(files);
    // Taken before the editor opens the file, so a change made by opening would show as well.
    const Bytes before = readBytes(path);
    RecordEditor editor;
    ASSERT_TRUE(editor.open(QString::fromStdString(path)));

    EXPECT_FALSE(editor.patchDevice(R"({"uid": 7, "name": )"));
    EXPECT_TRUE(editor.error().startsWith("Fail to parse json "));
    EXPECT_TRUE(editor.error().contains(", because "));

    const Bytes garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // This overload takes a binary description. Arbitrary bytes and a null pointer with length
    // zero must be refused before the file is touched.
    EXPECT_FALSE(editor.patchDevice(garbage.data(), garbage.size()));
    EXPECT_FALSE(editor.patchDevice(nullptr, 0));

    // The copy cannot be made where a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path + ".patch~/inside")));
    // The JSON is good here, so the refusal comes from the copy step. The blocking folder has
    // another inside it and so cannot be removed as an empty one.
    EXPECT_FALSE(editor.patchDevice(R"({"uid": 7, "name": "blocked"})"));
    EXPECT_FALSE(editor.error().isEmpty());
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(readBytes(path), before);
    EXPECT_NE(editor.extractDeviceJson(), QString()) << "the editor stays usable";
}

TEST(RecordEditor, refusesWhatIsNoRecord)
{
    TestFiles files;
    const std::string missing = files.path("missing.lvr");
    RecordEditor editor;
    EXPECT_FALSE(editor.open(QString::fromStdString(missing)));
    EXPECT_TRUE(editor.error().contains(QString::fromStdString(missing)));
    EXPECT_FALSE(editor.isOpen());

    const std::string tiny = files.path("tiny.lvr");
    writeBytes(tiny, {1, 2, 3});
    EXPECT_FALSE(editor.open(QString::fromStdString(tiny)));
    EXPECT_FALSE(editor.error().isEmpty());

    const std::string pointless = files.path("pointless.lvr");
    Bytes bytes = readBytes(recordWithDevice(files));
    // The last eight bytes become 12 followed by seven zeros, which is 12 when read low byte
    // first. The rest of the record is intact, so the refusal depends on this ending alone.
    std::fill(bytes.end() - 8, bytes.end(), std::uint8_t(0));
    bytes[bytes.size() - 8] = 12;
    writeBytes(pointless, bytes);
    EXPECT_FALSE(editor.open(QString::fromStdString(pointless)));
    EXPECT_FALSE(editor.isOpen());
    // With no record open, a patch is refused and the extracted text is a null string.
    EXPECT_FALSE(editor.patchDevice(R"({"uid": 1})"));
    EXPECT_EQ(editor.extractDeviceJson(), QString());
}

TEST(RecordEditor, closeAlwaysAnnouncesTheClosedState)
{
    RecordEditor editor;
    QSignalSpy names(&editor, &RecordEditor::fileNameChanged);
    QSignalSpy open(&editor, &RecordEditor::isOpenChanged);
    // Closing an editor that never opened anything succeeds and still emits both signals once, so
    // listeners can reset without knowing the earlier state.
    EXPECT_TRUE(editor.close());
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QString());
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open.at(0).at(0).toBool());
}

// Every truncation and single-byte change of a record: opening, extracting and patching
// either fail cleanly or leave a record that opens again.
TEST(RecordEditor, survivesEveryTruncationAndByteCorruption)
{
    TestFiles files;
    const Bytes valid = readBytes(recordWithDevice(files));
    const std::string path = files.path("candidate.lvr");
    const auto check = [&](const Bytes& candidate) {
        writeBytes(path, candidate);
        RecordEditor editor;
        // A refusal is a valid outcome for a damaged record; the test then only needs the call to
        // return.
        if (!editor.open(QString::fromStdString(path)))
            return;
        editor.extractDeviceJson();
        // A damaged record may still accept the patch, but then the rewritten file has to open in
        // a second editor.
        if (editor.patchDevice(R"({"uid": 7, "name": "x"})")) {
            RecordEditor again;
            EXPECT_TRUE(again.open(QString::fromStdString(path)));
        }
    };
    // Stops one short of the full size, so each candidate really is cut.
    for (std::size_t size = 0; size < valid.size(); size += 1)
        check(Bytes(valid.begin(), valid.begin() + long(size)));
    for (std::size_t at = 0; at < valid.size(); ++at) {
        Bytes corrupt = valid;
        // Flipping all eight bits guarantees a different value, whatever the byte was.
        corrupt[at] ^= 0xFF;
        check(corrupt);
    }
}

} // namespace
} // namespace lumivex
