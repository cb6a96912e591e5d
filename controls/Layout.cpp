/*
 * Sizes a list of items along one axis as shares of a column grid: widths when the flow is 0,
 * heights when it is 1. A change of input leads to computeChildItemsSize, which derives a size
 * type from the extent, a column count from the type, and then a size for each item from its share
 * and the columns. Flags remember which axis has been sized, so that those sizes can be withdrawn
 * when the flow or the items change. Positions are not set here.
 */
#include "controls/Layout.h"

#include "common/Assign.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace corvalite {

namespace {

// Shares are counted in twelfths whatever the column count is: 6 is half of the extent in a grid
// of 4, 8 or 12 columns.
constexpr int GRID_TWELFTHS = 12;

} // namespace

Layout::Layout(QObject* parent)
    : QObject(parent)
{
    // Queued: new items are sized once the bindings that gave them have settled.
    connect(this, &Layout::itemsChanged, this, &Layout::computeChildItemsSize, Qt::QueuedConnection);
    connect(this, &Layout::spacingChanged, this, &Layout::computeChildItemsSize);
    connect(this, &Layout::layoutDirectionChanged, this, &Layout::computeChildItemsSize);
    // The mark must be set before the computation, which reads it to withdraw the sizes given
    // along the old axis; otherwise items would keep a width or height that the new flow no longer
    // manages.
    connect(this, &Layout::flowChanged, this, [this] {
        _sizeResetPending = true;
        computeChildItemsSize();
    });
    // Width and side paddings affect sizes only in flow 0, height and the other paddings only in
    // flow 1, so the two triggers drop changes on the unused axis.
    connect(this, &Layout::widthChanged, this, &Layout::triggerHorizontalReevaluate);
    connect(this, &Layout::leftPaddingChanged, this, &Layout::triggerHorizontalReevaluate);
    connect(this, &Layout::rightPaddingChanged, this, &Layout::triggerHorizontalReevaluate);
    connect(this, &Layout::heightChanged, this, &Layout::triggerVerticalReevaluate);
    connect(this, &Layout::topPaddingChanged, this, &Layout::triggerVerticalReevaluate);
    connect(this, &Layout::bottomPaddingChanged, this, &Layout::triggerVerticalReevaluate);
}

LayoutAttached* Layout::qmlAttachedProperties(QObject* object)
{
    return new LayoutAttached(object);
}

void Layout::triggerHorizontalReevaluate()
{
    if (_flow == 0)
        computeChildItemsSize();
}

void Layout::triggerVerticalReevaluate()
{
    if (_flow == 1)
        computeChildItemsSize();
}

// The order matters: the type decides the columns and the default shares, and getPreferredSize
// reads both.
void Layout::computeChildItemsSize()
{
    resetItemsSize();
    evaluateType();
    computeColumnsFromType();
    doForeachItem([this](QQuickItem* item) {
        const double size = getPreferredSize(item);
        if (_flow != 0)
            item->setHeight(size);
        else
            item->setWidth(size);
    });
    if (_flow == 0)
        _widthApplied = true;
    else if (_flow == 1)
        _heightApplied = true;
}

void Layout::evaluateType()
{
    if (_flow != 0 && _flow != 1)
        return;
    // Breakpoints are compared with the full extent, paddings included, while getPreferredSize
    // takes the paddings off. The tests run from the largest down, so the first match is the
    // widest type reached.
    const double extent = _flow == 0 ? _width : _height;
    // NaN fails every comparison and ends extra small.
    if (extent >= extraLargeBreakpoint())
        setType(ExtraLarge);
    else if (extent >= largeBreakpoint())
        setType(Large);
    else if (extent >= mediumBreakpoint())
        setType(Medium);
    else if (extent >= smallBreakpoint())
        setType(Small);
    else
        setType(ExtraSmall);
}

// A count set by the user wins until resetUserColumns. Otherwise Large and ExtraLarge get 12
// columns, Medium 8, and the two small types 4.
void Layout::computeColumnsFromType()
{
    if (_columnsSetByUser)
        return;
    switch (_type) {
    case Medium:
        setColumns(8);
        break;
    case Small:
    case ExtraSmall:
        setColumns(4);
        break;
    default:
        setColumns(GRID_TWELFTHS);
        break;
    }
}

bool Layout::setColumns(int value)
{
    // Zero and negative counts are refused because getPreferredSize divides by the count.
    if (value <= 0 || value == _columns)
        return false;
    _columns = value;
    emit columnsChanged();
    return true;
}

bool Layout::setUserColumns(int value)
{
    if (!setColumns(value))
        return false;
    _columnsSetByUser = true;
    return true;
}

void Layout::resetUserColumns()
{
    _columnsSetByUser = false;
    computeColumnsFromType();
}

void Layout::setItems(QQmlListReference value)
{
    // Both resets come before the list is replaced, since they walk _childItems and could no
    // longer reach the old items afterwards.
    resetItemsWidth();
    resetItemsHeight();
    _items = value;
    _childItems.clear();
    if (_items.canAt() && _items.canCount()) {
        for (int i = 0; i < _items.count(); ++i) {
            // Objects that are not visual items are left out of the sizing but stay in _items.
            if (auto* item = qobject_cast<QQuickItem*>(_items.at(i)))
                _childItems.append(item);
        }
    }
    emit itemsChanged();
}

