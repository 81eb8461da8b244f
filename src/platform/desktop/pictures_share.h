#pragma once

#include "platform/share.h"
#include "platform/url_opener.h"

namespace pallidora {

// A desktop has no share sheet, so the picture is copied to where the player keeps pictures, and opened.
class PicturesShare : public Share {
 public:
  PicturesShare(std::filesystem::path folder, UrlOpener& opener);

  void ShareImage(const std::filesystem::path& file, const std::string& title) override;

 private:
  std::filesystem::path folder;
  UrlOpener& opener;
};

}  // namespace pallidora
