#pragma once

#include <string>
#include <vector>

namespace nmeaparserpp {

// One sentence: "$", the talker, then a comma before each field.
struct Sentence {
    std::string talker;
    std::vector<std::string> fields;
    // The line as the parser received it, without its line end; empty for a sentence made here.
    std::string received {};

    // The text without line end; with the checksum, "*" and two upper-case hexadecimal digits.
    std::string render(bool withChecksum) const;

    // Equal talker and fields: the same sentence, however it arrived.
    bool operator==(const Sentence& other) const { return talker == other.talker && fields == other.fields; }
};

} // namespace nmeaparserpp
