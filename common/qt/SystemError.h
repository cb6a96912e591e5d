#pragma once

#include <QString>

#include <cerrno>
#include <system_error>

namespace common::qt {

// The system's own words for an error number ("No space left on device"), for the reason a file
// operation gives.
inline QString systemError(int number = errno)
{
    return QString::fromStdString(std::generic_category().message(number));
}

} // namespace common::qt
