/*
 * Frames bytes into sentences, builds a record from each and turns the expected exceptions into a
 * message. The parser finishes the whole input before buildRecords starts, so after a framing
 * error no record has been built. The count is stored only once every sentence has passed: after
 * an error records stays 0, even if earlier sentences were good.
 */
#include "fuzz/elikopp/ReadSentenceBytes.h"

#include "sensors/elikopp/ServerResponse.h"
#include "sensors/nmeaparserpp/Parser.h"

#include <gsl/narrow>

#include <stdexcept>
#include <vector>

namespace elikopp {
namespace {

constexpr std::size_t ENGINE_SIZE_LIMIT = 1 << 20;

std::size_t buildRecords(const std::vector<nmeaparserpp::Sentence>& sentences)
{
    std::size_t records = 0;
    // Views into the strings of sentences, valid while that vector lives; assign replaces them for
    // each sentence.
    std::vector<std::string_view> fields;
    for (const auto& sentence : sentences) {
        // The empty check guards front() and begin() + 1 below.
        if (sentence.talker != "PEKIO" || sentence.fields.empty())
            throw std::runtime_error("not a PEKIO message");
        // The first field is the name, the rest its arguments: "$PEKIO,NOT_GOOD,busy" gives
        // NOT_GOOD with {"busy"}, "$PEKIO,OK" gives OK with none.
        fields.assign(sentence.fields.begin() + 1, sentence.fields.end());
        makeServerResponse(sentence.fields.front(), fields);
        ++records;
    }
    return records;
}

} // namespace

SentenceBytesResult readSentenceBytes(const std::uint8_t* data, std::size_t size)
{
    nmeaparserpp::Parser parser;
    parser.maxSentenceSize = ENGINE_SIZE_LIMIT;
    SentenceBytesResult result;
    // invalid_argument and out_of_range derive from logic_error, and narrowing_error from
    // std::exception, so the runtime_error handler alone would miss them.
    try {
        result.records = buildRecords(parser.parse({data, size}));
    } catch (const std::runtime_error& error) { // the parser's errors among them
        result.error = error.what();
    } catch (const std::invalid_argument& error) {
        result.error = error.what();
    } catch (const std::out_of_range& error) {
        result.error = error.what();
    } catch (const gsl::narrowing_error& error) {
        result.error = error.what();
    }
    return result;
}

std::string sampleSentences()
{
    // Only the last sentence ends in a checksum. INFO spans two literals with no line end between
    // them, so it is one sentence.
    return "$PEKIO,OK\r\n"
           "$PEKIO,NOT_GOOD,busy\r\n"
           "$PEKIO,EOF\r\n"
           "$PEKIO,CANNOT_UNDERSTAND\r\n"
           "$PEKIO,ANCHOR_COORD,0x1A,a,A1,1.5,-2,3e-1,1700000000.25,1700000001,3\r\n"
           "$PEKIO,TAG,0102,Tag 2,3D,0.5,1,1700000000.5,1,2,3\r\n"
           "$PEKIO,TAG_BATTERY,0102,t,7,55%,1700000000\r\n"
           "$PEKIO,RR_L,12,0102,A1,1500,A2,1700,123456789012,ff,0xEE,1\r\n"
           "$PEKIO,COORD,255,0102,1,2,3,info,1700000000.125\r\n"
           "$PEKIO,COORD_E,7,0102,1.25,-2.5,0.75,ok,1700000000.125,x,0.01,0.02,0.03\r\n"
           "$PEKIO,LR,1,2\r\n"
           "$PEKIO,LR_E\r\n"
           "$PEKIO,CALC,9\r\n"
           "$PEKIO,RRA_L,1,2,3\r\n"
           "$PEKIO,INFO,VERS,2.4.1,3,TIME_STARTED,Mon Jan 02 15:04:05 2023,RUNNING_TIME,600,RRS,10,COORDS,20,"
           "COMMANDS,30,TIME_NOW,1672671845.5\r\n"
           "$PEKIO,DC_RESPONSE,a,b,c,d,e\r\n"
           "$PEKIO,COORD_E,8,0102,1.25,-2.5,0.75,ok,1700000000.25,x,0.01,0.02,0.03*4F\r\n";
}

} // namespace elikopp
