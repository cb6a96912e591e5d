#pragma once

namespace sortfilterproxy {

// Stores `value` in `member` of a filter or sorter when it differs, then announces it with the
// property's `notify` signal and with `changed`, which makes the proxy filter or sort again.
template <typename Owner, typename Value, typename Notify>
void assignSetting(Owner* owner, Value& member, const Value& value, Notify notify)
{
    if (member == value)
        return;
    member = value;
    emit(owner->*notify)();
    emit owner->changed();
}

} // namespace sortfilterproxy
