#pragma once

#include "ui/ModuleInfoModelEntry.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The module catalogue, declared in QML.
class ModuleInfoModel : public ivra::Ivra<ModuleInfoModelEntry> {
    Q_OBJECT

public:
    explicit ModuleInfoModel(QObject* parent = nullptr) : ivra::Ivra<ModuleInfoModelEntry>(parent) {}
};

} // namespace tesmir
