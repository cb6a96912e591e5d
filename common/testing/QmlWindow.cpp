/*
 * Sets an engine's import paths and builds a QML item from text inside a window.
 */
#include "common/testing/QmlWindow.h"

#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace common::testing {

void useProgramImportPaths(QQmlEngine& engine)
{
    // Replaces the engine's whole list, so import paths it picked up elsewhere no longer count.
    engine.setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), QStringLiteral("qrc:/"),
        QStringLiteral("qrc:/qt-project.org/imports")});
}

std::unique_ptr<QQuickItem> showQml(QQmlEngine& engine, const QByteArray& source, QQuickWindow& window, const QSize& size)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    // Also null when the root object is not a QQuickItem.
    if (!root) {
        qWarning("%s", qPrintable(component.errorString()));
        return root;
    }
    // This sets only the visual parent; the returned pointer still owns the item.
    root->setParentItem(window.contentItem());
    window.resize(size);
    window.show();
    return root;
}

} // namespace common::testing
