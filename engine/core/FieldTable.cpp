/*
 * Resolves a field name from the object's own class table up through its parents, so a derived
 * entry hides a base one of the same name.
 */
#include "core/FieldTable.h"

FieldTable::FieldTable(const FieldTable* parent, std::initializer_list<Entry> entries)
    : parent_(parent) {
  for (const auto& [name, access] : entries) entries_.emplace(name, access);
}

const FieldAccess* FieldTable::find(std::string_view name) const {
  for (const FieldTable* t = this; t; t = t->parent_) {
    auto it = t->entries_.find(name);
    if (it != t->entries_.end()) return &it->second;
  }
  return nullptr;
}
