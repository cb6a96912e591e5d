/*
 * Defines one template for messages that consist of a name alone, and an alias for each such
 * message. The address of a name array is the template argument, so every array yields its own
 * type, which lets a variant or an overload tell the messages apart although they hold no data.
 */
#pragma once

#include "sensors/elikopp/Fields.h"

namespace elikopp {

// A message whose fields, if any, are ignored; one type per message name.
template <const char* Name>
struct FieldlessRecord {
    static constexpr std::string_view NAME = Name;

    FieldlessRecord() = default;
    // Takes the fields so that it can be constructed like the other records, and drops them
    // unread.
    explicit FieldlessRecord(Fields) { }
};

// A string literal cannot be a template argument, hence the named arrays. `inline` gives each one
// a single address across the program, so an alias means the same type in every source file.
inline constexpr char OK_NAME[] = "OK";
inline constexpr char EOF_NAME[] = "EOF";
inline constexpr char LR_NAME[] = "LR";
inline constexpr char LR_E_NAME[] = "LR_E";
inline constexpr char CALC_NAME[] = "CALC";
inline constexpr char RRA_L_NAME[] = "RRA_L";
inline constexpr char GET_INFO_NAME[] = "GET_INFO";
inline constexpr char GET_TAGS_NAME[] = "GET_TAGS";
inline constexpr char GET_ANCHORS_NAME[] = "GET_ANCHORS";
inline constexpr char GET_BATTERIES_NAME[] = "GET_BATTERIES";
inline constexpr char REMOVE_ALL_ANCHORS_NAME[] = "REMOVE_ALL_ANCHORS";
inline constexpr char REMOVE_ALL_TAGS_NAME[] = "REMOVE_ALL_TAGS";

// Answers and reports.
using Ok = FieldlessRecord<OK_NAME>;
using Eof = FieldlessRecord<EOF_NAME>; // ends a list answer
using LReport = FieldlessRecord<LR_NAME>;
using LReportE = FieldlessRecord<LR_E_NAME>;
using Calc = FieldlessRecord<CALC_NAME>;
using RawReportAnchor = FieldlessRecord<RRA_L_NAME>;

// Requests.
using GetInfo = FieldlessRecord<GET_INFO_NAME>;
using GetTags = FieldlessRecord<GET_TAGS_NAME>;
using GetAnchors = FieldlessRecord<GET_ANCHORS_NAME>;
using GetBatteries = FieldlessRecord<GET_BATTERIES_NAME>;
using RemoveAllAnchors = FieldlessRecord<REMOVE_ALL_ANCHORS_NAME>;
using RemoveAllTags = FieldlessRecord<REMOVE_ALL_TAGS_NAME>;

} // namespace elikopp
