pragma Singleton
import QtQuick 2.15
import QtQuick.Controls 2.15 as Q

// The application-wide menu and shortcut actions, handed over by the window's ActionList once it
// is complete; null until then.
Item {
    property Q.Action openEmpty: null
    property Q.Action save: null
    property Q.Action saveAs: null
    property Q.Action open: null
    property Q.Action undo: null
    property Q.Action redo: null
    property Q.Action importScriptsFromFiles: null
    property Q.Action outputEnabled: null
    property Q.Action adminEnabled: null
    property Q.Action devModeEnabled: null
}
