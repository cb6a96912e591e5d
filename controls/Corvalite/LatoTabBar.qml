import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A bare row of tabs, for tabs that draw their own underline.
T.TabBar {
    id: control

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding

    contentItem: TabListView {
        tabBar: control
    }
}
