/*
 * Makes random uuids and converts uuids to and from byte vectors. All random ones come from one
 * generator, built on first use and shared by the whole process. A vector has its size checked
 * before its bytes are copied into a uuid.
 */
#include "lumivexio/Uuid.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

namespace lumivexio {
namespace {

// One generator for the process, seeded once from the system's random source.
class UuidGenerator {
public:
    UuidGenerator()
    {
        // A single 32-bit seed would allow only 2^32 different sequences, so one word is drawn for
        // each of the engine's 624 state words.
        std::random_device device;
        std::array<std::uint32_t, std::mt19937::state_size> seed;
        // Passed by std::ref because a random_device cannot be copied.
        std::generate(seed.begin(), seed.end(), std::ref(device));
        std::seed_seq sequence(seed.begin(), seed.end());
        _engine.seed(sequence);
    }

    Uuid next()
    {
        std::array<std::uint32_t, 4> words;
        {
            // Each draw changes the engine's state, so the lock spans the four draws; the rest
            // works on locals.
            const std::lock_guard<std::mutex> lock(_mutex);
            for (auto& word : words)
                word = _distribution(_engine);
        }
        Uuid uuid;
        std::memcpy(uuid.data(), words.data(), uuid.size());
        // RFC 4122: variant 10xx in byte 8, version 0100 in the high half of byte 6.
        uuid[8] = (uuid[8] & std::byte{0xBF}) | std::byte{0x80};
        // A byte 0xFF becomes 0x4F here and 0xBF in byte 8; the remaining bits stay random.
        uuid[6] = (uuid[6] & std::byte{0x4F}) | std::byte{0x40};
        return uuid;
    }

private:
    std::mutex _mutex;
    std::mt19937 _engine;
    std::uniform_int_distribution<std::uint32_t> _distribution;
};

} // namespace

Uuid generateUuid()
{
    static UuidGenerator generator;
    return generator.next();
}

Uuid emptyUuid() { return Uuid{}; }

std::vector<std::uint8_t> uuidToVector(const Uuid& uuid)
{
    std::vector<std::uint8_t> bytes(uuid.size());
    std::memcpy(bytes.data(), uuid.data(), uuid.size());
    return bytes;
}

bool isVectorValidUuid(const std::vector<std::uint8_t>& bytes) { return bytes.size() == Uuid().size(); }

Uuid createUuidFromVector(const std::vector<std::uint8_t>& bytes)
{
    // The copy below reads 16 bytes whatever the vector holds, so a shorter one must stop here.
    if (!isVectorValidUuid(bytes))
        throw std::invalid_argument(
            "uuid size " + std::to_string(bytes.size()) + " is not matching " + std::to_string(Uuid().size()));
    Uuid uuid;
    std::memcpy(uuid.data(), bytes.data(), uuid.size());
    return uuid;
}

} // namespace lumivexio
