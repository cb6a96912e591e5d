/*
 * Checks the two things callers of the list rely on: the role numbers under which a record's
 * properties are exposed, and lookup by uid.
 */
#include "net/session/ApplicationList.h"

#include <gtest/gtest.h>

namespace netsession {
namespace {

TEST(ApplicationList, OneRolePerRecordPropertyInDeclarationOrder)
{
    ApplicationList list;
    const char* names[] = {"qtObject", "objectName", "appName", "sessionName", "version", "priority", "metaData",
        "hostName", "uid", "buildCpuArchitecture", "currentCpuArchitecture", "kernelType", "kernelVersion",
        "machineHostName", "machineUniqueId", "productType", "productVersion", "state", "allowMaster"};
    const auto roles = list.roleNames();
    ASSERT_EQ(roles.size(), 19);
    // Qt::UserRole is 256, so qtObject has role 256 and allowMaster, the nineteenth name, 274.
    // Moving a property in the declaration shifts the roles after it.
    int role = 256;
    for (const char* name : names)
        EXPECT_EQ(roles.value(role++), QByteArray(name)) << role - 1;
}

TEST(ApplicationList, LookupByUidIsExactAndFindsTheFirst)
{
    ApplicationList list;
    auto* first = new Application;
    first->setUid(QStringLiteral("{abc}"));
    auto* second = new Application;
    // The list accepts a duplicate uid; lookup returns the entry appended first.
    second->setUid(QStringLiteral("{abc}"));
    list.append(first);
    list.append(second);
    EXPECT_EQ(list.getApplicationFromUid(QStringLiteral("{abc}")), first);
    EXPECT_EQ(list.getApplicationFromUid(QStringLiteral("{ABC}")), nullptr);
    EXPECT_EQ(list.getApplicationFromUid(QString()), nullptr);
}

} // namespace
} // namespace netsession
