#pragma once
// The names of the analytics events the game reports, and of their one parameter.
// Every event carries "level_no", the number of the level being played.
namespace leapling::AnalyticsEvents {

inline constexpr const char* kLevelNumberParameter = "level_no";

inline constexpr const char* kLevelStarted = "LevelStarted";    // a level scene is initialised
inline constexpr const char* kTutorialEnded = "TutorialEnded";  // the first-level tutorial closed
inline constexpr const char* kLevelEnded = "LevelEnded";        // a level is won
inline constexpr const char* kPlayerReborns = "PlayerReborns";  // the hero returns after a reborn
inline constexpr const char* kRateYes = "RateYes";              // answers to the rating request
inline constexpr const char* kRateNo = "RateNo";

}  // namespace leapling::AnalyticsEvents
