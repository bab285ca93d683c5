#pragma once
// A value that crosses between the game and a song's script: nothing, a
// flag, a whole number, a number, a text, an array (with holes), an object
// of named fields, or a game object that has no form in the script (a
// sprite, a camera), kept only by the name of its kind.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class ScriptValue {
 public:
  using Array = std::vector<ScriptValue>;
  using Object = std::map<std::string, ScriptValue>;
  struct Opaque {
    std::string kind;
    bool operator==(const Opaque&) const = default;
  };

  ScriptValue() = default;
  ScriptValue(std::nullptr_t) {}
  ScriptValue(bool flag) : value_(flag) {}
  ScriptValue(int whole) : value_(static_cast<std::int32_t>(whole)) {}
  ScriptValue(double number) : value_(number) {}
  ScriptValue(std::string text) : value_(std::move(text)) {}
  ScriptValue(const char* text) : value_(std::string(text)) {}
  ScriptValue(Array array) : value_(std::move(array)) {}
  ScriptValue(Object object) : value_(std::move(object)) {}
  ScriptValue(Opaque opaque) : value_(std::move(opaque)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool isFlag() const { return std::holds_alternative<bool>(value_); }
  bool isWhole() const { return std::holds_alternative<std::int32_t>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  bool isObject() const { return std::holds_alternative<Object>(value_); }
  bool isOpaque() const { return std::holds_alternative<Opaque>(value_); }

  // The stored alternative; throws std::bad_variant_access for another kind.
  bool flag() const { return std::get<bool>(value_); }
  std::int32_t whole() const { return std::get<std::int32_t>(value_); }
  double number() const { return std::get<double>(value_); }
  const std::string& string() const { return std::get<std::string>(value_); }
  const Array& array() const { return std::get<Array>(value_); }
  const Object& object() const { return std::get<Object>(value_); }
  const Opaque& opaque() const { return std::get<Opaque>(value_); }

  // As the play applies a value it read back: a finite number as itself, a
  // flag as 1 or 0, anything else (nothing, text, tables, a number that is
  // not finite) as 0.
  double toNumber() const;
  // As the play applies a flag: true when the whole part of toNumber() is not 0.
  bool toFlag() const;

  // The kind's name, for messages and trace lines ("null", "number", ...).
  std::string kindName() const;

  bool operator==(const ScriptValue&) const = default;

 private:
  std::variant<std::monostate, bool, std::int32_t, double, std::string, Array, Object, Opaque>
      value_;
};
