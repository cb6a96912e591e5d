#pragma once

#include "fuzz/support/Fuzz.h"

#include "lumivex/CalibrationMarkerList.h"
#include "replication/model/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace tesmir::fuzz {

// One empty camera-model record picked by a selector byte: a marker, a point, a layout (with the
// marker list it lays out), a stereo pair or a camera.
struct Record {
    std::unique_ptr<lumivex::CalibrationMarkerList> markers;
    std::unique_ptr<netrep::model::Object> object;
};

Record makeRecord(std::uint8_t selector);
// Seeds for every record class, filled as the program fills them and empty: the selector, then
// what `form` gives of the record.
std::vector<Bytes> recordSeeds(const std::function<std::string(const netrep::model::Object&)>& form);
// A camera reads masks whose rows its table cannot carry (a width that is no multiple of 4): its
// writer leaves them out, so they are dropped before a round trip is compared.
void dropUnwritable(netrep::model::Object& record);
// What a record's JSON text must keep: once read back into a fresh record, it reads into the next
// fresh record and writes the same text again, and that record's buffer survives a round trip.
// The text form rounds floating-point values, so the state may differ from the record's own.
void checkJsonStable(const netrep::model::Object& record, std::uint8_t selector);

} // namespace tesmir::fuzz
