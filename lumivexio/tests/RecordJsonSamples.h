#pragma once

#include <string>
#include <vector>

namespace lumivexio::test {

struct RecordJsonSample {
    std::string table; // full name, as "bapi.lumivexio.v1.Device"
    std::string json;
};

// A JSON text of each record table that has a JSON parser, printed from a sample with most
// fields set, on one line.
std::vector<RecordJsonSample> recordJsonSamples();

} // namespace lumivexio::test
