/*
 * Holds the save in memory and converts it as a whole to and from one JSON text. Open reads that
 * text and sorts its members into values_ (decoded) and unreadable_ (kept as JSON text); the
 * getters then look only at values_, through Find. Changes update both maps and set changed_, so a
 * key is never in both. Flush encodes the two maps into a single Write and clears changed_ only
 * once that Write has succeeded.
 */
#include "backends/webstore/WebStore.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

namespace backends {

using engine::StoredValue;
using nlohmann::json;

namespace {

// The type column of the desktop save's table kv.
constexpr int kIntType = 1;
constexpr int kFloatType = 2;
constexpr int kStringType = 3;

// JSON numbers carry every finite float exactly except the sign of -0.
bool NumberKeepsExactly(float value) {
  // -0.0f == 0.0f is true, so signbit is needed to tell them apart; NaN and the infinities already
  // fail isfinite.
  return std::isfinite(value) && !(value == 0.0f && std::signbit(value));
}

// std::bit_cast is not in every C++ library the game is built with.
std::uint32_t FloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FloatFromBits(std::uint32_t bits) {
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Lets the JSON library judge: dump in its default strict mode throws type_error on invalid UTF-8,
// and the dumped text itself is thrown away.
bool IsUtf8(const std::string& text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

json EncodeValue(const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return {{"type", kIntType}, {"ival", *i}};
  if (const float* f = std::get_if<float>(&value)) {
    if (NumberKeepsExactly(*f)) return {{"type", kFloatType}, {"fval", static_cast<double>(*f)}};
    // The pattern is written unsigned: -0.0f becomes 2147483648, which is more than an int holds,
    // so DecodeValue reads it back through 64 bits.
    return {{"type", kFloatType}, {"ival", FloatBits(*f)}};
  }
  const std::string& text = std::get<std::string>(value);
  if (IsUtf8(text)) return {{"type", kStringType}, {"sval", text}};
  // JSON text is Unicode: other bytes are kept as hexadecimal digits, two to a byte.
  constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * text.size());
  for (const char c : text) {
    // Where char is signed, a byte such as 0xe9 would be negative and index outside kHex; as
    // unsigned it gives 'e' and then '9'.
    const auto byte = static_cast<unsigned char>(c);
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xf];
  }
  return {{"type", kStringType}, {"sbytes", hex}};
}

// Accepts just the lowercase digits EncodeValue writes; -1 for anything else, uppercase included,
// makes the whole value unreadable.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> FromHex(const std::string& hex) {
  // An odd length is refused first, so hex[i + 1] below stays inside the text. "e9" gives 14 * 16
  // + 9 = 233.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// The value of one member; nullopt when it holds none this version can read.
std::optional<StoredValue> DecodeValue(const json& member) {
  if (!member.is_object()) return std::nullopt;
  const auto type = member.find("type");
  if (type == member.end() || !type->is_number_integer()) return std::nullopt;
  const auto ival = member.find("ival");
  const bool hasInteger = ival != member.end() && ival->is_number_integer();
  switch (type->get<std::int64_t>()) {
    case kIntType: {
      if (!hasInteger) return std::nullopt;
      // Read wide and range-checked before narrowing, so that 2147483648 under the int type counts
      // as unreadable instead of turning into another number.
      const auto value = ival->get<std::int64_t>();
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
      return StoredValue(std::in_place_type<int>, static_cast<int>(value));
    }
    case kFloatType: {
      // When fval is present it decides alone: one that is not a number makes the value
      // unreadable, even with a usable ival beside it.
      if (const auto fval = member.find("fval"); fval != member.end()) {
        if (!fval->is_number()) return std::nullopt;
        const auto value = fval->get<double>();
        // Converting a double beyond the float range is undefined behaviour, so a number such as
        // 1e39 is turned away before the cast.
        if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
        return StoredValue(std::in_place_type<float>, static_cast<float>(value));
      }
      if (!hasInteger) return std::nullopt;
      const auto bits = ival->get<std::int64_t>();
      if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
      return StoredValue(std::in_place_type<float>,
                         FloatFromBits(static_cast<std::uint32_t>(bits)));
    }
    case kStringType: {
      if (const auto sval = member.find("sval"); sval != member.end() && sval->is_string())
        return StoredValue(std::in_place_type<std::string>, sval->get<std::string>());
      const auto sbytes = member.find("sbytes");
      if (sbytes == member.end() || !sbytes->is_string()) return std::nullopt;
      auto bytes = FromHex(sbytes->get<std::string>());
      if (!bytes) return std::nullopt;
      return StoredValue(std::in_place_type<std::string>, std::move(*bytes));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

WebStore::OpenResult WebStore::Open(std::shared_ptr<StorageArea> area, std::string name) {
  std::unique_ptr<WebStore> store(new WebStore(std::move(area), std::move(name)));
  const std::optional<std::string> text = store->area_->Read(store->name_);
  if (!text) return {std::move(store), {}};

  // With exceptions switched off, parse reports bad text as a discarded value, which the next
  // check treats like any JSON that is not an object.
  const json save = json::parse(*text, nullptr, false);
  if (save.is_discarded() || !save.is_object()) {
    const std::string aside = store->name_ + ".damaged";
    // The copy must succeed before an empty store is handed out: a refusal leaves Open as
    // StorageRefused, with the damaged text still under its own name. That text also stays there
    // until a changed store is flushed.
    store->area_->Write(aside, *text);
    std::string notice = "the save " + store->name_ + " was damaged and has been set aside as " +
                         aside + "; starting with an empty save";
    return {std::move(store), std::move(notice)};
  }
  for (const auto& [key, member] : save.items()) {
    if (auto value = DecodeValue(member)) {
      store->values_.emplace(key, std::move(*value));
    } else {
      store->unreadable_.emplace(key, member.dump(-1, ' ', true));
    }
  }
  std::string notice;
  if (const auto count = store->unreadable_.size(); count > 0) {
    notice = "the save " + store->name_ + ": " + std::to_string(count) +
             (count == 1 ? " saved value" : " saved values") +
             " could not be read (perhaps written by a newer version) and are kept as they are; "
             "every other value was kept";
  }
  return {std::move(store), std::move(notice)};
}

std::string WebStore::Encode(const std::map<std::string, StoredValue, std::less<>>& values,
                             const std::map<std::string, std::string, std::less<>>& kept) {
  json save = json::object();
  // The kept texts must be valid JSON, as those dumped by Open are; parse throws on others. Values
  // are added second, so they win if a caller passes the same key in both maps.
  for (const auto& [key, text] : kept) save[key] = json::parse(text);
  for (const auto& [key, value] : values) save[key] = EncodeValue(value);
  // Values that are not UTF-8 are written as bytes (see EncodeValue); a key that is not (the game
  // has none) has its bad bytes replaced by U+FFFD rather than making every later flush fail.
  return save.dump(-1, ' ', true, json::error_handler_t::replace);
}

bool WebStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

int WebStore::GetInt(std::string_view key, int defaultValue) const {
  return engine::IntOr(Find(key), defaultValue);
}

float WebStore::GetFloat(std::string_view key, float defaultValue) const {
  return engine::FloatOr(Find(key), defaultValue);
}

std::string WebStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return engine::StringOr(Find(key), defaultValue);
}

void WebStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void WebStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void WebStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void WebStore::DeleteKey(std::string_view key) {
  // Deleting a key found in neither map leaves changed_ alone, so it causes no write on the next
  // Flush.
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    changed_ = true;
  }
  // A value this version could not read goes too: the key is the game's to clear.
  if (auto it = unreadable_.find(key); it != unreadable_.end()) {
    unreadable_.erase(it);
    changed_ = true;
  }
}

void WebStore::Flush() {
  if (!changed_) return;
  try {
    area_->Write(name_, Encode(values_, unreadable_));
  } catch (const StorageRefused& e) {
    // Only the message is carried over, so callers of Flush need not know the storage's own
    // exception type. Leaving by a throw skips the reset below, and the changes stay due for the
    // next Flush.
    throw std::runtime_error(e.what());
  }
  changed_ = false;
}

// Lists the keys in sorted order, the map's own. Unreadable members are absent, in agreement with
// HasKey.
std::vector<std::string> WebStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

// The pointer leads into values_ and is valid until that key is deleted; a later Set of the key
// changes the value behind it.
const StoredValue* WebStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void WebStore::Set(std::string_view key, StoredValue value) {
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  // The new value replaces the unreadable member for good. Storing a value equal to the old one
  // still marks the store as changed.
  if (auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
  changed_ = true;
}

}  // namespace backends
