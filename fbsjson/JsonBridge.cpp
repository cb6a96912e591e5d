#include "fbsjson/JsonBridge.h"

namespace flatbuffers::jsonbridge {

namespace {

constexpr const char* JSON_ALIAS = "json_alias";

// Replaces the parser by a new one that holds only its error message.
bool replaceAfterFailure(std::unique_ptr<Parser>& parser)
{
    auto fresh = std::make_unique<Parser>();
    fresh->error_ = parser->error_;
    parser = std::move(fresh);
    return false;
}

// A field renamed in a schema keeps its older name for reading, declared on the field as
// (json_alias: "older"): JSON is read by field name, so the older name is looked up as the
// field; text is printed from the field list, under the schema's own name.
bool addJsonAliases(Parser& parser)
{
    for (StructDef* definition : parser.structs_.vec) {
        for (FieldDef* field : definition->fields.vec) {
            const Value* alias = field->attributes.Lookup(JSON_ALIAS);
            if (!alias)
                continue;
            const FieldDef* named = definition->fields.Lookup(alias->constant);
            if (named && named != field) {
                parser.error_ = "json_alias " + alias->constant + " of " + definition->name + "." + field->name
                    + " names another field";
                return false;
            }
            definition->fields.dict[alias->constant] = field;
        }
    }
    return true;
}

} // namespace

bool loadSchemas(std::unique_ptr<Parser>& parser, const char* const* texts, const char* const* paths,
                 std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!parser->Parse(texts[i], nullptr, paths[i]))
            return replaceAfterFailure(parser);
    }
    return addJsonAliases(*parser) || replaceAfterFailure(parser);
}

bool parseJson(std::unique_ptr<Parser>& parser, const char* json, const char* tableName, bool strictJson,
               bool skipUnexpectedFields)
{
    parser->opts.skip_unexpected_fields_in_json = skipUnexpectedFields;
    parser->opts.strict_json = strictJson;
    parser->builder_.Clear();
    if (!parser->SetRootType(tableName)) {
        parser->error_ = std::string("no table ") + tableName + " to parse json with";
        return replaceAfterFailure(parser);
    }
    if (json && parser->ParseJson(json))
        return true;
    if (!json)
        parser->error_ = "no JSON text to parse";
    return replaceAfterFailure(parser);
}

bool generateJson(Parser& parser, const void* table, const char* tableName, const TextOptions& options,
                  std::string& text)
{
    if (!table) {
        parser.error_ = "no table to print";
        return false;
    }
    parser.opts.strict_json = options.strictJson;
    parser.opts.indent_step = options.indentStep;
    parser.opts.output_default_scalars_in_json = options.outputDefaultValues;
    std::string json;
    if (!GenerateTextFromTable(parser, table, tableName, &json)) {
        parser.error_ = std::string("unable to print table ") + tableName
            + " as JSON (unknown table or string not valid UTF-8)";
        return false;
    }
    text += json;
    return true;
}

const std::uint8_t* builtBuffer(const Parser& parser)
{
    // An untouched builder has no storage at all, and asking it for a pointer asserts.
    return parser.builder_.GetSize() == 0 ? nullptr : parser.builder_.GetCurrentBufferPointer();
}

std::uint32_t builtSize(const Parser& parser)
{
    return parser.builder_.GetSize();
}

const void* rootTable(const void* buffer)
{
    if (!buffer)
        return nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    return bytes + ReadScalar<uoffset_t>(bytes);
}

} // namespace flatbuffers::jsonbridge
