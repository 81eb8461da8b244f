/*
 * Shows a list of choices over the settings screen, with one subclass for languages and one for
 * graphics levels. OpenUI lets the subclass fill the list through AddItem; a click then applies
 * the choice, moves the dot and saves, in that order, so the save holds the new value. CloseUI
 * destroys the items and has the settings screen read its values again.
 */
#include "ui/screens/settings/setting_picker.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/text/language_select.h"
#include "foundation/text/localize.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/settings/ui_setting.h"

namespace pallidora {
namespace {

// In the order of GameLanguages::kLanguages.
constexpr std::array<std::string_view, GameLanguages::kLanguages.size()> kLanguageNames{
    "繁體中文", "English", "簡体中文", "日本語", "한국어", "Deutsch", "Français", "Русский", "Español"};

}  // namespace

PALLIDORA_COMPONENT(LanguageSelect);
PALLIDORA_COMPONENT(GraphicLevelSelect);

std::string_view LanguageName(DeviceLanguage language) {
  const int place = TranslateSystemToCustom(language);
  // The place found may belong to another language that stands in for this one, so the entry is
  // compared before its name is used.
  return GameLanguages::kLanguages[place] == language ? kLanguageNames[place] : "";
}

std::string GraphicLevelName(GraphicLevel level) {
  const bool isKnown = level >= GraphicLevel::Low && level <= GraphicLevel::High;
  // Relies on the text ids following GraphicsLow in the order of the levels: level 1 takes the
  // text right after it. A stored level outside the range gives Text::None.
  return Localize(isKnown ? Text::GraphicsLow + static_cast<int>(level) : Text::None);
}

void SettingPicker::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("item", itemPrefab);
  bind("grid", grid);
  bind("dot", dot);
  bind.Action("onClickClose", &SettingPicker::onClickClose);
}

bool SettingPicker::OpenUI() {
  BasicUIController::OpenUI();
  // CloseUI empties the list, so each new opening builds it afresh with the current choice marked.
  // The test keeps a repeated call from adding the items twice.
  if (objectList.empty()) Init();
  return true;
}

bool SettingPicker::CloseUI() {
  dot->SetActive(false);
  // The dot is a child of the chosen item. It must return to the screen before the items are
  // destroyed, or it would go with them and be missing at the next opening.
  dot->SetParent(Object());
  for (const Handle<SceneObject>& item : std::exchange(objectList, {})) item->Destroy();
  UI().CurrentOpenedNormalUI = UITAG::Setting;
  UI().GetUIController<UISetting>(UITAG::Setting).init();
  return BasicUIController::CloseUI();
}

void SettingPicker::AddItem(std::string_view content, bool isCurrent, Action choose) {
  SceneObject& item = itemPrefab.Instantiate(*grid);
  item.Child(0).Get<Label>().SetText(content);
  // Holding the item by reference works because the button belongs to that item, so a click can
  // only come while it exists.
  item.Get<Button>().Clicked.Connect(this, [this, &item, choose = std::move(choose)] {
    choose();
    SetCurrentSelect(item);
    Player::Instance()->SaveRecord();
  });
  objectList.emplace_back(item);
  if (isCurrent) SetCurrentSelect(item);
}

void SettingPicker::SetCurrentSelect(SceneObject& item) {
  dot->SetParent(item);
  dot->SetActive(true);
}

void LanguageSelect::Init() {
  for (const DeviceLanguage language : GameLanguages::kLanguages) {
    AddItem(LanguageName(language), language == Player::Data().currentLanguage,
            {this, [language] { Player::Instance()->SetLanguage(language); }});
  }
}

void GraphicLevelSelect::Init() {
  for (const GraphicLevel level : {GraphicLevel::Low, GraphicLevel::Medium, GraphicLevel::High}) {
    AddItem(GraphicLevelName(level), level == Player::Data().graphicLevel,
            {this, [level] {
               // Stored before the repaint, so that the repaint can already find the new level.
               Player::Data().graphicLevel = level;
               Player::Instance()->RepainTileviewBySetting();
             }});
  }
}

}  // namespace pallidora
