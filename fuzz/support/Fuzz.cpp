/*
 * Ends the run by abort when a check fails, drains Qt's posted events, and moves bytes into
 * aligned storage and out of a FlatBuffers builder.
 */
#include "fuzz/support/Fuzz.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstring>

namespace tesmir::fuzz {

void runPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    // The call above leaves deferred deletions queued when no event loop is running, so they are
    // asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void requireEqual(const std::string& expected, const std::string& actual, const char* what)
{
    // Printed as C strings, so the output stops at a zero byte; the comparison covers the full
    // length.
    if (expected != actual)
        std::fprintf(stderr, "expected:\n%s\nactual:\n%s\n", expected.c_str(), actual.c_str());
    require(expected == actual, what);
}

AlignedBytes::AlignedBytes(const std::uint8_t* data, std::size_t size)
    : _words((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t))
    , _size(size)
{
    if (size != 0)
        std::memcpy(_words.data(), data, size);
}

Bytes finished(flatbuffers::FlatBufferBuilder& builder, flatbuffers::uoffset_t root, const char* identifier)
{
    if (root == 0)
        return {};
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(root), identifier);
    // Copied before Clear, which invalidates the builder's buffer.
    Bytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    builder.Clear();
    return bytes;
}

} // namespace tesmir::fuzz
