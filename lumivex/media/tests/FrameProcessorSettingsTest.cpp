/*
 * Exercises the settings table in memory, as a FlatBuffers buffer and as JSON. The helpers form
 * one path: entryOf makes an entry with in-memory defaults, bufferOf turns a table into finished
 * bytes, and readBytes takes bytes back by first getting a checked root and then copying its
 * fields into the table. Tests either compare a table with what comes back along that path, or
 * damage the bytes in between and expect a refusal. Each test builds its own tables, so their
 * order does not matter.
 */
#include "lumivex/media/FrameProcessorSettings.h"

#include "lumivex/fbs/FrameProcessorSettings_generated.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <vector>

namespace lumivex {
namespace {

using Bytes = std::vector<std::uint8_t>;

FrameProcessorSettingsEntry entryOf(std::uint32_t uid)
{
    FrameProcessorSettingsEntry entry;
    entry.uid = uid;
    return entry;
}

// The write call returns a raw offset, which is wrapped as an untyped one because Finish needs an
// Offset. Finish also puts the identifier into bytes 4 to 7. The result is copied out because the
// builder's memory goes away with the builder.
Bytes bufferOf(const FrameProcessorSettings& settings)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(settings.flatbuffersWrite(builder, 0, 0)), settings.flatbuffersIdentifier());
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// Read from bytes copied to storage aligned as a file read into a fresh buffer would be.
bool readBytes(FrameProcessorSettings& settings, const std::uint8_t* data, std::size_t size)
{
    // One word more than size / 8 covers any remainder: 11 bytes get two words, and an empty input
    // still gets one, so the reader receives a real address even for size 0.
    std::vector<std::uint64_t> words(size / 8 + 1);
    // An empty vector may give a null data(), which memcpy must not be handed even for zero bytes.
    if (size > 0)
        std::memcpy(words.data(), data, size);
    // The root points into words, so the fields have to be copied out by flatbuffersRead before
    // this function returns.
    const auto* root = settings.flatbuffersReadRoot({reinterpret_cast<const std::uint8_t*>(words.data()), size});
    return root && settings.flatbuffersRead(root, 0);
}

bool readBytes(FrameProcessorSettings& settings, const Bytes& bytes)
{
    return readBytes(settings, bytes.data(), bytes.size());
}

TEST(FrameProcessorSettings, addClampsBoundsWhileSetConfigKeepsThem)
{
    // One bound lies below 0 and the other above 1, so both ends of the clamp are hit. The clamp
    // acts on the table's copy: entry itself still holds -0.5 and 1.7 afterwards, which the
    // setConfig check relies on.
    FrameProcessorSettingsEntry entry = entryOf(3);
    entry.agcLowerBound = -0.5f;
    entry.agcUpperBound = 1.7f;
    entry.agcWindow = 0.02f;

    FrameProcessorSettings added;
    added.addSettings(entry);
    ASSERT_NE(added.getSettings(3), nullptr);
    EXPECT_EQ(added.getSettings(3)->agcLowerBound, 0.0f);
    EXPECT_EQ(added.getSettings(3)->agcUpperBound, 1.0f);
    EXPECT_EQ(added.getSettings(3)->agcWindow, 0.02f);

    // setConfig takes the whole map keyed by uid and stores it as given, so out-of-range bounds
    // can be in a table that was filled this way.
    FrameProcessorSettings configured;
    configured.setConfig({{3, entry}});
    EXPECT_EQ(configured.getSettings(3)->agcLowerBound, -0.5f);
    EXPECT_EQ(configured.getSettings(3)->agcUpperBound, 1.7f);

    entry.quality = 10;
    added.addSettings(entry);
    EXPECT_EQ(added.getSettings(3)->quality, 10) << "a second add replaces the entry";
    EXPECT_EQ(added.config().size(), 1u);
}

TEST(FrameProcessorSettings, removeAndClear)
{
    FrameProcessorSettings settings;
    settings.addSettings(entryOf(1));
    settings.addSettings(entryOf(2));
    // Removing a uid that has no entry is a no-op, so both entries remain.
    settings.removeSettings(9);
    EXPECT_EQ(settings.config().size(), 2u);
    settings.removeSettings(1);
    EXPECT_EQ(settings.getSettings(1), nullptr);
    ASSERT_NE(settings.getSettings(2), nullptr);
    // getSettings returns a pointer to the stored entry and not to a copy, so this write is seen
    // by the next lookup.
    settings.getSettings(2)->quality = 7;
    EXPECT_EQ(settings.getSettings(2)->quality, 7) << "callers change entries in place";
    settings.clearSettings();
    EXPECT_TRUE(settings.config().empty());
}

TEST(FrameProcessorSettings, tableKeepsStoredFieldsInUidOrderAndDropsInMemoryOnes)
{
    FrameProcessorSettings settings;
    // The uids go in as 7, 2, 5, so the ascending order found in the buffer cannot come from the
    // order of insertion.
    for (const std::uint32_t uid : {7u, 2u, 5u}) {
        FrameProcessorSettingsEntry entry = entryOf(uid);
        // Only uid 2 gets the flag, and quality becomes 70, 20 and 50, so an entry read back under
        // the wrong uid would show.
        entry.useThreadPool = uid == 2;
        entry.agcStatic = true;
        entry.agcLowerBound = 0.25f;
        entry.agcUpperBound = 0.75f;
        entry.agcRenderUpperBound = false;
        entry.quality = int(uid) * 10;
        // This window, the depth threshold and the undistortion alpha below are not stored. Each
        // is set away from its default so that reading the default back proves it was dropped: the
        // threshold goes in as 0 and returns as 8.
        entry.agcWindow = 0.02f;
        entry.agcPixelDepthThreshold = 0;
        entry.undistortAlpha = 0.5;
        settings.addSettings(entry);
    }
    const Bytes buffer = bufferOf(settings);
    // GetRoot only computes a pointer and checks nothing, which is enough for a buffer written
    // just above. The pointer stays valid only as long as buffer does.
    const auto* root = flatbuffers::GetRoot<fbs::FrameProcessorSettings>(buffer.data());
    ASSERT_NE(root->settings(), nullptr);
    std::vector<std::uint32_t> order;
    for (const auto* entry : *root->settings())
        order.push_back(entry->uid());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 5, 7}));

    FrameProcessorSettings read;
    // This entry is in the table before the read and must be gone after it: three entries are
    // expected, not four.
    read.addSettings(entryOf(99));
    ASSERT_TRUE(readBytes(read, buffer));
    ASSERT_EQ(read.config().size(), 3u) << "reading replaces what was there";
    const FrameProcessorSettingsEntry& five = *read.getSettings(5);
    EXPECT_FALSE(five.useThreadPool);
    EXPECT_TRUE(read.getSettings(2)->useThreadPool);
    // No line here sets agc or debayer, so these two come from the in-memory defaults, which are
    // true, and have passed through the buffer.
    EXPECT_TRUE(five.agc);
    EXPECT_TRUE(five.agcStatic);
    EXPECT_EQ(five.agcLowerBound, 0.25f);
    EXPECT_EQ(five.agcUpperBound, 0.75f);
    EXPECT_FALSE(five.agcRenderUpperBound);
    EXPECT_TRUE(five.debayer);
    EXPECT_EQ(five.quality, 50);
    EXPECT_FALSE(five.agcWindow.has_value());
    EXPECT_FALSE(five.undistortAlpha.has_value());
    EXPECT_EQ(five.agcPixelDepthThreshold, 8);
}

