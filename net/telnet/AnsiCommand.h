#pragma once

namespace telnet {

// What the parser recognises besides text. The numbers leave the telnet layer as they are
// (signals carry them as int), so they never change.
enum class AnsiCommand : int {
    Null = 0,
    Bell = 1,
    Backspace = 2,
    HorizontalTab = 3,
    LineFeed = 4,
    VerticalTab = 5,
    FormFeed = 6,
    CarriageReturn = 7,
    Escape = 8, // the two characters backslash and 'e'
    Delete = 9,
    EraseDisplay = 10,
    EraseDisplayToEnd = 11,
    EraseDisplayToStart = 12,
    EraseDisplayAll = 13,
    EraseLine = 14,
    EraseLineToEnd = 15,
    EraseLineToStart = 16,
    EraseLineAll = 17,
    Reset = 18,
    Bold = 19,
    Faint = 20,
    Italic = 21,
    Underline = 22,
    Blink = 23,
    Reverse = 24,
    Conceal = 25,
    CrossedOut = 26,
    Black = 27,
    Red = 28,
    Green = 29,
    Yellow = 30,
    Blue = 31,
    Magenta = 32,
    Cyan = 33,
    White = 34,
};

} // namespace telnet
