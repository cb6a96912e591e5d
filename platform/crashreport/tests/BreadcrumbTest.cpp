/*
 * Checks the size limits of breadcrumbs and event messages, and that the ring gives the same text
 * in memory as through a file descriptor. The JSON is parsed back, so a cut that broke its syntax
 * would show as missing fields.
 */
#include "platform/crashreport/BreadcrumbRing.h"
#include "platform/crashreport/EventJson.h"
#include "platform/crashreport/Options.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>

namespace crashreport {
namespace {

TEST(Breadcrumb, AnyMessageIsShortenedToFitOneSlot)
{
    const std::string longName(500, 'n');
    struct Case {
        const char* label;
        std::string message;
    };
    for (const Case& c : {Case{"plain", std::string(5000, 'a')}, Case{"escaped", std::string(5000, '\x01')},
             Case{"multibyte", [] {
                  std::string s;
                  for (int i = 0; i < 3000; ++i)
                      s += "\xE2\x82\xAC";
                  return s;
              }()}}) {
        SCOPED_TRACE(c.label);
        const QByteArray json = EventJson::breadcrumb(longName, longName, longName, c.message, BreadcrumbRing::SLOT_BYTES);
        EXPECT_LE(static_cast<std::size_t>(json.size()), BreadcrumbRing::SLOT_BYTES);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        const QString message = object["message"].toString();
        EXPECT_FALSE(message.isEmpty());
        // The shortened message has to be a true prefix: half a character at the cut would decode
        // to something else and fail here.
        EXPECT_TRUE(QString::fromStdString(c.message).startsWith(message));
        EXPECT_EQ(object["category"].toString().size(), EventJson::MAX_BREADCRUMB_NAME_CHARS);
    }
}

TEST(EventJson, AnEventMessageIsClipped)
{
    Options options;
    const QByteArray event = EventJson::openMessageEvent(
        EventJson::newEventId(), "error", "tesmir", std::string(100000, 'm'), options);
    // The event comes back without its closing brace, which has to be added before it parses.
    const QJsonObject object = QJsonDocument::fromJson(event + '}').object();
    EXPECT_EQ(object["message"]["formatted"].toString().size(), EventJson::MAX_MESSAGE_CHARS);
}

// What a signal handler writes is what an event carries.
TEST(BreadcrumbRing, TheSignalSafeWriteMatchesTheJoinedTextAndKeepsTheNewest)
{
    auto ring = std::make_unique<BreadcrumbRing>();
    // An entry one byte over the slot size is refused and leaves the ring empty.
    EXPECT_FALSE(ring->add(QByteArray(BreadcrumbRing::SLOT_BYTES + 1, 'x')));
    EXPECT_EQ(ring->joined(), QByteArray());
    // Of the entries 0 to 129 the oldest 30 are expected to be gone, which leaves the newest 100,
    // from 30 on, in order.
    for (int i = 0; i < 130; ++i)
        ASSERT_TRUE(ring->add("{\"n\":" + QByteArray::number(i) + "}"));
    const QByteArray joined = ring->joined();
    EXPECT_TRUE(joined.startsWith("{\"n\":30},{\"n\":31}"));
    EXPECT_TRUE(joined.endsWith(",{\"n\":129}"));

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ring->writeTo(file.handle());
    // Writing through the descriptor moved the file's position, so reading starts over from the
    // beginning.
    file.seek(0);
    EXPECT_EQ(file.readAll(), joined);

    ring->clear();
    EXPECT_EQ(ring->joined(), QByteArray());
}

} // namespace
} // namespace crashreport
