/*
 * A table of texts, each with a length limit and the excerpt expected for it: escapes for line
 * breaks, replacement characters for controls, and a note of how much was cut.
 */
#include "common/qt/PrintableExcerpt.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableExcerpt, ShowsOutsideTextBoundedAndPrintable)
{
    const struct {
        const char* name;
        QString text;
        // Counted in UTF-16 units. The emoji after "a" takes two, so a limit of 2 would split it:
        // "a" alone stays and 2 are reported as following. The ellipsis and the note come on top
        // of the limit.
        int max;
        QString expected;
    } cases[] = {
        {"short text as it is", QStringLiteral("tags: []"), 20, QStringLiteral("tags: []")},
        {"line breaks and tabs written out", QStringLiteral("a:\r\n\tb"), 20, QStringLiteral("a:\\r\\n\\tb")},
        {"Unicode line and paragraph separators written out", QString::fromUtf8("a\u2028b\u2029c"), 20,
            QStringLiteral("a\\u2028b\\u2029c")},
        {"controls replaced", QString::fromUtf8("x\x01\x1b[2Jy", 7), 20, QString::fromUtf8("x\xef\xbf\xbd\xef\xbf\xbd[2Jy")},
        {"invalid bytes replaced", QString::fromUtf8("\xff\xfe", 2), 20, QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd")},
        {"cut with the count that follows", QStringLiteral("abcdefghij"), 4, QStringLiteral("abcd… (6 more characters)")},
        {"never half a pair", QString::fromUtf8("a\xf0\x9f\x98\x80"), 2, QStringLiteral("a… (2 more characters)")},
        {"nothing asked", QStringLiteral("abc"), 0, QStringLiteral("… (3 more characters)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::qt::printableExcerpt(c.text, c.max), c.expected) << c.name;
}

} // namespace
