#pragma once

#include "lumivexio/Schema.h"

#include <QString>

#include <cstdint>

namespace tesmir {

class ImuBeacon;
class Show;
class Uwb;
class UwbTag;

// Fills a measure of `tag` stamped `ms`: a disconnected tag gets no position, which the record
// reads as its disconnection. Nothing without tag.
void write(const UwbTag* tag, bapi::lumivexio::v1::UwbTagMeasureT& measure, std::uint64_t ms);

// The description of `tag` in the UWB system `uwb` with the filter settings of `show` (null:
// the defaults), its last measure stamped `knownMs` once it had one.
bapi::lumivexio::v1::UwbTagMetaT tagMeta(const UwbTag& tag, const Uwb& uwb, const Show* show, std::uint64_t knownMs);

bapi::lumivexio::v1::ImuBeaconT beaconRecord(const ImuBeacon& beacon, std::uint64_t ms);

bapi::lumivexio::v1::DebugReportT debugReportRecord(const QString& report, std::uint64_t ms);

} // namespace tesmir
