#pragma once

class QVariant;

namespace sortfilterproxy {

// The order of two role values: negative, zero or positive as `left` comes before, with or
// after `right`. Numbers and booleans compare by value, dates and times by time, anything else
// by its text; a missing (invalid) value comes first.
int compareVariants(const QVariant& left, const QVariant& right);

} // namespace sortfilterproxy
