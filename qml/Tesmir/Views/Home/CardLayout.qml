import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

ColumnLayout {
    id: root

    property alias recentView: recent

    function reset() {
        recent.reset()
    }

    RowLayout {
        C.LabelHeadline3 {
            text: "Tesmir"
        }
        C.LabelCaption {
            Layout.alignment: Qt.AlignBottom
            text: "v" + Tesmir.Version.major + "." + Tesmir.Version.minor + "." + Tesmir.Version.patch
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: C.Style.largeSpacing

        ColumnLayout {
            Layout.minimumWidth: 100
            Layout.preferredWidth: 500
            Layout.fillWidth: true
            Layout.fillHeight: true

            C.LabelHeadline6 {
                text: qsTr("Open Recent")
            }
            TC.InnerCard {
                Layout.fillWidth: true
                Layout.fillHeight: true

                OpenRecentView {
                    id: recent
                    objectName: "openRecentView"
                    anchors.fill: parent
                    onOpenShow: path => Actions.Creator.openShow(path)
                }
                NoShowFound {
                    objectName: "noShowFound"
                    anchors.centerIn: parent
                    visible: recent.count === 0
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 315
            Layout.fillHeight: true

            C.LabelHeadline6 {
                text: qsTr("Get Started")
            }
            GetStartedLayout {
                Layout.fillWidth: true
            }
            Item {
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                layoutDirection: Qt.RightToLeft

                C.FlatButton {
                    objectName: "homeHelp"
                    text: "Help"
                    onClicked: Actions.Creator.showDialogHelp()
                }
                C.FlatButton {
                    text: "Settings"
                }
            }
        }
    }
}
