import QtQuick 2.15

// The accent shades of the Material Design palette: one column per hue, A100 at the top to A700.
ColorPaletteGrid {
    // Hue, its key in Colors, and the first shade that takes light text (4: none).
    readonly property var hues: [
        ["Red", "red", 1], ["Pink", "pink", 1], ["Purple", "purple", 1], ["Deep Purple", "deepPurple", 1],
        ["Indigo", "indigo", 1], ["Blue", "blue", 1], ["Light Blue", "lightBlue", 3], ["Cyan", "cyan", 3],
        ["Teal", "teal", 3], ["Green", "green", 3], ["Light Green", "lightGreen", 4], ["Lime", "lime", 4],
        ["Yellow", "yellow", 4], ["Amber", "amber", 3], ["Orange", "orange", 2], ["Deep Orange", "deepOrange", 2]
    ]
    readonly property var shades: ["A100", "A200", "A400", "A700"]

    columns: hues.length
    rows: shades.length
    model: materialSwatches(hues, shades)
}
