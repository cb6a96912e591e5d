// The plain local setters of the view models' items, and the reference that follows one camera
// of the pose keypoint models.
#include "ui/ActionEditorViewToolEntryModel.h"
#include "ui/ChatModelEntry.h"
#include "ui/Detection2DCameraModel.h"
#include "ui/Detection2DEntryModel.h"
#include "ui/Detection3DCameraModel.h"
#include "ui/Detection3DEntryModel.h"
#include "ui/EnumPropertyElement.h"
#include "ui/FlatLumivexCameraModelEntry.h"
#include "ui/KeypointCameraModelReference.h"
#include "ui/ModuleInfoModelEntry.h"
#include "ui/ShowExplorerCategoryModel.h"
#include "ui/Track2DCameraModel.h"
#include "ui/Track2DEntryModel.h"
#include "ui/ViewCategoryModel.h"
#include "ui/ViewDescriptionModel.h"
#include "ui/WayfellModel.h"

#include "common/testing/SetterRule.h"
#include "engines/vorn/KeypointInfoModelEntry.h"
#include "engines/vorn/KeypointJointModelEntry.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelList.h"
#include "model/logs/LogEntryModelListList.h"

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tesmir {
namespace {

using common::testing::setterRow;
using common::testing::SetterRow;

// One item class with the rows of its plain setters.
struct ItemSetters {
    // A factory rather than an object: the items stand in an initializer list, whose elements are
    // copied into the vector, and a unique_ptr member would forbid that copy.
    std::function<std::unique_ptr<QObject>()> make;
    // Applied in this order to one and the same object, so a later row meets the values that
    // earlier rows have left.
    std::vector<SetterRow> rows;
};

// C appears in no parameter and cannot be deduced, so each call names the class. It has to be
// default constructible and derive from QObject.
template <class C>
ItemSetters itemSettersOf(std::vector<SetterRow> rows)
{
    // The unique_ptr<C> converts to unique_ptr<QObject>; deleting through the base is fine because
    // QObject's destructor is virtual.
    return {[] { return std::make_unique<C>(); }, std::move(rows)};
}

TEST(ViewModelItems, PlainSettersStoreSignalAndNeverMark)
{
    // Each row pairs a property name with the setter that writes it. To cover a further plain
    // setter, add a row to its class; to cover a further class, add an itemSettersOf() entry. The
    // loop below needs no change.
    const std::vector<ItemSetters> items = {
        itemSettersOf<Detection2DEntryModel>({setterRow("detectionUid", &Detection2DEntryModel::setDetectionUid),
            setterRow("detectionClassUid", &Detection2DEntryModel::setDetectionClassUid),
            setterRow("confidence", &Detection2DEntryModel::setConfidence)}),
        itemSettersOf<Detection2DCameraModel>({setterRow("deviceUid", &Detection2DCameraModel::setDeviceUid),
            setterRow("cameraUid", &Detection2DCameraModel::setCameraUid)}),
        itemSettersOf<Track2DEntryModel>({setterRow("trackUid", &Track2DEntryModel::setTrackUid),
            setterRow("classUid", &Track2DEntryModel::setClassUid),
            setterRow("confidence", &Track2DEntryModel::setConfidence)}),
        itemSettersOf<Track2DCameraModel>({setterRow("deviceUid", &Track2DCameraModel::setDeviceUid),
            setterRow("cameraUid", &Track2DCameraModel::setCameraUid)}),
        itemSettersOf<Detection3DEntryModel>({setterRow("detectionUid", &Detection3DEntryModel::setDetectionUid),
            setterRow("classUid", &Detection3DEntryModel::setClassUid),
            setterRow("confidence", &Detection3DEntryModel::setConfidence),
            setterRow("bboxX", &Detection3DEntryModel::setBboxX), setterRow("bboxY", &Detection3DEntryModel::setBboxY),
            setterRow("bboxZ", &Detection3DEntryModel::setBboxZ),
            setterRow("bboxWidth", &Detection3DEntryModel::setBboxWidth),
            setterRow("bboxDepth", &Detection3DEntryModel::setBboxDepth),
            setterRow("bboxHeight", &Detection3DEntryModel::setBboxHeight)}),
        itemSettersOf<Detection3DCameraModel>({setterRow("deviceUid", &Detection3DCameraModel::setDeviceUid),
            setterRow("monoCameraUid", &Detection3DCameraModel::setMonoCameraUid),
            setterRow("leftCameraUid", &Detection3DCameraModel::setLeftCameraUid),
            setterRow("rightCameraUid", &Detection3DCameraModel::setRightCameraUid)}),
        itemSettersOf<KeypointModel>({setterRow("classId", &KeypointModel::setClassId)}),
        itemSettersOf<KeypointCameraModel>({setterRow("deviceUid", &KeypointCameraModel::setDeviceUid),
            setterRow("cameraUid", &KeypointCameraModel::setCameraUid)}),
        itemSettersOf<KeypointInfoModelEntry>({setterRow("name", &KeypointInfoModelEntry::setName),
            setterRow("color", &KeypointInfoModelEntry::setColor)}),
        itemSettersOf<KeypointJointModelEntry>({setterRow("fromKeypoint", &KeypointJointModelEntry::setFromKeypoint),
            setterRow("toKeypoint", &KeypointJointModelEntry::setToKeypoint),
            setterRow("color", &KeypointJointModelEntry::setColor)}),
        itemSettersOf<FlatLumivexCameraModelEntry>({setterRow("deviceName", &FlatLumivexCameraModelEntry::setDeviceName),
            setterRow("cameraName", &FlatLumivexCameraModelEntry::setCameraName),
            setterRow("deviceUid", &FlatLumivexCameraModelEntry::setDeviceUid),
            setterRow("cameraUid", &FlatLumivexCameraModelEntry::setCameraUid)}),
        itemSettersOf<ChatModelEntry>({setterRow("user", &ChatModelEntry::setUser),
            setterRow("message", &ChatModelEntry::setMessage),
            setterRow("errorMessage", &ChatModelEntry::setErrorMessage),
            setterRow("userAborted", &ChatModelEntry::setUserAborted)}),
        itemSettersOf<WayfellModel>({setterRow("isStreaming", &WayfellModel::setIsStreaming),
            setterRow("errorMessage", &WayfellModel::setErrorMessage),
            setterRow("hostToConfirm", &WayfellModel::setHostToConfirm)}),
        itemSettersOf<ViewDescriptionModel>({setterRow("name", &ViewDescriptionModel::setName),
            setterRow("icon", &ViewDescriptionModel::setIcon), setterRow("viewId", &ViewDescriptionModel::setViewId),
            setterRow("isBeta", &ViewDescriptionModel::setIsBeta)}),
        itemSettersOf<ViewCategoryModel>({setterRow("name", &ViewCategoryModel::setName)}),
        itemSettersOf<ShowExplorerCategoryModel>({setterRow("name", &ShowExplorerCategoryModel::setName),
            setterRow("icon", &ShowExplorerCategoryModel::setIcon),
            setterRow("category", &ShowExplorerCategoryModel::setCategory),
            setterRow("dev", &ShowExplorerCategoryModel::setDev)}),
        itemSettersOf<EnumPropertyElement>({setterRow("name", &EnumPropertyElement::setName),
            setterRow("description", &EnumPropertyElement::setDescription),
            setterRow("value", &EnumPropertyElement::setValue), setterRow("icon", &EnumPropertyElement::setIcon),
            setterRow("iconColor", &EnumPropertyElement::setIconColor)}),
        itemSettersOf<ModuleInfoModelEntry>({setterRow("image", &ModuleInfoModelEntry::setImage),
            setterRow("name", &ModuleInfoModelEntry::setName),
            setterRow("description", &ModuleInfoModelEntry::setDescription),
            setterRow("uid", &ModuleInfoModelEntry::setUid), setterRow("builtIn", &ModuleInfoModelEntry::setBuiltIn)}),
        itemSettersOf<ActionEditorViewToolEntryModel>({setterRow("uid", &ActionEditorViewToolEntryModel::setUid),
            setterRow("text", &ActionEditorViewToolEntryModel::setText)}),
        itemSettersOf<LogEntryModel>({setterRow("maxLogCount", &LogEntryModel::setMaxLogCount)}),
        itemSettersOf<LogEntryModelList>({setterRow("maxLogCount", &LogEntryModelList::setMaxLogCount)}),
        itemSettersOf<LogEntryModelListList>({setterRow("maxLogCount", &LogEntryModelListList::setMaxLogCount)}),
    };
    for (const ItemSetters& item : items) {
        // Created only when its turn comes and destroyed at the end of the pass, so no state
        // carries over from one class to the next.
        const std::unique_ptr<QObject> object = item.make();
        // Several classes share row names such as "name" or "deviceUid"; the trace adds the class
        // to a failure reported from inside the shared helper.
        SCOPED_TRACE(object->metaObject()->className());
        for (const SetterRow& row : item.rows)
            common::testing::expectSetterRule(*object, row);
    }
}

// Walks the meta-object instead of a list of names, so a property added to one of these classes is
// checked without touching the test.
TEST(ViewModelItems, CatalogueItemsStartEmpty)
{
    // Filled with push_back, since an initializer list would have to copy the unique_ptrs.
    std::vector<std::unique_ptr<QObject>> items;
    items.push_back(std::make_unique<ViewDescriptionModel>());
    items.push_back(std::make_unique<ShowExplorerCategoryModel>());
    items.push_back(std::make_unique<EnumPropertyElement>());
    for (const auto& item : items) {
        const QMetaObject* meta = item->metaObject();
        // Starts behind QObject's own properties, which skips objectName; those declared by a
        // class between QObject and the item are still included.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(item.get());
            // A QVariant built from a type and a null pointer holds that type's default value,
            // such as 0, false or an empty string. One comparison therefore serves every property
            // type, and the message names the property because the loop hides it.
            EXPECT_EQ(value, QVariant(value.userType(), nullptr)) << meta->className() << "::" << meta->property(i).name();
        }
    }
}

// A camera of the pose keypoint models.
KeypointCameraModel* keypointCamera(int device, int camera)
{
    // Has no parent when returned; each caller passes it on to append(). Both keys are set before
    // that, so a reference can already match the camera at its insertion.
    auto* model = new KeypointCameraModel;
    model->setDeviceUid(device);
    model->setCameraUid(camera);
    return model;
}

TEST(KeypointCameraModelReferenceTest, FollowsTheCameraOfItsKeys)
{
    KeypointCamerasModel cameras;
    // Checks the rows signalled by the appends and removals below, and aborts on an inconsistency.
    QAbstractItemModelTester tester(&cameras, QAbstractItemModelTester::FailureReportingMode::Fatal);
    KeypointCameraModelReference reference;
    // The keys come before the model here, and the model is still empty, so the reference starts
    // with nothing to find.
    reference.setDeviceUid(3);
    reference.setCameraUid(1);
    EXPECT_TRUE(reference.setModel(&cameras));
    EXPECT_EQ(reference.ref(), nullptr);

    // The camera uid matches but the device uid does not; both keys have to agree.
    cameras.append(keypointCamera(2, 1));
    EXPECT_EQ(reference.ref(), nullptr);
    KeypointCameraModel* first = keypointCamera(3, 1);
    cameras.append(first);
    EXPECT_EQ(reference.ref(), first) << "found at the insertion";
    // A second camera with equal keys: duplicates are allowed in the list, and the next checks
    // settle which of them is followed.
    KeypointCameraModel* second = keypointCamera(3, 1);
    cameras.append(second);
    EXPECT_EQ(reference.ref(), second) << "an inserted match always takes over";

    // Attached only now, so the changes of reference made above are not counted.
    QSignalSpy refChanged(&reference, &AbstractListReference::refChanged);
    // Writing the key it already has returns false and triggers no new look-up, so the later
    // duplicate stays the target.
    EXPECT_FALSE(reference.setCameraUid(1));
    EXPECT_EQ(refChanged.count(), 0);
    // No camera has the keys (3, 2), so the target is dropped. Going back to 1 searches the list
    // from its start and finds the first camera, although the second was followed before.
    reference.setCameraUid(2);
    EXPECT_EQ(reference.ref(), nullptr);
    reference.setCameraUid(1);
    EXPECT_EQ(reference.ref(), first) << "a look-up takes the earlier in list order";
    // Removed by pointer; `second` is not used again after this, nor `first` after its own
    // removal.
    cameras.remove(second);
    EXPECT_EQ(reference.ref(), first) << "another row leaving changes nothing";
    // This time the followed row itself leaves, and no other camera with the keys (3, 1) remains
    // to replace it.
    cameras.remove(first);
    EXPECT_EQ(reference.ref(), nullptr);

    // Gives the reference a target again. Without one, letting the model go would change nothing
    // and the single refChanged expected below would not come.
    cameras.append(keypointCamera(3, 1));
    // The same model again is no change, so the setter returns false.
    EXPECT_FALSE(reference.setModel(&cameras));
    QSignalSpy modelChanged(&reference, &AbstractListReference::modelChanged);
    // Drops the signals counted during the key changes and removals, so that only those of
    // setModel(nullptr) are left to count.
    refChanged.clear();
    EXPECT_TRUE(reference.setModel(nullptr));
    EXPECT_EQ(reference.ref(), nullptr);
    // One signal for the lost target and one for the lost model, neither repeated.
    EXPECT_EQ(refChanged.count(), 1);
    EXPECT_EQ(modelChanged.count(), 1);
    // Its keys match those still set on the reference, so a connection left over from the old
    // model would show up as a target here.
    cameras.append(keypointCamera(3, 1));
    EXPECT_EQ(reference.ref(), nullptr) << "a model let go notifies no more";
}

} // namespace
} // namespace tesmir
