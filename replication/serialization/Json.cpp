/*
 * Turns an object into JSON and back by way of a FlatBuffers buffer, with the parser translating
 * between buffer and text. Writing calls flatbuffersWrite, finishes the buffer and has the parser
 * print it. Reading has the parser build a buffer from the text, which must pass
 * flatbuffersReadRoot before flatbuffersRead applies it. A step that fails stores its error text
 * through `json`, logs and returns false, so each later step can rely on the earlier ones.
 */
#include "replication/serialization/Json.h"

#include "fbsjson/JsonParser.h"
#include "replication/Logger.h"
#include "replication/serialization/BufferCheck.h"

#include <flatbuffers/flatbuffers.h>

namespace netrep::serialization {

namespace {

constexpr const char* NO_PARSER = "Json Parser Not Implemented";
constexpr const char* EMPTY_TEXT = "Can't read from empty json string";
constexpr flatbuffers::uoffset_t BUILDER_INITIAL_SIZE = 1024;

const void* address(const IFlatbuffersSerializable* object)
{
    return static_cast<const void*>(object);
}

} // namespace

bool jsonWrite(const IFlatbuffersSerializable* object, const IJsonSerializable* json, flatbuffers::JsonParser* parser,
    std::string& text, const Flags& attributes, const Flags& flags)
{
    json->setJsonError(std::string());
    if (!parser) {
        json->setJsonError(NO_PARSER);
        Logger::MODEL_OBJECT->error(
            "[{}] Fail to write json: Please implement a json parser to serialize {}", address(object), text);
        return false;
    }

    flatbuffers::FlatBufferBuilder builder(BUILDER_INITIAL_SIZE);
    const flatbuffers::uoffset_t table = object->flatbuffersWrite(builder, attributes, flags);
    // Offset 0 stands for no table, as the default flatbuffersWrite returns, and must be caught
    // here because Finish needs the offset of a real table.
    if (table == 0) {
        json->setJsonError("FlatBuffer Not Implemented");
        Logger::MODEL_OBJECT->error("[{}] Fail to write json: Please implement flatbuffersWrite function", address(object));
        return false;
    }
    // The concrete table type is unknown here, so the offset is wrapped as a plain Table. With a
    // null identifier Finish writes none.
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(table), object->flatbuffersIdentifier());

    // Set on every call, since jsonRead switches strictness off and may have been given the same
    // parser.
    parser->setStrictJson(true);
    parser->setIndentStep(-1);
    if (parser->generateText(builder.GetBufferPointer(), text))
        return true;
    // Stored before logging, because the log line reads the text back through lastJsonError().
    json->setJsonError(parser->error());
    Logger::MODEL_OBJECT->error(
        "[{}] Fail to generate json from flatbuffers with error : {}", address(object), json->lastJsonError());
    return false;
}

bool jsonRead(IFlatbuffersSerializable* object, const IJsonSerializable* json, flatbuffers::JsonParser* parser,
    const std::string& text, const Flags& flags)
{
    json->setJsonError(std::string());
    // Tested before the parser, so empty text without a parser is reported as empty text.
    if (text.empty()) {
        Logger::MODEL_OBJECT->error("[{}] Can't read from empty json string", address(object));
        json->setJsonError(EMPTY_TEXT);
        return false;
    }
    if (!parser) {
        Logger::MODEL_OBJECT->warn("[{}] Please implement a json parser to deserialize {}", address(object), text);
        json->setJsonError(NO_PARSER);
        return false;
    }

    parser->setStrictJson(false);
    if (!parser->parse(text.c_str())) {
        json->setJsonError(parser->error());
        Logger::MODEL_OBJECT->warn("[{}] Fail to parse json {}", address(object), text);
        Logger::MODEL_OBJECT->warn("[{}] {}", address(object), json->lastJsonError());
        return false;
    }

    // The buffer belongs to the parser, which may start it on less than 8 bytes: flatbuffersRead
    // copies what it keeps.
    AlignedBytes aligned;
    // The root may point into bytes held by `aligned`, which therefore has to live until
    // flatbuffersRead returns.
    const flatbuffers::Table* root = object->flatbuffersReadRoot(aligned.of(parser->buffer(), parser->size()));
    if (!root) {
        Logger::MODEL_OBJECT->warn("[{}] Fail to get flatbuffers root from json parser", address(object));
        json->setJsonError("UnVerified Flatbuffer");
        return false;
    }
    if (!object->flatbuffersRead(root, flags)) {
        Logger::MODEL_OBJECT->warn("[{}] Fail to read flatbuffers from json generated flatbuffers", address(object));
        json->setJsonError("Flatbuffer Read Failed");
        return false;
    }
    return true;
}

} // namespace netrep::serialization
