// The camera model's record fuzzers: "TMAR", "TPNT", "TFSM" and "TCAM" buffers and JSON text
// read into calibration markers, points, layouts, stereo pairs and cameras. What a buffer gives
// must survive a buffer round trip into a fresh record and into one that held other values (a
// refused one changes nothing), and the JSON of what either gives must be stable.
#include "fuzz/support/RecordForms.h"
#include "fuzz/support/TreeState.h"

#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarker.h"
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationPoint.h"
#include "lumivex/Camera.h"
#include "lumivex/FundamentalStereoMatrix.h"
#include "lumivex/Logger.h"
#include "replication/Logger.h"

#include <memory>
#include <utility>

namespace tesmir::fuzz {

namespace {

constexpr std::uint8_t KINDS = 5;

// One empty camera-model record picked by a selector byte: a marker, a point, a layout (with the
// marker list it lays out), a stereo pair or a camera.
struct Record {
    std::unique_ptr<lumivex::CalibrationMarkerList> markers;
    std::unique_ptr<netrep::model::Object> object;
};

Record makeRecord(std::uint8_t selector)
{
    Record record;
    switch (selector % KINDS) {
    case 0:
        record.object = std::make_unique<lumivex::CalibrationMarker>();
        break;
    case 1:
        record.object = std::make_unique<lumivex::CalibrationPoint>();
        break;
    case 2:
        record.markers = std::make_unique<lumivex::CalibrationMarkerList>();
        record.object = std::make_unique<lumivex::CalibrationLayout>(record.markers.get());
        break;
    case 3:
        record.object = std::make_unique<lumivex::FundamentalStereoMatrix>();
        break;
    default:
        record.object = std::make_unique<lumivex::Camera>();
        break;
    }
    return record;
}

// A record holding what reading a whole table must replace, where a fresh one holds what the
// table would bring: a camera's texts that an empty one is written without, and +0.0 where the
// field's default is not 0 (a negative zero there is written).
Record heldRecord(std::uint8_t selector)
{
    Record record = makeRecord(selector);
    if (auto* camera = dynamic_cast<lumivex::Camera*>(record.object.get())) {
        camera->setName("held");
        camera->setComPortName("COM9");
        camera->setDriverCameraSerial("S9");
        camera->setSerialNumber("SN9");
        camera->setAgcWindow(0);
        camera->setAesRoiWidth(0);
        camera->setAesRoiHeight(0);
    }
    return record;
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
}

std::vector<Bytes> recordSeeds(const RecordForm& form)
{
    std::vector<Bytes> seeds;
    const auto add = [&](std::uint8_t selector, const netrep::model::Object& record) {
        addRecordSeed(seeds, selector, form, record);
    };
    for (std::uint8_t selector = 0; selector < KINDS; ++selector)
        add(selector, *makeRecord(selector).object);

    lumivex::CalibrationMarker marker;
    marker.setPosition({1.5f, -2, 0.25f});
    marker.setColor(QColor(0x12, 0x34, 0x56));
    add(0, marker);
    lumivex::CalibrationPoint point;
    point.setMarkerUid(4);
    point.setPosition({0.25f, 0.75f});
    add(1, point);
    lumivex::CalibrationMarkerList markers;
    lumivex::CalibrationLayout layout(&markers);
    layout.createLayoutRectangle({1, 2, 0.5f}, 3, 5);
    add(2, layout);
    lumivex::FundamentalStereoMatrix pair;
    pair.setLeftId(1);
    pair.setRightId(2);
    pair.setMatrixInternal({0.5, 0, -1, 0, 1, 0, 2, 0, 1});
    pair.setRotationVectorInternal({0.1, 0.2, 0.3});
    pair.setTranslationVectorInternal({-0.5, 0, 0.25});
    add(3, pair);
    lumivex::Camera camera;
    camera.setName("left");
    camera.setWidth(1280);
    camera.setHeight(720);
    camera.setType(3);
    camera.setTemperatureAvailable(true);
    camera.setTemperature(40.5f);
    camera.setIntrinsicOpticFocalInternal({900, 900});
    camera.setIntrinsicDistortionK4(0.5);
    camera.setExtrinsicRotationInternal({0.1, -0.2, 3});
    camera.setAgcStatic(true);
    camera.setLogModeValue(-2);
    QImage mask(4, 2, QImage::Format_Grayscale8);
    mask.fill(7);
    camera.setMask(mask);
    add(4, camera);
    return seeds;
}

namespace {

// A camera reads masks whose rows its table cannot carry (a width that is no multiple of 4): its
// writer leaves them out, so they are dropped before a round trip is compared.
void dropUnwritable(netrep::model::Object& record)
{
    if (auto* camera = dynamic_cast<lumivex::Camera*>(&record)) {
        const QImage mask = camera->mask();
        if (mask.sizeInBytes() != qsizetype(mask.width()) * mask.height())
            camera->resetMask();
    }
}

// The record's JSON read into a fresh record of its class, which is returned with its own JSON.
std::pair<Record, std::string> throughJson(const netrep::model::Object& record, std::uint8_t selector)
{
    std::string json;
    require(record.jsonWrite(json, netrep::ALL_ATTRIBUTES, 0), "a record writes its JSON");
    Record fresh = makeRecord(selector);
    require(fresh.object->jsonRead(json, 0), "the JSON a record writes reads back");
    std::string again;
    require(fresh.object->jsonWrite(again, netrep::ALL_ATTRIBUTES, 0), "a record read from JSON writes JSON");
    return {std::move(fresh), again};
}

// What a record's JSON text must keep: once read back into a fresh record, it reads into the next
// fresh record and writes the same text again, and that record's buffer survives a round trip.
// The text form rounds floating-point values, so the state may differ from the record's own.
// The first pass may settle what the text cannot say twice alike: a rounded value, or a negative
// zero that a fresh record's zero already equals. From then on the text holds still.
void checkJsonStable(const netrep::model::Object& record, std::uint8_t selector)
{
    const auto [settled, json] = throughJson(record, selector);
    const auto [again, sameJson] = throughJson(*settled.object, selector);
    requireEqual(json, sameJson, "JSON read back writes the same JSON");
    checkBufferRoundTrip(*again.object, *makeRecord(selector).object);
}

} // namespace

void readRecordJson(std::uint8_t selector, const std::uint8_t* text, std::size_t length)
{
    const Record record = makeRecord(selector);
    if (record.object->jsonRead(std::string(reinterpret_cast<const char*>(text), length), 0))
        checkJsonStable(*record.object, selector);
}

void readRecordBuffer(std::uint8_t selector, const std::uint8_t* buffer, std::size_t length)
{
    const Record record = makeRecord(selector);
    const Bytes before = ownBuffer(*record.object);
    if (!readOwnBuffer(*record.object, buffer, length)) {
        require(ownBuffer(*record.object) == before, "a refused buffer changes nothing");
        return;
    }
    dropUnwritable(*record.object);
    checkBufferRoundTrip(*record.object, *makeRecord(selector).object);
    checkBufferRoundTrip(*record.object, *heldRecord(selector).object);
    checkJsonStable(*record.object, selector);
}

} // namespace tesmir::fuzz
