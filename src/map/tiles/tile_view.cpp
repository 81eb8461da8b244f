/*
 * Keeps what is seen on a tile in step with the tile's ground. `TileViews` gives each tile a
 * `TileView`, whose update waits for the tile's dirty flag and then brings fires, stage views,
 * burial and grass up to date in one pass. Views that are no longer wanted leave the list at once
 * but shrink for a moment before they are destroyed. Plants are thinned again whenever a view is
 * added or the graphics level changes.
 */
#include "map/tiles/tile_view.h"

#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "map/tiles/tile_ground_view.h"

namespace pallidora {
namespace {

constexpr int kEarlierStagesShown = 3;
constexpr int kFireCount = 3;
// The widest view is that of seven combined tiles, with a tall tree at its edge.
constexpr float kCullRadius = 4.5f;

float ShareKept(GraphicLevel level) {
  return level == GraphicLevel::Low ? 0.6f : level == GraphicLevel::Medium ? 0.75f : 1;
}

std::optional<Template> FindViewTemplate(int tag, GroundType stage) {
  // A template made for this very tile wins over the default of the stage; tag 12 is looked up as
  // 000012. With neither, the stage has no view.
  for (const std::string& path : {fmt::format("TileGroundView/{:06}_{}", tag, GroundTypeName(stage)),
                                  fmt::format("TileGroundView/default_{}", GroundTypeName(stage))}) {
    if (Template::Exists(path)) return Template(path);
  }
  return std::nullopt;
}

// Some earlier stages would look wrong in what follows: flowers in the snow, dunes in the grass, dead coral in a reef.
bool Buries(GroundType ground, GroundType stage) {
  using enum GroundType;
  if (stage == ground) return false;
  // Tested first, so under snow every other stage but rock is hidden, whatever the later rules
  // say.
  if (ground == EGT_Snow) return stage != EGT_Rock;
  if (stage == EGT_Desert_1) return !IsDesert(ground);
  return stage == EGT_Coral_0 && ground != EGT_Coral_1;
}

// Only land that ends as woodland has grass of its own: on the rest it would come to stand in water, sand or snow.
bool GrowsGrass(const TileGround& tile) {
  using enum GroundType;
  const GroundType wettest = Tables().GetGroundTableByID(tile._Height).grounds.back();
  return IsStageOf(wettest, EGT_Forest_1) || IsStageOf(wettest, EGT_Rainforest_1) ||
         IsStageOf(wettest, EGT_PrehistoryForest_1);
}

// A flame of a wildfire.
struct WilfFireObject final : Component {
  void ContinueWithEndFire() { Get<Animator>().SetTrigger("End"); }
};

// Counts the animator's "DeltaTime" down.
struct TileObjectAnimationBehavior final : StateBehaviour {
  void OnStateUpdate(Animator& animator) const override {
    const float left = animator.GetFloat("DeltaTime");
    // Counting stops once the value has dropped below zero, so it comes to rest slightly negative.
    if (left >= 0) animator.SetFloat("DeltaTime", left - FrameTime());
  }
};

// Gives every tile its view.
class TileViews final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind("RainAnimation", effects.RainAnimation);
    bind("SunAnimation", effects.SunAnimation);
    bind("Grass", effects.Grass);
    bind.Required("FirePrefabs", effects.FirePrefabs);
  }

 private:
  void OnCreate() override {
    for (TileGround* tile : Player::Instance()->GetAllTileGround()) tile->Object().Add<TileView>(effects);
  }

  TileView::Effects effects;
};

}  // namespace

PALLIDORA_COMPONENT(WilfFireObject);
PALLIDORA_COMPONENT(TileViews);
PALLIDORA_STATE_BEHAVIOUR(TileObjectAnimationBehavior);

TileView& TileView::Of(const TileGround& tile) { return tile.Get<TileView>(); }

void TileView::OnCreate() {
  tile = &Get<TileGround>();
  Object().SetCullRadius(kCullRadius);
  if (GrowsGrass(*tile)) {
    _GrassGround = effects.Grass.Instantiate(Object());
    // Stays off until `UpdateGrass` finds that the tile is not bare.
    _GrassGround->SetActive(false);
  }
  Player::Instance()->GraphicLevelChanged.Connect(this, &TileView::SetViewLevelState);
}

