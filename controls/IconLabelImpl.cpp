/*
 * Stands between QML and the positioner in both directions. Going down, property setters forward
 * straight to the positioner, and slots push the sizes of the icon, the label and the item itself
 * into it. Coming back, its rectangle and implicit size signals move the two child items and set
 * this item's implicit size. Icon and items given during the QML build are stored, and
 * componentComplete then wires them up and starts the first computation.
 */
#include "controls/IconLabelImpl.h"

#include "controls/IconDescription.h"
#include "controls/IconLabelPositioner.h"

namespace corvalite {

IconLabelImpl::IconLabelImpl(QQuickItem* parent)
    : QQuickItem(parent)
    , _positioner(new IconLabelPositioner(this))
    , _icon(new IconDescription(this))
{
    // Off before the first size goes in: updateContainerSize below already passes the item's size,
    // and 0 x 0 counts as a valid container, so without this flag computeRects would run on
    // property assignments during the build.
    _positioner->_computing = false;
    // The positioner connected its own computeRects to its input signals in its constructor, and
    // Qt calls slots in connection order, so listeners of this item's signals are called after
    // that run.
    connect(_positioner, &IconLabelPositioner::horizontalAlignmentChanged, this,
        &IconLabelImpl::horizontalAlignmentChanged);
    connect(
        _positioner, &IconLabelPositioner::verticalAlignmentChanged, this, &IconLabelImpl::verticalAlignmentChanged);
    connect(_positioner, &IconLabelPositioner::displayChanged, this,
        [this](IconLabelPositioner::Display value) { emit displayChanged(value); });
    connect(_positioner, &IconLabelPositioner::spacingChanged, this, &IconLabelImpl::spacingChanged);
    connect(_positioner, &IconLabelPositioner::mirroredChanged, this, &IconLabelImpl::mirroredChanged);
    connect(_positioner, &IconLabelPositioner::implicitSizeChanged, this, &IconLabelImpl::updateImplicitSize);
    connect(_positioner, &IconLabelPositioner::iconRectChanged, this, &IconLabelImpl::updateIconRect);
    connect(_positioner, &IconLabelPositioner::labelRectChanged, this, &IconLabelImpl::updateLabelRect);
    connect(this, &QQuickItem::widthChanged, this, &IconLabelImpl::updateContainerSize);
    connect(this, &QQuickItem::heightChanged, this, &IconLabelImpl::updateContainerSize);
    updateContainerSize();
}

Qt::Alignment IconLabelImpl::horizontalAlignment() const { return _positioner->horizontalAlignment(); }
Qt::Alignment IconLabelImpl::verticalAlignment() const { return _positioner->verticalAlignment(); }
int IconLabelImpl::display() const { return _positioner->display(); }
qreal IconLabelImpl::spacing() const { return _positioner->spacing(); }
bool IconLabelImpl::mirrored() const { return _positioner->mirrored(); }

void IconLabelImpl::setHorizontalAlignment(Qt::Alignment value) { _positioner->setHorizontalAlignment(value); }
void IconLabelImpl::setVerticalAlignment(Qt::Alignment value) { _positioner->setVerticalAlignment(value); }
void IconLabelImpl::setDisplay(int value) { _positioner->setDisplay(IconLabelPositioner::Display(value)); }
void IconLabelImpl::setSpacing(qreal value) { _positioner->setSpacing(value); }
void IconLabelImpl::setMirrored(bool value) { _positioner->setMirrored(value); }

void IconLabelImpl::componentComplete()
{
    QQuickItem::componentComplete();
    // When this runs, computeRects has already seen the new mode with the old sizes; a size that
    // changes here runs it again. From IconOnly to TextOnly the label size is still unknown in the
    // first run, which keeps the old rectangles, and the second run places the label.
    connect(this, &IconLabelImpl::displayChanged, this, [this] {
        updateIconVisibility();
        updateLabelVisibility();
        updateIconImplicitSize();
        updateLabelImplicitSize();
    });
    connectToIcon();
    connectToIconItem();
    connectToLabelItem();
    // Turned on after the icon and label sizes are in, so the first geometry comes from one run
    // with all inputs instead of one run per input.
    if (!_positioner->_computing) {
        _positioner->_computing = true;
        _positioner->computeRects();
    }
}

// The icon size is known only with an item to show it, a description and a non-empty source, and
// it is the size the description states, not the item's.
void IconLabelImpl::updateIconImplicitSize()
{
    const bool shown = display() != IconLabelPositioner::TextOnly && _iconItem && _icon && !_icon->source().isEmpty();
    _positioner->setIconImplicitSize(
        shown ? QSizeF(_icon->width(), _icon->height()) : IconLabelPositioner::UNKNOWN_SIZE);
}

// A label with zero width or height is passed as unknown, so an empty text that still reports a
// line height adds nothing to the content height.
void IconLabelImpl::updateLabelImplicitSize()
{
    const bool shown = display() != IconLabelPositioner::IconOnly && _labelItem && _labelItem->implicitWidth() > 0
        && _labelItem->implicitHeight() > 0;
    _positioner->setLabelImplicitSize(shown ? QSizeF(_labelItem->implicitWidth(), _labelItem->implicitHeight())
                                            : IconLabelPositioner::UNKNOWN_SIZE);
}

void IconLabelImpl::updateContainerSize()
{
    _positioner->setContainerSize(size());
}

// Where no explicit width or height is set, this changes the item's own size, which returns
// through updateContainerSize and computes again. The positioner does not derive the implicit size
// from the container, so the circle ends.
void IconLabelImpl::updateImplicitSize()
{
    if (isComponentComplete())
        setImplicitSize(_positioner->implicitSize().width(), _positioner->implicitSize().height());
}

void IconLabelImpl::updateIconRect()
{
    if (!_iconItem || !isComponentComplete())
        return;
    const QRectF rect = _positioner->iconRect();
    _iconItem->setPosition(rect.topLeft());
    _iconItem->setSize(rect.size());
}

// The label keeps its own height.
void IconLabelImpl::updateLabelRect()
{
    if (!_labelItem || !isComponentComplete())
        return;
    const QRectF rect = _positioner->labelRect();
    _labelItem->setPosition(rect.topLeft());
    // For a wrapping label the new width can change its implicit height, which comes back through
    // updateLabelImplicitSize while this call is still running.
    _labelItem->setWidth(rect.width());
}

void IconLabelImpl::updateIconVisibility()
{
    if (_iconItem)
        _iconItem->setVisible(display() != IconLabelPositioner::TextOnly);
}

void IconLabelImpl::updateLabelVisibility()
{
    if (_labelItem)
        _labelItem->setVisible(display() != IconLabelPositioner::IconOnly);
}

// Colour and caching do not change the geometry.
void IconLabelImpl::connectToIcon()
{
    if (!isComponentComplete())
        return;
    if (_icon) {
        connect(_icon, &IconDescription::sourceChanged, this, &IconLabelImpl::updateIconImplicitSize);
        connect(_icon, &IconDescription::heightChanged, this, &IconLabelImpl::updateIconImplicitSize);
        connect(_icon, &IconDescription::widthChanged, this, &IconLabelImpl::updateIconImplicitSize);
    }
    updateIconImplicitSize();
}

void IconLabelImpl::connectToIconItem()
{
    // Reparented even during the build; visibility and size wait for componentComplete, which
    // calls this again.
    if (_iconItem)
        _iconItem->setParentItem(this);
    if (!isComponentComplete())
        return;
    updateIconVisibility();
    updateIconImplicitSize();
}

void IconLabelImpl::connectToLabelItem()
{
    if (_labelItem)
        _labelItem->setParentItem(this);
    if (!isComponentComplete())
        return;
    updateLabelVisibility();
    if (_labelItem) {
        connect(_labelItem, &QQuickItem::implicitWidthChanged, this, &IconLabelImpl::updateLabelImplicitSize);
        connect(_labelItem, &QQuickItem::implicitHeightChanged, this, &IconLabelImpl::updateLabelImplicitSize);
    }
    updateLabelImplicitSize();
}

// The default description is this item's own and goes with it; one owned elsewhere stays.
void IconLabelImpl::disconnectFromIcon()
{
    if (!_icon)
        return;
    disconnect(_icon, nullptr, this, nullptr);
    // Deletion is deferred to the event loop, so the old icon still exists while setIcon emits
    // iconChanged and bindings move to the new one.
    if (_icon->parent() == this)
        _icon->deleteLater();
}

void IconLabelImpl::disconnectFromItem(QQuickItem* item)
{
    if (!item)
        return;
    disconnect(item, nullptr, this, nullptr);
    if (item->parent() == this)
        item->setParentItem(nullptr);
}

// The old icon has to be released before _icon is overwritten, because disconnectFromIcon works on
// the member. Setting the same icon again returns false without a signal.
bool IconLabelImpl::setIcon(IconDescription* const& value)
{
    if (_icon == value)
        return false;
    disconnectFromIcon();
    _icon = value;
    connectToIcon();
    emit iconChanged(value);
    return true;
}

bool IconLabelImpl::setIconItem(QQuickItem* const& value)
{
    if (_iconItem == value)
        return false;
    disconnectFromItem(_iconItem);
    _iconItem = value;
    connectToIconItem();
    emit iconItemChanged(value);
    return true;
}

bool IconLabelImpl::setLabelItem(QQuickItem* const& value)
{
    if (_labelItem == value)
        return false;
    disconnectFromItem(_labelItem);
    _labelItem = value;
    connectToLabelItem();
    emit labelItemChanged(value);
    return true;
}

} // namespace corvalite
