#pragma once

#include <QString>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <vector>

namespace netsession::testing {

using Bytes = std::vector<std::uint8_t>;

// What a hand-made announcement carries; the defaults make a valid one.
struct Fields {
    QString uid = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    QString appName = QStringLiteral("tesmir");
    QString sessionName = QStringLiteral("stage");
    std::uint16_t version = 1;
    std::uint64_t timestamp = 1000;
    std::uint8_t priority = 1;
    std::uint8_t state = 0;
    bool withApplication = true;
    bool withUid = true;
    bool withAppName = true;
};

// A finished "NSMS" buffer of the fields, without trailer.
flatbuffers::DetachedBuffer notifyBuffer(const Fields& fields);
// The buffer followed by its CRC trailer.
Bytes seal(const std::uint8_t* buffer, std::size_t size);
Bytes announcement(const Fields& fields = {});

} // namespace netsession::testing
