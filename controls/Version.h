#pragma once

#include "common/qt/VersionObject.h"

#include <QString>

#include <cstdint>

namespace corvalite {

using LibraryVersion = common::LibraryVersion<1, 4, 9, 0x0CF5A5EF>;

// The library's version, the QML singleton "Version": `readable` "1.4.9" and `readableWithTag`
// "1.4.9.0x0cf5a5ef".
class Version
    : public common::qt::VersionSingleton<Version, LibraryVersion, common::qt::VersionObject::Readable::NumbersOnly> {
    Q_OBJECT
    Q_PROPERTY(QString readableWithTag READ readableWithTag CONSTANT)

public:
    QString readableWithTag() const;
};

std::uint32_t versionMajor();
std::uint32_t versionMinor();
std::uint32_t versionPatch();
std::uint32_t versionTag();

} // namespace corvalite
