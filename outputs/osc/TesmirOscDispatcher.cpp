/*
 * Applies an OSC message to the show: the address selects an object and a property, the arguments
 * become a value, and the change is pushed as a command on the edit stack. The path is consumed
 * from the front, from prefix to collection, object name and property, with further levels for
 * actions and parameters. Helpers refuse by throwing, and dispatch turns that into dispatchError,
 * while messages without a show or a usable address go to a rate-limited log. Property words are
 * matched by offering them to a catalogue that calls back with command class, value type and
 * range.
 */
#include "outputs/osc/TesmirOscDispatcher.h"

#include "outputs/osc/ModuleLogger.h"
#include "outputs/osc/OscMessageConverter.h"

#include "commands/generated/ActionParamCommands.h"
#include "commands/generated/MethodCommands.h"
#include "commands/generated/OscWords.h"
#include "model/OscName.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionParamType.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "replication/command/IStack.h"
#include "replication/obj/Path.h"

#include "lumivex/DeviceList.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace tesmir {

namespace {

// Marked noreturn so that functions with a result may end in a refusal. The text reaches the user
// behind "Fail to handle" and the address.
[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }
[[noreturn]] void fail(const char* text) { throw std::runtime_error(text); }

// A missing type gives an empty tag, which equals no known tag and so ends in a refusal.
QString tagOf(const QVariantMap& arg) { return arg.value(OscMessageConverter::TYPE).toString(); }

bool isOneOf(const QString& tag, std::initializer_list<const char*> tags)
{
    return std::any_of(tags.begin(), tags.end(), [&tag](const char* t) { return tag == QLatin1String(t); });
}

// The integer an argument names, not yet narrowed: a float rounds half up, as the variant
// conversion does; an infinity or a NaN names no number.
double integerOf(const QVariantMap& arg)
{
    const QString tag = tagOf(arg);
    if (tag == QLatin1String("i"))
        return arg.value(OscMessageConverter::VALUE).toInt();
    if (tag == QLatin1String("f")) {
        // 2.5 gives 3 and -2.5 gives -2. The result stays a double, which holds each 32-bit
        // integer exactly, so callers can check the range before narrowing.
        const double value = arg.value(OscMessageConverter::VALUE).toDouble();
        if (std::isfinite(value))
            return std::floor(value + 0.5);
    }
    fail("Fail to cast osc args to int");
}

double integerOf(const QVariantList& args)
{
    if (args.isEmpty())
        fail("Fail to get int from empty args");
    // Only the first argument counts. One that is no map turns into an empty map and is refused
    // for its missing tag.
    return integerOf(args.first().toMap());
}

// The numbers as the sender would write them: an integer in full, others in six digits.
[[noreturn]] void failOutside(double value, const char* word, double low, double high, bool integer = false)
{
    // In six digits 4294967295 would read 4.29497e+09; the integer form keeps all its digits.
    const auto text = [integer](double number) { return QString::number(number, integer ? 'f' : 'g', integer ? 0 : 6); };
    // Also a std::exception, so it ends in the same handler in dispatch as the texts from fail.
    throw std::out_of_range(QStringLiteral("Value %1 of %2 is outside %3..%4")
                                .arg(text(value), QLatin1String(word), text(low), text(high))
                                .toStdString());
}

} // namespace

// The instance's address in the label tells the log lines of several dispatchers apart.
TesmirOscDispatcher::TesmirOscDispatcher(QObject* parent)
    : QObject(parent)
    , _refusals(ModuleLogger::MODULE, fmt::format("[{}] Refused osc messages", fmt::ptr(this)))
{
}

bool TesmirOscDispatcher::setShow(Show* value)
{
    if (_show == value)
        return false;
    // The old show is detached while `_show` still points to it, and the new one attached once it
    // is stored.
    disconnectFromShow();
    _show = value;
    connectToShow();
    emit showChanged();
    return true;
}

bool TesmirOscDispatcher::setPrefix(const QString& value)
{
    if (_prefix == value)
        return false;
    // Kept without slashes: dispatch compares it with one piece of the split address, so a prefix
    // containing '/' would match nothing.
    _prefix = value;
    emit prefixChanged(_prefix);
    return true;
}

