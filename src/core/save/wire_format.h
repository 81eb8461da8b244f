/*
 * Converts records to and from the protobuf wire format, with the C++ type of each field choosing
 * its encoding at compile time. WriteRecord walks a record's Schema and emits its fields, while
 * ReadRecord looks each arriving number up in the same Schema. Write and Read recurse through
 * pointers, lists, dictionaries and nested records, and their branches must mirror each other or a
 * saved field will not read back. Input of the wrong wire type ends in a SaveFormatError.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "core/save/save_data.h"
#include "core/save/wire_time.h"

namespace pallidora {

// Writes and reads any record that has a Schema.

// Lists a record's fields by calling `field(number, &Record::member)` for each, in ascending order.
template <typename Record>
struct Schema;

namespace wire {

// Takes in bool as well, which therefore travels as a varint of 0 or 1.
template <typename T>
concept Integer = std::integral<T> || std::is_enum_v<T>;
template <typename T>
concept Time = std::same_as<T, DateTime> || std::same_as<T, Duration>;
// The kinds of value whose zero is left out.
template <typename T>
concept Scalar = Integer<T> || std::same_as<T, float> || std::same_as<T, Duration>;
// Comparing with std::vector keeps std::string out, since that has a value_type too.
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <typename T>
concept Dictionary = requires {
  typename T::mapped_type;
};
template <typename T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// Each dictionary entry is a small message with the key as 1 and the value as 2, which is how
// protobuf lays out a map.
inline constexpr int kKeyField = 1;
inline constexpr int kValueField = 2;

template <typename T>
void Write(protozero::pbf_writer& out, int number, const T& value);

// An absent field reads as the value that a new record has, so a zero is only left out where that is zero too.
template <typename T>
void WriteField(protozero::pbf_writer& out, int number, const T& value, const T& whenAbsent = {}) {
  // If a new record starts a count at 1 and the save holds 0, the 0 is written, because leaving it
  // out would read back as 1. If the new record starts at 0, it is left out.
  if constexpr (Scalar<T>) {
    if (value == T{} && whenAbsent == T{}) return;
  }
  Write(out, number, value);
}

template <typename Record>
std::string WriteRecord(const Record& record) {
  [[maybe_unused]] static const Record kNew = Record();
  std::string message;
  protozero::pbf_writer out(message);
  Schema<Record>::Fields([&](int number, auto member) { WriteField(out, number, record.*member, kNew.*member); });
  return message;
}

template <typename T>
void Write(protozero::pbf_writer& out, int number, const T& value) {
  if constexpr (Integer<T>) {
    // The value passes through int, so whatever a field holds must fit in 32 bits.
    out.add_int32(number, static_cast<int>(value));
  } else if constexpr (std::same_as<T, float>) {
    out.add_float(number, value);
  } else if constexpr (std::same_as<T, std::string>) {
    out.add_string(number, value);
  } else if constexpr (Time<T>) {
    out.add_message(number, EncodeTime(value));
  } else if constexpr (Shared<T> || Optional<T>) {
    // An empty pointer or optional writes nothing at all, so inside a list such an element
    // disappears.
    if (value) Write(out, number, *value);
  } else if constexpr (List<T>) {
    // Elements bypass WriteField, because leaving out zeros would shorten the list: {3, 0, 5}
    // would come back as {3, 5}.
    for (const auto& element : value) Write<typename T::value_type>(out, number, element);
  } else if constexpr (Dictionary<T>) {
    for (const auto& [key, mapped] : value) {
      std::string message;
      protozero::pbf_writer entry(message);
      // A zero key or value may be left out here, because ReadEntry starts both from zero.
      WriteField(entry, kKeyField, key);
      WriteField(entry, kValueField, mapped);
      out.add_message(number, message);
    }
  } else {
    out.add_message(number, WriteRecord(value));
  }
}

// The getters of protozero take the matching wire type as a precondition, so a mismatch must
// become an exception before one is called.
inline protozero::pbf_reader& Expect(protozero::pbf_reader& in, protozero::pbf_wire_type type) {
  if (in.wire_type() != type) throw SaveFormatError("field " + std::to_string(in.tag()) + " has the wrong type");
  return in;
}

// The result points into the message being read and must not outlive it.
inline std::string_view ReadBytes(protozero::pbf_reader& in) {
  const protozero::data_view bytes = Expect(in, protozero::pbf_wire_type::length_delimited).get_view();
  return {bytes.data(), bytes.size()};
}

template <typename T>
void Read(protozero::pbf_reader& in, T& value);

// Fields that are absent keep what the record already holds, so the caller passes in a record with
// its defaults set.
template <typename Record>
void ReadRecord(std::string_view message, Record& record) {
  for (protozero::pbf_reader in(message.data(), message.size()); in.next();) {
    const int tag = in.tag();
    bool isKnown = false;
    // Numbers must be unique within a Schema, since a second match would try to read a value that
    // has already been consumed.
    Schema<Record>::Fields([&](int number, auto member) {
      if (number != tag) return;
      isKnown = true;
      Read(in, record.*member);
    });
    // The reader can only move on once the value is consumed, so a number that the Schema does not
    // list has to be skipped.
    if (!isKnown) in.skip();
  }
}

template <Dictionary T>
void ReadEntry(std::string_view message, T& dictionary) {
  typename T::key_type key{};
  typename T::mapped_type mapped{};
  // A key that is a pointer gets its object up front, so an entry without a key field still does
  // not put a null key in the dictionary.
  if constexpr (Shared<decltype(key)>) key = std::make_shared<typename decltype(key)::element_type>();
  for (protozero::pbf_reader in(message.data(), message.size()); in.next();) {
    switch (in.tag()) {
      case kKeyField:
        Read(in, key);
        break;
      case kValueField:
        Read(in, mapped);
        break;
      default:
        in.skip();
    }
  }
  // When a key occurs twice, the later entry wins.
  dictionary[key] = std::move(mapped);
}

template <typename T>
void Read(protozero::pbf_reader& in, T& value) {
  if constexpr (Integer<T>) {
    value = static_cast<T>(Expect(in, protozero::pbf_wire_type::varint).get_int32());
  } else if constexpr (std::same_as<T, float>) {
    value = Expect(in, protozero::pbf_wire_type::fixed32).get_float();
  } else if constexpr (std::same_as<T, std::string>) {
    value = ReadBytes(in);
  } else if constexpr (Time<T>) {
    DecodeTime(ReadBytes(in), value);
  } else if constexpr (Shared<T>) {
    // An object that is already there is read into, not replaced, so its defaults survive for
    // fields that the message lacks.
    if (!value) value = std::make_shared<typename T::element_type>();
    Read(in, *value);
  } else if constexpr (Optional<T>) {
    Read(in, value ? *value : value.emplace());
  } else if constexpr (List<T>) {
    typename T::value_type element{};
    Read(in, element);
    // Each occurrence of the field adds one element behind those that the list already has.
    value.push_back(std::move(element));
  } else if constexpr (Dictionary<T>) {
    ReadEntry(ReadBytes(in), value);
  } else {
    ReadRecord(ReadBytes(in), value);
  }
}

}  // namespace wire

}  // namespace pallidora
