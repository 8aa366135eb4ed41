/*
 * Runs one table of names through godotQuoted, protoTextQuoted and xmlText, since each syntax
 * escapes different characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/src/game/export/engine_text.h"

namespace quorvel {
namespace engine_text_test {

TEST(EngineText, EscapesNamesForEachSyntaxAndKeepsOrdinaryOnes) {
  struct Case {
    std::string name, godot, protoText, xml;
  };
  // The explicit length 4 keeps the NUL inside the string. Byte 0x1F becomes hexadecimal for
  // Godot, octal 037 for protobuf text and U+FFFD in XML, while 0x7F passes through unchanged in
  // all three.
  const Case cases[] = {
      {"hiệp_sĩ_0", "hiệp_sĩ_0", "hiệp_sĩ_0", "hiệp_sĩ_0"},
      {"say \"hi\"", "say \\\"hi\\\"", "say \\\"hi\\\"", "say \"hi\""},
      {"C:\\art", "C:\\\\art", "C:\\\\art", "C:\\art"},
      {"two\nlines\r", "two\\nlines\\r", "two\\nlines\\r", "two&#10;lines&#13;"},
      {"tab\there", "tab\\there", "tab\\there", "tab&#9;here"},
      {std::string("nul\0", 4) + "\x1F" "\x7F", "nul\\u0000\\u001F\x7F", "nul\\000\\037\x7F",
       "nul\xEF\xBF\xBD\xEF\xBF\xBD\x7F"},
      {"<a & b>", "<a & b>", "<a & b>", "&lt;a &amp; b&gt;"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(godotQuoted(c.name), c.godot) << c.name;
    EXPECT_EQ(protoTextQuoted(c.name), c.protoText) << c.name;
    EXPECT_EQ(xmlText(c.name), c.xml) << c.name;
  }
}

}  // namespace engine_text_test
}  // namespace quorvel
