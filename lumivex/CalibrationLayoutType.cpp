/*
 * Turns a layout number into its enum key text through the shared enumKey helper.
 */
#include "lumivex/CalibrationLayoutType.h"

#include "common/qt/EnumText.h"

namespace lumivex {

CalibrationLayoutType::CalibrationLayoutType(QObject* parent) : QObject(parent) {}

QString CalibrationLayoutType::toString(int value) const
{
    return common::qt::enumKey<Enum>(value);
}

} // namespace lumivex