bool TesmirOscDispatcher::setCaseSensitive(bool value)
{
    if (_caseSensitive == value)
        return false;
    _caseSensitive = value;
    emit caseSensitiveChanged(_caseSensitive);
    return true;
}

bool TesmirOscDispatcher::stringEquals(const QString& a, const QString& b) const
{
    // Prefix, fixed words and object names all compare through here, so the case setting applies
    // to the whole address: with it on, "Targets" no longer reaches the targets.
    const Qt::CaseSensitivity cs = _caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return OscName::canonical(a, cs) == OscName::canonical(b, cs);
}

QString TesmirOscDispatcher::dispatchPacket(const std::uint8_t* data, std::size_t size)
{
    QString error;
    const QVariantMap message = OscMessageConverter::handlePacket(data, size, error);
    // The returned text covers decoding only. A message that decodes but is refused returns an
    // empty string and is reported by dispatch.
    if (error.isEmpty())
        dispatch(message);
    return error;
}

void TesmirOscDispatcher::dispatch(const QVariantMap& message)
{
    if (!_show) {
        _refusals.error("[{}] Fail to dispatch osc message, because no show is set", fmt::ptr(this));
        return;
    }
    const auto address = message.find(OscMessageConverter::ADDRESS);
    if (address == message.end()) {
        _refusals.error("[{}] TesmirOscEngine : Receive osc message without address", fmt::ptr(this));
        return;
    }
    const QString text = address->toString();
    if (text.isEmpty()) {
        _refusals.error("[{}] TesmirOscEngine : Receive empty address", fmt::ptr(this));
        return;
    }
    // Empty parts are skipped, so "/a//b/" reads as "/a/b", and an address of slashes alone leaves
    // nothing and is refused.
    QStringList path = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (path.isEmpty()) {
        _refusals.error("[{}] Fail to split address {}", fmt::ptr(this), text.toStdString());
        return;
    }
    // Takes the prefix off the path, so that dispatchShow starts at the collection word.
    if (!stringEquals(path.takeFirst(), _prefix)) {
        emit dispatchError(QStringLiteral("Receive uri that doesn't start with /%1.").arg(_prefix));
        return;
    }
    try {
        // A message without arguments passes an empty list, which is enough for a trigger; the
        // readers of values refuse it themselves.
        dispatchShow(std::move(path), message.value(OscMessageConverter::ARGS).toList());
    } catch (const std::exception& error) {
        // Refusals from all levels below arrive here, so one bad message does not stop the next
        // from being handled.
        emit dispatchError(QStringLiteral("Fail to handle %1: %2").arg(text, QString::fromUtf8(error.what())));
    }
}

void TesmirOscDispatcher::dispatchShow(QStringList path, const QVariantList& args)
{
    if (path.isEmpty())
        fail("Uri not matching anything");
    const QString word = path.takeFirst();
    Show* current = _show;
    // Collections go through dispatchItem, which takes one more piece as the object's name. "uwb"
    // and "timecode" stand for a single object each, so their property follows at once.
    if (stringEquals(word, QStringLiteral("action_groups")))
        dispatchItem(std::move(path), args, current->actionGroupList(), &TesmirOscDispatcher::dispatchActionGroup);
    else if (stringEquals(word, QStringLiteral("action_areas")))
        dispatchItem(std::move(path), args, current->actionAreaList(), &TesmirOscDispatcher::dispatchActionArea);
    else if (stringEquals(word, QStringLiteral("targets")))
        dispatchItem(std::move(path), args, current->targetList(), &TesmirOscDispatcher::dispatchTarget);
    else if (stringEquals(word, QStringLiteral("uwb")))
        dispatchUwb(std::move(path), args, current);
    else if (stringEquals(word, QStringLiteral("timecode")))
        dispatchTimecode(std::move(path), args, current->timecodeObject());
    else if (stringEquals(word, QStringLiteral("modules")))
        dispatchItem(std::move(path), args, current->moduleList(), &TesmirOscDispatcher::dispatchModule);
    else if (stringEquals(word, QStringLiteral("ossels")))
        dispatchItem(std::move(path), args, current->lumivexDeviceList(), &TesmirOscDispatcher::dispatchOssel);
    else
        fail(QStringLiteral("Fail to find property %1").arg(word));
}

