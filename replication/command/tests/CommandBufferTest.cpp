/*
 * Checks the buffer forms of commands by writing them to bytes and reading those bytes into other
 * commands. finished() produces the bytes, readInto() verifies and reads them, and rootOf() with
 * has() looks at the raw table to see which fields were written. The property tests go on to push
 * the command they read onto a Stack, to see its value applied and undone. Buffers that a command
 * would not write itself are built by propertyBuffer() or made by damaging good bytes.
 */
#include "CommandTestObjects.h"

#include "netrep/command/fbs/Command_generated.h"
#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/BaseEraseCommand.h"
#include "replication/command/BaseInsertCommand.h"
#include "replication/command/BaseMethodCommand.h"
#include "replication/command/BaseMoveCommand.h"
#include "replication/command/BaseSwapCommand.h"
#include "replication/command/FlatbuffersValues.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/Stack.h"
#include "replication/command/UniqueCommand.h"

#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace netrep::command::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bases leave the key to the concrete class.
template <class Base>
class Keyed : public Base {
public:
    using Base::Base;
    // One key serves all five classes, because the tests here tell them apart by buffer identifier
    // and never push them onto a stack.
    std::uint32_t key() const override { return 0x5000; }
};
using Method = Keyed<BaseMethodCommand>;
using Insert = Keyed<BaseInsertCommand>;
using Move = Keyed<BaseMoveCommand>;
using Swap = Keyed<BaseSwapCommand>;
using Erase = Keyed<BaseEraseCommand>;

Bytes finished(const Command& command)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto root = command.flatbuffersWrite(builder, 0, 0);
    // flatbuffersWrite returns a bare offset without its table type. Offset<void> is enough for
    // Finish, which puts the root offset and the identifier in front.
    builder.Finish(flatbuffers::Offset<void>(root), command.flatbuffersIdentifier());
    // Copied out, because the builder frees its memory on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

Buffer view(const Bytes& bytes)
{
    // Makes no copy of the vector here, so the bytes have to stay alive while a table read from
    // them is in use.
    return Buffer{bytes.data(), bytes.size()};
}

// Reads `bytes` into `command` as a receiver would: verify the root, then read it.
bool readInto(Command& command, const Bytes& bytes)
{
    const auto* table = command.flatbuffersReadRoot(view(bytes));
    return table && command.flatbuffersRead(table, 0);
}

template <class Table>
const Table* rootOf(const Bytes& bytes)
{
    // GetRoot verifies nothing, so this is only for bytes that the test has just written itself.
    // The pointer leads into the vector and dies with its storage.
    return flatbuffers::GetRoot<Table>(bytes.data());
}

template <class Table>
bool has(const Table* table, flatbuffers::voffset_t field)
{
    // An accessor returns the default for an absent field, which hides whether it was written;
    // only the table's field lookup shows that. The cast is needed because generated tables
    // inherit flatbuffers::Table privately.
    return reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(field);
}

std::vector<std::uint32_t> uids(const flatbuffers::Vector<std::uint32_t>* vector)
{
    // An absent vector comes back as null and is turned into an empty list, so a missing path and
    // an empty one look alike here.
    return vector ? std::vector<std::uint32_t>(vector->begin(), vector->end()) : std::vector<std::uint32_t>{};
}

std::string identifier(const Bytes& bytes)
{
    // The identifier follows the four-byte root offset, so it fills bytes 4 to 7. The buffer must
    // hold at least eight bytes.
    return std::string(reinterpret_cast<const char*>(bytes.data()) + 4, 4);
}

TEST(PropertyBuffer, CarriesPathValueAndTheMergeFlagOnlyWhenSet)
{
    auto command = std::unique_ptr<SetPosition>(setPosition(obj::Path{1, 4, 2}, 2.5, true));
    Bytes bytes = finished(*command);
    EXPECT_EQ(identifier(bytes), "CmdP");
    const auto* table = rootOf<fbs::PropertyCommand>(bytes);
    EXPECT_EQ(uids(table->path()), (std::vector<std::uint32_t>{1, 4, 2}));
    EXPECT_TRUE(has(table, fbs::PropertyCommand::VT_MERGEABLE));

    // Starts with an empty path and 0, so the values expected below can only have come from the
    // bytes.
    SetPosition read(obj::Path(), 0);
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_EQ(read.path(), (obj::Path{1, 4, 2}));
    EXPECT_EQ(read.newValue(), QVariant(2.5));
    EXPECT_EQ(read.newValue().userType(), QMetaType::Double);
    EXPECT_TRUE(read.mergeable);

    command->mergeable = false;
    // The assignment replaces the storage that `table` points into, so the root is fetched anew
    // below.
    bytes = finished(*command);
    EXPECT_FALSE(has(rootOf<fbs::PropertyCommand>(bytes), fbs::PropertyCommand::VT_MERGEABLE));
    // The same reader still has mergeable set from the first read, so a missing flag has to clear
    // it, not just leave it alone.
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_FALSE(read.mergeable);
}

