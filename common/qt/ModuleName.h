#pragma once

#include <QByteArray>

namespace common::qt {

// The QML module a library registers its types under: a null name given to `use` means the
// name of the previous call, or the library's own module before any call gave one.
// Registration runs on the main thread at start-up; nothing is locked.
class ModuleName {
public:
    explicit ModuleName(const char* libraryModule)
        : _name(libraryModule)
    {
    }

    const char* use(const char* uri)
    {
        if (uri)
            _name = uri;
        return _name.constData();
    }

private:
    QByteArray _name;
};

} // namespace common::qt
