/*
 * Turns the inputs into rectangles in one direction: an input setter emits its change signal, the
 * signal runs computeRects, and that picks the method for the display mode. Each mode method works
 * out both rectangles and the implicit size as local values and hands them to apply, which stores
 * them and signals the changes. Listeners may feed new sizes back from inside those signals, so
 * computeRects can be entered again before an outer run has ended.
 */
#include "controls/IconLabelPositioner.h"

#include "common/Assign.h"

#include <algorithm>

namespace corvalite {

IconLabelPositioner::IconLabelPositioner(QObject* parent)
    : QObject(parent)
{
    // Only the eight inputs are connected. The icon rectangle, label rectangle and implicit size
    // are results, and connecting their signals here would make each run start another.
    connect(this, &IconLabelPositioner::horizontalAlignmentChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::verticalAlignmentChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::displayChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::spacingChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::mirroredChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::iconImplicitSizeChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::labelImplicitSizeChanged, this, &IconLabelPositioner::computeRects);
    connect(this, &IconLabelPositioner::containerSizeChanged, this, &IconLabelPositioner::computeRects);
}

// For a length of 20 in 100 the result is 0 at the left, 80 at the right and 40 in the centre. A
// length greater than the space gives a negative start when right aligned or centred: 120 in 100
// centres at -10. Callers that must not start before the edge test the fit first.
qreal IconLabelPositioner::placeHorizontally(qreal length, qreal available) const
{
    if (_horizontalAlignment & Qt::AlignLeft)
        return 0;
    if (_horizontalAlignment & Qt::AlignRight)
        return available - length;
    if (_horizontalAlignment & Qt::AlignHCenter)
        return (available - length) * 0.5;
    return 0;
}

qreal IconLabelPositioner::placeVertically(qreal length, qreal available) const
{
    if (_verticalAlignment & Qt::AlignTop)
        return 0;
    if (_verticalAlignment & Qt::AlignBottom)
        return available - length;
    if (_verticalAlignment & Qt::AlignVCenter)
        return (available - length) * 0.5;
    return 0;
}

// Aligns the content as one block and centres the icon and the label on a common line inside it.
// With a container height of 100, a content height of 40 and a length of 20, the top alignment
// gives 10, the bottom 100 - 20 - 10 = 70, and the centre 40.
qreal IconLabelPositioner::besideY(qreal length, qreal contentHeight) const
{
    if (_verticalAlignment & Qt::AlignTop)
        return (contentHeight - length) * 0.5;
    if (_verticalAlignment & Qt::AlignBottom)
        return _containerSize.height() - length - (contentHeight - length) * 0.5;
    if (_verticalAlignment & Qt::AlignVCenter)
        return (_containerSize.height() - length) * 0.5;
    return 0;
}

void IconLabelPositioner::computeRects()
{
    // A container of 0 x 0 passes this test; only a negative component, as in the unknown size,
    // stops the run.
    if (!_computing || !isContainerSizeValid())
        return;
    switch (_display) {
    case IconOnly:
        computeIconOnly();
        break;
    case TextOnly:
        computeTextOnly();
        break;
    case TextBesideIcon:
        computeTextBesideIcon();
        break;
    case TextUnderIcon:
        computeTextUnderIcon();
        break;
    }
}

// A rectangle given to an item can change its implicit size at once (a label that wraps) and
// so compute the rectangles again inside this call: what that later run set stands.
void IconLabelPositioner::apply(const QRectF& icon, const QRectF& label, const QSizeF& implicit)
{
    // Example: run 5 sets the label rectangle, the label wraps and reports a new height, and run 6
    // completes inside that call. Back in run 5 the counter reads 6, so it returns instead of
    // storing an implicit size made from the old height.
    const std::uint64_t run = ++_applied;
    setIconRect(icon);
    if (run != _applied)
        return;
    setLabelRect(label);
    if (run != _applied)
        return;
    setImplicitSize(implicit);
}

void IconLabelPositioner::computeIconOnly()
{
    if (!isIconImplicitWidthValid())
        return;
    const QSizeF& icon = _iconImplicitSize;
    const QPointF position(placeHorizontally(icon.width(), _containerSize.width()),
        placeVertically(icon.height(), _containerSize.height()));
    // The label gets an empty rectangle, which replaces whatever an earlier mode had set.
    apply(QRectF(position, icon), QRectF(), icon);
}

// A label wider than the container starts at 0 and is narrowed to the space there is, whatever the
// alignment. The implicit size still reports the full label, so a parent that sizes by it can make
// room.
void IconLabelPositioner::computeTextOnly()
{
    if (!isLabelImplicitWidthValid())
        return;
    const QSizeF& label = _labelImplicitSize;
    const qreal available = _containerSize.width();
    const bool fits = available >= label.width();
    const qreal x = fits ? placeHorizontally(label.width(), available) : 0;
    const qreal width = fits ? label.width() : available;
    // Not clamped: a label taller than the container may start above it.
    const qreal y = placeVertically(label.height(), _containerSize.height());
    apply(QRectF(), QRectF(x, y, width, label.height()), label);
}

// An unknown size that takes part enters the sums with its -1 components.
void IconLabelPositioner::computeTextBesideIcon()
{
    if (!isIconImplicitWidthValid() && !isLabelImplicitWidthValid())
        return;
    const QSizeF& icon = _iconImplicitSize;
    const QSizeF& label = _labelImplicitSize;
    // The gap exists only between two visible parts, so an icon or label without width does not
    // shift the other by the spacing.
    const qreal spacing = icon.width() > 0 && label.width() > 0 ? _spacing : 0;
    const qreal labelHeight = label.width() > 0 ? label.height() : 0;
    const qreal contentWidth = label.width() + icon.width() + spacing;
    const qreal contentHeight = std::max(icon.height(), labelHeight);
    const qreal available = _containerSize.width();
    const bool fits = available >= contentWidth;
    // Content that does not fit starts at 0, so the alignment cannot push its beginning out of the
    // container.
    const qreal offset = fits ? placeHorizontally(contentWidth, available) : 0;
    const qreal used = fits ? contentWidth : available;

    // Mirrored, the icon stands at the right end: label, spacing, icon.
    const qreal iconX = _mirrored ? used - icon.width() + offset : offset;
    // Take an icon 16 wide, a label 60 wide and spacing 4, centred in 100: the content is 80 and
    // the offset 10, so the icon is at 10 and the label at 30. Mirrored, the label is at 10 and
    // the icon at 80 - 16 + 10 = 74. In a container of 50 the icon keeps its width and the label
    // shrinks to 50 - 20 = 30.
    const qreal labelX = _mirrored ? offset : offset + icon.width() + spacing;
    const qreal labelWidth = _mirrored ? std::min(label.width(), available - icon.width() - spacing)
                                       : std::min(label.width(), available - labelX);
    apply(QRectF(iconX, besideY(icon.height(), contentHeight), icon.width(), icon.height()),
        QRectF(labelX, besideY(label.height(), contentHeight), labelWidth, label.height()),
        QSizeF(contentWidth, contentHeight));
}

// Stacks the two vertically as one block but aligns each horizontally on its own. Unlike the
// side-by-side mode it needs both sizes known. With heights 16 and 20, spacing 4 and a centred
// container of 100, the block is 40 high: the icon is at 30 and the label at 50. Mirrored, the
// icon is at 70 - 16 = 54 and the label at 54 - 4 - 20 = 30.
void IconLabelPositioner::computeTextUnderIcon()
{
    if (!isIconImplicitWidthValid() || !isLabelImplicitWidthValid())
        return;
    const QSizeF& icon = _iconImplicitSize;
    const QSizeF& label = _labelImplicitSize;
    const qreal spacing = icon.width() > 0 && label.width() > 0 ? _spacing : 0;
    const qreal labelHeight = label.width() > 0 ? label.height() : 0;
    const qreal available = _containerSize.width();
    const qreal height = _containerSize.height();
    const qreal contentHeight = labelHeight + icon.height() + spacing;
    const qreal contentWidth = std::max(icon.width(), label.width());

    qreal iconY = 0;
    // Mirrored, the icon stands under the label.
    if (_verticalAlignment & Qt::AlignTop)
        iconY = _mirrored ? contentHeight - icon.height() : 0;
    else if (_verticalAlignment & Qt::AlignBottom)
        iconY = _mirrored ? height - icon.height() : height - contentHeight;
    else if (_verticalAlignment & Qt::AlignVCenter)
        iconY = _mirrored ? (height + contentHeight) * 0.5 - icon.height() : (height - contentHeight) * 0.5;
    const qreal labelWidth = contentWidth <= available ? label.width() : available;
    const qreal labelY = _mirrored ? iconY - spacing - label.height() : iconY + icon.height() + spacing;
    apply(QRectF(placeHorizontally(icon.width(), available), iconY, icon.width(), icon.height()),
        QRectF(placeHorizontally(labelWidth, available), labelY, labelWidth, label.height()),
        QSizeF(contentWidth, contentHeight));
}

bool IconLabelPositioner::setHorizontalAlignment(const Qt::Alignment& value)
{
    return common::assignAndNotify(this, _horizontalAlignment, value, &IconLabelPositioner::horizontalAlignmentChanged);
}

bool IconLabelPositioner::setVerticalAlignment(const Qt::Alignment& value)
{
    return common::assignAndNotify(this, _verticalAlignment, value, &IconLabelPositioner::verticalAlignmentChanged);
}

bool IconLabelPositioner::setDisplay(const Display& value)
{
    return common::assignAndNotify(this, _display, value, &IconLabelPositioner::displayChanged);
}

bool IconLabelPositioner::setSpacing(const qreal& value)
{
    return common::assignAndNotify(this, _spacing, value, &IconLabelPositioner::spacingChanged);
}

bool IconLabelPositioner::setMirrored(const bool& value)
{
    return common::assignAndNotify(this, _mirrored, value, &IconLabelPositioner::mirroredChanged);
}

// Sizes and rectangles compare fuzzily (Qt's operator==).
bool IconLabelPositioner::setIconImplicitSize(const QSizeF& value)
{
    return common::assignAndNotify(this, _iconImplicitSize, value, &IconLabelPositioner::iconImplicitSizeChanged);
}

bool IconLabelPositioner::setLabelImplicitSize(const QSizeF& value)
{
    return common::assignAndNotify(this, _labelImplicitSize, value, &IconLabelPositioner::labelImplicitSizeChanged);
}

// The owning item calls this for width and for height changes alike; a size equal to the stored
// one needs no new run.
bool IconLabelPositioner::setContainerSize(const QSizeF& value)
{
    return common::assignAndNotify(this, _containerSize, value, &IconLabelPositioner::containerSizeChanged);
}

bool IconLabelPositioner::setImplicitSize(const QSizeF& value)
{
    return common::assignAndNotify(this, _implicitSize, value, &IconLabelPositioner::implicitSizeChanged);
}

bool IconLabelPositioner::setIconRect(const QRectF& value)
{
    return common::assignAndNotify(this, _iconRect, value, &IconLabelPositioner::iconRectChanged);
}

bool IconLabelPositioner::setLabelRect(const QRectF& value)
{
    return common::assignAndNotify(this, _labelRect, value, &IconLabelPositioner::labelRectChanged);
}

} // namespace corvalite
