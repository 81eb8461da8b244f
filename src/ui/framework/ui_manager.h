#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/templates/template.h"
#include "foundation/singleton.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class GainEffectArea;
class UIHintLabel;
class UILoading;

// The root of the interface: makes panels by their tag and keeps a few of them, tracks the open normal panel and the
// open popup, shows queued messages, and plays the on-screen effects. Positions are canvas points unless they are
// called world points; Canvas::FromWorld converts.
class UIManager final : public Singleton<UIManager> {
 public:
  static constexpr std::string_view UIComponentPath = "UIComponent/";

  // Makes the panel, hidden, on first use. Don't keep the reference: the cache rule may destroy a hidden panel.
  template <typename T = BasicUIController>
  T& GetUIController(UITAG tag) {
    return Fetch(tag).Get<T>();
  }
  template <typename T = BasicUIController>
  T& Open(UITAG tag) {
    BasicUIController& panel = Fetch(tag);
    panel.OpenUI();
    return panel.Get<T>();
  }
  // The panel if it exists. It is neither made nor counted as used.
  template <typename T = BasicUIController>
  T* Find(UITAG tag) const {
    const auto place = UIComponent.find(tag);
    return place == UIComponent.end() ? nullptr : &place->second->Get<T>();
  }
  bool IsShown(UITAG tag) const;
  void CloseIfShown(UITAG tag);

  bool AddToOpenedUIStack(UITAG tag);
  bool RemoveFromOpenedUIStack(UITAG tag);
  void CloseCurrentOpenedUIStack();
  // The Back key: closes the popup, else the normal panel. False when neither is open.
  bool CloseTopmost();
  void HideHomeScreen(bool HommScreen, bool RightButton, bool LeftButton);
  void setBlur(bool isShow);

  void PushMessage(std::string message) { _messageList.push_back(std::move(message)); }
  void PopMessage();

  void refreshCoin() { CoinCounterOutdated.Emit(); }
  void refreshEnergy() { EnergyCounterOutdated.Emit(); }
  void PlayEnergyEffect(Vec2 position, int count);
  void PlayCoinEffect(Vec2 position, int count);
  void PlayRedenvelopeEffect(Vec2 position, int count);
  void PlayGetMeteorEffect(Vec2 position, int count);
  void PlayItemGainEffect(Vec2 position, int id);
  void playShineEffect();
  void playMangifierEffect(Vec3 worldPoint);
  // A floating text.
  void setTextmessage(Vec2 worldPoint, std::string_view str);
  // Above every panel, and transparent to touches.
  SceneObject& EffectLayer() const { return *effectLayer; }

  void init();
  void closeLoadingMask();
  void OpenLoading();
  void CloseLoading();
  bool isLoadingOpened() const;
  bool isTermOfUseShown() const;
  void ShowSkipButton();
  void RemoveSkipButton();
  void ShowTermOfUse(Action callback);

  void OnClickChangeGraphicLevel();
  void StartInAppReview();

  void Bind(TemplateBinder& bind) override;

  UITAG CurrentOpenedNormalUI = UITAG::None;
  UITAG CurrentOpenedPopup = UITAG::None;
  Handle<GainEffectArea> gainEffect;
  Handle<UIHintLabel> hintPanel;
  Template snapEffectPrefab;

  // For the HUD: whether its home screen, right button and left column are to be hidden.
  Signal<bool, bool, bool> HudHidingChanged;
  Signal<> CoinCounterOutdated;
  Signal<> EnergyCounterOutdated;
  Signal<> OpeningSkipped;

 private:
  void Update() override;
  void ShowWhatIsWaiting();
  BasicUIController& Fetch(UITAG tag);
  void ApplyCacheRule(UITAG tag);

  Sequence DestroyLoadingAfterFade();
  void OnClickSkip();
  void OnClickTermOfUse();
  void OnClickPolicy();
  void OnClickAgree();

  std::map<UITAG, Handle<BasicUIController>> UIComponent;
  // The panels under the cache rule, least recently fetched first.
  std::vector<UITAG> removeList;
  std::deque<std::string> _messageList;
  float deltaTime = 0;
  float fps = 60;
  Action TermOfUseCallback;

  // One for each UIDisplayType.
  Handle<SceneObject> layers[3];
  Handle<SceneObject> overPanelsLayer;
  Handle<SceneObject> effectLayer, blurMask, loadingMask, SkipButton, TermOfUse;
  Handle<UILoading> loading;
  Template textMessage, itemGainEffectPrefab, shineEffectPrefab, MangifierEffectPrefab;
};

inline UIManager& UI() { return *UIManager::Instance(); }

}  // namespace pallidora
