#include "replication/serialization/IFlatbuffersJsonSerializable.h"

#include "fbsjson/JsonParser.h"
#include "replication/serialization/Json.h"

namespace netrep::serialization {

std::shared_ptr<flatbuffers::JsonParser> IFlatbuffersJsonSerializable::jsonParser() const
{
    return {};
}

bool IFlatbuffersJsonSerializable::jsonWrite(std::string& text, const Flags& attributes, const Flags& flags) const
{
    // Held for the whole call: a class may hand out a parser made just for it.
    const std::shared_ptr<flatbuffers::JsonParser> parser = jsonParser();
    return serialization::jsonWrite(this, this, parser.get(), text, attributes, flags);
}

bool IFlatbuffersJsonSerializable::jsonRead(const std::string& text, const Flags& flags)
{
    const std::shared_ptr<flatbuffers::JsonParser> parser = jsonParser();
    return serialization::jsonRead(this, this, parser.get(), text, flags);
}

} // namespace netrep::serialization
