#pragma once

#include "app/ScriptHeader.h"

#include <cstddef>
#include <cstdint>

namespace tesmir::fuzz {

// The header of a script file's bytes.
ActionScriptIOInfo parseScriptHeaderBytes(const std::uint8_t* data, std::size_t size);

} // namespace tesmir::fuzz
