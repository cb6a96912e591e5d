#pragma once

// Every table of the record schema, and the short name the library uses for its namespace.
#include "bapi/lumivexio/v1/ActionArea_generated.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerMeasure_generated.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerMeta_generated.h"
#include "bapi/lumivexio/v1/AnnotatedTrackerSegmentation_generated.h"
#include "bapi/lumivexio/v1/CameraFrameMask_generated.h"
#include "bapi/lumivexio/v1/CameraFrame_generated.h"
#include "bapi/lumivexio/v1/DebugReport_generated.h"
#include "bapi/lumivexio/v1/DepthMapFrame_generated.h"
#include "bapi/lumivexio/v1/DeviceFrame_generated.h"
#include "bapi/lumivexio/v1/Device_generated.h"
#include "bapi/lumivexio/v1/ImuBeacon_generated.h"
#include "bapi/lumivexio/v1/RecordMeta_generated.h"
#include "bapi/lumivexio/v1/UwbAnchorMeasure_generated.h"
#include "bapi/lumivexio/v1/UwbAnchorMeta_generated.h"
#include "bapi/lumivexio/v1/UwbSystemMeta_generated.h"
#include "bapi/lumivexio/v1/UwbTagMeasure_generated.h"
#include "bapi/lumivexio/v1/UwbTagMeta_generated.h"

namespace lumivexio {
namespace v1 = ::bapi::lumivexio::v1;
} // namespace lumivexio
