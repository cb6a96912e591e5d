import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A grid whose columns keep the width of its breakpoint's ideal size, centred in its extent.
Corvalite.Grid {
    readonly property bool _horizontal: flow === Flow.LeftToRight
    readonly property real _idealSize: type === Corvalite.Layout.ExtraLarge ? extraLargeBreakpoint
        : type === Corvalite.Layout.Large ? largeBreakpoint
        : type === Corvalite.Layout.Medium ? mediumBreakpoint : smallBreakpoint
    // Negative when the grid is narrower than its ideal size.
    readonly property real _sidePadding: Math.floor(((_horizontal ? width : height)
        - (_idealSize - 2 * breakpointPadding)) / 2)

    leftPadding: _horizontal ? _sidePadding : 0
    rightPadding: _horizontal ? _sidePadding : 0
    topPadding: _horizontal ? 0 : _sidePadding
    bottomPadding: _horizontal ? 0 : _sidePadding
}
