#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace corvalite {

// What QML lacks for the file and folder dialogs, the QML singleton "FileUrls": the local path of
// a file URL, percent-escapes decoded (empty for a URL that names no local file).
class FileUrls : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString toLocalFile(const QUrl& url) const;
};

} // namespace corvalite
