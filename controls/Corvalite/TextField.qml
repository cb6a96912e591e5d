import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A single-line field with a floating title, trailing content, a helper or error line and the
// input check. (The subset the date and time fields build on.)
T.TextField {
    id: control

    property string title
    property string helperText
    property string errorText: helperText
    property Component trailingContent
    property bool trailingVisible: trailingContent !== null
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool autoSubmit: true
    property bool editedAtLeastOnce: false
    property int maximumLengthCount: maximumLength
    property bool error: !acceptableInput || length > maximumLengthCount
    readonly property bool errorState: _errorText !== ""
    readonly property bool titleUp: activeFocus || text !== "" || preeditText !== ""
    readonly property bool anyHintVisible: helperText !== "" || errorState
    readonly property real virtualRightPadding: trailingVisible ? trailingLoader.width : 0
    property string _errorText

    function submitInput() {
        if (error)
            setError(errorText)
        else
            clearError()
    }
    function clearError() { _errorText = "" }
    function setError(s) {
        if (errorState)
            return
        if (s === "")
            console.log("Error: No Error text provided, please provide errorText property to guide your user")
        _errorText = s === "" ? " " : s
    }

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
        || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding, placeholder.implicitHeight + topPadding + bottomPadding)
    topPadding: title !== "" ? Corvalite.Style.textField.topPaddingTitle : Corvalite.Style.textField.topPadding
    bottomPadding: anyHintVisible ? Corvalite.Style.textField.bottomPaddingHint : Corvalite.Style.textField.bottomPadding
    leftPadding: 0
    rightPadding: virtualRightPadding
    font: Corvalite.Style.textTheme.subtitle1
    color: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.hintTextColor()
    selectionColor: Corvalite.Style.accentColor
    selectedTextColor: Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
        : Corvalite.Style.primaryTextColor()
    placeholderTextColor: Corvalite.Style.hintTextColor()
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    onTextEdited: {
        editedAtLeastOnce = true
        if (autoSubmit)
            Qt.callLater(submitInput)
    }
    onErrorChanged: {
        if (editedAtLeastOnce && autoSubmit)
            Qt.callLater(submitInput)
    }

    Label {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: (control.title === "" || control.activeFocus) && !control.length && !control.preeditText
    }

    Label {
        x: 0
        y: control.titleUp ? Corvalite.Style.textField.topPaddingTitleOffset : control.topPadding
        width: control.width - control.virtualRightPadding
        visible: control.title !== ""
        text: control.title
        font: control.titleUp ? Corvalite.Style.textTheme.caption : control.font
        color: !control.enabled ? Corvalite.Style.dividersColor()
            : control.errorState && control.titleUp ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
        elide: Text.ElideRight
    }

    LabelHint1 {
        y: control.height - height - Corvalite.Style.textField.bottomPaddingHintOffset
        width: control.width - control.virtualRightPadding
        text: control.errorState ? control._errorText : control.helperText
        color: control.errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
        elide: Text.ElideRight
        visible: control.anyHintVisible
    }

    Loader {
        id: trailingLoader
        x: control.width - width
        y: control.title !== "" ? Corvalite.Style.textField.topPadding : 0
        sourceComponent: control.trailingContent
        active: control.trailingVisible
        onLoaded: {
            if (item.textField !== undefined)
                item.textField = control
        }
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.textField.implicitWidth
        y: control.height - height - control.bottomPadding + 8
        height: control.activeFocus || control.hovered ? Corvalite.Style.textField.backgroundBorderHeight : 1
        color: control.errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()

        Rectangle {
            x: control.activeFocus ? 0 : parent.width / 2
            width: control.activeFocus ? parent.width : 0
            height: Corvalite.Style.textField.backgroundBorderHeight
            color: control.errorState ? Corvalite.Style.errorColor : Corvalite.Style.accentColor
        }
    }
}
