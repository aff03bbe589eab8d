#pragma once

#include <QtGlobal>

#include <limits>

// Keys, key counters and invoice numbers are 32-bit numbers that the program
// counts on from: the next invoice, customer or article takes the largest one
// plus one. A value the program accepts from a file or a box must leave room
// for that next one, so the largest value it accepts is one below the 32-bit
// limit.
namespace KeyRange {

inline constexpr qint64 Limit = std::numeric_limits<qint32>::max();
inline constexpr qint64 LargestWithRoom = Limit - 1;

// Whether the next value after `value` still fits 32 bits.
inline constexpr bool leavesRoom(qint64 value) { return value < Limit; }

} // namespace KeyRange
