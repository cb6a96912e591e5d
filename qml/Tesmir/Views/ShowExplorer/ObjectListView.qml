import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// A page of the show explorer over one list of the show: the list to pick from, then the picked
// object's "Description" and "Transform" sections, folded as the view state's flags say.
ObjectExplorerView {
    id: view

    // The list view (its rows are the objects) and the uid of the object shown.
    property alias list: listLoader.sourceComponent
    property int selectedUid: 0
    property QtObject selected: null
    property string descriptionFlag
    property string transformFlag
    property Component descriptionFields: null
    property Component transformFields: null
    // Shown where there is no object to show.
    property string emptyText
    property alias footer: footerLoader.sourceComponent

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Anchored, so that the list has its height before it makes its rows: a list as high
        // as its rows would make them all.
        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: 208
            Layout.maximumWidth: 208

            Loader {
                id: listLoader
                objectName: "listLoader"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: footerLoader.top
            }
            Loader {
                id: footerLoader
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        TC.FlickablePane {
            objectName: "objectPane"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !!view.selected
            clip: true

            Column {
                width: parent.width

                ExplorerSection {
                    showExplorerView: view.showExplorerView
                    flag: view.descriptionFlag
                    title: qsTr("Description")
                    delegate: view.descriptionFields
                }
                ExplorerSection {
                    showExplorerView: view.showExplorerView
                    flag: view.transformFlag
                    title: qsTr("Transform")
                    delegate: view.transformFields
                }
            }
        }

        C.Label {
            objectName: "emptyText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !view.selected
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: view.emptyText
        }
    }
}
