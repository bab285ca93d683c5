#pragma once
// Numeric fields reached by name. Tweens ("x", "alpha", "scale.x") and
// scripts ("angle", "zoom") address object properties by name; each class
// publishes a small static table of getters and setters that chains to its
// base class's table.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class FlxBasic;

struct FieldAccess {
  double (*get)(const FlxBasic&) = nullptr;
  void (*set)(FlxBasic&, double) = nullptr;
};

class FieldTable {
 public:
  using Entry = std::pair<const char*, FieldAccess>;
  FieldTable(const FieldTable* parent, std::initializer_list<Entry> entries);

  const FieldAccess* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }

 private:
  const FieldTable* parent_;
  std::map<std::string, FieldAccess, std::less<>> entries_;
};

// Builds a FieldAccess for a numeric member reachable as `obj.expr`.
#define VEXA_FIELD(Class, name, expr)                                           \
  FieldTable::Entry {                                                           \
    name, FieldAccess {                                                         \
      [](const FlxBasic& b) -> double {                                         \
        return static_cast<double>(static_cast<const Class&>(b).expr);          \
      },                                                                        \
          [](FlxBasic& b, double v) {                                           \
            auto& o = static_cast<Class&>(b);                                   \
            o.expr = static_cast<std::remove_reference_t<decltype(o.expr)>>(v); \
          }                                                                     \
    }                                                                           \
  }

// A field whose setter must go through a method (alpha clamps, angle wraps...).
#define VEXA_FIELD_WITH(Class, name, getExpr, setStmt) \
  FieldTable::Entry {                                  \
    name, FieldAccess {                                \
      [](const FlxBasic& b) -> double {                \
        const auto& o = static_cast<const Class&>(b);  \
        return static_cast<double>(getExpr);           \
      },                                               \
          [](FlxBasic& b, double v) {                  \
            auto& o = static_cast<Class&>(b);          \
            setStmt;                                   \
          }                                            \
    }                                                  \
  }
