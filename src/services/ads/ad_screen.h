#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "foundation/singleton.h"
#include "platform/ad_presenter.h"

namespace pallidora {

class Label;
class ProgressBar;

// Draws the clips that stand in for videos, and the consent form, above every panel.
class AdScreen final : public Singleton<AdScreen>, public AdPresenter {
 public:
  void ShowClip(const AdClip& clip, std::function<void()> closeEarly) override;
  void UpdateClip(const AdClip& clip) override;
  void HideClip() override;
  void AskConsent(std::function<void(bool agreed)> answer) override { answerConsent = std::move(answer); }

  // Back closes a clip early, and leaves the consent form standing. False when neither is shown.
  bool TakeBackKey();

  void Bind(TemplateBinder& bind) override;

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  void OnClickClose();
  void OnClickConsent(bool agreed);

  Handle<SceneObject> theatre, stage, consentForm;
  Handle<ProgressBar> progress;
  Handle<Label> secondsLeft;
  std::vector<Template> clips;
  std::function<void()> closeClip;
  std::function<void(bool)> answerConsent;
};

}  // namespace pallidora
