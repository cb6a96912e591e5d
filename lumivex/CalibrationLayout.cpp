/*
 * Keeps six markers and four bounds in step with a rectangle's origin, width and depth. The
 * setters of type and geometry emit signals that the constructor connects to createLayout(), so a
 * single change rebuilds at once. Changes that belong together, from createLayoutRectangle() or a
 * table being read, go through changeThenRebuild(), which holds those rebuilds back and runs one
 * at the end. A rebuild sets the bounds first, because the marker positions are taken from them.
 */
#include "lumivex/CalibrationLayout.h"

#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/FbsGeometry.h"
#include "lumivex/fbs/CalibrationLayoutRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "common/Assign.h"
#include "fbsjson/TJsonParser.h"

#include <QColor>

#include <array>
#include <vector>

namespace lumivex {

namespace {

// Where each marker of a rectangle goes and its colour, by uid 1 to 6: the far edge left to
// right, then the near edge (through the origin) left to right.
struct MarkerPlace {
    enum Column { Left, Middle, Right } column;
    bool far;
    const char* color;
};

// The position in this array decides the uid: entry 0 is marker 1. An entry too many fails to
// compile, but one too few would leave a zeroed place at the end.
constexpr std::array<MarkerPlace, CalibrationLayout::MARKER_COUNT> MARKER_PLACES{{
    {MarkerPlace::Left, true, "#E91E63"},
    {MarkerPlace::Middle, true, "#2196F3"},
    {MarkerPlace::Right, true, "#4CAF50"},
    {MarkerPlace::Left, false, "#FF9800"},
    {MarkerPlace::Middle, false, "#9C27B0"},
    {MarkerPlace::Right, false, "#f44336"},
}};

} // namespace

CalibrationLayout::CalibrationLayout(CalibrationMarkerList* markers, QObject* parent)
    : TableObject(parent)
    , _markers(markers)
{
    // The default values emit no signal, so the first markers need this direct call. With width 6,
    // depth 4 and the origin at zero, x runs from -3 to 3 and y from 0 to 4.
    createLayout();
    connect(this, &CalibrationLayout::widthChanged, this, &CalibrationLayout::createLayout);
    connect(this, &CalibrationLayout::depthChanged, this, &CalibrationLayout::createLayout);
    connect(this, &CalibrationLayout::typeChanged, this, &CalibrationLayout::createLayout);
    connect(this, &CalibrationLayout::originChanged, this, &CalibrationLayout::createLayout);
}

// The signals of the four bounds aren't connected to createLayout(), so a rebuild can set them
// without starting another one.
bool CalibrationLayout::setMinX(float value)
{
    return common::assignAndNotify(this, _minX, value, &CalibrationLayout::minXChanged);
}

bool CalibrationLayout::setMaxX(float value)
{
    return common::assignAndNotify(this, _maxX, value, &CalibrationLayout::maxXChanged);
}

bool CalibrationLayout::setMinY(float value)
{
    return common::assignAndNotify(this, _minY, value, &CalibrationLayout::minYChanged);
}

bool CalibrationLayout::setMaxY(float value)
{
    return common::assignAndNotify(this, _maxY, value, &CalibrationLayout::maxYChanged);
}

// Type, origin, width and depth pass the same LAYOUT_GROUP, and the signal of each leads to
// createLayout().
bool CalibrationLayout::setType(int value)
{
    return common::assignReplicated(this, _type, value, &CalibrationLayout::typeChanged, LAYOUT_GROUP);
}

bool CalibrationLayout::setOrigin(const QVector3D& value)
{
    return common::assignReplicated(
        this, _origin, value, &CalibrationLayout::originChanged, LAYOUT_GROUP);
}

bool CalibrationLayout::setWidth(float value)
{
    return common::assignReplicated(this, _width, value, &CalibrationLayout::widthChanged, LAYOUT_GROUP);
}

bool CalibrationLayout::setDepth(float value)
{
    return common::assignReplicated(this, _depth, value, &CalibrationLayout::depthChanged, LAYOUT_GROUP);
}

void CalibrationLayout::createLayout()
{
    if (!_rebuildSuppressed && _type == CalibrationLayoutType::Rectangle)
        rebuildRectangle();
}

// Without the flag, changing four values could rebuild four times, with a mix of old and new
// geometry in between. This relies on the connected slot running inside the setter; a queued one
// would run after the flag is cleared. Calls must not be nested, since the inner one would clear
// the flag early.
template <class Change>
void CalibrationLayout::changeThenRebuild(const Change& change)
{
    _rebuildSuppressed = true;
    change();
    _rebuildSuppressed = false;
    createLayout();
}

void CalibrationLayout::createLayoutRectangle(const QVector3D& origin, double width, double depth)
{
    changeThenRebuild([&] {
        setType(CalibrationLayoutType::Rectangle);
        setOrigin(origin);
        // The dimensions arrive as doubles but are stored as floats, so they are rounded here.
        setWidth(static_cast<float>(width));
        setDepth(static_cast<float>(depth));
    });
}

void CalibrationLayout::rebuildRectangle()
{
    // Uids outside 1 to 6, such as 0 or 7, are gathered first, because erasing during the loop
    // would change the rows being walked.
    std::vector<std::uint32_t> strays;
    for (const auto& row : _markers->rows()) {
        if (row.uid < 1 || row.uid > MARKER_COUNT)
            strays.push_back(row.uid);
    }
    for (const std::uint32_t uid : strays)
        _markers->eraseImpl(uid);

    // The origin is the middle of the near edge, so the width is split evenly while the depth
    // extends one way. Origin (1, 2) with width 6 and depth 4 gives x from -2 to 4 and y from 2 to
    // 6.
    setMinX(_origin.x() - 0.5f * _width);
    setMaxX(_origin.x() + 0.5f * _width);
    setMinY(_origin.y());
    // Uses the _minY set just above, so these two calls must keep their order.
    setMaxY(_minY + _depth);

    const auto columnX = [this](MarkerPlace::Column column) {
        switch (column) {
        case MarkerPlace::Left:
            return _minX;
        case MarkerPlace::Middle:
            return _origin.x();
        default:
            return _maxX;
        }
    };
    // For the default layout, marker 2 is in the middle of the far edge at (0, 4, 0) and marker 6
    // at the right of the near edge at (3, 0, 0).
    for (std::uint32_t uid = 1; uid <= MARKER_COUNT; ++uid) {
        const MarkerPlace& place = MARKER_PLACES[uid - 1];
        const QVector3D position(columnX(place.column), place.far ? _maxY : _minY, _origin.z());
        const QColor color(QLatin1String(place.color));
        const auto apply = [&](CalibrationMarker* marker) {
            marker->setPosition(position);
            marker->setColor(color);
        };
        // A marker that exists is changed in place, so pointers to it stay valid; only a missing
        // uid is inserted.
        if (CalibrationMarker* marker = _markers->item(uid))
            apply(marker);
        else
            _markers->insert(uid, apply);
    }
}

flatbuffers::uoffset_t CalibrationLayout::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    fbs::CalibrationLayoutBuilder table(builder);
    // A FlatBuffers struct is stored inside the table itself, so a local variable is enough here.
    const fbs::Vector3f origin = toVector3f(_origin);
    table.add_origin(&origin);
    table.add_type(fbs::CalibrationLayoutType::Rectangle);
    table.add_width(_width);
    table.add_depth(_depth);
    return table.Finish().o;
}

bool CalibrationLayout::flatbuffersReadTable(const fbs::CalibrationLayout& table, const netrep::Flags&)
{
    // A table without an origin leaves the current one. Any type but Rectangle becomes Unknown,
    // and then the closing createLayout() does nothing: the new geometry is stored while bounds
    // and markers stay as they were.
    changeThenRebuild([&] {
        if (const auto* origin = table.origin())
            setOrigin(toQVector3D(*origin));
        setType(table.type() == fbs::CalibrationLayoutType::Rectangle ? CalibrationLayoutType::Rectangle
                                                                      : CalibrationLayoutType::Unknown);
        setWidth(table.width());
        setDepth(table.depth());
    });
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> CalibrationLayout::jsonParser() const
{
    return std::make_shared<flatbuffers::TJsonParser<fbs::CalibrationLayout, fbs::UtilsRc, fbs::CalibrationLayoutRc>>();
}

} // namespace lumivex
