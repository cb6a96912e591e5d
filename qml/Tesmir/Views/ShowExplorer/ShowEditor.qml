pragma Singleton
import QtQml 2.15

// The action that edits a show property: "setShow" and the property's name, capitalised.
QtObject {
    function of(key) {
        return "setShow" + key.charAt(0).toUpperCase() + key.slice(1)
    }
}
