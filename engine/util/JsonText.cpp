/*
 * Turns an ordered_json value into text by one recursive walk that appends to a single string.
 * toCompactJson owns that string, write picks the form by the stored type and calls itself for
 * elements and members, and writeString quotes string values and object keys alike. No state
 * survives a call, and the recursion goes as deep as the value nests.
 */
#include "util/JsonText.h"

#include <cmath>
#include <cstdio>

#include "util/FloatText.h"

namespace vexa {
namespace {

void writeString(const std::string& s, std::string& out) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void write(const nlohmann::ordered_json& v, std::string& out) {
  using T = nlohmann::ordered_json::value_t;
  switch (v.type()) {
    case T::null:
    case T::discarded:
      out += "null";
      break;
    case T::boolean:
      out += v.get<bool>() ? "true" : "false";
      break;
    case T::number_integer:
      out += std::to_string(v.get<long long>());
      break;
    case T::number_unsigned:
      out += std::to_string(v.get<unsigned long long>());
      break;
    case T::number_float: {
      double d = v.get<double>();
      out += std::isfinite(d) ? floatToText(d) : "null";
      break;
    }
    case T::string:
      writeString(v.get_ref<const std::string&>(), out);
      break;
    case T::array: {
      out += '[';
      // The comma is written before each element but the first, so nothing trails and an empty
      // array gives [].
      bool first = true;
      for (const auto& e : v) {
        if (!first) out += ',';
        first = false;
        write(e, out);
      }
      out += ']';
      break;
    }
    case T::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, e] : v.items()) {
        if (!first) out += ',';
        first = false;
        writeString(key, out);
        out += ':';
        write(e, out);
      }
      out += '}';
      break;
    }
    case T::binary:
      out += "null";
      break;
  }
}

}  // namespace

std::string toCompactJson(const nlohmann::ordered_json& value) {
  std::string out;
  write(value, out);
  return out;
}

}  // namespace vexa
