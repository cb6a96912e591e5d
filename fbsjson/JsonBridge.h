#pragma once

#include <flatbuffers/idl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The schema-independent steps of TJsonParser, compiled once for every root type.
namespace flatbuffers::jsonbridge {

struct TextOptions
{
    bool strictJson;
    bool outputDefaultValues;
    int indentStep;
};

// Parses the schema texts in pack order, each under its resource path so that later texts
// find their includes without any file on disk; a field's (json_alias: "name") is read as the
// field too. After a failure the parser is replaced by a
// new one that holds only the message, so that a retry does not trip over half a pack.
bool loadSchemas(std::unique_ptr<Parser>& parser, const char* const* texts, const char* const* paths,
                 std::size_t count);

// Builds a buffer of the named table from JSON text, whatever root type the schemas declare;
// only JSON is accepted, never schema text.
// A parser keeps part of a failed parse for good (it would grow with every malformed text), so
// after a failure it is replaced by a new one that holds only the message: no buffer, and no
// schemas until they are loaded again.
bool parseJson(std::unique_ptr<Parser>& parser, const char* json, const char* tableName, bool strictJson,
               bool skipUnexpectedFields);

// Appends the JSON text of the named table to text, and nothing at all when printing fails.
bool generateJson(Parser& parser, const void* table, const char* tableName, const TextOptions& options,
                  std::string& text);

// The buffer built by the last successful parse, null (size 0) when there is none.
const std::uint8_t* builtBuffer(const Parser& parser);
std::uint32_t builtSize(const Parser& parser);

// The root table of a finished buffer, null for a null buffer.
const void* rootTable(const void* buffer);

} // namespace flatbuffers::jsonbridge
