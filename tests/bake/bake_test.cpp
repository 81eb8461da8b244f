/*
 * Writes small SVG drawings into a temporary folder, bakes them and checks the sprites, rigs,
 * icons and errors that come out. A test calls Draw, then Bake, and only then looks into the
 * library, because Bake is what opens it. Art, output and cache share the temporary folder for the
 * length of one test, so a second Bake finds what the first one left and can show what is made
 * again.
 */
#include "bake/bake.h"

#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_library.h"
#include "support/pixel_matchers.h"
#include "support/temporary_folder.h"

namespace pallidora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The colours tell the parts apart in pixel checks: red head, green eye, blue legs, black shadow.
// The back leg reuses the front one, moved by 80, and the hat is hidden, so the visible shapes
// fill the box from (40, 70) to (160, 190).
constexpr const char* kCreature = R"(
  <g id="shadow"><rect x="40" y="170" width="120" height="20" fill="#000"/></g>
  <g id="legs">
    <rect id="front" data-pivot="60 140" x="50" y="130" width="20" height="40" fill="#00f"/>
    <use id="back" data-pivot="140 140" href="#front" x="80"/>
  </g>
  <g id="head" data-pivot="100 130">
    <rect x="40" y="70" width="120" height="70" fill="#f00"/>
    <g id="eye"><rect x="50" y="80" width="20" height="20" fill="#0f0"/></g>
  </g>
  <g id="hat" display="none"><rect x="80" y="20" width="40" height="50" fill="#fff"/></g>)";

// Bakes a small art folder and reads the result as the game does.
class BakeTest : public testing::Test {
 protected:
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void Write(const std::string& file, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomically(folder / file, text));
  }

  void Draw(const std::string& path, const std::string& attributes, const std::string& body) {
    Write("art/" + path + ".svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" )" + attributes + ">" + body + "</svg>");
  }

  bake::BakeReport Bake() {
    const bake::BakeReport report = bake::BakeArt(folder / "art", folder / "baked", folder / "cache");
    // Replaces the library of the bake before, so references into that one must not be used after
    // this.
    library.emplace(folder / "baked");
    return report;
  }

  // The pixel at a point of the 200 x 200 view box.
  Pixel At(std::string_view path, int x, int y) const {
    // Coordinates must stay below 200. In a bitmap 400 pixels wide, x = 90 reads column 180.
    const Bitmap bitmap = library->LoadBitmap(path).value();
    return bitmap.At(x * bitmap.Width() / 200, y * bitmap.Height() / 200);
  }

  TemporaryFolder folder;
  std::optional<SpriteLibrary> library;
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

TEST_F(BakeTest, WorldArtIsSizedInUnitsAndInterfaceArtInPixels) {
  const std::string square = R"(<rect x="50" y="100" width="100" height="50" fill="#f00" opacity=".5"/>)";
  Draw("props/rock", R"(data-size="2")", square);
  Draw("props/moved", R"(data-size="2" data-pivot="50 100")", square);
  Draw("icons/gear", "", square);
  Draw("pictures/wide", R"(data-pixels="400")", square);
  Bake();

  const SpriteRef rock = library->Find("props/rock");
  EXPECT_THAT(rock->size, IsAt(2, 2));
  // Size 2 over a box of 200 makes 0.01 units per step, with y pointing up. The pivot is (100,
  // 180) when none is given, so the square's lower left corner (50, 150) lands at (-0.5, 0.3).
  EXPECT_THAT(rock->BoundsAboutPivot().Min(), IsAt(-0.5, 0.3));
  EXPECT_THAT(rock->bounds.Size(), IsAt(1, 0.5));
  EXPECT_THAT(library->Find("props/moved")->pivot, IsAt(0.5, 1));
  // Without data-size the measure is pixels, and the pivot is the middle of a picture 192 pixels
  // wide.
  EXPECT_THAT(library->Find("icons/gear")->pivot, IsAt(96, 96));
  EXPECT_EQ(library->LoadBitmap("pictures/wide")->Size(), (PixelSize{400, 400}));
  EXPECT_THAT(At("props/rock", 100, 120), LooksLike(Pixel{255, 0, 0, 128}));
  EXPECT_EQ(At("props/rock", 100, 90), Pixel{});
  EXPECT_FALSE(library->Find("props/none"));
  EXPECT_FALSE(library->FindRig("props/rock"));
}

TEST_F(BakeTest, ACreatureIsCutIntoItsParts) {
  Draw("creatures/007_tortoise", R"(data-size="2")", kCreature);
  Bake();

  const std::vector<RigPart>& parts = library->FindRig("creatures/007_tortoise")->parts;
  std::vector<std::pair<std::string, int>> tree;
  for (const RigPart& part : parts) tree.emplace_back(part.name, part.parent);
  // Parts are listed in drawing order, a parent before its children. The number is the parent's
  // index, -1 at the top level, so the eye's 4 means the head.
  ASSERT_EQ(tree, (decltype(tree){
                      {"shadow", -1}, {"legs", -1}, {"front", 1}, {"back", 1}, {"head", -1}, {"eye", 4}, {"hat", -1}}));

  const RigPart &legs = parts[1], &back = parts[3], &eye = parts[5], &hat = parts[6];
  // The group has no shape of its own, since both legs are parts, so there is nothing to draw for
  // it.
  EXPECT_FALSE(legs.sprite);
  EXPECT_THAT(back.joint, IsAt(0.4, 0.4));
  EXPECT_THAT(back.sprite->BoundsAboutPivot().Min(), IsAt(-0.1, -0.3));
  EXPECT_THAT(back.sprite->bounds.Size(), IsAt(0.2, 0.4));
  // Joints are measured from the pivot of the whole drawing, not from the parent part. The eye
  // names no pivot and gets its middle, (60, 90), which is (-0.4, 0.9) from (100, 180); from the
  // head's pivot it would be (-0.4, 0.4).
  EXPECT_THAT(eye.joint, IsAt(-0.4, 0.9));
  // A hidden part is still baked, so that it can be shown later, but the flat picture checked
  // below leaves it out.
  EXPECT_TRUE(hat.startsHidden && hat.sprite);
  EXPECT_EQ(At("creatures/007_tortoise", 60, 90), kGreenPixel);
  EXPECT_EQ(At("creatures/007_tortoise", 100, 40), Pixel{});
}

