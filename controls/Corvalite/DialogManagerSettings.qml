import QtQml 2.15
import Corvalite 1.0 as Corvalite

// A request for the dialog service's deprecated calls; plain script objects with the same fields
// serve as well.
QtObject {
    property var acceptedCallback
    property var appliedCallback
    property var rejectedCallback
    property var helpRequestedCallback
    property string text
    property string title
    property string iconSource
    property color iconColor: Corvalite.Style.accentColor
    property int standardButtons
}
