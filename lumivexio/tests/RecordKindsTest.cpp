/*
 * Checks how the record types are stored: defaults take up no field, samples survive a round trip
 * through RecordFile, and retired fields are ignored. The typed test runs one body per record
 * type, while the RecordSchema tests work on single tables, some built slot by slot with
 * FlatBufferBuilder. Objects are mostly compared by their packed bytes, so a lost or altered field
 * shows as a difference between buffers. crafted and repacked work as a pair: the first builds a
 * raw buffer, the second verifies, unpacks and packs it again.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/RecordFilePrivate.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumivexio::test {
namespace {

template <class Record>
class RecordKinds : public ::testing::Test {
protected:
    RecordTestFiles files;
};

using Kinds = ::testing::Types<v1::DeviceT, v1::DeviceFrameT, v1::RecordMetaT, v1::ImuBeaconT, v1::ActionAreaT,
    v1::AnnotatedTrackerMeasureT, v1::AnnotatedTrackerMetaT, v1::DepthMapFrameT, v1::CameraFrameT,
    v1::CameraFrameMaskT, v1::AnnotatedTrackerSegmentationT, v1::UwbTagMetaT, v1::UwbTagMeasureT, v1::UwbSystemMetaT,
    v1::UwbAnchorMetaT, v1::UwbAnchorMeasureT, v1::DebugReportT>;
// Runs the typed test once per type in Kinds; a type added there needs a sample() specialisation
// as well.
TYPED_TEST_SUITE(RecordKinds, Kinds);

// The number of fields the root table of a buffer stores.
std::size_t storedFields(const Bytes& buffer)
{
    const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(buffer.data());
    // A vtable starts with its own size in bytes, which includes a header of four bytes; two-byte
    // slots follow from offset 4. A size of 10 means slots at 4, 6 and 8. A slot of zero is an
    // absent field, for which CheckField is false.
    const auto vtableSize = flatbuffers::ReadScalar<flatbuffers::voffset_t>(table->GetVTable());
    std::size_t stored = 0;
    for (flatbuffers::voffset_t field = 4; field < vtableSize; field += 2)
        stored += table->CheckField(field) ? 1 : 0;
    return stored;
}

TYPED_TEST(RecordKinds, DefaultsAreNotStoredAndEveryFieldRoundTrips)
{
    using Record = TypeParam;
    EXPECT_EQ(storedFields(pack(Record())), 0u);

    const auto path = this->files.path("kind.lumivex");
    RecordFile file;
    file.open(path, OpenMode::Write);
    const auto empty = file.write(Record());
    const auto full = file.write(sample<Record>());
    file.open(path, OpenMode::Read);

    // The target starts out full, so a field that reading the empty record failed to clear would
    // show in the comparison.
    Record read = sample<Record>();
    file.read(empty, read);
    EXPECT_EQ(pack(read), pack(Record()));
    file.read(full, read);
    EXPECT_EQ(pack(read), pack(sample<Record>()));

    // The overload that yields a table is not used for the metadata type; if constexpr keeps this
    // branch from being instantiated for it.
    if constexpr (!std::is_same_v<Record, v1::RecordMetaT>) {
        using Table = typename Record::TableType;
        std::vector<std::uint8_t> buffer;
        const Table* table = nullptr;
        file.read(full, table, buffer);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(buffer, pack(sample<Record>()));
        // UnPack returns an object the caller owns, hence the unique_ptr. A table is a view of
        // bytes it does not own, so buffer has to stay alive until here.
        EXPECT_EQ(pack(*std::unique_ptr<Record>(table->UnPack())), pack(sample<Record>()));
    }
}

// Verifies a crafted buffer as `Table`, unpacks it and packs it again.
template <class Table>
Bytes repacked(const Bytes& crafted)
{
    RecordFilePrivate layer;
    const Table* table = layer.getVerifiedTableRoot<Table>(crafted.data(), crafted.size());
    // Stored fields without a place in the object form are lost in UnPack, so the second packing
    // holds only what is still in use.
    return pack(*std::unique_ptr<typename Table::NativeTableType>(table->UnPack()));
}

// fill must create nested data first, then call StartTable and return its result; the table is
// closed here.
template <class Fill>
Bytes crafted(const Fill& fill)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto start = fill(builder);
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(builder.EndTable(start)));
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// What older writers stored in fields that are now retired is verified past and ignored.
TEST(RecordSchema, RetiredFieldsOfOlderWritersAreIgnored)
{
    using Builder = flatbuffers::FlatBufferBuilder;
    const v1::Vector3 vector(1, 2, 3);
    // reread is a callable so that its work runs inside the loop, under the trace with the case's
    // name. The locals captured by reference are still alive then.
    struct Case {
        const char* name;
        std::function<Bytes()> reread;
        Bytes expected;
    };
    v1::CameraT camera;
    camera.uid = 3;
    v1::CameraCalibrationT calibration;
    calibration.uid = 4;
    v1::ImuBeaconT beacon;
    beacon.uid = 5;
    v1::AnnotatedTrackerMeasureT measure;
    measure.uid = 6;
    measure.timestamp = 60;
    v1::RecordTimestampEntryT entry;
    entry.timestamp = 70;

    const std::vector<Case> cases = {
        { "camera use_device_timestamp",
            [] {
                return repacked<v1::Camera>(crafted([](Builder& b) {
                    const auto start = b.StartTable();
                    // The first argument is the field's vtable offset, 4 + 2 * id: 4 is field 0
                    // and 28 is field 12. The last is the default; a value equal to it would not
                    // be stored, so the test values have to be non-zero.
                    b.AddElement<std::uint8_t>(4, 3, 0);
                    b.AddElement<std::uint8_t>(28, 1, 0);
                    return start;
                }));
            },
            pack(camera) },
        { "calibration points",
            [&] {
                return repacked<v1::CameraCalibration>(crafted([&](Builder& b) {
                    const v1::Vector2 position(0.5, 0.5);
                    // Built before StartTable, since FlatBuffers does not allow a vector to be
                    // created inside an open table.
                    const auto point = v1::CreateCameraCalibrationPointDeprecated(b, 1, 2, &position);
                    const auto points = b.CreateVector(&point, 1);
                    const auto start = b.StartTable();
                    b.AddElement<std::uint8_t>(4, 4, 0);
                    b.AddOffset(6, points);
                    return start;
                }));
            },
            pack(calibration) },
        { "beacon tracker_uid",
            [] {
                return repacked<v1::ImuBeacon>(crafted([](Builder& b) {
                    const auto start = b.StartTable();
                    b.AddElement<std::uint32_t>(4, 5, 0);
                    b.AddElement<std::uint32_t>(22, 9, 0);
                    return start;
                }));
            },
            pack(beacon) },
        { "tracker measure type, speed, acceleration and validity",
            [&] {
                return repacked<v1::AnnotatedTrackerMeasure>(crafted([&](Builder& b) {
                    const auto start = b.StartTable();
                    b.AddElement<std::uint32_t>(4, 6, 0);
                    // Offsets 6, 10, 12 and 16 hold the retired fields; the uid at 4 and the
                    // timestamp at 18 must come through unchanged.
                    b.AddElement<std::uint32_t>(6, 1, 0);
                    b.AddStruct(10, &vector);
                    b.AddStruct(12, &vector);
                    b.AddElement<double>(16, 0.5, 0);
                    b.AddElement<std::uint64_t>(18, 60, 0);
                    return start;
                }));
            },
            pack(measure) },
        { "timestamp entry field 4",
            [] {
                return repacked<v1::RecordTimestampEntry>(crafted([](Builder& b) {
                    const auto start = b.StartTable();
                    b.AddElement<std::uint64_t>(4, 70, 0);
                    // (12 - 4) / 2 = 4, the field number in the case name.
                    b.AddElement<std::uint64_t>(12, 123, 0);
                    return start;
                }));
            },
            pack(entry) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reread(), c.expected);
    }
}

TEST(RecordSchema, AbsentFieldsReadAsTheSchemaDefaults)
{
    flatbuffers::FlatBufferBuilder builder;
    // A table without fields can be read as each of the table types below, because an accessor
    // that finds no slot falls back to its schema default.
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(builder.EndTable(builder.StartTable())));
    const auto* empty = builder.GetBufferPointer();

    const auto* camera = flatbuffers::GetRoot<v1::Camera>(empty);
    EXPECT_EQ(camera->pixel_depth_deprecated(), 8);
    EXPECT_EQ(camera->type(), v1::CameraType::Visible);
    EXPECT_EQ(camera->format(), v1::ImageFormat::Bayer);
    EXPECT_EQ(camera->role(), v1::CameraRole::Master);
    EXPECT_EQ(camera->data_type(), v1::DataType::Unknown);
    EXPECT_EQ(flatbuffers::GetRoot<v1::CameraFrameConfiguration>(empty)->pixel_depth_deprecated(), 8);
    const auto* agc = flatbuffers::GetRoot<v1::CameraAgcCalibration>(empty);
    EXPECT_EQ(agc->median_window(), 0.02f);
    EXPECT_EQ(agc->algorithm(), v1::CameraAgcAlgorithm::Static);
    EXPECT_EQ(flatbuffers::GetRoot<v1::UwbAnchorMeasureEliko>(empty)->connection_state(),
        v1::UwbAnchorMeasureElikoConnectionState::Disconnected);
    EXPECT_EQ(flatbuffers::GetRoot<v1::UwbTagMetaEliko>(empty)->positioning_mode(),
        v1::UwbTagMetaElikoPositioningMode::Mode2D);

    // A stored 0 is not the default and comes back as 0.
    v1::CameraT zeroDepth;
    zeroDepth.pixel_depth_deprecated = 0;
    // The packed temporary lives to the end of the full expression, long enough for UnPack to copy
    // out of it.
    EXPECT_EQ(std::unique_ptr<v1::CameraT>(flatbuffers::GetRoot<v1::Camera>(pack(zeroDepth).data())->UnPack())
                  ->pixel_depth_deprecated,
        0);
}

TEST(RecordSchema, LifetimeEntriesAreSixteenBytesWithTheFlagAtByteEight)
{
    static_assert(sizeof(v1::AnnotatedTrackerMetaLifetimeEntry) == 16);
    static_assert(sizeof(v1::FrameUid) == 12 && sizeof(v1::Matrix3x3) == 72);
    // The eight bytes of the timestamp all differ, so the check also fixes their order: low byte
    // 08 first, little-endian. The flag follows at byte 8 and padding fills 9 to 15.
    const v1::AnnotatedTrackerMetaLifetimeEntry entry(0x0102030405060708ull, true);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&entry);
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[8], 1);
}

TEST(RecordSchema, ACopiedDeviceSharesNothing)
{
    const v1::DeviceT original = sample<v1::DeviceT>();
    v1::DeviceT copy(original);
    EXPECT_EQ(pack(copy), pack(original));
    ASSERT_EQ(copy.cameras.size(), original.cameras.size());
    for (std::size_t i = 0; i < copy.cameras.size(); ++i) {
        EXPECT_NE(copy.cameras[i].get(), original.cameras[i].get());
        EXPECT_NE(copy.cameras[i]->intrinsic_parameters.get(), original.cameras[i]->intrinsic_parameters.get());
        EXPECT_NE(copy.cameras[i]->intrinsic_parameters->info.get(), original.cameras[i]->intrinsic_parameters->info.get());
        EXPECT_NE(copy.cameras[i]->calibration->agc.get(), original.cameras[i]->calibration->agc.get());
    }
    EXPECT_NE(copy.stereo_matrices[0].get(), original.stereo_matrices[0].get());
    EXPECT_NE(copy.stereo_matrices[0]->fundamental_matrix.get(), original.stereo_matrices[0]->fundamental_matrix.get());

    // Changes made through the copy, at two depths, must leave the sample values "cam" and 0.25 in
    // the original.
    copy.cameras[0]->name = "changed";
    copy.cameras[0]->intrinsic_parameters->rms_error = 9;
    EXPECT_EQ(original.cameras[0]->name, "cam");
    EXPECT_EQ(original.cameras[0]->intrinsic_parameters->rms_error, 0.25);
}

} // namespace
} // namespace lumivexio::test
