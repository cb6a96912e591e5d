/*
 * Keeps a process-wide map from driver kind to the entry that creates it; the static methods share
 * the one instance built on first use.
 */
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

void CameraDriverFactory::registerEntry(unsigned int kind, std::unique_ptr<CameraDriverFactoryEntry> entry)
{
    // Destroys the entry this kind had before, so no pointer to an entry may outlive a new
    // registration.
    factory()->_entries[kind] = std::move(entry);
}

void CameraDriverFactory::removeEntry(unsigned int kind)
{
    factory()->_entries.erase(kind);
}

} // namespace lumivex
