/*
 * Turns what a QML test passes in into a QImage and answers questions about its pixels. Every
 * check goes through imageOf(), so a direct grab and a grabToImage result work alike, and anything
 * else becomes a null image that each check handles in its own way. The colour counts share near()
 * as their one rule for comparing, and no state is kept between calls.
 */
#include "common/testing/qml/Pixels.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QVariant>

#include <cstdlib>

namespace common::testing {

Pixels::Pixels(QObject* parent)
    : QObject(parent)
{
}

QImage Pixels::imageOf(const QVariant& image)
{
    // The direct image is tried first; otherwise the value is taken as an object with an `image`
    // property, as a grabToImage result has.
    if (image.canConvert<QImage>())
        return image.value<QImage>();
    const auto* grab = image.value<QObject*>();
    return grab ? grab->property("image").value<QImage>() : QImage();
}

QImage Pixels::grab(QQuickItem* item) const
{
    if (!item || !item->window() || !item->isVisible())
        return {};
    const QImage window = item->window()->grabWindow();
    const qreal ratio = window.devicePixelRatio();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The scene is measured in logical units and the grab in device pixels: at a ratio of 2, an
    // item at (10, 5) of 20 by 10 is copied from (20, 10) at 40 by 20. Fractional edges grow
    // outwards to whole pixels.
    return window.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

int Pixels::width(const QVariant& image) const
{
    return imageOf(image).width();
}

int Pixels::height(const QVariant& image) const
{
    return imageOf(image).height();
}

QColor Pixels::at(const QVariant& image, int x, int y) const
{
    const QImage held = imageOf(image);
    return held.valid(x, y) ? held.pixelColor(x, y) : QColor();
}

bool Pixels::near(const QColor& a, const QColor& b, int tolerance) const
{
    // An invalid colour is near nothing, not even another invalid one, so a position outside the
    // image cannot pass a check. With tolerance 2, a channel of 253 matches 255 and 252 does not.
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= tolerance
        && std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance
        && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

int Pixels::count(const QVariant& image, const QColor& color, int tolerance) const
{
    const QImage held = imageOf(image).convertToFormat(QImage::Format_ARGB32);
    int found = 0;
    for (int y = 0; y < held.height(); ++y) {
        for (int x = 0; x < held.width(); ++x) {
            if (near(held.pixelColor(x, y), color, tolerance))
                ++found;
        }
    }
    return found;
}

int Pixels::countDifferent(const QVariant& a, const QVariant& b, int tolerance) const
{
    const QImage first = imageOf(a).convertToFormat(QImage::Format_ARGB32);
    const QImage second = imageOf(b).convertToFormat(QImage::Format_ARGB32);
    // Two null images have the same size and give 0, whereas same() answers false for them.
    if (first.size() != second.size())
        return -1;
    int different = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (!near(first.pixelColor(x, y), second.pixelColor(x, y), tolerance))
                ++different;
        }
    }
    return different;
}

int Pixels::countVisible(const QVariant& image) const
{
    const QImage held = imageOf(image).convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < held.height(); ++y) {
        // The conversion above makes each pixel one QRgb, which is what allows the scan line to be
        // read directly.
        const auto* line = reinterpret_cast<const QRgb*>(held.constScanLine(y));
        for (int x = 0; x < held.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ++visible;
        }
    }
    return visible;
}

bool Pixels::same(const QVariant& a, const QVariant& b) const
{
    const QImage first = imageOf(a);
    // Both sides are brought to one format, so a difference in storage alone does not count as a
    // difference.
    return !first.isNull() && first.convertToFormat(QImage::Format_ARGB32) == imageOf(b).convertToFormat(QImage::Format_ARGB32);
}

QString Pixels::save(const QVariant& image, const QString& name) const
{
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    const QString folder = qEnvironmentVariable("TESMIR_QML_SCREENSHOTS");
    const QImage held = imageOf(image);
    // The folder is made only after the other conditions hold, so a null image or a refused name
    // leaves nothing on disk.
    if (folder.isEmpty() || held.isNull() || !safeName.match(name).hasMatch() || !QDir().mkpath(folder))
        return {};
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return held.save(path) ? path : QString();
}

} // namespace common::testing
