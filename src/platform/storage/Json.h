// JSON objects read from and written to text. Keys keep their order.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace vuzevoz {

using Json = nlohmann::ordered_json;

// Throws unless the text is one JSON object.
Json ParseJsonObject(std::string_view text);
// Without line breaks or indentation.
std::string JsonText(const Json& value);
// Throws unless the text is one JSON object of strings.
std::map<std::string, std::string> ParseTextMap(std::string_view text);

// Each reads one field of a record. A missing or null key leaves `field` as it is. A value of the wrong type,
// or one that doesn't fit, leaves it too and gives false.
bool ReadField(const Json& object, const std::string& key, bool& field);
bool ReadField(const Json& object, const std::string& key, int& field);
bool ReadField(const Json& object, const std::string& key, float& field);
bool ReadField(const Json& object, const std::string& key, std::string& field);

}  // namespace vuzevoz
