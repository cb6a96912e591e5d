#pragma once

#include "sensors/elikopp/Fields.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace elikopp {

// Builds the first alternative of `Variant` whose NAME is `name` from the fields; a name that
// matches none throws std::invalid_argument with `unknown` followed by the name.
template <class Variant, std::size_t I = 0>
Variant recordByName(std::string_view name, Fields fields, const char* unknown)
{
    if constexpr (I == std::variant_size_v<Variant>) {
        throw std::invalid_argument(unknown + std::string(name));
    } else {
        using Record = std::variant_alternative_t<I, Variant>;
        if (name == Record::NAME)
            return Variant(std::in_place_index<I>, Record(fields));
        return recordByName<Variant, I + 1>(name, fields, unknown);
    }
}

} // namespace elikopp
