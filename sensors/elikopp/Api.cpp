/*
 * Turns each operation into a message on the transport and, where an answer is expected, an entry
 * at the back of the queue of answer handlers. Incoming messages are parsed and then routed by
 * name: a name listed by the head entry goes to that entry's callback, and everything else goes to
 * the report handler of its record type. Matching relies on order alone, so an operation that
 * expects an answer queues its entry right after sending. `waitingForEof` links both routes: while
 * a list is being gathered, no report may come in between.
 */
#include "sensors/elikopp/Api.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace elikopp {
namespace {

template <class Record>
void deliver(const std::function<void(const Record&)>& handler, const Record& record)
{
    // Calling an empty std::function throws std::bad_function_call, so a report without a handler
    // is dropped here.
    if (handler)
        handler(record);
}

} // namespace

Api::Api(gsl::not_null<ITransport*> transportOfClient)
    : transport(transportOfClient)
{
}

void Api::setTagSampleIntervals(std::string tag, std::int32_t high, std::int32_t low, Success success, Error error)
{
    // The entry is queued only once the send has returned, so a send that throws leaves no handler
    // waiting for an answer.
    sendWithStandardAnswer<SetTagSampleIntervals>(std::move(success), std::move(error), std::move(tag), high, low);
}

void Api::setTagFiltersBySamples(std::string tag, std::int32_t distance, std::int32_t firstCoordinate,
    std::int32_t secondCoordinate, Success success, Error error)
{
    sendWithStandardAnswer<SetTagFiltersBySamples>(
        std::move(success), std::move(error), std::move(tag), distance, firstCoordinate, secondCoordinate);
}

void Api::setPositioningAlgorithm(std::int32_t algorithm, Success success, Error error)
{
    sendWithStandardAnswer<SetMathInputKey>(std::move(success), std::move(error), algorithm);
}

void Api::setReportList(gsl::span<const Report> reports, Success success, Error error)
{
    // Flags by enumeration value; the names go out in the server's fixed order.
    std::array<bool, 7> wanted {};
    for (const auto report : reports) {
        const auto value = static_cast<std::underlying_type_t<Report>>(report);
        // Checked before the value becomes an index, and for the whole list before anything is
        // sent. A kind given twice sets the same flag twice and is sent once.
        if (value < 0 || value >= int(wanted.size()))
            throw std::invalid_argument("Unknown report type");
        wanted[std::size_t(value)] = true;
    }
    // The rows follow the sending order, not the enumeration values: RraL is 3 but stands second.
    // The request {Coord, RrL, Coord} sends RangeReport::NAME and then COORD. A new kind needs a
    // row here and a larger `wanted`.
    const std::pair<Report, std::string_view> order[] = {{Report::RrL, RangeReport::NAME},
        {Report::RraL, RawReportAnchor::NAME}, {Report::Coord, Coord::NAME}, {Report::CoordE, CoordE::NAME},
        {Report::Lr, LReport::NAME}, {Report::LrE, LReportE::NAME}, {Report::Calc, Calc::NAME}};
    std::vector<std::string> names;
    for (const auto& [report, name] : order) {
        if (wanted[std::size_t(report)])
            names.emplace_back(name);
    }
    transport->send(std::string(SetReportList::NAME), std::move(names));
    pushSuccessErrorCallback(std::move(success), std::move(error));
}

void Api::setNotifications(NotificationState state, Success success, Error error)
{
    // Any value other than On is sent as OFF.
    const std::string value = state == NotificationState::On ? "ON" : "OFF";
    sendWithStandardAnswer<Notifications>(std::move(success), std::move(error), value);
}

void Api::removeTag(std::string tag, Success success, Error error)
{
    sendWithStandardAnswer<RemoveTag>(std::move(success), std::move(error), std::move(tag));
}

void Api::removeAllTags(Success success, Error error)
{
    sendWithStandardAnswer<RemoveAllTags>(std::move(success), std::move(error));
}

void Api::removeAnchor(std::string anchor, Success success, Error error)
{
    sendWithStandardAnswer<RemoveAnchor>(std::move(success), std::move(error), std::move(anchor));
}

void Api::removeAllAnchors(Success success, Error error)
{
    sendWithStandardAnswer<RemoveAllAnchors>(std::move(success), std::move(error));
}

// The fetch operations take no error handler: a CANNOT_UNDERSTAND answer surfaces as
// std::runtime_error out of `recv`.
void Api::fetchInfo(std::function<void(const Info&)> done) { sendGetSentence<GetInfo, Info>(std::move(done)); }

void Api::fetchTags(std::function<void(std::vector<Tag>)> done) { sendGetListSentence<GetTags, Tag>(std::move(done)); }

void Api::fetchBatteries(std::function<void(std::vector<TagBattery>)> done)
{
    sendGetListSentence<GetBatteries, TagBattery>(std::move(done));
}

void Api::fetchAnchors(std::function<void(std::vector<AnchorCoord>)> done)
{
    sendGetListSentence<GetAnchors, AnchorCoord>(std::move(done));
}

