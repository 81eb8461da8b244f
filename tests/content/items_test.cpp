/*
 * Checks that the items named by the shipped tables exist, come in positive amounts and can be
 * reached by a player who starts with nothing. ObtainableItems computes that reach: it collects
 * what rewards and draws give, then applies exchanges until nothing new turns up. The last test
 * adds the DNA items, which depend on the creatures that can live on the planet, and compares the
 * result with the whole item table.
 */
#include <set>

#include "content/content_test.h"
#include "foundation/enum_names.h"
#include "foundation/global_define.h"
#include "foundation/species_ids.h"

namespace pallidora {
namespace {

// What a player can come to own, starting with nothing. The fixed date windows are past, so they give nothing.
class ObtainableItems {
 public:
  // Rewards need no other item, so they are added once. Exchanges feed each other, so they repeat
  // until a pass leaves the size unchanged: if a draw gives litter, one pass adds its materials
  // and a later one may add what a recipe makes of them. The set only grows, so comparing sizes is
  // enough to notice a change.
  explicit ObtainableItems(const TableManager& tables) : tables(tables) {
    AddRewards();
    for (size_t before = 0; before != items.size();) {
      before = items.size();
      AddExchanges();
    }
  }

  // These are taken as given, not derived from a table. They are in place before the constructor's
  // body runs, so the first pass can already spend them.
  std::set<int> items{Item::Poison, Item::Meteor, Item::Cleaner, Item::DnaBottle, Item::Conch, Item::XmasGift};

 private:
  // Products sold only in later rows of the store do not count as obtainable through it.
  static constexpr int kLastEverydayStoreRow = 20;
  static constexpr int kHurricaneDraw = 10;

  void AddPrizes(int draw) {
    for (const ItemProbability& prize : tables._ProbabilityTable.at(draw).probabilityList)
      items.insert(prize.ItemData.id);
  }

  void AddRewards() {
    AddPrizes(kHurricaneDraw);
    for (const DailyRewardsTableData& day : tables._DailyRewardsTable) items.insert(day.itemID);
    for (const MissionTableData& row : tables._MissionQueueTable) {
      for (const auto& [group, mission] : row.missions) items.insert(mission.RewardItemID);
    }
    for (const EventADTableData& box : tables._EventADTable) {
      // The New Year rewards of the same box are left out, because dated windows give nothing
      // here.
      for (const PlayerItem& reward : box.NormalRewardDic) items.insert(reward.id);
    }
    for (const MergeEventTableData& campaign : tables._MergeEventTable) {
      items.insert(campaign.GachaMaterialID);
      AddPrizes(campaign.GachaID);
    }
    for (const CollectEventTableData& campaign : tables._CollectEventTable) {
      for (const CollectEventRewardTableData& step : tables._CollectEventRewardTable) {
        const CollectRewardDataSturcture& reward = step.rewards.at(campaign.RewardGroupID);
        // Both tracks count, so an item that only the VIP track gives is obtainable too.
        items.insert({reward.RewardItem, reward.VipRewardItem});
      }
    }
  }

  void AddExchanges() {
    for (int row = 1; row <= kLastEverydayStoreRow; ++row) {
      const EventStoreTableData& store = tables._EventStoreTable.at(row);
      for (int i = 0; i < store.kProductCount; ++i) {
        // Only the kind of item matters, not the amount: owning any of the price item counts as
        // being able to pay.
        if (items.contains(store.PriceItemID[i])) items.insert(store.ProductItemID[i]);
      }
    }
    // Walks a copy, so what AddYieldOf inserts is not visited until the next pass of the
    // constructor's loop.
    for (int id : std::set(items)) AddYieldOf(tables._ItemTable.at(id));
  }

