import QtQuick 2.15

// The controls' cases share one engine, as the program's windows do: the program's singletons
// (show, station, application, show controller) belong to one engine.
Item {
    width: 1900
    height: 1040

    SheetCases {}
    ControlsCases {}
}
