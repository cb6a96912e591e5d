/*
 * Cross-checks the packet writer against a separate decoder script run by Python. A test calls
 * add() for each packet, which stores its bytes in a file of its own and appends the text lines
 * expected for it. decodeAndCompare() then runs the script once over the files in the same order
 * and compares its output line by line. The expected() functions therefore have to match the
 * script in wording, field order and number format.
 */
#include "PacketSamples.h"

#include "psn/DataPacketBuilder.h"
#include "psn/InfoPacketBuilder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>

namespace psn::test {
namespace {

// What the decoder should print for a packet, taken from the chunk tree and its typed members.
void walk(const Chunk& chunk, int depth, std::vector<std::string>& lines)
{
    // size(false) leaves out the chunk's own 4-byte header, so this is the length its header
    // should carry. Parents come before their children.
    lines.push_back(fmt::format(
        "chunk {} id=0x{:x} len={} sub={}", depth, chunk.id(), chunk.size(false), chunk.getSubChunkCount() ? 1 : 0));
    for (const auto& [id, child] : chunk.subChunks())
        walk(*child, depth + 1, lines);
}

std::string headerLine(const PacketHeaderChunk& header)
{
    return fmt::format("header timestamp={} version={}.{} frame={} count={}", header.timestamp(), header.versionHigh(),
        header.versionLow(), header.frameId(), header.framePacketCount());
}

// Adds nothing for a null field, so an absent field leaves no text. Nine significant digits are
// enough to tell any two 32-bit floats apart, which makes comparing text as strict as comparing
// values.
template <class Field>
void vector(std::string& line, const char* name, const Field* field)
{
    if (field)
        line += fmt::format(" {}={:.9g},{:.9g},{:.9g}", name, field->x(), field->y(), field->z());
}

// The packet must have both a header and a tracker list, as they are used without a null check.
// Fields that a tracker lacks are skipped.
std::vector<std::string> expected(const DataPacketChunk& packet)
{
    std::vector<std::string> lines { "packet" };
    walk(packet, 0, lines);
    lines.push_back(headerLine(*packet.dataPacketHeaderChunk()));
    for (const auto& [id, tracker] : packet.dataTrackerListChunk()->index()) {
        auto line = fmt::format("tracker {}", id);
        vector(line, "pos", tracker->dataTrackerPosChunk());
        vector(line, "speed", tracker->dataTrackerSpeedChunk());
        vector(line, "ori", tracker->dataTrackerOriChunk());
        if (const auto* status = tracker->dataTrackerStatusChunk())
            line += fmt::format(" status={:.9g}", status->value());
        vector(line, "accel", tracker->dataTrackerAccelChunk());
        vector(line, "trgtPos", tracker->dataTrackerTrgtPosChunk());
        if (const auto* timestamp = tracker->dataTrackerTimestampChunk())
            line += fmt::format(" timestamp={}", timestamp->value());
        lines.push_back(line);
    }
    return lines;
}

// Gives the part of the name that goes on the wire. text() keeps the full string while size(false)
// respects the maximum: with a maximum of 8, "a rather long system name" becomes "a rather".
std::string written(const StringChunk& name)
{
    return name.text().substr(0, name.size(false));
}

// Here the system name and the tracker list are optional, but the header is required, and so is a
// name in each tracker.
std::vector<std::string> expected(const InfoPacketChunk& packet)
{
    std::vector<std::string> lines { "packet" };
    walk(packet, 0, lines);
    lines.push_back(headerLine(*packet.infoPacketHeaderChunk()));
    if (const auto* name = packet.infoSystemNameChunk())
        lines.push_back("system " + written(*name));
    if (const auto* list = packet.infoTrackerListChunk()) {
        for (const auto& [id, tracker] : list->index())
            lines.push_back(fmt::format("tracker {} name={}", id, written(*tracker->infoTrackerNameChunk())));
    }
    return lines;
}

class IndependentDecoder : public ::testing::Test {
protected:
    template <class Packet>
    void add(const Packet& packet)
    {
        // Numbering by the files added so far gives 0.psn, 1.psn and so on, so names do not clash
        // within a test.
        const auto path = _dir.filePath(QString::number(_files.size()) + ".psn").toStdString();
        const auto bytes = serialized(packet);
        ASSERT_FALSE(bytes.empty());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the decoder opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        _files << QString::fromStdString(path);
        const auto lines = expected(packet);
        _expected.insert(_expected.end(), lines.begin(), lines.end());
    }

