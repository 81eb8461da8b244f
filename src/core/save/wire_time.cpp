/*
 * Packs a time into a message of two numbers, a signed count and the scale that names its unit,
 * and unpacks it again. Dates take the same path as durations, as the time since 1970, except for
 * the two ends of the calendar, which have a scale of their own.
 */
#include "core/save/wire_time.h"

#include <algorithm>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "core/save/save_data.h"

namespace pallidora {
namespace {

using namespace std::chrono_literals;

constexpr int kValueField = 1;
// Saved scales are positions in kUnits, so moving a unit would change the meaning of existing
// saves.
constexpr int kScaleField = 2;
// By scale.
constexpr Duration kUnits[] = {24h, 1h, 1min, 1s, 1ms, Duration{1}};
// With this scale, -1 is the earliest time there is and 1 the latest.
constexpr int kExtremeScale = 15;
constexpr Duration kLongest = kMaxDateTime - kMinDateTime;

// Zeros are left out, as DecodeTime starts from them, so a zero duration gives an empty message.
std::string Message(std::int64_t value, int scale) {
  std::string message;
  protozero::pbf_writer writer(message);
  if (value != 0) writer.add_sint64(kValueField, value);
  if (scale != 0) writer.add_int32(kScaleField, scale);
  return message;
}

}  // namespace

std::string EncodeTime(Duration duration) {
  // For 90 minutes, days and hours leave a remainder and minutes do not, which gives a count of 90
  // with scale 2. The last unit divides everything, so the search ends.
  int scale = 0;
  while (duration % kUnits[scale] != Duration::zero()) ++scale;
  return Message(duration / kUnits[scale], scale);
}

std::string EncodeTime(DateTime time) {
  if (time <= kMinDateTime) return Message(-1, kExtremeScale);
  if (time >= kMaxDateTime) return Message(1, kExtremeScale);
  return EncodeTime(time.time_since_epoch());
}

void DecodeTime(std::string_view message, Duration& duration) {
  using protozero::pbf_wire_type;
  std::int64_t value = 0;
  std::uint64_t scale = 0;
  for (protozero::pbf_reader reader(message.data(), message.size()); reader.next();) {
    switch (reader.tag_and_type()) {
      case protozero::tag_and_type(kValueField, pbf_wire_type::varint):
        value = reader.get_sint64();
        break;
      case protozero::tag_and_type(kScaleField, pbf_wire_type::varint):
        scale = reader.get_uint64();
        break;
      default:
        reader.skip();
    }
  }
  // The scale is unsigned, so a negative one arrives as a huge number and is refused here, before
  // it can index the table.
  if (scale >= std::size(kUnits) && scale != kExtremeScale) throw SaveFormatError("a time has an unknown unit");
  const Duration unit = scale == kExtremeScale ? kLongest : kUnits[scale];
  // The count is clamped before it is multiplied, so that a huge one cannot overflow. With the
  // extreme scale the limit is 1.
  duration = std::clamp(value, -(kLongest / unit), kLongest / unit) * unit;
}

void DecodeTime(std::string_view message, DateTime& time) {
  Duration sinceEpoch;
  DecodeTime(message, sinceEpoch);
  time = std::clamp(DateTime(sinceEpoch), kMinDateTime, kMaxDateTime);
}

}  // namespace pallidora
