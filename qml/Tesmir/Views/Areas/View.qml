import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The base of every view shown in an area: what the view offers the area's page.
Item {
    // Set by the page.
    property Tesmir.Area area: null
    // Shown in the page's header outside edit mode.
    property Component header: null
    property Component leftPanelItem: null
    property url leftPanelIcon
    property bool enableLeftPanel: false
    property Component rightPanelItem: null
    property string rightPanelIcon: C.Icons.cogOutline
    property bool rightPanelEnabled: false
    property string rightPanelTitle: qsTr("Right Panel")
}
