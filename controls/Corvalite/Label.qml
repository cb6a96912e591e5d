import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// Text in the body2 role of the text theme. Text arrives as plain text unless the caller asks
// for another format: what a label shows may come from outside.
T.Label {
    id: control

    // Withdrawn: a value of 0 or more only warns.
    property int textType: -1
    property bool onPrimary: false
    // Carried for containers that pass it on.
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool usePixelSize: Corvalite.Style.usePixelSize

    font: bodyFont(Corvalite.Style.textTheme.body2, textType)
    color: enabled ? Corvalite.Style.colorTheme.primaryText : Corvalite.Style.colorTheme.disabledText
    linkColor: Corvalite.Style.accentColor
    textFormat: Text.PlainText

    function bodyFont(body, type) {
        if (type >= 0) {
            console.warn("Corvalite.Style.TextType is deprecated. Please consider using either "
                + "Corvalite.Style.textTheme.<style> or Corvalite.Label<Style>.\n"
                + "Corvalite.Style.TextType will be removed with Corvalite 1.4")
        }
        return Qt.font({
            family: body.family,
            pixelSize: body.pixelSize,
            weight: body.weight,
            capitalization: body.capitalization,
            letterSpacing: body.letterSpacing
        })
    }
}
