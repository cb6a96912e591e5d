#pragma once

#include "model/Timestamp.h"
#include "model/show/Show.h"

#include "common/qt/RateLimitedLogger.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace lumivex {
class Device;
} // namespace lumivex

namespace netrep::command {
class Command;
class IStack;
} // namespace netrep::command

namespace netrep::obj {
class ObjectNode;
}

namespace tesmir {

class Action;
class ActionArea;
class ActionGroup;
class ActionParam;
class Module;
class Target;
class Timecode;

// The receiving half of the program's own OSC protocol: an address /tesmir/collection/name/
// property names one object of the show by name and one of its properties; the arguments give
// the value; the property words and their commands are the command catalogue's (its osc column).
// Each applied message is the edit the operator's own would be: one command on the
// edit stack the module is given, so it is one undo step and is applied only where edits may
// be (the master station). Failures never leave as exceptions: they are logged or emitted as
// dispatchError. Main thread only.
class TesmirOscDispatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(tesmir::Show* show READ show WRITE setShow RESET resetShow NOTIFY showChanged)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix RESET resetPrefix NOTIFY prefixChanged)
    Q_PROPERTY(bool caseSensitive READ caseSensitive WRITE setCaseSensitive RESET resetCaseSensitive NOTIFY
            caseSensitiveChanged)

public:
    // Where edits go: the stack of the station's designated user, or null while there is none.
    using EditStackProvider = std::function<netrep::command::IStack*()>;

    explicit TesmirOscDispatcher(QObject* parent = nullptr);

    Show* show() const { return _show; }
    QString prefix() const { return _prefix; }
    bool caseSensitive() const { return _caseSensitive; }
    void setEditStackProvider(EditStackProvider provider) { _editStack = std::move(provider); }

    void dispatch(const QVariantMap& message);
    // One received datagram: decoded, then dispatched. The decoding error, or empty.
    QString dispatchPacket(const std::uint8_t* data, std::size_t size);

    // Equal by OscName's canonical form, without case unless caseSensitive.
    bool stringEquals(const QString& a, const QString& b) const;

    // The typed readers of OSC arguments; each throws std::runtime_error with the sender's
    // error text.
    static bool getBoolean(const QVariantList& args);
    static int getInt(const QVariantList& args);
    static int getInt(const QVariantMap& arg);
    static double getDouble(const QVariantList& args);
    static double getDouble(const QVariantMap& arg);
    static float getFloat(const QVariantList& args);
    static float getFloat(const QVariantMap& arg);
    static QString getString(const QVariantList& args);
    static QString getString(const QVariantMap& arg);
    static QVector2D getVector2D(const QVariantList& args);
    static QVector3D getVector3D(const QVariantList& args);
    static QVector4D getVector4D(const QVariantList& args);
    static QColor getColor(const QVariantList& args);

public slots:
    virtual bool setShow(tesmir::Show* value);
    virtual bool setPrefix(const QString& value);
    virtual bool setCaseSensitive(bool value);
    void resetShow() { setShow(nullptr); }
    void resetPrefix() { setPrefix(QStringLiteral("tesmir")); }
    void resetCaseSensitive() { setCaseSensitive(false); }

signals:
    void showChanged();
    void prefixChanged(QString prefix);
    void caseSensitiveChanged(bool caseSensitive);
    void dispatchError(QString msg);

protected:
    // The dispatcher reads the show afresh for every message: nothing to connect.
    virtual void connectToShow() {}
    virtual void disconnectFromShow() {}

    void dispatchShow(QStringList path, const QVariantList& args);
    // The item of `list` the next piece names, then the rest of the path on that item.
    template <class List>
    void dispatchItem(QStringList path, const QVariantList& args, List* list,
        void (TesmirOscDispatcher::*next)(QStringList, const QVariantList&, typename List::Item*));
    void dispatchTarget(QStringList path, const QVariantList& args, Target* target);
    void dispatchActionArea(QStringList path, const QVariantList& args, ActionArea* area);
    void dispatchActionGroup(QStringList path, const QVariantList& args, ActionGroup* group);
    void dispatchAction(QStringList path, const QVariantList& args, Action* action);
    void dispatchParameter(QStringList path, const QVariantList& args, ActionParam* param);
    void dispatchModule(QStringList path, const QVariantList& args, Module* module);
    void dispatchOssel(QStringList path, const QVariantList& args, lumivex::Device* device);
    void dispatchTimecode(QStringList path, const QVariantList& args, Timecode* timecode);
    // The UWB settings are the show's own.
    void dispatchUwb(QStringList path, const QVariantList& args, Show* owner);

private:
    // The item of `list` whose name the next piece, unescaped, matches; the piece is taken off `path`.
    template <class List>
    typename List::Item* find(QStringList& path, List* list) const;
    // The next piece, taken off `path`, when it is the property word and the path ends there.
    QString takeProperty(QStringList& path) const;
    // One edit on the designated stack, for the object at `object`. A continuous value (a
    // number, a vector, a colour) is mergeable: a run of them on one property is one undo step,
    // as a drag in the views is.
    template <class SetClass, class Object, class Value>
    void set(const Object* object, const Value& value, bool mergeable = false);
    template <class SetClass, class Object, class Value>
    void setContinuous(const Object* object, const Value& value) { set<SetClass>(object, value, true); }
    template <class RequestClass, class Object>
    void request(const Object* object);
    // Applies the command the catalogue gives `word` for the object's class; throws when the
    // class has no such word.
    template <class Object>
    class WordApplier;
    template <class Object>
    void applyWord(const QString& word, const QVariantList& args, const Object* object);
    // The designated stack when it may apply edits; throws otherwise.
    netrep::command::IStack& editStack() const;

    QPointer<Show> _show;
    QString _prefix = QStringLiteral("tesmir");
    bool _caseSensitive = false;
    EditStackProvider _editStack;
    // Every refused message is a peer's doing: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<Timestamp> _refusals;
};

} // namespace tesmir
