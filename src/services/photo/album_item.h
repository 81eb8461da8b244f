#pragma once

#include <filesystem>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace pallidora {

class Image;
class Widget;

// One photo of the album. It holds its picture only while it rests in view.
class AlbumItem final : public Component {
 public:
  void init(std::filesystem::path file, bool isCover, int number, int species);
  void setAsCover(bool isCover);
  void setSelect(bool isSelected);

  void Bind(TemplateBinder& bind) override;

  std::filesystem::path path;
  int index = 0;
  int monsterId = 0;

 private:
  void Update() override;
  bool IsInView() const;

  bool checkVisible = true;
  float previousX = std::numeric_limits<float>::infinity();
  Handle<Image> pic;
  Handle<SceneObject> pin;
  Handle<Widget> background;
  Color selectBackground, unSelectBackground;
};

}  // namespace pallidora
