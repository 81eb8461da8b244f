#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class Image;
class Label;

// One entry of the carousel.
class MagnifierItem final : public Component {
 public:
  void Show(int itemID);

  void Bind(TemplateBinder& bind) override;

  Callback<int> ClickCallback;
  int index = 0;

 private:
  void OnClickButton() { ClickCallback(index); }

  Handle<Image> pic;
  Handle<Label> amount;
};

// The magnifiers to search with, in a row that slides the chosen one to the middle.
class MagnifierCarousel final : public Component {
 public:
  // Lists the plain magnifier and those in the bag, and chooses the first.
  void Rebuild();
  void Select(int itemID);
  int SelectedItem() const { return MagnifierList[currentMagnifierIndex]; }

  void Bind(TemplateBinder& bind) override;

 private:
  void Update() override;

  void Add(int itemID);
  void MoveTo(int index, int towards);
  void OnClickLeftButton() { MoveTo(currentMagnifierIndex - 1, 1); }
  void OnClickRightButton() { MoveTo(currentMagnifierIndex + 1, -1); }
  void OnDirectClickButton(int index);

  Handle<SceneObject> MagnifierArea;
  Handle<Label> magnifierName, magnifierIntro;
  Template MagnifierPrefab;
  std::vector<int> MagnifierList;
  int currentMagnifierIndex = 0;
  float originalX = 0;
  bool moveToCenter = false;
  // Its sign says which way the row slides, and its size how fast.
  int direction = 1;
};

}  // namespace pallidora
