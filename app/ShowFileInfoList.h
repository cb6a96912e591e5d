#pragma once

#include "app/ShowFileInfo.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The show files of the internal shows folder; every property of an entry is a role.
class ShowFileInfoList : public ivra::Ivra<ShowFileInfo> {
    Q_OBJECT

public:
    explicit ShowFileInfoList(QObject* parent = nullptr);

    // Case-sensitive, in list order.
    Q_INVOKABLE bool showExists(const QString& name) const;
};

} // namespace tesmir
