import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A Pane that scrolls vertically once its content is taller than the view.
Flickable {
    id: root

    default property alias contentData: innerPane.contentData
    property alias pane: innerPane

    contentWidth: width
    contentHeight: innerPane.implicitHeight
    flickableDirection: Flickable.AutoFlickIfNeeded

    T.ScrollIndicator.vertical: C.ScrollIndicator {}

    Pane {
        id: innerPane
        width: root.width
        palette.base: C.Style.colorTheme.background8
    }
}
