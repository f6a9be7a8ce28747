/*
 * Numbers the events of the app-wide bus from 0 to 41 without gaps and pairs each with its name as
 * text. Related events are not always neighbours, because the numbers follow no grouping. Since
 * the integers are what gets stored and exchanged, a new event belongs at the end with 42, and an
 * existing number must not be reused for another meaning.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The identifiers of the app-wide event bus; subscribers filter on them. Stored and exchanged as its 32-bit
// integer value.
enum class GameEvents : std::int32_t {
    None = 0,
    PlayTime = 1,
    Timer = 2,
    Timer24 = 3,
    // Error, started and showed exist three times: here without a kind of ad, and again for
    // rewarded and for interstitial ads. A subscriber that filters on one of them does not match
    // its counterparts.
    VideoAdError = 4,
    VideoAdStarted = 5,
    VideoAdShowed = 6,
    Rate_us = 7,
    // The rewarded ad events are spread over 8, 10, 15, 16 and 21, so a range check cannot pick
    // them out.
    RewardVideoAdShowed = 8,
    InterstitialVideoAdShowed = 9,
    RewardVideoAdError = 10,
    InterstitialVideoAdError = 11,
    BannerClosed = 12,
    BannerStart = 13,
    InterstitialVideoAdStarted = 14,
    RewardVideoAdStarted = 15,
    // Of the video ads, just the rewarded ones have an event for being available and, at 21, one
    // for being closed.
    RewardVideoAvailable = 16,
    FirstSession = 17,
    GameStart = 18,
    LevelStart = 19,
    LevelComplete = 20,
    RewardVideoAdClosed = 21,
    PickUpResource = 22,
    DeliverResource = 23,
    CompleteOrder = 24,
    CollectMoney = 25,
    Build = 26,
    StealItem = 27,
    SellItem = 28,
    UpgradeSkill = 29,
    UpgradePoint = 30,
    OpenUpgradeWindow = 31,
    UpgradeCharacter = 32,
    BuyCharacter = 33,
    BuyPoint = 34,
    PickUpCollectableItem = 35,
    PutInCollectableItem = 36,
    PlayerIsFull = 37,
    UseTrashBin = 38,
    SpendSoft = 39,
    // Day and night have separate events, so code that follows the whole cycle has to handle both
    // 40 and 41.
    StartDay = 40,
    StartNight = 41
};
// This table is kept by hand beside the enum: an event added above needs its entry here as well,
// under the same spelling.
FRONTIER_ENUM(
    GameEvents, {GameEvents::None, "None"}, {GameEvents::PlayTime, "PlayTime"}, {GameEvents::Timer, "Timer"},
    {GameEvents::Timer24, "Timer24"}, {GameEvents::VideoAdError, "VideoAdError"},
    {GameEvents::VideoAdStarted, "VideoAdStarted"}, {GameEvents::VideoAdShowed, "VideoAdShowed"},
    {GameEvents::Rate_us, "Rate_us"}, {GameEvents::RewardVideoAdShowed, "RewardVideoAdShowed"},
    {GameEvents::InterstitialVideoAdShowed, "InterstitialVideoAdShowed"},
    {GameEvents::RewardVideoAdError, "RewardVideoAdError"},
    {GameEvents::InterstitialVideoAdError, "InterstitialVideoAdError"},
    {GameEvents::BannerClosed, "BannerClosed"}, {GameEvents::BannerStart, "BannerStart"},
    {GameEvents::InterstitialVideoAdStarted, "InterstitialVideoAdStarted"},
    {GameEvents::RewardVideoAdStarted, "RewardVideoAdStarted"},
    {GameEvents::RewardVideoAvailable, "RewardVideoAvailable"}, {GameEvents::FirstSession, "FirstSession"},
    {GameEvents::GameStart, "GameStart"}, {GameEvents::LevelStart, "LevelStart"},
    {GameEvents::LevelComplete, "LevelComplete"}, {GameEvents::RewardVideoAdClosed, "RewardVideoAdClosed"},
    {GameEvents::PickUpResource, "PickUpResource"}, {GameEvents::DeliverResource, "DeliverResource"},
    {GameEvents::CompleteOrder, "CompleteOrder"}, {GameEvents::CollectMoney, "CollectMoney"},
    {GameEvents::Build, "Build"}, {GameEvents::StealItem, "StealItem"}, {GameEvents::SellItem, "SellItem"},
    {GameEvents::UpgradeSkill, "UpgradeSkill"}, {GameEvents::UpgradePoint, "UpgradePoint"},
    {GameEvents::OpenUpgradeWindow, "OpenUpgradeWindow"}, {GameEvents::UpgradeCharacter, "UpgradeCharacter"},
    {GameEvents::BuyCharacter, "BuyCharacter"}, {GameEvents::BuyPoint, "BuyPoint"},
    {GameEvents::PickUpCollectableItem, "PickUpCollectableItem"},
    {GameEvents::PutInCollectableItem, "PutInCollectableItem"}, {GameEvents::PlayerIsFull, "PlayerIsFull"},
    {GameEvents::UseTrashBin, "UseTrashBin"}, {GameEvents::SpendSoft, "SpendSoft"},
    {GameEvents::StartDay, "StartDay"}, {GameEvents::StartNight, "StartNight"})

}  // namespace Game::Scripts
