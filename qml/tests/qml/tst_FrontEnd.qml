import QtQuick 2.15

// The front end's cases share one engine, as the program's windows do: the program's singletons
// (show, station, application, show controller) belong to one engine.
Item {
    width: 1000
    height: 800

    LookCases {}
    FluxCases {}
    StoresCases {}
    ModelCases {}
    WayfellCases {}
}
