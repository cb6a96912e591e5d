#pragma once

#include <QString>

#include <cstdint>

namespace stringify {

// Short ("1.2.3") and full ("1.2.3.0x00b55ca4") version texts. Safe to call from any thread.
class VersionRegex {
public:
    // Reads the three numbers of a text that goes on with a dot after the patch number.
    static bool getVersion(const QString& text, std::uint8_t& major, std::uint8_t& minor, std::uint8_t& patch);
    // Reads a short text (tag 0) or a full one; the text must end after the tag or the patch.
    static bool getFullVersion(const QString& text, std::uint8_t& major, std::uint8_t& minor, std::uint8_t& patch,
        std::uint32_t& tag);
    static QString versionToString(const std::uint8_t& major, const std::uint8_t& minor, const std::uint8_t& patch);
    static QString fullVersionToString(const std::uint8_t& major, const std::uint8_t& minor,
        const std::uint8_t& patch, const std::uint32_t& tag);
};

} // namespace stringify
