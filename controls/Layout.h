/*
 * Holds the inputs of a grid computation (extents, spacing, paddings, flow, item list) as QML
 * properties and declares the steps that turn them into item sizes. A share comes from the
 * `LayoutAttached` object of an item, is counted in twelfths, and is set against a column count
 * that either follows the breakpoint or is given by the user. QML writes `columns` through
 * `setUserColumns`, not `setColumns`, so a count given in QML is told apart from a derived one.
 * The reset methods shown inline go through the same virtual setters as a write.
 */
#pragma once

#include "controls/LayoutAttached.h"

#include <QObject>
#include <QPointer>
#include <QQmlListReference>
#include <QVector>
#include <qqml.h>

#include <functional>

// Only pointers to it are named here, so the full type is needed just where those pointers are
// used.
class QQuickItem;

namespace corvalite {

// Sizes the items of a container on a responsive grid of 12, 8 or 4 columns: each item gets the
// width (horizontal flow) or height (vertical flow) of a whole number of blocks, by its share for
// the breakpoint of the available extent. It positions nothing: a Flow places the items.
class Layout : public QObject {
    Q_OBJECT
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(double width READ width WRITE setWidth RESET resetWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight RESET resetHeight NOTIFY heightChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing RESET resetSpacing NOTIFY spacingChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding RESET resetLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding RESET resetRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding RESET resetTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding RESET resetBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(int layoutDirection READ layoutDirection WRITE setLayoutDirection RESET resetLayoutDirection NOTIFY layoutDirectionChanged)
    Q_PROPERTY(int flow READ flow WRITE setFlow RESET resetFlow NOTIFY flowChanged)
    Q_PROPERTY(QQmlListReference items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setUserColumns RESET resetUserColumns NOTIFY columnsChanged)
    Q_PROPERTY(double smallBreakpoint READ smallBreakpoint CONSTANT)
    Q_PROPERTY(double mediumBreakpoint READ mediumBreakpoint CONSTANT)
    Q_PROPERTY(double largeBreakpoint READ largeBreakpoint CONSTANT)
    Q_PROPERTY(double extraLargeBreakpoint READ extraLargeBreakpoint CONSTANT)
    QML_ATTACHED(corvalite::LayoutAttached)

public:
    // Numbered from widest to narrowest, so a larger value means a smaller extent. Comparing two
    // breakpoints by number therefore gives the reverse of comparing their widths.
    enum LayoutBreakpoint { ExtraLarge = 0, Large = 1, Medium = 2, Small = 3, ExtraSmall = 4 };
    Q_ENUM(LayoutBreakpoint)
    enum LayoutFill { FillParent = 12, FillHalf = 6, FillThird = 4, FillQuarter = 3, FillSixth = 2, FillTwelfth = 1 };
    // Registered for QML, where an item can write `FillHalf` for 6. The values are twelfths
    // whatever the column count: a `FillThird` is 4 of 12.
    Q_ENUM(LayoutFill)

    explicit Layout(QObject* parent = nullptr);

    int type() const { return _type; }
    double width() const { return _width; }
    double height() const { return _height; }
    double spacing() const { return _spacing; }
    double leftPadding() const { return _leftPadding; }
    double rightPadding() const { return _rightPadding; }
    double topPadding() const { return _topPadding; }
    double bottomPadding() const { return _bottomPadding; }
    int layoutDirection() const { return _layoutDirection; }
    int flow() const { return _flow; }
    QQmlListReference items() const { return _items; }
    int columns() const { return _columns; }
    // Four ascending bounds separate the five values of `LayoutBreakpoint`. They are constants, so
    // the properties that read them need no change signal.
    static double smallBreakpoint() { return 360; }
    static double mediumBreakpoint() { return 600; }
    static double largeBreakpoint() { return 960; }
    static double extraLargeBreakpoint() { return 1280; }

    // `type` has no WRITE in its property, so QML can read and bind it but not assign it; this
    // setter is for C++ callers.
    virtual bool setType(const int& value);
    virtual bool setWidth(const double& value);
    virtual bool setHeight(const double& value);
    virtual bool setSpacing(const double& value);
    virtual bool setLeftPadding(const double& value);
    virtual bool setRightPadding(const double& value);
    virtual bool setTopPadding(const double& value);
    virtual bool setBottomPadding(const double& value);
    virtual bool setLayoutDirection(const int& value);
    virtual bool setFlow(const int& value);

    // Runs when QML assigns `undefined` to the property. The call is virtual, so an override of
    // the setter also sees resets.
    void resetWidth() { setWidth(0); }
    void resetHeight() { setHeight(0); }
    void resetSpacing() { setSpacing(0); }
    void resetLeftPadding() { setLeftPadding(0); }
    void resetRightPadding() { setRightPadding(0); }
    void resetTopPadding() { setTopPadding(0); }
    void resetBottomPadding() { setBottomPadding(0); }
    // 0 is also the value that `_layoutDirection` and `_flow` start with, so both resets return to
    // the initial state.
    void resetLayoutDirection() { setLayoutDirection(0); }
    void resetFlow() { setFlow(0); }

    // A count of 0 or less, or the current one, is refused.
    bool setColumns(int value);
    // `setColumns`, pinning the count against breakpoint changes when it changed.
    bool setUserColumns(int value);
    // The RESET of `columns`, the counterpart of `setUserColumns`. It takes no count, since 0
    // would be refused by `setColumns`.
    void resetUserColumns();
    void setItems(QQmlListReference value);

    // The item's share for the current breakpoint in twelfths, clamped to 0..12: its attached
    // fill, or the breakpoint's default when it declares none.
    int getPreferredFill(const QQuickItem* item) const;
    // Input and grid use different units: half is 6 twelfths, but 4 blocks of 8 columns and 2
    // blocks of 4.
    int fillToRealBlockCount(LayoutFill fill) const;
    double getPreferredSize(const QQuickItem* item) const;

    // The QML engine finds this function by its name and calls it with the object that uses the
    // attached properties.
    static LayoutAttached* qmlAttachedProperties(QObject* object);

public slots:
    // Runs the computation directly, without checking whether an input has changed. As a slot it
    // can be called from QML.
    void forceUpdate() { computeChildItemsSize(); }
    void triggerHorizontalReevaluate();
    void triggerVerticalReevaluate();
    void computeChildItemsSize();

signals:
    void typeChanged(int type);
    void widthChanged(double width);
    void heightChanged(double height);
    void spacingChanged(double spacing);
    void leftPaddingChanged(double leftPadding);
    void rightPaddingChanged(double rightPadding);
    void topPaddingChanged(double topPadding);
    void bottomPaddingChanged(double bottomPadding);
    void layoutDirectionChanged(int layoutDirection);
    void flowChanged(int flow);
    // Carries no value, and neither does `columnsChanged`, so a handler reads the property again.
    void itemsChanged();
    void columnsChanged();

private:
    void evaluateType();
    void computeColumnsFromType();
    int defaultPreferredFill() const;
    void doForeachItem(const std::function<void(QQuickItem*)>& function);
    void resetItemsWidth();
    void resetItemsHeight();
    void resetItemsSize();

    // A fixed starting value, not one derived from the zero width below.
    int _type = ExtraLarge;
    double _width = 0;
    double _height = 0;
    double _spacing = 0;
    double _leftPadding = 0;
    double _rightPadding = 0;
    double _topPadding = 0;
    double _bottomPadding = 0;
    int _layoutDirection = 0;
    int _flow = 0;
    // A handle on a QML list property: copying it, as `items()` does, copies no items and refers
    // to the same list.
    QQmlListReference _items;
    // Starts at a count that `setColumns` refuses, so the first positive count differs from it and
    // is accepted as a change.
    int _columns = 0;
    // Guarded: an item deleted by its owner is skipped.
    QVector<QPointer<QQuickItem>> _childItems;
    bool _widthApplied = false;
    bool _heightApplied = false;
    bool _columnsSetByUser = false;
    bool _sizeResetPending = false;
};

} // namespace corvalite
