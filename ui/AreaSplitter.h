#pragma once

#include <QObject>
#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

namespace tesmir {

class Area;
class AreaSplitterList;

// One straight boundary between the areas of a page, in thousandths of the page: a horizontal
// splitter is the line y = scaledY from scaledX over scaledSize, a vertical one the line
// x = scaledX from scaledY. The first side is above (left), the second below (right). Dragging
// it resizes the areas on both sides, through the list's controller when there is one.
class AreaSplitter : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(bool horizontal READ horizontal NOTIFY horizontalChanged)
    Q_PROPERTY(double x READ x NOTIFY xChanged)
    Q_PROPERTY(double y READ y NOTIFY yChanged)
    Q_PROPERTY(double size READ size NOTIFY sizeChanged)
    Q_PROPERTY(double minDrag READ minDrag NOTIFY minDragChanged)
    Q_PROPERTY(double maxDrag READ maxDrag NOTIFY maxDragChanged)

public:
    using Areas = std::vector<Area*>;
    static constexpr int PAGE_UNITS = 1000;

    explicit AreaSplitter(QObject* parent = nullptr);

    bool horizontal() const { return _horizontal; }
    virtual bool setHorizontal(bool value);

    int scaledX() const { return _scaledX; }
    int scaledY() const { return _scaledY; }
    int scaledSize() const { return _scaledSize; }
    int scaledMinDrag() const { return _scaledMinDrag; }
    int scaledMaxDrag() const { return _scaledMaxDrag; }
    bool setScaledX(int value);
    bool setScaledY(int value);
    bool setScaledSize(int value);
    double x() const { return _scaledX / double(PAGE_UNITS); }
    double y() const { return _scaledY / double(PAGE_UNITS); }
    double size() const { return _scaledSize / double(PAGE_UNITS); }
    // The positions between `from` and `to` that leave at least `minSize` on both sides; when the
    // two sides cannot both have it, the middle.
    static std::pair<int, int> keptRange(int from, int to, int minSize);
    // The drag range kept clear of the minimum area size on both sides, in units and as fractions.
    std::pair<int, int> scaledKeptRange() const;
    double minDrag() const;
    double maxDrag() const;

    int scaledMinSize() const;
    int scaledStepSize() const;
    // Where the splitter starts along its own axis, and where it lies across it.
    int scaledStart() const { return _horizontal ? _scaledX : _scaledY; }
    int position() const { return _horizontal ? _scaledY : _scaledX; }
    bool isPositionDifferent(int value) const { return position() != value; }
    void setPosition(int value);

    const Areas& firstViews() const { return _firstViews; }
    const Areas& secondsViews() const { return _secondViews; }
    void setFirstViews(Areas views);
    void setSecondViews(Areas views);

    // The raw range from the neighbouring areas: the far edge of the first views cannot pass
    // their near edge, nor the near edge of the second views their far edge.
    void evaluateMinMaxDrag();
    // Tells QML that the limits changed with the list's minimum sizes.
    void notifyDragLimits();

    const AreaSplitterList* list() const { return _list; }
    void setAreaSplitterList(const AreaSplitterList* list);

    // Same orientation, same line, and touching end to start.
    bool shouldMerge(const AreaSplitter* other) const;
    // Whether the layout is still the one the splitter was built from: no area came or went since
    // the list built it, and its areas' edges lie on its line. Only then may it move.
    bool liesBetweenItsAreas() const;

    bool drag(int position, std::uint32_t dragUid);
    Q_INVOKABLE bool drag(double position, uint dragUid = 0);
    Q_INVOKABLE bool snap(uint dragUid);

    void updateUid();
    uint uid();

signals:
    void uidChanged();
    void horizontalChanged(bool horizontal);
    void xChanged();
    void yChanged();
    void sizeChanged();
    void minDragChanged();
    void maxDragChanged();

private:
    void dragArea(Area* area, const QRect& rect) const;
    void dragFirstViews(int delta) const;
    void dragSecondViews(int delta) const;
    // The nearest position to snap to inside the kept range, on the grid when one of its lines is inside.
    int snapTarget() const;

    bool _horizontal = false;
    const AreaSplitterList* _list = nullptr;
    int _scaledX = 0;
    int _scaledY = 0;
    int _scaledSize = 0;
    int _scaledMinDrag = 0;
    int _scaledMaxDrag = 0;
    Areas _firstViews;
    Areas _secondViews;
    std::uint32_t _uid = 0;
    bool _uidOutdated = true;
};

} // namespace tesmir
