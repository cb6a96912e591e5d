/*
 * Offers fifteen fonts as separate QML properties, so controls can bind to a role and follow it
 * when the theme changes. A write goes through the role's virtual setter, which passes field and
 * signal on to a common helper; a reset takes the same way with a default-constructed font. Roles
 * are not linked: there is no common base font, so changing the family everywhere means writing
 * each role.
 */
#pragma once

#include <QFont>
#include <QObject>

namespace corvalite {

// Material's type scale: one font per text role, Roboto at the scale's sizes by default. A reset
// writes the application's default font, not the role's default.
class TextTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont headline1 READ headline1 WRITE setHeadline1 RESET resetHeadline1 NOTIFY headline1Changed)
    Q_PROPERTY(QFont headline2 READ headline2 WRITE setHeadline2 RESET resetHeadline2 NOTIFY headline2Changed)
    Q_PROPERTY(QFont headline3 READ headline3 WRITE setHeadline3 RESET resetHeadline3 NOTIFY headline3Changed)
    Q_PROPERTY(QFont headline4 READ headline4 WRITE setHeadline4 RESET resetHeadline4 NOTIFY headline4Changed)
    Q_PROPERTY(QFont headline5 READ headline5 WRITE setHeadline5 RESET resetHeadline5 NOTIFY headline5Changed)
    Q_PROPERTY(QFont headline6 READ headline6 WRITE setHeadline6 RESET resetHeadline6 NOTIFY headline6Changed)
    Q_PROPERTY(QFont subtitle1 READ subtitle1 WRITE setSubtitle1 RESET resetSubtitle1 NOTIFY subtitle1Changed)
    Q_PROPERTY(QFont subtitle2 READ subtitle2 WRITE setSubtitle2 RESET resetSubtitle2 NOTIFY subtitle2Changed)
    Q_PROPERTY(QFont body1 READ body1 WRITE setBody1 RESET resetBody1 NOTIFY body1Changed)
    Q_PROPERTY(QFont body2 READ body2 WRITE setBody2 RESET resetBody2 NOTIFY body2Changed)
    Q_PROPERTY(QFont button READ button WRITE setButton RESET resetButton NOTIFY buttonChanged)
    Q_PROPERTY(QFont caption READ caption WRITE setCaption RESET resetCaption NOTIFY captionChanged)
    Q_PROPERTY(QFont overline READ overline WRITE setOverline RESET resetOverline NOTIFY overlineChanged)
    Q_PROPERTY(QFont hint1 READ hint1 WRITE setHint1 RESET resetHint1 NOTIFY hint1Changed)
    Q_PROPERTY(QFont hint2 READ hint2 WRITE setHint2 RESET resetHint2 NOTIFY hint2Changed)

public:
    // A new object is the way to get the scale's defaults back, as they are set only during
    // construction.
    explicit TextTheme(QObject* parent = nullptr);

    // Returned by value. `QFont` shares its data until it is modified, so the copy is cheap, and
    // changing it does not change the theme.
    QFont headline1() const { return _headline1; }
    QFont headline2() const { return _headline2; }
    QFont headline3() const { return _headline3; }
    QFont headline4() const { return _headline4; }
    QFont headline5() const { return _headline5; }
    QFont headline6() const { return _headline6; }
    QFont subtitle1() const { return _subtitle1; }
    QFont subtitle2() const { return _subtitle2; }
    QFont body1() const { return _body1; }
    QFont body2() const { return _body2; }
    QFont button() const { return _button; }
    QFont caption() const { return _caption; }
    QFont overline() const { return _overline; }
    QFont hint1() const { return _hint1; }
    QFont hint2() const { return _hint2; }

    // When QML writes a part of a font, such as `headline1.pixelSize`, it reads the font, changes
    // the copy and writes it back whole, so this setter sees a complete font.
    virtual bool setHeadline1(const QFont& value);
    virtual bool setHeadline2(const QFont& value);
    virtual bool setHeadline3(const QFont& value);
    virtual bool setHeadline4(const QFont& value);
    virtual bool setHeadline5(const QFont& value);
    virtual bool setHeadline6(const QFont& value);
    // The subtitle roles share the sizes of the body roles by default, 16 and 14 pixels, but are
    // stored apart, so a change to one pair leaves the other as it is.
    virtual bool setSubtitle1(const QFont& value);
    virtual bool setSubtitle2(const QFont& value);
    virtual bool setBody1(const QFont& value);
    virtual bool setBody2(const QFont& value);
    // Upper case comes with the font and is not added by the theme, so a font given here decides
    // the capitalization too.
    virtual bool setButton(const QFont& value);
    virtual bool setCaption(const QFont& value);
    virtual bool setOverline(const QFont& value);
    virtual bool setHint1(const QFont& value);
    virtual bool setHint2(const QFont& value);

    // `{}` makes a default `QFont`. The role loses its size, weight and spacing along with its
    // family: this one no longer has its 96 pixels.
    void resetHeadline1() { setHeadline1({}); }
    void resetHeadline2() { setHeadline2({}); }
    void resetHeadline3() { setHeadline3({}); }
    void resetHeadline4() { setHeadline4({}); }
    void resetHeadline5() { setHeadline5({}); }
    void resetHeadline6() { setHeadline6({}); }
    void resetSubtitle1() { setSubtitle1({}); }
    void resetSubtitle2() { setSubtitle2({}); }
    void resetBody1() { setBody1({}); }
    void resetBody2() { setBody2({}); }
    // Also ends the upper case, as a default font has mixed case.
    void resetButton() { setButton({}); }
    void resetCaption() { setCaption({}); }
    // Likewise drops this role's upper case and its 1.5 pixels of letter spacing.
    void resetOverline() { setOverline({}); }
    void resetHint1() { setHint1({}); }
    void resetHint2() { setHint2({}); }

signals:
    // One signal per role, so a change re-evaluates only bindings on that role. The font travels
    // along, and a handler need not read the property again.
    void headline1Changed(const QFont& headline1);
    void headline2Changed(const QFont& headline2);
    void headline3Changed(const QFont& headline3);
    void headline4Changed(const QFont& headline4);
    void headline5Changed(const QFont& headline5);
    void headline6Changed(const QFont& headline6);
    void subtitle1Changed(const QFont& subtitle1);
    void subtitle2Changed(const QFont& subtitle2);
    void body1Changed(const QFont& body1);
    void body2Changed(const QFont& body2);
    void buttonChanged(const QFont& button);
    void captionChanged(const QFont& caption);
    void overlineChanged(const QFont& overline);
    void hint1Changed(const QFont& hint1);
    void hint2Changed(const QFont& hint2);

private:
    // Members are initialised in the order of declaration, whatever the order of the constructor's
    // list; a new role belongs at the same place in both.
    QFont _headline1;
    QFont _headline2;
    QFont _headline3;
    QFont _headline4;
    QFont _headline5;
    QFont _headline6;
    QFont _subtitle1;
    QFont _subtitle2;
    QFont _body1;
    QFont _body2;
    QFont _button;
    QFont _caption;
    QFont _overline;
    // The two hint roles have the smallest default size, 11 pixels.
    QFont _hint1;
    QFont _hint2;
};

} // namespace corvalite
