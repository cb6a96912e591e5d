import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Month and year of a calendar between the previous- and next-month arrows; the month and the
// year are buttons too.
Item {
    id: root

    property int month: new Date().getMonth()
    property int year: new Date().getFullYear()
    property bool previousMonthEnabled: true
    property bool nextMonthEnabled: true

    signal monthClicked()
    signal yearClicked()
    signal nextMonth()
    signal previousMonth()

    implicitWidth: 280
    implicitHeight: Math.max(previous.implicitHeight, center.implicitHeight, next.implicitHeight)

    AppBarButton {
        id: previous
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon.source: Corvalite.Icons.chevronLeft
        enabled: root.previousMonthEnabled
        onClicked: root.previousMonth()
    }

    component CenterButton: RawMaterialButton {
        flat: true
        highlighted: false
        leftInset: 1
        rightInset: 1
        leftPadding: 0
        rightPadding: 0
        backgroundImplicitWidth: 0
        font: Corvalite.Style.textTheme.body2
    }

    Row {
        id: center
        anchors.centerIn: parent

        CenterButton {
            text: Corvalite.Calendar.monthToString(root.month)
            onClicked: root.monthClicked()
        }

        CenterButton {
            text: root.year
            onClicked: root.yearClicked()
        }
    }

    AppBarButton {
        id: next
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon.source: Corvalite.Icons.chevronRight
        enabled: root.nextMonthEnabled
        onClicked: root.nextMonth()
    }
}
