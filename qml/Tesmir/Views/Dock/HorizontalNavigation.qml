import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Controls 1.0 as TC
import Tesmir.Views.Dock 1.0 as Dock

// The dock lying along the top or the bottom: the buttons in the middle, the maker's logo and
// the clock at the ends where there is room for them.
TC.ToolBar {
    id: bar

    property QtObject userScreen: null
    property int indicatorPosition: TS.Position.Bottom

    implicitWidth: buttonRow.implicitWidth + 2 * C.Style.card.horizontalPadding
    implicitHeight: buttonRow.implicitHeight
    palette.base: C.Style.colorTheme.background1
    background: null

    Dock.BrelvaneLogo {
        id: logo
        objectName: "logo"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: buttonRow.x > width + 16
    }
    Row {
        id: buttonRow
        anchors.horizontalCenter: parent.horizontalCenter

        Dock.PagesButtons {
            userScreen: bar.userScreen
            indicatorPosition: bar.indicatorPosition
            columns: 8
        }
        C.VerticalLineSeparator {
            height: buttonRow.height / 2
            anchors.verticalCenter: parent.verticalCenter
        }
        Dock.SystemButtons {
            indicatorPosition: bar.indicatorPosition
        }
    }
    Dock.ToolButtons {
        anchors.right: clock.left
        anchors.verticalCenter: parent.verticalCenter
        rows: 1
    }
    Dock.CurrentHourLabel {
        id: clock
        objectName: "clock"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: parent.width - buttonRow.x - buttonRow.width > width + 16
    }
}
