/*
 * Builds the default font of each text role and implements the setters that replace them. One
 * local function turns size, weight, capitalization and spacing into a font, so the constructor
 * reads as a table of the scale. Every setter hands its role's field and signal to a common
 * helper.
 */
#include "controls/TextTheme.h"

#include "common/Assign.h"

namespace corvalite {

namespace {

// The button role, for example, is 14 pixels, medium weight, upper case, with 1.25 pixels added
// between letters.
QFont roboto(int pixelSize, QFont::Weight weight, QFont::Capitalization capitalization, double letterSpacing)
{
    // Where this family is not available, Qt's font matching picks a substitute; the other
    // settings still apply.
    QFont font(QStringLiteral("Roboto"));
    // Sizes are in pixels, not points, so they do not vary with the screen's dots per inch.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Affects drawing only; the text itself keeps its case.
    font.setCapitalization(capitalization);
    // Absolute spacing adds pixels, so 0 leaves the font's own spacing and -1.5 tightens it. Read
    // as a percentage, where 100 means unchanged, these values would squeeze the letters together.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace

// Fonts are set in the initialiser list, so no change signal is emitted. Some roles differ in one
// setting only: `_subtitle1` and `_body1` by spacing (0.15 and 0.5), `_hint1` and `_hint2` by
// weight.
TextTheme::TextTheme(QObject* parent)
    : QObject(parent)
    , _headline1(roboto(96, QFont::Thin, QFont::MixedCase, -1.5))
    , _headline2(roboto(60, QFont::Thin, QFont::MixedCase, -0.5))
    , _headline3(roboto(48, QFont::Normal, QFont::MixedCase, 0))
    , _headline4(roboto(34, QFont::Normal, QFont::MixedCase, 0.25))
    , _headline5(roboto(24, QFont::Normal, QFont::MixedCase, 0))
    , _headline6(roboto(20, QFont::Medium, QFont::MixedCase, 0.15))
    , _subtitle1(roboto(16, QFont::Normal, QFont::MixedCase, 0.15))
    , _subtitle2(roboto(14, QFont::Medium, QFont::MixedCase, 0.1))
    , _body1(roboto(16, QFont::Normal, QFont::MixedCase, 0.5))
    , _body2(roboto(14, QFont::Normal, QFont::MixedCase, 0.25))
    , _button(roboto(14, QFont::Medium, QFont::AllUppercase, 1.25))
    , _caption(roboto(12, QFont::Normal, QFont::MixedCase, 0.4))
    , _overline(roboto(12, QFont::Normal, QFont::AllUppercase, 1.5))
    , _hint1(roboto(11, QFont::Medium, QFont::MixedCase, 0))
    , _hint2(roboto(11, QFont::Normal, QFont::MixedCase, 0))
{
}

// Field and signal must belong to the same role, here and below; a mixed pair would compile, since
// all roles share one type, but notify the wrong bindings.
bool TextTheme::setHeadline1(const QFont& value)
{
    return common::assignAndNotify(this, _headline1, value, &TextTheme::headline1Changed);
}

bool TextTheme::setHeadline2(const QFont& value)
{
    return common::assignAndNotify(this, _headline2, value, &TextTheme::headline2Changed);
}

bool TextTheme::setHeadline3(const QFont& value)
{
    return common::assignAndNotify(this, _headline3, value, &TextTheme::headline3Changed);
}

bool TextTheme::setHeadline4(const QFont& value)
{
    return common::assignAndNotify(this, _headline4, value, &TextTheme::headline4Changed);
}

bool TextTheme::setHeadline5(const QFont& value)
{
    return common::assignAndNotify(this, _headline5, value, &TextTheme::headline5Changed);
}

bool TextTheme::setHeadline6(const QFont& value)
{
    return common::assignAndNotify(this, _headline6, value, &TextTheme::headline6Changed);
}

bool TextTheme::setSubtitle1(const QFont& value)
{
    return common::assignAndNotify(this, _subtitle1, value, &TextTheme::subtitle1Changed);
}

bool TextTheme::setSubtitle2(const QFont& value)
{
    return common::assignAndNotify(this, _subtitle2, value, &TextTheme::subtitle2Changed);
}

bool TextTheme::setBody1(const QFont& value)
{
    return common::assignAndNotify(this, _body1, value, &TextTheme::body1Changed);
}

bool TextTheme::setBody2(const QFont& value)
{
    return common::assignAndNotify(this, _body2, value, &TextTheme::body2Changed);
}

// The font is replaced as a whole: the default's upper case and spacing last only if the new font
// has them too.
bool TextTheme::setButton(const QFont& value)
{
    return common::assignAndNotify(this, _button, value, &TextTheme::buttonChanged);
}

bool TextTheme::setCaption(const QFont& value)
{
    return common::assignAndNotify(this, _caption, value, &TextTheme::captionChanged);
}

// As with the button role, upper case is part of the font, so a new font must bring its own.
bool TextTheme::setOverline(const QFont& value)
{
    return common::assignAndNotify(this, _overline, value, &TextTheme::overlineChanged);
}

bool TextTheme::setHint1(const QFont& value)
{
    return common::assignAndNotify(this, _hint1, value, &TextTheme::hint1Changed);
}

// Independent of the other hint role: changing one does not carry over.
bool TextTheme::setHint2(const QFont& value)
{
    return common::assignAndNotify(this, _hint2, value, &TextTheme::hint2Changed);
}

} // namespace corvalite
