import QtQml 2.15
import QuickFlux 1.1 as Flux

// Every action the dispatcher delivers, in order: { type, message }.
Flux.Store {
    property var actions: []

    function clear() { actions = [] }
    // The messages of the actions of one type.
    function of(type) { return actions.filter(a => a.type === type).map(a => a.message) }
    function types() { return actions.map(a => a.type) }

    bindSource: Flux.AppDispatcher
    onDispatched: actions.push({ type: type, message: message })
}
