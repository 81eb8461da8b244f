#pragma once

namespace pallidora {

// The system-language codes. Saves hold these numbers, so they never change.
enum class DeviceLanguage {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Japanese = 22,
  Korean = 23,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

}  // namespace pallidora
