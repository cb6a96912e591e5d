#pragma once

#include "FakeStation.h"

#include "controllers/ShowController.h"
#include "model/show/Show.h"
#include "model/layout/UserReference.h"

#include <QObject>
#include <QVariant>

namespace tesmir::test {

// The station as the show store sees it: the user it designates and the show's file.
class QmlStation : public FakeStation {
    Q_OBJECT
    Q_PROPERTY(QObject* userRef READ userRef CONSTANT)
    Q_PROPERTY(QString showPath READ showPath NOTIFY showPathChanged)

public:
    QObject* userRef() { return &reference; }
    QString showPath() const { return _showPath; }
    bool saveShowAs(const QString& path) override;

    UserReference reference;

signals:
    void showPathChanged();

private:
    QString _showPath;
};

// A show with two users, each with a screen, three action areas and a camera device, edited
// through a show controller with a fake station; what the QML cases read of it ("fixture").
class ShowStoreFixture : public QObject {
    Q_OBJECT

public:
    ShowStoreFixture();

    // Empties every history and the station's record, designates user 1.
    Q_INVOKABLE void reset();
    // The station designates this user (0: none).
    Q_INVOKABLE void designate(uint userUid);
    Q_INVOKABLE void setSaveSucceeds(bool succeeds) { station.succeeds = succeeds; }
    Q_INVOKABLE QStringList stationCalls() const { return station.calls; }
    Q_INVOKABLE QString undoText() const;
    Q_INVOKABLE int undoCount() const;
    // The QML path of "Show", "ActionAreaList", "LumivexDevice" or "UserScreen" (user 1's screen 1).
    Q_INVOKABLE QVariant path(const QString& name) const;
    // Uid and name of each action area, in list order ("1 first").
    Q_INVOKABLE QStringList actionAreas() const;

    Show show;
    QmlStation station;
    ShowController controller;
};

} // namespace tesmir::test
