#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>

#include <cstdint>

namespace corvalite {

// The geometry of an icon beside or under a label: from the alignments, the display mode, the
// spacing, mirroring and the implicit sizes of icon, label and container it computes the icon
// and label rectangles and the implicit size of the whole. A size of -1 x -1 is unknown; a mode
// that lacks a size it needs keeps its previous outputs. Every input change recomputes.
class IconLabelPositioner : public QObject {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment RESET resetHorizontalAlignment NOTIFY horizontalAlignmentChanged)
    Q_PROPERTY(Qt::Alignment verticalAlignment READ verticalAlignment WRITE setVerticalAlignment RESET resetVerticalAlignment NOTIFY verticalAlignmentChanged)
    Q_PROPERTY(Display display READ display WRITE setDisplay RESET resetDisplay NOTIFY displayChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing RESET resetSpacing NOTIFY spacingChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored RESET resetMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(QSizeF iconImplicitSize READ iconImplicitSize WRITE setIconImplicitSize RESET resetIconImplicitSize NOTIFY iconImplicitSizeChanged)
    Q_PROPERTY(QSizeF labelImplicitSize READ labelImplicitSize WRITE setLabelImplicitSize RESET resetLabelImplicitSize NOTIFY labelImplicitSizeChanged)
    Q_PROPERTY(QSizeF containerSize READ containerSize WRITE setContainerSize RESET resetContainerSize NOTIFY containerSizeChanged)
    Q_PROPERTY(QSizeF implicitSize READ implicitSize WRITE setImplicitSize RESET resetImplicitSize NOTIFY implicitSizeChanged)
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY iconRectChanged)
    Q_PROPERTY(QRectF labelRect READ labelRect NOTIFY labelRectChanged)

public:
    enum Display { IconOnly = 0, TextOnly = 1, TextBesideIcon = 2, TextUnderIcon = 3 };
    Q_ENUM(Display)

    explicit IconLabelPositioner(QObject* parent = nullptr);

    Qt::Alignment horizontalAlignment() const { return _horizontalAlignment; }
    Qt::Alignment verticalAlignment() const { return _verticalAlignment; }
    Display display() const { return _display; }
    qreal spacing() const { return _spacing; }
    bool mirrored() const { return _mirrored; }
    QSizeF iconImplicitSize() const { return _iconImplicitSize; }
    QSizeF labelImplicitSize() const { return _labelImplicitSize; }
    QSizeF containerSize() const { return _containerSize; }
    QSizeF implicitSize() const { return _implicitSize; }
    QRectF iconRect() const { return _iconRect; }
    QRectF labelRect() const { return _labelRect; }

    // Each tests width and height: both 0 or more.
    bool isIconImplicitWidthValid() const { return isValid(_iconImplicitSize); }
    bool isLabelImplicitWidthValid() const { return isValid(_labelImplicitSize); }
    bool isContainerSizeValid() const { return isValid(_containerSize); }

    virtual bool setHorizontalAlignment(const Qt::Alignment& value);
    virtual bool setVerticalAlignment(const Qt::Alignment& value);
    virtual bool setDisplay(const Display& value);
    virtual bool setSpacing(const qreal& value);
    virtual bool setMirrored(const bool& value);
    virtual bool setIconImplicitSize(const QSizeF& value);
    virtual bool setLabelImplicitSize(const QSizeF& value);
    virtual bool setContainerSize(const QSizeF& value);
    virtual bool setImplicitSize(const QSizeF& value);
    virtual bool setIconRect(const QRectF& value);
    virtual bool setLabelRect(const QRectF& value);

    void resetHorizontalAlignment() { setHorizontalAlignment(Qt::AlignHCenter); }
    void resetVerticalAlignment() { setVerticalAlignment(Qt::AlignVCenter); }
    void resetDisplay() { setDisplay(IconOnly); }
    void resetSpacing() { setSpacing(0); }
    void resetMirrored() { setMirrored(false); }
    void resetIconImplicitSize() { setIconImplicitSize(UNKNOWN_SIZE); }
    void resetLabelImplicitSize() { setLabelImplicitSize(UNKNOWN_SIZE); }
    void resetContainerSize() { setContainerSize(UNKNOWN_SIZE); }
    void resetImplicitSize() { setImplicitSize({ 0, 0 }); }

    static constexpr QSizeF UNKNOWN_SIZE{ -1, -1 };

signals:
    void horizontalAlignmentChanged(Qt::Alignment horizontalAlignment);
    void verticalAlignmentChanged(Qt::Alignment verticalAlignment);
    void displayChanged(corvalite::IconLabelPositioner::Display display);
    void spacingChanged(qreal spacing);
    void mirroredChanged(bool mirrored);
    void iconImplicitSizeChanged(const QSizeF& iconImplicitSize);
    void labelImplicitSizeChanged(const QSizeF& labelImplicitSize);
    void containerSizeChanged(const QSizeF& containerSize);
    void implicitSizeChanged(const QSizeF& implicitSize);
    void iconRectChanged(const QRectF& iconRect);
    void labelRectChanged(const QRectF& labelRect);

private slots:
    void computeRects();

private:
    // The item that adopts a positioner holds its computing off while QML builds it.
    friend class IconLabelImpl;

    static bool isValid(const QSizeF& size) { return size.width() >= 0 && size.height() >= 0; }
    qreal placeHorizontally(qreal length, qreal available) const;
    qreal placeVertically(qreal length, qreal available) const;
    // The vertical position of a length in the content height of the side-by-side mode.
    qreal besideY(qreal length, qreal contentHeight) const;
    void apply(const QRectF& icon, const QRectF& label, const QSizeF& implicit);
    void computeIconOnly();
    void computeTextOnly();
    void computeTextBesideIcon();
    void computeTextUnderIcon();

    Qt::Alignment _horizontalAlignment = Qt::AlignHCenter;
    Qt::Alignment _verticalAlignment = Qt::AlignVCenter;
    Display _display = IconOnly;
    qreal _spacing = 0;
    bool _mirrored = false;
    QSizeF _iconImplicitSize = UNKNOWN_SIZE;
    QSizeF _labelImplicitSize = UNKNOWN_SIZE;
    QSizeF _containerSize = UNKNOWN_SIZE;
    bool _computing = true;
    // Runs of apply so far, which tells an outer run that an inner one took its place.
    std::uint64_t _applied = 0;
    QSizeF _implicitSize{ 0, 0 };
    QRectF _iconRect;
    QRectF _labelRect;
};

} // namespace corvalite
