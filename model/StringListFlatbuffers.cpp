/*
 * Turns a QStringList into a FlatBuffers vector of strings and back, entry by entry in the same
 * order.
 */
#include "model/StringListFlatbuffers.h"

#include "common/qt/FbsText.h"

#include <vector>

namespace tesmir {

flatbuffers::Offset<StringVector> flatbuffersWriteStringList(flatbuffers::FlatBufferBuilder& builder, const QStringList& list)
{
    // The strings are all finished before the vector is started, because FlatBuffers objects
    // cannot nest.
    std::vector<flatbuffers::Offset<flatbuffers::String>> strings;
    strings.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& text : list)
        strings.push_back(builder.CreateString(text.toStdString()));
    return builder.CreateVector(strings);
}

QStringList flatbuffersReadStringList(const StringVector* vector)
{
    QStringList list;
    // A vector field left out of the table is null and reads as an empty list.
    if (!vector)
        return list;
    list.reserve(static_cast<int>(vector->size()));
    for (const auto* text : *vector)
        list.append(common::qt::textOf(*text));
    return list;
}

} // namespace tesmir
