/*
 * Fills the offer window for the ship that has called. SetPage takes the pending offer from the
 * player's event manager, notes the kind for the later confirmation, resets the parts that the
 * pages share and hands over to the page of that kind. ShowPage then makes this page the visible
 * one and sets the title and the words. Pictures of the ground come from matching a tile's ground
 * against the ranges in two tables. An unknown kind, or a gardener without a plan, closes the
 * window instead.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/graphics/sprite_library.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "events/visitors/event_view_manager.h"
#include "events/visitors/screens/ui_ship_event_layout.h"
#include "foundation/global_define.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using enum GroundType;

// A family of grounds, by the name that its picture and its icon share.
struct Landscape {
  // Both ends belong to the family, so its grounds must follow one another in the enumeration with
  // no stranger between them. A family of one ground, such as the lake, has the same value twice.
  GroundType first, last;
  std::string_view name;
};

// ShowTourGroup also draws from this list at random when the tile is missing or its ground has no
// entry, so each name needs a picture under pictures/landscapes/.
constexpr Landscape kTourLandscapes[] = {
    {EGT_Forest_1, EGT_Forest_4, "forest"},
    {EGT_Bush_1, EGT_Bush_4, "bush"},
    {EGT_Desert_1, EGT_Desert_4, "desert"},
    {EGT_Grassland_1, EGT_Grassland_4, "grassland"},
    {EGT_HighGrassland_1, EGT_HighGrassland_4, "high_grassland"},
    {EGT_Lake, EGT_Lake, "lake"},
    {EGT_Rainforest_1, EGT_Rainforest_4, "rainforest"},
    {EGT_Rock, EGT_Rock, "rock"},
    {EGT_SmallForest_1, EGT_SmallForest_4, "small_forest"},
    {EGT_Seaside_1, EGT_Seaside_4, "seaside"},
};

// Here a name serves twice: "swamp" leads to pictures/landscapes/swamp and to grounds/swamp, so a
// new entry needs both sprites.
constexpr Landscape kGardenerLandscapes[] = {
    {EGT_Oasis_1, EGT_Oasis_4, "oasis"},          {EGT_SacredForest_1, EGT_SacredForest7_4, "sacred_forest"},
    {EGT_Savanna_1, EGT_Savanna7_4, "savanna"},   {EGT_Swamp_1, EGT_Swamp_4, "swamp"},
    {EGT_Volcanic_1, EGT_Volcanic_4, "volcanic"}, {EGT_SnowField_1, EGT_SnowField_4, "snow_field"},
};

constexpr std::pair<TourGroupDestination, int> kTourPitches[] = {
    {TourGroupDestination::LeftPlain, Text::TourOfferLeftPlain},
    {TourGroupDestination::LeftBeach, Text::TourOfferLeftBeach},
    {TourGroupDestination::MiddleLack, Text::TourOfferMiddleLake},
    {TourGroupDestination::MiddlePlain, Text::TourOfferMiddlePlain},
    {TourGroupDestination::RightPlain, Text::TourOfferRightPlain},
    {TourGroupDestination::RightBeach, Text::TourOfferRightBeach},
};

// The first match wins, so ranges in one table should not overlap. The result points into the
// table that was passed in and is null when no family holds the ground.
const Landscape* FindLandscape(std::span<const Landscape> landscapes, GroundType ground) {
  for (const Landscape& landscape : landscapes) {
    if (landscape.first <= ground && ground <= landscape.last) return &landscape;
  }
  return nullptr;
}

SpriteRef PictureOf(const Landscape& landscape) {
  return SpriteLibrary::Current().Find("pictures/landscapes/" + std::string(landscape.name));
}

// Works back from the offer's coordinates to a destination, by comparing them with the cell of
// each one. Without an offer, or on a cell that belongs to none of them, the general text is used.
int TourPitch(const EventData* offer) {
  for (const auto& [destination, pitch] : kTourPitches) {
    const TileCell cell = EventManager::CellOf(destination);
    if (offer && cell.column == offer->Coordinate_x && cell.row == offer->Coordinate_y) return pitch;
  }
  return Text::TourOffer;
}

// The mean of the tiles' positions: tiles at (0, 0) and (4, 2) give (2, 1). The list must not be
// empty, since its size is the divisor.
Vec2 CentreOf(const TileList& tiles) {
  Vec2 sum{0, 0};
  for (const TileGround* tile : tiles) sum += Vec2{tile->Object().Position()};
  return sum / static_cast<float>(tiles.size());
}

}  // namespace

void UIShipEventLayout::SetPage(ShipEventType type) {
  // This may be empty, so the pages receive a pointer that can be null and test it before use.
  const EventRef offer = Player::Instance()->_EventManager._EventDataCache;
  CurrentShowType = type;
  // The pages share this button, and ShowGoodShip may have left its ticket text on it.
  FunctionbuttonText->SetText(Localize(Text::Confirm));
  // These two kinds concern tiles on the map. ShowGardener outlines its site below, while
  // PresentBulldozer has done so before the window opens.
  StandAside(type == ShipEventType::Gardener || type == ShipEventType::Bulldozer);
  switch (type) {
    case ShipEventType::TourGroup:
      return ShowTourGroup(offer.get());
    case ShipEventType::Hotel:
      return ShowHotel();
    case ShipEventType::Ape:
      return ShowPage(*ApeLayout, Text::ApeTitle, Localize(Text::ApeOffer));
    case ShipEventType::MonsterHunter: {
      // A hunter who has found nothing worth his while is after no creature in particular.
      const bool hasPrey = offer && offer->Parameter > 0;
      HunterTargetImage->SetSprite(hasPrey ? ImageLoader::LoadAnimalIconImage(offer->Parameter)
                                           : SpriteLibrary::Current().Find("icons/paw"));
      return ShowPage(*MonsterHunterLayout, Text::HunterTitle, Localize(Text::HunterOffer));
    }
    case ShipEventType::MonsterAdopt:
      if (offer) AdoptImage->SetSprite(ImageLoader::LoadAnimalIconImage(offer->Parameter));
      return ShowPage(*MonsterAdoptLayout, Text::AdoptTitle, Localize(Text::AdoptOffer));
    case ShipEventType::GoodShip:
      return ShowGoodShip();
    case ShipEventType::Gardener:
      return ShowGardener(offer.get());
    case ShipEventType::Bulldozer:
      return ShowPage(*BulldozerLayout, Text::BulldozerTitle, Localize(Text::BulldozerOffer));
    // A kind without a page here must not leave an empty window open. The trade ship, for one, has
    // a screen of its own.
    default:
      CloseUI();
  }
}

// The pages are siblings, so the parent's children are gone through to hide the rest. Anything
// else placed under that parent would be hidden as well.
void UIShipEventLayout::ShowPage(SceneObject& page, int titleId, std::string_view words) {
  for (SceneObject* other : page.Parent()->Children()) other->SetActive(other == &page);
  title->SetText(Localize(titleId));
  Content->SetText(words);
}

void UIShipEventLayout::StandAside(bool aside) {
  // For the other kinds x goes back to 0, which undoes an earlier shift. The height stays as it
  // was.
  frame->SetLocalPosition(Vec2{aside ? asideX : 0, frame->LocalPosition().y});
  backdrop->SetAlpha(aside ? 0 : 1);
  if (aside) UI().setBlur(false);
}

void UIShipEventLayout::ShowTourGroup(const EventData* offer) {
  const TileGround* tile = offer ? offer->Tile() : nullptr;
  const Landscape* landscape = tile ? FindLandscape(kTourLandscapes, tile->Ground()) : nullptr;
  TourGroupImage->SetSprite(PictureOf(landscape ? *landscape : Random::Pick(kTourLandscapes)));
  ShowPage(*TourGroupLayout, Text::TourGroupTitle, Localize(TourPitch(offer)));
}

void UIShipEventLayout::ShowHotel() {
  // A price above 0 means that a hotel already stands, and the offer turns from building one into
  // buying it back.
  if (const int price = GetHotelPrice(); price > 0) {
    ShowPage(*HotelContractLayout, Text::HotelTitle, Localize(Text::HotelBuyBackOffer, price));
  } else {
    ShowPage(*HotelLayout, Text::HotelTitle, Localize(Text::HotelOffer));
  }
}

void UIShipEventLayout::ShowGoodShip() {
  const Player& player = *Player::Instance();
  const bool isNewYear = GlobalDefine::IsDuringNewYearCampaigh();
  GoodShipEnergyGroup->SetActive(!isNewYear);
  GoodShipRedEnvelopeGroup->SetActive(isNewYear);
  const float factor = player._EventManager.isSuperGoodShipReady() ? EventManager::kSuperEnergyFactor : 1;
  // Rounded to the nearest whole number, not cut: a product of 12.5 is shown as 13.
  const long energy = std::lround(factor * player.CurrentWindmill().EnergyPerAD);
  ShowPage(*GoodShipLayout, Text::GoodShipTitle,
           isNewYear ? Localize(Text::GoodShipNewYearOffer) : Localize(Text::GoodShipOffer, energy));
  // This replaces the confirm text that SetPage has set, so it has to come after it.
  if (ItemBagManager::Instance()->CheckItemQuantity(GlobalDefine::ADPassItemID) > 0) {
    FunctionbuttonText->SetText(Localize(Text::UseTicket));
  }
}

void UIShipEventLayout::ShowGardener(const EventData* offer) {
  TileGround* tile = offer ? offer->Tile() : nullptr;
  const std::vector<CombineGroundData> plans = tile ? tile->GetCombineList() : std::vector<CombineGroundData>{};
  // With no tile or no possible combination there is nothing to propose, so the visit is refused
  // on the player's behalf.
  if (plans.empty()) {
    EventViewManager::Instance()->OnCancelGardener();
    CloseUI();
    return;
  }
  // The drawn plan is kept in the member because the list of plans ends with this method, while
  // OnClickConfirm must later carry out the very plan shown here. It replaces the plan of an
  // earlier visit.
  const CombineGroundData& plan = CombineDataCache.emplace(Random::Pick(plans));
  if (const Landscape* landscape = FindLandscape(kGardenerLandscapes, plan.CombineType)) {
    GardenerImage->SetSprite(PictureOf(*landscape));
    CombineTargetSprite->SetSprite(SpriteLibrary::Current().Find("grounds/" + std::string(landscape->name)));
  }
  const int energy = TileGround::GetCombineEnergyRequirement(plan.TileList, plan.CombineType);
  ShowPage(*GardenerLayout, Text::GardenerTitle, Localize(Text::GardenerOffer, energy));
  // The plan needs at least one tile: CentreOf divides by their number and ShowSite reads the last
  // one.
  ShowSite(plan, CentreOf(plan.TileList));
}

}  // namespace pallidora
