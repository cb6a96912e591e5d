#pragma once

#include <QString>

namespace tesmir {

// The suffixes of the station's files: shows (internal, backup, cache and saved ones) and JSON exports.
struct StationFileSuffix {
    static inline const QString SHOW = QStringLiteral("tesmir");
    static inline const QString JSON = QStringLiteral("json");
};

} // namespace tesmir
