#pragma once

#include <string>
#include <vector>

namespace nmeaparserpp {

// One sentence: "$", the talker, then a comma before each field.
struct Sentence {
    std::string talker;
    std::vector<std::string> fields;

    // The text without line end; with the checksum, "*" and two upper-case hexadecimal digits.
    std::string render(bool withChecksum) const;

    bool operator==(const Sentence& other) const { return talker == other.talker && fields == other.fields; }
};

} // namespace nmeaparserpp
