pragma Singleton
import QtQml 2.15
import QtQuick 2.15

// The application's dialog service, in front of the DialogLoader of its first window. Requests
// made while no window has registered a loader are dropped.
QtObject {
    property Item dialogLoader: null

    function showDialog(settings) { if (dialogLoader) dialogLoader.showDialog(settings) }
    function showSaveFileDialog(settings) { if (dialogLoader) dialogLoader.showSaveFileDialog(settings) }
    function showOpenFileDialog(settings) { if (dialogLoader) dialogLoader.showOpenFileDialog(settings) }
    function showOpenFilesDialog(settings) { if (dialogLoader) dialogLoader.showOpenFilesDialog(settings) }
    function showFolderDialog(settings) { if (dialogLoader) dialogLoader.showFolderDialog(settings) }
    function showTextFieldDialog(settings) { if (dialogLoader) dialogLoader.showTextFieldDialog(settings) }
    function openWithSettings(settings) { if (dialogLoader) dialogLoader.openWithSettings(settings) }
    function openTextField(settings) { if (dialogLoader) dialogLoader.openTextField(settings) }
    function openBusyIndicator(settings) { if (dialogLoader) dialogLoader.openBusyIndicator(settings) }
    function closeBusyIndicator() { if (dialogLoader) dialogLoader.closeBusyIndicator() }
    function openRadioListView(settings) { if (dialogLoader) dialogLoader.openRadioListView(settings) }
    function openFromComponent(component) { if (dialogLoader) dialogLoader.openFromComponent(component) }
    function close() { if (dialogLoader) dialogLoader.close() }
    // Closes the shown dialog, if any; waiting requests stay queued.
    function closeIfAlreadyOpened() { if (dialogLoader) dialogLoader._closeCurrent() }
}
