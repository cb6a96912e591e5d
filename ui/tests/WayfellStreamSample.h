#pragma once

#include <QByteArray>

namespace tesmir::test {

// An answer stream as the assistant sends it: an event line, blank lines, three growing answers
// (the last with a four-byte character), and an operation on another path.
inline QByteArray wayfellStreamSample()
{
    return "event: metadata\r\n"
           "data: {\"ops\":[{\"op\":\"replace\",\"path\":\"\",\"value\":{\"id\":\"7\"}}]}\r\n"
           "\r\n"
           "event: data\r\n"
           "data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"The\"}]}\r\n"
           "data: {\"ops\":[{\"op\":\"add\",\"path\":\"/logs/x\",\"value\":{}}]}\r\n"
           "data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"The stage \"}]}\r\n"
           "data: {\"ops\":[{\"op\":\"replace\",\"path\":\"/final_output\",\"value\":\"The stage \xF0\x9F\x8E\xAD\"}]}\r\n"
           "\r\n"
           "event: end\r\n";
}

} // namespace tesmir::test
