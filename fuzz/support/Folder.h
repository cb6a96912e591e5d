/*
 * Declares a replicated object whose eight values are Qt properties and also the content of one
 * FlatBuffers table. A new value needs its property, getter, setter, signal and field here, and
 * its place in both the table writer and the table reader.
 */
#pragma once

#include "fuzz/support/LeafList.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"
#include "tesmir/fuzz/fbs/Folder_generated.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QVector3D>

namespace tesmir::fuzz {

// An item of the fuzzing document with one property per kind of value a command carries, and
// a list of leaves of its own at local uid 1.
class Folder : public netrep::obj::TableObject<fbs::Folder, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY weightChanged)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qlonglong count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QRectF area READ area WRITE setArea NOTIFY areaChanged)

public:
    // All eight setters report their change under this one group.
    static constexpr std::uint8_t GROUP = 0;
    // Counted within the folder, so it does not clash with the document's own child at uid 1.
    static constexpr std::uint32_t LEAVES_UID = 1;

    explicit Folder(QObject* parent = nullptr);
    ~Folder() override;

    QString name() const { return _name; }
    int weight() const { return _weight; }
    double ratio() const { return _ratio; }
    bool enabled() const { return _enabled; }
    qlonglong count() const { return _count; }
    QColor colour() const { return _colour; }
    QVector3D position() const { return _position; }
    QRectF area() const { return _area; }
    // Gives access to the folder's own list for editing in place; the reference is valid only as
    // long as the folder.
    LeafList& leaves() { return _leaves; }

    // The setters return a bool for direct callers; a write through the Qt property system drops
    // it.
    bool setName(const QString& value);
    bool setWeight(const int& value);
    bool setRatio(const double& value);
    bool setEnabled(const bool& value);
    bool setCount(const qlonglong& value);
    bool setColour(const QColor& value);
    bool setPosition(const QVector3D& value);
    bool setArea(const QRectF& value);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

signals:
    void nameChanged(QString name);
    void weightChanged(int weight);
    void ratioChanged(double ratio);
    void enabledChanged(bool enabled);
    void countChanged(qlonglong count);
    void colourChanged(QColor colour);
    void positionChanged(QVector3D position);
    void areaChanged(QRectF area);

protected:
    // Receives the table already typed as fbs::Folder, the type given to the TableObject base.
    bool flatbuffersReadTable(const fbs::Folder& folder, const netrep::Flags& flags) override;

private:
    QString _name;
    int _weight = 0;
    double _ratio = 0;
    bool _enabled = false;
    qlonglong _count = 0;
    // Starts as an invalid QColor, which is written as opaque black and so reads back as a valid
    // colour.
    QColor _colour;
    QVector3D _position;
    QRectF _area;
    // Held by value and registered as a child by the constructor, so the folder owns it and
    // nothing has to delete it.
    LeafList _leaves;
};

} // namespace tesmir::fuzz
