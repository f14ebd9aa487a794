/*
 * Parses text into JSON objects, writes them back, and copies single fields out of them after a
 * check. The ReadField overloads share ReadIf and differ only in the test that they hand it.
 */
#include "platform/storage/Json.h"

#include <cmath>
#include <limits>

namespace vuzevoz {
namespace {

template <class T, class Fits>
bool ReadIf(const Json& object, const std::string& key, T& field, Fits fits) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  if (!fits(*found)) return false;
  field = found->template get<T>();
  return true;
}

template <class T>
bool IsNumberWithin(const Json& value) {
  // Compared as doubles before any conversion, so 3000000000 is refused for an int. It is lowest
  // and not min, which for a float is a tiny positive number.
  return value.is_number() && value.get<double>() >= std::numeric_limits<T>::lowest() &&
         value.get<double>() <= std::numeric_limits<T>::max();
}

}  // namespace

Json ParseJsonObject(std::string_view text) {
  // Copying a value recurses, so a file nested without limit could overflow the stack.
  constexpr int deepest = 32;
  // The parser calls this as it goes, so the throw stops it midway through text that is nested too
  // deeply.
  Json value = Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
    if (depth > deepest) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  });
  if (!value.is_object()) throw std::runtime_error("the text is not a JSON object");
  return value;
}

// Bytes that aren't valid UTF-8 are written as the replacement character, where dump would
// otherwise throw.
std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::map<std::string, std::string> ParseTextMap(std::string_view text) { return ParseJsonObject(text); }

bool ReadField(const Json& object, const std::string& key, bool& field) {
  return ReadIf(object, key, field, [](const Json& value) { return value.is_boolean(); });
}

bool ReadField(const Json& object, const std::string& key, int& field) {
  return ReadIf(object, key, field, [](const Json& value) {
    // 3.0 is taken as 3, but 3.5 is refused.
    return IsNumberWithin<int>(value) && std::trunc(value.get<double>()) == value.get<double>();
  });
}

bool ReadField(const Json& object, const std::string& key, float& field) {
  return ReadIf(object, key, field, IsNumberWithin<float>);
}

bool ReadField(const Json& object, const std::string& key, std::string& field) {
  return ReadIf(object, key, field, [](const Json& value) { return value.is_string(); });
}

}  // namespace vuzevoz
