#pragma once

#include "outputs/osc/ModuleLogger.h"

#include "common/testing/LogCapture.h"

#include <QVariantMap>

#include <cstdint>
#include <string>
#include <vector>

namespace tesmir::testing {

using Bytes = std::vector<std::uint8_t>;
using LogCapture = common::testing::LogCapture<ModuleLogger>;

// "2F 78 00" -> the bytes.
Bytes hex(const std::string& text);
std::string toHex(const Bytes& bytes);

// One argument of the map form.
QVariantMap arg(const char* type, const QVariant& value = {});

// A message with one argument of each of the eight tags, and the map it reads back as.
QVariantMap allTagsMessage();
QVariantMap allTagsReadBack();

// The message written by the conversion; fails the test when it cannot be written.
Bytes encode(const QVariantMap& message);

} // namespace tesmir::testing

namespace tesmir::testing {

// A variant as text with the type of every value, so that maps compare type for type.
std::string describe(const QVariant& value);

} // namespace tesmir::testing
