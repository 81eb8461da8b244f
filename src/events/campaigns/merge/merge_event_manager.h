#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class GiftMessenger;
struct MergeEventData;
struct MergeEventTableData;

// Sends a merge campaign's messenger across the sky, with a few gifts a day. There is one for each current campaign.
class MergeEventManager final : public Component {
 public:
  void Init(int eventControlID);

 private:
  void Update() override;
  void OnClickMessenger();
  MergeEventData* Record() const;

  const MergeEventTableData* campaign = nullptr;
  Handle<GiftMessenger> Messenger;
};

}  // namespace pallidora
