/*
 * Hands the job limit, its new value and its change signal to the shared assign helper and returns
 * the helper's result.
 */
#include "lumivex/media/AbstractVideoDepthMapProvider.h"

#include "common/Assign.h"

namespace lumivex {

bool AbstractVideoDepthMapProvider::setMaxJobs(int value)
{
    return common::assignAndNotify(this, _maxJobs, value, &AbstractVideoDepthMapProvider::maxJobsChanged);
}

} // namespace lumivex
