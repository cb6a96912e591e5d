/*
 * Checks which buffers are accepted for reading and what is logged when one is refused for its
 * size, alignment, identifier or by the verifier. The tests build buffers with the generated table
 * functions, copy them into byte vectors, then damage, shorten or shift them. A LogCapture is made
 * just before the call under test, so the log can be compared as a whole with one expected line.
 */
#include "netrep/obj/fbs/Manager_generated.h"
#include "netrep/test/fbs/Branch_generated.h"
#include "replication/obj/Manager.h"
#include "replication/serialization/BufferCheck.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using netrep::Buffer;
using netrep::obj::Manager;
using netrep::test::LogCapture;
namespace objFbs = netrep::obj::fbs;
namespace testFbs = netrep::test::fbs;
using Bytes = std::vector<std::uint8_t>;

// The bytes are copied because the builder frees its own memory when it goes out of scope. The
// builder must already be finished.
Bytes finished(flatbuffers::FlatBufferBuilder& builder)
{
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// A buffer read from storage starts on an 8-byte boundary, as a vector's storage does.
Buffer view(const Bytes& bytes)
{
    return {bytes.data(), bytes.size()};
}

// Builds the complete line with its newline, so comparing it with the captured log also catches an
// extra or missing line.
std::string refusal(const void* reader, std::size_t size, const char* found, const char* expected, const char* why)
{
    return fmt::format("error [{}] Refused a buffer of {} bytes with identifier '{}' (expected '{}') because of {}\n",
        reader, size, found, expected, why);
}

// One more entry than the verifier's former fixed limit of 1,000,000 tables.
TEST(BufferLimits, ATreeOfMoreThanAMillionObjectsVerifies)
{
    constexpr std::uint32_t COUNT = 1000001;
    flatbuffers::FlatBufferBuilder builder(COUNT * 24);
    // One empty vector serves all the entries. It would hold structs, not tables, so it adds
    // nothing to the number of tables the verifier visits.
    const auto noChildren = builder.CreateVectorOfStructs<objFbs::ObjectChild>(nullptr, 0);
    std::vector<flatbuffers::Offset<objFbs::Object>> objects;
    objects.reserve(COUNT);
    for (std::uint32_t id = 1; id <= COUNT; ++id)
        objects.push_back(objFbs::CreateObject(builder, id, 0, noChildren));
    builder.Finish(objFbs::CreateManager(builder, 0, builder.CreateVector(objects)), Manager::flatbuffersIdentifier());
    const Bytes bytes = finished(builder);

    const auto* tree = Manager::flatbuffersReadRoot(view(bytes));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->objects()->size(), COUNT);
}

// A table named from many places is verified once per place: a small buffer can claim more
// table visits than its bytes could hold as distinct tables, and is refused for it.
TEST(BufferLimits, ClaimsBeyondWhatTheSizeCanHoldAreRefusedAndLogged)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto leaf = testFbs::CreateBranch(builder);
    // Children are built before their parent, as FlatBuffers requires. There are three distinct
    // tables, but walking them from the root makes 1 + 40 + 40 * 40 = 1641 visits.
    const auto middle = testFbs::CreateBranch(builder, builder.CreateVector(std::vector<flatbuffers::Offset<testFbs::Branch>>(40, leaf)));
    builder.Finish(
        testFbs::CreateBranch(builder, builder.CreateVector(std::vector<flatbuffers::Offset<testFbs::Branch>>(40, middle))),
        "TBrn");
    const Bytes shared = finished(builder);
    // Guards the premise: if the limit for this size allowed 1641 visits, the refusal below would
    // no longer test the table count.
    ASSERT_LT(netrep::serialization::verifierMaxTables(shared.size()), 1u + 40u + 40u * 40u);

    // The same bytes with a vector's length raised past the end of the buffer.
    Bytes overlong = shared;
    const auto* root = flatbuffers::GetRoot<testFbs::Branch>(overlong.data());
    // A FlatBuffers vector begins with its 32-bit length, so the address of branches() is where
    // the length is stored.
    const auto lengthAt = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(root->branches()) - overlong.data());
    // 16,777,215 entries of 4-byte offsets would need about 67 MB, far more than this buffer has.
    const std::uint32_t claimed = 0x00FFFFFF;
    std::memcpy(overlong.data() + lengthAt, &claimed, sizeof(claimed));

    for (const Bytes* bytes : std::vector<const Bytes*>{&shared, &overlong}) {
        LogCapture log;
        EXPECT_EQ(netrep::serialization::verifiedRoot<testFbs::Branch>(view(*bytes), "TBrn", *netrep::Logger::OBJECT, nullptr),
            nullptr);
        EXPECT_EQ(log.text(), refusal(nullptr, bytes->size(), "TBrn", "TBrn", "the verifier"));
    }
}

TEST(BufferLimits, EveryRefusalSaysWhy)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(objFbs::CreateManager(builder, 0, builder.CreateVector(std::vector<flatbuffers::Offset<objFbs::Object>>{})),
        "Objs");
    const Bytes good = finished(builder);
    Bytes other = good;
    // The identifier fills bytes 4 to 7, right after the 4-byte root offset.
    std::memcpy(other.data() + 4, "Objx", 4);
    // The copy starts one byte into aligned storage, at an odd address. Its content equals `good`,
    // so alignment is the one thing that can be refused.
    Bytes shifted(good.size() + 1);
    std::memcpy(shifted.data() + 1, good.data(), good.size());

    struct Case {
        const char* name;
        Buffer buffer;
        std::string line;
    };
    // The 11-byte case still reports 'Objs' as found, because those bytes include the identifier
    // at 4 to 7, while the case without bytes reports an empty one.
    const std::vector<Case> cases{
        {"no bytes", Buffer{}, refusal(nullptr, 0, "", "Objs", "its size")},
        {"shorter than a frame", Buffer{good.data(), 11}, refusal(nullptr, 11, "Objs", "Objs", "its size")},
        {"misaligned", Buffer{shifted.data() + 1, good.size()}, refusal(nullptr, good.size(), "Objs", "Objs", "its alignment")},
        {"other identifier", view(other), refusal(nullptr, good.size(), "Objx", "Objs", "its identifier")},
    };
    for (const Case& refused : cases) {
        LogCapture log;
        EXPECT_EQ(Manager::flatbuffersReadRoot(refused.buffer), nullptr) << refused.name;
        EXPECT_EQ(log.text(), refused.line) << refused.name;
    }
    // The unaltered buffer is accepted, which ties each refusal above to the change made in its
    // case.
    EXPECT_NE(Manager::flatbuffersReadRoot(view(good)), nullptr);
}

TEST(BufferLimits, ReadingATreeThatDidNotVerifySaysSo)
{
    netrep::test::Node root;
    Manager manager;
    // With a root set, a missing root cannot be what makes the read fail. The null passed below is
    // what flatbuffersReadRoot returns for a refused buffer.
    manager.setRoot(&root);
    LogCapture log;
    EXPECT_FALSE(manager.flatbuffersRead(nullptr, 0));
    EXPECT_EQ(log.text(), fmt::format("error [{}] Fail to read manager flatbuffers from a buffer that did not verify\n",
                              static_cast<const void*>(&manager)));
}

} // namespace
