#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "platform/device_language.h"

namespace pallidora {

// Best-fit bounds for one language; 0 leaves the text's own.
struct ParamTank {
  int LanguageID = 0;  // a GameLanguages::langType
  int MinSize = 0;
  int MaxSize = 0;
};

// Written "language least most".
bool ParseValue(std::string_view text, ParamTank& tank);

struct ParamSave {
  std::map<int, ParamTank> GetData() const;

  int TextID = 0;
  std::vector<ParamTank> DataList;
};

// Fills a text from its id, in the player's language: <text text-id="2017" fit-by-language="5 16 22; 7 16 20"/>.
class TextAdjustment final : public Component {
 public:
  void ReEnable();

  void Bind(TemplateBinder& bind) override;

  ParamSave m_saver;

 private:
  void OnEnable() override { ReEnable(); }
  void LateUpdate() override;

  DeviceLanguage CurrentLanguage = DeviceLanguage::English;
};

}  // namespace pallidora