template <class List>
typename List::Item* TesmirOscDispatcher::find(QStringList& path, List* list) const
{
    if (path.isEmpty())
        fail("Uri not matching anything");
    // Kept as received for the error text, while the unescaped form is used for comparing.
    const QString piece = path.takeFirst();
    // Unescaped only after the address was split, so a "%2F" inside a name is part of the name and
    // not a separator.
    const QString name = OscName::unescape(piece);
    // A blank name has no address: a part that reads as one ("%20") reaches no object.
    if (!OscName::isBlank(name)) {
        // Rows are tried in list order, so of two objects with equal names the first is reached.
        // The result is never a missing object: without a match the function throws.
        for (const auto& row : list->rows()) {
            if (stringEquals(name, row.item->name()))
                return row.item;
        }
    }
    fail(QStringLiteral("Fail to find object %1").arg(piece));
}

QString TesmirOscDispatcher::takeProperty(QStringList& path) const
{
    // Exactly one piece must be left, so an address that goes on past the property is refused
    // rather than cut short.
    if (path.isEmpty())
        fail("Uri not matching anything");
    if (path.size() > 1)
        fail("Uri doesn't contains any property");
    return path.takeFirst();
}

template <class List>
void TesmirOscDispatcher::dispatchItem(QStringList path, const QVariantList& args, List* list,
    void (TesmirOscDispatcher::*next)(QStringList, const QVariantList&, typename List::Item*))
{
    // A statement of its own on purpose: find removes the name from `path`, and inside the call
    // below its order against the move of `path` would be open.
    auto* item = find(path, list);
    (this->*next)(std::move(path), args, item);
}

void TesmirOscDispatcher::dispatchTarget(QStringList path, const QVariantList& args, Target* target)
{
    const QString word = takeProperty(path);
    applyWord(word, args, target);
    // Looked at after the word was applied. If the target is manual, its present position is
    // handed to it as the manual position, by a direct call and not through the edit stack.
    if (stringEquals(word, QStringLiteral("manual")) && target->manual())
        emit target->setManualPositionDeprecated(target->position(), false);
}

void TesmirOscDispatcher::dispatchActionArea(QStringList path, const QVariantList& args, ActionArea* area)
{
    applyWord(takeProperty(path), args, area);
}

void TesmirOscDispatcher::dispatchActionGroup(QStringList path, const QVariantList& args, ActionGroup* group)
{
    // Tested before the group's own properties, so "actions" always opens the nested list. With
    // nothing after it, find refuses the empty path.
    if (!path.isEmpty() && stringEquals(path.first(), QStringLiteral("actions"))) {
        path.removeFirst();
        dispatchItem(std::move(path), args, group->actions(), &TesmirOscDispatcher::dispatchAction);
        return;
    }
    applyWord(takeProperty(path), args, group);
}

void TesmirOscDispatcher::dispatchAction(QStringList path, const QVariantList& args, Action* action)
{
    // One level deeper in the same way: a full path runs group, "actions", action, "parameters",
    // parameter.
    if (!path.isEmpty() && stringEquals(path.first(), QStringLiteral("parameters"))) {
        path.removeFirst();
        dispatchItem(std::move(path), args, action->params(), &TesmirOscDispatcher::dispatchParameter);
        return;
    }
    applyWord(takeProperty(path), args, action);
}

void TesmirOscDispatcher::dispatchParameter(QStringList path, const QVariantList& args, ActionParam* param)
{
    // A parameter has no property words: its name ends the address, and its type alone decides how
    // the arguments are read.
    if (!path.isEmpty())
        fail("Uri doesn't contains any property");
    switch (param->type()) {
    case ActionParamType::Bool:
        // Wrapped in a QVariant because one command class serves all types; the reader chosen here
        // fixes the type inside it.
        return set<command::SetActionParamValue>(param, QVariant(getBoolean(args)));
    case ActionParamType::Int:
        return setContinuous<command::SetActionParamValue>(param, QVariant(getInt(args)));
    case ActionParamType::Double:
        return setContinuous<command::SetActionParamValue>(param, QVariant(getDouble(args)));
    case ActionParamType::String:
        return set<command::SetActionParamValue>(param, QVariant(getString(args)));
    case ActionParamType::Trigger:
        // Arguments are not read, so a trigger fires whatever is sent along, even a 0 or a false.
        return request<command::ActionParamTriggerCommand>(param);
    case ActionParamType::Vector2D:
        return setContinuous<command::SetActionParamValue>(param, QVariant(getVector2D(args)));
    case ActionParamType::Vector3D:
        return setContinuous<command::SetActionParamValue>(param, QVariant(getVector3D(args)));
    case ActionParamType::Color:
    case ActionParamType::Target:
    case ActionParamType::Module:
    case ActionParamType::ActionArea:
        return;
    default:
        fail("Fail to dispatch unknown param type");
    }
}

