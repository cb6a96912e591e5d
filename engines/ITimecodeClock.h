#pragma once

#include <cstdint>

namespace tesmir {

class Timecode;

// A smoothed show timecode, as the session recorder stamps its records with it: it follows one
// timecode object (null allowed) and reads as milliseconds advanced to now. The sensor inputs
// provide the filtered one. Main thread.
class ITimecodeClock {
public:
    virtual ~ITimecodeClock() = default;
    virtual bool setTimecode(Timecode* timecode) = 0;
    virtual std::uint64_t timecodeMs() = 0;
};

} // namespace tesmir
