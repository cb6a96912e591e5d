#include "sensors/nmeaparserpp/Checksum.h"
#include "sensors/nmeaparserpp/Parser.h"
#include "sensors/nmeaparserpp/Sentence.h"
#include "sensors/nmeaparserpp/Version.h"

#include <gtest/gtest.h>

using nmeaparserpp::Sentence;

namespace {

TEST(Sentence, RendersWithAndWithoutChecksum)
{
    struct Case {
        Sentence sentence;
        const char* plain;
        const char* withChecksum;
    };
    const Case cases[] = {
        {{"abc", {}}, "$abc", "$abc*60"},
        {{"PEKIO", {"GET_INFO"}}, "$PEKIO,GET_INFO", "$PEKIO,GET_INFO*73"},
        {{"PEKIO", {"A", "", "B"}}, "$PEKIO,A,,B", "$PEKIO,A,,B*77"},
        {{"", {}}, "$", "$*00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(c.sentence.render(false), c.plain);
        EXPECT_EQ(c.sentence.render(true), c.withChecksum);
        // What is rendered with its checksum reads back with validation on.
        nmeaparserpp::Parser parser;
        parser.validateChecksum = true;
        const std::string line = c.sentence.render(true) + "\r\n";
        const auto back = parser.parse({reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back.front(), c.sentence);
    }
}

TEST(Sentence, ChecksumIsTheXorOfTheBytes)
{
    EXPECT_EQ(nmeaparserpp::checksum({}), 0);
    const std::uint8_t bytes[] = {0x61, 0x62, 0x63};
    EXPECT_EQ(nmeaparserpp::checksum(bytes), 0x60);
    EXPECT_EQ(nmeaparserpp::version(), "1.0.2");
}

} // namespace
