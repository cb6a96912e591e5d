import QtQuick 2.15

// The tabs of a tab bar in a row that follows the bar's current tab, keeping it 48 pixels clear
// of either edge, and scrolls only when the tabs do not fit.
ListView {
    property Item tabBar

    model: tabBar.contentModel
    currentIndex: tabBar.currentIndex
    spacing: tabBar.spacing
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded
    snapMode: ListView.SnapToItem
    highlightMoveDuration: 250
    highlightResizeDuration: 0
    highlightFollowsCurrentItem: true
    highlightRangeMode: ListView.ApplyRange
    preferredHighlightBegin: 48
    preferredHighlightEnd: width - 48
}
