import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The base of the text-like property fields: a rounded cell with a title above the text and an
// optional hint below. An edit finishes once, on Return, Enter or the loss of focus:
// `editFinished` carries the text, then the field shows its value again and lets go of focus.
// Escape shows the value again without finishing.
TC.TextField {
    id: field

    property alias labelText: title.text
    property alias labelTextColor: title.color
    property bool error: false
    property string hintText
    property bool useHintTextImplicitHeight: hintText !== ""
    readonly property real hintTextImplicitHeight: useHintTextImplicitHeight ? hintMetrics.height : 0
    // The text the value stands for; the derived fields bind it.
    property string valueText

    signal editFinished(string text)

    // Set while the field lets go of focus itself, so that this loss of focus finishes nothing.
    property bool _leaving: false

    function showValue() {
        text = Qt.binding(() => field.valueText)
    }

    function _leave() {
        _leaving = true
        showValue()
        focus = false
        _leaving = false
    }

    function finishEdit() {
        if (_leaving)
            return
        const typed = text
        _leaving = true
        editFinished(typed)
        _leaving = false
        _leave()
    }

    text: valueText
    topInset: 4
    bottomInset: 4 + hintTextImplicitHeight
    leftInset: 8
    rightInset: 8
    topPadding: 20 + topInset
    bottomPadding: 8 + bottomInset
    leftPadding: leftInset + 12
    rightPadding: rightInset + 12
    selectionColor: {
        const accent = Qt.lighter(error ? C.Style.colorTheme.errorText : palette.highlight, 1.8)
        return Qt.tint(palette.base, Qt.rgba(accent.r, accent.g, accent.b, 0.33))
    }
    cursorDelegate: C.CursorDelegate {
        color: field.error ? C.Style.colorTheme.errorText : field.palette.highlight
    }
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    Keys.onReturnPressed: finishEdit()
    Keys.onEnterPressed: finishEdit()
    Keys.onEscapePressed: _leave()
    onActiveFocusChanged: {
        if (!activeFocus)
            finishEdit()
    }
    onErrorChanged: {
        if (error) {
            shake.x = title.x
            shake.restart()
        }
    }

    background: TC.PropertyFieldBackground {
        target: field
        highlighted: field.activeFocus
        error: field.error
    }

    TC.TextFieldTitle {
        id: title
        textField: field
        error: field.error
        text: ""
    }

    C.ErrorSequentialAnimation {
        id: shake
        target: title
    }

    C.LabelCaption {
        id: hint
        anchors.top: field.background ? field.background.bottom : field.bottom
        anchors.left: field.left
        anchors.right: field.right
        anchors.leftMargin: field.leftPadding
        anchors.rightMargin: field.rightPadding
        topPadding: 2
        visible: field.hintText !== ""
        text: field.hintText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: field.error ? C.Style.colorTheme.errorText : field.palette.toolTipText
    }

    FontMetrics {
        id: hintMetrics
        font: hint.font
    }
}
