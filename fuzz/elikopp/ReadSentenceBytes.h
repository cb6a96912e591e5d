#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace elikopp {

struct SentenceBytesResult {
    std::size_t records = 0;
    // The message of the error that ended the read; empty when every sentence made a record.
    std::string error;
};

// Reads bytes from the RTLS server as the UWB engine does: framed by a sentence parser with
// its limit of 1 MiB and no checksum check, then each sentence of talker "PEKIO" built into its
// answer record (a sentence without a name or of another talker is an error). Stops at the
// first error of the kinds the engine reports (the parser's errors, invalid arguments, out of
// range values, runtime and narrowing errors); any other exception passes.
SentenceBytesResult readSentenceBytes(const std::uint8_t* data, std::size_t size);

// Valid sentences of every answer and report kind, back to back.
std::string sampleSentences();

} // namespace elikopp
