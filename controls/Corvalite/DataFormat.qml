pragma Singleton
import QtQml 2.15

// Byte and bit counts in binary units, rounded and without trailing zeros.
QtObject {
    readonly property var byteUnits: ["Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"]
    readonly property var bitUnits: ["bits", "Kb", "Mb", "Gb", "Tb", "Pb", "Eb", "Zb", "Yb"]

    function format(count, decimals, units) {
        const value = Number(count)
        const places = decimals === undefined ? 2 : Number(decimals)
        if (!value || isNaN(places))
            return "0 " + units[0]
        // Counts below one unit (fractions, negative counts) stay in the first unit.
        const exponent = Math.min(units.length - 1,
            Math.max(0, Math.floor(Math.log(Math.abs(value)) / Math.log(1024))))
        const scaled = value / Math.pow(1024, exponent)
        return parseFloat(scaled.toFixed(Math.max(0, Math.floor(places)))) + " " + units[exponent]
    }

    function formatBytes(bytes, decimals) { return format(bytes, decimals, byteUnits) }
    function formatBits(bits, decimals) { return format(bits, decimals, bitUnits) }
}