    void decodeAndCompare()
    {
        QProcess decoder;
        // The interpreter and script paths are macros that have to be defined by the build. The
        // script comes first, then the files in the order they were added, which is also the order
        // of _expected.
        decoder.start(PSN_PYTHON, QStringList { PSN_DECODER } + _files);
        // Waits up to 60 seconds; a process that could not be started fails here too.
        ASSERT_TRUE(decoder.waitForFinished(60000));
        ASSERT_EQ(decoder.exitCode(), 0) << decoder.readAllStandardError().toStdString();
        // Skipping empty parts drops the empty piece after the final newline, which would
        // otherwise count as an extra line.
        const auto output = QString::fromUtf8(decoder.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        std::vector<std::string> lines;
        for (const auto& line : output)
            lines.push_back(line.toStdString());
        EXPECT_EQ(lines, _expected);
    }

    // The directory and its files are deleted with the fixture, after the decoder has finished.
    QTemporaryDir _dir;
    QStringList _files;
    std::vector<std::string> _expected;
};

TEST_F(IndependentDecoder, ReadsTheWorkedPackets)
{
    add(*workedDataPacket());
    add(*workedInfoPacket());
    add(*thirteenTrackerPacket());
    decodeAndCompare();
}

TEST_F(IndependentDecoder, ReadsFramesSpreadOverSeveralPackets)
{
    DataPacketBuilder data;
    data.setVersionHigh(2);
    // With all seven fields a tracker takes 104 bytes: five vectors of 16, a status of 8, a
    // timestamp of 12 and its own header of 4. Thirty of them need 3120 bytes, more than two
    // packets of 1500 data bytes can hold.
    for (std::uint16_t id = 0; id < 30; ++id) {
        const float f = float(id) * 0.1f;
        data.setDataPos(id * 3, f, -f, f * f);
        data.setDataSpeed(id * 3, 1e-3f, 1e6f, -0.0f);
        data.setDataOri(id * 3, 3.14159265f, 0, 1);
        data.setDataStatus(id * 3, 0.75f);
        data.setDataAccel(id * 3, 0, -9.81f, 0);
        data.setDataTrgtPos(id * 3, f, f, f);
        // Close to the top of the unsigned 64-bit range, yet adding at most 29 does not wrap.
        data.setDataTimestamp(id * 3, 18446744073709551000u + id);
    }
    // A tracker with a position alone covers lines where the other fields are absent.
    data.setDataPos(500, 1, 2, 3);
    data.update(123456);
    ASSERT_EQ(data.packets().size(), 3u);
    for (const auto& packet : data.packets())
        add(*packet);

    InfoPacketBuilder info;
    // The 40 trackers take 790 bytes with their headers, so a limit of 400 forces the names over
    // several packets.
    info.setMtu(400);
    info.setVersionHigh(2);
    // The two escaped bytes are one UTF-8 character, so byte length and character count differ.
    // The second escape ends before the q, which is not a hex digit.
    info.setNewSystemName("stage left \xC3\xA9quipe");
    for (std::uint16_t id = 0; id < 40; ++id)
        info.addTrackerName(id * 5, "performer " + std::to_string(id));
    info.update(654321);
    ASSERT_GT(info.packets().size(), 2u);
    for (const auto& packet : info.packets())
        add(*packet);
    decodeAndCompare();
}

} // namespace
} // namespace psn::test
