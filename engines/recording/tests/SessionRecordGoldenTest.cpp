#include "engines/recording/SessionRecorderEngine.h"
#include "engines/recording/tests/SessionRecordSupport.h"

#include "common/testing/ManualClock.h"
#include "common/testing/SameBytes.h"
#include "common/testing/WaitFor.h"
#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivexio/Crc.h"
#include "lumivexio/MonotonicTimestamp.h"
#include "model/show/ImuBeacon.h"
#include "model/show/Show.h"
#include "model/Timestamp.h"
#include "model/show/UwbTag.h"
#include "model/show/UwbTagList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace tesmir::golden_record {

using ApplicationClock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using PaceClock = common::testing::ManualClock<lumivexio::MonotonicTimestamp, std::uint64_t>;

// Where the record is kept; after a deliberate change of the format, renew it by running this
// test with TESMIR_RENEW_GOLDEN_RECORD set to the file to write.
constexpr const char* KEPT_RECORD = TESMIR_RECORDING_TEST_DATA "/session.lumivex";
// The same length as the recorder's dates: nine fractional digits.
constexpr const char* FIXED_DATE = "2001-02-03T04:05:06.000000007Z";

class FolderSessionRecorderEngine : public SessionRecorderEngine {
public:
    explicit FolderSessionRecorderEngine(QString folder)
        : _folder(std::move(folder))
    {
    }
    QString writeLocation() const override { return _folder; }

private:
    QString _folder;
};

std::uint64_t littleEndian(const char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= std::uint64_t(std::uint8_t(bytes[i])) << (8 * i);
    return value;
}

void overwrite(QByteArray& bytes, const void* field, const char* base, const void* with, std::size_t size)
{
    std::memcpy(bytes.data() + (static_cast<const char*>(field) - base), with, size);
}

// The record with what differs at every run made fixed: its uuid and its creation and edit
// dates, in the index at the end; the index block's CRC is computed again. Empty when the
// index cannot be found or read.
QByteArray withFixedRunFields(QByteArray bytes)
{
    constexpr int header = 12;
    constexpr int trailer = 8;
    if (bytes.size() < header + trailer)
        return {};
    const std::uint64_t indexAt = littleEndian(bytes.constData() + bytes.size() - trailer, trailer);
    if (indexAt > std::uint64_t(bytes.size() - trailer - header))
        return {};
    const std::uint64_t length = littleEndian(bytes.constData() + indexAt + 4, 4);
    if (length > std::uint64_t(bytes.size()) - trailer - header - indexAt)
        return {};
    const char* payload = bytes.constData() + indexAt + header;
    const auto* data = reinterpret_cast<const std::uint8_t*>(payload);
    flatbuffers::Verifier verifier(data, length);
    if (!verifier.VerifyBuffer<lumivexio::v1::RecordMeta>(nullptr))
        return {};
    const auto* meta = flatbuffers::GetRoot<lumivexio::v1::RecordMeta>(data);
    const auto* dates = meta->meta_timestamp();
    if (!meta->uuid() || meta->uuid()->size() != 16 || !dates || !dates->created_at() || !dates->last_edited_at()
        || dates->created_at()->size() != std::strlen(FIXED_DATE)
        || dates->last_edited_at()->size() != std::strlen(FIXED_DATE))
        return {};
    const char* base = bytes.constData();
    QByteArray fixed = bytes;
    const std::uint8_t uuid[16] = {0x5e, 0x55, 0x10, 0x4e, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0, 1};
    overwrite(fixed, meta->uuid()->data(), base, uuid, sizeof uuid);
    overwrite(fixed, dates->created_at()->c_str(), base, FIXED_DATE, std::strlen(FIXED_DATE));
    overwrite(fixed, dates->last_edited_at()->c_str(), base, FIXED_DATE, std::strlen(FIXED_DATE));
    const std::uint32_t crc = lumivexio::details::Crc::compute(
        reinterpret_cast<const std::uint8_t*>(fixed.constData() + indexAt + header), length);
    for (int i = 0; i < 4; ++i)
        fixed[int(indexAt) + 8 + i] = char(crc >> (8 * i));
    return fixed;
}

