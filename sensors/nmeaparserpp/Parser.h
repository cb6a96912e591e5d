#pragma once

#include "sensors/nmeaparserpp/Sentence.h"

#include <gsl/span>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nmeaparserpp {

// Cuts a byte stream that arrives in arbitrary chunks into sentences, each ended by CR LF.
class Parser {
public:
    // Every sentence must carry a matching checksum; when off, a checksum is cut off unchecked.
    bool validateChecksum = false;
    // Most bytes that may wait in `buffer`; 0 for no limit.
    std::size_t maxSentenceSize = 1024;
    // Received bytes not consumed yet: after a successful parse, the unfinished last line.
    std::vector<std::uint8_t> buffer;

    // Appends the bytes. Throws MaxSentenceSizeError when the buffer is then over the limit
    // (the bytes stay in it).
    void pushBuffer(gsl::span<const std::uint8_t> bytes);

    // Appends the bytes and takes every complete line out of the buffer, in order. An empty line
    // is consumed and skipped. Throws MaxSentenceSizeError, ParseError or ChecksumError; then no
    // sentence is returned and the buffer keeps everything, for its owner to empty.
    std::vector<Sentence> parse(gsl::span<const std::uint8_t> bytes);
};

} // namespace nmeaparserpp