void TesmirOscDispatcher::dispatchModule(QStringList path, const QVariantList& args, Module* module)
{
    applyWord(takeProperty(path), args, module);
}

void TesmirOscDispatcher::dispatchOssel(QStringList path, const QVariantList& args, lumivex::Device* device)
{
    applyWord(takeProperty(path), args, device);
}

// Pieces after the property word are ignored here.
void TesmirOscDispatcher::dispatchTimecode(QStringList path, const QVariantList& args, Timecode* timecode)
{
    if (path.isEmpty())
        fail("Uri not matching anything");
    // Only the first piece is used, and there is no name to look up, as the show has one timecode
    // object.
    applyWord(path.first(), args, timecode);
}

void TesmirOscDispatcher::dispatchUwb(QStringList path, const QVariantList& args, Show* owner)
{
    if (path.isEmpty())
        fail("Uri not matching anything");
    // The words after "uwb" are looked up among those of the show itself, and as with the timecode
    // further pieces are ignored.
    applyWord(path.first(), args, owner);
}

netrep::command::IStack& TesmirOscDispatcher::editStack() const
{
    // Asked anew for each edit, so a change of stack or authority counts from the next message. No
    // provider, no stack and no authority all end in the same refusal.
    netrep::command::IStack* stack = _editStack ? _editStack() : nullptr;
    if (!stack || !stack->hasAuthority())
        fail("no authority");
    return *stack;
}

namespace {

netrep::obj::Path pathFrom(const Show* show, const netrep::obj::ObjectNode* object)
{
    // Commands name their object by its path from the show, not by pointer; an object with no such
    // path is refused.
    auto path = netrep::obj::Path::pathBetweenObjects(show, object);
    if (!path)
        fail("the object left the show");
    return std::move(*path);
}

} // namespace

template <class SetClass, class Object, class Value>
void TesmirOscDispatcher::set(const Object* object, const Value& value, bool mergeable)
{
    // Fetched before the command is created, so a refusal leaves no command behind. The command is
    // then handed over as a raw pointer and not touched again.
    netrep::command::IStack& stack = editStack();
    auto* command = new SetClass(pathFrom(_show, object), value);
    // Set before the push, since after it the command belongs to the stack's side.
    command->mergeable = mergeable;
    stack.push(command);
}

template <class RequestClass, class Object>
void TesmirOscDispatcher::request(const Object* object)
{
    // For commands that carry no value: the path is all they get, and no merging is set.
    netrep::command::IStack& stack = editStack();
    stack.push(new RequestClass(pathFrom(_show, object)));
}

// Offers one property word to the catalogue's OSC words of an object class: the word that
// matches reads the arguments as its value, clamps a number to the word's range, and sets it.
template <class Object>
class TesmirOscDispatcher::WordApplier {
public:
    WordApplier(TesmirOscDispatcher& dispatcher, const QString& word, const QVariantList& args, const Object* object)
        : _dispatcher(dispatcher), _word(word), _args(args), _object(object)
    {
    }

    template <class SetClass, class Value>
    bool word(const char* name, bool continuous)
    {
        // The arguments are read only once the word has matched, so they are never judged by
        // another word's type. A reading failure throws through the catalogue up to dispatch.
        if (!_dispatcher.stringEquals(_word, QLatin1String(name)))
            return false;
        _dispatcher.set<SetClass>(_object, read<Value>(), continuous);
        return true;
    }

    template <class SetClass, class Value>
    bool word(const char* name, bool continuous, Value low, Value high)
    {
        if (!_dispatcher.stringEquals(_word, QLatin1String(name)))
            return false;
        // Out of range is corrected, not refused: with a range of 0 to 1, a 1.7 is set as 1. Needs
        // `low` not above `high`, as std::clamp does.
        _dispatcher.set<SetClass>(_object, std::clamp(read<Value>(), low, high), continuous);
        return true;
    }

