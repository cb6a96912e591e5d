#pragma once

#include "controls/ThemeAttached.h"

#include <QObject>
#include <qqml.h>

namespace corvalite {

class ColorTheme;
class TextTheme;

// A text theme with a dark and a light colour theme, and the switch between them. The themes
// pointed to are not owned: QML creates them as the values of these properties, and a window may
// install its own over them. Each is watched: the first object a slot is given is its default
// (the style's own), and a slot whose object is destroyed falls back to that default, or to null
// once the default is gone too.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(corvalite::TextTheme* textTheme READ textTheme WRITE setTextTheme RESET resetTextTheme NOTIFY textThemeChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark RESET resetDark NOTIFY darkChanged)
    Q_PROPERTY(corvalite::ColorTheme* darkColorTheme READ darkColorTheme WRITE setDarkColorTheme RESET resetDarkColorTheme NOTIFY darkColorThemeChanged)
    Q_PROPERTY(corvalite::ColorTheme* lightColorTheme READ lightColorTheme WRITE setLightColorTheme RESET resetLightColorTheme NOTIFY lightColorThemeChanged)
    Q_PROPERTY(corvalite::ColorTheme* colorTheme READ colorTheme NOTIFY colorThemeChanged)
    QML_ATTACHED(corvalite::ThemeAttached)

public:
    explicit Theme(QObject* parent = nullptr);

    TextTheme* textTheme() const { return _textTheme; }
    bool dark() const { return _dark; }
    ColorTheme* darkColorTheme() const { return _darkColorTheme; }
    ColorTheme* lightColorTheme() const { return _lightColorTheme; }
    // The dark colour theme when `dark`, else the light one.
    ColorTheme* colorTheme() const { return _dark ? _darkColorTheme : _lightColorTheme; }

    virtual bool setTextTheme(TextTheme* const& value);
    virtual bool setDark(const bool& value);
    virtual bool setDarkColorTheme(ColorTheme* const& value);
    virtual bool setLightColorTheme(ColorTheme* const& value);

    void resetTextTheme() { setTextTheme(nullptr); }
    void resetDark() { setDark(true); }
    void resetDarkColorTheme() { setDarkColorTheme(nullptr); }
    void resetLightColorTheme() { setLightColorTheme(nullptr); }

    static ThemeAttached* qmlAttachedProperties(QObject* object);

signals:
    void textThemeChanged(corvalite::TextTheme* textTheme);
    void darkChanged(bool dark);
    void darkColorThemeChanged(corvalite::ColorTheme* darkColorTheme);
    void lightColorThemeChanged(corvalite::ColorTheme* lightColorTheme);
    void colorThemeChanged();

private:
    template <class T, class Signal>
    bool install(T*& field, T*& fallback, T* value, Signal changed);
    void forget(QObject* gone);

    TextTheme* _textTheme = nullptr;
    bool _dark = true;
    ColorTheme* _darkColorTheme = nullptr;
    ColorTheme* _lightColorTheme = nullptr;
    TextTheme* _defaultTextTheme = nullptr;
    ColorTheme* _defaultDarkColorTheme = nullptr;
    ColorTheme* _defaultLightColorTheme = nullptr;
};

} // namespace corvalite
