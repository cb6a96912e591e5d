#pragma once

#include <QImage>
#include <QObject>
#include <QVariant>

class QQuickWindow;

namespace tesmir {

// A still of a window as it shows, and the colour at any of its points: what the eyedropper of a
// colour field picks from, so that what the operator points at is what was on screen before the
// picker covered it. GUI thread only.
class WindowPicture : public QObject {
    Q_OBJECT

public:
    explicit WindowPicture(QObject* parent = nullptr);

public slots:
    // Grabs what the window shows now; false when there is no window or nothing was drawn.
    bool take(QQuickWindow* window);
    void clear();
    // The colour at a point of the picture, in the window's own coordinates; undefined outside it
    // or before a picture is taken.
    QVariant colorAt(qreal x, qreal y) const;

private:
    QImage _image;
};

} // namespace tesmir