    // A vector with a component outside the word's range (or not a number) is refused.
    template <class SetClass, class Value>
    bool vectorWord(const char* name, bool continuous, double low, double high)
    {
        if (!_dispatcher.stringEquals(_word, QLatin1String(name)))
            return false;
        // Read and checked completely before the set, so a vector is applied whole or not at all.
        const Value value = read<Value>();
        for (int i = 0; i < 3; ++i) {
            // Written as a negated "inside" test because comparisons with a NaN are false, so a
            // NaN counts as outside.
            if (!(value[i] >= low && value[i] <= high))
                failOutside(double(value[i]), name, low, high);
        }
        _dispatcher.set<SetClass>(_object, value, continuous);
        return true;
    }

    // A uid outside the word's range is refused: clamped or wrapped, it would name another object.
    template <class SetClass, class Value>
    bool uidWord(const char* name, bool continuous, double low, double high)
    {
        // The cast below and the refusal of negative numbers rest on this type, so another one
        // fails to compile.
        static_assert(std::is_same_v<Value, uint>, "a uid is unsigned");
        if (!_dispatcher.stringEquals(_word, QLatin1String(name)))
            return false;
        // Taken as a double rather than through getInt: -1 stays -1 and can be refused instead of
        // turning into 4294967295, and a float above the int maximum is not cut to it first.
        const double value = integerOf(_args);
        if (!(value >= low && value <= high))
            failOutside(value, name, low, high, true);
        // Exact as long as the catalogue's range lies within an unsigned int, since the value is
        // whole and inside that range by now.
        _dispatcher.set<SetClass>(_object, static_cast<uint>(value), continuous);
        return true;
    }

private:
    template <class Value>
    Value read() const
    {
        // Chosen when compiling from the catalogue's value type. A type not listed falls to the
        // colour reader, so a new kind of value needs its own branch here.
        if constexpr (std::is_same_v<Value, bool>)
            return getBoolean(_args);
        else if constexpr (std::is_same_v<Value, int>)
            return getInt(_args);
        else if constexpr (std::is_same_v<Value, double>)
            return getDouble(_args);
        else if constexpr (std::is_same_v<Value, QString>)
            return getString(_args);
        else if constexpr (std::is_same_v<Value, QVector3D>)
            return getVector3D(_args);
        else
            return getColor(_args);
    }

    TesmirOscDispatcher& _dispatcher;
    // References to the caller's data, so the applier must not outlive the applyWord call that
    // makes it.
    const QString& _word;
    const QVariantList& _args;
    const Object* _object;
};

template <class Object>
void TesmirOscDispatcher::applyWord(const QString& word, const QVariantList& args, const Object* object)
{
    WordApplier<Object> applier(*this, word, args, object);
    // The object's static type selects its set of words. A false result means that none of them
    // took the word, so nothing has been set.
    if (!command::visitOscWords(object, applier))
        fail(QStringLiteral("Fail to find property %1").arg(word));
}

// Arguments

bool TesmirOscDispatcher::getBoolean(const QVariantList& args)
{
    if (args.isEmpty())
        fail("Fail to get boolean from empty args");
    const QVariantMap arg = args.first().toMap();
    const QString tag = tagOf(arg);
    if (tag == QLatin1String("T"))
        return true;
    if (tag == QLatin1String("F"))
        return false;
    // Any integer but 0 is true, so -1 and 2 count as true. A float is refused, even 1.0.
    if (tag == QLatin1String("i"))
        return arg.value(OscMessageConverter::VALUE).toInt() != 0;
    fail("Fail to cast osc args to boolean");
}

int TesmirOscDispatcher::getInt(const QVariantList& args)
{
    if (args.isEmpty())
        fail("Fail to get int from empty args");
    return getInt(args.first().toMap());
}

// Out of range a float stops at the int's bounds.
int TesmirOscDispatcher::getInt(const QVariantMap& arg)
{
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Clamped before the cast, as converting a double beyond the int range is undefined:
    // 3000000000.0 gives 2147483647. Both bounds are exact as doubles.
    return static_cast<int>(std::clamp(integerOf(arg), low, high));
}

