#pragma once

#include "engine/widgets/widget.h"

namespace pallidora {

// A track that fills from the left.
class ProgressBar final : public Widget {
 public:
  // From 0 to 1.
  float Progress() const { return progress; }
  void SetProgress(float value) { progress = value > 0 ? std::min(value, 1.f) : 0; }

  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

 private:
  float progress = 0;
  Color color;
};

}  // namespace pallidora
