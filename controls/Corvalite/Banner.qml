import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A message pane with an optional round icon or picture and up to two text buttons. On a narrow
// (mobile) width a short text stays on the buttons' line, a longer one goes above them; on a wide
// (desktop) width the text runs beside the buttons on up to three lines.
Pane {
    id: control

    property string text
    property string thumbnailSource
    property alias action: firstButton.text
    property alias action1: firstButton.text
    property alias action2: secondButton.text
    property alias iconSource: icon.source
    property alias fillIcon: icon.fill
    property alias outlinedIcon: icon.outlined
    property alias highlightedIcon: icon.highlighted
    property alias reverseHighlightIcon: icon.reverseHighlight
    property alias iconColor: icon.color
    property alias backgroundColor: icon.roundColor
    property bool drawSeparator: false
    readonly property bool mobileOrientation: width < Corvalite.Style.banner.mobileMaxWidth

    readonly property bool _thumbnailShown: icon.visible || image.visible
    readonly property bool _oneButton: (firstButton.text !== "") !== (secondButton.text !== "")
    readonly property bool _useSmallLabel: !mobileOrientation
        || (_oneButton && smallLabel.implicitWidth <= smallLabel.width)
    readonly property real _textX: (_thumbnailShown ? thumbnail.x + thumbnail.width : 0)
        + Corvalite.Style.card.horizontalPadding
    // Set by the deferred layout.
    property real _layoutHeight: Corvalite.Style.banner.implicitHeight1LineDesk
    property bool _centred: true

    signal actionClicked()
    signal action1Clicked()
    signal action2Clicked()

    implicitWidth: Corvalite.Style.banner.minimumWidth
    implicitHeight: _layoutHeight + bottomPadding
    padding: 0
    bottomPadding: drawSeparator ? 1 : 0

    on_ThumbnailShownChanged: Qt.callLater(_layout)
    on_UseSmallLabelChanged: Qt.callLater(_layout)
    onMobileOrientationChanged: Qt.callLater(_layout)
    Component.onCompleted: Qt.callLater(_layout)

    function _layout() {
        const banner = Corvalite.Style.banner
        if (mobileOrientation) {
            _layoutHeight = mediumLabel.visible || mediumLabel.lineCount === 2
                ? (_thumbnailShown ? banner.implicitHeightThumb : banner.implicitHeight2Line)
                : banner.implicitHeight1Line
        } else {
            _layoutHeight = smallLabel.lineCount === 3 ? banner.implicitHeight3LineDesk
                : smallLabel.lineCount === 2 ? banner.implicitHeight2LineDesk : banner.implicitHeight1LineDesk
        }
        _centred = smallLabel.visible && smallLabel.lineCount === 1
    }

    Item {
        id: thumbnail
        x: Corvalite.Style.card.horizontalPadding
        y: control._centred ? (control._layoutHeight - height) / 2
            : (smallLabel.visible ? smallLabel.y : mediumLabel.y)
        width: Corvalite.Style.roundIcon.size
        height: Corvalite.Style.roundIcon.size
        visible: control._thumbnailShown

        RoundColorIcon {
            id: icon
            anchors.centerIn: parent
            fill: true
            outlined: false
            highlighted: true
            reverseHighlight: true
            visible: source.toString() !== ""
        }

        RoundImage {
            id: image
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: control.thumbnailSource
            visible: !icon.visible && control.thumbnailSource !== ""
        }
    }

    Label {
        id: smallLabel
        x: control._textX
        width: buttons.x - x - (control.mobileOrientation ? Corvalite.Style.banner.smallTextPadding
            : Corvalite.Style.banner.smallTextPaddingDesktop)
        y: (control._layoutHeight - height) / 2
        visible: control._useSmallLabel
        text: control.text
        maximumLineCount: control.mobileOrientation ? 1 : 3
        wrapMode: control.mobileOrientation ? Text.NoWrap : Text.WordWrap
        elide: control.mobileOrientation ? Text.ElideNone : Text.ElideRight
        onLineCountChanged: Qt.callLater(control._layout)
    }

    Label {
        id: mediumLabel
        x: control._textX
        width: control.width - x - Corvalite.Style.card.horizontalPadding
        y: Corvalite.Style.card.horizontalPadding + (control._thumbnailShown ? Corvalite.Style.card.verticalPadding : 0)
        visible: !control._useSmallLabel
        text: control.text
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        onLineCountChanged: Qt.callLater(control._layout)
    }

    Row {
        id: buttons
        x: control.width - width - 4
        y: control._centred ? (control._layoutHeight - height) / 2 : control._layoutHeight - height - 2

        FlatButton {
            id: firstButton
            visible: text !== ""
            onClicked: {
                control.actionClicked()
                control.action1Clicked()
            }
        }

        FlatButton {
            id: secondButton
            visible: text !== ""
            onClicked: control.action2Clicked()
        }
    }

    HorizontalLineSeparator {
        y: control._layoutHeight
        width: control.width
        visible: control.drawSeparator
        onPrimary: control.onPrimary
        colorReversed: control.colorReversed
    }
}
