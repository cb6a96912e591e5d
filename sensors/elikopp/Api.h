#pragma once

#include "sensors/elikopp/Conversions.h"
#include "sensors/elikopp/ITransport.h"
#include "sensors/elikopp/ServerRequest.h"
#include "sensors/elikopp/ServerResponse.h"

#include <gsl/pointers>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace elikopp {

// The client of an RTLS server, without a socket: each operation sends one request through the
// transport and queues its answer handler; `recv` matches what comes back to the oldest pending
// request, strictly in order, and passes everything else to the report handlers. Errors are
// thrown to the caller of the operation or of `recv`. One thread.
class Api {
public:
    enum class AnswerCallbackResult { Continue = 0, Done = 1 };

    // One pending request: the answer names it takes, and what handles each of them.
    struct AnswerCallback {
        std::vector<std::string_view> names;
        std::function<AnswerCallbackResult(const ServerResponse&)> callback;
    };

    // Scoped, so the names of the report kinds stand beside the record types of the same names.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
    enum class Report { RrL = 0, Coord = 1, CoordE = 2, RraL = 3, Lr = 4, LrE = 5, Calc = 6 };
#pragma GCC diagnostic pop
    enum class NotificationState { On = 0, Off = 1 };

    using Success = std::function<void()>;
    using Error = std::function<void(const std::string&)>;

    // The transport must outlive the client.
    explicit Api(gsl::not_null<ITransport*> transport);

    gsl::not_null<ITransport*> transport;
    // The request at the head is in the middle of a list answer.
    bool waitingForEof = false;
    std::deque<AnswerCallback> answerCallbacks;

    // Report handlers; an empty one drops its reports.
    std::function<void(const AnchorCoord&)> onAnchorCoord;
    std::function<void(const RangeReport&)> onRangeReport;
    std::function<void(const Coord&)> onCoord;
    std::function<void(const CoordE&)> onCoordE;
    std::function<void(const LReport&)> onLReport;
    std::function<void(const LReportE&)> onLReportE;
    std::function<void(const RawReportAnchor&)> onRawReportAnchor;
    std::function<void(const Calc&)> onCalc;
    std::function<void(const TagBattery&)> onTagBattery;
    std::function<void(const DcResponse&)> onDcResponse;

    // Requests answered by OK (`success`), NOT_GOOD or CANNOT_UNDERSTAND (`error`).
    void setTagSampleIntervals(std::string tag, std::int32_t high, std::int32_t low, Success success, Error error);
    void setTagFiltersBySamples(std::string tag, std::int32_t distance, std::int32_t firstCoordinate,
        std::int32_t secondCoordinate, Success success, Error error);
    void setPositioningAlgorithm(std::int32_t algorithm, Success success, Error error);
    // Throws std::invalid_argument for a kind outside the enumeration, before sending.
    void setReportList(gsl::span<const Report> reports, Success success, Error error);
    void setNotifications(NotificationState state, Success success, Error error);
    void removeTag(std::string tag, Success success, Error error);
    void removeAllTags(Success success, Error error);
    void removeAnchor(std::string anchor, Success success, Error error);
    void removeAllAnchors(Success success, Error error);

    // Requests answered with data.
    void fetchInfo(std::function<void(const Info&)> done);
    void fetchTags(std::function<void(std::vector<Tag>)> done);
    void fetchBatteries(std::function<void(std::vector<TagBattery>)> done);
    void fetchAnchors(std::function<void(std::vector<AnchorCoord>)> done);

    // Queues nothing: the DC_RESPONSE arrives as a report.
    void sendDcCommand(std::string target, std::vector<std::string> parameters);

    // Routes one message; the fields are valid for the call only.
    void recv(std::string_view name, Fields fields);
    // Drops every pending request without calling it; the report handlers stay.
    void clear();

    template <class Request, class... Args>
    void sendSentence(Args&&... args)
    {
        transport->send(std::string(Request::NAME), {fieldText(std::forward<Args>(args))...});
    }

    // Sends `Request` and hands its one `Answer` to `done`.
    template <class Request, class Answer>
    void sendGetSentence(std::function<void(const Answer&)> done)
    {
        sendSentence<Request>();
        answerCallbacks.push_back({{Answer::NAME, Eof::NAME, CannotUnderstand::NAME},
            [done = std::move(done)](const ServerResponse& response) {
                if (const auto* answer = std::get_if<Answer>(&response)) {
                    done(*answer);
                    return AnswerCallbackResult::Done;
                }
                throw std::runtime_error(unexpectedAnswer(response, "", Answer::NAME, Request::NAME));
            }});
    }

    // Sends `Request`, gathers every `Item` up to EOF and hands the list to `done`.
    template <class Request, class Item>
    void sendGetListSentence(std::function<void(std::vector<Item>)> done)
    {
        sendSentence<Request>();
        auto items = std::make_shared<std::vector<Item>>();
        answerCallbacks.push_back({{Item::NAME, Eof::NAME, CannotUnderstand::NAME},
            [items, done = std::move(done)](const ServerResponse& response) {
                if (const auto* item = std::get_if<Item>(&response)) {
                    items->push_back(*item);
                    return AnswerCallbackResult::Continue;
                }
                if (std::holds_alternative<Eof>(response)) {
                    done(std::exchange(*items, {}));
                    return AnswerCallbackResult::Done;
                }
                throw std::runtime_error(
                    unexpectedAnswer(response, " response", "list " + std::string(Item::NAME), Request::NAME));
            }});
    }

    // Queues the handler of the standard answer.
    void pushSuccessErrorCallback(Success success, Error error);

private:
    template <class Request, class... Args>
    void sendWithStandardAnswer(Success success, Error error, Args&&... args)
    {
        sendSentence<Request>(std::forward<Args>(args)...);
        pushSuccessErrorCallback(std::move(success), std::move(error));
    }
    static std::string fieldText(std::string text) { return text; }
    static std::string fieldText(std::int32_t value) { return intToStr(value); }
    // "Received CANNOT_UNDERSTAND<suffix> while waiting for <expected> in reply to <request>", or
    // "Received unknown response ..." for any other answer.
    static std::string unexpectedAnswer(const ServerResponse& response, std::string_view suffix, std::string_view expected,
        std::string_view request);

    void answer(const ServerResponse& response);
    void report(const ServerResponse& response);

    // Counts the calls of `clear`, so an answer handler that cleared the queue is noticed.
    std::uint64_t _clears = 0;
};

} // namespace elikopp
