#pragma once

// Fuzz targets over several object classes whose first input byte picks the class and whose
// remaining bytes are read as that object's own buffer.
#include "fuzz/support/TreeState.h"

#include "replication/model/Object.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tesmir::fuzz {

// Seeds: every class's default object and every sample, each behind its selector byte.
template <typename Make, typename Samples>
std::vector<Bytes> selectedBufferSeeds(std::uint8_t classes, Make make, const Samples& samples)
{
    std::vector<Bytes> seeds;
    const auto add = [&](std::uint8_t selector, const netrep::model::Object& object) {
        const Bytes own = ownBuffer(object);
        seeds.push_back(Bytes{selector});
        seeds.back().insert(seeds.back().end(), own.begin(), own.end());
    };
    for (std::uint8_t selector = 0; selector < classes; ++selector)
        add(selector, *make(selector));
    for (const auto& [selector, sample] : samples)
        add(selector, *sample);
    return seeds;
}

// What was read must survive a buffer round trip; a refused buffer must change nothing.
template <typename Make>
void checkSelectedBuffer(Make make, const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::unique_ptr<netrep::model::Object> object = make(data[0]);
    const Bytes before = ownBuffer(*object);
    if (readOwnBuffer(*object, data + 1, size - 1))
        checkBufferRoundTrip(*object, *make(data[0]));
    else
        require(ownBuffer(*object) == before, "a refused buffer changes nothing");
}

} // namespace tesmir::fuzz
