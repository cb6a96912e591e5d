#pragma once

#include "sensors/elikopp/Fields.h"

#include <gsl/narrow>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace elikopp::testing {

// A server's INFO answer with every field set.
inline const char* const INFO = "INFO,VERS,2.4.1,3,TIME_STARTED,Mon Jan 02 15:04:05 2023,RUNNING_TIME,600,RRS,10,COORDS,20,"
                                "COMMANDS,30,TIME_NOW,1672671845.5";

// The fields of a comma-separated text, with views over them as a sentence's fields are seen.
class FieldList {
public:
    explicit FieldList(std::vector<std::string> texts)
        : _texts(std::move(texts))
        , _views(_texts.begin(), _texts.end())
    {
    }
    // "NAME,a,b": the first part is the name, the rest the fields; "NAME," has one empty field.
    static FieldList message(std::string_view text)
    {
        std::vector<std::string> parts;
        for (std::size_t start = 0;;) {
            const auto comma = text.find(',', start);
            parts.emplace_back(text.substr(start, comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        return FieldList(std::move(parts));
    }

    std::string_view name() const { return _views.front(); }
    Fields fields() const { return Fields(_views).subspan(1); }
    Fields all() const { return _views; }

private:
    std::vector<std::string> _texts;
    std::vector<std::string_view> _views;
};

// "kind: message" of what `run` throws (invalid, range, runtime or narrowing), or "none".
inline std::string errorOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const std::invalid_argument& error) {
        return std::string("invalid: ") + error.what();
    } catch (const std::out_of_range& error) {
        return std::string("range: ") + error.what();
    } catch (const std::runtime_error& error) {
        return std::string("runtime: ") + error.what();
    } catch (const gsl::narrowing_error& error) {
        return std::string("narrowing: ") + error.what();
    }
    return "none";
}

} // namespace elikopp::testing