int Layout::defaultPreferredFill() const
{
    switch (_type) {
    case ExtraLarge:
        return FillTwelfth;
    case Large:
        return FillSixth;
    case Medium:
        return FillQuarter;
    case Small:
        return FillHalf;
    default:
        return FillParent;
    }
}

int Layout::getPreferredFill(const QQuickItem* item) const
{
    // With false, no attached object is created for an item that has none, so such an item takes
    // the default share for the type.
    const auto* attached = qobject_cast<LayoutAttached*>(qmlAttachedPropertiesObject<Layout>(item, false));
    if (!attached)
        return defaultPreferredFill();
    int fill = FillParent;
    switch (_type) {
    case ExtraLarge:
        fill = attached->extraLarge();
        break;
    case Large:
        fill = attached->large();
        break;
    case Medium:
        fill = attached->medium();
        break;
    case Small:
        fill = attached->small();
        break;
    case ExtraSmall:
        fill = attached->extraSmall();
        break;
    }
    // A share outside the grid would overflow the block count or the extent.
    return std::clamp(fill, 0, int(GRID_TWELFTHS));
}

// Rounds up, so a share above zero takes at least one column: 1 twelfth of 4 columns is 0.33 and
// gives 1, and 5 twelfths of 8 are 3.33 and give 4.
int Layout::fillToRealBlockCount(LayoutFill fill) const
{
    return int(std::ceil(_columns * (double(fill) / GRID_TWELFTHS)));
}

// An item that spans several columns also covers the gaps between them. With a width of 990, side
// paddings of 20, spacing 10 and 12 columns, the extent is 950 and the columns share 840, or 70
// each. A share of 6 gives 6 * 70 + 5 * 10 = 470, and two such items with one gap fill 950
// exactly. Rounding down keeps a row from growing past the extent.
double Layout::getPreferredSize(const QQuickItem* item) const
{
    const int blocks = fillToRealBlockCount(LayoutFill(getPreferredFill(item)));
    // Without this, zero blocks would give minus one spacing.
    if (blocks <= 0)
        return 0;
    const double extent = _flow != 0 ? _height - _topPadding - _bottomPadding : _width - _leftPadding - _rightPadding;
    const double inner = std::floor(extent - (_columns - 1) * _spacing);
    return std::floor(inner / _columns * blocks + (blocks - 1) * _spacing);
}

void Layout::doForeachItem(const std::function<void(QQuickItem*)>& function)
{
    if (!function || _childItems.isEmpty())
        return;
    auto visit = [&function](const QPointer<QQuickItem>& item) {
        // Items destroyed since setItems read as null and are skipped.
        if (item)
            function(item);
    };
    if (_layoutDirection == 0)
        std::for_each(_childItems.cbegin(), _childItems.cend(), visit);
    else
        std::for_each(_childItems.crbegin(), _childItems.crend(), visit);
}

// Returns the items to their implicit width, and only if this layout has set widths, so a width
// given by others before any sizing is left alone.
void Layout::resetItemsWidth()
{
    if (!_widthApplied)
        return;
    doForeachItem([](QQuickItem* item) { item->resetWidth(); });
    _widthApplied = false;
}

void Layout::resetItemsHeight()
{
    if (!_heightApplied)
        return;
    doForeachItem([](QQuickItem* item) { item->resetHeight(); });
    _heightApplied = false;
}

void Layout::resetItemsSize()
{
    // Ordinary runs skip the reset and overwrite the sizes on the same axis, which spares the
    // items a jump to their implicit size and back.
    if (!_sizeResetPending)
        return;
    resetItemsWidth();
    resetItemsHeight();
    _sizeResetPending = false;
}

bool Layout::setType(const int& value)
{
    return common::assignAndNotify(this, _type, value, &Layout::typeChanged);
}

// Reals compare by IEEE inequality: a NaN is always a change.
bool Layout::setWidth(const double& value)
{
    return common::assignAndNotify(this, _width, value, &Layout::widthChanged);
}

bool Layout::setHeight(const double& value)
{
    return common::assignAndNotify(this, _height, value, &Layout::heightChanged);
}

bool Layout::setSpacing(const double& value)
{
    return common::assignAndNotify(this, _spacing, value, &Layout::spacingChanged);
}

bool Layout::setLeftPadding(const double& value)
{
    return common::assignAndNotify(this, _leftPadding, value, &Layout::leftPaddingChanged);
}

bool Layout::setRightPadding(const double& value)
{
    return common::assignAndNotify(this, _rightPadding, value, &Layout::rightPaddingChanged);
}

bool Layout::setTopPadding(const double& value)
{
    return common::assignAndNotify(this, _topPadding, value, &Layout::topPaddingChanged);
}

bool Layout::setBottomPadding(const double& value)
{
    return common::assignAndNotify(this, _bottomPadding, value, &Layout::bottomPaddingChanged);
}

// 0 visits the items in list order, another value in reverse; the sizes themselves do not depend
// on it.
bool Layout::setLayoutDirection(const int& value)
{
    return common::assignAndNotify(this, _layoutDirection, value, &Layout::layoutDirectionChanged);
}

bool Layout::setFlow(const int& value)
{
    return common::assignAndNotify(this, _flow, value, &Layout::flowChanged);
}

} // namespace corvalite
