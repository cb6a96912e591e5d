#pragma once

#include <QObject>
#include <qqml.h>

namespace corvalite {

// The attached object of `Theme`: an elevation any QML object can carry (`Theme.elevation`).
class ThemeAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(int elevation READ elevation WRITE setElevation RESET resetElevation NOTIFY elevationChanged)
    QML_ANONYMOUS

public:
    explicit ThemeAttached(QObject* parent = nullptr);

    int elevation() const { return _elevation; }
    virtual bool setElevation(const int& value);
    void resetElevation() { setElevation(0); }

signals:
    void elevationChanged(int elevation);

private:
    int _elevation = 0;
};

} // namespace corvalite
