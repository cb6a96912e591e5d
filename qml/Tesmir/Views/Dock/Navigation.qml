import QtQuick 2.15
import Tesmir 1.0 as TS
import Tesmir.Views.Dock 1.0 as Dock

// The dock at one side of its parent: a column at the left or the right, a bar at the top or the
// bottom.
Item {
    id: navigation

    property QtObject userScreen: null
    property int position: TS.Position.Left
    readonly property bool horizontal: position === TS.Position.Top || position === TS.Position.Bottom
    readonly property real dockX: loader.x
    readonly property real dockY: loader.y
    readonly property real dockWidth: loader.width
    readonly property real dockHeight: loader.height

    Loader {
        id: loader
        readonly property real barWidth: item ? item.implicitWidth : 0
        readonly property real barHeight: item ? item.implicitHeight : 0

        x: navigation.position === TS.Position.Right ? navigation.width - barWidth : 0
        y: navigation.position === TS.Position.Bottom ? navigation.height - barHeight : 0
        width: navigation.horizontal ? navigation.width : barWidth
        height: navigation.horizontal ? barHeight : navigation.height
        sourceComponent: navigation.horizontal ? horizontalBar : verticalBar
    }
    Component {
        id: horizontalBar
        Dock.HorizontalNavigation {
            userScreen: navigation.userScreen
            indicatorPosition: navigation.position
        }
    }
    Component {
        id: verticalBar
        Dock.VerticalNavigation {
            userScreen: navigation.userScreen
            indicatorPosition: navigation.position
        }
    }
}
