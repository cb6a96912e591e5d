#include "fuzz/lumivex/Records.h"

#include "fuzz/support/TreeState.h"

#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarker.h"
#include "lumivex/CalibrationPoint.h"
#include "lumivex/Camera.h"
#include "lumivex/FundamentalStereoMatrix.h"

#include <utility>

namespace tesmir::fuzz {

namespace {

constexpr std::uint8_t KINDS = 5;

} // namespace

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

std::vector<Bytes> recordSeeds(const std::function<std::string(const netrep::model::Object&)>& form)
{
    std::vector<Bytes> seeds;
    const auto add = [&](std::uint8_t selector, const netrep::model::Object& record) {
        const std::string bytes = form(record);
        seeds.push_back(Bytes{selector});
        seeds.back().insert(seeds.back().end(), bytes.begin(), bytes.end());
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

void dropUnwritable(netrep::model::Object& record)
{
    if (auto* camera = dynamic_cast<lumivex::Camera*>(&record)) {
        const QImage mask = camera->mask();
        if (mask.sizeInBytes() != qsizetype(mask.width()) * mask.height())
            camera->resetMask();
    }
}

namespace {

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

} // namespace

// The first pass may settle what the text cannot say twice alike: a rounded value, or a negative
// zero that a fresh record's zero already equals. From then on the text holds still.
void checkJsonStable(const netrep::model::Object& record, std::uint8_t selector)
{
    const auto [settled, json] = throughJson(record, selector);
    const auto [again, sameJson] = throughJson(*settled.object, selector);
    requireEqual(json, sameJson, "JSON read back writes the same JSON");
    checkBufferRoundTrip(*again.object, *makeRecord(selector).object);
}

} // namespace tesmir::fuzz