TEST(PropertyBuffer, AReadCommandAppliesItsValueThroughTheTargetType)
{
    Target root;
    Target* target = root.add(6);
    const Bytes bytes = finished(*std::unique_ptr<SetPosition>(setPosition(obj::Path{6}, 3.0, false)));
    // The buffer was written by a command for a double and is read by one for an int. It does not
    // name its property, so the reader's class decides the type, and 3.0 becomes the int 3.
    auto* level = new SetLevel(obj::Path(), 0);
    ASSERT_TRUE(readInto(*level, bytes));
    Stack stack;
    stack.setRoot(&root);
    stack.push(level);
    EXPECT_EQ(target->level(), 3);
}

TEST(MethodBuffer, WritesArgumentsOnlyWhenThereAreSome)
{
    Method none(obj::Path{5}, {});
    Bytes bytes = finished(none);
    EXPECT_EQ(identifier(bytes), "CmdM");
    EXPECT_FALSE(has(rootOf<fbs::MethodCommand>(bytes), fbs::MethodCommand::VT_ARGUMENTS));
    // Starts with one argument, so that reading a buffer without an argument vector must empty the
    // list.
    Method read(obj::Path{9}, {1});
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_TRUE(read.arguments.isEmpty());
    EXPECT_EQ(read.path(), obj::Path{5});

    bytes = finished(Method(obj::Path{5, 1}, {3u, 9u}));
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_EQ(read.arguments, (QList<QVariant>{3u, 9u}));
    EXPECT_EQ(read.path(), (obj::Path{5, 1}));
}

TEST(UniqueBuffer, WritesTheUidOnlyWhenNotZero)
{
    Bytes bytes = finished(UniqueCommand());
    EXPECT_EQ(identifier(bytes), "CmdU");
    EXPECT_FALSE(has(rootOf<fbs::UniqueCommand>(bytes), fbs::UniqueCommand::VT_UID));
    bytes = finished(UniqueCommand(5));
    UniqueCommand read;
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_EQ(read.uid(), 5u);
}

TEST(MacroBuffer, AMacroHasNoBufferForm)
{
    MacroCommand macro;
    flatbuffers::FlatBufferBuilder builder;
    EXPECT_EQ(macro.flatbuffersWrite(builder, 0, 0), 0u);
    EXPECT_EQ(macro.flatbuffersIdentifier(), nullptr);
    // A well-formed buffer, so the null below is the macro's own answer and not the result of
    // broken bytes.
    const Bytes unique = finished(UniqueCommand(5));
    EXPECT_EQ(macro.flatbuffersReadRoot(view(unique)), nullptr);
    // Accepts even a null table, unlike TableCommand, which refuses one.
    EXPECT_TRUE(macro.flatbuffersRead(nullptr, 0));
}

