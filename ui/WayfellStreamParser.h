#pragma once

#include <QByteArray>
#include <QStringList>

namespace tesmir {

// Reads the assistant's streamed answer: lines ending in CR LF, of which those beginning with
// "data: " carry a JSON object whose "ops" patch the answer; a "replace" on "/final_output" gives
// the whole answer so far. The bytes may come in any pieces: a line is read once it is whole, so
// a line or a UTF-8 character cut between two reads reads as if it came in one. Lines it cannot
// read are said in a warning and skipped. Holds at most the unfinished last line.
class WayfellStreamParser {
public:
    // The answers (trimmed) that the lines completed by these bytes carry, oldest first.
    QStringList feed(const QByteArray& bytes);
    // The bytes of the line not finished yet.
    int pendingSize() const { return _pending.size(); }
    void clear() { _pending.clear(); }

private:
    static void readLine(const QByteArray& line, QStringList& answers);
    static void readOperations(const QByteArray& payload, QStringList& answers);

    QByteArray _pending;
};

} // namespace tesmir
