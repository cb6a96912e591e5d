#include "lumivex/CameraDriverFactory.h"

namespace lumivex {

CameraDriverFactory* CameraDriverFactory::factory()
{
    static CameraDriverFactory instance;
    return &instance;
}

bool CameraDriverFactory::isAvailable(unsigned int kind)
{
    return factory()->_entries.count(kind) != 0;
}

ICamera* CameraDriverFactory::createDriver(unsigned int kind, QObject* parent)
{
    const auto& entries = factory()->_entries;
    const auto entry = entries.find(kind);
    return entry == entries.end() ? nullptr : entry->second->create(parent);
}

} // namespace lumivex
