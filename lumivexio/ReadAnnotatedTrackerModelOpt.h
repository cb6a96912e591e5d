#pragma once

namespace lumivexio::utils {

struct ReadAnnotatedTrackerModelOpt {
    // Times from the start of the file read (as replay uses them) rather than absolute ones.
    bool relativeTimestamps = true;
};

} // namespace lumivexio::utils
