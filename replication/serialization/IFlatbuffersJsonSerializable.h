#pragma once

#include "replication/serialization/IFlatbuffersSerializable.h"
#include "replication/serialization/IJsonSerializable.h"

#include <memory>

namespace flatbuffers {
class JsonParser;
}

namespace netrep::serialization {

// An object whose JSON form is made from its FlatBuffers form by the parser of its class.
class IFlatbuffersJsonSerializable : public IFlatbuffersSerializable, public IJsonSerializable {
public:
    // The parser whose root type is this class's table; empty when the class has no JSON form.
    virtual std::shared_ptr<flatbuffers::JsonParser> jsonParser() const;

    bool jsonWrite(std::string& text, const Flags& attributes, const Flags& flags) const override;
    bool jsonRead(const std::string& text, const Flags& flags) override;
};

} // namespace netrep::serialization
