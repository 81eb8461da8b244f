#include "engine/templates/component_registry.h"
#include "engine/text/fonts.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {
namespace {

CjkStyle CjkStyleOf(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::Japanese:
      return CjkStyle::Japanese;
    case DeviceLanguage::Korean:
      return CjkStyle::Korean;
    case DeviceLanguage::ChineseSimplified:
      return CjkStyle::SimplifiedChinese;
    default:
      return CjkStyle::TraditionalChinese;
  }
}

// Keeps the regional forms of Chinese characters those of the player's language.
class FontSelector final : public Component {
  void LateUpdate() override { Fonts::Current().SetCjkStyle(CjkStyleOf(Tables().CurrentLanguage())); }
};

}  // namespace

PALLIDORA_COMPONENT(FontSelector);

}  // namespace pallidora
