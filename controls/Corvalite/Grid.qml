import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A flow whose children take their widths from the responsive grid, padded by breakpoint class.
Flow {
    id: grid

    property alias type: gridLayout.type
    property alias columns: gridLayout.columns
    property alias smallBreakpoint: gridLayout.smallBreakpoint
    property alias mediumBreakpoint: gridLayout.mediumBreakpoint
    property alias largeBreakpoint: gridLayout.largeBreakpoint
    property alias extraLargeBreakpoint: gridLayout.extraLargeBreakpoint
    property alias layout: gridLayout
    property alias gutter: grid.spacing
    property alias leftMargin: grid.leftPadding
    property alias rightMargin: grid.rightPadding
    property alias topMargin: grid.topPadding
    property alias bottomMargin: grid.bottomPadding
    // The padding of the current breakpoint class.
    readonly property int breakpointPadding: gridLayout.type === Corvalite.Layout.ExtraSmall ? 8
        : gridLayout.type === Corvalite.Layout.Small || gridLayout.type === Corvalite.Layout.Medium ? 16 : 24

    function forceUpdate() { gridLayout.forceUpdate() }

    spacing: 16
    padding: breakpointPadding

    Corvalite.Layout {
        id: gridLayout
        items: grid.children
        width: grid.width
        height: grid.height
        spacing: grid.spacing
        leftPadding: grid.leftPadding
        rightPadding: grid.rightPadding
        topPadding: grid.topPadding
        bottomPadding: grid.bottomPadding
        layoutDirection: grid.layoutDirection
        flow: grid.flow
    }
}
