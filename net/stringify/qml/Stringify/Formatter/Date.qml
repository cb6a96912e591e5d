pragma Singleton
import QtQuick 2.12

QtObject {
    // A duration in milliseconds as "[h:]mm:ss.zzz".
    function msToString(millis) {
        function pad(value, width) {
            let text = "" + value
            while (text.length < width)
                text = "0" + text
            return text
        }
        const ms = millis % 1000
        const totalSecs = Math.floor(millis / 1000)
        const secs = totalSecs % 60
        const totalMins = Math.floor(totalSecs / 60)
        const mins = totalMins % 60
        const hrs = Math.floor(totalMins / 60)
        return (hrs !== 0 ? hrs + ":" : "") + pad(mins, 2) + ":" + pad(secs, 2) + "." + pad(ms, 3)
    }
}
