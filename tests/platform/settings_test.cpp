/*
 * Reads ini files from a temporary folder into Settings, one on top of another, and checks which
 * values survive and how a bad line is reported.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "support/temporary_folder.h"

namespace pallidora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, ALaterFileOverridesOnlyWhatItNames) {
  const TemporaryFolder folder;
  // Windows line ends, padding around the key and value, and a second = and a # inside the value
  // must not change the result.
  ASSERT_TRUE(WriteFileAtomically(folder / "own.ini", "# mine\r\n\r\n about_url\t= https://example.org/?a=b#c \r\n"));
  Settings settings;
  settings.Read(AssetFolder() / "settings.ini");
  settings.Read(folder / "own.ini");

  EXPECT_EQ(settings.aboutUrl, "https://example.org/?a=b#c");
  EXPECT_THAT(settings.storePageUrl, HasSubstr("example.org"));
  EXPECT_EQ(settings.cloudFolder, "");
}

TEST(Settings, AMistakeNamesItsFileAndLine) {
  const TemporaryFolder folder;
  const auto read = [&] { Settings().Read(folder / "own.ini"); };
  EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr("own.ini")));
  for (const char* text : {"# fine\nabout_url\n", "\nabout = x\n", "about_url = x\n= x"}) {
    ASSERT_TRUE(WriteFileAtomically(folder / "own.ini", text));
    EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr("own.ini:2:"))) << text;
  }
}

}  // namespace
}  // namespace pallidora
