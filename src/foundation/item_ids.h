/*
 * Lets code refer to particular items by name instead of by bare number. The values are plain ints
 * that can be passed to Table::at, and each has to agree with the id in the table, since the
 * compiler cannot compare the two.
 */
#pragma once

// Names for the rows of assets/tables/item.csv that the code refers to.
namespace pallidora::Item {

// Zero is a real item id, so it cannot stand for "no item"; missions use kNoItem, which is -1, for
// that.
inline constexpr int Poison = 0;
inline constexpr int Meteor = 1;
inline constexpr int Cleaner = 2;
inline constexpr int DnaBottle = 3;
inline constexpr int RedEnvelope = 4;
inline constexpr int Conch = 8;
inline constexpr int AdSkip = 24;
inline constexpr int EventBoxKey = 25;
inline constexpr int Wood = 109;
// This id and the two after it lie above LastShownInBag, so they count as items without a bag
// icon.
inline constexpr int Diamond = 9004;
inline constexpr int Energy = 9005;
inline constexpr int PlainMagnifier = 9009;

// Items above this id have no icon in the bag.
inline constexpr int LastShownInBag = 9000;

// Christmas.
inline constexpr int Snowman = 1050;
inline constexpr int SnowHedgehog = 1553;
inline constexpr int SnowYak = 1554;
inline constexpr int SnowStegosaurus = 1555;
inline constexpr int Ghost = 2005;
inline constexpr int Hat = 2006;
inline constexpr int Carrot = 2007;
inline constexpr int Scarf = 2008;
inline constexpr int Button = 2009;
inline constexpr int Branch = 2010;
inline constexpr int SnowmanManual = 2011;
inline constexpr int XmasGift = 2012;
inline constexpr int HedgehogRecipe = 2013;
inline constexpr int YakRecipe = 2014;
inline constexpr int StegosaurusRecipe = 2015;
inline constexpr int Flour = 2016;
inline constexpr int Butter = 2017;
inline constexpr int Sugar = 2018;
inline constexpr int Cinnamon = 2019;
inline constexpr int Ginger = 2020;
// The three plants from here on are above LastShownInBag as well, unlike the other Christmas
// items.
inline constexpr int XmasForestTree = 9906;
inline constexpr int XmasRainForestTree = 9907;
inline constexpr int XmasFlower = 9908;

// Earth Hour and Earth Day.
inline constexpr int EarthHourPolarBear = 1532;
inline constexpr int DirtyGlobe = 2058;
inline constexpr int CleanSkyGlobe = 2059;
inline constexpr int CleanOceanGlobe = 2060;
inline constexpr int CleanedGlobe = 2061;

}  // namespace pallidora::Item
