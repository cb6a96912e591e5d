#include "controls/ColorTheme.h"

#include "common/Assign.h"

#include <QtMath>

#include <iterator>
#include <map>

namespace corvalite {

namespace {

double interpolate(double a, double b, double t)
{
    return qFuzzyCompare(a, b) ? a : a + t * (b - a);
}

// Material's dark-theme overlay opacity per elevation.
const std::map<int, double>& overlays()
{
    static const std::map<int, double> table{ { 0, 0.00 }, { 1, 0.05 }, { 2, 0.07 }, { 3, 0.08 }, { 4, 0.09 },
        { 6, 0.11 }, { 8, 0.12 }, { 12, 0.14 }, { 16, 0.15 }, { 24, 0.16 } };
    return table;
}

} // namespace

ColorTheme::ColorTheme(QObject* parent)
    : QObject(parent)
{
    // The computed backgrounds are announced before the text colours follow them.
    connect(this, &ColorTheme::darkChanged, this, &ColorTheme::announceBackground);
    connect(this, &ColorTheme::primaryChanged, this, [this] {
        if (_dark)
            announceBackground();
    });
    connect(this, &ColorTheme::darkChanged, this, &ColorTheme::computeColors);
    connect(this, &ColorTheme::primaryChanged, this, &ColorTheme::computeColors);
    connect(this, &ColorTheme::backgroundChanged, this, &ColorTheme::computeColors);
    connect(this, &ColorTheme::toolTipChanged, this, &ColorTheme::computeColors);
    computeColors();
}

QColor ColorTheme::blendedColor(const QColor& color1, const QColor& color2, double alpha)
{
    if (qFuzzyIsNull(alpha))
        return color1;
    if (qFuzzyCompare(alpha, 1.0))
        return color2;
    if (color1 == color2)
        return color1;
    return QColor::fromRgbF(interpolate(color1.redF(), color2.redF(), alpha),
        interpolate(color1.greenF(), color2.greenF(), alpha), interpolate(color1.blueF(), color2.blueF(), alpha),
        interpolate(color1.alphaF(), color2.alphaF(), alpha));
}

QColor ColorTheme::getElevatedColor(const QColor& color, int elevation)
{
    return blendedColor(color, Qt::white, getOverlayForElevation(elevation));
}

double ColorTheme::getOverlayForElevation(int elevation)
{
    const auto& table = overlays();
    const auto entry = table.lower_bound(elevation);
    if (entry == table.end())
        return std::prev(table.end())->second;
    if (entry->first == elevation || entry == table.begin())
        return entry->second;
    const auto previous = std::prev(entry);
    const double span = entry->first - previous->first;
    const double t = qFuzzyIsNull(span) ? 0.0 : (elevation - previous->first) / span;
    return interpolate(previous->second, entry->second, t);
}

QColor ColorTheme::getBrandedBackground() const
{
    return _dark ? blendedColor(_background, _primary, 0.08) : _background;
}

void ColorTheme::computeColors()
{
    const QColor branded = getBrandedBackground();
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    setPrimaryText(_dark ? blendedColor(branded, white, 1.0) : blendedColor(branded, black, 0.87));
    setSecondaryText(_dark ? blendedColor(branded, white, 0.7) : blendedColor(branded, black, 0.6));
    setDisabledText(blendedColor(branded, _dark ? white : black, 0.38));
    setErrorText(_dark ? blendedColor(branded, QColor(0xEF, 0x53, 0x50), 1.0)
                       : blendedColor(branded, QColor(0xF4, 0x43, 0x36), 0.87));
    setToolTipText(_dark ? blendedColor(_toolTip, black, 1.0) : blendedColor(_toolTip, white, 0.87));
}

bool ColorTheme::setDark(const bool& value)
{
    return common::assignAndNotify(this, _dark, value, &ColorTheme::darkChanged);
}

bool ColorTheme::setPrimaryText(const QColor& value)
{
    return common::assignAndNotify(this, _primaryText, value, &ColorTheme::primaryTextChanged);
}

bool ColorTheme::setSecondaryText(const QColor& value)
{
    return common::assignAndNotify(this, _secondaryText, value, &ColorTheme::secondaryTextChanged);
}

bool ColorTheme::setDisabledText(const QColor& value)
{
    return common::assignAndNotify(this, _disabledText, value, &ColorTheme::disabledTextChanged);
}

bool ColorTheme::setErrorText(const QColor& value)
{
    return common::assignAndNotify(this, _errorText, value, &ColorTheme::errorTextChanged);
}

bool ColorTheme::setPrimary(const QColor& value)
{
    return common::assignAndNotify(this, _primary, value, &ColorTheme::primaryChanged);
}

bool ColorTheme::setPrimaryLight(const QColor& value)
{
    return common::assignAndNotify(this, _primaryLight, value, &ColorTheme::primaryLightChanged);
}

bool ColorTheme::setPrimaryDark(const QColor& value)
{
    return common::assignAndNotify(this, _primaryDark, value, &ColorTheme::primaryDarkChanged);
}

bool ColorTheme::setOnPrimaryText(const QColor& value)
{
    return common::assignAndNotify(this, _onPrimaryText, value, &ColorTheme::onPrimaryTextChanged);
}

bool ColorTheme::setAccent(const QColor& value)
{
    return common::assignAndNotify(this, _accent, value, &ColorTheme::accentChanged);
}

bool ColorTheme::setAccentLight(const QColor& value)
{
    return common::assignAndNotify(this, _accentLight, value, &ColorTheme::accentLightChanged);
}

bool ColorTheme::setAccentDark(const QColor& value)
{
    return common::assignAndNotify(this, _accentDark, value, &ColorTheme::accentDarkChanged);
}

bool ColorTheme::setOnAccentText(const QColor& value)
{
    return common::assignAndNotify(this, _onAccentText, value, &ColorTheme::onAccentTextChanged);
}

bool ColorTheme::setBackground(const QColor& value)
{
    return common::assignAndNotify(this, _background, value, &ColorTheme::backgroundChanged);
}

bool ColorTheme::setToolTip(const QColor& value)
{
    return common::assignAndNotify(this, _toolTip, value, &ColorTheme::toolTipChanged);
}

bool ColorTheme::setToolTipText(const QColor& value)
{
    return common::assignAndNotify(this, _toolTipText, value, &ColorTheme::toolTipTextChanged);
}

} // namespace corvalite
