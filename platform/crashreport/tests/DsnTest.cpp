/*
 * Checks how Dsn::parse takes a service address apart and which addresses it turns down. Both
 * tests run a table of addresses through it: an accepted one must yield the envelope URL, the
 * loopback flag, the key and the authorization header, a refused one no value but an error text.
 */
#include "platform/crashreport/Dsn.h"

#include <gtest/gtest.h>

namespace crashreport {
namespace {

// 32 hex digits, the last six letters in upper case: the accepted cases expect the key back in
// lower case.
constexpr const char* KEY = "0123456789abcdef0123456789ABCDEF";

// `rest` follows the key directly, so a case can put "@host" there or, as one refused case does,
// ":secret@host".
std::string withKey(const char* scheme, const char* rest)
{
    return std::string(scheme) + "://" + KEY + rest;
}

TEST(Dsn, AcceptedAddressesGiveTheEnvelopeEndpoint)
{
    struct Case {
        std::string dsn;
        const char* url;
        bool loopback;
    };
    for (const Case& c : {Case{withKey("https", "@o1.ingest.example.com/4501"),
                              "https://o1.ingest.example.com/api/4501/envelope/", false},
             Case{withKey("https", "@ingest.example.com:8443/7"), "https://ingest.example.com:8443/api/7/envelope/", false},
             Case{withKey("http", "@127.0.0.1:9000/42"), "http://127.0.0.1:9000/api/42/envelope/", true},
             Case{withKey("http", "@127.8.9.10/42"), "http://127.8.9.10/api/42/envelope/", true},
             Case{withKey("http", "@[::1]:9000/42"), "http://[::1]:9000/api/42/envelope/", true},
             Case{withKey("http", "@localhost:9000/42"), "http://localhost:9000/api/42/envelope/", true}}) {
        SCOPED_TRACE(c.dsn);
        std::string error;
        const auto dsn = Dsn::parse(c.dsn, &error);
        ASSERT_TRUE(dsn) << error;
        EXPECT_EQ(dsn->envelopeUrl(), c.url);
        EXPECT_EQ(dsn->isLoopback(), c.loopback);
        EXPECT_EQ(dsn->publicKey(), "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(dsn->authorization("c/1"),
            "Sentry sentry_version=7, sentry_client=c/1, sentry_key=0123456789abcdef0123456789abcdef");
    }
}

TEST(Dsn, RefusedAddresses)
{
    for (const std::string& text : {std::string(), std::string("not an address"),
             withKey("http", "@ingest.example.com/42"), withKey("http", "@128.0.0.1/42"),
             withKey("http", "@localhost.example.com/42"), withKey("ftp", "@127.0.0.1/42"),
             std::string("https://ingest.example.com/42"), std::string("https://0123456789abcdef@ingest.example.com/42"),
             std::string("https://0123456789abcdef0123456789abcdeg@ingest.example.com/42"),
             withKey("https", ":secret@ingest.example.com/42"), withKey("https", "@ingest.example.com/"),
             withKey("https", "@ingest.example.com"), withKey("https", "@ingest.example.com/project"),
             withKey("https", "@ingest.example.com/prefix/42"), withKey("https", "@ingest.example.com/42?x=1"),
             withKey("https", "@ingest.example.com/42#x"), withKey("https", "@/42"),
             withKey("https", "@ingest.example.com/1234567890123456789")}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Dsn::parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace crashreport
