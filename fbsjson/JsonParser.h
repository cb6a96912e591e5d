#pragma once

#include <cstdint>
#include <string>

namespace flatbuffers {

// The JSON form of one FlatBuffers root table type: prints tables as JSON text and parses
// JSON text into a buffer, with the program's built-in schema texts.
class JsonParser
{
public:
    virtual ~JsonParser();

    virtual bool strictJson() const = 0;
    virtual void setStrictJson(bool strict) = 0;
    virtual bool skipUnexpectedFields() const = 0;
    virtual void setSkipUnexpectedFields(bool skip) = 0;
    virtual int indentStep() const = 0;
    virtual void setIndentStep(int step) = 0;
    virtual bool outputDefaultValues() const = 0;
    virtual void setOutputDefaultValues(bool output) = 0;

    virtual bool parse(const char* json) = 0;
    virtual std::string error() const = 0;
    virtual const std::uint8_t* buffer() const = 0;
    virtual std::uint32_t size() const = 0;
    virtual const void* root() const = 0;
    virtual bool isValid() const = 0;

    virtual void reset() = 0;
    virtual void resetConfig() = 0;

    virtual bool generateText(const void* buffer, std::string& text) = 0;
    virtual bool generateTextFromTable(const void* table, std::string& text) = 0;
};

} // namespace flatbuffers
