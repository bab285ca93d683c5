/*
 * Answers what a script value amounts to by testing the stored alternative and converting the few
 * kinds that have a numeric meaning.
 */
#include "script/ScriptValue.h"

#include <cmath>

double ScriptValue::toNumber() const {
  if (isFlag()) return flag() ? 1 : 0;
  if (isWhole()) return whole();
  if (isNumber() && std::isfinite(number())) return number();
  return 0;
}

bool ScriptValue::toFlag() const {
  // The fraction is cut off first, so 0.5 and -0.9 give false while 1.5 gives true.
  return std::trunc(toNumber()) != 0;
}

std::string ScriptValue::kindName() const {
  if (isNull()) return "null";
  if (isFlag()) return "flag";
  if (isWhole()) return "whole number";
  if (isNumber()) return "number";
  if (isString()) return "string";
  if (isArray()) return "array";
  if (isObject()) return "object";
  return opaque().kind;
}
