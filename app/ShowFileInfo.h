/*
 * Stores four values of a file and derives two more: `category` and `categoryString` keep no
 * state, but compare the date with the current day at each call. That is why both are notified by
 * dateChanged.
 */
#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace tesmir {

// One show file of the internal shows folder as the home page lists it: name, path, modification
// date, size and the date category its section header comes from. Not replicated, never saved.
class ShowFileInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate RESET resetDate NOTIFY dateChanged)
    Q_PROPERTY(QString path READ path WRITE setPath RESET resetPath NOTIFY pathChanged)
    Q_PROPERTY(int size READ size WRITE setSize RESET resetSize NOTIFY sizeChanged)
    Q_PROPERTY(int category READ category NOTIFY dateChanged)
    Q_PROPERTY(QString categoryString READ categoryString NOTIFY dateChanged)

public:
    // Ordered from newest to oldest. The numbers 0 (Future) to 9 (VeryOld) are what `category`
    // returns, so a value put in between shifts those after it.
    enum DateCategory : int {
        Future,
        Today,
        Yesterday,
        ThisWeek,
        LastWeek,
        ThisMonth,
        LastMonth,
        ThisYear,
        LastYear,
        VeryOld,
    };
    Q_ENUM(DateCategory)

    using QObject::QObject;

    // Takes `today` as an argument, so that the result depends on nothing but the two dates.
    static DateCategory getDateCategory(const QDate& today, const QDate& date);
    static QString dateCategoryToString(const DateCategory& category);

    QString name() const { return _name; }
    QDateTime date() const { return _date; }
    QString path() const { return _path; }
    int size() const { return _size; }

    // Virtual, and also what the reset methods call, so an override sees resets too.
    virtual bool setName(const QString& value);
    virtual bool setDate(const QDateTime& value);
    virtual bool setPath(const QString& value);
    virtual bool setSize(const int& value);
    void resetName() { setName({}); }
    void resetDate() { setDate({}); }
    void resetPath() { setPath({}); }
    void resetSize() { setSize(0); }

public slots:
    // An int rather than a DateCategory; `categoryString` casts it back.
    int category() const;
    QString categoryString() const;

signals:
    void nameChanged(QString name);
    void dateChanged(QDateTime date);
    void pathChanged(QString path);
    void sizeChanged(int size);

private:
    QString _name;
    QDateTime _date;
    QString _path;
    int _size = 0;
};

} // namespace tesmir
