// Every stringify parser on the same text: what a parser accepts, written back, reads again to
// the same value; and the first bytes, taken as an address, write a text the parser reads back.
#include "fuzz/support/Fuzz.h"

#include "net/stringify/Ipv4.h"
#include "net/stringify/Ipv6.h"
#include "net/stringify/Mac.h"
#include "net/stringify/VersionRegex.h"

#include <QString>

#include <array>
#include <cstring>
#include <string>

namespace tesmir::fuzz {
namespace {

namespace net = stringify::net;

// Checks both directions: an accepted text gives an address that must survive writing and reading,
// and so must the first four bytes taken as an address. Addresses are compared, not texts, so an
// accepted spelling may differ from the one toString writes.
void checkIpv4(const std::string& text, const std::uint8_t* data, std::size_t size)
{
    std::uint32_t address = 0;
    if (net::ipv4::get(text, address)) {
        // Starting from the complement makes a parser that returns true without storing anything
        // fail the comparison: for address 0, again starts as 0xFFFFFFFF.
        std::uint32_t again = ~address;
        require(net::ipv4::get(net::ipv4::toString(address), again) && again == address, "IPv4 text round trip");
    }
    if (size >= 4) {
        std::uint32_t bytes = 0;
        // The input has no guaranteed alignment, hence the copy. Host byte order does not matter
        // here, as the value is only compared with itself.
        std::memcpy(&bytes, data, 4);
        std::uint32_t read = ~bytes;
        require(net::ipv4::get(net::ipv4::toString(bytes), read) && read == bytes, "IPv4 address round trip");
    }
}

// Only the 16 address bytes have to survive. toString gets nothing else, so a suffix such as the
// one in the %eth0 seed is not part of the comparison.
void checkIpv6(const std::string& text, const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 16> address{};
    if (net::ipv6::get(text, address.data())) {
        std::array<std::uint8_t, 16> again{};
        require(net::ipv6::get(net::ipv6::toString(address.data()), again.data()) && again == address,
            "IPv6 text round trip");
    }
    if (size >= 16) {
        std::array<std::uint8_t, 16> bytes{};
        std::memcpy(bytes.data(), data, 16);
        std::array<std::uint8_t, 16> read{};
        require(net::ipv6::get(net::ipv6::toString(bytes.data()), read.data()) && read == bytes,
            "IPv6 address round trip");
    }
}

void checkMac(const std::string& text, const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 6> address{};
    if (net::mac::get(text, address.data())) {
        std::array<std::uint8_t, 6> again{};
        require(net::mac::get(net::mac::toString(address.data()), again.data()) && again == address, "MAC text round trip");
    }
    if (size >= 6) {
        std::array<std::uint8_t, 6> bytes{};
        std::memcpy(bytes.data(), data, 6);
        std::array<std::uint8_t, 6> read{};
        require(net::mac::get(net::mac::toString(bytes.data()), read.data()) && read == bytes, "MAC address round trip");
    }
}

// Only goes from text to numbers and back; unlike the address checks, it takes no raw bytes as a
// value.
void checkVersions(const QString& text)
{
    using stringify::VersionRegex;
    std::uint8_t major = 0, minor = 0, patch = 0;
    std::uint32_t tag = 0;
    if (VersionRegex::getFullVersion(text, major, minor, patch, tag)) {
        std::uint8_t a = 0, b = 0, c = 0;
        std::uint32_t d = 0;
        require(VersionRegex::getFullVersion(VersionRegex::fullVersionToString(major, minor, patch, tag), a, b, c, d)
                && a == major && b == minor && c == patch && d == tag,
            "full version round trip");
    }
    // Reuses the three variables of the full version, whose own round trip is finished by now.
    if (VersionRegex::getVersion(text, major, minor, patch)) {
        std::uint8_t a = 0, b = 0, c = 0;
        // The dot is appended by hand, as in the last seed, so getVersion sees a character after
        // the patch number.
        require(VersionRegex::getVersion(VersionRegex::versionToString(major, minor, patch) + QLatin1Char('.'), a, b, c)
                && a == major && b == minor && c == patch,
            "short version round trip");
    }
}

} // namespace

void setUp() {}

// The writers themselves produce the seeds, so the fuzzer starts from texts in the form that
// toString and its siblings give.
std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    const auto add = [&seeds](const std::string& text) { seeds.emplace_back(text.begin(), text.end()); };
    add(net::ipv4::toString(0xC0A80114));
    const std::uint8_t linkLocal[16] = {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0xff, 0xfe, 0, 0, 0x01};
    add(net::ipv6::toString(linkLocal) + "%eth0");
    const std::uint8_t loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    add(net::ipv6::toString(loopback));
    const std::uint8_t mac[6] = {0x02, 0x00, 0x5e, 0x10, 0xab, 0xcd};
    add(net::mac::toString(mac));
    // The tag's top byte is zero, which covers the writing of a tag with leading zeros.
    add(stringify::VersionRegex::fullVersionToString(1, 5, 6, 0x00b55ca4).toStdString());
    add(stringify::VersionRegex::versionToString(2, 0, 10).toStdString() + ".");
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkIpv4(text, data, size);
    checkIpv6(text, data, size);
    checkMac(text, data, size);
    // Bytes that are not valid UTF-8 become replacement characters, so the version parsers may see
    // a different text from the address parsers. The explicit length keeps embedded zero bytes.
    checkVersions(QString::fromUtf8(text.data(), int(text.size())));
    return 0;
}
