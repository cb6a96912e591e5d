import QtQuick 2.15
import Corvalite 1.0 as C

// Writes and reads the JSON hierarchies of the inspectors through one text file, each outcome a
// message of the snack bar. A failed read still imports what it got.
C.TextFile {
    id: file

    function fail(text) {
        C.SnackbarManager.show(text)
        return false
    }

    function exportText(path, text, success) {
        if (!open(path, C.TextFile.Write))
            return fail(qsTr("Fail to open ") + path + " : " + error)
        const written = write(text)
        if (!close() || !written)
            return fail(qsTr("Error Export in ") + path + " : " + error)
        C.SnackbarManager.show(success)
        return true
    }

    // `read(text)` applies the text and answers whether it could; `readError()` says why not.
    function importText(path, read, readError, success) {
        if (!open(path, C.TextFile.Read))
            return fail(qsTr("Fail to open ") + path + " : " + error)
        const text = readAll()
        if (error !== "")
            C.SnackbarManager.show(qsTr("Error Import ") + path + " : " + error)
        close()
        if (!read(text))
            return fail(qsTr("Error Import ") + path + " : " + readError())
        C.SnackbarManager.show(success)
        return true
    }
}