TEST(ListBuffers, AnAppendWritesOnlyThePath)
{
    const Bytes bytes = finished(Insert(obj::Path{2, 3}, 0, {}));
    EXPECT_EQ(identifier(bytes), "CmdI");
    const auto* table = rootOf<fbs::InsertCommand>(bytes);
    EXPECT_EQ(uids(table->path()), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_FALSE(has(table, fbs::InsertCommand::VT_UID));
    EXPECT_FALSE(has(table, fbs::InsertCommand::VT_JSON));
    // Preset to uid 4 and some JSON: the fields left out must overwrite both, giving uid 0 and
    // empty text.
    Insert read(obj::Path{1}, 4, "{}");
    ASSERT_TRUE(readInto(read, bytes));
    EXPECT_EQ(read.listPath(), (obj::Path{2, 3}));
    EXPECT_EQ(read.uid(), 0u);
    EXPECT_TRUE(read.json().isEmpty());
}

TEST(ListBuffers, EachOperationReadsBackItsFields)
{
    Insert insert(obj::Path(), 0, {});
    // The name has a letter outside ASCII, so the text must survive as UTF-8 and not only as plain
    // characters.
    ASSERT_TRUE(readInto(insert, finished(Insert(obj::Path{1}, 5, R"({"name":"Zoë"})"))));
    EXPECT_EQ(insert.uid(), 5u);
    EXPECT_EQ(insert.json(), R"({"name":"Zoë"})");

    const Bytes moveBytes = finished(Move(obj::Path{1}, 3, 7));
    EXPECT_EQ(identifier(moveBytes), "CmdM");
    Move move(obj::Path(), 0, 0);
    ASSERT_TRUE(readInto(move, moveBytes));
    EXPECT_EQ(std::make_pair(move.from(), move.to()), std::make_pair(3u, 7u));
    EXPECT_EQ(move.listPath(), obj::Path{1});

    const Bytes swapBytes = finished(Swap(obj::Path{1}, 2, 4));
    EXPECT_EQ(identifier(swapBytes), "CmdS");
    Swap swap(obj::Path(), 0, 0);
    ASSERT_TRUE(readInto(swap, swapBytes));
    EXPECT_EQ(std::make_pair(swap.first(), swap.second()), std::make_pair(2u, 4u));

    const Bytes clearBytes = finished(Erase(obj::Path{1}, 0));
    EXPECT_EQ(identifier(clearBytes), "CmdE");
    EXPECT_FALSE(has(rootOf<fbs::EraseCommand>(clearBytes), fbs::EraseCommand::VT_UID));
    Erase erase(obj::Path(), 9);
    ASSERT_TRUE(readInto(erase, finished(Erase(obj::Path{1}, 6))));
    EXPECT_EQ(erase.uid(), 6u);
    // Read after the buffer with uid 6, so the absent uid has to replace the 6 by 0. Keeping the
    // old value would turn a clear into the erasure of one item.
    ASSERT_TRUE(readInto(erase, clearBytes));
    EXPECT_EQ(erase.uid(), 0u);
}

// A factory and not a command, since the tests need many fresh ones; the caller owns what make()
// returns.
struct Kind {
    // Tells apart two kinds that share an identifier.
    std::string name;
    std::function<Command*()> make;
};

// One command of every serialisable kind, with fields set so that each buffer has content.
std::vector<Kind> kinds()
{
    return {
        {"property", [] { return new SetPosition(obj::Path{1, 2}, 2.5); }},
        {"method", [] { return new Method(obj::Path{1}, {3u}); }},
        {"unique", [] { return new UniqueCommand(5); }},
        {"insert", [] { return new Insert(obj::Path{1}, 2, "{}"); }},
        {"move", [] { return new Move(obj::Path{1}, 3, 7); }},
        {"swap", [] { return new Swap(obj::Path{1}, 2, 4); }},
        {"erase", [] { return new Erase(obj::Path{1}, 6); }},
    };
}

TEST(CommandBuffers, AReaderRefusesTheBuffersOfOtherKinds)
{
    for (const auto& writer : kinds()) {
        const std::unique_ptr<Command> written(writer.make());
        const Bytes bytes = finished(*written);
        for (const auto& reader : kinds()) {
            const std::unique_ptr<Command> reading(reader.make());
            const bool sameIdentifier = identifier(bytes) == reading->flatbuffersIdentifier();
            // Of the 49 pairs this skips two, method with move in either order. Of the 47 left,
            // the 7 that pair a kind with itself must be accepted and the other 40 refused.
            if (sameIdentifier && writer.name != reader.name)
                continue; // the two "CmdM" kinds, below
            EXPECT_EQ(reading->flatbuffersReadRoot(view(bytes)) != nullptr, sameIdentifier)
                << writer.name << " buffer, " << reader.name << " reader";
        }
    }
}

// The receiver has to know from elsewhere which class to build before it reads a "CmdM" buffer,
// because verification does not catch every wrong choice.
TEST(CommandBuffers, OnlyTheReaderUsedTellsAMethodFromAMove)
{
    // A method buffer verifies as a move: its argument vector's offset reads as a from uid.
    const Bytes method = finished(Method(obj::Path{1}, {3u}));
    Move move(obj::Path(), 0, 0);
    EXPECT_TRUE(readInto(move, method));
    EXPECT_NE(move.from(), 0u);
    // A move's from uid is no valid offset to an argument vector.
    Method reader;
    EXPECT_FALSE(readInto(reader, finished(Move(obj::Path{1}, 3, 7))));
}

TEST(CommandBuffers, BrokenBuffersAreRefused)
{
    const Bytes good = finished(SetPosition(obj::Path{1, 4, 2}, 2.5));
    SetPosition reader(obj::Path(), 0);
    ASSERT_NE(reader.flatbuffersReadRoot(view(good)), nullptr);
    EXPECT_EQ(reader.flatbuffersReadRoot(Buffer{}), nullptr);
    EXPECT_EQ(reader.flatbuffersReadRoot(Buffer{good.data(), 0}), nullptr);
    // Eleven bytes still hold the whole root offset and identifier, so a check of those eight
    // bytes alone would let this cut through.
    EXPECT_EQ(reader.flatbuffersReadRoot(Buffer{good.data(), 11}), nullptr);
    EXPECT_EQ(reader.flatbuffersReadRoot(Buffer{good.data(), good.size() - 8}), nullptr);

    // A root offset pointing past the end.
    Bytes broken = good;
    // Scalars are stored little endian, so this is the lowest byte of the root offset, which
    // becomes at least 240.
    broken[0] = 0xF0;
    EXPECT_EQ(reader.flatbuffersReadRoot(view(broken)), nullptr);
    // The path vector's length grown past the end.
    const auto* table = rootOf<fbs::PropertyCommand>(good);
    // A vector pointer points at its four-byte length, with the elements after it, so this is the
    // position of the length in the buffer.
    const auto lengthAt = reinterpret_cast<const std::uint8_t*>(table->path()) - good.data();
    broken = good;
    // The highest byte of the length: 3 elements become 0x7F000003, far more than the buffer
    // holds.
    broken[static_cast<std::size_t>(lengthAt) + 3] = 0x7F;
    EXPECT_EQ(reader.flatbuffersReadRoot(view(broken)), nullptr);
}

// A property buffer with `value` as its value table, or with none.
Bytes propertyBuffer(const obj::Path& path, const std::function<flatbuffers::Offset<fbs::Variant>(flatbuffers::FlatBufferBuilder&)>& value)
{
    flatbuffers::FlatBufferBuilder builder;
    // FlatBuffers cannot build one object inside another, so the path and the value are finished
    // before the command's table is started.
    const auto pathVector = fbs::flatbuffersWritePath(builder, path);
    const auto valueTable = value ? value(builder) : flatbuffers::Offset<fbs::Variant>();
    fbs::PropertyCommandBuilder table(builder);
    table.add_path(pathVector);
    // Without a writer the field is not added at all, so the reader meets a missing value table.
    if (value)
        table.add_value(valueTable);
    builder.Finish(table.Finish(), "CmdP");
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// A value the property could not hold once stood in as the property's default: redo wrote 0,
// and undo, seeing 0 where it expected the value, kept it as someone else's edit. Such a
// buffer is now refused when read, and nothing reaches the history.
TEST(PropertyBuffer, AValueThePropertyCannotHoldExactlyIsRefused)
{
    using Writer = std::function<flatbuffers::Offset<fbs::Variant>(flatbuffers::FlatBufferBuilder&)>;
    struct Case {
        const char* name;
        Writer value;
        bool accepted;
        int level;
    };
    // A value is accepted when it survives the trip to int and back. 2.7 returns as a whole number
    // and is refused, "two" does not convert, and 1 << 40 needs 41 bits; 3.0 and the unsigned 4
    // come back equal.
    const std::vector<Case> cases{
        {"a value without a type", [](auto& b) { return fbs::CreateVariant(b, 0, 5); }, false, 9},
        {"no value table", Writer(), false, 9},
        {"2.7 for an int", [](auto& b) { return fbs::flatbuffersWriteVariant(b, QVariant(2.7)); }, false, 9},
        {"a string for an int", [](auto& b) { return fbs::flatbuffersWriteVariant(b, QVariant(QString("two"))); }, false, 9},
        {"a 64-bit value beyond an int", [](auto& b) { return fbs::flatbuffersWriteVariant(b, QVariant(qulonglong{1} << 40)); }, false, 9},
        {"3.0 for an int", [](auto& b) { return fbs::flatbuffersWriteVariant(b, QVariant(3.0)); }, true, 3},
        {"an unsigned 4 for an int", [](auto& b) { return fbs::flatbuffersWriteVariant(b, QVariant(4u)); }, true, 4},
    };
    for (const Case& read : cases) {
        Target root;
        Target* target = root.add(6);
        // No case sends a 9, so a level still at 9 shows that nothing was applied.
        target->setLevel(9);
        Stack stack;
        stack.setRoot(&root);
        LogCapture log;
        auto* level = new SetLevel(obj::Path(), 0);
        const bool accepted = readInto(*level, propertyBuffer(obj::Path{6}, read.value));
        EXPECT_EQ(accepted, read.accepted) << read.name;
        if (accepted) {
            // The 3.0 must already be held as an int after reading, not converted only when redo
            // runs.
            EXPECT_EQ(level->newValue().userType(), QMetaType::Int) << read.name;
            stack.push(level);
        } else {
            EXPECT_TRUE(log.contains("Refused a property command whose value")) << read.name;
            // Only a pushed command passes to the stack, so a refused one is still the test's to
            // delete.
            delete level;
        }
        EXPECT_EQ(target->level(), read.level) << read.name;
        EXPECT_EQ(stack.count(), read.accepted ? 1 : 0) << read.name;
        // On an empty history undo does nothing, so accepted and refused cases both have to end at
        // 9.
        stack.undo();
        EXPECT_EQ(target->level(), 9) << read.name;
    }
}

// One property of type T; its setter reports a change whenever the value is not equal, so a
// NaN is set again over a NaN.
template <class T>
class Held : public obj::ObjectNode {
public:
    T value() const { return _value; }
    bool setValue(const T& value)
    {
        if (value == _value)
            return false;
        _value = value;
        return true;
    }

private:
    T _value{};
};

// Each T gets the same merge key. No stack here receives more than one of these commands, so none
// is offered another to merge with.
template <class T>
using SetHeld = PropertyCommand<Held<T>, T, &Held<T>::value, &Held<T>::setValue, TEST_COMMAND_KEYS["SetHeld"]>;

// Values that hold a NaN never compare equal, so they are compared bit by bit.
template <class T>
bool sameBits(const T& a, const T& b)
{
    // Suits only types whose bytes are the whole value, such as the floating-point types, vectors
    // and rectangle used below. A type that keeps its content behind a pointer would have its
    // pointer compared.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A value that differs from itself (NaN, or a vector or rectangle holding one) sent as bytes:
// undo must still give back what it replaced, and redo set it again.
template <class T>
void expectUndoneAndRedone(const char* name, const QVariant& sent, const T& before)
{
    // Failures inside this helper would all point at the same lines, so the trace adds the name of
    // the case.
    SCOPED_TRACE(name);
    obj::ObjectNode root;
    Held<T> held;
    root.registerReplicatedChild(3, &held);
    // Set directly and before the push, so it is the value that redo must record as the old one.
    held.setValue(before);
    Stack stack;
    stack.setRoot(&root);
    auto* command = new SetHeld<T>(obj::Path(), T{});
    ASSERT_TRUE(readInto(*command, propertyBuffer(obj::Path{3}, [&](auto& b) { return fbs::flatbuffersWriteVariant(b, sent); })));
    stack.push(command);
    ASSERT_EQ(stack.count(), 1);
    // Taken from the object and not from `sent`, since the value may have been converted on the
    // way, as from a double to a float.
    const T set = held.value();
    stack.undo();
    EXPECT_TRUE(sameBits(held.value(), before));
    // Undo compares the current value with the one it set. With plain equality a NaN would look
    // like someone else's edit, and the step would become obsolete and leave the history.
    EXPECT_EQ(stack.count(), 1) << "the step stays in the history";
    stack.redo();
    EXPECT_TRUE(sameBits(held.value(), set));
    // Redo records the old value anew, so a second undo checks that record as well.
    stack.undo();
    EXPECT_TRUE(sameBits(held.value(), before));
    // `held` is destroyed before `root`, being declared later, so it is taken out of the tree
    // while both still exist.
    root.unRegisterReplicatedChild(&held);
}

TEST(PropertyBuffer, NotANumberIsUndoneAndRedoneLikeAnyValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    expectUndoneAndRedone<double>("double", QVariant(nan), 1.5);
    // The setter reports a change here because a NaN is unequal to itself. Otherwise redo would
    // mark the step obsolete and the count of 1 would not hold.
    expectUndoneAndRedone<double>("double over a NaN", QVariant(nan), nan);
    expectUndoneAndRedone<float>("float", QVariant(nanF), 2.5f);
    // Needs a conversion, so the NaN must also pass the check that compares the value converted
    // back with the one sent.
    expectUndoneAndRedone<float>("float from a double", QVariant(nan), 2.5f);
    // One NaN component makes the whole vector unequal to itself, although the other two are
    // ordinary numbers.
    expectUndoneAndRedone<QVector3D>("vector", QVariant(QVector3D(1, nanF, 3)), QVector3D(4, 5, 6));
    expectUndoneAndRedone<QVector2D>("two-component vector", QVariant(QVector2D(nanF, 0)), QVector2D(1, 1));
    expectUndoneAndRedone<QRectF>("rectangle", QVariant(QRectF(0, 0, nan, 2)), QRectF(1, 2, 3, 4));
}

// A 16-bit unsigned property is held as an int: a value read from bytes must fit 16 bits. A
// variant property takes any typed value as it is.
TEST(PropertyBuffer, PortsMustFitSixteenBitsAndVariantsTakeAnyTypedValue)
{
    struct Case {
        const char* name;
        QVariant sent;
        bool accepted;
    };
    // 56565 lies above the signed 16-bit range but fits the unsigned one. 65536 is one past the
    // largest value and would be cut to 0, and -1 would turn into 65535; both are whole ints, so
    // only the range check stops them. 80.5 already fails as an int.
    const Case ports[] = {
        {"56565", QVariant(56565), true},
        {"65536", QVariant(65536), false},
        {"-1", QVariant(-1), false},
        {"80.5", QVariant(80.5), false},
    };
    for (const Case& port : ports) {
        auto command = std::make_unique<SetHeld<unsigned short>>(obj::Path(), 0);
        const bool accepted = readInto(*command, propertyBuffer(obj::Path{3}, [&](auto& b) { return fbs::flatbuffersWriteVariant(b, port.sent); }));
        EXPECT_EQ(accepted, port.accepted) << port.name;
        if (accepted) {
            EXPECT_EQ(command->newValue(), QVariant(port.sent.toInt())) << port.name;
        }
    }

    obj::ObjectNode root;
    Held<QVariant> held;
    root.registerReplicatedChild(3, &held);
    Stack stack;
    stack.setRoot(&root);
    auto* command = new SetHeld<QVariant>(obj::Path(), QVariant());
    ASSERT_TRUE(readInto(*command, propertyBuffer(obj::Path{3}, [](auto& b) {
        return fbs::flatbuffersWriteVariant(b, QVariant(QStringLiteral("cue")));
    })));
    stack.push(command);
    EXPECT_EQ(held.value(), QVariant(QStringLiteral("cue")));
    stack.undo();
    // The property held an invalid variant before the push, and undo has to bring back just that,
    // not an empty string.
    EXPECT_FALSE(held.value().isValid());
    root.unRegisterReplicatedChild(&held);
}

// Every reader, given every truncation and every single-byte change of its own valid buffer,
// refuses or reads without touching memory outside the buffer (AddressSanitizer watches).
TEST(CommandBuffers, EveryTruncationAndSingleByteChangeIsSafe)
{
    for (const auto& kind : kinds()) {
        const std::unique_ptr<Command> written(kind.make());
        const Bytes good = finished(*written);
        std::size_t refused = 0;
        const auto tryRead = [&](const Bytes& bytes) {
            // A new reader for each attempt, so that nothing left by an earlier read affects the
            // next.
            const std::unique_ptr<Command> reader(kind.make());
            // The vector holds exactly the bytes, so that reading past them is caught.
            const auto* table = reader->flatbuffersReadRoot(view(bytes));
            if (!table || !reader->flatbuffersRead(table, 0))
                ++refused;
        };
        for (std::size_t size = 0; size < good.size(); ++size)
            tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        // Checked before the byte changes begin, because those add to the same counter.
        EXPECT_EQ(refused, good.size()) << kind.name << ": every truncation is refused";
        for (std::size_t at = 0; at < good.size(); ++at) {
            // The cast wraps 0xFF + 1 to 0, so the third replacement always differs from the
            // original byte. The first two may equal it and then simply read the good buffer
            // again.
            for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, static_cast<std::uint8_t>(good[at] + 1)}) {
                Bytes changed = good;
                changed[at] = replacement;
                // No result is expected here: a changed byte may lie in a value or in padding and
                // leave a valid buffer. What counts is that the read stays within the bytes.
                tryRead(changed);
            }
        }
    }
}

} // namespace
} // namespace netrep::command::test