void Api::sendDcCommand(std::string target, std::vector<std::string> parameters)
{
    // The target becomes the first field, which is where the DcCommand constructor reads it: "ALL"
    // with two parameters goes out as three fields.
    parameters.insert(parameters.begin(), std::move(target));
    transport->send(std::string(DcCommand::NAME), std::move(parameters));
}

void Api::pushSuccessErrorCallback(Success success, Error error)
{
    // Each of the three names finishes the request with a single message. Both handlers must be
    // callable, because they are invoked without the check that `deliver` makes.
    answerCallbacks.push_back({{Ok::NAME, NotGood::NAME, CannotUnderstand::NAME},
        [success = std::move(success), error = std::move(error)](const ServerResponse& response) {
            if (std::holds_alternative<Ok>(response))
                success();
            else if (const auto* notGood = std::get_if<NotGood>(&response))
                error("NOT_GOOD: " + notGood->reason);
            else if (std::holds_alternative<CannotUnderstand>(response))
                error("CANNOT_UNDERSTAND");
            else
                throw std::runtime_error("Received unknown response");
            return AnswerCallbackResult::Done;
        }});
}

std::string Api::unexpectedAnswer(const ServerResponse& response, std::string_view suffix, std::string_view expected,
    std::string_view request)
{
    // `suffix` is used only with CANNOT_UNDERSTAND, as "unknown response" already contains the
    // word. A refused fetchAnchors reads "Received CANNOT_UNDERSTAND response while waiting for
    // list ANCHOR_COORD in reply to GET_ANCHORS".
    const bool cannotUnderstand = std::holds_alternative<CannotUnderstand>(response);
    return "Received " + std::string(cannotUnderstand ? "CANNOT_UNDERSTAND" : "unknown response")
        + std::string(cannotUnderstand ? suffix : "") + " while waiting for " + std::string(expected) + " in reply to "
        + std::string(request);
}

void Api::recv(std::string_view name, Fields fields)
{
    // Parsing comes before routing, so a message that fails to parse throws with the queue
    // unchanged.
    const auto response = makeServerResponse(name, fields);
    if (answerCallbacks.empty()) {
        report(response);
        return;
    }
    const auto& names = answerCallbacks.front().names;
    // Only the head entry is consulted, and only by name. While fetchAnchors is at the head, an
    // ANCHOR_COORD counts as a list item; at other times the same message goes to `onAnchorCoord`.
    if (std::find(names.begin(), names.end(), name) != names.end())
        answer(response);
    else
        report(response);
}

void Api::clear()
{
    answerCallbacks.clear();
    waitingForEof = false;
    // Tells an `answer` call that is still running that the entry it was serving is gone.
    ++_clears;
}

void Api::answer(const ServerResponse& response)
{
    // A copy runs, so a handler may clear the queue or queue new requests while it runs.
    const auto callback = answerCallbacks.front().callback;
    const auto clears = _clears;
    // Copies of a list callback share one item vector through its shared_ptr, so the items
    // gathered by successive copies add up.
    const auto result = callback(response);
    if (result != AnswerCallbackResult::Done && result != AnswerCallbackResult::Continue)
        throw std::runtime_error("Unknown return type ");
    // After a clear the queue is empty or starts with a newer request. If a handler calls `clear`
    // and then `fetchInfo`, a pop here would remove the new entry and its answer would find no
    // handler.
    if (clears != _clears)
        return;
    // Continue keeps the entry at the head for the next item; Done ends the list and lets the next
    // request move up.
    waitingForEof = result == AnswerCallbackResult::Continue;
    if (result == AnswerCallbackResult::Done)
        answerCallbacks.pop_front();
}

void Api::report(const ServerResponse& response)
{
    // Reached when the head entry does not list the name. In the middle of a list that breaks the
    // sequence, so even a report that has a handler is refused.
    if (waitingForEof)
        throw std::runtime_error("Waiting for EOF but received async");
    // The branch is chosen by record type at compile time. Answer records such as Ok or Eof that
    // no pending request takes end in the last branch and throw, as does a new variant alternative
    // until it gets a branch.
    std::visit(
        [this, &response](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, AnchorCoord>)
                deliver(onAnchorCoord, record);
            else if constexpr (std::is_same_v<Record, RangeReport>)
                deliver(onRangeReport, record);
            else if constexpr (std::is_same_v<Record, Coord>)
                deliver(onCoord, record);
            else if constexpr (std::is_same_v<Record, CoordE>)
                deliver(onCoordE, record);
            else if constexpr (std::is_same_v<Record, LReport>)
                deliver(onLReport, record);
            else if constexpr (std::is_same_v<Record, LReportE>)
                deliver(onLReportE, record);
            else if constexpr (std::is_same_v<Record, Calc>)
                deliver(onCalc, record);
            else if constexpr (std::is_same_v<Record, RawReportAnchor>)
                deliver(onRawReportAnchor, record);
            else if constexpr (std::is_same_v<Record, TagBattery>)
                deliver(onTagBattery, record);
            else if constexpr (std::is_same_v<Record, DcResponse>)
                deliver(onDcResponse, record);
            else
                throw std::runtime_error("Fail to handle async variant " + std::to_string(response.index()));
        },
        response);
}

} // namespace elikopp
