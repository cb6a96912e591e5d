#pragma once

#include "model/show/ActionAreaPrivate.h"
#include "tesmir/fbs/ActionArea_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>
#include <QVector3D>

#include <cstdint>

namespace tesmir {

// A named box in stage space: the unit cube of local coordinates placed by position (its corner),
// rotation (degrees about x, then y, then z) and scale (edge lengths). Answers whether a world
// point lies inside and relays the overlap signals of the engine that tests targets against it.
// Its properties come from the declaration table ActionArea.properties.
class ActionArea : public netrep::obj::TableObject<fbs::ActionArea, netrep::model::Object> {
    Q_OBJECT
#include "model/show/ActionAreaProperties.h"

public:
    static constexpr std::uint8_t STATE_GROUP = 0;
    static constexpr std::uint8_t DESCRIPTION_GROUP = 1;
    static constexpr std::uint8_t TRANSFORM_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TQAR";

    explicit ActionArea(QObject* parent = nullptr);

    // The matrix cache, as of the last query.
    const ActionAreaPrivate& cache() const { return _d; }

    // Only the low 16 bits of `type` are stored.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    QVector3D worldToLocal(const QVector3D& worldLocation) const;
    QVector3D localToWorld(const QVector3D& localLocation) const;
    // Inside the box, bounds included; false for a NaN coordinate or a flat box.
    bool isInside(const QVector3D& worldLocation) const;
    void triggerTargetBeginOverlap(quint32 targetUid);
    void triggerTargetEndOverlap(quint32 targetUid);
    void markModelDirty() const;

signals:
    void targetBeginOverlap(quint32 targetUid);
    void targetEndOverlap(quint32 targetUid);

protected:
    bool flatbuffersReadTable(const fbs::ActionArea& table, const netrep::Flags& flags) override;

private:
    const ActionAreaPrivate& computed() const
    {
        if (_d.dirty)
            _d.computeModel(_position, _rotation, _scale);
        return _d;
    }

    // The cache is no part of the area's value, so const queries may refresh it (GUI thread only).
    mutable ActionAreaPrivate _d;
};

} // namespace tesmir
