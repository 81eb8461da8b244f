#pragma once

#include "foundation/singleton.h"

namespace pallidora {

class Animator;
class TileGround;

// Keeps the Nian's shadow, which a firework may raise. While it stands, the Nian can be found on its tile.
class ChineseNewYearManager final : public Singleton<ChineseNewYearManager> {
 public:
  bool IsNianShadowShow() const { return NianShadowGameobject->IsActive(); }
  TileGround* GetNianAppearTile() const;
  // `shadowProbability` is a percentage.
  void CheckCreateNianShadow(float x, float y, float shadowProbability);
  // Raises the shadow there, or ends the one that stands there.
  void UpdateNianShadow(float x, float y);
  static bool CheckNianSurviveCondition(const TileGround* tile);

  void Bind(TemplateBinder& bind) override;

 private:
  void SetNianPosition(float x, float y);
  static Sequence ScareAnimal(Handle<TileGround> tile);

  Handle<SceneObject> NianShadowGameobject;
  Handle<Animator> NianShadowAnimator;
};

}  // namespace pallidora
