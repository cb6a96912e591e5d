/*
 * Keeps the list of block kinds in one place and derives from it the mapping from a root table to
 * its entry type. The lists are macros that apply a given macro X to one name after another, so
 * that code elsewhere, such as the switches in RecordRecovery.cpp, can generate a case per kind.
 * The data list leaves out RecordMeta, the index, for code that must treat it apart.
 */
#pragma once

#include "lumivexio/Schema.h"

namespace lumivexio {

// The kinds of block besides the index, by the name of their root table.
#define LUMIVEXIO_FOR_EACH_DATA_KIND(X)                                                            \
    X(Device)                                                                                      \
    X(DeviceFrame)                                                                                 \
    X(ImuBeacon)                                                                                   \
    X(ActionArea)                                                                                  \
    X(AnnotatedTrackerMeasure)                                                                     \
    X(AnnotatedTrackerMeta)                                                                        \
    X(DepthMapFrame)                                                                               \
    X(CameraFrame)                                                                                 \
    X(CameraFrameMask)                                                                             \
    X(AnnotatedTrackerSegmentation)                                                                \
    X(UwbTagMeta)                                                                                  \
    X(UwbTagMeasure)                                                                               \
    X(UwbSystemMeta)                                                                               \
    X(UwbAnchorMeta)                                                                               \
    X(UwbAnchorMeasure)                                                                            \
    X(DebugReport)

// All seventeen kinds.
#define LUMIVEXIO_FOR_EACH_RECORD_KIND(X) X(RecordMeta) LUMIVEXIO_FOR_EACH_DATA_KIND(X)

// The entry type that marks a block of root table `Table`.
template <class Table>
struct RecordKind;

// Each name has to exist both as a table in v1 and as an enumerator of RecordEntryType, or this
// doesn't compile. The closing semicolon belongs to the macro because the lists put no separator
// between their elements.
#define LUMIVEXIO_RECORD_KIND(Name)                                                                \
    template <>                                                                                    \
    struct RecordKind<v1::Name> {                                                                  \
        static constexpr v1::RecordEntryType type = v1::RecordEntryType::Name;                     \
    };
// Expands to one specialisation per kind, so RecordKind<v1::Device>::type is
// RecordEntryType::Device. The primary template has no definition: asking for another type, the
// object form DeviceT included, is a compile error.
LUMIVEXIO_FOR_EACH_RECORD_KIND(LUMIVEXIO_RECORD_KIND)
#undef LUMIVEXIO_RECORD_KIND

} // namespace lumivexio
