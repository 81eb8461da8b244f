/*
 * Names the text ids that callers pass to Localize. A few constants mark the start of a run, and
 * small functions add a species, skin type or condition code to it; the others name single rows.
 * The numbers have to agree with the ids in the table, because an id without a row reads as empty
 * text and raises no error. Where a placeholder is noted, the caller passes the arguments in that
 * order; a call without them shows the braces as they stand.
 */
#pragma once

/// Names for the rows of assets/tables/localization.csv that the code refers to.
/// A trailing comment says what a text's placeholders stand for.
namespace pallidora::Text {

// Runs of consecutive texts.
inline constexpr int FirstCreatureName = 1001;
// Skin types count from 0 here, so type 0 reads row 1500 itself, while creatures and conditions
// count from 1.
inline constexpr int FirstSkinName = 1500;
inline constexpr int FirstSpecialCondition = 1801;
inline constexpr int FirstLoadingTip = 5001;
// An id in this range may have no row, and it then reads as empty, so a tip should not be picked
// from the whole range blindly.
inline constexpr int LastLoadingTip = 5999;  // the end of the range kept for them; the table fills it from the start
// The run has no constant for its end. CloudRareCreatureHint, 7004, lies inside it as the fourth
// id.
inline constexpr int FirstCloudTip = 7001;

// Species 1 gives 1001. Species 499 gives 1499, the last id before the skin names; species 500
// would read the first skin name.
constexpr int CreatureName(int species) { return FirstCreatureName + species - 1; }
// Type 2 gives 1502. Types up to 300 stay below the special conditions, which start at 1801.
constexpr int SkinName(int skinType) { return FirstSkinName + skinType; }
// Code 1 gives 1801. Code 0 gives 1800, one before the run, so it does not reach a condition's
// text.
constexpr int SpecialCondition(int code) { return FirstSpecialCondition + code - 1; }

// Words that every screen shares.
inline constexpr int None = 0;  // no row has this id, so it reads as empty
inline constexpr int Diamonds = 2009;
inline constexpr int Buy = 2011;
inline constexpr int Confirm = 2017;
inline constexpr int Energy = 2365;
// The ids from here to Craft run from 3000 to 3034 without a gap.
inline constexpr int Ok = 3000;
inline constexpr int Yes = 3001;
inline constexpr int No = 3002;
inline constexpr int Cancel = 3003;
inline constexpr int Close = 3004;
inline constexpr int Back = 3005;
inline constexpr int Next = 3006;
inline constexpr int Skip = 3007;
inline constexpr int Use = 3008;
inline constexpr int Claim = 3009;
inline constexpr int Claimed = 3010;
inline constexpr int Share = 3011;
inline constexpr int Delete = 3012;
inline constexpr int New = 3013;
inline constexpr int Free = 3014;
inline constexpr int On = 3015;
inline constexpr int Off = 3016;
inline constexpr int Level = 3017;
inline constexpr int Reward = 3018;
inline constexpr int Water = 3019;
inline constexpr int Food = 3020;
inline constexpr int Height = 3021;
inline constexpr int Toxicity = 3022;
inline constexpr int Rain = 3023;
inline constexpr int Sun = 3024;
inline constexpr int Loading = 3025;
inline constexpr int Save = 3026;
// Has its own row beside SearchTitle, so a translation can word the two differently.
inline constexpr int Search = 3027;
inline constexpr int Upgrade = 3028;
inline constexpr int Materials = 3029;
inline constexpr int GiveUp = 3030;
inline constexpr int Open = 3031;
inline constexpr int Later = 3032;
inline constexpr int Recycle = 3033;
inline constexpr int Craft = 3034;

// Screen titles.
inline constexpr int StoreTitle = 3050;
// The titles take 3050 to 3069 in one block, apart from the shared words above.
inline constexpr int BagTitle = 3051;
inline constexpr int EncyclopaediaTitle = 3052;
inline constexpr int AchievementsTitle = 3053;
inline constexpr int SettingsTitle = 3054;
inline constexpr int WeatherTitle = 3055;
inline constexpr int WindmillTitle = 3056;
inline constexpr int SearchTitle = 3057;
inline constexpr int RecyclingTitle = 3058;
inline constexpr int CraftingTitle = 3059;
inline constexpr int AlbumTitle = 3060;
inline constexpr int CameraTitle = 3061;
inline constexpr int CreditsTitle = 3062;
inline constexpr int LanguageTitle = 3063;
inline constexpr int GraphicsTitle = 3064;
inline constexpr int HowToPlayTitle = 3065;
inline constexpr int ShipSelectTitle = 3066;
inline constexpr int EventStoreTitle = 3067;
inline constexpr int SkinsTitle = 3068;
inline constexpr int TermsOfUseTitle = 3069;

// Start-up and the save.
inline constexpr int AskLoadCloudSave = 2086;
inline constexpr int AskCloseInformation = 2195;
inline constexpr int MigrationToxicityEased = 2159;
inline constexpr int MigrationHotelsMerged = 2163;  // {0} a number
inline constexpr int MigrationSearchClock = 2199;
// FormatText puts the path in as it is, so braces in a folder name are not taken for placeholders.
inline constexpr int SaveUnreadable = 2900;      // {0} where it was put
inline constexpr int SaveRepaired = 2901;        // {0} where the copy is
inline constexpr int StorageNotWritable = 2902;  // {0} the folder

// Tiles.
inline constexpr int CannotRainMore = 2014;
inline constexpr int CannotDryMore = 2035;
inline constexpr int NotEnoughEnergy = 2019;
inline constexpr int TileHasHotel = 2042;
inline constexpr int TileIsReserve = 2066;
inline constexpr int CoralLocked = 2268;
inline constexpr int PrehistoryLocked = 2319;

// The hint of each map tool. Those of the bought tools and the decoration also ask whether to start.
inline constexpr int RainHint = 2024;
// The hints are spread from 2024 to 2139 with other texts between them, so a tool's hint cannot be
// computed from a tool number.
inline constexpr int MeteorHint = 2032;
inline constexpr int CleanerHint = 2068;
inline constexpr int RecoverHint = 2098;
inline constexpr int StoreDnaHint = 2100;
inline constexpr int PoisonHint = 2101;
inline constexpr int DecorationHint = 2133;
inline constexpr int SearchHint = 2139;

// The guide cloud.
inline constexpr int CloudSunUnlocked = 2045;
inline constexpr int CloudLackOfEnergy = 2061;
inline constexpr int CloudWatering = 2064;
inline constexpr int CloudWateringDryTile = 2065;
inline constexpr int CloudNothingToFind = 2138;
// Two wordings for one situation. The next id, 2166, is already CloudToxicGround, so an offset
// from this one may be 0 or 1 at most.
inline constexpr int CloudLackOfFood1 = 2164;
inline constexpr int CloudLackOfFood2 = 2165;
inline constexpr int CloudToxicGround = 2166;
inline constexpr int CloudApeAteFood = 2167;
// This is FirstCloudTip + 3, so moving or reordering the cloud tips in the table affects this name
// as well.
inline constexpr int CloudRareCreatureHint = 7004;

// The cloud's remarks on a creature; {0} is the creature.
inline constexpr int CreatureHappy1 = 2062;
// Pass the creature's name as text, as in Localize(CreatureHappy1, Localize(CreatureName(3))).
// Given the bare id 1003, the remark would show that number.
inline constexpr int CreatureHappy2 = 2063;
inline constexpr int CreatureHungry1 = 2102;
inline constexpr int CreatureHungry2 = 2103;
// The hungry remarks end here. 2105 is ShipHasNothing, so they do not form one run with the
// homeless remarks from 2106 on.
inline constexpr int CreatureHungryToxic = 2104;
inline constexpr int CreatureHomeless1 = 2106;
inline constexpr int CreatureHomeless2 = 2107;
inline constexpr int CreatureHomeless3 = 2108;

// Items and rewards.
inline constexpr int NoTileToRecover = 2099;  // {0} creature
inline constexpr int AskStoreDna = 2114;      // {0} creature
inline constexpr int AskPoison = 2115;        // {0} creature
// ItemName gives the text for {0}, with the creature already filled in for a DNA item.
inline constexpr int NotEnoughOfItem = 2150;  // {0} item
inline constexpr int BagIsEmpty = 2186;
inline constexpr int YouGot = 2197;            // {0} item
inline constexpr int AskRecover = 2211;        // {0} creature
// The item has to be the first argument and the weather the second, though a translation may show
// them in either order.
inline constexpr int AskChangeWeather = 2258;  // {0} item, {1} weather
inline constexpr int CannotPoison = 2320;
// ItemName compares an item's NameID with this number to see whether the text needs a creature's
// name. If the row moves in the table, this constant has to move too, or DNA items show a bare
// {0}.
inline constexpr int DnaItemName = 9009;  // {0} creature

// The search clock.
inline constexpr int AskBoostWithDiamonds = 2016;  // {0} diamonds
inline constexpr int SearchPrompt = 2040;
inline constexpr int BoostMinutes = 2050;      // {0} minutes
inline constexpr int SearchGroupCount = 2194;  // {0} how many of the species there will be
inline constexpr int SearchConfirm = 2201;
inline constexpr int SearchWaiting = 2202;
inline constexpr int SearchFound = 2204;

// The store and the windmill.
inline constexpr int NotEnoughDiamonds = 2029;
inline constexpr int WindmillLevelNotForSale = 2033;
inline constexpr int PurchaseComplete = 2097;
inline constexpr int ItemKeptInBag = 2160;
// The line break arrives with the first argument, so a call that passes the bare level runs it
// into the text that follows.
inline constexpr int WindmillInformation = 2351;  // {0} level and a line break, {1} energy a minute, {2} energy a tap
inline constexpr int CannotAffordUpgrade = 2352;
inline constexpr int AskUpgradeWithDiamonds = 2353;  // {0} diamonds

// Recycling and crafting.
inline constexpr int CraftProductTitle = 2188;  // {0} product
inline constexpr int RecyclingsLeft = 2257;     // {0} count
inline constexpr int RecycleSucceeded = 2260;
inline constexpr int RecycleChooseItem = 2262;
inline constexpr int RecycleChooseMaterial = 2263;
inline constexpr int RecycleFailed = 2267;
inline constexpr int AskRecycleForVideo = 2349;
inline constexpr int AskRecycleForTicket = 2350;
inline constexpr int NotEnoughMaterials = 2387;

// Missions.
inline constexpr int MissionTitle = 2076;
inline constexpr int MissionCompleteTitle = 2077;
inline constexpr int AskGiveUpMission = 2082;
inline constexpr int MissionComplete = 2085;
inline constexpr int NoMissionTitle = 2264;
inline constexpr int NoMission = 2265;
inline constexpr int MissionConch = 2179;
// The ids from here to MissionTradeShip look like a run but are not: 2343 is AdoptOffer, and 2345
// and 2347 have no name here. A mission's text therefore has to be chosen by name.
inline constexpr int MissionTourGroup = 2339;
inline constexpr int MissionGoodShip = 2340;
inline constexpr int MissionDecomposition = 2341;
inline constexpr int MissionMonsterSearch = 2342;
inline constexpr int MissionSnapShot = 2344;
inline constexpr int MissionUpgradeWindmill = 2346;
inline constexpr int MissionTradeShip = 2348;
inline constexpr int MissionWildfire = 2451;

// Weather, in the order of WeatherType.
inline constexpr int WeatherScorching = 2219;
// The five ids are adjacent as well as in order, so an offset from the first works: Rainy is 2219
// + 3 = 2222.
inline constexpr int WeatherSunny = 2220;
inline constexpr int WeatherOvercast = 2221;
inline constexpr int WeatherRainy = 2222;
inline constexpr int WeatherThunderstorm = 2223;

// Daily rewards, achievements and the ending.
inline constexpr int DailyRewardsTitle = 2187;
// One row serves every day, with the number filled in.
inline constexpr int LoginDay = 3111;  // {0} the day
inline constexpr int AchievementFinished = 2362;
inline constexpr int EndingClean = 2090;
inline constexpr int EndingKeep = 2091;

// Settings and the feedback mail.
inline constexpr int CloudSaveTitle = 2041;
// The three levels are adjacent, but so are their neighbours: 2215 is AlbumCover and 2219 is
// WeatherScorching. An offset out of range shows one of those instead of an empty text.
inline constexpr int GraphicsLow = 2216;
inline constexpr int GraphicsMedium = 2217;
inline constexpr int GraphicsHigh = 2218;
inline constexpr int FeedbackPrompt = 2457;
inline constexpr int FeedbackKeepBelow = 2458;
inline constexpr int FeedbackVersion = 2459;
inline constexpr int FeedbackSystem = 2460;
inline constexpr int FeedbackSave = 2461;

// What the ships offer.
inline constexpr int TourGroupTitle = 8000;
// The titles run from 8000 to 8007, while the offers below follow neither that order nor that
// spacing. Title and offer have to be paired by name.
inline constexpr int HotelTitle = 8001;
inline constexpr int ApeTitle = 8002;
inline constexpr int HunterTitle = 8003;
inline constexpr int GardenerTitle = 8004;
inline constexpr int BulldozerTitle = 8005;
inline constexpr int AdoptTitle = 8006;
inline constexpr int GoodShipTitle = 8007;
inline constexpr int HotelOffer = 2007;
inline constexpr int ApeOffer = 2008;
inline constexpr int GoodShipOffer = 2036;  // {0} energy
inline constexpr int HunterOffer = 2058;
inline constexpr int HotelBuyBackOffer = 2078;  // {0} diamonds
inline constexpr int GardenerOffer = 2080;      // {0} energy
// Unlike GoodShipOffer, it lists no placeholder. Passing the energy anyway does no harm, since
// FormatText ignores arguments that the text does not mention.
inline constexpr int GoodShipNewYearOffer = 2226;
inline constexpr int AdoptOffer = 2343;
inline constexpr int BulldozerOffer = 2363;
inline constexpr int TourOffer = 2152;
// The six places run from 2153 to 2158, but the plain comes first on the left and the right and
// second in the middle. An id worked out from side and ground would be wrong for some of them.
inline constexpr int TourOfferLeftPlain = 2153;
inline constexpr int TourOfferLeftBeach = 2154;
inline constexpr int TourOfferMiddleLake = 2155;
inline constexpr int TourOfferMiddlePlain = 2156;
inline constexpr int TourOfferRightPlain = 2157;
inline constexpr int TourOfferRightBeach = 2158;

// Calling ships, and their visits.
inline constexpr int ShipHasNothing = 2105;
inline constexpr int CallHotel = 2173;
inline constexpr int GardenerCannotCome = 2174;
inline constexpr int HunterCannotCome = 2175;
inline constexpr int TourGroupCannotCome = 2176;
inline constexpr int ApeCannotCome = 2177;
inline constexpr int CallHotelToBuyBack = 2178;
inline constexpr int HunterCampGift = 2313;
inline constexpr int SoldOut = 2337;
inline constexpr int AlreadyBought = 2338;

// Rewarded offers.
inline constexpr int NoVideo = 2088;
inline constexpr int StillNoVideo = 2089;
inline constexpr int UseTicket = 2321;
inline constexpr int WatchVideo = 2396;

// Collect and merge campaigns. The labels are followed directly by a number.
inline constexpr int AskBuyReward = 2368;  // {0} diamonds
// A label has no placeholder, so the number is joined on after the look-up and a translation
// cannot put it elsewhere.
inline constexpr int PointsLabel = 2392;
inline constexpr int TimeLeftLabel = 2393;
inline constexpr int Days = 2394;
inline constexpr int Hours = 2395;
// Unlike the labels, it takes its number through {0}, so a translation decides where the number
// stands.
inline constexpr int PointsMissing = 2397;  // {0} points
inline constexpr int DrawsLeftLabel = 2453;
// Each content id is its title's plus one, here 2357 and 2358. The distance between campaigns
// varies, so a new one needs both names.
inline constexpr int MeteorRewardTitle = 2357;
inline constexpr int MeteorRewardContent = 2358;
inline constexpr int NewYearRewardTitle = 2385;
inline constexpr int NewYearRewardContent = 2386;
inline constexpr int EarthHourRewardTitle = 2401;
inline constexpr int EarthHourRewardContent = 2402;
inline constexpr int EarthDayRewardTitle = 2417;
inline constexpr int EarthDayRewardContent = 2418;
inline constexpr int SummerRewardTitle = 2431;
inline constexpr int SummerRewardContent = 2432;
inline constexpr int AnniversaryRewardTitle = 2440;
inline constexpr int AnniversaryRewardContent = 2441;

// Christmas, Earth Hour and the globe.
inline constexpr int XmasDecorationBuy = 2012;
inline constexpr int AskBuyXmasDecoration = 2130;  // {0} diamonds
inline constexpr int XmasTitle = 2143;
inline constexpr int XmasAnnouncement = 2144;
inline constexpr int EarthHourGiftClaimed = 2250;
inline constexpr int GlobeStepDone = 2408;
// Sky, ocean and land are 2410 to 2412. The next id, 2413, is the text for all of them together.
inline constexpr int GlobeCleanSky = 2410;
inline constexpr int GlobeCleanOcean = 2411;
inline constexpr int GlobeCleanLand = 2412;
inline constexpr int GlobeAllClean = 2413;

// Photos.
inline constexpr int PhotoNewSpecies = 2030;
// The numbering lets a language choose its own order: "{2}.{1}.{0}" with 2024, 5 and 9 reads
// 9.5.2024. Plain integers get no leading zero, so a padded day has to be passed as text.
inline constexpr int PhotoDate = 2031;  // {0} year, {1} month, {2} day
inline constexpr int AlbumCover = 2215;

// Notifications.
inline constexpr int NotifyKnownCreature = 2051;  // {0} creature
// The two wordings list no placeholder, so unlike NotifyKnownCreature they do not take a
// creature's name.
inline constexpr int NotifyNewCreature1 = 2052;
inline constexpr int NotifyNewCreature2 = 2053;
inline constexpr int NotifyAfterOneDay = 2054;
inline constexpr int NotifyAfterOneWeek = 2055;
inline constexpr int NotifyHotel = 2056;
inline constexpr int NotifyHunter = 2067;

}  // namespace pallidora::Text
