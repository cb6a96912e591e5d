#pragma once

#include <QByteArray>
#include <QSize>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace common::testing {

// The import paths of the program's engine: Qt's modules, then the resources.
void useProgramImportPaths(QQmlEngine& engine);

// The root item that the QML text `source` makes in `engine`, put in `window`, which is shown at
// `size`; null, with the component's errors logged, when the text does not load.
std::unique_ptr<QQuickItem> showQml(QQmlEngine& engine, const QByteArray& source, QQuickWindow& window, const QSize& size);

} // namespace common::testing
