.pragma library

// A decimal typed under a locale whose separator may be a comma.
function parseDecimal(text) {
    return parseFloat(text.replace(",", "."))
}