QByteArray recordBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short session as the session recorder writes it: one connected device with a camera and a
// UWB tag described first, then three rounds 33 ms apart of a camera frame, a tag measure and
// an IMU measure, and an Eliko report. Both clocks stand still unless moved: the records'
// times are the test's, and no checkpoint interrupts the blocks.
TEST(SessionRecordGolden, TheRecorderWritesTheKeptRecordByteForByte)
{
    ApplicationClock clock{80'000};
    PaceClock pace{1};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Show show;
    show.setLumivexRecordAllJpeg(false);
    lumivex::Device* device = show.lumivexDeviceList()->insert(1, [](lumivex::Device* d) {
        d->setName(QStringLiteral("Stage Left"));
        d->setSerial(QStringLiteral("LX-0001"));
        d->setConnected(true);
    });
    device->cameras()->insert(1, [](lumivex::Camera* c) { c->setName(QStringLiteral("Visible")); });
    UwbTag* tag = show.uwbObject()->tags()->insert(1, [](UwbTag* t) {
        t->setSerial(QStringLiteral("T-7"));
        t->setName(QStringLiteral("Lead"));
    });
    ImuBeacon* beacon = show.imuBeaconList()->insert(1, [](ImuBeacon* b) {
        b->setName(QStringLiteral("Wrist"));
        b->setIdentifier(0xA1B2C3);
    });
    FolderSessionRecorderEngine engine(dir.path());
    test::connectToShow(engine, show);
    show.sessionRecorderObject()->setRecording(true);
    engine.start();

    tag->setConnected(true);
    for (std::uint32_t round = 1; round <= 3; ++round) {
        emit device->cameraFrameReceived(test::makeFrame(1, 1, round));
        tag->setPosition(QVector3D(0.5f * float(round), 2.0f, 0.0f));
        tag->setStandardDeviation(QVector3D(0.1f, 0.1f, 0.0f));
        emit tag->measureAvailable();
        beacon->setAccelerometer(QVector3D(0.0f, 0.0f, 9.81f));
        beacon->setGyroscope(QVector3D(0.01f * float(round), 0.0f, 0.0f));
        emit beacon->measureAvailable(clock.now());
        clock.advance(33);
    }
    emit show.uwbObject()->debugReportReceived(QStringLiteral("$PEKIO,REPORT,1"));
    ASSERT_TRUE(common::testing::waitFor([&] { return show.sessionRecorderObject()->fileSize() > 0; }));
    engine.stop();

    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.lumivex")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QByteArray fixed = withFixedRunFields(recordBytes(dir.filePath(files.front())));
    ASSERT_FALSE(fixed.isEmpty()) << "no readable index";
    const QByteArray renew = qgetenv("TESMIR_RENEW_GOLDEN_RECORD");
    if (!renew.isEmpty()) {
        QFile out(QString::fromLocal8Bit(renew));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(fixed), fixed.size());
    }
    const QByteArray kept = recordBytes(QString::fromLatin1(KEPT_RECORD));
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(common::testing::sameBytes(std::string_view(fixed.constData(), std::size_t(fixed.size())),
        std::string_view(kept.constData(), std::size_t(kept.size()))));
    // The kept file is a record the reader takes, with what was written.
    const auto entries = test::readEntries(QString::fromLatin1(KEPT_RECORD));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].cameraFrames.size(), 1u);
    EXPECT_EQ(entries[0].uwbTagMeasures.size(), 1u);
    EXPECT_EQ(entries[0].imuBeacons.size(), 1u);
    EXPECT_EQ(entries[3].debugReports.size(), 1u);
}

} // namespace tesmir::golden_record
