#pragma once

#include "tesmir/fbs/Color_generated.h"

#include <QColor>

namespace tesmir {

// The colour as a colour table in its own colour model; an invalid colour, or one of another
// model, gives a table without fields. A hue that one byte cannot hold (an achromatic -1, or 256
// to 359) is written as floating-point RGB instead, so that the colour still reads back whole.
flatbuffers::Offset<fbs::Color> flatbuffersWriteColor(flatbuffers::FlatBufferBuilder& builder, const QColor& color);
// The first present field in slot order; no field, or no table, gives an invalid colour.
QColor flatbuffersReadColor(const fbs::Color* table);

} // namespace tesmir
