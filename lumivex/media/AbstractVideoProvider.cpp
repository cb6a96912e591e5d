/*
 * Gives each option the class stores a setter that hands the field, the new value and the matching
 * change signal to one shared helper and returns its result. Nothing is validated here and no
 * setter touches another option, so related values such as the two gain bounds can be set in
 * either order.
 */
#include "lumivex/media/AbstractVideoProvider.h"

#include "common/Assign.h"

namespace lumivex {

using common::assignAndNotify;

bool AbstractVideoProvider::setDebayer(bool value)
{
    return assignAndNotify(this, _debayer, value, &AbstractVideoProvider::debayerChanged);
}

bool AbstractVideoProvider::setAgcStatic(bool value)
{
    return assignAndNotify(this, _agcStatic, value, &AbstractVideoProvider::agcStaticChanged);
}

// Passed on as given, even outside 0 to 1: the frame processing clamps a bound when it turns it
// into a sample, so 1.5 counts there as 1.
bool AbstractVideoProvider::setAgcLowerBound(float value)
{
    return assignAndNotify(this, _agcLowerBound, value, &AbstractVideoProvider::agcLowerBoundChanged);
}

bool AbstractVideoProvider::setAgcUpperBound(float value)
{
    return assignAndNotify(this, _agcUpperBound, value, &AbstractVideoProvider::agcUpperBoundChanged);
}

bool AbstractVideoProvider::setAgcWindow(float value)
{
    return assignAndNotify(this, _agcWindow, value, &AbstractVideoProvider::agcWindowChanged);
}

bool AbstractVideoProvider::setAgcRenderUpperBound(bool value)
{
    return assignAndNotify(this, _agcRenderUpperBound, value, &AbstractVideoProvider::agcRenderUpperBoundChanged);
}

bool AbstractVideoProvider::setAgc8Bits(bool value)
{
    return assignAndNotify(this, _agc8Bits, value, &AbstractVideoProvider::agc8BitsChanged);
}

bool AbstractVideoProvider::setUndistort(bool value)
{
    return assignAndNotify(this, _undistort, value, &AbstractVideoProvider::undistortChanged);
}

bool AbstractVideoProvider::setUndistortAlpha(double value)
{
    return assignAndNotify(this, _undistortAlpha, value, &AbstractVideoProvider::undistortAlphaChanged);
}

bool AbstractVideoProvider::setMaxJobs(int value)
{
    return assignAndNotify(this, _maxJobs, value, &AbstractVideoProvider::maxJobsChanged);
}

} // namespace lumivex