void TileView::PlayRainAnimation() {
  effects.RainAnimation.Instantiate(Object());
  RainFell.Emit();
}

void TileView::PlaySunAnimation() { effects.SunAnimation.Instantiate(Object()); }

void TileView::PlantWave() {
  for (const Handle<TileGroundView>& view : _groundviews) view->PlayWave();
}

TileGroundView* TileView::ViewOf(GroundType stage) const {
  const auto place = std::ranges::find(_groundviews, stage, [](const auto& view) { return view->E_ViewType; });
  return place == _groundviews.end() ? nullptr : place->Get();
}

void TileView::ChangeDisplayGround() {
  // Leaving early keeps the flag set, so the work is tried again on the next frame. While ticks
  // are being consumed the view waits, and then goes straight to the ground that came of them.
  if (!tile->_DisplayGroundDirty || Player::Instance()->isTicksConsuming()) return;
  if (tile->HasEffect(TileGroundEffectType::MeteorFire)) return;
  // Comes before the check for a missing ground, so that flames start and end on such tiles too.
  UpdateFires();
  if (tile->Ground() == GroundType::EGT_None) return;
  // Tells the toxicity shading to look at the tiles again.
  Player::Instance()->ToxicityChanged.Emit();

  const std::vector<GroundType> wanted = WantedStages();
  // A view is dropped from the list while its object still shrinks. If its stage is wanted again
  // in that time, a fresh view is made.
  std::erase_if(_groundviews, [&](const Handle<TileGroundView>& view) {
    if (std::ranges::count(wanted, view->E_ViewType) > 0) return false;
    view->PlayGrowIn();
    // The slowest sprite waits 0.6 seconds and shrinks in 15 steps of 0.02, about 0.9 in all, so
    // one second lets it finish.
    Run(callRemove(view->Object(), 1));
    return true;
  });
  for (const GroundType stage : wanted) {
    if (!ViewOf(stage)) AddView(stage);
  }
  // Runs over old and new views alike, as a change of ground can bury a stage or bring it back.
  for (const Handle<TileGroundView>& view : _groundviews) view->SetBuried(Buries(tile->Ground(), view->E_ViewType));
  if (_GrassGround) UpdateGrass();
  tile->_DisplayGroundDirty = false;
  tile->_DisplayGroundType = tile->Ground();
}

void TileView::UpdateFires() {
  if (!tile->HasEffect(TileGroundEffectType::Fire)) {
    // Emptying the list lets a later fire start with new flames while the old ones play their end.
    for (const Handle<SceneObject>& fire : std::exchange(_fires, {})) fire->Get<WilfFireObject>().ContinueWithEndFire();
    return;
  }
  while (_fires.size() < kFireCount) {
    const float x = Random::Range(-0.5f, 0.5f);
    const float y = Random::Range(-0.5f, 0.5f);
    // Takes the prefabs in turn: with two of them, the three flames use the first, the second and
    // the first again.
    SceneObject& fire = effects.FirePrefabs[_fires.size() % effects.FirePrefabs.size()].Instantiate(Object());
    // The depth follows the height, so a lower flame is drawn in front of a higher one.
    fire.SetLocalPosition(Vec3{x, y, y - 0.5f});
    fire.SetScale(1.5f);
    _fires.emplace_back(fire);
  }
}

