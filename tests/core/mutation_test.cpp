/*
 * Feeds randomly damaged saves and tables to the game and plays whatever loads. Each round
 * restores the sound input, seeds the dice, damages one copy, starts the game and calls Play.
 * Outcomes are counted by kind, and a test fails unless each expected kind has come up. A damaged
 * save may load, be repaired or be unreadable, but must not throw; a damaged table may be refused
 * with a DataError that names the file.
 */
#include <climits>
#include <cmath>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "core/save/save_system.h"
#include "engine/base/data_error.h"
#include "save/save_fixtures.h"
#include "support/environment.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

// Damaged saves and tables must load or be refused, and whatever loads must be playable. Each round has its own seed.
// PALLIDORA_MUTATED_SAVES and PALLIDORA_MUTATED_TABLES raise the number of rounds.
class Mutation : public PlanetTest {
 protected:
  // The log level outlives the test, so the destructor sets it back for the tests that follow.
  Mutation() { SetConsoleLogLevel(LogLevel::Off); }
  ~Mutation() override { SetConsoleLogLevel(LogLevel::Error); }

  // The limit must not be zero, so texts to be damaged must not be empty.
  size_t Below(size_t limit) { return dice() % limit; }
  auto PickFrom(const auto& values) { return values[Below(std::size(values))]; }

  // A quarter of the calls cut up to 8 bytes, a quarter insert a copy of up to 40 bytes from
  // elsewhere in the text, and half overwrite one byte. Both lengths stop at the end of the text.
  void DamageBytes(std::string& bytes) {
    const size_t at = Below(bytes.size());
    switch (Below(4)) {
      case 0:
        bytes.erase(at, 1 + Below(8));
        break;
      case 1:
        bytes.insert(at, bytes.substr(Below(bytes.size()), 1 + Below(40)));
        break;
      default:
        bytes[at] = static_cast<char>(dice());
    }
  }

  // Drops, doubles or changes about one field in `rarity`, and leaves the message well formed.
  std::string DamageFields(const std::string& message, int rarity) {
    using enum protozero::pbf_wire_type;
    static constexpr int kIntegers[] = {0, 1, -1, 2, 3, 5, 9, 15, 49, 104, 1000, 5005, INT_MAX, INT_MIN};
    static constexpr float kFloats[] = {0, -1, 1e9f, -3e38f, 3e38f, INFINITY, NAN};
    const auto strikes = [&] { return Below(rarity) == 0; };
    const auto sometimes = [&](auto value, const auto& others) { return strikes() ? PickFrom(others) : value; };
    std::string damaged;
    try {
      for (protozero::pbf_reader in(message); in.next();) {
        std::string field;
        protozero::pbf_writer out(field);
        const int number = in.tag();
        switch (in.wire_type()) {
          case varint:
            out.add_int64(number, sometimes(in.get_int64(), kIntegers));
            break;
          case fixed32:
            out.add_float(number, sometimes(in.get_float(), kFloats));
            break;
          case length_delimited:
            // The wire format does not tell a string from a nested message, so each such field is
            // tried as a message. If parsing throws, the text comes back unchanged.
            out.add_message(number, DamageFields(in.get_string(), rarity));
            break;
          default:
            // Gives back the whole message as it was, dropping damage already done to its earlier
            // fields.
            return message;
        }
        // A struck field is written zero, one or two times, so it is dropped, kept or doubled with
        // equal chance.
        for (int copies = strikes() ? Below(3) : 1; copies > 0; --copies) damaged += field;
      }
    } catch (const protozero::exception&) {
      return message;  // a string
    }
    return damaged;
  }

  void DamageTable(std::string& text) {
    static constexpr const char* kCells[] = {"",      "0",          "1",           "-1",       "7",
                                             "104",   "2147483647", "-2147483648", "99999999", "1e38",
                                             "-1e38", "x",          "\"",          "None",     "\n"};
    if (Below(4) == 0) return DamageBytes(text);
    // Finds the start of the cell around a random position. In "a,bc,d" position 3 finds the comma
    // at 1, so the cell starts at 2 and the two characters up to the next comma are replaced. With
    // no delimiter before it, find_last_of returns npos, and adding 1 wraps to 0, the start of the
    // text.
    const size_t start = text.find_last_of(",\n", Below(text.size())) + 1;
    text.replace(start, text.find_first_of(",\n", start) - start, PickFrom(kCells));
  }

