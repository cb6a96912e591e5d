pragma Singleton
import QtQuick 2.12

QtObject {
    // A byte count in the closest 1024-based unit, e.g. "1.5 KB".
    function formatBytes(bytes, decimals) {
        if (decimals === undefined)
            decimals = 2
        if (!bytes || isNaN(bytes) || isNaN(decimals))
            return "0 Bytes"
        const k = 1024
        const dm = decimals < 0 ? 0 : decimals
        const sizes = ["Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"]
        const i = Math.floor(Math.log(bytes) / Math.log(k))
        return parseFloat((bytes / Math.pow(k, i)).toFixed(dm)) + " " + sizes[i]
    }
}
