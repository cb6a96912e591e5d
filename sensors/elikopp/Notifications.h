#pragma once

#include "sensors/elikopp/Fields.h"

namespace elikopp {

// NOTIFICATIONS: "ON" or "OFF".
struct Notifications {
    static constexpr std::string_view NAME = "NOTIFICATIONS";

    Notifications() = default;
    explicit Notifications(Fields fields);

    bool enabled = false;
};

} // namespace elikopp
