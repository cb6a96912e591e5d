import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Qt.labs.platform 1.1 as Platform
import Corvalite 1.0 as Corvalite

// Shows the application's dialogs one at a time. A request made while a dialog is shown waits in
// a queue and opens once that dialog has closed, so every request is answered in turn. A request
// may name a `context` object: when the context is destroyed, its dialog disappears at once, or
// the request is dropped if it still waits. Each dialog signal calls the callback of the same
// name in the request's settings.
Item {
    id: root

    // The shown request's settings and context.
    property var settings: null
    property QtObject context: null
    // The next waiting request.
    readonly property var stackSettings: _queue.length > 0 ? _queue[0].settings : null
    readonly property Component stackComponent: _queue.length > 0 ? _queue[0].component : null
    readonly property int pendingCount: _queue.length
    readonly property alias dialog: loader.item

    property var _queue: []
    // The request being built or shown.
    property QtObject _current: null
    // Set while the loader itself changes `context`, which is then no loss of the context.
    property bool _takingContext: false

    onContextChanged: {
        if (_takingContext || context !== null || _current === null || !_current.hasContext)
            return
        _logDropped()
        forceClose()
    }

    function show(settings, component) {
        _enqueue(settings, component, Platform.FileDialog.OpenFile)
    }

    function showDialog(settings) { show(settings, alertComponent) }
    function showTextFieldDialog(settings) { show(settings, textFieldComponent) }
    function showFolderDialog(settings) { show(settings, folderComponent) }
    function showFileDialog(settings) {
        _enqueue(settings, fileComponent, settings && settings.fileMode ? settings.fileMode : Platform.FileDialog.OpenFile)
    }
    function showSaveFileDialog(settings) { _enqueue(settings, fileComponent, Platform.FileDialog.SaveFile) }
    function showOpenFileDialog(settings) { _enqueue(settings, fileComponent, Platform.FileDialog.OpenFile) }
    function showOpenFilesDialog(settings) { _enqueue(settings, fileComponent, Platform.FileDialog.OpenFiles) }

    function openWithSettings(settings) {
        console.warn("'DialogLoader.openWithSettings' is deprecated, consider moving to 'showDialog'")
        showDialog(settings)
    }
    function openTextField(settings) { showTextFieldDialog(settings) }
    function openBusyIndicator(settings) { show(settings, busyComponent) }
    function closeBusyIndicator() {
        if (_current !== null && _current.component === busyComponent)
            _closeCurrent()
    }
    function openRadioListView(settings) { show(settings, radioComponent) }
    function openFromComponent(component) { show(null, component) }

    // Closes the shown dialog and drops every waiting request.
    function close() {
        for (const request of _queue)
            request.destroy()
        _queue = []
        _closeCurrent()
    }

    // Unloads the shown dialog at once, without its exit transition; the next request follows.
    function forceClose() {
        _hideAtOnce(loader.item)
        if (_current !== null)
            _current.destroy()
        _current = null
        loader.sourceComponent = null
        // A dialog whose component was destroyed under the loader is unloaded only by switching
        // the loader off.
        loader.active = false
        loader.active = true
        _showNext()
    }

    function urlToLocalFile(url) {
        return Corvalite.FileUrls.toLocalFile(url)
    }

    function _enqueue(settings, component, fileMode) {
        const context = _contextOf(settings)
        const request = requestComponent.createObject(root, {
            settings: settings,
            component: component,
            context: context,
            hasContext: context !== null,
            fileMode: fileMode
        })
        _queue = _queue.concat([request])
        if (_current === null)
            _showNext()
    }

    function _contextOf(settings) {
        const context = settings ? settings.context : undefined
        if (!context)
            return null
        if (context instanceof QtObject)
            return context
        console.warn(`${context} isn't an instance of QtObject. It can't be used as a dialog context.`)
        return null
    }

    function _logDropped() {
        console.warn("DialogLoader: a dialog request was dropped because its context is gone")
    }

    function _showNext() {
        if (_queue.length === 0) {
            _take(null, null)
            return
        }
        const request = _queue[0]
        _queue = _queue.slice(1)
        _current = request
        _take(request.settings, request.context)
        loader.sourceComponent = request.component
    }

    function _take(settings, context) {
        _takingContext = true
        root.settings = settings
        root.context = context
        _takingContext = false
    }

    // Asks the shown dialog to close with its exit transition when it can, else unloads it.
    function _closeCurrent() {
        const item = loader.item
        if (item && typeof item.close === "function" && typeof item.closed === "function")
            item.close()
        else if (_current !== null)
            forceClose()
    }

    function _onDialogHidden() {
        if (loader.item && !loader.item.visible)
            forceClose()
    }

    // Drops a request whose component is gone: its dialog, shown or still to come, goes at once.
    function _dropRequest(request) {
        if (request === _current) {
            forceClose()
            return
        }
        _queue = _queue.filter(function(waiting) { return waiting !== request })
        request.destroy()
    }

    // Hides a dialog of the library until its deletion, which comes later, without the exit
    // transition: the object that made the dialog may be gone, and its transitions with it.
    function _hideAtOnce(dialog) {
        if (!dialog || dialog.exit === undefined)
            return
        dialog.exit = null
        dialog.visible = false
    }

    function _dropWaiting(request) {
        if (_queue.indexOf(request) < 0)
            return
        _queue = _queue.filter(function(waiting) { return waiting !== request })
        _logDropped()
        request.destroy()
    }

    // A field of the settings, or `fallback` when it is missing, 0, false or empty.
    function _field(name, fallback) {
        const value = settings ? settings[name] : undefined
        if (!value || (Array.isArray(value) && value.length === 0))
            return fallback
        return value
    }

    function _has(name) {
        return settings !== null && settings !== undefined && settings[name] !== undefined
    }

    // Calls the callback `name` of the settings, then its deprecated twin after a warning.
    function _call(name, deprecatedName, args) {
        if (!settings)
            return
        if (typeof settings[name] === "function")
            settings[name].apply(null, args)
        if (deprecatedName !== "" && typeof settings[deprecatedName] === "function") {
            console.warn(`You are using deprecated '${deprecatedName}'. You should consider moving to '${name}'`)
            settings[deprecatedName].apply(null, args)
        }
    }

    function _callQuietly(name, args) {
        if (settings && typeof settings[name] === "function")
            settings[name].apply(null, args)
    }

    Loader {
        id: loader
        asynchronous: true
        visible: status === Loader.Ready
        onLoaded: {
            if (typeof item.open === "function")
                item.open()
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (!loader.item.visible)
                Qt.callLater(root._onDialogHidden)
        }
    }

    Component {
        id: requestComponent

        QtObject {
            id: request

            property var settings
            property Component component
            property QtObject context
            property bool hasContext: false
            property int fileMode

            onContextChanged: {
                if (hasContext && context === null)
                    root._dropWaiting(request)
            }
            // The component goes with the object that made it: its dialog cannot outlive it.
            onComponentChanged: {
                if (component === null)
                    root._dropRequest(request)
            }
        }
    }

    Component {
        id: alertComponent

        AlertIconDialog {
            text: root._field("text", "")
            title: root._field("title", "")
            iconSource: root._field("iconSource", "")
            iconColor: root._field("iconColor", Corvalite.Style.accentColor)
            standardButtons: root._field("standardButtons", T.Dialog.NoButton)
            onAccepted: root._call("onAccepted", "acceptedCallback", [])
            onApplied: root._call("onApplied", "appliedCallback", [])
            onHelpRequested: root._call("onHelpRequested", "helpRequestedCallback", [])
            onRejected: root._call("onRejected", "rejectedCallback", [])
            onDiscarded: root._call("onDiscarded", "", [])
        }
    }

    Component {
        id: textFieldComponent

        TextFieldDialog {
            text: root._field("text", "")
            title: root._field("title", "")
            textTitle: root._field("textTitle", "")
            placeholderText: root._field("placeholderText", "")
            helperText: root._field("helperText", "")
            errorText: root._field("errorText", "")
            validator: root._field("validator", null)
            inputMethodHints: root._field("inputMethodHints", Qt.ImhNone)
            maximumLengthCount: root._field("maximumLengthCount", 32767)
            selectAllText: root._field("selectAllText", false)
            echoMode: root._field("echoMode", TextInput.Normal)
            standardButtons: root._field("standardButtons", T.Dialog.NoButton)
            dialogImplicitWidth: root._field("width", Corvalite.Style.dialog.implicitWidth)
            onAccepted: root._call("onAccepted", "acceptedCallback", [text, acceptableInput && !error])
            onApplied: root._call("onApplied", "appliedCallback", [])
            onHelpRequested: root._call("onHelpRequested", "helpRequestedCallback", [])
            onRejected: root._call("onRejected", "rejectedCallback", [])
        }
    }

    Component {
        id: busyComponent

        BusyIndicatorDialog {
            text: root._field("text", "")
            standardButtons: root._field("standardButtons", T.Dialog.NoButton)
            onAccepted: root._call("onAccepted", "acceptedCallback", [])
            onApplied: root._call("onApplied", "appliedCallback", [])
            onHelpRequested: root._call("onHelpRequested", "helpRequestedCallback", [])
            onRejected: root._call("onRejected", "rejectedCallback", [])
        }
    }

    Component {
        id: radioComponent

        RadioDialog {
            title: root._field("title", "")
            currentIndex: root._has("currentIndex") ? root.settings.currentIndex : -1
            model: root._field("model", null)
            delegate: root._field("delegate", defaultDelegate)
            standardButtons: root._has("standardButtons") ? root.settings.standardButtons
                : T.Dialog.Ok | T.Dialog.Cancel
            onAccepted: root._callQuietly("acceptedCallback", [currentIndex])
            onApplied: root._callQuietly("appliedCallback", [])
            onHelpRequested: root._callQuietly("helpRequestedCallback", [])
            onRejected: root._callQuietly("rejectedCallback", [])
        }
    }

    Component {
        id: fileComponent

        Platform.FileDialog {
            title: root._field("title", "")
            defaultSuffix: root._field("defaultSuffix", "")
            fileMode: root._current !== null ? root._current.fileMode : Platform.FileDialog.OpenFile
            options: root._field("options", 0)
            Component.onCompleted: {
                if (root._field("folder", "") !== "")
                    folder = root.settings.folder
                if (root._field("nameFilters", null) !== null)
                    nameFilters = root.settings.nameFilters
            }
            onAccepted: {
                const paths = fileMode === Platform.FileDialog.OpenFiles
                    ? Array.prototype.map.call(files, function(url) { return root.urlToLocalFile(url) })
                    : root.urlToLocalFile(file)
                root._call("onAccepted", "", [paths])
            }
            onRejected: root._call("onRejected", "", [])
        }
    }

    Component {
        id: folderComponent

        Platform.FolderDialog {
            title: root._field("title", "")
            options: root._field("options", 0)
            // A folder set before the platform dialog exists is lost: it is set once the dialog shows.
            onVisibleChanged: {
                if (visible && root._field("folder", "") !== "")
                    currentFolder = root.settings.folder
            }
            onAccepted: root._call("onAccepted", "", [root.urlToLocalFile(folder)])
            onRejected: root._call("onRejected", "", [])
        }
    }
}
