/*
 * Builds the root of the fuzzing model and gives it fixed content. The constructor registers the
 * three member lists under their uids, and fill appends to those same lists, nesting leaves in
 * folders and addresses in an interface. Calling fill again appends a second set, since it clears
 * nothing.
 */
#include "fuzz/support/Document.h"

#include <QColor>
#include <QRectF>
#include <QVector3D>

namespace tesmir::fuzz {

Document::Document()
{
    registerPersistentChild(INTERFACES_UID, &interfaces);
    registerPersistentChild(FOLDERS_UID, &folders);
    registerPersistentChild(LEAVES_UID, &leaves);
}

Document::~Document()
{
    // Runs while the member lists still exist; they are destroyed after this body.
    forceDisconnectFromObserverDestructor();
}

void Document::fill()
{
    for (int i = 1; i <= 3; ++i) {
        folders.append([i](Folder* folder) {
            folder->setName(QStringLiteral("folder %1").arg(i));
            folder->setWeight(10 * i);
            folder->setRatio(0.25 * i);
            folder->setEnabled(i % 2 == 1);
            // The cast comes before the shift because folder 2 shifts by 40 and folder 3 by 60,
            // too far for a 32-bit int.
            folder->setCount(qlonglong(1) << (20 * i));
            folder->setColour(QColor::fromHsv(40 * i, 200, 100));
            folder->setPosition(QVector3D(float(i), -1.5f, 2.0f));
            folder->setArea(QRectF(i, 2 * i, 3.5, 4.5));
            for (int j = 1; j <= i; ++j)
                folder->leaves().append([i, j](Leaf* leaf) {
                    leaf->setName(QStringLiteral("leaf %1.%2").arg(i).arg(j));
                    leaf->setWeight(i * j);
                });
        });
    }
    leaves.append([](Leaf* leaf) { leaf->setName(QStringLiteral("loose")); });
    interfaces.append([](netiface::Interface* iface) {
        iface->setName(QStringLiteral("eth0"));
        iface->setType(3);
        iface->setHardwareAddress(QStringLiteral("02:00:00:00:00:01"));
        iface->setMaximumTransmissionUnit(1500);
        iface->setIsUp(true);
        iface->setPresent(true);
        for (const auto* ip : {"192.168.1.20", "fe80::1"})
            iface->addresses()->append([ip](netiface::Address* address) {
                address->setIp(QString::fromLatin1(ip));
                address->setMask(ip[0] == 'f' ? 64 : 24);
                address->setPresent(true);
            });
    });
}

} // namespace tesmir::fuzz
