/*
 * Turns version texts into numbers and back, reading with two patterns tied to the start of the
 * text. Each reader matches first and returns false before it writes to an output, so callers keep
 * their old values on refusal. The writers need no pattern, and fullVersionToString extends the
 * text of versionToString.
 */
#include "net/stringify/VersionRegex.h"

#include <QRegularExpression>

namespace stringify {

namespace {

// Compiled once; static initialisation is thread-safe and matching never changes the pattern.
const QRegularExpression& shortPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\."
        "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\."));
    return pattern;
}

const QRegularExpression& fullPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\."
        "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)(\\.(?>0x){0,1}([0-9A-Fa-f]{1,8})|)$"));
    return pattern;
}

std::uint8_t decimalCapture(const QRegularExpressionMatch& match, int index)
{
    // The patterns let through at most 255, so the cast loses nothing. The digits are read as
    // decimal even with leading zeros: "010" gives 10.
    return static_cast<std::uint8_t>(match.capturedRef(index).toUInt());
}

void readNumbers(const QRegularExpressionMatch& match, std::uint8_t& major, std::uint8_t& minor, std::uint8_t& patch)
{
    major = decimalCapture(match, 1);
    minor = decimalCapture(match, 2);
    patch = decimalCapture(match, 3);
}

} // namespace

bool VersionRegex::getVersion(const QString& text, std::uint8_t& major, std::uint8_t& minor, std::uint8_t& patch)
{
    const auto match = shortPattern().match(text);
    if (!match.hasMatch())
        return false;
    readNumbers(match, major, minor, patch);
    return true;
}

bool VersionRegex::getFullVersion(const QString& text, std::uint8_t& major, std::uint8_t& minor,
    std::uint8_t& patch, std::uint32_t& tag)
{
    const auto match = fullPattern().match(text);
    if (!match.hasMatch())
        return false;
    readNumbers(match, major, minor, patch);
    // Group 4 is the dot with the whole tag, group 5 its hex digits alone: ".1F" and "1F" give 31.
    // Group 4 is empty for a short text. Eight digits at most fit 32 bits.
    tag = match.capturedRef(4).isEmpty() ? 0u : match.capturedRef(5).toUInt(nullptr, 16);
    return true;
}

QString VersionRegex::versionToString(const std::uint8_t& major, const std::uint8_t& minor, const std::uint8_t& patch)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString VersionRegex::fullVersionToString(const std::uint8_t& major, const std::uint8_t& minor,
    const std::uint8_t& patch, const std::uint32_t& tag)
{
    // Pads to eight digits: 0xb55ca4 becomes ".0x00b55ca4".
    return versionToString(major, minor, patch)
        + QStringLiteral(".0x%1").arg(tag, 8, 16, QLatin1Char('0'));
}

} // namespace stringify
