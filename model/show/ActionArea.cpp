#include "model/show/ActionArea.h"

#include "model/FbsVector.h"

#include "common/qt/FbsText.h"

#include <glm/vec4.hpp>

namespace tesmir {

namespace {

QVector3D transformed(const glm::mat4& matrix, const QVector3D& p)
{
    const glm::vec4 v = matrix * glm::vec4(p.x(), p.y(), p.z(), 1.0f);
    return {v.x, v.y, v.z};
}

bool inUnitRange(float v)
{
    return v >= 0.0f && v <= 1.0f;
}

} // namespace

ActionArea::ActionArea(QObject* parent)
    : TableObject(parent)
{
}

QVector3D ActionArea::worldToLocal(const QVector3D& worldLocation) const
{
    return transformed(computed().inverse, worldLocation);
}

QVector3D ActionArea::localToWorld(const QVector3D& localLocation) const
{
    return transformed(computed().model, localLocation);
}

bool ActionArea::isInside(const QVector3D& worldLocation) const
{
    const glm::vec4 local = computed().inverse * glm::vec4(worldLocation.x(), worldLocation.y(), worldLocation.z(), 1.0f);
    return inUnitRange(local.x) && inUnitRange(local.y) && inUnitRange(local.z);
}

void ActionArea::triggerTargetBeginOverlap(quint32 targetUid)
{
    emit targetBeginOverlap(targetUid);
}

void ActionArea::triggerTargetEndOverlap(quint32 targetUid)
{
    emit targetEndOverlap(targetUid);
}

void ActionArea::markModelDirty() const
{
    _d.dirty = true;
}

flatbuffers::uoffset_t ActionArea::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    const auto requested = [&](std::uint8_t group) { return (attributes >> group) & 1u; };
    flatbuffers::Offset<fbs::ActionAreaState> state;
    flatbuffers::Offset<fbs::ActionAreaDescription> description;
    flatbuffers::Offset<fbs::ActionAreaTransform> transform;
    if (requested(STATE_GROUP))
        state = fbs::CreateActionAreaState(builder, _enabled, _visible);
    if (requested(DESCRIPTION_GROUP)) {
        const auto name = builder.CreateString(_name.toStdString());
        description = fbs::CreateActionAreaDescription(builder, name, static_cast<std::uint16_t>(_type));
    }
    if (requested(TRANSFORM_GROUP)) {
        const fbs::Vector3f position = toVector3f(_position);
        const fbs::Vector3f rotation = toVector3f(_rotation);
        const fbs::Vector3f scale = toVector3f(_scale);
        transform = fbs::CreateActionAreaTransform(builder, &position, &rotation, &scale);
    }
    return fbs::CreateActionArea(builder, state, description, transform).o;
}

bool ActionArea::flatbuffersReadTable(const fbs::ActionArea& table, const netrep::Flags&)
{
    if (const auto* state = table.state()) {
        setEnabled(state->enabled());
        setVisible(state->visible());
    }
    if (const auto* description = table.description()) {
        if (const auto* name = description->name())
            setName(common::qt::textOf(*name));
        setType(description->type());
    }
    if (const auto* transform = table.transform()) {
        if (const auto* v = transform->position())
            setPosition(toQVector3D(*v));
        if (const auto* v = transform->rotation())
            setRotation(toQVector3D(*v));
        if (const auto* v = transform->scale())
            setScale(toQVector3D(*v));
    }
    return true;
}

} // namespace tesmir
