#pragma once

namespace pallidora {

// Every panel. A member's name is also the name of its template under "UIComponent/".
enum class UITAG {
  None,
  HomeScreen,
  IllustrationPanel,
  Store,
  CameraLayout,
  FunctionButton,
  GroundInfo,
  Achievement,
  TextPopUp,
  CloudTalk,
  Album,
  Setting,
  LanguageSelect,
  Mission,
  LeftfunctionButton,
  Ending,
  MonsterClock,
  Credits,
  EventSelect,
  Rating,
  Xmas,
  ItemBag,
  UINewYearInfo,
  ShipEventLayout,
  CombineGroundSelect,
  PrideLayout,
  ItemGetPopup,
  DailyRewards,
  UIInformation,
  UICombination,
  DecompositionPanel,
  Weather,
  GraphicLevelSelect,
  EnergyRewardsPopup,
  EarthHourInfo,
  EarthDay,
  SummerEventInfo,
  ShipEventResultLayout,
  EventStore,
  WindmillUpgrade,
  CollectReward = 41,
  AnniversaryInfomation,
  RewardPopup,
  EventAD,
  DecorationPanel,
  Globe,
  MothersDayHint,
  BoxRewardPopup,
  MergeEvent,
  GachaPage,
};

enum class UIDisplayType {
  Normal,  // covers the map; one at a time
  PopUp,   // a box over everything; one is tracked at a time
  Unique,  // a permanent layer beneath the others, such as the HUD
};

}  // namespace pallidora
