/*
 * Gives the list tests three views of what a list did: its log lines, its observer notices and the
 * state of its tables. LogCapture sits as a sink on the library's loggers and splits messages into
 * LogLine values. NoticeRecorder writes observer callbacks as short strings into a vector the test
 * owns, so that other sources can add to the same ordered record. expectConsistent compares rows,
 * children and uids after a change. Captures and recorders attach in their constructor and detach
 * in their destructor, so scope decides what they see.
 */
#pragma once

#include "replication/Logger.h"
#include "replication/obj/ObjectList.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace netrep::test {

// One line the library logged: logger name, level, the address in front and the text after it.
struct LogLine {
    std::string logger;
    std::string level;
    std::string address;
    std::string text;
    bool operator==(const LogLine& other) const
    {
        return logger == other.logger && level == other.level && address == other.address && text == other.text;
    }
};

inline std::ostream& operator<<(std::ostream& out, const LogLine& line)
{
    return out << line.logger << " " << line.level << " [" << line.address << "] " << line.text;
}

// Prints the pointer exactly as passed. For an object with several bases, cast to the base whose
// address the library logs, or the text will differ.
inline std::string addressOf(const void* object)
{
    return fmt::format("{}", object);
}

// Collects every line of the library's loggers, debug included, while it lives.
class LogCapture {
public:
    LogCapture()
        : _sink(std::make_shared<Sink>())
    {
        // A logger drops messages below its own level before a sink sees them, so the levels are
        // lowered first.
        for (const auto& logger : Logger::LOGGERS)
            logger->set_level(spdlog::level::debug);
        Logger::registerSink(_sink);
    }
    ~LogCapture()
    {
        Logger::unRegisterSink(_sink);
        for (const auto& logger : Logger::LOGGERS)
            logger->set_level(spdlog::level::info);
    }
    // A copy would share the sink, and the first of the two to die would unregister it for both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return _sink->lines; }
    // Lines at warning level and above.
    std::vector<LogLine> problems() const
    {
        std::vector<LogLine> found;
        for (const auto& line : lines()) {
            if (line.level != "debug" && line.level != "info")
                found.push_back(line);
        }
        return found;
    }
    void clear() { _sink->lines.clear(); }

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::vector<LogLine> lines;

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override
        {
            const std::string payload(message.payload.data(), message.payload.size());
            LogLine line{std::string(message.logger_name.data(), message.logger_name.size()),
                std::string(spdlog::level::to_string_view(message.level).data()), {}, payload};
            // For "[0x10] Done" `close` is 5, so the address is the 4 characters from index 1,
            // "0x10", and the text starts at index 7. A message without such a prefix keeps an
            // empty address and its whole payload as text.
            const auto close = payload.find("] ");
            if (!payload.empty() && payload[0] == '[' && close != std::string::npos) {
                line.address = payload.substr(1, close - 1);
                line.text = payload.substr(close + 2);
            }
            lines.push_back(line);
        }
        void flush_() override {}
    };

    std::shared_ptr<Sink> _sink;
};

// A plain replicated item; it has no JSON form. Remembers the order in which items die.
class Item : public obj::ObjectNode {
public:
    // Only the address is kept, for comparison; it must not be dereferenced. The vector is static
    // and gathers items from all tests in the process, so clear it before use.
    ~Item() override { destroyed().push_back(this); }
    static std::vector<const void*>& destroyed()
    {
        static std::vector<const void*> items;
        return items;
    }
};

// Observes an object while it lives and writes its notices down as text, in order.
class NoticeRecorder : public obj::ObjectNode::Observer {
public:
    NoticeRecorder(obj::ObjectNode& observed, std::vector<std::string>& events, std::string name = "observer")
        : _observed(&observed)
        , _events(events)
        , _name(std::move(name))
    {
        observed.observe(this);
    }
    ~NoticeRecorder() override
    {
        // The destroyed notice sets `_observed` to null, so a recorder that outlives its object
        // does not call into it here.
        if (_observed)
            _observed->stopObserve(this);
    }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;
    void onObservedReplicatedObjectChildrenRegistered(obj::ObjectNode*, obj::ObjectNode* child) override
    {
        _events.push_back(fmt::format("{} registered {}", _name, child->uid()));
    }
    void onObservedReplicatedObjectChildrenUnRegistered(obj::ObjectNode*, obj::ObjectNode*, std::uint32_t formerUid) override
    {
        // The child's own uid has already been reset by now, so the former one is printed.
        _events.push_back(fmt::format("{} unregistered {}", _name, formerUid));
    }
    void onObservedReplicatedObjectChildSwapped(obj::ObjectNode*, obj::ObjectNode* child1, obj::ObjectNode* child2) override
    {
        // Both uids are read after the exchange: swapping 1 and 8 writes "swapped 8 1".
        _events.push_back(fmt::format("{} swapped {} {}", _name, child1->uid(), child2->uid()));
    }
    void onObservedReplicatedObjectChildMoved(obj::ObjectNode*, obj::ObjectNode* child, std::uint32_t formerUid) override
    {
        _events.push_back(fmt::format("{} moved {} {}", _name, formerUid, child->uid()));
    }
    void onObserverReplicatedObjectDestroyed(obj::ObjectNode*) override
    {
        _observed = nullptr;
        _events.push_back(_name + " destroyed");
    }

private:
    obj::ObjectNode* _observed;
    std::vector<std::string>& _events;
    std::string _name;
};

// Checks the tables of `list` against each other and against its replicated children.
template <class List>
void expectConsistent(const List& list)
{
    const auto& rows = list.rows();
    const auto& children = list.replicatedChildren();
    // Equal sizes come first because the loop steps `child` along with the rows without checking
    // for its end. A failed ASSERT leaves only this function, so callers that must stop wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(rows.size(), children.size());
    ASSERT_EQ(list.count(), static_cast<int>(rows.size()));
    ASSERT_EQ(list.uidProvider().takenCount(), rows.size());
    auto child = children.begin();
    // Starting at 0 makes a row with uid 0 fail as well as repeated or unsorted uids.
    std::uint32_t previous = 0;
    for (std::size_t row = 0; row < rows.size(); ++row, ++child) {
        const auto& entry = rows[row];
        ASSERT_GT(entry.uid, previous) << "rows out of uid order at row " << row;
        previous = entry.uid;
        const obj::ObjectNode* object = entry.item;
        ASSERT_EQ(child->first, entry.uid);
        ASSERT_EQ(child->second, object);
        ASSERT_EQ(object->uid(), entry.uid);
        ASSERT_EQ(object->replicatedParent(), static_cast<const obj::ObjectNode*>(&list));
        ASSERT_EQ(list.itemOf(object), entry.item);
        ASSERT_EQ(list.item(entry.uid), entry.item);
        ASSERT_EQ(list.itemAt(static_cast<int>(row)), entry.item);
        ASSERT_EQ(list.modelId(entry.uid), static_cast<int>(row));
        ASSERT_TRUE(list.uidProvider().isTaken(entry.uid));
    }
}

} // namespace netrep::test
