/*
 * Parses, checks and splits text and formats times. ParseInt and IsPlainName refuse input that
 * doesn't fit as a whole, while ValidUtf8 mends it, moving on by the lengths that CharacterLength
 * finds.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vuzevoz {
namespace {

// The length of the character that starts `bytes`, or 0 if it is malformed.
std::size_t CharacterLength(std::string_view bytes) {
  // Past the end this gives 0, which is no continuation byte, so a character that is cut short
  // counts as malformed.
  const auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U; };
  const unsigned lead = at(0);
  if (lead < 0x80) return 1;
  // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only start overlong forms.
  if (lead < 0xC2 || lead > 0xF4) return 0;

  // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
  const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (at(1) < low || at(1) > high) return 0;
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  for (std::size_t i = 2; i < length; ++i) {
    if ((at(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string TimeText(const std::tm& time, const char* format) {
  std::array<char, 64> text{};
  // strftime returns 0 if the result doesn't fit into the array, which makes the text empty.
  return {text.data(), std::strftime(text.data(), text.size(), format, &time)};
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
  // from_chars accepts '-' but not '+', so a '+' is dropped, except in "+-5", which must fail.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that doesn't fit, so without the test of `end` "12a"
  // would pass as 12. A value out of range sets `error`.
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

bool IsPlainName(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// The items point into the caller's characters, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    items.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest counts even when empty: "a,,b" gives three items, and an empty text gives one empty
  // item.
  items.push_back(text);
  return items;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    text += length > 0 ? bytes.substr(0, length) : "\uFFFD";
    // After a malformed start only one byte is skipped, so the bytes 0xE2 0x28 become U+FFFD and
    // '('.
    bytes.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return text;
}

std::string LocalTimeText(std::time_t time, const char* format) {
  std::tm parts{};
  localtime_r(&time, &parts);
  return TimeText(parts, format);
}

std::string UtcTimeText(std::time_t time, const char* format) {
  std::tm parts{};
  gmtime_r(&time, &parts);
  return TimeText(parts, format);
}

}  // namespace vuzevoz
