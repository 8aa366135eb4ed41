#pragma once
// Names written into the text files game engines read, escaped for each file's syntax: a quote or a
// backslash can never close a string early, and a control character can never start a new line. Every
// other character, UTF-8 included, is kept as it is, so ordinary names come out unchanged.

#include <string>
#include <string_view>

namespace quorvel {

// The inside of a double-quoted string of a Godot text resource: backslash and double quote escaped,
// line feed, carriage return and tab as \n, \r and \t, other control characters as \uXXXX.
std::string godotQuoted(std::string_view text);

// The inside of a double-quoted string of the protocol-buffer text format (Defold's files): backslash
// and double quote escaped, line feed, carriage return and tab as \n, \r and \t, other control
// characters as three-digit octal escapes.
std::string protoTextQuoted(std::string_view text);

// Character data of an XML 1.0 element: &, < and > as entities, tab, line feed and carriage return as
// character references. XML 1.0 cannot hold the other control characters in any form; each becomes
// U+FFFD, the replacement character, so the file stays well-formed.
std::string xmlText(std::string_view text);

}  // namespace quorvel
