import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import CorvaliteTesting 1.0

// A path handed over from QML as a string, as the file dialogs give it: a '#', '?' or "%XX" in
// it is part of the file name, not a URL's fragment, query or escape.
TestCase {
    name: "TextFile"

    C.TextFile { id: file }

    function test_aPathIsNotAUrl_data() {
        return [
            { tag: "a hash", name: "notes #1.txt", cut: "notes " },
            { tag: "a question mark", name: "what?.txt", cut: "what" },
            { tag: "an escape", name: "100%41.txt", cut: "100A.txt" },
        ]
    }

    function test_aPathIsNotAUrl(data) {
        const folder = C.FileUrls.toLocalFile(TemporaryFolders.make([]))
        verify(file.open(folder + "/" + data.name, C.TextFile.Write), file.error)
        compare(file.fileName, data.name)
        verify(file.write("content"))
        verify(file.close(), file.error)
        verify(file.open(folder + "/" + data.name, C.TextFile.Read), file.error)
        compare(file.readAll(), "content")
        file.close()
        verify(!file.open(folder + "/" + data.cut, C.TextFile.Read), "nothing was written under another name")
    }
}
