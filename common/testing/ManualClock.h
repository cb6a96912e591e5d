#pragma once

#include <atomic>
#include <memory>

namespace common::testing {

// Replaces a library's clock (a `common::Timestamp` instance) while it lives: time moves only
// when the test says so. Workers may read it from their own threads while the test moves it.
template <class Timestamp, class Rep>
class ManualClock {
public:
    explicit ManualClock(Rep start)
        : _provider(std::make_shared<Provider>(start))
    {
        Timestamp::setProvider(_provider);
    }
    ~ManualClock() { Timestamp::setProvider(std::make_shared<typename Timestamp::StlTimestampProvider>()); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(Rep ms) { _provider->value += ms; }
    Rep now() const { return _provider->value.load(); }

private:
    struct Provider : Timestamp::IProvider {
        explicit Provider(Rep start)
            : value(start)
        {
        }
        Rep now() const override { return value.load(); }
        std::atomic<Rep> value;
    };

    std::shared_ptr<Provider> _provider;
};

} // namespace common::testing
