#include "replication/serialization/IFlatbuffersJsonSerializable.h"

#include "replication/Logger.h"

namespace netrep::serialization {

namespace {
constexpr const char* NO_PARSER = "Json Parser Not Implemented";
}

std::shared_ptr<flatbuffers::JsonParser> IFlatbuffersJsonSerializable::jsonParser() const
{
    return {};
}

// The conversion through a parser arrives with the schema bridge; until then both directions
// fail as they do for a class whose parser is empty.
bool IFlatbuffersJsonSerializable::jsonWrite(std::string& text, const Flags&, const Flags&) const
{
    setJsonError(std::string());
    setJsonError(NO_PARSER);
    Logger::MODEL_OBJECT->error("[{}] Fail to write json: Please implement a json parser to serialize {}",
        static_cast<const void*>(static_cast<const IFlatbuffersSerializable*>(this)), text);
    return false;
}

bool IFlatbuffersJsonSerializable::jsonRead(const std::string& text, const Flags&)
{
    const auto* self = static_cast<const void*>(static_cast<const IFlatbuffersSerializable*>(this));
    setJsonError(std::string());
    if (text.empty()) {
        Logger::MODEL_OBJECT->error("[{}] Can't read from empty json string", self);
        setJsonError("Can't read from empty json string");
        return false;
    }
    Logger::MODEL_OBJECT->warn("[{}] Please implement a json parser to deserialize {}", self, text);
    setJsonError(NO_PARSER);
    return false;
}

} // namespace netrep::serialization
