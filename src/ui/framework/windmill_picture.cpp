#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "foundation/image_loader.h"

namespace pallidora {
namespace {

// Shows the player's windmill as the map draws it at its level, on an image of a screen that is not its own panel.
class WindmillPicture final : public Component {
 public:
  void Bind(TemplateBinder&) override { Show(); }

 private:
  void OnEnable() override { Show(); }

  void Show() {
    Get<Image>().SetSprite(ImageLoader::LoadWindmillImage(Player::Instance()->CurrentWindmill().ImageName));
  }
};

}  // namespace

PALLIDORA_COMPONENT(WindmillPicture);

}  // namespace pallidora
