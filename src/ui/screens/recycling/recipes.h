#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class Image;
class Label;
struct CombinationTableData;

const CombinationTableData& RecipeOfBook(int bookItemId);
// Takes the materials, which the bag must hold, and adds the product.
void Craft(const CombinationTableData& recipe);

// One material of a recipe, with how many are held and how many are needed.
class UICombineObject final : public Component {
 public:
  // Makes `parent` hold one of these for each material.
  static void List(const CombinationTableData& recipe, const Template& row, SceneObject& parent);

  void Init(int itemId, int needed);

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Image> image;
  Handle<Label> requirement;
};

}  // namespace pallidora
