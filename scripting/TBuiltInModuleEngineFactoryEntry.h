#pragma once

#include "scripting/IBuiltInModuleEngineFactoryEntry.h"

namespace tesmir {

template <class T>
class TBuiltInModuleEngineFactoryEntry : public IBuiltInModuleEngineFactoryEntry {
public:
    BuiltInModuleEngine* createBuiltInModuleEngine(QObject* parent) const override { return new T(parent); }
};

} // namespace tesmir
