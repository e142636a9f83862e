/*
 * Compile-time numbers for the forty cards, ten to a suit in the order coins, swords, cups,
 * batons, so that an id is ten times the suit plus the rank: KnightCups is 2 * 10 + 8 = 28.
 */
#pragma once

#include "core/CardId.h"

namespace vo {

// Every card's id by its name, for tables written by hand.
namespace Cards {

constexpr int AceCoins = 0, TwoCoins = 1, ThreeCoins = 2, FourCoins = 3, FiveCoins = 4,
              SixCoins = 5, SevenCoins = 6, JackCoins = 7, KnightCoins = 8, KingCoins = 9;
constexpr int AceSwords = 10, TwoSwords = 11, ThreeSwords = 12, FourSwords = 13,
              FiveSwords = 14, SixSwords = 15, SevenSwords = 16, JackSwords = 17,
              KnightSwords = 18, KingSwords = 19;
constexpr int AceCups = 20, TwoCups = 21, ThreeCups = 22, FourCups = 23, FiveCups = 24,
              SixCups = 25, SevenCups = 26, JackCups = 27, KnightCups = 28, KingCups = 29;
constexpr int AceBatons = 30, TwoBatons = 31, ThreeBatons = 32, FourBatons = 33,
              FiveBatons = 34, SixBatons = 35, SevenBatons = 36, JackBatons = 37,
              KnightBatons = 38, KingBatons = 39;

// Ties the handwritten numbers to cardIdOf at two points, 39 and 20, so that a change there stops
// the build.
static_assert(KingBatons == cardIdOf(3, KingRank) && AceCups == cardIdOf(2, 0));

}  // namespace Cards

}  // namespace vo