  void AddYieldOf(const ItemTableData& item) {
    if (item.FunctionType == ItemFunctionType::Gacha) AddPrizes(item.ProbabilityTableID);
    if (item.FunctionType == ItemFunctionType::Decomposition) {
      for (const auto& [material, yield] : tables._DecompositionTable.at(item.id).ProductDic) {
        // A material listed with a yield of 0 is never produced, so it must not count.
        if (yield > 0) items.insert(static_cast<int>(material));
      }
    }
    if (item.FunctionType == ItemFunctionType::CombinationBook) {
      const CombinationTableData& recipe = tables._CombinationTable.at(item.CombinationTableID);
      const auto isOwned = [this](const PlayerItem& material) { return items.contains(material.id); };
      // The book must be owned, as it is the item at hand, and so must each material. One missing
      // material leaves the product out, but a later pass tries again.
      if (std::ranges::all_of(recipe.CombinationList, isOwned)) items.insert(recipe.Product.id);
    }
  }

  const TableManager& tables;
};

class ItemsTest : public ContentTest {
 protected:
  void ExpectItem(int id, int quantity) const {
    EXPECT_TRUE(tables._ItemTable.contains(id)) << "item " << id;
    EXPECT_GT(quantity, 0) << "item " << id;
  }
  void ExpectItems(const std::vector<PlayerItem>& items) const {
    for (const PlayerItem& item : items) ExpectItem(item.id, item.quantity);
  }

