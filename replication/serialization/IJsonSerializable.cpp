/*
 * The defaults report success and leave text and object untouched, so true from them does not mean
 * that JSON was produced or applied.
 */
#include "replication/serialization/IJsonSerializable.h"

namespace netrep::serialization {

bool IJsonSerializable::jsonWrite(std::string&, const Flags&, const Flags&) const
{
    return true;
}

bool IJsonSerializable::jsonRead(const std::string&, const Flags&)
{
    return true;
}

bool IJsonSerializable::setJsonError(const std::string& error) const
{
    // An unchanged text is left alone, so a repeated identical error returns false.
    if (_jsonError == error)
        return false;
    _jsonError = error;
    return true;
}

} // namespace netrep::serialization
