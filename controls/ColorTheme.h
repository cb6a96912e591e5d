#pragma once

#include <QColor>
#include <QObject>

namespace corvalite {

// A palette derived from a few input colours and a dark flag: text colours by blending over the
// branded background (the background tinted 8 % by the primary colour in a dark theme), and the
// surface colour of each elevation by Material's white overlay. Every write, internal ones too,
// goes through the virtual setters.
class ColorTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark WRITE setDark RESET resetDark NOTIFY darkChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY primaryTextChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY secondaryTextChanged)
    Q_PROPERTY(QColor disabledText READ disabledText NOTIFY disabledTextChanged)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QColor primary READ primary WRITE setPrimary RESET resetPrimary NOTIFY primaryChanged)
    Q_PROPERTY(QColor primaryLight READ primaryLight NOTIFY primaryLightChanged)
    Q_PROPERTY(QColor primaryDark READ primaryDark NOTIFY primaryDarkChanged)
    Q_PROPERTY(QColor onPrimaryText READ onPrimaryText WRITE setOnPrimaryText RESET resetOnPrimaryText NOTIFY onPrimaryTextChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent RESET resetAccent NOTIFY accentChanged)
    Q_PROPERTY(QColor accentLight READ accentLight NOTIFY accentLightChanged)
    Q_PROPERTY(QColor accentDark READ accentDark NOTIFY accentDarkChanged)
    Q_PROPERTY(QColor onAccentText READ onAccentText WRITE setOnAccentText RESET resetOnAccentText NOTIFY onAccentTextChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground RESET resetBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background0 READ background0 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background1 READ background1 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background2 READ background2 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background4 READ background4 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background6 READ background6 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background8 READ background8 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background12 READ background12 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background16 READ background16 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor background24 READ background24 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor toolTip READ toolTip WRITE setToolTip RESET resetToolTip NOTIFY toolTipChanged)
    Q_PROPERTY(QColor toolTipText READ toolTipText NOTIFY toolTipTextChanged)
    Q_PROPERTY(QColor surface READ background1 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor button READ background2 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor appBar READ background4 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor fab READ background6 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor navDrawer READ background16 NOTIFY backgroundChanged)
    Q_PROPERTY(QColor dialog READ background24 NOTIFY backgroundChanged)

public:
    explicit ColorTheme(QObject* parent = nullptr);

    bool dark() const { return _dark; }
    QColor primaryText() const { return _primaryText; }
    QColor secondaryText() const { return _secondaryText; }
    QColor disabledText() const { return _disabledText; }
    QColor errorText() const { return _errorText; }
    QColor primary() const { return _primary; }
    QColor primaryLight() const { return _primaryLight; }
    QColor primaryDark() const { return _primaryDark; }
    QColor onPrimaryText() const { return _onPrimaryText; }
    QColor accent() const { return _accent; }
    QColor accentLight() const { return _accentLight; }
    QColor accentDark() const { return _accentDark; }
    QColor onAccentText() const { return _onAccentText; }
    QColor background() const { return _background; }
    QColor toolTip() const { return _toolTip; }
    QColor toolTipText() const { return _toolTipText; }

    QColor background0() const { return elevatedBackground(0); }
    QColor background1() const { return elevatedBackground(1); }
    QColor background2() const { return elevatedBackground(2); }
    QColor background4() const { return elevatedBackground(4); }
    QColor background6() const { return elevatedBackground(6); }
    QColor background8() const { return elevatedBackground(8); }
    QColor background12() const { return elevatedBackground(12); }
    QColor background16() const { return elevatedBackground(16); }
    QColor background24() const { return elevatedBackground(24); }

    // The background tinted 8 % towards `primary` when dark, else the background itself.
    QColor getBrandedBackground() const;

    virtual bool setDark(const bool& value);
    virtual bool setPrimaryText(const QColor& value);
    virtual bool setSecondaryText(const QColor& value);
    virtual bool setDisabledText(const QColor& value);
    virtual bool setErrorText(const QColor& value);
    virtual bool setPrimary(const QColor& value);
    virtual bool setPrimaryLight(const QColor& value);
    virtual bool setPrimaryDark(const QColor& value);
    virtual bool setOnPrimaryText(const QColor& value);
    virtual bool setAccent(const QColor& value);
    virtual bool setAccentLight(const QColor& value);
    virtual bool setAccentDark(const QColor& value);
    virtual bool setOnAccentText(const QColor& value);
    virtual bool setBackground(const QColor& value);
    virtual bool setToolTip(const QColor& value);
    virtual bool setToolTipText(const QColor& value);

    void resetDark() { setDark(true); }
    void resetPrimary() { setPrimary({}); }
    void resetOnPrimaryText() { setOnPrimaryText({}); }
    void resetAccent() { setAccent({}); }
    void resetOnAccentText() { setOnAccentText({}); }
    void resetBackground() { setBackground(defaultBackground()); }
    void resetToolTip() { setToolTip(defaultToolTip()); }

public slots:
    // `color1` moved `alpha` of the way to `color2`, channel by channel; alpha 0 and 1 and equal
    // colours give a colour back as it came.
    static QColor blendedColor(const QColor& color1, const QColor& color2, double alpha);
    // `color` under the white overlay of `elevation`.
    static QColor getElevatedColor(const QColor& color, int elevation);
    // The opacity of the white overlay at `elevation`, from 0 to 0.16, interpolated between
    // Material's steps.
    static double getOverlayForElevation(int elevation);

signals:
    void darkChanged(bool dark);
    void primaryTextChanged(const QColor& primaryText);
    void secondaryTextChanged(const QColor& secondaryText);
    void disabledTextChanged(const QColor& disabledText);
    void errorTextChanged(const QColor& errorText);
    void primaryChanged(const QColor& primary);
    void primaryLightChanged(const QColor& primaryLight);
    void primaryDarkChanged(const QColor& primaryDark);
    void onPrimaryTextChanged(const QColor& onPrimaryText);
    void accentChanged(const QColor& accent);
    void accentLightChanged(const QColor& accentLight);
    void accentDarkChanged(const QColor& accentDark);
    void onAccentTextChanged(const QColor& onAccentText);
    void backgroundChanged(const QColor& background);
    void toolTipChanged(const QColor& toolTip);
    void toolTipTextChanged(const QColor& toolTipText);

private slots:
    void computeColors();

private:
    static QColor defaultBackground() { return QColor(0x12, 0x12, 0x12); }
    static QColor defaultToolTip() { return QColor(0xF0, 0xF0, 0xF0); }
    QColor elevatedBackground(int elevation) const { return getElevatedColor(getBrandedBackground(), elevation); }
    void announceBackground() { emit backgroundChanged(_background); }

    bool _dark = true;
    QColor _primaryText;
    QColor _secondaryText;
    QColor _disabledText;
    QColor _errorText;
    QColor _primary;
    QColor _primaryLight;
    QColor _primaryDark;
    QColor _onPrimaryText;
    QColor _accent;
    QColor _accentLight;
    QColor _accentDark;
    QColor _onAccentText;
    QColor _background = defaultBackground();
    QColor _toolTip = defaultToolTip();
    QColor _toolTipText;
};

} // namespace corvalite
