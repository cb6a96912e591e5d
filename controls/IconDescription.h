/*
 * Holds an icon's source, size, colour and cache flag as QML properties with change signals, so
 * that bindings on a single setting follow it. The object only stores values and loads no image
 * itself.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>

namespace corvalite {

// The icon settings a control exposes as its `icon` group; the icon item draws from them.
class IconDescription : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource RESET resetSource NOTIFY sourceChanged)
    Q_PROPERTY(int width READ width WRITE setWidth RESET resetWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight RESET resetHeight NOTIFY heightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(bool cache READ cache WRITE setCache RESET resetCache NOTIFY cacheChanged)

public:
    explicit IconDescription(QObject* parent = nullptr);

    QUrl source() const { return _source; }
    int width() const { return _width; }
    int height() const { return _height; }
    QColor color() const { return _color; }
    bool cache() const { return _cache; }

    // Virtual, so a subclass can react to a change.
    virtual bool setSource(const QUrl& value);
    virtual bool setWidth(const int& value);
    virtual bool setHeight(const int& value);
    virtual bool setColor(const QColor& value);
    virtual bool setCache(const bool& value);

    // The resets run when QML assigns `undefined`; they go through the setters, and each restores
    // the value a new object starts with.
    void resetSource() { setSource({}); }
    void resetWidth() { setWidth(DEFAULT_SIZE); }
    void resetHeight() { setHeight(DEFAULT_SIZE); }
    // Gives an invalid QColor, which means that no colour is set and differs from black.
    void resetColor() { setColor({}); }
    void resetCache() { setCache(true); }

signals:
    void sourceChanged(const QUrl& source);
    void widthChanged(int width);
    void heightChanged(int height);
    void colorChanged(const QColor& color);
    void cacheChanged(bool cache);

private:
    // Shared by the initial values and the resets, so the two can't drift apart.
    static constexpr int DEFAULT_SIZE = 24;

    QUrl _source;
    int _width = DEFAULT_SIZE;
    int _height = DEFAULT_SIZE;
    // Starts out invalid; test it with isValid() before use.
    QColor _color;
    bool _cache = true;
};

} // namespace corvalite
