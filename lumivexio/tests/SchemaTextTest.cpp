/*
 * Feeds the schema texts built into the program to a single FlatBuffers parser, one after another,
 * and checks that they parse and that their root types match their paths. The table gives the
 * order, and the parser carries the types of earlier texts over to later ones, so a text in the
 * wrong place breaks the load.
 */
#include "bapi/lumivexio/v1/ActionAreaRc.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerMeasureRc.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerMetaRc.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerSegmentationRc.h"
#include "bapi/lumivexio/v1/CameraFrameMaskRc.h"
#include "bapi/lumivexio/v1/CameraFrameRc.h"
#include "bapi/lumivexio/v1/CameraRc.h"
#include "bapi/lumivexio/v1/DebugReportRc.h"
#include "bapi/lumivexio/v1/DepthMapFrameRc.h"
#include "bapi/lumivexio/v1/DeviceRc.h"
#include "bapi/lumivexio/v1/HelpersRc.h"
#include "bapi/lumivexio/v1/ImuBeaconRc.h"
#include "bapi/lumivexio/v1/StereoCameraMatrixRc.h"
#include "bapi/lumivexio/v1/UwbAnchorMeasureRc.h"
#include "bapi/lumivexio/v1/UwbAnchorMetaRc.h"
#include "bapi/lumivexio/v1/UwbSystemMetaRc.h"
#include "bapi/lumivexio/v1/UwbTagMeasureRc.h"
#include "bapi/lumivexio/v1/UwbTagMetaRc.h"

#include <flatbuffers/idl.h>

#include <gtest/gtest.h>

#include <string>

namespace lumivexio::test {
namespace {

namespace v1 = bapi::lumivexio::v1;

// The member order matters, since the test unpacks this as path, then text.
struct Text {
    const char* path;
    const char* text;
};

// Includes before includers.
#define LUMIVEXIO_TEXT(Name) Text{ v1::Name##Rc::path(), v1::Name##Rc::data() },
// The macro supplies the comma after each entry, so the list has none of its own. A new schema
// goes after everything it includes.
const Text texts[] = { LUMIVEXIO_TEXT(Helpers) LUMIVEXIO_TEXT(Camera) LUMIVEXIO_TEXT(StereoCameraMatrix)
        LUMIVEXIO_TEXT(Device) LUMIVEXIO_TEXT(CameraFrame) LUMIVEXIO_TEXT(DepthMapFrame)
            LUMIVEXIO_TEXT(CameraFrameMask) LUMIVEXIO_TEXT(ImuBeacon) LUMIVEXIO_TEXT(ActionArea)
                LUMIVEXIO_TEXT(AnnotatedTrackerMeta) LUMIVEXIO_TEXT(AnnotatedTrackerMeasure)
                    LUMIVEXIO_TEXT(AnnotatedTrackerSegmentation) LUMIVEXIO_TEXT(UwbTagMeasure)
                        LUMIVEXIO_TEXT(UwbTagMeta) LUMIVEXIO_TEXT(UwbSystemMeta) LUMIVEXIO_TEXT(UwbAnchorMeasure)
                            LUMIVEXIO_TEXT(UwbAnchorMeta) LUMIVEXIO_TEXT(DebugReport) };
#undef LUMIVEXIO_TEXT

// The JSON bridge loads the kept texts into one parser, each under its path, with no file on
// disk: every include must be among the texts before it.
TEST(RecordSchemaTexts, TheKeptTextsLoadAsOnePackWithoutFiles)
{
    flatbuffers::Parser parser;
    for (const auto& [path, text] : texts) {
        SCOPED_TRACE(path);
        // Null means no include directories to search. The loop stops at the first failure, as
        // later texts may need the types of this one.
        ASSERT_TRUE(parser.Parse(text, nullptr, path)) << parser.error_;
        // Helpers is the one text not held to the root type rule.
        if (std::string(path) != "bapi/lumivexio/v1/Helpers.fbs") {
            // Must stop the test when null, because the next line reads the name through it. A
            // root type Camera, for example, belongs to bapi/lumivexio/v1/Camera.fbs.
            ASSERT_NE(parser.root_struct_def_, nullptr);
            EXPECT_EQ("bapi/lumivexio/v1/" + parser.root_struct_def_->name + ".fbs", path);
        }
    }
}

} // namespace
} // namespace lumivexio::test
