#pragma once

#include "lumivex/CalibrationLayoutType.h"
#include "lumivex/fbs/CalibrationLayout_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QVector3D>

#include <cstdint>

namespace lumivex {

class CalibrationMarkerList;

// How a device's calibration markers are laid out, and the six markers it keeps in the device's
// marker list at uids 1 to 6: the corners and edge midpoints of a rectangle in the plane
// z = origin.z, with the origin in the middle of its near edge (metres). Any change of the kind
// or the geometry rebuilds them; the bounds derive from the geometry and are not replicated.
class CalibrationLayout : public netrep::obj::TableObject<fbs::CalibrationLayout, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(float minX READ minX NOTIFY minXChanged)
    Q_PROPERTY(float maxX READ maxX NOTIFY maxXChanged)
    Q_PROPERTY(float minY READ minY NOTIFY minYChanged)
    Q_PROPERTY(float maxY READ maxY NOTIFY maxYChanged)
    Q_PROPERTY(int type READ type WRITE setType RESET resetType NOTIFY typeChanged)
    Q_PROPERTY(QVector3D origin READ origin WRITE setOrigin RESET resetOrigin NOTIFY originChanged)
    Q_PROPERTY(float width READ width WRITE setWidth RESET resetWidth NOTIFY widthChanged)
    Q_PROPERTY(float depth READ depth WRITE setDepth RESET resetDepth NOTIFY depthChanged)

public:
    static constexpr std::uint8_t LAYOUT_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TMAR";
    static constexpr float DEFAULT_WIDTH = 6.0f;
    static constexpr float DEFAULT_DEPTH = 4.0f;
    static constexpr std::uint32_t MARKER_COUNT = 6;

    // `markers` is the device's list, which outlives the layout.
    explicit CalibrationLayout(CalibrationMarkerList* markers, QObject* parent = nullptr);

    float minX() const { return _minX; }
    float maxX() const { return _maxX; }
    float minY() const { return _minY; }
    float maxY() const { return _maxY; }
    int type() const { return _type; }
    QVector3D origin() const { return _origin; }
    float width() const { return _width; }
    float depth() const { return _depth; }

    virtual bool setMinX(float value);
    virtual bool setMaxX(float value);
    virtual bool setMinY(float value);
    virtual bool setMaxY(float value);
    virtual bool setType(int value);
    virtual bool setOrigin(const QVector3D& value);
    virtual bool setWidth(float value);
    virtual bool setDepth(float value);
    void resetType() { setType(CalibrationLayoutType::Rectangle); }
    void resetOrigin() { setOrigin({}); }
    void resetWidth() { setWidth(DEFAULT_WIDTH); }
    void resetDepth() { setDepth(DEFAULT_DEPTH); }

    // Every layout is written as a rectangle.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // A new parser on every call.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

public slots:
    // Rebuilds the markers of a rectangle layout; a layout of unknown kind keeps them as they are.
    void createLayout();
    // Sets a rectangle of these dimensions and rebuilds once, even when nothing changed.
    void createLayoutRectangle(const QVector3D& origin, double width, double depth);

signals:
    void minXChanged(float minX);
    void maxXChanged(float maxX);
    void minYChanged(float minY);
    void maxYChanged(float maxY);
    void typeChanged(int type);
    void originChanged(QVector3D origin);
    void widthChanged(float width);
    void depthChanged(float depth);

protected:
    bool flatbuffersReadTable(const fbs::CalibrationLayout& table, const netrep::Flags& flags) override;

private:
    void rebuildRectangle();
    // Runs `change` with rebuilds held back, then rebuilds once.
    template <class Change>
    void changeThenRebuild(const Change& change);

    float _minX = 0;
    float _maxX = 0;
    float _minY = 0;
    float _maxY = 0;
    int _type = CalibrationLayoutType::Rectangle;
    QVector3D _origin;
    float _width = DEFAULT_WIDTH;
    float _depth = DEFAULT_DEPTH;
    CalibrationMarkerList* const _markers;
    bool _rebuildSuppressed = false;
};

} // namespace lumivex
