/*
 * Keeps the text theme and the two colour themes, and reports which colour theme is in use. The
 * pointer setters go through install, which notes a slot's default, watches the object and emits
 * the slot's signal; the constructor's connections turn a change that touches the theme in use
 * into colorThemeChanged. When a watched object dies, forget sends the default back through the
 * same setters, so listeners hear of it as of an ordinary change.
 */
#include "controls/Theme.h"

#include "controls/ColorTheme.h"
#include "controls/TextTheme.h"

#include "common/Assign.h"

namespace corvalite {

Theme::Theme(QObject* parent)
    : QObject(parent)
{
    connect(this, &Theme::darkChanged, this, [this] {
        if (_darkColorTheme != _lightColorTheme)
            emit colorThemeChanged();
    });
    connect(this, &Theme::darkColorThemeChanged, this, [this] {
        if (_dark)
            emit colorThemeChanged();
    });
    connect(this, &Theme::lightColorThemeChanged, this, [this] {
        if (!_dark)
            emit colorThemeChanged();
    });
}

template <class T, class Signal>
bool Theme::install(T*& field, T*& fallback, T* value, Signal changed)
{
    if (value) {
        if (!fallback)
            fallback = value;
        // An object put back in a slot, or held by both colour slots, is still connected once.
        // Replacing it keeps the connection, since it may remain a default.
        connect(value, &QObject::destroyed, this, &Theme::forget, Qt::UniqueConnection);
    }
    if (field == value)
        return false;
    field = value;
    emit(this->*changed)(value);
    return true;
}

// Runs as `gone` is destroyed: every slot holding it takes its default before anything reads it.
void Theme::forget(QObject* gone)
{
    const auto drop = [gone](auto*& fallback) {
        if (fallback == gone)
            fallback = nullptr;
    };
    // Defaults go first: if the dying object were still its own slot's default, the setter would
    // be given the pointer the slot already holds, and install would return without a change.
    drop(_defaultTextTheme);
    drop(_defaultDarkColorTheme);
    drop(_defaultLightColorTheme);
    if (_textTheme == gone)
        setTextTheme(_defaultTextTheme);
    if (_darkColorTheme == gone)
        setDarkColorTheme(_defaultDarkColorTheme);
    if (_lightColorTheme == gone)
        setLightColorTheme(_defaultLightColorTheme);
}

bool Theme::setTextTheme(TextTheme* const& value)
{
    return install(_textTheme, _defaultTextTheme, value, &Theme::textThemeChanged);
}

bool Theme::setDark(const bool& value)
{
    return common::assignAndNotify(this, _dark, value, &Theme::darkChanged);
}

bool Theme::setDarkColorTheme(ColorTheme* const& value)
{
    return install(_darkColorTheme, _defaultDarkColorTheme, value, &Theme::darkColorThemeChanged);
}

bool Theme::setLightColorTheme(ColorTheme* const& value)
{
    return install(_lightColorTheme, _defaultLightColorTheme, value, &Theme::lightColorThemeChanged);
}

ThemeAttached* Theme::qmlAttachedProperties(QObject* object)
{
    return new ThemeAttached(object);
}

} // namespace corvalite
