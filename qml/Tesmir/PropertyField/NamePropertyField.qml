import QtQuick 2.15
import Corvalite 1.0 as C

// Edits a name held to its owner's rule: a changed name the rule refuses is not accepted, and the
// line under the field says why until the next edit. A stored name outside the rule stays while
// the field is left alone. The reason wraps rather than being cut: it names the rule.
TextPropertyField {
    id: field

    property string value
    // Why a name may not be given, "" when it may: the controller's own rule, so that a name the
    // field accepts is never refused.
    property var refusalOf: name => ""
    property string refusal

    signal valueAccepted(string value)

    labelText: qsTr("Name")
    valueText: value
    error: refusal !== ""
    bottomInset: 4 + (reason.visible ? reason.height : 0)
    onEditFinished: typed => {
        if (typed === value)
            return
        refusal = refusalOf(typed)
        if (refusal === "")
            valueAccepted(typed)
    }
    onTextEdited: refusal = ""
    onValueChanged: refusal = ""

    C.LabelCaption {
        id: reason
        objectName: field.objectName + "Refusal"
        anchors.top: field.background ? field.background.bottom : field.bottom
        anchors.left: field.left
        anchors.right: field.right
        anchors.leftMargin: field.leftPadding
        anchors.rightMargin: field.rightPadding
        topPadding: 2
        visible: field.refusal !== ""
        color: C.Style.colorTheme.errorText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: field.refusal
    }
}
