/*
 * Views raw bytes as text without copying and extracts the script header; null gives a default
 * result.
 */
#include "fuzz/app/ScriptHeaderBytes.h"

#include <string_view>

namespace tesmir::fuzz {

ActionScriptIOInfo parseScriptHeaderBytes(const std::uint8_t* data, std::size_t size)
{
    if (!data)
        return {};
    return extractInfoFromScript(std::string_view(reinterpret_cast<const char*>(data), size));
}

} // namespace tesmir::fuzz