TEST(FrameProcessorSettings, absentFieldsReadAsZeroNotAsInMemoryDefaults)
{
    // Builds the buffer with the generated code, because bufferOf would store the in-memory
    // defaults, such as agc being true, and no field but the uid may be present here.
    flatbuffers::FlatBufferBuilder builder;
    fbs::FrameProcessorSettingsEntryBuilder only(builder);
    only.add_uid(4);
    const auto entry = only.Finish();
    // The entry is already finished at this point, and the vector is created as an argument before
    // the outer table starts. FlatBuffers does not allow building one object inside another.
    builder.Finish(fbs::CreateFrameProcessorSettings(builder, builder.CreateVector(&entry, 1)), "TDFP");

    FrameProcessorSettings settings;
    ASSERT_TRUE(readBytes(settings, builder.GetBufferPointer(), builder.GetSize()));
    const FrameProcessorSettingsEntry* read = settings.getSettings(4);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->agc);
    EXPECT_FALSE(read->agcRenderUpperBound);
    EXPECT_FALSE(read->debayer);
    EXPECT_EQ(read->agcLowerBound, 0.0f);
    EXPECT_EQ(read->agcUpperBound, 0.0f);
    EXPECT_EQ(read->quality, 0) << "which asks for JPEG at quality 0";
    // The window and the threshold have no place in the buffer, so they keep their in-memory
    // defaults while the stored fields above fall to zero.
    EXPECT_FALSE(read->agcWindow.has_value());
    EXPECT_EQ(read->agcPixelDepthThreshold, 8);
}