  // Whether a search can find this look without the help of an item that must itself be obtained.
  static bool IsBornWild(const MonsterTableData& species, int look) {
    constexpr int kNeverBorn = 1;
    constexpr int kOnlyAtNewYear = 9;
    if (species.SpecialCondition == kNeverBorn || species.SpecialCondition == kOnlyAtNewYear) return false;
    // A look without a skin entry needs no more than its species. A skin must have a chance above
    // 0 and also a campaign, or be of the winter or mutation kind; a chance of 5 with neither is
    // not enough.
    const MonsterSkinData* skin = species.Skin(look);
    return !skin || (skin->Probability > 0 && (skin->RelatedEventID > 0 || skin->SkinType == MonsterSkinType::Winter ||
                                               skin->SkinType == MonsterSkinType::Mutation));
  }
};

TEST_F(ItemsTest, EveryRewardAndPriceIsSomeOfAnExistingItem) {
  for (const ProbabilityTableData& draw : tables._ProbabilityTable) {
    EXPECT_FALSE(draw.probabilityList.empty()) << "draw " << draw.id;
    for (const ItemProbability& prize : draw.probabilityList) {
      ExpectItems({prize.ItemData});
      EXPECT_GT(prize.Probability, 0) << "draw " << draw.id;
    }
  }
  for (const CombinationTableData& recipe : tables._CombinationTable) {
    ExpectItems({recipe.Product});
    ExpectItems(recipe.CombinationList);
  }
  for (int day = 1; day <= GlobalDefine::DailyRewardBound; ++day) {
    // These are the rows that the wrapped login count in Bot::CollectGifts can ask for, so a gap
    // among them matters.
    ExpectItem(tables._DailyRewardsTable.at(day).itemID, tables._DailyRewardsTable.at(day).quantity);
  }
  for (const WindmillUpgradeTableData& level : tables._WindmillUpgradeTable) ExpectItems(level.UpgradeList);
  for (const EventADTableData& box : tables._EventADTable) {
    ExpectItems(box.NormalRewardDic);
    ExpectItems(box.NewYearRewardDic);
  }
  for (const EventStoreTableData& store : tables._EventStoreTable) {
    for (int i = 0; i < store.kProductCount; ++i) {
      // A product has no count of its own in this check, so 1 stands in for it; the price is
      // checked with its real count.
      ExpectItems({{store.ProductItemID[i], 1}, {store.PriceItemID[i], store.PriceCount[i]}});
    }
  }
  for (const CollectEventRewardTableData& step : tables._CollectEventRewardTable) {
    for (const auto& [group, reward] : step.rewards) {
      ExpectItems({{reward.RewardItem, reward.RewardQuantity}, {reward.VipRewardItem, reward.VipRewardQuantity}});
    }
  }
  for (const MissionTableData& row : tables._MissionQueueTable) {
    for (const auto& [group, mission] : row.missions) {
      ExpectItem(mission.RewardItemID, mission.RewardQuantity);
      EXPECT_GT(mission.MissionQuantity, 0) << "mission " << row.id;
      // Only a recycling mission is held to the next check: the item it asks for must be one that
      // can be taken apart.
      if (mission.MissionType != MissionType::Recycle) continue;
      EXPECT_EQ(tables._ItemTable.at(mission.MissionItemID).FunctionType, ItemFunctionType::Decomposition);
    }
  }
}

TEST_F(ItemsTest, EveryLookHasExactlyOneDnaItem) {
  // Multisets keep duplicates, so the comparison below fails on a look with two DNA items as well
  // as on a look with none. Sets would hide the duplicate.
  std::multiset<std::pair<int, int>> looks, dna;
  for (const MonsterTableData& species : tables._MonsterTable) {
    for (int look = 0; look < species.LookCount(); ++look) looks.emplace(species.id, look);
  }
  for (const ItemTableData* item : tables.GetItemByType(ItemFunctionType::DNARecover)) {
    dna.emplace(item->AnimalTableID, item->AnimalTableViewIndex);
  }
  EXPECT_EQ(dna, looks);

  // Figures and group members need only point at an existing look; several may share one, and a
  // look may have none.
  for (const ItemTableData* figure : tables.GetItemByType(ItemFunctionType::RevivableDecoration)) {
    EXPECT_TRUE(looks.contains({figure->AnimalTableID, figure->AnimalTableViewIndex})) << "item " << figure->id;
  }
  for (const SpecialMonsterTableData& member : tables._SpecialMonsterTable) {
    EXPECT_TRUE(looks.contains({member.MonsterID, member.ViewIndex})) << member.Group << " " << member.MonsterID;
  }
}

TEST_F(ItemsTest, EverySpecialMagnifierHasCreaturesToFind) {
  for (const ItemTableData* magnifier : tables.GetItemByType(ItemFunctionType::Magnifier)) {
    // Relies on the order of the enum: the kinds after HighRank are those that search a group.
    if (magnifier->MagnifierType <= MagnifierType::HighRank) continue;
    // The enumerator's name is the key of the group, so renaming one without the table leaves its
    // magnifier with nothing to find.
    EXPECT_FALSE(tables.GetSpecialMonsterDic(EnumName(magnifier->MagnifierType)).empty()) << "item " << magnifier->id;
  }
}

TEST_F(ItemsTest, EveryItemCanBeObtained) {
  std::set<int> obtainable = ObtainableItems(tables).items;
  obtainable.insert(Item::PlainMagnifier);

  // A DNA bottle yields the DNA of whatever lives on the planet. The ape comes by ship, and the statue is woken.
  std::set<std::pair<int, int>> brought{{Species::Ape, 0}, {Species::Moai, 0}};
  for (const ItemTableData* figure : tables.GetItemByType(ItemFunctionType::RevivableDecoration)) {
    // Figures count here without a check that they can be had themselves. The final loop makes up
    // for that, since it demands each figure as an item too.
    brought.emplace(figure->AnimalTableID, figure->AnimalTableViewIndex);
  }
  for (const ItemTableData* dna : tables.GetItemByType(ItemFunctionType::DNARecover)) {
    const int look = dna->AnimalTableViewIndex;
    if (IsBornWild(tables.GetMonsterTableByID(dna->AnimalTableID), look) ||
        brought.contains({dna->AnimalTableID, look})) {
      // DNA joins after the exchanges have settled, so nothing that is bought or made with DNA
      // follows from it.
      obtainable.insert(dna->id);
    }
  }

  for (const ItemTableData& item : tables._ItemTable) {
    EXPECT_TRUE(obtainable.contains(item.id)) << "item " << item.id << ", " << item.ImageName;
  }
}

}  // namespace
}  // namespace pallidora
