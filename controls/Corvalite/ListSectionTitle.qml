import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A section heading in a list, optionally under a divider.
LabelOverline {
    id: root

    property bool separatorVisible: false

    padding: Corvalite.Style.card.horizontalPadding
    bottomPadding: Corvalite.Style.card.verticalPadding
    topPadding: separatorVisible ? Corvalite.Style.card.horizontalPadding : Corvalite.Style.card.verticalPadding
    elide: Text.ElideRight

    ToolSeparator {
        y: Math.floor(Corvalite.Style.card.horizontalPadding / 2)
        width: root.width
        orientation: Qt.Horizontal
        verticalPadding: 0
        visible: root.separatorVisible
    }
}
