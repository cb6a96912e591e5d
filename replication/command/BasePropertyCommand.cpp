/*
 * Compares property values, merges successive edits of one property and moves the command to and
 * from a buffer. A merge keeps the older command with its old value and takes over the newer one's
 * new value. The old value is not written to the buffer.
 */
#include "replication/command/BasePropertyCommand.h"

#include "replication/Logger.h"
#include "replication/command/FlatbuffersValues.h"
#include "replication/command/MemoryUse.h"

#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <cmath>

namespace netrep::command {

namespace {

// A NaN is unequal even to itself, so two of them are matched explicitly.
bool sameNumber(double x, double y)
{
    return x == y || (std::isnan(x) && std::isnan(y));
}

template <class Vector, int Size>
bool sameComponents(const Vector& x, const Vector& y)
{
    for (int i = 0; i < Size; ++i) {
        if (!sameNumber(x[i], y[i]))
            return false;
    }
    return true;
}

bool sameRects(const QRectF& x, const QRectF& y)
{
    return sameNumber(x.x(), y.x()) && sameNumber(x.y(), y.y()) && sameNumber(x.width(), y.width())
        && sameNumber(x.height(), y.height());
}

} // namespace

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Plain equality comes first and settles most cases, even across types, as with int 1 and
    // double 1.0. The rest looks for NaN only: (1, NaN, 0) fails here against its twin but matches
    // by component below.
    if (a == b)
        return true;
    if (a.userType() != b.userType())
        return false;
    switch (a.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return sameNumber(a.toDouble(), b.toDouble());
    case QMetaType::QVector2D:
        return sameComponents<QVector2D, 2>(a.value<QVector2D>(), b.value<QVector2D>());
    case QMetaType::QVector3D:
        return sameComponents<QVector3D, 3>(a.value<QVector3D>(), b.value<QVector3D>());
    case QMetaType::QVector4D:
        return sameComponents<QVector4D, 4>(a.value<QVector4D>(), b.value<QVector4D>());
    case QMetaType::QRectF:
        return sameRects(a.toRectF(), b.toRectF());
    default:
        return false;
    }
}

BasePropertyCommand::BasePropertyCommand(obj::Path path, QVariant newValue, Command* parent)
    : TableCommand(parent)
    , _path(std::move(path))
    , _newValue(std::move(newValue))
{
}

bool BasePropertyCommand::canMergeWith(const QUndoCommand* other) const
{
    // The other command's own flag is not asked for, so a final, unmergeable step can still be
    // absorbed.
    if (!mergeable || !other || other->id() != id())
        return false;
    const auto* property = dynamic_cast<const BasePropertyCommand*>(other);
    return property && property->_path == _path;
}

bool BasePropertyCommand::mergeWith(const QUndoCommand* other)
{
    if (!canMergeWith(other))
        return false;
    const auto* newer = static_cast<const BasePropertyCommand*>(other);
    // A text still deferred is built now, before the value it may mention is replaced.
    settleText();
    _newValue = newer->_newValue;
    // Taking over the flag ends the series: steps 1 to 2 and 2 to 3, then a final 3 to 5, leave
    // one command with old value 1 and new value 5 that absorbs nothing more.
    mergeable = newer->mergeable;
    return true;
}

std::size_t BasePropertyCommand::memoryUse() const
{
    return Command::memoryUse() + netrep::command::memoryUse(_path) + netrep::command::memoryUse(_oldValue)
        + netrep::command::memoryUse(_newValue);
}

flatbuffers::uoffset_t BasePropertyCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    const auto path = fbs::flatbuffersWritePath(builder, _path);
    const auto value = fbs::flatbuffersWriteVariant(builder, _newValue);
    fbs::PropertyCommandBuilder table(builder);
    table.add_path(path);
    table.add_value(value);
    table.add_mergeable(mergeable);
    return table.Finish().o;
}

bool BasePropertyCommand::readTable(const fbs::PropertyCommand& table)
{
    const QVariant stored = table.value() ? fbs::flatbuffersReadVariant(table.value()) : QVariant();
    // The value is checked before any member changes, so a refused table leaves the command as it
    // was. A table without a value gives an invalid variant and is refused too.
    QVariant value = exactValue(stored);
    if (!value.isValid()) {
        Logger::COMMAND->error("[{}] Refused a property command whose value ({}) the property cannot hold exactly",
            static_cast<const void*>(this), stored.isValid() ? stored.typeName() : "none");
        return false;
    }
    fbs::flatbuffersReadPath(table.path(), _path);
    mergeable = table.mergeable();
    settleText();
    _newValue = std::move(value);
    return true;
}

const char* BasePropertyCommand::flatbuffersIdentifier() const
{
    return "CmdP";
}

} // namespace netrep::command
