#include "model/OscName.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

QString named(const char16_t* units, int size) { return QString(reinterpret_cast<const QChar*>(units), size); }

// Names one address part stands for: those of one OSC form are one name to the protocol.
TEST(OscName, NamesOfOneFormShareIt)
{
    const std::vector<std::pair<QStringList, QString>> groups = {
        {{QStringLiteral("Tesmir OSC"), QStringLiteral("Tesmir  OSC"), QStringLiteral("Tesmir_OSC"),
             QStringLiteral(" tesmir osc "), QStringLiteral("TESMIR\tosc")},
            QStringLiteral("tesmir_osc")},
        {{QStringLiteral("Lead"), QStringLiteral("lead"), QStringLiteral(" LEAD")}, QStringLiteral("lead")},
    };
    for (const auto& [names, form] : groups) {
        for (const QString& name : names) {
            EXPECT_EQ(OscName::canonical(name, Qt::CaseInsensitive), form) << name.toStdString();
            EXPECT_FALSE(OscName::isBlank(name));
        }
    }
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral(" \t\n ")}) {
        EXPECT_TRUE(OscName::isBlank(blank)) << blank.toStdString();
        EXPECT_EQ(OscName::escape(blank), QString());
    }
    EXPECT_FALSE(OscName::isBlank(QStringLiteral("_")));
}

// Whatever a name holds, the address part it is sent as reads back as its form, whose own form it
// is, and no two forms are sent alike: a NUL, a byte order mark and a lone surrogate (before a
// letter, whose case it must not take) included.
TEST(OscName, EveryNameSentReadsBackAsItself)
{
    static const char16_t nul[] = {u'a', 0, u'b'};
    static const char16_t nulOnly[] = {0};
    static const char16_t high[] = {0xD800};
    static const char16_t low[] = {u'a', 0xDC00, u'b'};
    static const char16_t reversed[] = {0xDC00, 0xD800};
    static const char16_t highBeforeBom[] = {0xDBFF, 0xFEFF};
    static const char16_t highBeforeLetter[] = {u'D', u'e', u's', u'k', u' ', 0xD800, u'B'};
    static const char16_t highAtEnd[] = {u'A', 0xDBFF};
    const QStringList names = {named(nul, 3), named(nulOnly, 1), QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFF"),
        QStringLiteral("a\uFEFF"), named(high, 1), named(low, 3), named(reversed, 2), named(highBeforeBom, 2),
        QStringLiteral("\U0001F3AD Mask"), QStringLiteral("\uFFFD"), QStringLiteral("?"), QStringLiteral("a"),
        QStringLiteral("%41"), QStringLiteral("50%"), QStringLiteral("Front Stage/Left"), QStringLiteral("Zo\u00e9"),
        QStringLiteral("\u00c9CRAN"), QStringLiteral("[x]{y}#*,?"), named(highBeforeLetter, 7), named(highAtEnd, 2)};
    QSet<QString> parts;
    for (const QString& name : names) {
        const QString part = OscName::escape(name);
        SCOPED_TRACE(part.toStdString());
        for (const QChar c : part)
            EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringLiteral("#*,/?[]{}").contains(c));
        const QString form = OscName::canonical(name, Qt::CaseInsensitive);
        EXPECT_EQ(OscName::unescape(part), form);
        // The dispatcher compares the forms of what it reads and of the object's name.
        EXPECT_EQ(OscName::canonical(form, Qt::CaseInsensitive), form);
        parts.insert(part);
    }
    EXPECT_EQ(parts.size(), names.size()) << "each name its own part";
}

// What a sender writes by hand: bytes that are no UTF-8 read as U+FFFD each, never as another
// character; a '%' without two hex digits stays.
TEST(OscName, BytesOutsideUtf8ReadAsReplacements)
{
    const QString r(QChar::ReplacementCharacter);
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("%FF"), r},
        {QStringLiteral("a%C0%80b"), QLatin1Char('a') + r + r + QLatin1Char('b')},
        {QStringLiteral("%F8%90%80%80"), r + r + r + r},
        {QStringLiteral("%E2%82"), r + r},
        {QStringLiteral("%E2%82%AC"), QStringLiteral("\u20AC")},
        {QStringLiteral("%ED%A0%80%ED%B0%80"), QStringLiteral("\U00010000")},
        {QStringLiteral("50%"), QStringLiteral("50%")},
        {QStringLiteral("%4g%41"), QStringLiteral("%4gA")},
        {QStringLiteral("\u00e9%41"), QStringLiteral("\u00e9A")},
    };
    for (const auto& [part, name] : cases)
        EXPECT_EQ(OscName::unescape(part), name) << part.toStdString();
}

} // namespace
} // namespace tesmir
