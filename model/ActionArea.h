#pragma once

#include "model/ActionAreaPrivate.h"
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
class ActionArea : public netrep::obj::TableObject<fbs::ActionArea, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible RESET resetVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(int type READ type WRITE setType RESET resetType NOTIFY typeChanged)
    Q_PROPERTY(QVector3D position READ position WRITE setPosition RESET resetPosition NOTIFY positionChanged)
    Q_PROPERTY(QVector3D rotation READ rotation WRITE setRotation RESET resetRotation NOTIFY rotationChanged)
    Q_PROPERTY(QVector3D scale READ scale WRITE setScale RESET resetScale NOTIFY scaleChanged)

public:
    static constexpr std::uint8_t STATE_GROUP = 0;
    static constexpr std::uint8_t DESCRIPTION_GROUP = 1;
    static constexpr std::uint8_t TRANSFORM_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TQAR";

    explicit ActionArea(QObject* parent = nullptr);

    bool enabled() const { return _enabled; }
    bool visible() const { return _visible; }
    QString name() const { return _name; }
    int type() const { return _type; }
    QVector3D position() const { return _position; }
    QVector3D rotation() const { return _rotation; }
    QVector3D scale() const { return _scale; }

    virtual bool setEnabled(const bool& value);
    virtual bool setVisible(const bool& value);
    virtual bool setName(const QString& value);
    virtual bool setType(const int& value);
    virtual bool setPosition(const QVector3D& value);
    virtual bool setRotation(const QVector3D& value);
    virtual bool setScale(const QVector3D& value);

    void resetEnabled() { setEnabled(true); }
    void resetVisible() { setVisible(true); }
    void resetName() { setName({}); }
    void resetType() { setType(0); }
    void resetPosition() { setPosition({}); }
    void resetRotation() { setRotation({}); }
    void resetScale() { setScale({2, 2, 2}); }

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
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);
    void nameChanged(QString name);
    void typeChanged(int type);
    void positionChanged(QVector3D position);
    void rotationChanged(QVector3D rotation);
    void scaleChanged(QVector3D scale);
    void targetBeginOverlap(quint32 targetUid);
    void targetEndOverlap(quint32 targetUid);

protected:
    bool flatbuffersReadTable(const fbs::ActionArea& table, const netrep::Flags& flags) override;

private:
    bool setTransform(QVector3D& field, const QVector3D& value, void (ActionArea::*changed)(QVector3D));
    const ActionAreaPrivate& computed() const
    {
        if (_d.dirty)
            _d.computeModel(_position, _rotation, _scale);
        return _d;
    }

    // The cache is no part of the area's value, so const queries may refresh it (GUI thread only).
    mutable ActionAreaPrivate _d;
    bool _enabled = true;
    bool _visible = true;
    QString _name;
    int _type = 0;
    QVector3D _position;
    QVector3D _rotation;
    QVector3D _scale{2, 2, 2};
};

} // namespace tesmir
