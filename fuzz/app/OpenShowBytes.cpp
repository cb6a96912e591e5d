/*
 * Copies raw bytes into a QByteArray and has the station open them as a show.
 */
#include "fuzz/app/OpenShowBytes.h"

#include "app/Station.h"

#include <QByteArray>

#include <limits>

namespace tesmir::fuzz {

bool openShowBytes(Station& station, const std::uint8_t* data, std::size_t size)
{
    // A larger size would not survive the cast to int below.
    if (size > std::size_t(std::numeric_limits<int>::max()))
        return false;
    return station.openShowFromBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)), QStringLiteral("bytes"));
}

} // namespace tesmir::fuzz
