/*
 * Finds a common footing for two values, trying in turn validity, number, date or time, and text,
 * and reduces the outcome to -1, 0 or 1.
 */
#include "platform/sortfilterproxy/VariantOrder.h"

#include <QDateTime>
#include <QVariant>

namespace sortfilterproxy {
namespace {

bool isNumberVariant(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

template <typename Value>
int threeWayOrder(const Value& left, const Value& right)
{
    // Uses `<` alone: 2 against 5 gives 0 - 1 = -1, 5 against 2 gives 1, and equal values give 0.
    return (right < left) - (left < right);
}

} // namespace

int compareVariants(const QVariant& left, const QVariant& right)
{
    // As booleans, false sorts before true, so the invalid side comes first and two invalid values
    // are level.
    if (!left.isValid() || !right.isValid())
        return threeWayOrder(left.isValid(), right.isValid());
    if (isNumberVariant(left) && isNumberVariant(right))
        return threeWayOrder(left.toDouble(), right.toDouble());
    // Values of two different kinds, such as a date and a date-time, go on to the text comparison.
    if (left.userType() == right.userType()) {
        switch (left.userType()) {
        case QMetaType::QDateTime: return threeWayOrder(left.toDateTime(), right.toDateTime());
        case QMetaType::QDate: return threeWayOrder(left.toDate(), right.toDate());
        case QMetaType::QTime: return threeWayOrder(left.toTime(), right.toTime());
        default: break;
        }
    }
    return threeWayOrder(left.toString().compare(right.toString()), 0);
}

} // namespace sortfilterproxy
