/*
 * Judges the name as text alone, without touching the disk; both slash kinds are refused whatever
 * the platform.
 */
#include "lumivex/media/MediaFileName.h"

namespace lumivex {

bool isSinglePathComponent(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace lumivex
