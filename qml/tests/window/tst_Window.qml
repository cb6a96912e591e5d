import QtQuick 2.15

// The window's cases share one engine, as the program's windows do: the program's singletons
// belong to one engine.
Item {
    width: 1000
    height: 800

    HomeCases {}
    WindowCases {}
    PdfCases {}
    KioskCases {}
}
