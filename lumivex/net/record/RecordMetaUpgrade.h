#pragma once

#include "lumivex/net/fbs/Record_generated.h"

namespace lumivex::net {

class RecordFile;

// The version-1 index (a list of device-frame blocks and one device block) rewritten in the
// current form, in memory only; the player and the appending recorder share it.
class RecordMetaUpgrade {
public:
    // Frames listed the version-1 way and nothing listed the current way.
    static bool isV1(const fbs::RecordMetaT& meta);
    // Adds the device entry of the version-1 device block; false, and nothing added, when that
    // block cannot be read (the file's error says why).
    static bool addDevice(RecordFile& file, fbs::RecordMetaT& meta);
    // One timestamp entry per version-1 frame, in stored order, equal timestamps not merged.
    static void addFrames(fbs::RecordMetaT& meta);
};

} // namespace lumivex::net
