#include "sensors/nmeaparserpp/Sentence.h"

#include "sensors/nmeaparserpp/Checksum.h"

namespace nmeaparserpp {

std::string Sentence::render(bool withChecksum) const
{
    std::string text = "$" + talker;
    for (const auto& field : fields) {
        text += ',';
        text += field;
    }
    if (withChecksum) {
        static constexpr char DIGITS[] = "0123456789ABCDEF";
        const auto* body = reinterpret_cast<const std::uint8_t*>(text.data()) + 1;
        const std::uint8_t sum = checksum({body, text.size() - 1});
        text += '*';
        text += DIGITS[sum >> 4];
        text += DIGITS[sum & 0xF];
    }
    return text;
}

} // namespace nmeaparserpp
