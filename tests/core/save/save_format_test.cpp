/*
 * Checks the save format against protoc, run on the schema beside the fixtures, so the game's
 * encoder is not judged only by its own decoder. Text goes through protoc to bytes, the game
 * decodes and encodes them, and protoc turns the result back into text. Further tests fix the
 * rules for default values, units of time and Base64.
 */
#include "core/save/save_system.h"
#include "core/save/wire_time.h"
#include "save_fixtures.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

using namespace std::string_literals;

// Runs in the fixture folder so that protoc finds save.proto, and needs protoc on the path. The
// output is read before the temporary folder is removed on return.
std::string Protoc(std::string_view direction, std::string_view input) {
  const TemporaryFolder folder;
  EXPECT_TRUE(WriteFileAtomically(folder / "in", input));
  const std::string command =
      fmt::format("cd '{}' && protoc --{}=SaveData save.proto < '{}' > '{}'", SaveFixtureFolder().string(), direction,
                  (folder / "in").string(), (folder / "out").string());
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadAsset(folder / "out");
}

TEST(SaveFormat, EveryFieldThatProtocEncodesIsReadAndWrittenBackByteForByte) {
  const std::string theirs = Protoc("encode", ReadAsset(SaveFixtureFolder() / "every_field.txtpb"));
  const std::string ours = EncodeSave(DecodeSave(theirs));
  // Comparing the decoded text shows readable differences; the next check demands equal bytes but
  // prints no binary.
  EXPECT_EQ(Protoc("decode", ours), Protoc("decode", theirs));
  EXPECT_TRUE(ours == theirs);
}

TEST(SaveFormat, AZeroIsWrittenOnlyWhereANewRecordHasSomethingElse) {
  SaveData save{.playerData =
                    PlayerData{.ItemBag = {{0, 0}}, .IsGetLoginRewards = false, .graphicLevel = GraphicLevel::Low}};
  const std::string text = Protoc("decode", EncodeSave(save));
  // A new record has true and High here, so false and 0 must be written or they would be read back
  // as those. A bag entry of zeros still counts as an entry and is written empty.
  for (const char* written : {"IsGetLoginRewards: false", "graphicLevel: 0", "ItemBag {\n  }", "LastVersion: \"\"",
                              "GameTime {\n    value: -1\n    scale: 15"}) {
    EXPECT_THAT(text, HasSubstr(written));
  }
  for (const char* unwritten : {"GameCoin", "_Energy", "isMusicOn", "NextMonsterData", "Decorations"})
    EXPECT_THAT(text, testing::Not(HasSubstr(unwritten)));
}

TEST(SaveFormat, AbsentFieldsReadAsNewAndUnknownOnesAreSkipped) {
  // A complete varint field with number 1, which a reader must step over to reach playerData.
  const std::string unknownField = "\x08\x05";
  const PlayerData data = *DecodeSave(unknownField + Protoc("encode", "playerData { GameCoin: -3 }")).playerData;
  EXPECT_EQ(data.GameCoin, -3);
  EXPECT_EQ(data.graphicLevel, GraphicLevel::High);
  EXPECT_EQ(data.GameTime, kMinDateTime);
}

TEST(SaveFormat, TimesUseTheCoarsestExactUnit) {
  // 24 hours fit whole days, but 90 minutes are no whole number of hours and stay minutes. Their
  // count is zigzag encoded as 180, the bytes b4 01, followed by unit 2.
  const std::pair<Duration, std::string> cases[] = {
      {24h, "\x08\x02"},         {-1h, "\x08\x01\x10\x01"},         {90min, "\x08\xb4\x01\x10\x02"},
      {1ms, "\x08\x02\x10\x04"}, {Duration{3}, "\x08\x06\x10\x05"}, {0s, ""}};
  Duration read;
  for (const auto& [duration, bytes] : cases) {
    EXPECT_EQ(EncodeTime(duration), bytes);
    // The same variable is read into each time, so the empty text must set it to zero and not
    // leave the last value.
    DecodeTime(bytes, read);
    EXPECT_EQ(read, duration);
  }
  // Unit 6 lies past the last one used above and is refused.
  EXPECT_THROW(DecodeTime("\x10\x06", read), SaveFormatError);
  DateTime time;
  // So many days do not fit a DateTime; the result stops at the maximum and does not wrap.
  DecodeTime("\x08\xfe\xff\xff\xff\xff\xff\xff\x7f", time);
  EXPECT_EQ(time, kMaxDateTime);
}

TEST(SaveFormat, Base64IsTheStandardOne) {
  // The s suffix keeps the zero byte in the last case, which a plain literal would end at. That
  // case also yields + and /, the two characters that differ in the URL alphabet.
  for (const auto& [bytes, text] :
       {std::pair(""s, ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\0"s, "+/8A"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // Wrong padding and a line break are refused, not skipped.
  for (const char* broken : {"Zg=", "Z===", "Z=g=", "Zm8\n"}) EXPECT_EQ(DecodeBase64(broken), std::nullopt);
}

}  // namespace

}  // namespace pallidora
