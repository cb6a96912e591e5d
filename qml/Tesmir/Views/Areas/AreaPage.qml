import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views 1.0 as Views

// The pane inside an area: a 48-pixel header and the view the factory gives for the area's view
// id below it. In edit mode the header holds the merge and split buttons that start the layout
// gestures and the view picker.
TC.Pane {
    id: root

    property Tesmir.Area area: null
    property bool areaControlsEnabled: true
    readonly property bool rightPanelEnabled: viewLoader.item && viewLoader.item.rightPanelEnabled === true
    property alias sourceComponent: viewLoader.sourceComponent
    readonly property bool leftPanelItemEnabled: !!viewLoader.item && !!viewLoader.item.leftPanelItem
    readonly property string areaRole: "area"
    readonly property bool _editMode: Stores.Station.editAreaEnabled
    readonly property int _viewId: area ? area.viewId : 0

    signal splitButtonPressed()
    signal splitButtonReleased()
    signal mergeButtonPressed()
    signal mergeButtonReleased()

    palette.base: Stores.Theme.areaViewColor

    Views.Factory {
        id: factory
        viewId: root._viewId
    }

    // Hands the area to an item that has an "area" property.
    function _injectArea(item) {
        if (item && areaRole in item)
            item[areaRole] = Qt.binding(function() { return root.area })
    }

    Item {
        id: header
        objectName: "areaHeader"
        width: parent.width
        height: 48

        Row {
            id: editControls
            objectName: "editControls"
            visible: root._editMode
            height: parent.height

            AreaButton {
                id: mergeButton
                objectName: "mergeButton"
                icon.source: C.Icons.callMerge
                iconRotation: -45
                enabled: root.areaControlsEnabled
                readonly property bool reporting: pressed || hovered
                onReportingChanged: reporting ? root.mergeButtonPressed() : root.mergeButtonReleased()
            }
            AreaButton {
                id: splitButton
                objectName: "splitButton"
                icon.source: C.Icons.callSplit
                iconRotation: 135
                enabled: root.areaControlsEnabled && (Stores.Theme.isAreaSplitHorizontalAllow(root.area)
                    || Stores.Theme.isAreaSplitVerticalAllow(root.area))
                readonly property bool reporting: pressed || hovered
                onReportingChanged: reporting ? root.splitButtonPressed() : root.splitButtonReleased()
            }
            C.VerticalLineSeparator {
                height: header.height / 2
                anchors.verticalCenter: parent.verticalCenter
            }
            C.SquareButton {
                id: pickerButton
                objectName: "viewPickerButton"
                readonly property url catalogueIcon: Stores.ViewDescriptions.getIcon(root._viewId)
                icon.source: catalogueIcon.toString() !== "" ? catalogueIcon : C.Icons.alertCircleOutline
                icon.color: catalogueIcon.toString() !== "" ? foregroundColor : C.Colors.red
                enabled: root.areaControlsEnabled
                T.ToolTip.visible: hovered || down
                T.ToolTip.delay: 200
                T.ToolTip.text: qsTr("Pick View")
                onClicked: Actions.Creator.areaPickViewId(root.area.path)
            }
        }
        Loader {
            objectName: "viewHeader"
            anchors.fill: parent
            active: !root._editMode && !!viewLoader.item && !!viewLoader.item.header
            sourceComponent: active ? viewLoader.item.header : null
            onLoaded: root._injectArea(item)
        }
    }
    Loader {
        id: viewLoader
        objectName: "viewLoader"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        enabled: !root._editMode
        sourceComponent: factory.delegate
        onLoaded: root._injectArea(item)
    }
}
