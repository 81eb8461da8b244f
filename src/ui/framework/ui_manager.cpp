/*
 * Creates panels on demand, decides which hidden ones to destroy, and keeps the game's control
 * state in step with the open normal panel. Requests by tag go through Fetch, which makes the
 * panel, orders it in its layer and applies the cache rule. Panels report back through
 * AddToOpenedUIStack and RemoveFromOpenedUIStack, which switch the control state, the HUD and the
 * blur. Update measures the frame rate that setBlur relies on and, when no normal panel covers the
 * game, shows what is waiting.
 */
#include "ui/framework/ui_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "foundation/enum_names.h"
#include "platform/platform.h"
#include "ui/framework/gain_effect_area.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_hint_label.h"
#include "ui/framework/ui_loading.h"

namespace pallidora {
namespace {

constexpr size_t kMostCachedPanels = 7;
constexpr float kLeastFpsForBlur = 25;
constexpr float kFrameTimeSmoothing = 0.1f;

}  // namespace

PALLIDORA_COMPONENT(UIManager);

void UIManager::Bind(TemplateBinder& bind) {
  // The array is indexed by the value of UIDisplayType, here and in Fetch, so the enumerators have
  // to stay within 0 to 2.
  bind("NormalLayer", layers[static_cast<int>(UIDisplayType::Normal)]);
  bind("PopUpLayer", layers[static_cast<int>(UIDisplayType::PopUp)]);
  bind("UniqueLayer", layers[static_cast<int>(UIDisplayType::Unique)]);
  bind("OverPanelsLayer", overPanelsLayer);
  bind("EffectLayer", effectLayer);
  bind("blurMask", blurMask);
  bind("loadingMask", loadingMask);
  bind("loading", loading);
  bind("SkipButton", SkipButton);
  bind("TermOfUse", TermOfUse);
  bind("gainEffect", gainEffect);
  bind("hintPanel", hintPanel);
  bind("textMessage", textMessage);
  bind("itemGainEffectPrefab", itemGainEffectPrefab);
  bind("snapEffectPrefab", snapEffectPrefab);
  bind("shineEffectPrefab", shineEffectPrefab);
  bind("MangifierEffectPrefab", MangifierEffectPrefab);
  bind.Action("OnClickSkip", &UIManager::OnClickSkip);
  bind.Action("OnClickTermOfUse", &UIManager::OnClickTermOfUse);
  bind.Action("OnClickPolicy", &UIManager::OnClickPolicy);
  bind.Action("OnClickAgree", &UIManager::OnClickAgree);
  bind.Action("OnClickChangeGraphicLevel", &UIManager::OnClickChangeGraphicLevel);
}

BasicUIController& UIManager::Fetch(UITAG tag) {
  if (!UIComponent.contains(tag)) {
    // The panel starts hidden under the manager because its layer depends on settings that are
    // known only once the panel exists.
    SceneObject& object = Template(fmt::format("{}{}", UIComponentPath, EnumName(tag))).InstantiateHidden(Object());
    BasicUIController& made = object.Get<BasicUIController>();
    object.SetParent(made.isOverPanels ? *overPanelsLayer : *layers[static_cast<int>(made._UIDisplayType)]);
    UIComponent[tag] = made;
  }
  BasicUIController& panel = *UIComponent[tag];
  // Within their layer a fetched popup goes to the front and a unique panel to the back. A normal
  // panel is moved only when it opens.
  if (panel._UIDisplayType == UIDisplayType::PopUp) panel.Object().SetAsLastSibling();
  if (panel._UIDisplayType == UIDisplayType::Unique) panel.Object().SetAsFirstSibling();
  if (!panel.isCashe) ApplyCacheRule(tag);
  return panel;
}

void UIManager::ApplyCacheRule(UITAG tag) {
  // Moving the tag to the end keeps the list in order of use and free of duplicates.
  std::erase(removeList, tag);
  removeList.push_back(tag);
  // The fetched tag is last, so the walk stops there at the latest: it can't run off the end or
  // destroy the panel about to be returned. With eight tags and a hidden oldest one, that one goes
  // and seven remain. If the others are all in use, the list stays longer than seven.
  for (auto oldest = removeList.begin(); removeList.size() > kMostCachedPanels && *oldest != tag;) {
    // Panels holding a slot are spared even while hidden, as CloseCurrentOpenedUIStack uses the
    // normal one without checking that it exists.
    if (IsShown(*oldest) || *oldest == CurrentOpenedNormalUI || *oldest == CurrentOpenedPopup) {
      ++oldest;
      continue;
    }
    UIComponent.extract(*oldest).mapped()->Object().Destroy();
    oldest = removeList.erase(oldest);
  }
}

bool UIManager::IsShown(UITAG tag) const {
  const BasicUIController* panel = Find(tag);
  return panel && panel->IsShown();
}

void UIManager::CloseIfShown(UITAG tag) {
  if (IsShown(tag)) Find(tag)->CloseUI();
}

// There is one slot, not a stack: a new normal panel takes it over, and the earlier one is neither
// closed nor remembered. False means that the tag held the slot already.
bool UIManager::AddToOpenedUIStack(UITAG tag) {
  if (tag == CurrentOpenedNormalUI) return false;
  const bool isPhotoMode = tag == UITAG::CameraLayout;
  GameController::Instance()->SetCurrentControlState(isPhotoMode ? ControlState::ECS_Snapshot
                                                                 : ControlState::ECS_CoverNormalUI);
  // Photo mode doesn't ask for the blur, since the player needs a clear view of the map.
  if (!isPhotoMode) setBlur(true);
  HideHomeScreen(true, true, true);
  CurrentOpenedNormalUI = tag;
  return true;
}

bool UIManager::RemoveFromOpenedUIStack(UITAG tag) {
  // If B has opened over A, closing A changes nothing here, because the control state and the HUD
  // now belong to B.
  if (tag != CurrentOpenedNormalUI) return false;
  CurrentOpenedNormalUI = UITAG::None;
  GameController::Instance()->SetCurrentControlState(ControlState::ECS_None);
  HideHomeScreen(false, false, false);
  setBlur(false);
  return true;
}

void UIManager::CloseCurrentOpenedUIStack() {
  if (CurrentOpenedNormalUI != UITAG::None) Find(CurrentOpenedNormalUI)->CloseUI();
}

bool UIManager::CloseTopmost() {
  // The popup slot goes first, so one call closes a popup and leaves the normal panel under it
  // open.
  const UITAG tag = CurrentOpenedPopup != UITAG::None ? CurrentOpenedPopup : CurrentOpenedNormalUI;
  if (tag != UITAG::None) {
    Fetch(tag).CloseUI();
    return true;
  }
  // A panel loses its slot when another opens over it, and may still be on screen after that one has closed.
  for (const UIDisplayType type : {UIDisplayType::PopUp, UIDisplayType::Normal}) {
    // Popups are searched before normal panels, and one call closes a single panel. Among several
    // of one type the lowest tag goes first.
    for (const auto& [_, panel] : UIComponent) {
      if (!panel->IsShown() || panel->_UIDisplayType != type) continue;
      panel->CloseUI();
      return true;
    }
  }
  return false;
}

void UIManager::HideHomeScreen(bool HommScreen, bool RightButton, bool LeftButton) {
  HudHidingChanged.Emit(HommScreen, RightButton, LeftButton);
}

// The frame rate counts only at the moment of the call: a later drop below 25 doesn't remove a
// blur already shown. Hiding works at any rate.
void UIManager::setBlur(bool isShow) { blurMask->SetActive(isShow && fps >= kLeastFpsForBlur); }

void UIManager::PopMessage() {
  if (_messageList.empty()) return;
  // The text is passed as a view into the front string, so the string may be popped only
  // afterwards.
  ShowMessage(_messageList.front());
  _messageList.pop_front();
}

void UIManager::Update() {
  // Each frame moves the average a tenth of the way, so one hitch hardly counts: from 0.02 s, a
  // frame of 0.2 s gives 0.038 s, or about 26 fps instead of 5.
  deltaTime += (FrameTime() - deltaTime) * kFrameTimeSmoothing;
  if (deltaTime > 0) fps = 1 / deltaTime;
  if (GameController::Instance()->CurrentControlState() == ControlState::ECS_None &&
      GameController::Instance()->CurrentGameState() == GameState::EGS_Gameplay) {
    ShowWhatIsWaiting();
  }
}

void UIManager::ShowWhatIsWaiting() {
  Player& player = *Player::Instance();
  MissionData& missions = Player::Data().missionData;
  const bool noPopup = CurrentOpenedPopup == UITAG::None;
  // The order sets the priority: while messages are queued, event results and the mission panel
  // wait. A message waits only for the message box itself, not for other popups.
  if (!_messageList.empty()) {
    if (!IsShown(UITAG::TextPopUp)) PopMessage();
  } else if (!player._EventManager.ResultList.empty() && noPopup) {
    // The results stay in the list after this call, so without the check the panel would be opened
    // again on the next frame.
    if (!IsShown(UITAG::ShipEventResultLayout)) Open(UITAG::ShipEventResultLayout);
  } else if (missions.showResultUI && noPopup && CurrentOpenedNormalUI == UITAG::None) {
    Open(UITAG::Mission);
    // Cleared so that one request opens the panel once, and only after opening, so the flag is
    // still set while OpenUI runs.
    missions.showResultUI = false;
  }
}

void UIManager::OnClickChangeGraphicLevel() {
  GraphicLevel& level = Player::Data().graphicLevel;
  // Steps through consecutive enumerator values and wraps from High to Low, then saves the choice
  // at once.
  level = level == GraphicLevel::High ? GraphicLevel::Low : static_cast<GraphicLevel>(static_cast<int>(level) + 1);
  Player::Instance()->SaveRecord();
}

void UIManager::StartInAppReview() {
  Platform::Current().GetUrlOpener().Open(Platform::Current().GetSettings().storePageUrl);
  // Records that the store page was requested, not that the player left a rating.
  Player::Data().HasRate = true;
}

}  // namespace pallidora
