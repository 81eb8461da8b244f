#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

// What photo mode and the album ask of the encyclopaedia, which belongs to a later layer.
class EncyclopaediaPanel : public BasicUIController {
 public:
  // Turns to the species' page and shows what is known of it.
  virtual void SelectTarget(int ID) = 0;
  // Reads the cover photo again.
  virtual void reloadPic() = 0;
};

}  // namespace pallidora