TEST_F(BakeTest, EveryLookGetsItsIcons) {
  Draw("creatures/007_tortoise", R"(data-size="1")", kCreature);
  Draw("looks/007_tortoise_2", R"(data-size="1")", kCreature);
  Draw("icons/dna_flask", "", R"(<rect width="200" height="200" fill="#fff"/><g id="creature"/>)");
  Bake();

  for (const auto& [icon, dna] : {std::pair<std::string, std::string>{"MonsterIcon/Icon_007", "ItemIcon/DNA_007"},
                                  {"MonsterIcon/Icon_007_Skin2", "ItemIcon/DNA_007_2"}}) {
    // In the drawing this point shows nothing, as the hat is hidden. Red here means that the icon
    // is framed around the visible shapes.
    EXPECT_EQ(At(icon, 100, 20), kRedPixel);
    EXPECT_EQ(At(icon, 100, 180), kBlackPixel);
    EXPECT_EQ(At(icon + "_Undiscover", 100, 20), (Pixel{0x8f, 0x8d, 0xb5, 255}));
    // The silhouette leaves out the shadow.
    EXPECT_EQ(At(icon + "_Undiscover", 100, 180), Pixel{});
    EXPECT_THAT(At(icon + "_Extinct", 100, 20), LooksLike(Pixel{115, 94, 79, 191}));
    EXPECT_EQ(At(dna, 100, 100), kRedPixel);
    EXPECT_EQ(At(dna, 100, 150), kWhitePixel);
  }
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndThatIncludesWhatEmbedsIt) {
  const auto dot = [](const std::string& color) {
    // The id "shape" also occurs in the framed icon, with a tiny rectangle. The reference must
    // find the one in its own file, even when the dot is embedded there.
    return R"(<defs><rect id="shape" width="200" height="200"/></defs><use href="#shape" fill=")" + color + R"("/>)";
  };
  Draw("props/dot", "", dot("#f00"));
  Draw("props/other", "", dot("#fff"));
  // The embedded dot covers x from 20 to 100 and y from 100 to 180, so (90, 170) falls inside it
  // and (10, 170) outside.
  Draw("icons/framed", "", R"svg(<rect id="shape" width="1" height="1"/>
       <image href="../props/dot.svg" x="20" width="80" height="80" transform="translate(0 100)"/>)svg");
  EXPECT_EQ(Bake().madeSheets, 3);
  EXPECT_EQ(At("icons/framed", 90, 170), kRedPixel);
  EXPECT_EQ(At("icons/framed", 10, 170), Pixel{});
  EXPECT_EQ(Bake().madeSheets, 0);

  Draw("props/dot", "", dot("#00f"));
  // The dot and the icon that embeds it are made again; the other drawing is left alone.
  EXPECT_EQ(Bake().madeSheets, 2);
  EXPECT_EQ(At("icons/framed", 90, 170), kBluePixel);

  std::filesystem::remove(folder / "art/props/other.svg");
  Bake();
  EXPECT_THAT(library->Paths(), ElementsAre("icons/framed", "props/dot"));
}

TEST_F(BakeTest, AMalformedDrawingGivesOneErrorWithItsFileAndLine) {
  const struct {
    const char* attributes;
    const char* body;
    const char* error;
  } cases[] = {
      {"", "\n\n<g></rect>", "bad.svg:3:"},
      {R"(data-size="big")", "", "bad.svg:1: data-size"},
      {R"(data-rig="true")", "\n<g id='tail' data-pivot='1'/>", "bad.svg:2: data-pivot"},
      {"", "\n<image href='gone.svg'/>", "bad.svg:2: there is no drawing"},
      {"", "\n<image href='bad.svg'/>", "bad.svg:2: \"bad.svg\" embeds itself"},
  };
  // Stays in the folder for each case, to show that a bad drawing is left out without holding up
  // the others.
  Draw("good", "", "");
  for (const auto& [attributes, body, error] : cases) {
    Draw("bad", attributes, body);
    EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr(error)));
    EXPECT_THAT(library->Paths(), ElementsAre("good"));
  }
}

TEST_F(BakeTest, DamagedOutputIsReported) {
  Draw("dot", "", R"(<rect width="200" height="200"/>)");
  Bake();
  // The library is already open, so the damage is first met when the bitmap is loaded. That gives
  // an empty picture and a log line, not an exception.
  std::filesystem::resize_file(*std::filesystem::directory_iterator(folder / "baked/sprites"), 5);
  const LogRecorder log;
  EXPECT_EQ(At("dot", 100, 100), Pixel{});
  EXPECT_TRUE(log.Contains("damaged"));

  const std::string index = ReadAsset(folder / "baked/sprites.tsv");
  for (const std::string& record : {index, std::string("sprite\tshort\t1"), std::string("sprite\tword\tx"),
                                    std::string("part\tleg\t3\t0\t0\t0"), std::string("nonsense")}) {
    Write("baked/sprites.tsv", index + record);
    EXPECT_THAT([&] { SpriteLibrary{folder / "baked"}; },
                testing::ThrowsMessage<DataError>(HasSubstr("sprites.tsv:2:")))
        << record;
  }
}

}  // namespace
}  // namespace pallidora
