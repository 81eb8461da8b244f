#pragma once

// Names for the rows of assets/tables/monster.csv that the code refers to.
namespace pallidora::Species {

inline constexpr int ForestStag = 13;
inline constexpr int LakeSerpent = 15;
inline constexpr int Sphinx = 19;
inline constexpr int Phoenix = 21;
inline constexpr int Kraken = 22;
inline constexpr int Yeti = 23;
inline constexpr int FeatheredSerpent = 46;
inline constexpr int Ape = 49;
inline constexpr int Nian = 62;
inline constexpr int Unicorn = 73;
inline constexpr int Moai = 106;

}  // namespace pallidora::Species