TEST(FrameProcessorSettings, defaultValuedEntryStoresOnlyItsUidButJsonShowsNineKeys)
{
    FrameProcessorSettings settings;
    // Uid 0 equals the schema default, so even the uid is left out of the buffer. The second entry
    // differs only in having uid 6, which has to be stored.
    FrameProcessorSettingsEntry entry = entryOf(0);
    entry.agc = false;
    entry.debayer = false;
    entry.quality = 0;
    entry.agcUpperBound = 0;
    entry.agcRenderUpperBound = false;
    settings.addSettings(entry);
    entry.uid = 6;
    settings.addSettings(entry);

    const Bytes buffer = bufferOf(settings);
    const auto* root = flatbuffers::GetRoot<fbs::FrameProcessorSettings>(buffer.data());
    const auto* stored = root->settings()->Get(0);
    // The vtable has a 4-byte header and then one 2-byte slot per field, so the nine fields sit at
    // 4, 6 and so on up to 20. FlatBuffers leaves out scalars equal to their default, hence no
    // slot is filled.
    for (flatbuffers::voffset_t field = 4; field <= 20; field += 2)
        EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(stored)->CheckField(field)) << field;
    EXPECT_TRUE(reinterpret_cast<const flatbuffers::Table*>(root->settings()->Get(1))->CheckField(4));

    std::string text;
    ASSERT_TRUE(settings.jsonWrite(text, 0, 0)) << settings.lastJsonError();
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    const QJsonArray entries = object.value("settings").toArray();
    ASSERT_EQ(entries.size(), 2);
    const QStringList keys = {"uid", "useThreadPool", "agc", "agcStatic", "agcLowerBound", "agcUpperBound",
        "agcRenderUpperBound", "debayer", "quality"};
    EXPECT_EQ(entries.at(0).toObject().keys().size(), keys.size());
    for (const QString& key : keys)
        EXPECT_TRUE(entries.at(0).toObject().contains(key)) << key.toStdString();
    // QJsonObject sorts its keys, so the order has to be checked in the raw text. Both searches
    // stop at the first match, which lies in the first entry.
    const int firstKey = int(text.find("\"uid\""));
    const int lastKey = int(text.find("\"quality\""));
    EXPECT_LT(firstKey, lastKey) << "schema order";
}

TEST(FrameProcessorSettings, jsonRoundTripAndRefusal)
{
    FrameProcessorSettings settings;
    FrameProcessorSettingsEntry entry = entryOf(12);
    entry.agcStatic = true;
    entry.agcLowerBound = 0.5f;
    entry.quality = -1;
    settings.addSettings(entry);
    std::string text;
    ASSERT_TRUE(settings.jsonWrite(text, 0, 0));

    FrameProcessorSettings read;
    ASSERT_TRUE(read.jsonRead(text, 0)) << read.lastJsonError();
    ASSERT_NE(read.getSettings(12), nullptr);
    EXPECT_TRUE(read.getSettings(12)->agcStatic);
    EXPECT_EQ(read.getSettings(12)->agcLowerBound, 0.5f);
    EXPECT_EQ(read.getSettings(12)->quality, -1);

    // Unquoted keys and an unknown field are accepted. The second entry for uid 3 replaces the
    // first one whole instead of merging with it, so agcUpperBound reads as the absent value 0 and
    // not as a clamped 4.0.
    ASSERT_TRUE(read.jsonRead(R"({settings: [{uid: 3, agcUpperBound: 4.0, unknown: 1}, {uid: 3, quality: 9}]})", 0));
    ASSERT_EQ(read.config().size(), 1u) << "a repeated uid keeps the later entry";
    EXPECT_EQ(read.getSettings(3)->quality, 9);
    EXPECT_EQ(read.getSettings(3)->agcUpperBound, 0.0f);

    ASSERT_TRUE(read.jsonRead(R"({"settings": [{"uid": 3, "agcUpperBound": 4.0}]})", 0));
    EXPECT_EQ(read.getSettings(3)->agcUpperBound, 1.0f) << "read bounds are clamped";

    // The text breaks off inside an entry. The read has to fail and leave a message behind.
    EXPECT_FALSE(read.jsonRead(R"({"settings": [{"uid": )", 0));
    EXPECT_FALSE(read.lastJsonError().empty());
    EXPECT_NE(read.jsonParser(), read.jsonParser()) << "a new parser each call";
}

