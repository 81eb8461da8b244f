/*
 * Lays out all drawings of some folders as one labelled grid over the game. DrawingsIn gathers the
 * entries and ShowContactSheet turns each into a cell.
 */
#include "support/contact_sheet.h"

#include "engine/base/files.h"
#include "engine/graphics/sprite_library.h"
#include "engine/templates/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace pallidora {

std::vector<ContactSheetEntry> DrawingsIn(std::initializer_list<std::string_view> folders) {
  const std::filesystem::path art = AssetFolder() / "art";
  std::vector<ContactSheetEntry> entries;
  for (const std::string_view folder : folders) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(art / folder)) {
      if (file.path().extension() != ".svg") continue;
      // A file art/trees/oak.svg would get the label oak and the path trees/oak.
      entries.push_back({file.path().stem(), file.path().lexically_relative(art).replace_extension()});
    }
  }
  // A directory is walked in no specified order, so sorting keeps the sheet the same from run to
  // run.
  std::ranges::sort(entries, {}, &ContactSheetEntry::spritePath);
  return entries;
}

void ShowContactSheet(GameHarness& game, const std::vector<ContactSheetEntry>& entries) {
  const Vec2 area = Canvas::kReferenceSize;
  const int count = std::ssize(entries);
  // Gives about twice as many columns as rows: 30 entries make 8 columns and, rounded up, 4 rows.
  // The list must not be empty, or the row count would divide by zero.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) * 2)));
  const Vec2 cell = area / Vec2(columns, (count + columns - 1) / columns);
  game.Resize(area * 2.f);

  const Attributes layout{{"columns", std::to_string(columns)}, {"cell", fmt::format("{} {}", cell.x, cell.y)}};
  SceneObject& cells = *Template("Developer/ContactSheet", layout).Instantiate(Canvas::Main().Object()).Find("cells");
  for (const ContactSheetEntry& entry : entries) {
    SceneObject& made = Template("Developer/ContactSheetCell").Instantiate(cells);
    made.FindInChildren<Image>()->SetSprite(SpriteLibrary::Current().Find(entry.spritePath));
    made.FindInChildren<Label>()->SetText(entry.label);
  }
}

}  // namespace pallidora
