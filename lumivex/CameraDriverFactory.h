#pragma once

#include "lumivex/CameraDriverFactoryEntry.h"

#include <map>
#include <memory>

namespace lumivex {

// The process-wide registry of local camera drivers by kind (`CameraDriver` values). This
// program registers none: its cameras are fed by devices on the network or by replay, so no
// kind is available and no driver is ever made.
class CameraDriverFactory {
public:
    CameraDriverFactory(const CameraDriverFactory&) = delete;
    CameraDriverFactory& operator=(const CameraDriverFactory&) = delete;

    static CameraDriverFactory* factory();

    static bool isAvailable(unsigned int kind);
    // A new driver of that kind with `parent`, or null when the kind has no creator.
    static ICamera* createDriver(unsigned int kind, QObject* parent);
    // Where a driver library (or a test) adds its kind; replaces an entry of the same kind.
    static void registerEntry(unsigned int kind, std::unique_ptr<CameraDriverFactoryEntry> entry);
    static void removeEntry(unsigned int kind);

private:
    CameraDriverFactory() = default;

    std::map<unsigned int, std::unique_ptr<CameraDriverFactoryEntry>> _entries;
};

} // namespace lumivex