TEST(FrameProcessorSettings, refusesForeignShortAndMisalignedBuffers)
{
    FrameProcessorSettings settings;
    FrameProcessorSettingsEntry entry = entryOf(1);
    entry.quality = 50;
    settings.addSettings(entry);
    Bytes buffer = bufferOf(settings);

    Bytes foreign = buffer;
    // Bytes 0 to 3 hold the root offset and bytes 4 to 7 the identifier, so this changes nothing
    // but the identifier.
    std::memcpy(foreign.data() + 4, "TDFQ", 4);
    EXPECT_FALSE(readBytes(settings, foreign));
    // Eleven bytes leave three after the identifier, too few for the 4-byte vtable offset that
    // starts a table.
    EXPECT_FALSE(readBytes(settings, buffer.data(), 11));
    EXPECT_FALSE(readBytes(settings, buffer.data(), 0));
    EXPECT_EQ(settings.getSettings(1)->quality, 50) << "a refused buffer changes nothing";
    EXPECT_FALSE(settings.flatbuffersRead(nullptr, 0));

    // The entry's quality field pointed one byte off its 4-byte boundary.
    const auto* root = flatbuffers::GetRoot<fbs::FrameProcessorSettings>(buffer.data());
    const auto* stored = reinterpret_cast<const std::uint8_t*>(root->settings()->Get(0));
    const auto tableAt = std::size_t(stored - buffer.data());
    // A table begins with a signed distance back to its vtable, so the vtable is at the table's
    // position minus that value.
    std::int32_t vtableOffset = 0;
    std::memcpy(&vtableOffset, stored, 4);
    const std::size_t vtableAt = tableAt - vtableOffset;
    // Skips the 4-byte vtable header and eight 2-byte slots to reach slot 20, the ninth field,
    // quality.
    const std::size_t qualitySlot = vtableAt + 4 + 2 * 8;
    std::uint16_t qualityOffset = 0;
    std::memcpy(&qualityOffset, buffer.data() + qualitySlot, 2);
    // A zero slot means the field is absent. Quality is 50 and not the default 0, so it must be
    // stored here.
    ASSERT_NE(qualityOffset, 0);
    ++qualityOffset;
    Bytes misaligned = buffer;
    std::memcpy(misaligned.data() + qualitySlot, &qualityOffset, 2);
    EXPECT_FALSE(readBytes(settings, misaligned));

    const Bytes empty = bufferOf(FrameProcessorSettings {});
    // A root table without the settings field at all is valid. Reading it must empty the table,
    // which still holds uid 1 from the refused reads above.
    Bytes noVector;
    {
        flatbuffers::FlatBufferBuilder builder;
        fbs::FrameProcessorSettingsBuilder bare(builder);
        builder.Finish(bare.Finish(), "TDFP");
        noVector.assign(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    }
    EXPECT_TRUE(readBytes(settings, noVector));
    EXPECT_TRUE(settings.config().empty());
    EXPECT_TRUE(readBytes(settings, empty));
}

// Every truncation and every single-byte change of a valid buffer is refused or read into a
// table that writes a buffer reading back the same.
TEST(FrameProcessorSettings, survivesEveryTruncationAndByteCorruption)
{
    FrameProcessorSettings source;
    for (const std::uint32_t uid : {1u, 300u}) {
        FrameProcessorSettingsEntry entry = entryOf(uid);
        entry.agcStatic = true;
        entry.agcLowerBound = 0.1f;
        entry.quality = 42;
        source.addSettings(entry);
    }
    const Bytes valid = bufferOf(source);
    // A refused candidate ends here. An accepted one must write a buffer that reads back and
    // writes the same bytes again. Comparing bytes also works for a float corrupted into NaN,
    // which would not equal itself. A failed ASSERT leaves only this lambda, so the loops go on.
    const auto checkCandidate = [](const Bytes& candidate) {
        FrameProcessorSettings read;
        if (!readBytes(read, candidate))
            return;
        const Bytes written = bufferOf(read);
        FrameProcessorSettings again;
        ASSERT_TRUE(readBytes(again, written));
        EXPECT_EQ(bufferOf(again), written);
    };
    for (std::size_t size = 0; size < valid.size(); ++size)
        checkCandidate(Bytes(valid.begin(), valid.begin() + long(size)));
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // The counter is an int because a byte could never reach 256. One of the values is the
        // original byte, so the intact buffer is tried as well.
        for (int value = 0; value < 256; ++value) {
            Bytes corrupt = valid;
            corrupt[at] = std::uint8_t(value);
            checkCandidate(corrupt);
        }
    }
}

} // namespace
} // namespace lumivex
