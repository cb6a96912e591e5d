#pragma once

#include "commands/IStation.h"

#include <QString>

namespace tesmir {

// What the show controller needs of the local station: its master flag for the command stacks,
// and the show-file operations, each answering whether it worked.
class IShowFileStation : public IStation {
    Q_OBJECT

public:
    using IStation::IStation;

    virtual bool newShow() = 0;
    virtual bool openShow(const QString& path) = 0;
    virtual bool saveShow() = 0;
    virtual bool saveShowAs(const QString& path) = 0;
    virtual bool saveShowToCache() = 0;
};

} // namespace tesmir
