#pragma once

#include "replication/Flags.h"

#include <string>

namespace netrep::serialization {

// Everything that has a JSON form; keeps the text of its last JSON error.
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;

    // Appends the JSON form to `text`.
    virtual bool jsonWrite(std::string& text, const Flags& attributes, const Flags& flags) const;
    virtual bool jsonRead(const std::string& text, const Flags& flags);
    // Stores `error`; true when the stored text changed.
    virtual bool setJsonError(const std::string& error) const;

    const std::string& lastJsonError() const { return _jsonError; }

private:
    mutable std::string _jsonError;
};

} // namespace netrep::serialization