  // Touches every rule once, as the screens would.
  void Play() {
    MissionData& missions = data().missionData;
    missions.CheckNewMission();
    player().UpdateMissionProgress(missions.missionType());
    missions.MissionComplete();
    missions.GetReward();
    missions.CheckNewMission();
    player().BoostMonsterWithEnergy();
    player().OnAnswerBornAnimal();
    player().UpgradeWindmill(player().CheckWindmillLackValue());
    // Loops over a copy, because using an item can change the bag.
    for (const auto& [item, count] : CountMap(bag().bag())) bag().ExecuteItemFunction(item);
    for (TileGround* tile : TileList(player().GetAllTileGround())) {
      if (WaterOf(*tile) == 0) continue;
      tile->Sun();
      tile->Rain();
      tile->Rain();
      tile->MonsterBorn(false);
      for (const CombineGroundData& offer : tile->GetCombineList()) visitors().AddGardenerEvent(offer);
    }
    visitors().GetHotelDiamond();
    visitors().OnConsumeAD(ADRewardType::Energy);
    visitors().AddMonsterAdoptEvent();
    visitors().AddMeteorEvent(6, 6);
    SpendInBackground(24h);
    // Saves last, so that the save test can load what a game made from damaged input has written.
    player().SaveRecord();
  }

  std::mt19937 dice;
};

TEST_F(Mutation, ADamagedSaveLoadsOrIsSetAside) {
  const std::string sound = FirstReleaseSave();
  std::map<std::string, int> outcomes;
  for (int round = 0; round < FromEnvironment("PALLIDORA_MUTATED_SAVES", 200); ++round) {
    SCOPED_TRACE(round);
    // Also sets the fixture's own seed, so a round can be repeated without the rounds before it.
    dice.seed(seed = round);
    // Play moves the clock on by a day, so each round sets it back.
    clock.Set(kFirstDay);
    std::string bytes = sound;
    // Every third round damages raw bytes; the others keep the message well formed and strike one
    // field in 10 to 209.
    round % 3 == 0 ? DamageBytes(bytes) : void(bytes = DamageFields(bytes, 10 + Below(200)));
    StoreSave(*this, bytes);
    ASSERT_NO_THROW(Start());
    const std::string told = messages.empty() ? "" : messages[0];
    const size_t colon = told.find(':');
    // A message of the form "outcome:path" names the file in which the save was set aside. No
    // message, or one without a colon, counts as loaded.
    ++outcomes[colon == told.npos ? "loaded" : told.substr(0, colon)];
    if (colon != told.npos) {
      // remove returns true only if the file was there, so this also proves that the copy was
      // written.
      ASSERT_TRUE(std::filesystem::remove(told.substr(colon + 1)));
    }
    ASSERT_NO_THROW(Play());
    // The save written by Play must decode as well, or the damage would have spread to the next
    // launch.
    ASSERT_NO_THROW(SaveSystem::load(SaveSystem::LocalText()));
  }
  EXPECT_THAT(outcomes, SizeIs(3)) << "Some saves should load, some be repaired and some be unreadable";
  for (const auto& [outcome, count] : outcomes) RecordProperty(outcome, count);
}

TEST_F(Mutation, ADamagedTableLoadsOrIsRefusedByName) {
  content.Add("event_control", "1,0,0,Merge,1,2024-01-01,2025-01-01");
  content.Add("de_article", "Accusative,2,den,die,das,");
  const WorldContent sound = content;
  std::map<std::string, int> outcomes;
  for (int round = 0; round < FromEnvironment("PALLIDORA_MUTATED_TABLES", 200); ++round) {
    SCOPED_TRACE(round);
    dice.seed(seed = round);
    clock.Set(kFirstDay);
    content = sound;
    // The index one past the last table stands for the tile map, which is kept apart from the
    // tables.
    const size_t file = Below(content.tables.size() + 1);
    DamageTable(file == content.tables.size() ? content.tiles : std::next(content.tables.begin(), file)->second);
    StoreSave(*this, FirstReleaseSave());
    try {
      Start();
      // Inside the try, because a bad value may come to light only when a rule first uses it.
      // Exceptions other than DataError escape and fail the test.
      Play();
      ++outcomes["loaded"];
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr(".csv"));
      ++outcomes["refused"];
    }
  }
  EXPECT_THAT(outcomes, SizeIs(2)) << "Some tables should load and some be refused";
  for (const auto& [outcome, count] : outcomes) RecordProperty(outcome, count);
}

}  // namespace

}  // namespace pallidora
