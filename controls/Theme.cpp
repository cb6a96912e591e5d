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

bool Theme::setTextTheme(TextTheme* const& value)
{
    return common::assignAndNotify(this, _textTheme, value, &Theme::textThemeChanged);
}

bool Theme::setDark(const bool& value)
{
    return common::assignAndNotify(this, _dark, value, &Theme::darkChanged);
}

bool Theme::setDarkColorTheme(ColorTheme* const& value)
{
    return common::assignAndNotify(this, _darkColorTheme, value, &Theme::darkColorThemeChanged);
}

bool Theme::setLightColorTheme(ColorTheme* const& value)
{
    return common::assignAndNotify(this, _lightColorTheme, value, &Theme::lightColorThemeChanged);
}

ThemeAttached* Theme::qmlAttachedProperties(QObject* object)
{
    return new ThemeAttached(object);
}

} // namespace corvalite
