import QtQuick 2.15

// The base shades of the Material Design palette: one column per hue, 50 at the top to 900.
ColorPaletteGrid {
    // Hue, its key in Colors, and the first shade that takes light text (10: none).
    readonly property var hues: [
        ["Red", "red", 4], ["Pink", "pink", 4], ["Purple", "purple", 3], ["Deep Purple", "deepPurple", 3],
        ["Indigo", "indigo", 3], ["Blue", "blue", 6], ["Light Blue", "lightBlue", 7], ["Cyan", "cyan", 7],
        ["Teal", "teal", 5], ["Green", "green", 6], ["Light Green", "lightGreen", 8], ["Lime", "lime", 9],
        ["Yellow", "yellow", 10], ["Amber", "amber", 10], ["Orange", "orange", 9], ["Deep Orange", "deepOrange", 6],
        ["Brown", "brown", 3], ["Gray", "gray", 6], ["Blue Gray", "blueGray", 4]
    ]
    readonly property var shades: ["50", "100", "200", "300", "400", "500", "600", "700", "800", "900"]

    columns: hues.length
    rows: shades.length
    model: materialSwatches(hues, shades)
}
