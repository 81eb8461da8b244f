#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

class Image;
class Label;

// A creature that a search may find or has found, framed if it is a rare one.
class CandidateIcon final : public Component {
 public:
  // A silhouette if the player knows the species, else a question mark. `chance` is from 0 to 1.
  void ShowCandidate(int speciesId, float chance);
  // In colour if the player knows this look.
  void ShowFound(int speciesId, int look);
  // Marks a creature that likes this weather; an empty sprite takes the mark away.
  void SetWeatherMark(const SpriteRef& weather);

  void Bind(TemplateBinder& bind) override;

 private:
  void SwitchRarityGrid(int speciesId);

  Handle<Image> picture, RarityGrid, UpIcon;
  Handle<Label> chanceText;
  SpriteRef Rank4Grid, Rank5Grid;
};

}  // namespace pallidora
