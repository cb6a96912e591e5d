#pragma once

#include "listmodel/Ivra.h"

#include <QDebug>
#include <QObject>
#include <QStringList>

#include <spdlog/common.h>

#include <ostream>

// Item classes and a recording list model shared by the ivra tests.

class Task : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)

public:
    explicit Task(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    Task(const QString& name, QObject* parent)
        : QObject(parent)
    {
        setObjectName(name);
    }

    QString text() const { return m_text; }
    void setText(const QString& text)
    {
        if (m_text != text) {
            m_text = text;
            emit textChanged();
        }
    }
    bool done() const { return m_done; }
    void setDone(bool done)
    {
        if (m_done != done) {
            m_done = done;
            emit doneChanged();
        }
    }

signals:
    void textChanged();
    void doneChanged();

private:
    QString m_text;
    bool m_done = false;
};

class SubTask : public Task {
    Q_OBJECT

public:
    using Task::Task;
};

// A task whose class names its own "text", which only a read by name finds.
class ShadowTask : public Task {
    Q_OBJECT
    Q_PROPERTY(QString text READ shadowText CONSTANT)

public:
    using Task::Task;
    QString shadowText() const { return QStringLiteral("shadow"); }
};

class Other : public QObject {
    Q_OBJECT

public:
    explicit Other(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

// A property with a name QML keeps for itself, between two ordinary ones.
class Blacklisted : public QObject {
    Q_OBJECT
    Q_PROPERTY(int model MEMBER m_model NOTIFY modelChanged)
    Q_PROPERTY(int value MEMBER m_value NOTIFY valueChanged)

signals:
    void modelChanged();
    void valueChanged();

private:
    int m_model = 0;
    int m_value = 0;
};

// Three properties announced by one signal, as a file entry whose date decides its category.
class FileEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString date READ date NOTIFY dateChanged)
    Q_PROPERTY(int category READ category NOTIFY dateChanged)
    Q_PROPERTY(QString label READ label NOTIFY dateChanged)
    Q_PROPERTY(QString path MEMBER m_path NOTIFY pathChanged)

public:
    QString date() const { return m_date; }
    int category() const { return m_date.size(); }
    QString label() const { return QStringLiteral("#") + m_date; }
    void setDate(const QString& date)
    {
        m_date = date;
        emit dateChanged();
    }

signals:
    void dateChanged();
    void pathChanged();

private:
    QString m_date;
    QString m_path;
};

// Collects, in order, the warnings written while it lives and what recording lists tell it.
class Trace {
public:
    Trace();
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    static void record(const QString& line);
    // Everything recorded since the last call.
    QStringList take();
    // Only the warnings recorded since the last call; the rest is dropped.
    QStringList takeWarnings();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_lines;
    QtMessageHandler m_previous;
    spdlog::sink_ptr m_sink;
};

QString nameOf(const QObject* object);
// An object as Qt's debug stream writes it in a warning.
QString debugText(const QObject* object);
// A text as the warning stream quotes it.
QString quoted(const QString& text);

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A list model that records its hooks, Qt's row signals and its own signals into the current trace.
template <class T>
class TracingList : public ivra::Ivra<T> {
public:
    explicit TracingList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRole = {})
        : ivra::Ivra<T>(parent, exposedRoles, displayRole)
    {
        recordRowSignals();
        QObject::connect(this, &ivra::IvraBase::countChanged, [](int count) { Trace::record(event("countChanged", count)); });
        QObject::connect(this, &ivra::IvraBase::objectInserted,
            [](QObject* item, int row) { Trace::record(event("objectInserted", item, row)); });
        QObject::connect(this, &ivra::IvraBase::objectRemoved,
            [](QObject* item, int row) { Trace::record(event("objectRemoved", item, row)); });
        QObject::connect(this, &ivra::IvraBase::objectMoved,
            [](QObject* item, int from, int to) { Trace::record(event("objectMoved", item, from, to)); });
    }

    // An index of any row, in range or not, as a view could hand one over.
    QModelIndex rowIndex(int row) const { return this->createIndex(row, 0); }

protected:
    void onObjectAboutToBeInserted(T* item, int row) override { Trace::record(event("aboutToInsert", item, row)); }
    void onObjectInserted(T* item, int row) override { Trace::record(event("inserted", item, row)); }
    void onObjectAboutToBeMoved(T* item, int from, int to) override
    {
        Trace::record(event("aboutToMove", item, from, to));
    }
    void onObjectMoved(T* item, int from, int to) override { Trace::record(event("moved", item, from, to)); }
    void onObjectAboutToBeRemoved(T* item, int row) override { Trace::record(event("aboutToRemove", item, row)); }
    void onObjectRemoved(T* item, int row) override { Trace::record(event("removed", item, row)); }

private:
    static QString event(const char* what, int value) { return QStringLiteral("%1 %2").arg(what).arg(value); }
    static QString event(const char* what, const QObject* item, int row)
    {
        return QStringLiteral("%1 %2 %3").arg(what, nameOf(item)).arg(row);
    }
    static QString event(const char* what, const QObject* item, int from, int to)
    {
        return QStringLiteral("%1 %2 %3 %4").arg(what, nameOf(item)).arg(from).arg(to);
    }
    static QString rows(const char* what, int first, int last)
    {
        return QStringLiteral("%1 %2-%3").arg(what).arg(first).arg(last);
    }

    void recordRowSignals()
    {
        using Model = QAbstractItemModel;
        QObject::connect(this, &Model::rowsAboutToBeInserted,
            [](const QModelIndex&, int first, int last) { Trace::record(rows("rowsAboutToBeInserted", first, last)); });
        QObject::connect(this, &Model::rowsInserted,
            [](const QModelIndex&, int first, int last) { Trace::record(rows("rowsInserted", first, last)); });
        QObject::connect(this, &Model::rowsAboutToBeRemoved,
            [](const QModelIndex&, int first, int last) { Trace::record(rows("rowsAboutToBeRemoved", first, last)); });
        QObject::connect(this, &Model::rowsRemoved,
            [](const QModelIndex&, int first, int last) { Trace::record(rows("rowsRemoved", first, last)); });
        QObject::connect(this, &Model::rowsMoved, [](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
            Trace::record(rows("rowsMoved", first, last) + QStringLiteral(" to %1").arg(to));
        });
    }
};

// The recording list of tasks, a QML type of its own.
class TaskList : public TracingList<Task> {
    Q_OBJECT

public:
    explicit TaskList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRole = {})
        : TracingList<Task>(parent, exposedRoles, displayRole)
    {
    }
};
