/*
 * Declares the QML face of the icon and label pair. The alignments, display mode, spacing and
 * mirroring have no copy here: their getters and setters go through to the positioner, and its
 * change signals are emitted again as this item's own. Only the icon, the icon item and the label
 * item are held here, and replacing one of them unhooks the old object before the new one is
 * connected.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace corvalite {

class IconDescription;
class IconLabelPositioner;

// An item that places an icon item and a label item given from QML by its positioner: it feeds
// them the sizes of the icon, the label and itself, and applies the rectangles it gets back.
// Nothing is computed or applied until QML has finished building it.
class IconLabelImpl : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment RESET resetHorizontalAlignment NOTIFY horizontalAlignmentChanged)
    Q_PROPERTY(Qt::Alignment verticalAlignment READ verticalAlignment WRITE setVerticalAlignment RESET resetVerticalAlignment NOTIFY verticalAlignmentChanged)
    Q_PROPERTY(int display READ display WRITE setDisplay RESET resetDisplay NOTIFY displayChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing RESET resetSpacing NOTIFY spacingChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored RESET resetMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(corvalite::IconDescription* icon READ icon WRITE setIcon RESET resetIcon NOTIFY iconChanged)
    Q_PROPERTY(QQuickItem* iconItem READ iconItem WRITE setIconItem RESET resetIconItem NOTIFY iconItemChanged)
    Q_PROPERTY(QQuickItem* labelItem READ labelItem WRITE setLabelItem RESET resetLabelItem NOTIFY labelItemChanged)

public:
    explicit IconLabelImpl(QQuickItem* parent = nullptr);

    Qt::Alignment horizontalAlignment() const;
    Qt::Alignment verticalAlignment() const;
    int display() const;
    qreal spacing() const;
    bool mirrored() const;
    // Null after resetIcon, and also once the icon has been destroyed elsewhere, because the
    // member is a QPointer. The two item getters behave the same way.
    IconDescription* icon() const { return _icon; }
    QQuickItem* iconItem() const { return _iconItem; }
    QQuickItem* labelItem() const { return _labelItem; }

    void setHorizontalAlignment(Qt::Alignment value);
    void setVerticalAlignment(Qt::Alignment value);
    // Takes the number of an IconLabelPositioner::Display value, 0 to 3. Another number matches no
    // case in computeRects, so the rectangles stay as they were.
    void setDisplay(int value);
    void setSpacing(qreal value);
    void setMirrored(bool value);
    void resetHorizontalAlignment() { setHorizontalAlignment(Qt::AlignHCenter); }
    void resetVerticalAlignment() { setVerticalAlignment(Qt::AlignVCenter); }
    // 0 is IconOnly, the mode the positioner also starts in.
    void resetDisplay() { setDisplay(0); }
    void resetSpacing() { setSpacing(0); }
    void resetMirrored() { setMirrored(false); }

    // These three return false when the object is already set, and true after the swap and its
    // signal.
    virtual bool setIcon(IconDescription* const& value);
    virtual bool setIconItem(QQuickItem* const& value);
    virtual bool setLabelItem(QQuickItem* const& value);
    void resetIcon() { setIcon(nullptr); }
    void resetIconItem() { setIconItem(nullptr); }
    void resetLabelItem() { setLabelItem(nullptr); }

    // The geometry in use, for the tests.
    const IconLabelPositioner& positioner() const { return *_positioner; }

signals:
    void horizontalAlignmentChanged(Qt::Alignment horizontalAlignment);
    void verticalAlignmentChanged(Qt::Alignment verticalAlignment);
    void displayChanged(int display);
    void spacingChanged(qreal spacing);
    void mirroredChanged(bool mirrored);
    void iconChanged(corvalite::IconDescription* icon);
    void iconItemChanged(QQuickItem* iconItem);
    void labelItemChanged(QQuickItem* labelItem);

protected:
    // Runs the base class first, since the connect and update methods test isComponentComplete and
    // would return early otherwise.
    void componentComplete() override;

private slots:
    void updateIconImplicitSize();
    void updateLabelImplicitSize();
    void updateContainerSize();
    void updateImplicitSize();
    void updateIconRect();
    void updateLabelRect();

private:
    void updateIconVisibility();
    void updateLabelVisibility();
    void connectToIcon();
    void connectToIconItem();
    void connectToLabelItem();
    void disconnectFromIcon();
    void disconnectFromItem(QQuickItem* item);

    // Created in the constructor as a child of this item and never replaced, so the code uses it
    // without a null test.
    IconLabelPositioner* const _positioner;
    // Starts as a default description owned by this item. As these three are guarded pointers, an
    // object destroyed by its owner reads as null here, which the update methods test for.
    QPointer<IconDescription> _icon;
    QPointer<QQuickItem> _iconItem;
    QPointer<QQuickItem> _labelItem;
};

} // namespace corvalite