std::vector<GroundType> TileView::WantedStages() const {
  using enum GroundType;
  const auto hasApe = [](const TileGround* each) { return each->HasEffect(TileGroundEffectType::Ape); };
  // An ape anywhere in a combined area clears the view at its centre, which stands for the whole
  // area.
  const bool isCleared =
      tile->HasEffect(TileGroundEffectType::Hotel) || hasApe(tile) ||
      (tile->IsAreaCentre() &&
       std::ranges::any_of(Player::Instance()->GetCombineTileArea(tile->_CoorX, tile->_CoorY), hasApe));
  const GroundType ground = tile->Ground();
  // Members of an area show no stages of their own. A cleared tile shows none either, unless its
  // ground is lake, snow or rock.
  if (tile->IsAreaMember() || (isCleared && ground != EGT_Lake && ground != EGT_Snow && ground != EGT_Rock)) return {};

  const GroundList& grounds = tile->GetGrounds();
  const auto found = std::ranges::find(grounds, ground);
  // A ground that is not in the list falls back to the first entry, which then is the only stage
  // shown.
  const auto current = found == grounds.end() ? grounds.begin() : found;
  // The range ends just past the current ground: at index 5 it holds 2 to 5, at index 1 only 0 and
  // 1.
  return {current - std::min<long>(current - grounds.begin(), kEarlierStagesShown), current + 1};
}

void TileView::AddView(GroundType stage) {
  const std::optional<Template> source = FindViewTemplate(tile->_AreaTag, stage);
  // Nothing is recorded for a stage without a template, so it is looked up again at each refresh.
  if (!source) return;
  TileGroundView& view = source->Instantiate(Object()).Get<TileGroundView>();
  view.E_ViewType = stage;
  // Mirrors the view's own object; the animations write only the scales of its sprites and so
  // leave this alone.
  if (tile->IsAreaCentre() && tile->_TileGroundData.DirectRight) view.Object().SetScale({-1, 1});
  _groundviews.emplace_back(view);
  // Thins before the growing starts. The choice is made anew for all views, so older plants may
  // appear or vanish too.
  SetViewLevelState();
  view.PlayGrowOut();
}

bool TileView::IsBare() const {
  using enum GroundType;
  const GroundType ground = tile->Ground();
  // Tiles that belong to an area also lose their grass while the area's centre is an oasis.
  return IsDesert(ground) || ground == EGT_Rock || ground == EGT_PrehistoryDessert_1 ||
         tile->HasEffect(TileGroundEffectType::Hotel) ||
         (tile->IsAreaMember() && IsStageOf(tile->AreaCentre().Ground(), EGT_Oasis_1));
}

void TileView::UpdateGrass() {
  // Grass that comes back while it is still fading must not be switched off afterwards.
  if (grassRemoval != 0) Stop(std::exchange(grassRemoval, 0));
  const bool isVisible = !IsBare();
  if (isVisible) _GrassGround->SetActive(true);
  // Grass that is already off and not wanted needs no animation and no removal.
  if (!_GrassGround->IsActive()) return;
  _GrassGround->Get<Animator>().SetBool("Visible", isVisible);
  // Stays active for a second more, so that the animator can play the change before the object
  // goes off.
  if (!isVisible) grassRemoval = Run(callDeactive(_GrassGround, 1));
}

void TileView::SetViewLevelState() {
  std::vector<SceneObject*> plants;
  for (const Handle<TileGroundView>& view : _groundviews) {
    for (SceneObject* sprite : view->Object().Children()) {
      // Everything comes back first, so that a higher graphics level restores plants hidden
      // earlier.
      sprite->SetActive(true);
      // A view's first sprite is what its stage is known by.
      if (sprite->SiblingIndex() > 0) plants.push_back(sprite);
    }
  }
  // The share is taken of all sprites, but only plants pay for it. Two views of five sprites at
  // medium level give 2.5, so 2 of the 8 plants are hidden.
  const auto all = static_cast<float>(plants.size() + _groundviews.size());
  int hidden = static_cast<int>((1 - ShareKept(Player::Data().graphicLevel)) * all);
  for (; hidden > 0 && !plants.empty(); --hidden) {
    const auto pick = plants.begin() + Random::Between(0, std::ssize(plants) - 1);
    (*pick)->SetActive(false);
    plants.erase(pick);
  }
}

Sequence TileView::callRemove(Handle<SceneObject> destroyObject, float delaytime) {
  co_await Seconds(delaytime);
  destroyObject->Destroy();
}

Sequence TileView::callDeactive(Handle<SceneObject> deactiveObject, float delaytime) {
  co_await Seconds(delaytime);
  deactiveObject->SetActive(false);
}

}  // namespace pallidora
