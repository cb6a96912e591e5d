#pragma once

class QObject;

namespace tesmir {

class BuiltInModuleEngine;

// Makes the native engine of one module kind.
class IBuiltInModuleEngineFactoryEntry {
public:
    virtual ~IBuiltInModuleEngineFactoryEntry() = default;
    virtual BuiltInModuleEngine* createBuiltInModuleEngine(QObject* parent) const = 0;
};

} // namespace tesmir
