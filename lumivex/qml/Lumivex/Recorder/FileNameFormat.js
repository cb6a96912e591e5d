.pragma library

// A file-name format as the camera library's recorders use it: the date and time of a recording
// written with that format names its file or folder, which must stay inside the destination.

// The name the format gives to a recording made now.
function nameOf(format) {
    return Qt.formatDateTime(new Date(), format)
}

// Whether the format names one path component: not empty, not "." or "..", no folder separator.
// The date makes no difference: separators and those two names come from the format's literals.
function makesOneName(format) {
    const name = nameOf(format)
    return name !== "" && name !== "." && name !== ".." && name.indexOf("/") < 0 && name.indexOf("\\") < 0
}

// What a panel says when it refuses the format; empty when the format is fine.
function refusal(format) {
    if (makesOneName(format))
        return ""
    return qsTr("The file name format \"%1\" must give one file name, without \"/\", \"\\\" or \"..\"").arg(format)
}
