import QtQuick 2.15
import Corvalite 1.0 as C
import SortFilterProxyModel 0.2 as SFPM
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The internal shows, newest first, grouped by age and filtered by a regular expression on
// their names. No row is current: a current row would take the focus from the search field each
// time the filter changes the rows.
TC.NavigationListView {
    id: root

    property string searchShowFilter

    signal openShow(string path)
    signal resetSearchTextField()

    function reset() {
        searchShowFilter = ""
        resetSearchTextField()
    }

    clip: true
    currentIndex: -1
    model: SFPM.SortFilterProxyModel {
        sourceModel: Stores.Station.showsList
        filters: SFPM.RegExpFilter {
            roleName: "name"
            pattern: root.searchShowFilter
            caseSensitivity: Qt.CaseInsensitive
            // Typed text, not a pattern.
            syntax: SFPM.RegExpFilter.FixedString
        }
        sorters: SFPM.RoleSorter {
            roleName: "date"
            sortOrder: Qt.DescendingOrder
        }
    }

    header: TC.SearchTextField {
        id: searchField
        objectName: "searchShowField"
        width: root.width
        placeholderText: "Search Show ..."
        onTextEdited: root.searchShowFilter = text

        Connections {
            target: root
            function onResetSearchTextField() { searchField.clear() }
        }
    }

    section.property: "categoryString"
    section.delegate: C.LabelOverline {
        required property string section
        leftPadding: C.Style.largeSpacing
        topPadding: C.Style.smallSpacing
        text: section
    }

    delegate: TC.NavigationItemDelegate {
        required property string name
        required property var date
        required property string path
        required property int size

        width: ListView.view.width
        text: name
        caption: date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + " • "
            + date.toLocaleTimeString(Qt.locale(), Locale.ShortFormat) + " • " + Tesmir.Utils.formatBytes(size)
        icon.source: C.Icons.fileOutline
        // A one-colour drawing, in the text's colour: left as drawn it is black on the dark theme.
        icon.color: C.Style.colorTheme.primaryText
        onClicked: root.openShow(path)
    }
}
