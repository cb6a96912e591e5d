pragma Singleton
import QtQml 2.15
import QtQuick 2.15

// The application's message service, in front of the SnackbarLoader of its first window.
// Requests made before a window has registered its loader (one still loading, say) wait for it.
QtObject {
    property Item snackBarLoader: null
    property var _waiting: []

    onSnackBarLoaderChanged: {
        if (!snackBarLoader)
            return
        const waiting = _waiting
        _waiting = []
        waiting.forEach(config => snackBarLoader.show(config))
    }

    // `config`: the settings of SnackbarLoader.show, or a plain text.
    function show(config) {
        const settings = typeof config === "string" ? { text: config } : config
        if (snackBarLoader)
            snackBarLoader.show(settings)
        else
            _waiting = _waiting.concat([settings])
    }

    function popSnackBar() {
        if (snackBarLoader)
            snackBarLoader.popSnackBar()
    }
}
