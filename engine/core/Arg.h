#pragma once

#include <memory>
#include <string>
#include <variant>

namespace engine {

// Base of the small records that travel with a message (a navigation record, say). A record
// describes itself for the message trace.
class Record {
 public:
  virtual ~Record() = default;
  virtual std::string Describe() const = 0;
};

// The argument of a message: nothing, an int, a float, a bool, a string or a record.
class Arg {
 public:
  Arg() = default;
  Arg(int v) : value_(v) {}
  Arg(float v) : value_(v) {}
  Arg(bool v) : value_(v) {}
  Arg(std::string v) : value_(std::move(v)) {}
  Arg(const char* v) : value_(std::string(v)) {}
  template <class R, class = std::enable_if_t<std::is_base_of_v<Record, R>>>
  Arg(R record) : value_(std::shared_ptr<const Record>(std::make_shared<R>(std::move(record)))) {}

  bool IsNone() const { return value_.index() == 0; }
  const int* AsInt() const { return std::get_if<int>(&value_); }
  const float* AsFloat() const { return std::get_if<float>(&value_); }
  const bool* AsBool() const { return std::get_if<bool>(&value_); }
  const std::string* AsString() const { return std::get_if<std::string>(&value_); }
  template <class R>
  const R* AsRecord() const {
    auto* p = std::get_if<std::shared_ptr<const Record>>(&value_);
    return p ? dynamic_cast<const R*>(p->get()) : nullptr;
  }

  // "" for nothing; the value as text otherwise, as the trace prints it.
  std::string Describe() const;
  const char* KindName() const;

 private:
  std::variant<std::monostate, int, float, bool, std::string, std::shared_ptr<const Record>> value_;
};

}  // namespace engine
