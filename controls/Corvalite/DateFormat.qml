pragma Singleton
import QtQml 2.15

// Millisecond counts as clock times.
QtObject {
    function pad(value, digits) { return String(value).padStart(digits, "0") }

    // [h:]mm:ss.zzz, the hours only when there are any.
    function msToString(millis) {
        const ms = Math.floor(millis) % 1000
        const totalSeconds = Math.floor(millis / 1000)
        const hours = Math.floor(totalSeconds / 3600)
        const minutes = Math.floor(totalSeconds / 60) % 60
        const seconds = totalSeconds % 60
        return (hours ? hours + ":" : "") + pad(minutes, 2) + ":" + pad(seconds, 2) + "." + pad(ms, 3)
    }
}
