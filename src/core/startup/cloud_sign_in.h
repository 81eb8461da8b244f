#pragma once

#include <optional>
#include <string>

#include "engine/base/signal.h"

namespace pallidora {

// Signs in at launch and, for a player without a local save, offers to fetch the cloud's.
class CloudSignIn : public Tracked {
 public:
  void SignInAndOfferSave();
  void SignInQuietly();

  bool cloudLoadDone = false;
  bool isFromCloud = false;
  std::string cloudSaveData;  // a save that is known to decode, when `isFromCloud`

 private:
  static bool MaySignIn();
  void Open();
  void Read();
  void Take(const std::string& text);
  void Fail();
};

}  // namespace pallidora
