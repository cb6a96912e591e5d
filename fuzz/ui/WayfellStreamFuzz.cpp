// An assistant's answer stream through the stream parser, in one read and in reads whose sizes
// the first byte picks: the answers must be the same, and only an unfinished line is kept back.
#include "fuzz/support/Fuzz.h"

#include "ui/WayfellStreamParser.h"
#include "ui/tests/WayfellStreamSample.h"

#include <string>

namespace tesmir::fuzz {

namespace {

std::string joined(const QStringList& answers)
{
    std::string all;
    for (const QString& answer : answers)
        all += std::to_string(answer.size()) + ":" + answer.toStdString() + "\n";
    return all;
}

} // namespace

void setUp() {}

std::vector<Bytes> seeds()
{
    // The first byte picks reads of 17 bytes.
    const QByteArray sample = "\x10" + test::wayfellStreamSample();
    return {Bytes(sample.begin(), sample.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    const int readSize = data[0] % 32 + 1;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, int(size - 1));

    tesmir::WayfellStreamParser whole;
    const QStringList wholeAnswers = whole.feed(input);

    tesmir::WayfellStreamParser pieces;
    QStringList pieceAnswers;
    for (int at = 0; at < input.size(); at += readSize) {
        pieceAnswers << pieces.feed(input.mid(at, readSize));
        require(pieces.pendingSize() <= at + readSize, "kept-back bytes bounded by the input");
    }
    requireEqual(joined(wholeAnswers), joined(pieceAnswers), "answers of one read and of many");
    require(whole.pendingSize() == pieces.pendingSize(), "the same bytes kept back");
    require(!input.right(whole.pendingSize()).contains("\r\n"), "only an unfinished line kept back");
    return 0;
}
