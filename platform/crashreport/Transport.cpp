/*
 * Posts one envelope per send() over a libcurl handle that lives as long as the Transport, and
 * sorts the outcome by whether another try makes sense. send() sets its options afresh, then
 * blocks in curl_easy_perform(), which calls back into takeAnswer() and askAbort(). The body,
 * header list, byte counter and abort function are handed over as pointers, so they must outlive
 * that call.
 */
#include "platform/crashreport/Transport.h"

#include "platform/crashreport/EventJson.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace crashreport {
namespace {

struct Answer {
    long bytes = 0;
};

// Counts the answer's bytes and drops them. Returning 0 makes libcurl fail with CURLE_WRITE_ERROR,
// which send() expects.
std::size_t takeAnswer(char*, std::size_t size, std::size_t count, void* user)
{
    auto* answer = static_cast<Answer*>(user);
    answer->bytes += static_cast<long>(size * count);
    // Anything but the full count ends the transfer.
    return answer->bytes > Transport::MAX_ANSWER_BYTES ? 0 : size * count;
}

int askAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return (*static_cast<const std::function<bool()>*>(user))() ? 1 : 0;
}

// libcurl does not copy the list, so it is freed only when send() returns.
struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

} // namespace

Transport::Transport(Dsn dsn) : _dsn(std::move(dsn))
{
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _curl = curl_easy_init();
}

Transport::~Transport()
{
    curl_easy_cleanup(static_cast<CURL*>(_curl));
}

Transport::Result Transport::send(const QByteArray& envelope, const std::function<bool()>& abort)
{
    auto* curl = static_cast<CURL*>(_curl);
    if (!curl)
        return Result::Unreachable;
    // Clears the last transfer's options, whose pointers are stale by now, but keeps open
    // connections for reuse.
    curl_easy_reset(curl);
    HeaderList headers;
    headers.add("Content-Type: application/x-sentry-envelope");
    headers.add("X-Sentry-Auth: " + _dsn.authorization(EventJson::clientName()));
    // An empty value removes the header; otherwise libcurl may announce a larger body and wait for
    // "100 Continue" first.
    headers.add("Expect:");
    Answer answer;
    curl_easy_setopt(curl, CURLOPT_URL, _dsn.envelopeUrl().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, _dsn.isHttps() ? "https" : "http");
    if (_dsn.isLoopback())
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, EventJson::clientName().c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(envelope.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, envelope.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_TIMEOUT_MS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TIMEOUT_MS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &takeAnswer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    // Without this libcurl never calls askAbort().
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &askAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*>(&abort));
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // An answer cut off for its length still has a valid status: 200 followed by 70000 bytes
    // counts as Delivered.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && status != 0))
        return Result::Unreachable;
    if (status >= 200 && status < 300)
        return Result::Delivered;
    if (status == 429 || status >= 500 || status < 200)
        return Result::Unreachable;
    // Left here are 3xx and 4xx except 429; redirects are not followed, so a 302 ends as Refused.
    return Result::Refused;
}

} // namespace crashreport
