#pragma once

#include "sensors/elikopp/Fields.h"

namespace elikopp {

// CANNOT_UNDERSTAND: the server could not read a request. It carries no fields.
struct CannotUnderstand {
    static constexpr std::string_view NAME = "CANNOT_UNDERSTAND";

    CannotUnderstand() = default;
    explicit CannotUnderstand(Fields fields);
};

} // namespace elikopp
