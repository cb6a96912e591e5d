#pragma once

#include "lumivexio/Schema.h"

#include <memory>
#include <string>

namespace lumivexio::test {

inline std::unique_ptr<v1::Vector3> v3(double x, double y, double z) { return std::make_unique<v1::Vector3>(x, y, z); }

// An index entry of a uid and a block offset.
template <class Entry>
std::unique_ptr<Entry> entry(std::uint32_t uid, std::uint64_t offset)
{
    auto e = std::make_unique<Entry>();
    e->uid = uid;
    e->offset = offset;
    return e;
}

// A record of each kind with every field away from its default, deprecated ids included.
template <class Record>
Record sample();

// A small record file: one block of each kind but the index, the index listing them all, and
// the trailer. Returns its size.
std::uint64_t writeSampleRecord(const std::string& path);

// A 1920 x 1080 frame of 8-bit samples with its configuration and uid.
v1::CameraFrameT fullHdFrame(std::uint8_t fill);

} // namespace lumivexio::test
