#pragma once

#include <functional>

namespace vo {

// The local date and time as days since 30 December 1899, the fraction being the time
// of day. Tests set the reading so that a deal and its clock are reproducible.
namespace Clock {

using Source = std::function<double()>;

// The milliseconds of one day of the readings.
constexpr double MillisecondsPerDay = 86400000.0;

double now();

// The milliseconds since local midnight of now(), the seed of every deal.
unsigned int millisecondsOfDay();

// Replaces the clock (an empty function restores the real one); returns the previous one.
Source setSource(Source source);

// Converts a local date-time into the day count of now().
double fromDateTime(int year, int month, int day, int hour, int minute, int second, int ms);

}  // namespace Clock

}  // namespace vo
