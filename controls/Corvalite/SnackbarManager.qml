pragma Singleton
import QtQml 2.15
import QtQuick 2.15

// The application's message service, in front of the SnackbarLoader of its first window.
// Requests made while no window has registered a loader are dropped.
QtObject {
    property Item snackBarLoader: null

    // `config`: the settings of SnackbarLoader.show, or a plain text.
    function show(config) {
        if (snackBarLoader)
            snackBarLoader.show(typeof config === "string" ? { text: config } : config)
    }

    function popSnackBar() {
        if (snackBarLoader)
            snackBarLoader.popSnackBar()
    }
}
