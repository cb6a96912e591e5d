/*
 * Turns a byte buffer into one JSON parse and reports how it went. The first byte indexes a fixed
 * array whose entries pair a table's name with a function that fetches a parser for it, so parsing
 * and name lookup share one selection rule. Both halves of an entry come from the same parser
 * type, which keeps them matched.
 */
#include "fuzz/lumivexio/ParseRecordJson.h"

#include "lumivexio/RecordJsonParsers.h"

#include <array>
#include <memory>
#include <string>

namespace lumivexio::fuzz {

namespace {

struct Table {
    const char* name;
    std::shared_ptr<flatbuffers::JsonParser> (*pooled)();
};

// Recovers the table type from a parser type by matching TJsonParser's first argument; a type of
// another shape fails to compile, as the primary template has no body.
template <class Parser>
struct RootOf;
template <class Root, class... Rc>
struct RootOf<flatbuffers::TJsonParser<Root, Rc...>> {
    using type = Root;
};

// Pooled parsers keep their schema texts from one input to the next.
template <class Parser>
Table tableOf()
{
    return { RootOf<Parser>::type::GetFullyQualifiedName(),
        [] { return std::shared_ptr<flatbuffers::JsonParser>(Parser::get()); } };
}

// A position here is the selector value: 3 and 26 both pick the camera parser (26 % 23 = 3). Fewer
// initialisers than the count would still compile and leave null entries, so list and count must
// change together.
const std::array<Table, recordJsonTableCount> tables { tableOf<json::CameraIntrinsicParametersJsonParser>(),
    tableOf<json::CameraExtrinsicParametersJsonParser>(), tableOf<json::CameraAgcCalibrationJsonParser>(),
    tableOf<json::CameraJsonParser>(), tableOf<json::CameraCalibrationJsonParser>(),
    tableOf<json::StereoCameraMatrixJsonParser>(), tableOf<json::DeviceJsonParser>(),
    tableOf<json::CameraFrameJsonParser>(), tableOf<json::CameraFrameConfigurationJsonParser>(),
    tableOf<json::CameraFrameMaskJsonParser>(), tableOf<json::DepthMapFrameJsonParser>(),
    tableOf<json::ImuBeaconJsonParser>(), tableOf<json::ActionAreaJsonParser>(),
    tableOf<json::AnnotatedTrackerMetaJsonParser>(), tableOf<json::AnnotatedTrackerMeasureJsonParser>(),
    tableOf<json::AnnotatedTrackerSegmentationJsonParser>(), tableOf<json::UwbTagMeasureJsonParser>(),
    tableOf<json::UwbTagMetaJsonParser>(), tableOf<json::UwbAnchorMeasureJsonParser>(),
    tableOf<json::UwbAnchorMetaJsonParser>(), tableOf<json::UwbSystemMetaJsonParser>(),
    tableOf<json::UwbSystemMetaElikoJsonParser>(), tableOf<json::DebugReportJsonParser>() };

} // namespace

RecordJsonParse parseRecordJson(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const auto parser = tables[data[0] % tables.size()].pooled();
    // The parser reads a zero-terminated text: an embedded zero ends it, as in a C string.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    RecordJsonParse result;
    result.parsed = parser->parse(text.c_str());
    // The buffer is checked only after a successful parse, so verified implies parsed.
    result.verified = result.parsed && parser->isValid();
    return result;
}

const char* recordJsonTable(std::uint8_t selector)
{
    return tables[selector % tables.size()].name;
}

} // namespace lumivexio::fuzz
