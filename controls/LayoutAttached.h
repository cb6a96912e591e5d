/*
 * Carries five independent shares, one per breakpoint, that QML sets on an item through the
 * attached type of `Layout`. The grid reads the share for its current breakpoint; this class knows
 * neither the grid nor the breakpoint in force. Each share has its own signal, so a change to one
 * need not disturb bindings on the others.
 */
#pragma once

#include <QObject>

namespace corvalite {

// An item's share of a responsive grid per breakpoint, in twelfths
// (`Corvalite.Layout.medium: Corvalite.Layout.FillHalf`).
class LayoutAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(int extraLarge READ extraLarge WRITE setExtraLarge RESET resetExtraLarge NOTIFY extraLargeChanged)
    Q_PROPERTY(int large READ large WRITE setLarge RESET resetLarge NOTIFY largeChanged)
    Q_PROPERTY(int medium READ medium WRITE setMedium RESET resetMedium NOTIFY mediumChanged)
    Q_PROPERTY(int small READ small WRITE setSmall RESET resetSmall NOTIFY smallChanged)
    Q_PROPERTY(int extraSmall READ extraSmall WRITE setExtraSmall RESET resetExtraSmall NOTIFY extraSmallChanged)

public:
    explicit LayoutAttached(QObject* parent = nullptr);

    int extraLarge() const { return _extraLarge; }
    int large() const { return _large; }
    int medium() const { return _medium; }
    int small() const { return _small; }
    int extraSmall() const { return _extraSmall; }

    virtual bool setExtraLarge(const int& value);
    virtual bool setLarge(const int& value);
    virtual bool setMedium(const int& value);
    virtual bool setSmall(const int& value);
    virtual bool setExtraSmall(const int& value);

    // Writes 0, not the initial share: `extraLarge` starts at 1 but is 0 after a reset.
    void resetExtraLarge() { setExtraLarge(0); }
    void resetLarge() { setLarge(0); }
    void resetMedium() { setMedium(0); }
    void resetSmall() { setSmall(0); }
    void resetExtraSmall() { setExtraSmall(0); }

signals:
    void extraLargeChanged(int extraLarge);
    void largeChanged(int large);
    void mediumChanged(int medium);
    void smallChanged(int small);
    void extraSmallChanged(int extraSmall);

private:
    // The defaults grow as the extent shrinks: 1 twelfth lets twelve items share a line, 2 six, 3
    // four, 6 two, and 12 gives an item the whole line.
    int _extraLarge = 1;
    int _large = 2;
    int _medium = 3;
    int _small = 6;
    int _extraSmall = 12;
};

} // namespace corvalite
