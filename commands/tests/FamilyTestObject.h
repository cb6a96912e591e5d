/*
 * Supplies command tests with a small replicated object and a SetCommand type for each of its
 * properties. A test builds a tree with add() and then pushes commands whose types carry a getter,
 * a setter, a key and an undo text as template arguments. The setters share one helper that
 * reports whether the value changed. Keys are looked up by name during compilation, so the names
 * in the key table and in the aliases have to agree.
 */
#pragma once

#include "commands/SetCommand.h"
#include "replication/command/CommandKeys.h"
#include "replication/obj/ObjectNode.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector3D>

#include <memory>
#include <vector>

namespace tesmir::command::test {

// A replicated object with one property of each value type a show property has; owns the
// children it adds.
class Sample : public netrep::obj::ObjectNode {
public:
    // The children are unregistered here because owned is destroyed only after this body has run:
    // they are still alive while the node lets go of them.
    ~Sample() override
    {
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    // Creates a child, keeps it in owned and registers it under uid. The returned pointer does not
    // own the child and is valid as long as its entry stays in owned; growing the vector moves the
    // unique_ptrs, not the objects. The uid is passed on unchecked.
    Sample* add(std::uint32_t uid)
    {
        owned.push_back(std::make_unique<Sample>());
        registerReplicatedChild(uid, owned.back().get());
        return owned.back().get();
    }

    // The pairs below share one shape: the getter returns by value, the setter takes a const
    // reference and returns bool. The SetCommand aliases take their addresses, so a new property
    // should follow the same signatures.
    bool flag() const { return _flag; }
    bool setFlag(const bool& value) { return store(_flag, value); }
    int count() const { return _count; }
    bool setCount(const int& value) { return store(_count, value); }
    unsigned int uid32() const { return _uid32; }
    bool setUid32(const unsigned int& value) { return store(_uid32, value); }
    unsigned short port() const { return _port; }
    bool setPort(const unsigned short& value) { return store(_port, value); }
    double ratio() const { return _ratio; }
    bool setRatio(const double& value) { return store(_ratio, value); }
    QString name() const { return _name; }
    bool setName(const QString& value) { return store(_name, value); }
    QColor color() const { return _color; }
    bool setColor(const QColor& value) { return store(_color, value); }
    QVector3D position() const { return _position; }
    bool setPosition(const QVector3D& value) { return store(_position, value); }
    QRect area() const { return _area; }
    bool setArea(const QRect& value) { return store(_area, value); }
    QImage image() const { return _image; }
    bool setImage(const QImage& value) { return store(_image, value); }
    QVariant value() const { return _value; }
    bool setValue(const QVariant& value) { return store(_value, value); }

    // Public, so a test can reach the children directly. Removing an entry destroys the child
    // without unregistering it here first.
    std::vector<std::unique_ptr<Sample>> owned;

private:
    // Assigns only when the values differ and tells whether it did. On a new object setCount(0)
    // returns false, setCount(5) returns true, and a second setCount(5) returns false. A NaN ratio
    // equals nothing, itself included, so setting it reports a change every time. Images are
    // compared by content, not by address.
    template <class T>
    static bool store(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    // Setting a new object to one of these initial values counts as no change, so a test that
    // needs a change has to pick another value.
    bool _flag = false;
    int _count = 0;
    unsigned int _uid32 = 0;
    unsigned short _port = 0;
    double _ratio = 0;
    QString _name;
    QColor _color;
    QVector3D _position;
    QRect _area;
    QImage _image;
    QVariant _value;
};

// The subscripts in the aliases below must spell these names exactly, because the lookup result is
// a template argument and must be a constant.
inline constexpr auto SAMPLE_COMMAND_KEYS = netrep::command::commandKeys(netrep::command::namedKey("SetSampleFlag"),
    netrep::command::namedKey("SetSampleCount"), netrep::command::namedKey("SetSampleUid32"),
    netrep::command::namedKey("SetSamplePort"), netrep::command::namedKey("SetSampleRatio"),
    netrep::command::namedKey("SetSampleName"), netrep::command::namedKey("SetSampleColor"),
    netrep::command::namedKey("SetSamplePosition"), netrep::command::namedKey("SetSampleArea"),
    netrep::command::namedKey("SetSampleImage"), netrep::command::namedKey("SetSampleValue"));
// Checks the sample keys together with the library's own, so a key that makes the combined set
// invalid stops the build instead of failing in a test.
static_assert((netrep::command::LIBRARY_COMMAND_KEYS + SAMPLE_COMMAND_KEYS).valid());

// The undo texts are named arrays because a string literal cannot itself be a pointer or reference
// template argument. Being inline, each array is one object across the program, so an alias names
// the same type wherever the header is included.
inline constexpr char SET_FLAG[] = "Set Flag";
inline constexpr char SET_COUNT[] = "Set Count";
inline constexpr char SET_UID32[] = "Set Uid";
inline constexpr char SET_PORT[] = "Set Port";
inline constexpr char SET_RATIO[] = "Set Ratio";
inline constexpr char SET_NAME[] = "Set Name";
inline constexpr char SET_COLOR[] = "Set Color";
inline constexpr char SET_POSITION[] = "Set Position";
inline constexpr char SET_AREA[] = "Set Area";
inline constexpr char SET_IMAGE[] = "Set Image";
inline constexpr char SET_VALUE[] = "Set Value";

using SetSampleFlag = SetCommand<Sample, bool, &Sample::flag, &Sample::setFlag, SAMPLE_COMMAND_KEYS["SetSampleFlag"], SET_FLAG>;
using SetSampleCount = SetCommand<Sample, int, &Sample::count, &Sample::setCount, SAMPLE_COMMAND_KEYS["SetSampleCount"], SET_COUNT>;
using SetSampleUid32 =
    SetCommand<Sample, unsigned int, &Sample::uid32, &Sample::setUid32, SAMPLE_COMMAND_KEYS["SetSampleUid32"], SET_UID32>;
using SetSamplePort =
    SetCommand<Sample, unsigned short, &Sample::port, &Sample::setPort, SAMPLE_COMMAND_KEYS["SetSamplePort"], SET_PORT>;
using SetSampleRatio = SetCommand<Sample, double, &Sample::ratio, &Sample::setRatio, SAMPLE_COMMAND_KEYS["SetSampleRatio"], SET_RATIO>;
using SetSampleName = SetCommand<Sample, QString, &Sample::name, &Sample::setName, SAMPLE_COMMAND_KEYS["SetSampleName"], SET_NAME>;
using SetSampleColor = SetCommand<Sample, QColor, &Sample::color, &Sample::setColor, SAMPLE_COMMAND_KEYS["SetSampleColor"], SET_COLOR>;
using SetSamplePosition = SetCommand<Sample, QVector3D, &Sample::position, &Sample::setPosition,
    SAMPLE_COMMAND_KEYS["SetSamplePosition"], SET_POSITION>;
using SetSampleArea = SetCommand<Sample, QRect, &Sample::area, &Sample::setArea, SAMPLE_COMMAND_KEYS["SetSampleArea"], SET_AREA>;
using SetSampleImage = SetCommand<Sample, QImage, &Sample::image, &Sample::setImage, SAMPLE_COMMAND_KEYS["SetSampleImage"], SET_IMAGE>;
using SetSampleValue = SetCommand<Sample, QVariant, &Sample::value, &Sample::setValue, SAMPLE_COMMAND_KEYS["SetSampleValue"], SET_VALUE>;

} // namespace tesmir::command::test
