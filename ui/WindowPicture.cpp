/*
 * Keeps one grabbed window image and answers colour queries from it until it is replaced or
 * cleared.
 */
#include "ui/WindowPicture.h"

#include <QColor>
#include <QQuickWindow>

#include <cmath>

namespace tesmir {

WindowPicture::WindowPicture(QObject* parent) : QObject(parent) {}

bool WindowPicture::take(QQuickWindow* window)
{
    // A null window or a failed grab also discards the previous picture.
    _image = window ? window->grabWindow() : QImage();
    return !_image.isNull();
}

void WindowPicture::clear()
{
    _image = {};
}

QVariant WindowPicture::colorAt(qreal x, qreal y) const
{
    const qreal ratio = _image.devicePixelRatio();
    // At a ratio of 2, x = 10.5 gives column 21. A plain cast would turn -0.4 into column 0, while
    // floor gives -1, which is rejected.
    const int column = static_cast<int>(std::floor(x * ratio));
    const int row = static_cast<int>(std::floor(y * ratio));
    if (!_image.valid(column, row))
        return {};
    return QColor(_image.pixel(column, row));
}

} // namespace tesmir
