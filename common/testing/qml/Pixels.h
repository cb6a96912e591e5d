#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>

class QQuickItem;

namespace common::testing {

// Pixel checks for QML tests (QML singleton `Pixels`), on what `grab` returns or on the image of
// an `Item.grabToImage` result (the result itself lives only during its callback, its image as
// long as it is held):
//     const image = Pixels.grab(item)
//     verify(Pixels.near(Pixels.at(image, 10, 10), "#ff0000", 2))
// Colours compare per channel within a tolerance; positions are in image pixels.
class Pixels : public QObject {
    Q_OBJECT

public:
    explicit Pixels(QObject* parent = nullptr);

    // The image held, or that of a grab result (null for anything else).
    static QImage imageOf(const QVariant& image);

public slots:
    // What the item's window shows of the item, drawn now: the window's own renderer draws it,
    // where `grabToImage` sets up a renderer of its own (which, in Qt 5.15, keeps the bookkeeping
    // of clipped items and canvases for good). A TestCase is invisible unless it says
    // `visible: true`; the image is null for an item that does not show in a window.
    QImage grab(QQuickItem* item) const;
    int width(const QVariant& image) const;
    int height(const QVariant& image) const;
    // The colour at (x, y); invalid outside the image.
    QColor at(const QVariant& image, int x, int y) const;
    // Whether every channel (alpha too) of the two colours differs by at most `tolerance`.
    bool near(const QColor& a, const QColor& b, int tolerance) const;
    // How many pixels are within `tolerance` of `color`.
    int count(const QVariant& image, const QColor& color, int tolerance) const;
    // How many pixels of two images of one size differ by more than `tolerance` (as `near`
    // compares); -1 when their sizes differ.
    int countDifferent(const QVariant& a, const QVariant& b, int tolerance) const;
    // How many pixels are not fully transparent.
    int countVisible(const QVariant& image) const;
    // Whether the two images are the same size and the same pixel for pixel: a view has stopped
    // animating once two grabs some frames apart are the same.
    bool same(const QVariant& a, const QVariant& b) const;
    // Writes the image as <name>.png into the build's screenshot folder (qml-screenshots/) and
    // returns its path; the name may hold letters, digits, '-' and '_' only.
    QString save(const QVariant& image, const QString& name) const;
};

} // namespace common::testing
