// Small checks and conversions of text that comes from outside.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzevoz {

// A decimal 32-bit integer, with blanks around it and a leading sign allowed.
std::optional<int> ParseInt(std::string_view text);

// Letters, digits, '-' and '_' only, so that it can't lead a path anywhere else.
bool IsPlainName(std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);

// Replaces whatever is not valid UTF-8 by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// `format` is that of strftime.
std::string LocalTimeText(std::time_t time, const char* format);
std::string UtcTimeText(std::time_t time, const char* format);

}  // namespace vuzevoz