double TesmirOscDispatcher::getDouble(const QVariantList& args)
{
    if (args.isEmpty())
        fail("Fail to get double from empty args");
    return getDouble(args.first().toMap());
}

// Every number read here is a size, a position, a level or a time: never infinite or NaN.
double TesmirOscDispatcher::getDouble(const QVariantMap& arg)
{
    // Tag "d" can come only from a map given to dispatch directly, because handlePacket keeps no
    // argument with that tag.
    if (!isOneOf(tagOf(arg), {"i", "f", "d"}))
        fail("Fail to cast osc arg to double");
    const double value = arg.value(OscMessageConverter::VALUE).toDouble();
    if (!std::isfinite(value))
        fail("Fail to cast osc arg to a finite double");
    return value;
}

float TesmirOscDispatcher::getFloat(const QVariantList& args)
{
    if (args.isEmpty())
        fail("Fail to get double from empty args");
    return getFloat(args.first().toMap());
}

// A double beyond a float's range stops at its largest value.
float TesmirOscDispatcher::getFloat(const QVariantMap& arg)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Narrowing a double beyond the float range is undefined, so the clamp comes first: 1e39
    // becomes about 3.4e38. getDouble has already refused infinities and NaN.
    return static_cast<float>(std::clamp(getDouble(arg), -largest, largest));
}

QString TesmirOscDispatcher::getString(const QVariantList& args)
{
    if (args.isEmpty())
        fail("Fail to get string from empty args");
    return getString(args.first().toMap());
}

QString TesmirOscDispatcher::getString(const QVariantMap& arg)
{
    // Numbers are not turned into text: a 5 under tag "i" is refused, not read as "5".
    if (tagOf(arg) != QLatin1String("s"))
        fail("Fail to cast osc arg to string");
    return arg.value(OscMessageConverter::VALUE).toString();
}

QVector2D TesmirOscDispatcher::getVector2D(const QVariantList& args)
{
    // Too few arguments are refused rather than filled with 0, while extra ones are ignored.
    // Integers and floats may be mixed, as each argument is read by its own tag.
    if (args.size() < 2)
        fail("Fail to get vector2d, missing arguments");
    return {getFloat(args[0].toMap()), getFloat(args[1].toMap())};
}

QVector3D TesmirOscDispatcher::getVector3D(const QVariantList& args)
{
    // Same rule with three components, so a two-component message cannot move an object with a
    // made-up third one.
    if (args.size() < 3)
        fail("Fail to get vector3d, missing arguments");
    return {getFloat(args[0].toMap()), getFloat(args[1].toMap()), getFloat(args[2].toMap())};
}

QVector4D TesmirOscDispatcher::getVector4D(const QVariantList& args)
{
    if (args.size() < 4)
        fail("Fail to get vector4d, missing arguments");
    return {getFloat(args[0].toMap()), getFloat(args[1].toMap()), getFloat(args[2].toMap()), getFloat(args[3].toMap())};
}

// The first argument's tag decides: integers are 8-bit components, anything else components
// in 0..1. Either stops at the ends of its range: Qt would make a float beyond 0..1 an extended
// colour, whose half-float components overflow to infinity.
QColor TesmirOscDispatcher::getColor(const QVariantList& args)
{
    // Stricter than the vectors: five arguments are refused too, since the count decides whether
    // an alpha is present.
    if (args.size() != 3 && args.size() != 4)
        fail("Fail to get color from empty args");
    const bool withAlpha = args.size() == 4;
    if (tagOf(args.first().toMap()) == QLatin1String("i")) {
        // 300 stops at 255 and -5 at 0. A float after a first integer is rounded on the same 0 to
        // 255 scale, so 127.5 becomes 128.
        const auto component = [&args](int i) { return std::clamp(getInt(args[i].toMap()), 0, 255); };
        // Without a fourth argument the colour is fully opaque, here as 255 and below as 1.0.
        return QColor(component(0), component(1), component(2), withAlpha ? component(3) : 255);
    }
    // The scale holds for all components once the first is not an integer: after a float, an
    // integer 255 is read as 255.0 and stops at 1.0.
    const auto component = [&args](int i) { return std::clamp(getDouble(args[i].toMap()), 0.0, 1.0); };
    return QColor::fromRgbF(component(0), component(1), component(2), withAlpha ? component(3) : 1.0);
}

} // namespace tesmir
