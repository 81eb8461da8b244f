#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace pallidora {

// Starts the desktop's opener with the URL as its only argument. No shell sees it, and the game does not wait.
class SystemOpener : public UrlOpener {
 public:
  explicit SystemOpener(std::string program);

  void Open(const std::string& url) override;

  // Logs the openers that have failed since the last call, and returns whether any is still running.
  bool CollectFinished();

 private:
  std::string program;
  std::vector<pid_t> running;
};

}  // namespace pallidora
