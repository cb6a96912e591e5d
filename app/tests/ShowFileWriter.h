#pragma once

#include "app/Station.h"

#include "model/Show.h"

#include <QString>

namespace tesmir::testing {

// Saves `show` at `path` as the station writes show files; the path, or empty when it failed.
inline QString writeShowFile(Show& show, const QString& path)
{
    Station writer;
    writer.setShow(&show);
    const bool saved = writer.saveShowToFile(path);
    writer.setShow(nullptr);
    return saved ? path : QString();
}

} // namespace tesmir::testing
