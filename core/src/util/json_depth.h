#pragma once
// Nesting depth of JSON text, measured before parsing: building, copying, printing and destroying a
// parsed value all recurse once per level, so a reader of untrusted text caps the depth first.

#include <string_view>

namespace quorvel {

// The deepest nesting of brackets outside strings, counted without building anything. Malformed text
// is left to the parser.
int jsonNestingDepth(std::string_view text);

}  // namespace quorvel
